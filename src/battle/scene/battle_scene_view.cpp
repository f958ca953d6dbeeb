// How the battle scene shows and plays what happens in the battle: enemies, towers, shots, the HUD.

#include "battle/scene/battle_scene.hpp"
#include "shell/game.hpp"

namespace velmora::battle {

namespace {

// Paths arrive without an extension: "audio/hit" is played as "audio/hit.mp3".
std::string soundFile(std::string_view path)
{
    return std::string(path) + ".mp3";
}

} // namespace

void BattleScene::pointsChanged(int points)
{
    hud_->showPoints(points);
}

void BattleScene::baseHealthChanged(float share)
{
    hud_->showHealth(share);
}

void BattleScene::previewWave(int wave, bool finalWave)
{
    // The battle gives only the wave's number; its contents are looked up in the battle's own
    // table, so battle_ must be set by now.
    hud_->previewWave(battle_->waveTable().wave(wave), finalWave);
}

void BattleScene::enemySpawned(Enemy& enemy)
{
    // The look's group starts in the scrolling group; enemyLayered puts it into a block's group
    // later.
    auto look = std::make_unique<EnemyLook>(game_.engine(), *scroll_, enemy, level_.healthBarRisesWithLift);
    // Without this first placing, the picture would stand at its parent's origin until the next
    // follow.
    look->follow(enemy, game_.engine().now());
    // The key is the enemy's address, so the entry means something only while that enemy lives.
    enemies_[&enemy] = std::move(look);
}

void BattleScene::enemyStepped(Enemy& enemy, std::string_view facing, double glide)
{
    auto look = enemies_.find(&enemy);
    if (look == enemies_.end())
        return;
    look->second->face(facing);
    // An enemy that starts see-through fades in during its step: with alpha 0.5 and a glide of 600
    // it is opaque after 600 ms.
    if (look->second->group()->alpha < 1)
        transitions_.to(look->second->group(), {.time = Millis(glide), .alpha = 1.0f});
}

void BattleScene::enemySplashed(Place at, int block)
{
    auto splash = field_->tileGroup(block).add<Sprite>(
        SpriteSheet{"assets/level4/waterSprite.png", 92, 30, 4},
        std::vector<Sequence>{{.name = "anim", .start = 1, .count = 4, .time = 400, .loopCount = 1}});
    splash->setPosition(at.x, at.y);
    splash->play();
    transitions_.to(splash, {.time = Millis(1100), .easing = Easing::OutQuad, .alpha = 0.1f});
    // The fade stops at 0.1, so the picture has to be removed as well, 33 ms after the fade's end.
    // The handle is tested because the splash may have gone with its group by then.
    timers_.after(Millis(1133), [splash] {
        if (splash)
            splash->removeSelf();
    });
}

void BattleScene::enemyLayered(Enemy& enemy)
{
    auto look = enemies_.find(&enemy);
    if (look == enemies_.end() || !look->second->group())
        return;
    // The target group is read from the enemy, so its layerBlock must be up to date before this
    // call.
    field_->tileGroup(enemy.layerBlock).insert(*look->second->group());
}

void BattleScene::enemyHealthChanged(Enemy& enemy)
{
    auto look = enemies_.find(&enemy);
    if (look != enemies_.end())
        look->second->showHealth(enemy.health);
}

// Only the blink starts here. The look stays in the map until enemyRemoved, so it can still be
// found while it blinks.
void BattleScene::enemyDied(Enemy& enemy)
{
    auto look = enemies_.find(&enemy);
    if (look != enemies_.end())
        look->second->blink();
}

void BattleScene::enemyRemoved(Enemy& enemy)
{
    auto look = enemies_.find(&enemy);
    if (look == enemies_.end())
        return;
    // Taken off the screen while the look still holds the handle; EnemyLook has no destructor that
    // does it.
    if (auto group = look->second->group())
        group->removeSelf();
    enemies_.erase(look);
}

void BattleScene::towerPlaced(Tower& tower)
{
    // A level whose maxShot is 0 gets no wear bars. The tap handler keeps a reference to the
    // tower, so the look must not outlast it.
    towers_[&tower] = std::make_unique<TowerLook>(game_.engine(), field_->tileGroup(tower.tile()), tower,
                                                  level_.maxShot > 0, [this, &tower] {
                                                      if (battle_)
                                                          battle_->tapTower(tower);
                                                  });
}

void BattleScene::towerTurned(Tower& tower, bool play)
{
    if (auto look = towers_.find(&tower); look != towers_.end())
        look->second->turn(tower.facing, play);
}

void BattleScene::towerRested(Tower& tower)
{
    if (auto look = towers_.find(&tower); look != towers_.end())
        look->second->rest();
}

void BattleScene::towerWorn(Tower& tower)
{
    // The bar's width is the share of shots left: 3 hits out of a maxShot of 12 scale it to 0.75.
    if (auto look = towers_.find(&tower); look != towers_.end())
        look->second->showWear(tower);
}

void BattleScene::towerBroken(Tower& tower)
{
    Place at = tower.position();
    // This picture belongs to no TowerLook, so towerRemoved does not take it away; the timer below
    // does.
    auto broken = field_->tileGroup(tower.tile()).add<Image>("assets/level4/towers/brokenTower.png");
    broken->setPosition(at.x, at.y + 40);
    transitions_.to(broken, {.time = Millis(200), .delay = Millis(533), .alpha = 0.1f});
    // The two fades must not overlap: the first runs from 533 to 733 ms, this one from 766 to 966
    // ms, and the removal follows at 999 ms.
    transitions_.to(broken, {.time = Millis(200), .delay = Millis(533 + 233), .alpha = 1.0f});
    timers_.after(Millis(999), [broken] {
        if (broken)
            broken->removeSelf();
    });
}

void BattleScene::towerRemoved(Tower& tower)
{
    auto look = towers_.find(&tower);
    if (look == towers_.end())
        return;
    // The look's parts leave the screen first, since erasing the entry drops the handles to them.
    look->second->remove();
    towers_.erase(look);
}

void BattleScene::shotFired(const Shot& shot)
{
    Group& layer = field_->tileGroup(shot.layerBlock);
    // Both kinds of shot end up in this one handle, so placing, flight and removal are the same
    // for either.
    Handle<DisplayObject> object;
    if (shot.whirlwind) {
        auto wind =
            layer.add<Sprite>(SpriteSheet{"assets/level5/whrilwind.png", 125, 154, 9},
                              std::vector<Sequence>{{.name = "anim", .start = 1, .count = 9, .time = 700}});
        wind->setScale(1.5f);
        wind->play();
        object = wind;
    } else {
        auto image = layer.add<Image>(std::string(shot.image));
        image->rotation = static_cast<float>(shot.rotation);
        if (shot.red)
            image->setTint(1, 0, 0);
        object = image;
    }
    object->setPosition(shot.from.x, shot.from.y);
    // The move lasts as long as the shot's flight, so the picture arrives when the flight time is
    // over. It then stays there until shotLanded removes it.
    transitions_.to(object, {.time = Millis(shot.flight), .x = shot.to.x, .y = shot.to.y});
    // Kept by id, not by address, so shotLanded needs only a shot with the same id.
    shots_[shot.id] = object;
}

void BattleScene::shotLanded(const Shot& shot)
{
    auto landed = shots_.find(shot.id);
    if (landed == shots_.end())
        return;
    // The picture may already be gone with its group; the entry is erased either way.
    if (landed->second)
        landed->second->removeSelf();
    shots_.erase(landed);
}

void BattleScene::playSound(std::string_view path)
{
    game_.utility().playSfx(soundFile(path));
}

void BattleScene::alertShortOfPoints()
{
    game_.engine().alerts().show(
        {.title = "Velmora", .message = "Don't have enough resources points ", .buttons = {"OK"}});
}

void BattleScene::paused()
{
    // Only the walking frames stop here; EnemyLook::pause touches neither place nor opacity.
    // Enemies without a look are passed over.
    for (Enemy* enemy : battle_->enemies())
        if (auto look = enemies_.find(enemy); look != enemies_.end())
            look->second->pause();
}

void BattleScene::resumed()
{
    for (Enemy* enemy : battle_->enemies())
        if (auto look = enemies_.find(enemy); look != enemies_.end())
            look->second->resume();
}

void BattleScene::levelWon()
{
    overlay_->levelCleared();
}

void BattleScene::levelLost()
{
    overlay_->levelFailed();
}

} // namespace velmora::battle
