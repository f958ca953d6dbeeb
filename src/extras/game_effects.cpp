/*
 * Plays two tween effects on display objects by pairing each tween with a timer that finishes the
 * job: the hit removes its target, the bump sends it back. Delayed steps hold handles and test
 * them again, since a target may be removed while an effect runs. Bumps share a list of home
 * positions, so overlapping ones agree on where to return.
 */
#include "extras/game_effects.hpp"

#include "engine/engine.hpp"

#include <algorithm>

namespace velmora::extras {

GameEffects::GameEffects(Engine& engine)
    : timers_(engine.scheduler()), transitions_(engine.transitionRunner())
{}

void GameEffects::applyDirectBubbleEffect(Handle<DisplayObject> target)
{
    if (!target)
        return;
    transitions_.to(
        target,
        Tween{.time = hitTime, .easing = Easing::OutExpo, .y = target->y - hitRise, .alpha = hitAlpha});
    // The 233 ms wait outlasts the 200 ms fade, so the piece goes only after the tween has had its
    // time.
    timers_.after(hitRemoveAfter, [target] {
        if (target)
            target->removeSelf();
    });
}

void GameEffects::applyIndirectBubbleEffect(Handle<DisplayObject> target)
{
    // A handle of a removed piece reads as empty, so the two hits behave alike.
    applyDirectBubbleEffect(target);
}

void GameEffects::applyCollidedBubbleEffect(Handle<DisplayObject> target, Point direction)
{
    if (!target)
        return;
    // Taken before the tween moves the piece: from x 160, a bump towards {1, 0} goes to 170 and
    // returns to 160.
    const Point home = homeOf(target);
    transitions_.to(target, Tween{.time = bumpTime,
                                  .easing = Easing::OutExpo,
                                  .x = target->x + bumpReach * direction.x,
                                  .y = target->y + bumpReach * direction.y});
    timers_.after(bumpReturnAfter, [this, target, home] {
        if (!target)
            return;
        transitions_.to(target, Tween{.time = bumpTime,
                                      .easing = Easing::OutExpo,
                                      .x = home.x,
                                      .y = home.y,
                                      .onComplete = [this, target] {
                                          // Once home, the piece needs no record; its next bump
                                          // takes a fresh one from where it then stands.
                                          std::erase_if(bumps_, [&](const Bump& b) {
                                              return !b.target || b.target == target;
                                          });
                                      }});
    });
}

Point GameEffects::homeOf(Handle<DisplayObject> target)
{
    // A second bump before the first is back returns to where the piece stood before either.
    std::erase_if(bumps_, [](const Bump& b) { return !b.target; });
    for (const Bump& bump : bumps_)
        if (bump.target == target)
            return bump.home;
    bumps_.push_back({target, target->position()});
    return target->position();
}

} // namespace velmora::extras
