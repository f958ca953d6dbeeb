/*
 * Checks how crops and fruit trees pass through their stages, both freshly started and resumed
 * after time away. Two helpers run a growth to its end and list the seconds at which its stage
 * changed, which the tests compare with worked timetables. Crops move by ticks of one second,
 * fruit trees by whole stage periods. The elapsed time that a resume needs is tested on its own,
 * with the present passed in, so nothing here waits for a real clock.
 */
#include "farm/produce/crop_growth.hpp"
#include "farm/produce/fruit_growth.hpp"
#include "farm/produce/growth_clock.hpp"

#include <gtest/gtest.h>

namespace velmora::farm {
namespace {

/// The seconds after the start at which the stage shown changed, ticking until ripe.
std::vector<int> cropChanges(CropGrowth growth)
{
    std::vector<int> seconds;
    // tick returns true when the stage changes. The growth is a copy, so the caller's own object
    // does not move on.
    for (int second = 1; growth.ticksLeft() > 0; ++second)
        if (growth.tick())
            seconds.push_back(second);
    EXPECT_TRUE(growth.ripe());
    return seconds;
}

std::vector<int> fruitChanges(FruitGrowth growth)
{
    std::vector<int> seconds;
    const auto period = growth.stagePeriod().count();
    // Each call to nextStage stands for one whole period in milliseconds, so the time is the tick
    // times the period, divided by 1000.
    for (int tick = 1; growth.stageTicks() > 0; ++tick)
        if (growth.nextStage())
            seconds.push_back(static_cast<int>(tick * period / 1000));
    EXPECT_TRUE(growth.ripe());
    return seconds;
}

TEST(CropGrowth, FreshCropsChangeOneTickBeforeEachStep)
{
    // Corn's 60 seconds make five steps of 12, with the change one tick before each step ends: 11,
    // 23 and so on to 59. Millet takes 120 seconds, in steps of 24.
    EXPECT_EQ(cropChanges(CropGrowth::sow(*findCropKind("CORN"))), (std::vector<int>{11, 23, 35, 47, 59}));
    EXPECT_EQ(cropChanges(CropGrowth::sow(*findCropKind("MILLET"))), (std::vector<int>{23, 47, 71, 95, 119}));
}

TEST(CropGrowth, ResumedCropShowsItsStageAndIsRipeWhenItsTimeIsUp)
{
    auto corn = CropGrowth::resume(*findCropKind("CORN"), Seconds{30});
    EXPECT_EQ(corn.stage(), 1);
    // Half of corn's 60 seconds are over, so 30 ticks remain and the last change falls on the
    // final one.
    EXPECT_EQ(cropChanges(corn), (std::vector<int>{24, 30}));

    // Its last tick falls on a stage change; it still ripens then.
    EXPECT_EQ(cropChanges(CropGrowth::resume(*findCropKind("CORN"), Seconds{36})), (std::vector<int>{24}));

    const auto late = CropGrowth::resume(*findCropKind("WHEAT"), Seconds{600});
    EXPECT_TRUE(late.ripe());
    EXPECT_EQ(late.stage(), 5);
    // Time beyond the ripening does not make the ticks left negative.
    EXPECT_EQ(late.ticksLeft(), 0);
}

TEST(CropGrowth, CornTurnsToHayThirtySecondsAfterRipeness)
{
    auto corn = CropGrowth::sow(*findCropKind("CORN"));
    while (corn.ticksLeft() > 0)
        corn.tick();
    // 29 ticks stay one short of the limit; the next one crosses it.
    for (int second = 0; second < 29; ++second)
        corn.tickOverripe();
    EXPECT_FALSE(corn.overripe());
    corn.tickOverripe();
    EXPECT_TRUE(corn.overripe());

    // Counted also while the game was closed.
    EXPECT_EQ(CropGrowth::resume(*findCropKind("CORN"), Seconds{70}).overripeLeft(), 20);
    // 95 - 60 = 35 seconds ripe is past the 30 allowed; at 70 seconds, 10 are used and 20 left.
    // Corn still growing at 30 seconds keeps all 30, and millet does not turn however long it
    // waits.
    EXPECT_TRUE(CropGrowth::resume(*findCropKind("CORN"), Seconds{95}).overripe());
    EXPECT_EQ(CropGrowth::resume(*findCropKind("CORN"), Seconds{30}).overripeLeft(), 30);
    EXPECT_FALSE(CropGrowth::resume(*findCropKind("MILLET"), Seconds{9000}).overripe());
}

TEST(GrowthClock, AStartInTheFutureCountsAsNoTime)
{
    const save::Timestamp now{std::chrono::seconds{1'700'000'000}};
    EXPECT_EQ(secondsSince(now - Seconds{45}, now), Seconds{45});
    // A clock set back must not give a negative age; a missing start counts as zero too.
    EXPECT_EQ(secondsSince(now + Seconds{3600}, now), Seconds{0});
    EXPECT_EQ(secondsSince(std::nullopt, now), Seconds{0});
}

TEST(FruitGrowth, FreshTreesShareTheirTimeBetweenTheirStages)
{
    // Both trees take 120 seconds: the banana has five stages of 24, the cherry three of 40.
    EXPECT_EQ(fruitChanges(FruitGrowth::plant(*findFruitKind("BANANA"))),
              (std::vector<int>{24, 48, 72, 96, 120}));
    EXPECT_EQ(fruitChanges(FruitGrowth::plant(*findFruitKind("CHERRY"))), (std::vector<int>{40, 80, 120}));
}

TEST(FruitGrowth, ResumedTreesStartAStageForEveryTenSecondsOfIt)
{
    auto mango = FruitGrowth::resume(*findFruitKind("MANGO"), Seconds{60});
    EXPECT_EQ(mango.stage(), 1);
    // Just the last change is compared: the resumed mango is ripe 48 seconds later.
    EXPECT_EQ(fruitChanges(mango).back(), 48);

    auto pomegranate = FruitGrowth::resume(*findFruitKind("POMEGRANATE"), Seconds{60});
    EXPECT_EQ(pomegranate.stage(), 2);
    EXPECT_EQ(fruitChanges(pomegranate), (std::vector<int>{20}));

    EXPECT_TRUE(FruitGrowth::resume(*findFruitKind("POMEGRANATE"), Seconds{90}).ripe());
    EXPECT_TRUE(FruitGrowth::resume(*findFruitKind("BANANA"), Seconds{500}).ripe());
}

} // namespace
} // namespace velmora::farm
