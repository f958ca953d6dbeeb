/*
 * Draws a points meter into a HUD group and moves it as points come in. The constructor places the
 * pictures and keeps their loaded scales, and each update works out the bar's length and the
 * star's pulse from those kept values.
 */
#include "extras/energy_meter.hpp"

#include "shell/game.hpp"

namespace velmora::extras {

EnergyMeter::EnergyMeter(Game& game, Group& hud)
    : timers_(game.engine().scheduler()), transitions_(game.engine().transitionRunner())
{
    const Utility& utility = game.utility();
    utility.uiImage(hud, "hud/commonMeter")->setPosition(480, 45);
    bar_ = utility.uiImage(hud, "hud/commonMeterGrowingBar");
    barScale_ = bar_->xScale;
    bar_->anchorX = 0;
    // With the anchor at its left edge the bar grows rightwards, so it starts half its full width
    // left of 480.
    bar_->setPosition(480 - bar_->width() * barScale_ / 2, 43);
    bar_->xScale = 0.01f;
    star_ = utility.uiImage(hud, "hud/star");
    starScale_ = star_->xScale;
    star_->setPosition(starAt.x, starAt.y);
    text_ = hud.add<Text>("0 / " + std::to_string(target_),
                          TextStyle{.font = "Titania", .size = 20, .align = TextStyle::Align::Centre});
    text_->setPosition(480, 55);
}

void EnergyMeter::updateEnergyMeter(int points)
{
    points_ += points;
    // Reaching the target exactly is not passing it.
    if (points_ > target_) {
        // Points beyond the target are dropped: 190 of 200 plus 30 shows 0 / 400.
        target_ += targetStep;
        points_ = 0;
    }
    text_->setText(std::to_string(points_) + " / " + std::to_string(target_));
    text_->x = 480;
    bar_->xScale = static_cast<float>(points_) * barScale_ / static_cast<float>(target_);
    transitions_.to(star_,
                    Tween{.time = Millis(100), .xScale = starScale_ + 0.1f, .yScale = starScale_ + 0.1f});
    timers_.after(Millis(133), [this] {
        transitions_.to(star_, Tween{.time = Millis(100), .xScale = starScale_, .yScale = starScale_});
    });
}

} // namespace velmora::extras
