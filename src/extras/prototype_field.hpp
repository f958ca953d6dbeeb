#pragma once

#include "engine/image.hpp"
#include "engine/timers.hpp"
#include "engine/transitions.hpp"
#include "farm/produce/crop_kinds.hpp"

#include <chrono>
#include <functional>
#include <vector>

namespace velmora {
class Game;
}

namespace velmora::extras {

/// One field of the early farm's patch: sown with a crop, grown through its six pictures, and cut
/// with the sickle in a run of harvest frames that flies off to the meter.
class PrototypeField {
public:
    static constexpr int lastStage = 5;
    static constexpr Millis harvestFrameTime{33};
    static constexpr int cropRemovedAtFrame = 6;
    static constexpr Millis flightDelay{500};
    static constexpr Millis flightTime{250};
    static constexpr Millis creditAfter{300};

    /// Makes the field in a group of its own at the top of `map`.
    PrototypeField(Game& game, Group& map, Point at);

    /// Sows the crop: it grows for `waitingTime` and its harvest earns `points`.
    void sow(const farm::CropKind& kind, std::chrono::seconds waitingTime, int points);
    /// Makes the field ripe at once, before its pictures have caught up, as the patch starts.
    void markRipe() { isReadyToCrop_ = true; }
    /// Cuts the ripe crop; the harvest frame flies to `flyTo` (a point of the screen) and then
    /// `credit` is told the points.
    void harvestTheField(Point flyTo, std::function<void(int points)> credit);

    bool isFilled() const { return isFilled_; }
    bool isActive() const { return isActive_; }
    bool isReadyToCrop() const { return isReadyToCrop_; }
    bool isHarvesting() const { return static_cast<bool>(myCropHarvest_); }
    std::chrono::seconds waitingTime() const { return waitingTime_; }
    int getPoints() const { return getPoints_; }
    int animatedTime() const { return animatedTime_; }
    const farm::CropKind* selectedCrop() const { return selectedCrop_; }
    Handle<Image> field() const { return field_; }
    Handle<Image> myCrop() const { return myCrop_; }
    Handle<Image> myCropHarvest() const { return myCropHarvest_; }
    /// Where the field stands on the screen now.
    Point screenPoint() const;

private:
    void showStage(int stage);
    void showHarvestFrame(int frame);
    void fly(Point to, std::function<void(int)> credit);
    void reset();
    /// Replaces a picture over the field, raising a tall one by at most half the field's height.
    Handle<Image> putOver(Handle<Image> old, const std::string& path);

    Game& game_;
    Handle<Group> tileGroup_;
    Handle<Image> field_;
    Handle<Image> myCrop_;
    Handle<Image> myCropHarvest_;
    bool isFilled_ = false;
    bool isActive_ = false;
    bool isReadyToCrop_ = false;
    std::chrono::seconds waitingTime_{0};
    int getPoints_ = 0;
    const farm::CropKind* selectedCrop_ = nullptr;
    int animatedTime_ = 0;
    std::vector<TimerId> growth_;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora::extras
