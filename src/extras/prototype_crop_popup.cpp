/*
 * Fills one group with a seed picker, a sickle or a growth meter placed from a field's screen
 * point. Each of the three goes through open(), which destroys the popup before it, so they can
 * share the same handles, timers and transitions. The seeds and the sickle follow the finger
 * through makeDraggable() and close when it lifts, while the meter runs on a timer and closes
 * itself once its field is ripe or no longer active.
 */
#include "extras/prototype_crop_popup.hpp"

#include "extras/prototype_crops.hpp"
#include "shell/game.hpp"

#include <algorithm>

namespace velmora::extras {

PrototypeCropPopup::PrototypeCropPopup(Game& game)
    : game_(game), timers_(game.engine().scheduler()), transitions_(game.engine().transitionRunner())
{}

void PrototypeCropPopup::open()
{
    destroy();
    localGroup_ = game_.engine().stage().add<Group>();
}

void PrototypeCropPopup::createScreen(const PrototypeField& field, SowCallback sow)
{
    open();
    // For a field at (300, 200) the first seed lands at (260, 150) and the second, seedStep
    // further right, at (310, 150).
    const Point at = field.screenPoint() + firstSeed;
    float x = at.x;
    for (const farm::CropKind* crop : PrototypeCrops::offered()) {
        auto icon = localGroup_->add<Image>(PrototypeCrops::seedIcon(*crop));
        icon->setPosition(x, at.y);
        makeDraggable(icon, [sow, crop](const DisplayObject& dragged) { sow(dragged, *crop); });
        x += seedStep;
    }
}

void PrototypeCropPopup::useSickieToCrop(const PrototypeField& field, HarvestCallback harvest)
{
    open();
    auto sickle = game_.utility().uiImage(*localGroup_, "sickie");
    const Point at = field.screenPoint() + sickleAt;
    sickle->setPosition(at.x, at.y);
    makeDraggable(sickle, [harvest](const DisplayObject& dragged) { harvest(dragged); });
}

void PrototypeCropPopup::makeDraggable(Handle<Image> picture, std::function<void(const DisplayObject&)> moved)
{
    picture->onTouch([this, picture, moved](const TouchEvent& event) {
        if (!picture)
            return true;
        InputRouter& input = game_.engine().input();
        switch (event.phase) {
        case Phase::Began:
            // The focus ties the later events of this finger to the picture, even when a fast move
            // leaves it behind.
            input.setFocus(picture.get(), event.id);
            picture->toFront();
            // Keeping the offset stops the picture from jumping: taken at (110, 95) while it
            // stands at (100, 100), it stays (10, -5) away from the finger.
            grabOffset_ = event.position - picture->position();
            break;
        case Phase::Moved:
            picture->setPosition(event.position.x - grabOffset_.x, event.position.y - grabOffset_.y);
            // The picture has moved already, so the callback tests its new place.
            moved(*picture);
            break;
        case Phase::Ended:
        case Phase::Cancelled:
            // The focus is given up before destroy() removes the picture that holds it.
            input.setFocus(nullptr, event.id);
            destroy();
            break;
        }
        return true;
    });
}

void PrototypeCropPopup::showGrowingLife(const PrototypeField& field)
{
    open();
    Group& group = *localGroup_;
    const Point at = field.screenPoint();
    auto frame = game_.utility().uiImage(group, "hud/commonMeter");
    frame->setPosition(at.x, at.y - meterRise);
    meterBar_ = game_.utility().uiImage(group, "hud/commonMeterGrowingBar");
    // The picture's own scale stands for a full bar and has to be read before refreshMeter()
    // overwrites it.
    fullBar_ = meterBar_->xScale;
    // Anchored at its left edge, the bar grows to the right only, starting half its full width
    // left of the frame's centre.
    meterBar_->anchorX = 0;
    meterBar_->setPosition(frame->x - meterBar_->width() * fullBar_ / 2, frame->y - 2);
    timerText_ =
        group.add<Text>("", TextStyle{.font = "System Bold", .size = 15, .align = TextStyle::Align::Centre});
    timerText_->setPosition(frame->x, frame->y - 25);
    refreshMeter(field, Millis(0));
    // The field outlives its meter: the scene closes every popup before its fields go.
    timers_.every(Millis(1000), [this, &field] {
        if (field.isReadyToCrop() || !field.isActive())
            destroy();
        else
            refreshMeter(field, Millis(1000));
    });
}

void PrototypeCropPopup::refreshMeter(const PrototypeField& field, Millis time)
{
    // The field counts its seconds from 1 at sowing, so what has gone by is one less.
    const long whole = std::max<long>(1, static_cast<long>(field.waitingTime().count()));
    // With a wait of 90 seconds and a count of 31, gone is 30 and left is 60: the text reads "1 :
    // 0" and the bar stands at a third of fullBar_.
    const long gone = std::clamp<long>(field.animatedTime() - 1, 0, whole);
    const long left = whole - gone;
    timerText_->setText(std::to_string(left % 3600 / 60) + " : " + std::to_string(left % 60));
    const float scale = std::max(0.01f, fullBar_ * static_cast<float>(gone) / static_cast<float>(whole));
    if (time.count() <= 0)
        meterBar_->xScale = scale;
    else
        transitions_.to(meterBar_, Tween{.time = time, .xScale = scale});
}

void PrototypeCropPopup::destroy()
{
    // The tick and the running tween work on the bar and the text, so they stop before those are
    // let go.
    timers_.cancelAll();
    transitions_.cancelAll();
    if (localGroup_)
        localGroup_->removeSelf();
    localGroup_.reset();
    meterBar_.reset();
    timerText_.reset();
}

} // namespace velmora::extras
