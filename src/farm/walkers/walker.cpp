/*
 * Moves one sprite over the farm a block at a time. A walk starts a repeating timer; each tick
 * takes one step along the route, which turns the sprite, glides it and puts it into the target
 * block's layer. The block number changes as the glide starts, so it runs ahead of the picture.
 * Starting or halting a walk raises generation_, which tells a tick in progress that its walk is
 * over.
 */
#include "farm/walkers/walker.hpp"

#include "farm/land/farm_land.hpp"
#include "shell/game.hpp"

namespace velmora::farm {

Walker::Walker(FarmContext& farm, Handle<Sprite> sprite, int block)
    : farm_(farm), sprite_(std::move(sprite)), block_(block), steps_(farm.scheduler()),
      timers_(farm.scheduler()), glides_(farm.game().engine().transitionRunner())
{}

void Walker::later(Millis delay, std::function<void()> action)
{
    // The timer holds its own copy of the handle and tests it when the delay is up, so the action
    // lapses if the sprite has gone meanwhile.
    Handle<Sprite> sprite = sprite_;
    timers_.after(delay, [sprite, action = std::move(action)] {
        if (sprite)
            action();
    });
}

void Walker::standAt(int block)
{
    if (!sprite_ || !farm_.land().has(block))
        return;
    MapBlock& target = farm_.land().block(block);
    target.layer->insert(*sprite_);
    const Point at = target.standPoint(StepRule::standHeight);
    sprite_->setPosition(at.x, at.y);
    block_ = block;
}

Facing Walker::step(int to, const StepTiming& timing, bool turn)
{
    const Facing facing = StepRule::facing(block_, to);
    block_ = to;
    if (!sprite_)
        return facing;
    if (turn) {
        sprite_->setSequence(std::string{StepRule::sequence(facing)});
        sprite_->play();
    }
    sprite_->visible = true;
    if (!farm_.land().has(to))
        return facing;
    Handle<Group> layer = farm_.land().block(to).layer;
    auto enter = [sprite = sprite_, layer] {
        if (sprite && layer)
            layer->insert(*sprite);
    };
    // With the default times the glide ends at 967 ms and the layer changes at 1000, so a sprite
    // going back keeps its old layer until it has arrived.
    if (StepRule::towardsTheBack(facing))
        timers_.after(timing.backLayerDelay, enter);
    else
        enter();
    const Point at = farm_.land().block(to).standPoint(StepRule::standHeight);
    glides_.to(sprite_, {.time = timing.glide, .x = at.x, .y = at.y});
    return facing;
}

void Walker::walk(Walk walk)
{
    steps_.cancelAll();
    ++generation_;
    walk_ = std::move(walk);
    ticks_ = 0;
    walking_ = !walk_.route.empty();
    if (!walking_) {
        if (walk_.onEnd)
            later(walk_.endDelay, walk_.onEnd);
        return;
    }
    steps_.every(
        walk_.period, [this] { tick(); }, static_cast<int>(walk_.route.size()));
}

void Walker::tick()
{
    const int index = ticks_++;
    const bool inPlace = walk_.firstTickInPlace && index == 0;
    const Facing facing = step(walk_.route[static_cast<std::size_t>(index)], walk_.timing, !inPlace);
    const bool last = index + 1 == static_cast<int>(walk_.route.size());
    const int generation = generation_;
    const bool goOn = !walk_.onTick || walk_.onTick(index + 1, facing);
    // What the tick did may have sent the walker on another walk.
    if (generation != generation_)
        return;
    // A false answer ends the walk without onEnd, even on the last tick.
    if (!goOn) {
        steps_.cancelAll();
        walking_ = false;
        return;
    }
    if (last) {
        // Cleared before endDelay starts, so walking() is already false while onEnd is still
        // pending.
        walking_ = false;
        if (walk_.onEnd)
            later(walk_.endDelay, walk_.onEnd);
    }
}

void Walker::halt()
{
    ++generation_;
    steps_.cancelAll();
    timers_.cancelAll();
    walking_ = false;
}

} // namespace velmora::farm
