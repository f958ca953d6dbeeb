#pragma once

#include "engine/sprite.hpp"
#include "farm/farm_context.hpp"
#include "farm/land/map_block.hpp"
#include "farm/produce/pottery_rules.hpp"

namespace velmora::farm {

/// The pottery plant: idle until bought at the market, then it makes utensils in batches and falls idle.
class PotteryPlant {
public:
    PotteryPlant(FarmContext& farm, MapBlock& block);

    /// Shows it as the saved game keeps it, working or idle.
    void show();
    /// Bought again: inside the purchase, the plant is saved as working from now.
    void recordPurchase();
    /// Once saved: it works, or, working already, takes five more batches.
    void startWork();

private:
    void showWorking();
    void showIdle();
    void creditBatch();
    void clearPictures();

    FarmContext& farm_;
    MapBlock& block_;
    Group& front_;
    Handle<Image> base_;
    Handle<Sprite> wheel_;
    int batchesLeft_ = 0;
    Timers timers_;
};

} // namespace velmora::farm
