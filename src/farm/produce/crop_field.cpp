/*
 * Drives one field's pictures and timers around an optional CropGrowth, which is present from
 * sowing until clear. timers_ runs the growing, then the harvest frames or the hay's flight;
 * overripe_ runs only once a crop that turns to hay is ripe. The overripe callback uses growth_
 * unchecked, so overripe_ has to be cancelled before clear, as playHarvest and playEaten do.
 * Saving is left to the caller: nothing here calls the store or the database.
 */
#include "farm/produce/crop_field.hpp"

#include "shell/game.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace velmora::farm {

CropField::CropField(FarmContext& farm, MapBlock& block, std::function<void(CropField&)> onTap)
    : farm_(farm), block_(block), timers_(farm.scheduler()), overripe_(farm.scheduler()),
      transitions_(farm.game().engine().transitionRunner())
{
    image_ = block.layer->add<Image>("assets/field.png");
    image_->setPosition(block.position.x, block.position.y);
    // Fields are diamonds that meet at their corners; each answers only on its own ground.
    image_->setHitMask(HitMask{image_->path()});
    image_->onTap([this, onTap = std::move(onTap)](const TapEvent&) {
        if (!farm_.mapTapSwallowed())
            onTap(*this);
        return true;
    });
    circle_ = block.layer->add<Circle>(20);
    circle_->setPosition(block.position.x, block.position.y);
    // Left almost transparent: it serves as the small target that a dragged seed has to touch.
    circle_->alpha = 0.01f;
}

// The tap handler captures this, while the image belongs to the layer and may outlive the field.
CropField::~CropField()
{
    if (image_)
        image_->onTap({});
}

std::string_view CropField::harvestRow() const
{
    if (!growth_)
        return {};
    return growth_->overripe() ? hayRow : growth_->kind().name;
}

void CropField::grow(CropGrowth growth)
{
    timers_.cancelAll();
    overripe_.cancelAll();
    growth_ = growth;
    harvesting_ = false;
    showStage();
    // A crop resumed from the saved game can be ripe already and then needs no growing ticks.
    if (growth_->ripe()) {
        becomeRipe();
        return;
    }
    timers_.every(
        Millis{1000},
        [this] {
            if (!growth_ || !growth_->tick())
                return;
            showStage();
            if (growth_->ripe())
                becomeRipe();
        },
        growth_->ticksLeft());
}

void CropField::showStage()
{
    if (stage_)
        stage_->removeSelf();
    stage_ = block_.layer->add<Image>(fmt::format("{}_{}.png", growth_->kind().imagePath, growth_->stage()));
    // A tall crop stands on the field, not across it.
    const float fieldHeight = image_->height();
    // On a field 80 high, a stage of 100 is raised by 20 and one of 150 by the limit of 40; a
    // stage no taller than the field stays level.
    const float raise = std::clamp(stage_->height() - fieldHeight, 0.0f, fieldHeight / 2);
    stage_->setPosition(image_->x, image_->y - raise);
}

void CropField::becomeRipe()
{
    timers_.cancelAll();
    if (!growth_->kind().turnsToHay)
        return;
    overripe_.every(Millis{1000}, [this] {
        growth_->tickOverripe();
        if (growth_->overripeLeft() <= 0)
            overripe_.cancelAll();
    });
}

void CropField::playHarvest()
{
    timers_.cancelAll();
    overripe_.cancelAll();
    harvesting_ = true;
    const int frames = growth_->kind().harvestFrames;
    showFrame(0);
    if (frames == 0) {
        showFrame(-1);
        return;
    }
    auto shown = std::make_shared<int>(0);
    timers_.every(
        Millis{33},
        [this, shown, frames] {
            // With five frames the ticks show 1 to 4, and the fifth passes -1, which sends picture
            // 5 flying.
            ++*shown;
            showFrame(*shown == frames ? -1 : *shown);
        },
        frames);
}

void CropField::showFrame(int frame)
{
    const int last = growth_->kind().harvestFrames;
    const bool flying = frame < 0;
    if (frame_)
        frame_->removeSelf();
    frame_ = block_.layer->add<Image>(
        fmt::format("{}Harvest_{}.png", growth_->kind().imagePath, flying ? last : frame));
    frame_->setPosition(image_->x, image_->y);
    if (!flying)
        return;
    // The last frame leaves the map and flies to the store in the corner of the screen.
    if (stage_)
        stage_->removeSelf();
    // The screen position and the path have to be read while the frame is still on the map, before
    // it is removed.
    const Point from = frame_->toScreen({0, 0});
    const std::string picture = frame_->path();
    frame_->removeSelf();
    farm_.creditFlight(picture, from);
    timers_.after(Millis{250}, [this] { clear(); });
}

void CropField::playEaten(Point cave, Group& flightLayer)
{
    if (!stage_)
        return;
    timers_.cancelAll();
    overripe_.cancelAll();
    const Point at = image_->position();
    auto hay = std::make_shared<Handle<Image>>();
    timers_.after(Millis{500}, [this, hay, at, cave, &flightLayer] {
        *hay = flightLayer.add<Image>("assets/icons/HAY-icon.png");
        (*hay)->setPosition(at.x, at.y);
        transitions_.to(*hay, {.time = Millis{1000}, .x = cave.x, .y = cave.y - 50});
        Handle<Image> icon = *hay;
        // Timed just past the second that the flight takes, so the icon goes after it lands.
        timers_.after(Millis{1033}, [icon] {
            if (icon)
                icon->removeSelf();
        });
    });
    // clear leaves timers_ running, so the field is empty at once while the hay still waits its
    // half second.
    clear();
}

void CropField::clear()
{
    if (stage_)
        stage_->removeSelf();
    if (frame_)
        frame_->removeSelf();
    growth_.reset();
    harvesting_ = false;
}

} // namespace velmora::farm
