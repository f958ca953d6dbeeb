#pragma once

#include "farm/produce/animal_kinds.hpp"

#include <algorithm>

namespace velmora::farm {

/// The minute between feeding a sheep or a cow and its product, stepped once a second.
/// The product is ready a second early, at the 59th tick, as the farm has always shown it.
class AnimalCountdown {
public:
    static AnimalCountdown fed() { return AnimalCountdown{std::chrono::seconds{0}, 1}; }
    /// Taken up again after a rebuild; the time may well have run out already.
    static AnimalCountdown resume(std::chrono::seconds sinceFeeding)
    {
        return AnimalCountdown{sinceFeeding, 0};
    }

    int waitingTime() const { return waitingTime_; }
    int animatedTime() const { return animatedTime_; }
    int fullTime() const { return static_cast<int>(productTime.count()); }
    void setAnimatedTime(int counter) { animatedTime_ = counter; }
    /// Ticks it runs for at most; at least one, so a product due long ago shows a second after the build.
    int ticks() const { return std::max(waitingTime_, 1); }
    /// Seconds between the sheep's four stages of wool.
    int woolStep() const { return std::max(waitingTime_, 0) / 4; }

    /// One second; true when the product is ready and the countdown ends.
    bool tick()
    {
        const bool ready = waitingTime_ <= 2;
        ++animatedTime_;
        --waitingTime_;
        return ready;
    }

private:
    AnimalCountdown(std::chrono::seconds since, int counter)
        : waitingTime_(fullTime() - static_cast<int>(std::max(since, std::chrono::seconds{0}).count())),
          animatedTime_(counter)
    {}

    int waitingTime_;
    int animatedTime_;
};

} // namespace velmora::farm
