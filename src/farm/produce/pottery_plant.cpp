/*
 * Switches the pottery plant between idle and working, with batchesLeft_ as the measure of the
 * run. A purchase adds batches, a repeating timer credits them to the store one by one, and the
 * last one stops the timer and returns the plant to idle. The caller records the purchase in the
 * saved game first and calls startWork() once that is saved.
 */
#include "farm/produce/pottery_plant.hpp"

#include "farm/land/farm_land.hpp"
#include "farm/produce/growth_clock.hpp"
#include "shell/game.hpp"

namespace velmora::farm {

PotteryPlant::PotteryPlant(FarmContext& farm, MapBlock& block)
    : farm_(farm), block_(block), front_(farm.land().layer(Grid::frontBlock(block.blockNo))),
      timers_(farm.scheduler())
{}

void PotteryPlant::show()
{
    // The time since the start only decides whether the run is too old: 90000 s still works, 90001
    // s is idle. A run taken up again gets a full set of batches from now.
    const bool working = block_.state == save::BlockState::On &&
                         PotteryRules::stillWorking(secondsSince(block_.since, farm_.now()));
    if (working)
        startWork();
    else
        showIdle();
}

void PotteryPlant::recordPurchase()
{
    farm_.game().db().farmMap().startPottery(block_.blockNo, farm_.now());
}

void PotteryPlant::startWork()
{
    block_.state = save::BlockState::On;
    block_.since = farm_.now();
    // A purchase while it works lengthens the run under way.
    const bool running = batchesLeft_ > 0;
    // The check for a running timer has to come before this sum, which would make it true each
    // time. Bought with 2 batches left, the plant has 7 and keeps its one timer and rhythm; a
    // second timer would credit twice as fast.
    batchesLeft_ += PotteryRules::batchesPerPurchase;
    showWorking();
    if (!running)
        timers_.every(std::chrono::duration_cast<Millis>(PotteryRules::batchTime), [this] { creditBatch(); });
}

void PotteryPlant::creditBatch()
{
    if (batchesLeft_ <= 0)
        return;
    // The last batch and the idle plant are saved together, or a run would start again at the next build.
    const bool last = batchesLeft_ == 1;
    const bool saved = farm_.act([&] {
        farm_.store().addToStore(PotteryRules::utensilRow, PotteryRules::utensilsPerBatch);
        if (last)
            farm_.game().db().farmMap().stopPottery(block_.blockNo);
    });
    // A failed save leaves the count as it was, so the same batch is tried again at the next tick,
    // five minutes later.
    if (!saved || --batchesLeft_ > 0)
        return;
    timers_.cancelAll();
    showIdle();
}

void PotteryPlant::clearPictures()
{
    if (base_)
        base_->removeSelf();
    if (wheel_)
        wheel_->removeSelf();
}

void PotteryPlant::showWorking()
{
    clearPictures();
    const Point at = block_.position;
    base_ = front_.add<Image>("assets/others/POTTERYBASE.png");
    base_->setPosition(at.x, at.y - 35);
    wheel_ = front_.add<Sprite>(SpriteSheet{"assets/others/POTTERYANIM1.png", 127, 126, 9},
                                std::vector<Sequence>{{.name = "anim", .start = 1, .count = 9, .time = 500}});
    wheel_->setPosition(at.x, at.y - 80);
    wheel_->play();
}

void PotteryPlant::showIdle()
{
    clearPictures();
    block_.state = save::BlockState::Off;
    block_.since.reset();
    base_ = front_.add<Image>("assets/others/POTTERYPLANTfalse.png");
    base_->setPosition(block_.position.x, block_.position.y - 35);
    // Needed here as well as with the last batch, because show() also comes this way for a run
    // that grew too old.
    farm_.game().db().farmMap().stopPottery(block_.blockNo);
}

} // namespace velmora::farm
