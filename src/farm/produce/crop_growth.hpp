#pragma once

#include "farm/produce/crop_kinds.hpp"

namespace velmora::farm {

/// How far a crop has grown, stepped once a second: which stage picture it shows and when it is ripe.
///
/// A fresh crop changes stage every `step` seconds, one tick early, so a 60 s crop is ripe at 59 s.
/// A crop taken up again after a rebuild shows the stage its elapsed time has reached and counts its
/// next change from the rebuild; it is ripe at the latest when its time is up.
class CropGrowth {
public:
    static CropGrowth sow(const CropKind& kind) { return CropGrowth{kind, Seconds{0}, true}; }
    static CropGrowth resume(const CropKind& kind, Seconds elapsed)
    {
        return CropGrowth{kind, elapsed, false};
    }

    const CropKind& kind() const { return *kind_; }
    int stage() const { return stage_; }
    bool ripe() const { return stage_ == lastStage(); }
    int lastStage() const { return kind_->stages - 1; }

    /// Seconds of growth left and the counter that decides stage changes; the growth meter shows both.
    int waitingTime() const { return waitingTime_; }
    int animatedTime() const { return counter_; }
    int growTime() const { return static_cast<int>(kind_->growTime.count()); }
    /// The growth meter sets the counter afresh; later changes follow it.
    void setAnimatedTime(int counter) { counter_ = counter; }

    /// How many more ticks the growth runs for.
    int ticksLeft() const { return ripe() ? 0 : ticksLeft_; }
    /// One second of growth; true when the stage shown has changed.
    bool tick();

    /// Seconds corn and wheat stay good once ripe; counted down only after ripeness.
    int overripeLeft() const { return overripeLeft_; }
    void tickOverripe();
    /// Cut too late, corn and wheat give hay.
    bool overripe() const { return kind_->turnsToHay && overripeLeft_ <= 0; }

private:
    CropGrowth(const CropKind& kind, Seconds elapsed, bool fresh);
    void show(int stage);
    int step() const { return growTime() / (kind_->stages - 1); }

    const CropKind* kind_;
    int waitingTime_ = 0;
    int counter_ = 0;
    int index_ = 1;
    int stage_ = 0;
    int ticksLeft_ = 0;
    int overripeLeft_ = 0;
};

} // namespace velmora::farm
