/*
 * Shows the growth of one crop, tree or animal as a bar and a countdown. The constructor sets the
 * shared elapsed counter from the time left; the growing thing's own tick moves it on, and
 * refresh() reads it once a second. The meter closes when the counter nears the whole time or the
 * thing is gone.
 */
#include "farm/popups/growth_meter.hpp"

#include "engine/shapes.hpp"
#include "shell/game.hpp"

#include <fmt/format.h>

namespace velmora::farm {

std::string GrowthMeter::timeLeft(int seconds)
{
    // Whole hours are dropped and negative time counts as 0: 3725 seconds show as "2 : 5".
    const int within = std::max(seconds, 0) % 3600;
    return fmt::format("{} : {}", within / 60, within % 60);
}

GrowthMeter::GrowthMeter(FieldPopups& popups, Group& frame, FarmContext& farm, Point at, Growing& growing)
    : popups_(popups), growing_(&growing), timers_(farm.scheduler()),
      transitions_(farm.game().engine().transitionRunner())
{
    // At least 1, so the division below is defined and the timer gets a tick. With 120 seconds in
    // all, 30 elapsed give a scale of 0.125 out of 0.5.
    const int full = std::max(growing.actualWaitingTime(), 1);
    const int elapsed = growing.actualWaitingTime() - growing.waitingTime();
    growing.setAnimatedTime(elapsed);
    // A full bar is drawn at half its size, as the frame is.
    unit_ = 0.5f / static_cast<float>(full);

    auto meter = frame.add<Image>("assets/hud/commonMeter.png");
    meter->setScale(0.5f);
    meter->setPosition(at.x, at.y - 50);
    bar_ = frame.add<Image>("assets/hud/commonMeterGrowingBar.png");
    bar_->anchorX = 0;
    bar_->yScale = 0.5f;
    // Drawn at half size, a full bar reaches a quarter of its own width to each side of the
    // centre.
    bar_->setPosition(meter->x - bar_->width() / 4, meter->y - 2);
    bar_->xScale = elapsed > 0 ? static_cast<float>(elapsed) * unit_ : 0.01f;
    // The countdown stands over the crop or the tree itself; a dim plate keeps it readable there.
    auto plate = frame.add<RoundedRect>(56, 18, 9);
    plate->fill = Color{0.18f, 0.1f, 0.02f, 0.6f};
    plate->setPosition(meter->x, meter->y - 25);
    text_ = frame.add<Text>(timeLeft(growing.waitingTime()), TextStyle{.font = "System Bold", .size = 15});
    text_->setPosition(meter->x, meter->y - 25);
    timers_.every(
        Millis{1000}, [this] { refresh(); }, full);
}

void GrowthMeter::refresh()
{
    // The handle is empty once the growing thing is destroyed, so it is tested before each use.
    if (!growing_) {
        popups_.close();
        return;
    }
    Growing& growing = *growing_;
    transitions_.to(bar_, {.time = Millis{1000}, .xScale = std::min(growing.animatedTime() * unit_, 0.5f)});
    text_->setText(timeLeft(growing.waitingTime()));
    // Closes one second short of the whole time, at 119 of 120, and sets the counter back to 0.
    if (growing.animatedTime() >= growing.actualWaitingTime() - 1) {
        growing.setAnimatedTime(0);
        popups_.close();
    }
}

} // namespace velmora::farm
