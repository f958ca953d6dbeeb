#include "engine/timers.hpp"

#include <algorithm>
#include <tuple>

namespace velmora {

TimerId Scheduler::start(Millis delay, int count, std::function<void()> action)
{
    const TimerId id{nextId_++};
    // Even a timer of no delay waits for the next frame, as a timer made inside a frame always does.
    const Millis period = std::max(delay, Millis(0));
    timers_.emplace(id.value, Entry{.period = period,
                                    .due = now_ + period,
                                    .left = std::max(0, count),
                                    .action = std::make_shared<std::function<void()>>(std::move(action))});
    return id;
}

void Scheduler::advanceTo(Millis now)
{
    now_ = std::max(now_, now);
    // Decide what fires this frame before firing any, so a timer made now waits for the next frame.
    std::vector<std::tuple<Millis, std::uint64_t>> due;
    for (const auto& [id, entry] : timers_)
        if (!entry.paused && entry.due <= now_)
            due.emplace_back(entry.due, id);
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end() || it->second.paused)
            continue; // cancelled or paused by an earlier one
        auto action = it->second.action;
        if (it->second.left == 1) {
            timers_.erase(it);
        } else {
            if (it->second.left > 1)
                --it->second.left;
            it->second.due += std::max(it->second.period, Millis(1));
        }
        (*action)();
    }
}

void Scheduler::cancel(TimerId id)
{
    timers_.erase(id.value);
}

void Scheduler::pause(TimerId id)
{
    auto it = timers_.find(id.value);
    if (it == timers_.end() || it->second.paused)
        return;
    it->second.paused = true;
    it->second.leftWhenPaused = it->second.due - now_;
}

void Scheduler::resume(TimerId id)
{
    auto it = timers_.find(id.value);
    if (it == timers_.end() || !it->second.paused)
        return;
    it->second.paused = false;
    it->second.due = now_ + it->second.leftWhenPaused;
}

TimerId Timers::keep(TimerId id)
{
    // Forget the ones that have run out, so a long-lived owner does not grow without end.
    if (owned_.size() > 64)
        std::erase_if(owned_, [this](TimerId t) { return !scheduler_->active(t); });
    owned_.push_back(id);
    return id;
}

void Timers::cancel(TimerId id)
{
    scheduler_->cancel(id);
    std::erase(owned_, id);
}

void Timers::pauseAll()
{
    for (TimerId id : owned_)
        scheduler_->pause(id);
}

void Timers::resumeAll()
{
    for (TimerId id : owned_)
        scheduler_->resume(id);
}

void Timers::cancelAll()
{
    for (TimerId id : owned_)
        scheduler_->cancel(id);
    owned_.clear();
}

} // namespace velmora
