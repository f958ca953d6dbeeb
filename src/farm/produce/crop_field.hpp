#pragma once

#include "engine/shapes.hpp"
#include "farm/farm_context.hpp"
#include "farm/land/map_block.hpp"
#include "farm/popups/growing.hpp"
#include "farm/produce/crop_growth.hpp"

#include <functional>
#include <optional>

namespace velmora::farm {

/// One field on its block: empty, growing through its stage pictures, ripe, or being cut.
class CropField : public Growing {
public:
    CropField(FarmContext& farm, MapBlock& block, std::function<void(CropField&)> onTap);
    ~CropField() override;

    int blockNo() const { return block_.blockNo; }
    bool empty() const { return !growth_ && !harvesting_; }
    bool growing() const { return growth_ && !growth_->ripe(); }
    bool ripe() const { return growth_ && growth_->ripe() && !harvesting_; }
    const CropKind* kind() const { return growth_ ? &growth_->kind() : nullptr; }
    /// Overripe corn and wheat give hay.
    std::string_view harvestRow() const;

    /// Starts the growth of a crop sown now, or taken up again from the saved game.
    void grow(CropGrowth growth);
    /// The crop is cut: the frames play and the harvest flies to the store, then the field is empty.
    void playHarvest();
    /// The bear has eaten the crop; its hay flies off to the cave.
    void playEaten(Point cave, Group& flightLayer);

    Image& image() const { return *image_; }
    Circle& hitCircle() const { return *circle_; }

    int actualWaitingTime() const override { return growth_ ? growth_->growTime() : 0; }
    int waitingTime() const override { return growth_ ? growth_->waitingTime() : 0; }
    int animatedTime() const override { return growth_ ? growth_->animatedTime() : 0; }
    void setAnimatedTime(int counter) override
    {
        if (growth_)
            growth_->setAnimatedTime(counter);
    }

private:
    void showStage();
    void becomeRipe();
    void showFrame(int frame);
    void clear();

    FarmContext& farm_;
    MapBlock& block_;
    Handle<Image> image_;
    Handle<Circle> circle_;
    Handle<Image> stage_;
    Handle<Image> frame_;
    std::optional<CropGrowth> growth_;
    bool harvesting_ = false;
    Timers timers_;
    Timers overripe_;
    Transitions transitions_;
};

} // namespace velmora::farm
