/*
 * Builds an enemy's sprite and health bar inside one group, so moving, scaling or fading the group
 * affects both. Facing and health changes go to the parts, while follow places the group from the
 * enemy's position at a given time.
 */
#include "battle/scene/enemy_look.hpp"

#include "battle/scene/sprite_sheets.hpp"

namespace velmora::battle {

EnemyLook::EnemyLook(Engine& engine, Group& parent, const Enemy& enemy, bool barRisesWithLift)
    : transitions_(engine.transitionRunner())
{
    const EnemyKind& kind = enemy.kind();
    group_ = parent.add<Group>();
    walker_ = group_->add<Sprite>(spriteSheetOf(kind.sheet->sheet), walkingSequences(*kind.sheet));
    walker_->setSequence("lru");
    walker_->play();
    // With the flag set, a lift of 30 puts the bar at -70 instead of -50.
    float barY = -50 - (barRisesWithLift ? kind.lift / 1.5f : 0);
    group_->add<Image>("assets/level3/enemyHealthPlaceHolder.png", 61, 20)->setPosition(0, barY);
    bar_ = group_->add<Image>("assets/level3/enemyHealth.png", 59, 18);
    // Anchored at its left end, the bar shrinks towards the left and stays in its holder.
    bar_->anchorX = 0;
    bar_->setPosition(-30, barY);
    group_->setScale(kind.scale);
    group_->alpha = enemy.alpha;
}

void EnemyLook::face(std::string_view facing)
{
    if (!walker_)
        return;
    walker_->setSequence(std::string(facing));
    walker_->play();
}

void EnemyLook::showHealth(double health)
{
    if (!bar_)
        return;
    // Health counts out of 100: 60 gives a scale of 0.6, while 10 or less all but hides the bar.
    if (health > 10)
        transitions_.to(bar_, {.time = Millis(100), .xScale = static_cast<float>(health / 100)});
    else
        transitions_.to(bar_, {.time = Millis(100), .xScale = 0.01f, .alpha = 0.01f});
}

void EnemyLook::blink()
{
    transitions_.to(group_, {.time = Millis(200), .alpha = 0.1f});
    transitions_.to(group_, {.time = Millis(200), .delay = Millis(200), .alpha = 1.0f});
}

void EnemyLook::pause()
{
    if (walker_)
        walker_->pause();
}

void EnemyLook::resume()
{
    if (walker_)
        walker_->play();
}

void EnemyLook::follow(const Enemy& enemy, Millis now)
{
    if (!group_)
        return;
    Place at = enemy.position(now);
    group_->setPosition(at.x, at.y);
}

} // namespace velmora::battle
