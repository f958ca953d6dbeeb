#pragma once

#include "engine/clock.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace velmora {

struct TimerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend auto operator<=>(TimerId, TimerId) = default;
};

/// The engine's one list of timers, run on the game clock.
/// A repeating timer is due at start + n x period, so it does not drift, and it fires at most once a frame;
/// timers due in one frame fire in order of due time, then of creation.
class Scheduler {
public:
    Millis now() const { return now_; }
    /// Moves the clock on and fires what has come due.
    void advanceTo(Millis now);

    /// count: how many times it fires; 0 for ever.
    TimerId start(Millis delay, int count, std::function<void()> action);
    void cancel(TimerId id);
    void pause(TimerId id);
    void resume(TimerId id);
    bool active(TimerId id) const { return timers_.contains(id.value); }
    std::size_t size() const { return timers_.size(); }

private:
    struct Entry {
        Millis period{0};
        Millis due{0};
        int left = 0; // 0 for ever
        bool paused = false;
        Millis leftWhenPaused{0};
        std::shared_ptr<std::function<void()>> action;
    };

    Millis now_{0};
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Entry> timers_;
};

/// Timers that belong to somebody: they end when their owner does.
class Timers {
public:
    explicit Timers(Scheduler& scheduler) : scheduler_(&scheduler) {}
    ~Timers() { cancelAll(); }
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    TimerId after(Millis delay, std::function<void()> action)
    {
        return keep(scheduler_->start(delay, 1, std::move(action)));
    }
    /// Fires every period, count times or for ever (0).
    TimerId every(Millis period, std::function<void()> action, int count = 0)
    {
        return keep(scheduler_->start(period, count, std::move(action)));
    }
    void cancel(TimerId id);
    void pause(TimerId id) { scheduler_->pause(id); }
    void resume(TimerId id) { scheduler_->resume(id); }
    bool active(TimerId id) const { return scheduler_->active(id); }

    void pauseAll();
    void resumeAll();
    void cancelAll();
    Scheduler& scheduler() const { return *scheduler_; }

private:
    TimerId keep(TimerId id);

    Scheduler* scheduler_;
    std::vector<TimerId> owned_;
};

} // namespace velmora
