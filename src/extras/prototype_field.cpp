/*
 * Takes one field from sowing through its growth pictures to the cut and the flight of the
 * harvest, with each step set off by a timer. sow() schedules the stages and the count of seconds;
 * harvestTheField() cancels them, plays the harvest frames and leads into fly(), which ends in
 * reset() and the credit. The steps check that their crop or picture is still there before they
 * draw.
 */
#include "extras/prototype_field.hpp"

#include "extras/prototype_crops.hpp"
#include "shell/game.hpp"

#include <algorithm>

namespace velmora::extras {

PrototypeField::PrototypeField(Game& game, Group& map, Point at)
    : game_(game), timers_(game.engine().scheduler()), transitions_(game.engine().transitionRunner())
{
    tileGroup_ = map.add<Group>();
    field_ = tileGroup_->add<Image>("assets/field.png");
    field_->setPosition(at.x, at.y);
    // Only the diamond of the field takes touches, not the corners of its picture.
    field_->setHitMask(HitMask{.path = "assets/fieldmask.png", .xScale = 2, .yScale = 2});
}

Point PrototypeField::screenPoint() const
{
    return field_ ? field_->toScreen({0, 0}) : Point{};
}

void PrototypeField::sow(const farm::CropKind& kind, std::chrono::seconds waitingTime, int points)
{
    isFilled_ = isActive_ = true;
    // Only the address is kept, so the kind has to outlive the crop.
    selectedCrop_ = &kind;
    waitingTime_ = waitingTime;
    getPoints_ = points;
    myCrop_ = putOver(myCrop_, PrototypeCrops::stagePicture(kind, 0));
    animatedTime_ = 1;
    const Millis whole = std::chrono::duration_cast<Millis>(waitingTime);
    // Stage 0 holds for the first third and each later stage for a sixth: with 60 seconds, stage 1
    // shows at 20, stage 2 at 30 and stage 5 at 60.
    for (int stage = 1; stage <= lastStage; ++stage)
        growth_.push_back(timers_.after(whole * (stage + 1) / 6.0, [this, stage] { showStage(stage); }));
    growth_.push_back(timers_.every(
        Millis(1000), [this] { ++animatedTime_; }, static_cast<int>(waitingTime.count())));
}

void PrototypeField::showStage(int stage)
{
    if (!selectedCrop_)
        return;
    myCrop_ = putOver(myCrop_, PrototypeCrops::stagePicture(*selectedCrop_, stage));
    if (stage < lastStage)
        return;
    // About half of the ripe crops are mirrored, so that neighbouring fields do not look alike.
    if (game_.random().between(1, 2) == 1)
        myCrop_->xScale = -myCrop_->xScale;
    isReadyToCrop_ = true;
    animatedTime_ = 1;
}

Handle<Image> PrototypeField::putOver(Handle<Image> old, const std::string& path)
{
    if (old)
        old->removeSelf();
    auto picture = tileGroup_->add<Image>(path);
    // Over a field 60 high, a picture 100 high is 40 taller but is raised by only 30; one no
    // taller than the field sits at its centre.
    const float taller = picture->height() - field_->height();
    picture->setPosition(field_->x, field_->y - std::clamp(taller, 0.0f, field_->height() / 2));
    return picture;
}

void PrototypeField::harvestTheField(Point flyTo, std::function<void(int)> credit)
{
    if (!isReadyToCrop_ || !selectedCrop_)
        return;
    // One pass of the sickle cuts a field once, and a stage still to come is not shown over the cut.
    isReadyToCrop_ = false;
    // After markRipe() a crop can be cut while its stage timers are still waiting.
    for (TimerId id : growth_)
        timers_.cancel(id);
    growth_.clear();
    const int last = selectedCrop_->harvestFrames;
    // Nothing is replaced here: the ripe crop stays beneath the first harvest frames until
    // showHarvestFrame() removes it.
    myCropHarvest_ = putOver({}, PrototypeCrops::harvestPicture(*selectedCrop_, 0));
    for (int frame = 1; frame <= last; ++frame)
        timers_.after(harvestFrameTime * frame, [this, frame] { showHarvestFrame(frame); });
    // With 10 harvest frames the flight starts after 330 + 500 = 830 ms.
    timers_.after(harvestFrameTime * last + flightDelay, [this, flyTo, credit] { fly(flyTo, credit); });
}

void PrototypeField::showHarvestFrame(int frame)
{
    if (!myCropHarvest_ || !selectedCrop_)
        return;
    myCropHarvest_ = putOver(myCropHarvest_, PrototypeCrops::harvestPicture(*selectedCrop_, frame));
    if (frame == cropRemovedAtFrame && myCrop_) {
        myCrop_->removeSelf();
        myCrop_.reset();
    }
}

void PrototypeField::fly(Point to, std::function<void(int)> credit)
{
    if (!myCropHarvest_)
        return;
    // The target is a point of the screen, but the picture moves in the coordinates of its group
    // on the map.
    const Point target = tileGroup_->toLocal(to);
    transitions_.to(myCropHarvest_, Tween{.time = flightTime, .x = target.x, .y = target.y, .alpha = 0.05f});
    // creditAfter is longer than flightTime, so the picture has 50 ms to spare before reset()
    // removes it.
    timers_.after(creditAfter, [this, credit] {
        const int points = getPoints_;
        // The field is emptied before the callback runs, so a callback that sows it again keeps
        // its new crop.
        reset();
        if (credit)
            credit(points);
    });
}

void PrototypeField::reset()
{
    if (myCropHarvest_)
        myCropHarvest_->removeSelf();
    if (myCrop_)
        myCrop_->removeSelf();
    myCropHarvest_.reset();
    myCrop_.reset();
    isFilled_ = isActive_ = isReadyToCrop_ = false;
    selectedCrop_ = nullptr;
}

} // namespace velmora::extras
