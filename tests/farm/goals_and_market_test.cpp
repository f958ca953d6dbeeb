/*
 * Checks the rules of the level goals and of the market as plain functions, without a running
 * game. A table of cases feeds points, a gain and facts about the farm to LevelGoals::gain and
 * compares the new points, the target and the event. Further tests cover the pulse and the fill of
 * the bar, then what the market offers at a level, in what units and at what cost. Several cases
 * sit exactly on a limit or at INT_MAX.
 */
#include "farm/level_goals.hpp"
#include "farm/market_goods.hpp"

#include <climits>
#include <gtest/gtest.h>

namespace velmora::farm {
namespace {

struct Gain {
    // Becomes part of the test's name through the lambda at the end of the list, so it must be
    // unique and made of letters and digits, without spaces.
    const char* name;
    save::FarmPoints before;
    int gained;
    // Cases set just the facts that matter to them; the others keep their defaults.
    GoalFacts facts;
    save::FarmPoints after;
    GoalEvent event;
};

class LevelGoalCases : public ::testing::TestWithParam<Gain> {};

// Must not be null: without a missing plant, the PlantMissing case would have the same facts as
// LevelTwoWon.
const PlantKind* serpent = findPlantKind("SERPENTARROWPLANT");

TEST_P(LevelGoalCases, Gain)
{
    const Gain& gain = GetParam();
    const auto result = LevelGoals::gain(gain.before, gain.gained, gain.facts);
    EXPECT_EQ(result.points.points, gain.after.points);
    EXPECT_EQ(result.points.target, gain.after.target);
    EXPECT_EQ(result.event, gain.event);
}

// At level one, 4980 + 60 = 5040 passes 5000: the target rises to 20000, and the event depends on
// the pottery. Exactly 5000 asks nothing; above it each gain asks again until 20000 is passed. At
// level two 19990 + 60 is cut to 20000, and the event depends on a missing plant. Level zero adds
// points and leaves the target alone.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelGoalCases,
    ::testing::Values(
        Gain{"BelowTheTarget", {500, 5000}, 60, {.farmLevel = 1}, {560, 5000}, GoalEvent::None},
        Gain{"TargetWithoutPottery",
             {4980, 5000},
             60,
             {.farmLevel = 1},
             {5040, 20000},
             GoalEvent::PotteryMissing},
        Gain{"TargetWithPottery",
             {4980, 5000},
             60,
             {.farmLevel = 1, .potteryBought = true},
             {5040, 20000},
             GoalEvent::LevelOneWon},
        Gain{"ExactlyFiveThousandTestsNothing",
             {4940, 20000},
             60,
             {.farmLevel = 1},
             {5000, 20000},
             GoalEvent::None},
        Gain{"AboveFiveThousandAsksAgain",
             {6000, 20000},
             60,
             {.farmLevel = 1, .potteryBought = true},
             {6060, 20000},
             GoalEvent::LevelOneWon},
        Gain{"LevelOneBeyondTwentyThousand",
             {20000, 20000},
             60,
             {.farmLevel = 1},
             {20060, 20000},
             GoalEvent::None},
        Gain{"LevelTwoCapsAndNamesAPlant",
             {19990, 20000},
             60,
             {.farmLevel = 2, .firstMissingPlant = serpent},
             {20000, 20000},
             GoalEvent::PlantMissing},
        Gain{"LevelTwoWon", {19990, 20000}, 60, {.farmLevel = 2}, {20000, 20000}, GoalEvent::LevelTwoWon},
        Gain{"LevelTwoWithAnOldTargetCanStillBeWon",
             {19990, 5000},
             60,
             {.farmLevel = 2},
             {20000, 20000},
             GoalEvent::LevelTwoWon},
        Gain{"LevelTwoOldTargetBelowTheCap",
             {6000, 5000},
             60,
             {.farmLevel = 2},
             {6060, 20000},
             GoalEvent::None},
        Gain{"NoLevelOnlyAdds", {4980, 5000}, 60, {.farmLevel = 0}, {5040, 5000}, GoalEvent::None},
        Gain{
            "NeverOverflows", {INT_MAX - 5, 20000}, 60, {.farmLevel = 1}, {INT_MAX, 20000}, GoalEvent::None}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(LevelGoals, LevelTwoCapLeavesTheBarAndTheStar)
{
    // The sum of 20050 is cut to the cap, and there is no pulse. The gain below, from 100 to 160,
    // stays under its target and does pulse.
    EXPECT_FALSE(LevelGoals::gain({19990, 20000}, 60, {.farmLevel = 2}).pulse);
    EXPECT_TRUE(LevelGoals::gain({100, 200}, 60, {.farmLevel = 1}).pulse);
}

TEST(LevelGoals, BarIsNeverDrawnBeyondFull)
{
    EXPECT_FLOAT_EQ(LevelGoals::barFill({500, 5000}), 0.1f);
    // 25000 / 20000 would be 1.25, and the negative points below would give a negative fill; both
    // are held to the range from 0 to 1.
    EXPECT_FLOAT_EQ(LevelGoals::barFill({25000, 20000}), 1.0f);
    EXPECT_FLOAT_EQ(LevelGoals::barFill({-5, 20000}), 0.0f);
}

struct Offer {
    const char* row;
    // The player's level, then how many of the row are already held.
    int level, count;
    bool onSale;
};

// The table shows three kinds of limit: rows that wait for level two, rows that leave the market
// once one is held, and rows that are not sold at all, such as HORSE and CORN. POTTERYPLANT stays
// on sale even with three held.
TEST(MarketGoods, OffersByLevelAndWhatIsHeld)
{
    const Offer offers[] = {
        {"ARROWPLANT", 1, 0, false},   {"ARROWPLANT", 2, 0, true},       {"ARROWPLANT", 2, 1, false},
        {"CARTPLANT", 2, 0, true},     {"MANGO PLANT", 1, 0, false},     {"MANGO PLANT", 2, 5, true},
        {"POTATO SEEDS", 1, 0, false}, {"TRIBALGUARD", 1, 0, true},      {"TRIBALGUARD", 2, 1, false},
        {"POTTERYPLANT", 1, 3, true},  {"CROPCART", 2, 0, false},        {"HORSE", 2, 0, false},
        {"CORN", 1, 0, false},         {"CORN SEEDS", 1, 10, true},      {"HAY", 1, 0, true},
        {"PONY", 1, 0, true},          {"BLACKBERRY PLANT", 1, 0, true},
    };
    for (const auto& offer : offers)
        EXPECT_EQ(MarketGoods::onSale(offer.row, offer.level, offer.count), offer.onSale)
            << offer.row << " at level " << offer.level << " holding " << offer.count;
}

TEST(MarketGoods, PricesAndUnits)
{
    EXPECT_TRUE(MarketGoods::singleUnit("AXE"));
    EXPECT_TRUE(MarketGoods::singleUnit("FIREARROWPLANT"));
    EXPECT_FALSE(MarketGoods::singleUnit("HAY"));
    // The quantity asked for counts for hay, while one purchase of an axe brings five.
    EXPECT_EQ(MarketGoods::unitsPerPurchase("AXE", 1), 5);
    EXPECT_EQ(MarketGoods::unitsPerPurchase("HAY", 3), 3);
    EXPECT_TRUE(MarketGoods::affordable(100, 10, 10));
    EXPECT_FALSE(MarketGoods::affordable(99, 10, 10));
    // The true price is far beyond an int. cost stops at INT_MAX, which would equal the points
    // held here, so affordable must not rest on that capped figure.
    EXPECT_FALSE(MarketGoods::affordable(INT_MAX, INT_MAX, 1000));
    EXPECT_EQ(MarketGoods::cost(INT_MAX, 1000), INT_MAX);
}

} // namespace
} // namespace velmora::farm
