/*
 * Builds the battle's meter, points and wave strip once, then changes them in place as the battle
 * reports new values. Health moves by a transition, points change at once, and the preview adds
 * its icons one by one on a timer supplied by the caller.
 */
#include "battle/scene/battle_hud.hpp"

#include "shell/game.hpp"

namespace velmora::battle {

BattleHud::BattleHud(Game& game, const BattleLevelData& level, Group& front,
                     std::function<void(Millis, std::function<void()>, int)> startTimer)
    : game_(game), level_(level), front_(front), startTimer_(std::move(startTimer)),
      transitions_(game.engine().transitionRunner())
{
    // Taken off the y of the top items and added to that of the strip, so one value shifts both
    // groups in opposite directions.
    float margin = game.screen().origY();
    auto holder = game.utility().uiImage(front, "hud/commonMeter1");
    holder->setPosition(480, 45 - margin);
    healthBar_ = game.utility().uiImage(front, "hud/commonMeterGrowingBar1");
    fullBar_ = healthBar_->xScale;
    healthBar_->anchorX = 0;
    // Anchored at its left end, the bar shrinks towards the left. Half the full drawn width is
    // taken off 480 to centre it: a width of 400 at scale 0.5 starts at 380 and ends at 580.
    healthBar_->setPosition(480 - healthBar_->width() * fullBar_ / 2, 50 - margin);

    TextStyle style{.font = "Titania", .size = 20};
    auto box = front.add<RoundedRect>(230, 30, 10);
    box->setPosition(800, 52 - margin);
    box->setFillColor(0, 0, 0, 0.5f);
    front.add<Text>("Points : ", style)->setPosition(760, 50 - margin);
    points_ = front.add<Text>(std::to_string(level.startPoints), style);
    points_->setPosition(860, 50 - margin);

    stripY_ = 510 + margin;
    auto strip = front.add<RoundedRect>(level.waveStripWidth, 50, 10);
    strip->anchorX = 0;
    strip->setPosition(20, stripY_);
    strip->setFillColor(0, 0, 0, 0.5f);
    stripLabel_ = front.add<Text>("Next Wave : ", style);
    stripLabel_->anchorX = 0;
    stripLabel_->setPosition(25, stripY_);
}

void BattleHud::showPoints(int points)
{
    points_->setText(std::to_string(points));
}

void BattleHud::showHealth(float share)
{
    // The share is of the full bar, not of what is left: 0.25 with a full scale of 0.5 gives
    // 0.125.
    transitions_.to(healthBar_, {.time = Millis(500), .xScale = fullBar_ * share});
}

void BattleHud::previewWave(const std::vector<std::string_view>& kinds, bool finalWave)
{
    for (auto& icon : icons_)
        if (icon)
            icon->removeSelf();
    icons_.clear();
    if (finalWave)
        stripLabel_->setText("Final Wave : ");
    // The counter is shared so that copies of the tick function still count together. The tick
    // keeps its own list of kinds, but these are views, so the names' text must outlive the last
    // tick.
    auto next = std::make_shared<std::size_t>(0);
    startTimer_(
        Millis(300),
        [this, kinds, next] {
            std::size_t k = (*next)++;
            auto icon = front_.add<Image>(std::string(level_.iconFolder) + std::string(kinds[k]) + ".png");
            icon->setPosition(100, stripY_);
            // Icons slide from x 100 to slots 40 apart: 170, 210, 250.
            transitions_.to(icon, {.time = Millis(100), .easing = Easing::OutQuad, .x = 170.0f + 40.0f * k});
            icons_.push_back(icon);
        },
        static_cast<int>(kinds.size()));
}

} // namespace velmora::battle
