/*
 * Checks how walkers face along a step and which block a raid heads for. Facing follows from the
 * difference between two block numbers. The raid prefers sown fields on its own side and otherwise
 * falls back to a drawn block, so those cases are repeated many times.
 */
#include "farm/walkers/raid_target.hpp"
#include "farm/walkers/step_rule.hpp"

#include <gtest/gtest.h>

namespace velmora::farm {
namespace {

TEST(StepRule, NamesTheWayByTheDifferenceOfBlockNumbers)
{
    struct Step {
        int from, to;
        std::string_view sequence;
        bool back;
    };
    // The differences +1, -1, -30 and +30 each have their own sequence. The last two pairs, with
    // differences 0 and 330, are no single step and get the same facing as +30.
    const Step steps[] = {{453, 454, "lrd", false}, {454, 453, "rlu", true},  {483, 453, "lru", true},
                          {453, 483, "rld", false}, {280, 280, "rld", false}, {16, 346, "rld", false}};
    for (const auto& step : steps) {
        const Facing facing = StepRule::facing(step.from, step.to);
        EXPECT_EQ(StepRule::sequence(facing), step.sequence) << step.from << " to " << step.to;
        EXPECT_EQ(StepRule::towardsTheBack(facing), step.back) << step.from << " to " << step.to;
    }
}

TEST(RaidTarget, TakesTheLastSownFieldOnTheBearsSide)
{
    Obstacles obstacles;
    Random random{3};
    EXPECT_EQ(RaidTarget::choose({253, 254, 283, 284}, obstacles, random), 284);
    // Column 14 is the bear's, columns 15 to 30 and the last column (number divisible by 30) are not.
    EXPECT_EQ(RaidTarget::choose({254, 44, 45, 60}, obstacles, random), 44);
    obstacles.set(284, true);
    for (int trial = 0; trial < 20; ++trial) {
        // The only sown field is now an obstacle, so the choice falls to one of two fixed blocks;
        // either is accepted in each trial.
        const int target = RaidTarget::choose({284}, obstacles, random);
        EXPECT_TRUE(target == 371 || target == 430) << target;
    }
}

TEST(RaidTarget, DrawsAFreeBlockOnItsSideWhenNothingIsSown)
{
    Obstacles obstacles;
    // Blocks every odd number. As a row holds 30 blocks, this closes every other column and leaves
    // free blocks in each row.
    for (int block = 1; block <= Grid::blockCount; block += 2)
        obstacles.set(block, true);
    Random random{11};
    for (int trial = 0; trial < 200; ++trial) {
        const int target = RaidTarget::choose({}, obstacles, random);
        ASSERT_TRUE(Grid::isBlock(target));
        EXPECT_FALSE(obstacles.at(target));
        EXPECT_LE(Grid::cellOf(target).column, 13);
    }
}

} // namespace
} // namespace velmora::farm
