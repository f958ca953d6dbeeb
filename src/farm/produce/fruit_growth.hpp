#pragma once

#include "farm/produce/fruit_kinds.hpp"

namespace velmora::farm {

/// How far a fruit tree has grown: its stage moves on a timer of its own, the time left shared
/// between the stages still to come, while a one-second count serves the growth meter.
class FruitGrowth {
public:
    static FruitGrowth plant(const FruitKind& kind) { return FruitGrowth{kind, Seconds{0}}; }
    static FruitGrowth resume(const FruitKind& kind, Seconds elapsed) { return FruitGrowth{kind, elapsed}; }

    const FruitKind& kind() const { return *kind_; }
    int stage() const { return stage_; }
    bool ripe() const { return stage_ >= kind_->stages; }

    /// How often the stage moves on, and how many times; none once ripe.
    std::chrono::milliseconds stagePeriod() const;
    int stageTicks() const { return ripe() ? 0 : kind_->stages - stage_; }
    /// The next stage; true when it changed.
    bool nextStage();

    int waitingTime() const { return waitingTime_; }
    int animatedTime() const { return animatedTime_; }
    int growTime() const { return static_cast<int>(kind_->growTime.count()); }
    void setAnimatedTime(int counter) { animatedTime_ = counter; }
    int secondTicks() const { return std::max(0, waitingTime_); }
    void tickSecond();

private:
    FruitGrowth(const FruitKind& kind, Seconds elapsed);

    const FruitKind* kind_;
    int waitingTime_ = 0;
    int startWaitingTime_ = 0;
    int animatedTime_ = 0;
    int stage_ = 0;
};

} // namespace velmora::farm
