#pragma once

#include "engine/engine.hpp"

namespace velmora {

/// The game's timer and transition manager: the scenes' game timers and transitions, which a
/// scene pauses, resumes or cancels all together (a battle's pause, the menu's leaving).
class ManagedTimers {
public:
    explicit ManagedTimers(Engine& engine)
        : timers_(engine.scheduler()), transitions_(engine.transitionRunner())
    {}
    ManagedTimers(const ManagedTimers&) = delete;
    ManagedTimers& operator=(const ManagedTimers&) = delete;

    TimerId after(Millis delay, std::function<void()> action)
    {
        return timers_.after(delay, std::move(action));
    }
    TimerId every(Millis period, std::function<void()> action, int count = 0)
    {
        return timers_.every(period, std::move(action), count);
    }
    TransitionId to(Handle<DisplayObject> target, Tween tween)
    {
        return transitions_.to(target, std::move(tween));
    }
    TransitionId from(Handle<DisplayObject> target, Tween tween)
    {
        return transitions_.from(target, std::move(tween));
    }

    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }

    /// Every managed timer and transition at once.
    void pauseAll();
    void resumeAll();
    void cancelAll();

private:
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora
