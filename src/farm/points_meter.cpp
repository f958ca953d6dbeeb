/*
 * Draws the points against the target and carries each gain through two steps. credit() runs
 * inside an action's transaction: it tests the goals, writes the new points and holds the result
 * in pending_. settle() follows once the outcome is known and either takes that result over into
 * points_ and shows it, or drops it. Until then the meter keeps showing the old points, so an
 * action that fails leaves nothing to undo on screen.
 */
#include "farm/points_meter.hpp"

#include "farm/produce/pottery_rules.hpp"
#include "guide/shabari_screen.hpp"
#include "shell/game.hpp"

#include <fmt/format.h>

namespace velmora::farm {

PointsMeter::PointsMeter(FarmContext& farm, Group& hud, ShabariScreen& guide, std::function<void()> leaveFarm,
                         const MeterLook& look, TargetRule rule)
    : farm_(farm), guide_(guide), leaveFarm_(std::move(leaveFarm)), rule_(rule), timers_(farm.scheduler()),
      transitions_(farm.game().engine().transitionRunner())
{
    if (const auto saved = farm.game().db().points().read())
        points_ = *saved;
    // Applied to saved points and to the default of 0 alike, so the target fits the current level
    // before the first redraw.
    points_ = LevelGoals::forLevel(rule_, points_, farm.level());

    Utility& utility = farm.game().utility();
    // The meter keeps to the top edge with the buttons when a tall window leaves a margin above the map.
    const float margin = farm.game().screen().origY();
    utility.uiImage(hud, look.frame)->setPosition(480, 45 - margin);
    bar_ = utility.uiImage(hud, look.bar);
    bar_->anchorX = 0;
    // A full bar is the bar at its load scale, centred on the frame.
    fullBar_ = bar_->xScale;
    // The bar is anchored at its left edge so that xScale stretches it to the right only. A bar
    // 200 wide at load scale 0.5 covers 100, so it starts at 430 and ends at 530 when full.
    barLeft_ = 480 - bar_->width() * fullBar_ / 2;
    bar_->setPosition(barLeft_, look.barY - margin);
    star_ = utility.uiImage(hud, "hud/star");
    starScale_ = star_->xScale;
    star_->setPosition(360, 45 - margin);
    // The white points lie over whatever the map shows beneath; a dim plate keeps them readable on the
    // pale yards and roads.
    plate_ = hud.add<RoundedRect>(0, textPlateHeight, textPlateHeight / 2);
    plate_->fill = Color{0.18f, 0.1f, 0.02f, 0.55f};
    plate_->setPosition(480, look.textY + 1 - margin);
    text_ = hud.add<Text>("", TextStyle{.font = "Titania", .size = 20});
    text_->setPosition(480, look.textY - margin);
    redraw(true);
}

void PointsMeter::credit(int points)
{
    // A second gain before settle() builds on the pending result; starting from points_ would lose
    // the first one.
    const auto before = pending_ ? pending_->points : points_;
    GoalResult result = LevelGoals::gain(rule_, before, points,
                                         {.farmLevel = farm_.level(),
                                          .potteryBought = guide_.checkCanShowHelp(PotteryRules::helpTopic),
                                          .firstMissingPlant = firstMissingPlant()});
    farm_.game().db().points().save(result.points);
    pending_ = result;
}

void PointsMeter::settle(bool saved)
{
    // Without a save the pending result is dropped, and points_ still holds what was shown before
    // the action.
    if (!pending_ || !saved) {
        pending_.reset();
        return;
    }
    const GoalResult result = *pending_;
    // Cleared before anything is announced, so a gain credited from there starts from the new
    // points_.
    pending_.reset();
    points_ = result.points;
    redraw(result.pulse);
    if (result.pulse)
        pulseStar();
    announce(result);
}

void PointsMeter::refresh()
{
    // Only the points are read back; the target in memory stays as the level set it.
    if (const auto saved = farm_.game().db().points().read())
        points_.points = saved->points;
    redraw(true);
}

// With bar false only the text and its plate change. The bar's scale has a floor of 0.001 of full,
// so it never reaches zero.
void PointsMeter::redraw(bool bar)
{
    text_->setText(fmt::format("{} / {}", points_.points, points_.target));
    text_->x = 480;
    // The plate is one plate height wider than the text, which leaves room for a rounded end on
    // both sides.
    plate_->width = text_->width() + textPlateHeight;
    if (bar)
        bar_->xScale = std::max(LevelGoals::barFill(points_), 0.001f) * fullBar_;
}

void PointsMeter::pulseStar()
{
    transitions_.to(star_, {.time = Millis{100}, .xScale = starScale_ + 0.1f, .yScale = starScale_ + 0.1f});
    // Growing takes 100 ms, so the star rests at full size for 33 ms before it shrinks. Both
    // scales are reckoned from starScale_, so repeated pulses don't add up.
    timers_.after(Millis{133}, [this] {
        transitions_.to(star_, {.time = Millis{100}, .xScale = starScale_, .yScale = starScale_});
    });
}

const PlantKind* PointsMeter::firstMissingPlant() const
{
    // The order of plantKinds decides which missing plant is reported first; null means that the
    // store holds them all.
    for (const auto& plant : plantKinds)
        if (farm_.store().count(plant.name) <= 0)
            return &plant;
    return nullptr;
}

void PointsMeter::announce(const GoalResult& result)
{
    switch (result.event) {
    case GoalEvent::PotteryMissing:
        farm_.alert("Buy the potterplant atleast once to clear the level 1");
        break;
    case GoalEvent::LevelOneWon:
        guide_.createLevelWinningScreen(1);
        break;
    // missingPlant is read without a test here, so this event must come with the plant set.
    case GoalEvent::PlantMissing:
        farm_.alert(std::string{result.missingPlant->missingAlert});
        break;
    case GoalEvent::LevelTwoWon:
        guide_.createLevelWinningScreen(2, leaveFarm_);
        break;
    case GoalEvent::None:
        break;
    }
}

} // namespace velmora::farm
