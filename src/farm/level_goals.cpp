/*
 * Works out the new points, target and event for a gain, without keeping state: the caller passes
 * in the old points and facts and gets a result back. The target is first put in order by
 * `forLevel`, then the gain is added, and only then is the level tested. The overloads with a
 * `TargetRule` pass `LevelGoals` on to the plain ones and handle the other rules themselves.
 */
#include "farm/level_goals.hpp"

#include <algorithm>
#include <climits>

namespace velmora::farm {

namespace {
int added(int points, int gained)
{
    // The sum is made in a wider type so it can't overflow: 100 points and a gain of -250 give 0,
    // and a sum too large stops at INT_MAX.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(points) + gained, 0, INT_MAX));
}

GoalEvent potteryTest(const GoalFacts& facts)
{
    return facts.potteryBought ? GoalEvent::LevelOneWon : GoalEvent::PotteryMissing;
}
} // namespace

save::FarmPoints LevelGoals::forLevel(save::FarmPoints points, int farmLevel)
{
    if (farmLevel == 2)
        points.target = levelTwoTarget;
    if (points.target <= 0)
        points.target = firstTarget;
    return points;
}

GoalResult LevelGoals::gain(save::FarmPoints before, int gained, const GoalFacts& facts)
{
    GoalResult result{.points = forLevel(before, facts.farmLevel)};
    auto& points = result.points;
    points.points = added(points.points, gained);

    if (points.points >= points.target) {
        // At level 1 with 4990 of 5000, a gain of 20 gives 5010, runs the pottery test and moves
        // the target to 20000, whatever the test says.
        if (points.target != levelTwoTarget && facts.farmLevel == 1) {
            result.event = potteryTest(facts);
            points.target = levelTwoTarget;
        } else if (facts.farmLevel == 2) {
            // Points beyond 20000 are dropped. While a plant is missing, a further gain that isn't
            // negative lands here again and reports it again.
            points.points = levelTwoTarget;
            result.pulse = false;
            result.missingPlant = facts.firstMissingPlant;
            result.event = facts.firstMissingPlant ? GoalEvent::PlantMissing : GoalEvent::LevelTwoWon;
        }
    } else if (points.points > levelOneTarget && facts.farmLevel == 1) {
        // Once the target has moved to 20000, gains above 5000 points repeat the test, so a
        // pottery plant bought late still leads to the win.
        result.event = potteryTest(facts);
    }
    return result;
}

save::FarmPoints LevelGoals::forLevel(TargetRule rule, save::FarmPoints points, int farmLevel)
{
    if (rule == TargetRule::LevelGoals)
        return forLevel(points, farmLevel);
    if (points.target <= 0)
        points.target = firstTarget;
    return points;
}

GoalResult LevelGoals::gain(TargetRule rule, save::FarmPoints before, int gained, const GoalFacts& facts)
{
    if (rule == TargetRule::LevelGoals)
        return gain(before, gained, facts);
    GoalResult result{.points = forLevel(rule, before, facts.farmLevel)};
    auto& points = result.points;
    points.points = added(points.points, gained);
    if (rule == TargetRule::RaiseByTenThousand) {
        // Reaching the target exactly doesn't raise it. With 210 points against 200 it becomes
        // 10200, and one gain raises it by one step at most.
        if (points.points > points.target)
            points.target += raiseStep;
        return result;
    }
    if (points.points < points.target)
        return result;
    if (points.target != eightyTarget && facts.farmLevel == 1) {
        result.event = GoalEvent::LevelOneWon;
        // The points are kept as they are; only the target moves on, which also stops level 1 from
        // being won again here.
        points.target = eightyTarget;
    } else if (points.target == eightyTarget && facts.farmLevel == 2) {
        points = {eightyTarget, eightyTarget};
        result.pulse = false;
        result.event = GoalEvent::LevelTwoWon;
    }
    return result;
}

float LevelGoals::barFill(save::FarmPoints points)
{
    // A target of zero or less counts as a full bar and keeps the division below from a zero
    // divisor.
    if (points.target <= 0)
        return 1.0f;
    return std::clamp(static_cast<float>(points.points) / static_cast<float>(points.target), 0.0f, 1.0f);
}

} // namespace velmora::farm
