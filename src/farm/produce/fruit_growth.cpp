#include "farm/produce/fruit_growth.hpp"

#include <algorithm>

namespace velmora::farm {

FruitGrowth::FruitGrowth(const FruitKind& kind, Seconds elapsed) : kind_(&kind)
{
    const int grown = static_cast<int>(std::max(Seconds{0}, elapsed).count());
    waitingTime_ = startWaitingTime_ = growTime() - grown;
    if (waitingTime_ <= 0) {
        stage_ = kind.stages;
        return;
    }
    // A tree taken up again starts one stage for every ten seconds a stage has had.
    stage_ = std::min(grown / (kind.stages * 10), kind.stages);
}

std::chrono::milliseconds FruitGrowth::stagePeriod() const
{
    return std::chrono::milliseconds{std::max(startWaitingTime_, 0) * 1000 / kind_->stages};
}

bool FruitGrowth::nextStage()
{
    if (ripe())
        return false;
    ++stage_;
    return true;
}

void FruitGrowth::tickSecond()
{
    if (waitingTime_ <= 0)
        return;
    ++animatedTime_;
    --waitingTime_;
}

} // namespace velmora::farm
