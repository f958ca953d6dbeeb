#pragma once

#include "farm/farm_rules.hpp"
#include "farm/produce/plant_kinds.hpp"
#include "save/points.hpp"

namespace velmora::farm {

/// What a gain of points leads to besides the new total.
enum class GoalEvent {
    None,
    PotteryMissing, // level 1 is cleared only once the pottery plant has been bought
    LevelOneWon,
    PlantMissing, // level 2 waits for every arrow plant and the cart plant
    LevelTwoWon,
};

/// What the goals need to know of the farm at a gain.
struct GoalFacts {
    int farmLevel = 1; // 0 when the level file holds no number: neither level's rule applies
    bool potteryBought = false;
    const PlantKind* firstMissingPlant = nullptr;
};

struct GoalResult {
    save::FarmPoints points;
    GoalEvent event = GoalEvent::None;
    const PlantKind* missingPlant = nullptr;
    /// At the cap of level 2 the meter only shows the text; the bar and the star stay as they were.
    bool pulse = true;
};

/// The rules of the two farm levels: level 1 is cleared at its target once the pottery plant is bought,
/// level 2 at 20000 points once the five plants are.
class LevelGoals {
public:
    static constexpr int firstTarget = 200;
    static constexpr int levelOneTarget = 5000;
    static constexpr int levelTwoTarget = 20000;

    static GoalResult gain(save::FarmPoints before, int gained, const GoalFacts& facts);
    /// A gain under the earlier farms' rules as well: the target raised by 10000 each time the points
    /// pass it, or level 1 won at its target without the pottery test and level 2 at 80000.
    static GoalResult gain(TargetRule rule, save::FarmPoints before, int gained, const GoalFacts& facts);
    static constexpr int raiseStep = 10000;
    static constexpr int eightyTarget = 80000;
    /// How much of the bar is filled, 0 to 1: never beyond full.
    static float barFill(save::FarmPoints points);
    /// The second level is always played towards 20000, whatever target the file kept.
    static save::FarmPoints forLevel(save::FarmPoints points, int farmLevel);
    static save::FarmPoints forLevel(TargetRule rule, save::FarmPoints points, int farmLevel);
};

} // namespace velmora::farm
