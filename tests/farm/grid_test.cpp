#include "farm/land/grid.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::farm {
namespace {

TEST(Grid, NumbersBlocksRowByRow)
{
    EXPECT_EQ(Grid::blockNo({1, 1}), 1);
    EXPECT_EQ(Grid::blockNo({5, 5}), 125);
    EXPECT_EQ(Grid::cellOf(900), (Cell{30, 30}));
    EXPECT_EQ(Grid::cellOf(31), (Cell{2, 1}));
    EXPECT_EQ(Grid::frontBlock(163), 194);
}

TEST(Grid, FootprintCoversThreeByThreeAndTwoToTheRight)
{
    auto blocks = Grid::footprint(163);
    std::ranges::sort(blocks);
    EXPECT_EQ(blocks, (std::vector<int>{132, 133, 134, 135, 162, 164, 165, 192, 193, 194}));
}

TEST(Grid, FootprintNeverWrapsRoundAnEdge)
{
    // On the last column the blocks to the right would be the first blocks of the next rows.
    auto blocks = Grid::footprint(60);
    std::ranges::sort(blocks);
    EXPECT_EQ(blocks, (std::vector<int>{29, 30, 59, 89, 90}));
    // In the first row nothing lies above.
    blocks = Grid::footprint(1);
    std::ranges::sort(blocks);
    EXPECT_EQ(blocks, (std::vector<int>{2, 3, 31, 32}));
    EXPECT_EQ(Grid::footprint(899).size(), 5u);
}

TEST(Grid, FarmsKeepOffTheOuterRing)
{
    for (int block : {12, 874, 451, 450, 1, 900})
        EXPECT_TRUE(Grid::onOuterRing(block)) << block;
    for (int block : {32, 500, 869})
        EXPECT_FALSE(Grid::onOuterRing(block)) << block;
    auto around = Grid::neighbours(32);
    std::ranges::sort(around);
    EXPECT_EQ(around, (std::vector<int>{1, 2, 3, 31, 33, 61, 62, 63}));
}

} // namespace
} // namespace velmora::farm
