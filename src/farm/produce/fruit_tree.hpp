#pragma once

#include "farm/farm_context.hpp"
#include "farm/land/map_block.hpp"
#include "farm/popups/growing.hpp"
#include "farm/produce/fruit_growth.hpp"

namespace velmora::farm {

/// A fruit tree on its block: it grows through its stages, is ripe, and is cut down at its harvest.
class FruitTree : public Growing {
public:
    FruitTree(FarmContext& farm, MapBlock& block, FruitGrowth growth);
    ~FruitTree() override;

    int blockNo() const { return block_.blockNo; }
    const FruitKind& kind() const { return growth_.kind(); }
    bool ripe() const { return growth_.ripe() && !cut_; }
    bool growing() const { return !growth_.ripe() && !cut_; }
    /// The picture the sickle must touch to cut it.
    const DisplayObject* picture() const { return stage_.get(); }

    /// The frames play and the fruit flies to the store; then `done` frees the block.
    void playHarvest();
    /// The bear eats it; its wood flies to the cave and nothing reaches the store.
    void playEaten(Point cave, Group& flightLayer);

    int actualWaitingTime() const override { return growth_.growTime(); }
    int waitingTime() const override { return growth_.waitingTime(); }
    int animatedTime() const override { return growth_.animatedTime(); }
    void setAnimatedTime(int counter) override { growth_.setAnimatedTime(counter); }

private:
    void showStage();
    void showFrame(int frame);

    FarmContext& farm_;
    MapBlock& block_;
    FruitGrowth growth_;
    Handle<Image> stage_;
    Handle<Image> frame_;
    bool cut_ = false;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora::farm
