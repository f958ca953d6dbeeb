/*
 * Moves numeric fields of display objects from one value to another over time. The runner holds
 * all transitions by id: start records one, begin turns its tween into channels with a start and
 * an end value, and each advanceTo writes the eased values. Transitions is an owner's list of ids
 * in a runner, so that the owner can pause, resume or cancel its own together.
 */
#include "engine/transitions.hpp"

#include "engine/shapes.hpp"

#include <algorithm>

namespace velmora {
namespace {

// Looked up at each use, not stored, so a shape that loses its picture fill during a transition is
// simply skipped.
float* fillOffset(DisplayObject& object, int axis)
{
    auto* shape = dynamic_cast<Shape*>(&object);
    if (!shape || !shape->imageFill)
        return nullptr;
    return axis == 0 ? &shape->imageFill->x : &shape->imageFill->y;
}

} // namespace

TransitionId TransitionRunner::start(Handle<DisplayObject> target, Tween tween, bool from)
{
    const TransitionId id{nextId_++};
    // The delay is read before the tween is moved into the record below.
    const Millis startsAt = now_ + tween.delay;
    Running running{.target = target, .tween = std::move(tween), .from = from, .startsAt = startsAt};
    // A transition without delay takes its starting values at once, so a "from" never shows its end first.
    if (running.tween.delay <= Millis(0) && target)
        begin(running);
    running_.emplace(id.value, std::move(running));
    return id;
}

// Runs once per transition, when its delay is over, so the values it records are those the target
// has then.
void TransitionRunner::begin(Running& running)
{
    DisplayObject& object = *running.target;
    const Tween& t = running.tween;
    auto add = [&](float DisplayObject::*field, const std::optional<float>& value) {
        if (!value)
            return;
        running.channels.push_back({field, 0, object.*field, *value});
    };
    add(&DisplayObject::x, t.x);
    add(&DisplayObject::y, t.y);
    add(&DisplayObject::xScale, t.xScale);
    add(&DisplayObject::yScale, t.yScale);
    add(&DisplayObject::rotation, t.rotation);
    add(&DisplayObject::alpha, t.alpha);
    for (int axis = 0; axis < 2; ++axis) {
        const auto& value = axis == 0 ? t.fillX : t.fillY;
        if (float* offset = fillOffset(object, axis); value && offset)
            running.channels.push_back({nullptr, axis, *offset, *value});
    }
    // Alpha 1 with a tween to 0 was recorded as 1 to 0; it becomes 0 to 1, and the target is set
    // to 0 at once.
    if (running.from) {
        for (Channel& c : running.channels) {
            std::swap(c.from, c.to);
            if (c.field)
                object.*c.field = c.from;
            else if (float* offset = fillOffset(object, c.fillAxis))
                *offset = c.from;
        }
    }
    running.begun = true;
}

void TransitionRunner::advanceTo(Millis now)
{
    now_ = std::max(now_, now);
    // The ids are copied first because a completion may start or cancel transitions. Each is
    // looked up again, and one started meanwhile waits for the next call.
    std::vector<std::uint64_t> ids;
    ids.reserve(running_.size());
    for (const auto& [id, running] : running_)
        ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto it = running_.find(id);
        if (it == running_.end())
            continue;
        Running& running = it->second;
        if (running.paused)
            continue;
        if (!running.target) { // its target is gone, and the transition with it
            running_.erase(it);
            continue;
        }
        if (now_ < running.startsAt)
            continue;
        if (!running.begun)
            begin(running);
        const double total = running.tween.time.count();
        // Started at 200 with a time of 500, a transition at 450 is at 0.5. One of no time is
        // complete at once, without a division by zero.
        const float progress =
            total <= 0 ? 1.0f : static_cast<float>(std::min(1.0, (now_ - running.startsAt).count() / total));
        const float eased = ease(running.tween.easing, progress);
        DisplayObject& object = *running.target;
        for (const Channel& c : running.channels) {
            // The last step writes the exact end value, whatever the easing gives.
            const float value = progress >= 1 ? c.to : c.from + (c.to - c.from) * eased;
            if (c.field)
                object.*c.field = value;
            else if (float* offset = fillOffset(object, c.fillAxis))
                *offset = value;
        }
        if (progress >= 1) {
            // The callback is taken out and the entry erased before the call, so it finds this
            // transition no longer active.
            auto done = std::move(running.tween.onComplete);
            running_.erase(it);
            if (done)
                done();
        }
    }
}

void TransitionRunner::pause(TransitionId id)
{
    auto it = running_.find(id.value);
    if (it == running_.end() || it->second.paused)
        return;
    it->second.paused = true;
    it->second.pausedAt = now_;
}

void TransitionRunner::resume(TransitionId id)
{
    auto it = running_.find(id.value);
    if (it == running_.end() || !it->second.paused)
        return;
    it->second.paused = false;
    // The start moves on by the length of the pause: paused at 300 and resumed at 800, it shifts
    // by 500, and progress continues where it stopped.
    it->second.startsAt += now_ - it->second.pausedAt;
}

TransitionId Transitions::keep(TransitionId id)
{
    // Finished ids are dropped once the list passes 64, so a long-lived owner's list does not keep
    // them all.
    if (owned_.size() > 64)
        std::erase_if(owned_, [this](TransitionId t) { return !runner_->active(t); });
    owned_.push_back(id);
    return id;
}

void Transitions::cancel(TransitionId id)
{
    runner_->cancel(id);
    std::erase(owned_, id);
}

void Transitions::pauseAll()
{
    for (TransitionId id : owned_)
        runner_->pause(id);
}

void Transitions::resumeAll()
{
    for (TransitionId id : owned_)
        runner_->resume(id);
}

// Targets stay at the values they have reached, and no completion is called.
void Transitions::cancelAll()
{
    for (TransitionId id : owned_)
        runner_->cancel(id);
    owned_.clear();
}

} // namespace velmora
