#include "farm/produce/crop_growth.hpp"

#include <algorithm>

namespace velmora::farm {

CropGrowth::CropGrowth(const CropKind& kind, Seconds elapsed, bool fresh) : kind_(&kind)
{
    const int grown = static_cast<int>(std::max(Seconds{0}, elapsed).count());
    waitingTime_ = growTime() - grown;
    // The window is counted from ripeness, also while the game was closed.
    overripeLeft_ = static_cast<int>(overripeWindow.count()) - std::max(0, grown - growTime());
    if (waitingTime_ <= 0) {
        show(lastStage());
        return;
    }
    counter_ = fresh ? 1 : 0;
    for (int j = kind.stages - 1; j >= 1; --j)
        if (grown > step() * j) {
            index_ = j;
            break;
        }
    ticksLeft_ = waitingTime_;
    show(index_ - 1);
}

void CropGrowth::show(int stage)
{
    if (ripe())
        return;
    stage_ = std::min(stage, lastStage());
}

bool CropGrowth::tick()
{
    if (ticksLeft() == 0)
        return false;
    --ticksLeft_;
    ++counter_;
    --waitingTime_;
    const int before = stage_;
    // A crop is ripe when its time is up, even on a tick that would also change its stage.
    if (waitingTime_ < 1 || ticksLeft_ == 0) {
        show(lastStage());
    } else if (counter_ == step() * index_) {
        index_ = std::min(index_ + 1, kind_->stages);
        show(index_ - 1);
    }
    return stage_ != before;
}

void CropGrowth::tickOverripe()
{
    if (ripe() && overripeLeft_ > 0)
        --overripeLeft_;
}

} // namespace velmora::farm
