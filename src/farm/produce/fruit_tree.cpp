/*
 * Draws a FruitGrowth on its block and drives it with two timers, one for the stages and one for
 * the seconds the growth meter reads. A harvest or the bear's meal ends both timers and hands over
 * to a short chain of delayed pictures. That chain runs on the tree's own timers and captures the
 * tree, so the tree has to outlive the call that cut it; Orchard holds it for that.
 */
#include "farm/produce/fruit_tree.hpp"

#include "shell/game.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace velmora::farm {

namespace {
constexpr Millis frameTime{33};
}

FruitTree::FruitTree(FarmContext& farm, MapBlock& block, FruitGrowth growth)
    : farm_(farm), block_(block), growth_(growth), timers_(farm.scheduler()),
      transitions_(farm.game().engine().transitionRunner())
{
    block.type = save::BlockType::Fruit;
    showStage();
    if (growth_.ripe())
        return;
    // Past the return above at least one second and one stage are left, so neither timer gets a
    // count of zero. A fresh pomegranate has 120 s for 3 stages: a change every 40 s, three times.
    timers_.every(
        std::chrono::duration_cast<Millis>(growth_.stagePeriod()),
        [this] {
            if (growth_.nextStage())
                showStage();
        },
        growth_.stageTicks());
    timers_.every(
        Millis{1000}, [this] { growth_.tickSecond(); }, growth_.secondTicks());
}

FruitTree::~FruitTree() = default;

void FruitTree::showStage()
{
    if (stage_)
        stage_->removeSelf();
    stage_ = block_.layer->add<Image>(fmt::format("{}_{}.png", kind().imagePath, growth_.stage()));
    if (kind().anchoredLow)
        stage_->anchorY = 0.8f;
    const float ground = block_.tile ? block_.tile->height() : 0;
    // A picture taller than its tile is lifted by the difference, at most half a tile: on a tile
    // of 100, a height of 130 lifts by 30 and 180 by 50. With no tile both bounds are 0 and
    // nothing is lifted.
    const float raise = std::clamp(stage_->height() - ground, 0.0f, ground / 2);
    stage_->setPosition(block_.position.x, block_.position.y - raise);
}

void FruitTree::playHarvest()
{
    // From here ripe() and growing() are both false, so the sickle passes over a tree already cut.
    cut_ = true;
    // Must come before the timers below, which it would cancel too.
    timers_.cancelAll();
    showFrame(0);
    const int frames = kind().harvestFrames;
    // With 10 frames the last shows at 330 ms, when the stage picture goes, and the fruit flies at
    // 830 ms. With none, frame 0 stands alone for 500 ms.
    for (int frame = 1; frame <= frames; ++frame)
        timers_.after(frameTime * frame, [this, frame] { showFrame(frame); });
    timers_.after(frameTime * frames, [this] {
        if (stage_)
            stage_->removeSelf();
    });
    timers_.after(frameTime * frames + Millis{500}, [this] {
        if (frame_) {
            // Place, path and anchor are read while the picture still exists, as the flight starts
            // from them.
            const Point from = frame_->toScreen({0, 0});
            const std::string picture = frame_->path();
            const float anchor = frame_->anchorY;
            frame_->removeSelf();
            farm_.creditFlight(picture, from, anchor);
        }
    });
}

void FruitTree::showFrame(int frame)
{
    if (frame_)
        frame_->removeSelf();
    frame_ = block_.layer->add<Image>(fmt::format("{}Harvest_{}.png", kind().imagePath, frame));
    // The first frame stands on the block's centre, the rest on their foot like the tree.
    if (frame > 0)
        frame_->anchorY = 0.8f;
    frame_->setPosition(block_.position.x, block_.position.y);
}

void FruitTree::playEaten(Point cave, Group& flightLayer)
{
    cut_ = true;
    timers_.cancelAll();
    const Point at = block_.position;
    // The flight layer is held by reference and must still exist when the half second is over.
    timers_.after(Millis{500}, [this, at, cave, &flightLayer] {
        auto wood = flightLayer.add<Image>("assets/icons/WOOD-icon.png");
        wood->setPosition(at.x, at.y);
        transitions_.to(wood, {.time = Millis{1000}, .x = cave.x, .y = cave.y - 50});
        // Just after the 1000 ms flight has ended.
        timers_.after(Millis{1033}, [wood] {
            if (wood)
                wood->removeSelf();
        });
    });
    if (stage_)
        stage_->removeSelf();
}

} // namespace velmora::farm
