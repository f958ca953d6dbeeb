#pragma once

#include "engine/engine.hpp"

#include <vector>

namespace velmora {

/// The game's timer and transition manager: the scenes' game timers and transitions, which a
/// scene pauses, resumes or cancels all together (a battle's pause, the menu's leaving).
class ManagedTimers {
public:
    explicit ManagedTimers(Engine& engine)
        : engine_(engine), timers_(engine.scheduler()), transitions_(engine.transitionRunner())
    {}
    ManagedTimers(const ManagedTimers&) = delete;
    ManagedTimers& operator=(const ManagedTimers&) = delete;

    /// A part of the managed timers that also ends with its owner, so a timer of a scene that has
    /// been left never fires; the manager still pauses, resumes and cancels it with the rest.
    class Share {
    public:
        explicit Share(ManagedTimers& manager);
        ~Share();
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;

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
        void pauseAll();
        void resumeAll();
        void cancelAll();

    private:
        ManagedTimers& manager_;
        Timers timers_;
        Transitions transitions_;
    };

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

    /// Every managed timer and transition at once, the shares' too.
    void pauseAll();
    void resumeAll();
    void cancelAll();

private:
    Engine& engine_;
    Timers timers_;
    Transitions transitions_;
    std::vector<Share*> shares_;
};

} // namespace velmora
