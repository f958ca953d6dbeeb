// The towers' half of the battle: the shop and popup, placement, fire, sale and upgrades.

#include "battle/aim.hpp"
#include "battle/battle.hpp"
#include "battle/shot_look.hpp"

namespace velmora::battle {

// Lists what the shop offers, in the level's own order. A hero is listed only while available:
// buy() marks it as taken, and removeTower() can give it back.
std::vector<const TowerKind*> Battle::shopRows() const
{
    std::vector<const TowerKind*> rows;
    for (const TowerKind& kind : level_.towers)
        if (!isHero(kind.type) || heroAvailable(kind.type))
            rows.push_back(&kind);
    return rows;
}

void Battle::tapTile(int block)
{
    if (destroyed_)
        return;
    if (menus_.open() != TowerMenus::Open::None) {
        menus_.close();
        return;
    }
    if (layout_.takesTowers(block))
        menus_.openShop(block);
}

void Battle::tapTower(Tower& tower)
{
    if (destroyed_)
        return;
    if (menus_.open() != TowerMenus::Open::None) {
        menus_.close();
        return;
    }
    if (tower.onField)
        menus_.openPopup(tower, tower.tile());
}

void Battle::buy(const TowerKind& kind)
{
    if (menus_.open() != TowerMenus::Open::Shop)
        return;
    menus_.act([&] {
        if (points_ < kind.cost) {
            view_.alertShortOfPoints();
            return;
        }
        createTower(menus_.tile(), kind);
        if (isHero(kind.type))
            heroAvailable_[static_cast<int>(kind.type)] = false;
    });
}

void Battle::sell()
{
    if (menus_.open() != TowerMenus::Open::Popup)
        return;
    Tower& tower = *menus_.tower();
    menus_.act([&] {
        // The object stays in towers_ after this, so its kind can still be read for the refund.
        // That is a fixed sum, whatever was spent on upgrades: Ram in level 3 costs 600 and gives
        // back 250.
        removeTower(tower, true);
        updateGamePoints(tower.kind().removeCost);
    });
}

// Zero means that no upgrade is to be had, and upgrade() stops on it. Level 1 pays the first
// price, level 2 the second, and level 3 is the last.
int Battle::upgradePrice(const Tower& tower) const
{
    if (!level_.upgrades() || tower.upgradeLevel >= 3)
        return 0;
    return tower.upgradeLevel == 1 ? tower.kind().upgradeCost1 : tower.kind().upgradeCost2;
}

void Battle::upgrade()
{
    if (menus_.open() != TowerMenus::Open::Popup)
        return;
    Tower& tower = *menus_.tower();
    int price = upgradePrice(tower);
    if (price == 0)
        return;
    menus_.act([&] { applyUpgrade(tower, tower.upgradeLevel + 1, price); });
}

void Battle::applyUpgrade(Tower& tower, int level, int price)
{
    if (price > points_) {
        view_.alertShortOfPoints();
        return;
    }
    updateGamePoints(-price);
    tower.upgradeLevel = level;
    if (tower.throws()) {
        // Level 2 adds a half and level 3 a third of the range already grown, so 150 becomes 225
        // and then 300, twice the start.
        tower.distance += tower.distance / level;
    } else {
        // Worked out from the kind's own period each time, so the third level halves it.
        tower.timers.cancel(tower.fireTimer);
        startFire(tower, tower.kind().shootingTime / (level == 2 ? 1.33 : 2));
    }
}

// Takes the cost without checking the points; buy() has done that before.
Tower& Battle::createTower(int tile, const TowerKind& kind)
{
    updateGamePoints(-kind.cost);
    // Held by pointer, so the reference that the fire timer captures stays good when towers_
    // grows.
    Tower& tower = *towers_.emplace_back(std::make_unique<Tower>(kind, tile, placeOf(tile), scheduler_));
    tower.maxShot = level_.maxShot;
    if (tower.throws()) {
        tower.facing = shotLookOf(kind).aims ? "front" : "lrd";
        std::string_view towardsRoad = placementFacing(tile, paths_.roadColumnsRows());
        if (!towardsRoad.empty())
            tower.facing = towardsRoad;
    }
    view_.towerPlaced(tower);
    startFire(tower, kind.shootingTime);
    return tower;
}

void Battle::startFire(Tower& tower, double period)
{
    tower.fireTimer = tower.timers.every(Millis(period), [this, &tower] { fire(tower); });
}

Enemy* Battle::targetOf(const Tower& tower, double& distance) const
{
    // The earliest-come enemy in range, not the nearest.
    for (Enemy* enemy : enemies_) {
        if (!enemy->alive() || !enemy->canShoot)
            continue;
        // Overwritten for each enemy measured, so the caller may rely on it only when a target is
        // returned.
        distance = distanceBetween(tower.tilePlace(), enemy->position(now()));
        if (distance <= tower.distance && enemy->health > 0)
            return enemy;
    }
    return nullptr;
}

void Battle::fire(Tower& tower)
{
    if (!tower.onField) {
        tower.timers.cancel(tower.fireTimer);
        tower.fireTimer = {};
        return;
    }
    if (destroyed_ || !tower.canShoot)
        return;
    double distance = 0;
    Enemy* target = targetOf(tower, distance);
    if (!target)
        return;

    Place tile = tower.tilePlace();
    int angle = directionOf(tile, target->position(now()));
    ShotLook look = shotLookOf(tower.kind());
    // The shot flies in the enemy's layer if the enemy's block number is higher than the tower's,
    // otherwise in that of the block before the tower: for a tower on 100, an enemy on 80 gives
    // 99.
    Shot shot{.image = look.image,
              .from = {tile.x, tile.y - 50},
              .to = target->position(now()),
              .flight = flightTime(distance),
              .rotation = angle - 90,
              .layerBlock = target->currentBlock > tower.tile() ? target->layerBlock : tower.tile() - 1,
              .red = level_.tintShotsRed && !tower.throws()};
    TowerType type = tower.kind().type;
    // Copies the type, so the damage does not depend on the tower still standing when the shot
    // arrives.
    auto hit = [this, target, type] { shootEnemy(*target, type); };

    if (!tower.throws()) {
        view_.playSound(look.sound);
        launch(shot, hit);
        return;
    }
    tower.facing = look.aims ? aimFacing(angle - 90) : throwFacing(target->currentBlock, tower.tile());
    view_.towerTurned(tower, true);
    // The wind-up is nobody's timer: a throw begun before a pause still goes during it.
    loose_.after(Millis(look.wait), [this, &tower, target, shot, look, hit]() mutable {
        // removeTower() does not cancel what runs on loose_, so a throw goes on after its tower is
        // sold; the onField checks keep the view from resting a removed tower.
        if (!target->alive()) {
            if (tower.onField)
                view_.towerRested(tower);
            return;
        }
        view_.playSound(look.sound);
        shot.to = target->position(now());
        launch(shot, hit);
        loose_.after(Millis(200), [this, &tower] {
            if (tower.onField)
                view_.towerRested(tower);
        });
    });
}

void Battle::launch(Shot shot, std::function<void()> arrival)
{
    shot.id = nextShotId_++;
    view_.shotFired(shot);
    loose_.after(Millis(shot.flight), [this, shot, arrival = std::move(arrival)] {
        // Once the battle is destroyed the hit is dropped, but the view still hears of the
        // landing, under the id it got from shotFired().
        if (!destroyed_)
            arrival();
        view_.shotLanded(shot);
    });
}

void Battle::removeTower(Tower& tower, bool returnHero)
{
    tower.timers.cancelAll();
    tower.fireTimer = {};
    // Done before the onField check, so a hero already off the field can still be returned to the
    // shop.
    if (returnHero && isHero(tower.kind().type))
        heroAvailable_[static_cast<int>(tower.kind().type)] = true;
    if (!tower.onField)
        return;
    tower.onField = false;
    view_.towerRemoved(tower);
}

} // namespace velmora::battle
