#pragma once

#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "farm/farm_context.hpp"
#include "farm/level_goals.hpp"

namespace velmora {
class ShabariScreen;
}

namespace velmora::farm {

/// The energy meter at the top of the farm: the points against the target, and the level goals that
/// every gain of points tests.
class PointsMeter : public FarmContext::PointsSink {
public:
    /// `leaveFarm` tears the farm down before the second level's win screen moves on to the battle.
    PointsMeter(FarmContext& farm, Group& hud, ShabariScreen& guide, std::function<void()> leaveFarm,
                const MeterLook& look = {}, TargetRule rule = TargetRule::LevelGoals);

    /// A gain from a harvest or a barter, inside the action's transaction: tested against the goals and
    /// saved.
    void credit(int points) override;
    /// Once the action is saved: the meter, the star and what the goals have to say.
    void settle(bool saved) override;
    /// Shows the points as the saved game now holds them, after the market has spent some.
    void refresh();
    save::FarmPoints points() const { return points_; }

private:
    static constexpr float textPlateHeight = 20;

    void redraw(bool bar);
    void pulseStar();
    const PlantKind* firstMissingPlant() const;
    void announce(const GoalResult& result);

    FarmContext& farm_;
    ShabariScreen& guide_;
    std::function<void()> leaveFarm_;
    TargetRule rule_;
    save::FarmPoints points_{0, LevelGoals::firstTarget};
    std::optional<GoalResult> pending_;
    Handle<Image> bar_;
    Handle<Image> star_;
    Handle<RoundedRect> plate_;
    Handle<Text> text_;
    float fullBar_ = 1;
    float starScale_ = 1;
    float barLeft_ = 0;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora::farm
