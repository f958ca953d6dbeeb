// Which way walkers and throwers face, and where the roads and the sea starts lead.

#include "battle/facing.hpp"
#include "battle/levels/levels.hpp"
#include "battle/paths.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::battle {
namespace {

TEST(Facing, StepsFaceTheirScreenDirection)
{
    EXPECT_EQ(stepFacing(352, 333), "lru"); // a soldier's first step in the first battle
    EXPECT_EQ(stepFacing(352, 273), "rld"); // not a neighbour
    EXPECT_EQ(stepFacing(10, 9), "rlu");
    EXPECT_EQ(stepFacing(9, 10), "lrd");
    EXPECT_EQ(stepFacing(9, 28), "rld");
    EXPECT_EQ(stepFacing(9, 9), "rld");
}

TEST(Facing, ThrowersTurnByRowAndColumn)
{
    // A tower on block 100 (row 6, column 5): rows before give lru, its row splits at its column.
    EXPECT_EQ(throwFacing(95, 100), "lru");
    EXPECT_EQ(throwFacing(96, 100), "rlu");
    EXPECT_EQ(throwFacing(114, 100), "lrd");
    EXPECT_EQ(throwFacing(115, 100), "rld");
    EXPECT_EQ(throwFacing(100, 100), "rld");
    // In the last column the tower's own block counts as the row before.
    EXPECT_EQ(throwFacing(114, 114), "lru");
    EXPECT_EQ(throwFacing(133, 114), "lrd");
}

TEST(Facing, AimsCoverEveryWholeDegree)
{
    const std::pair<int, std::string_view> bounds[] = {
        {0, "front"},  {42, "front"},  {43, "rld"},     {67, "rld"},     {68, "fleft"},   {90, "fleft"},
        {91, "bleft"}, {112, "bleft"}, {113, "rlu"},    {127, "rlu"},    {128, "back"},   {222, "back"},
        {223, "lru"},  {247, "lru"},   {248, "bright"}, {270, "bright"}, {271, "fright"}, {292, "fright"},
        {293, "lrd"},  {315, "lrd"},   {316, "front"},  {-1, "front"},   {-90, "bright"}, {-180, "back"},
    };
    for (auto [rotation, facing] : bounds)
        EXPECT_EQ(aimFacing(rotation), facing) << rotation;
}

TEST(Facing, APlacedHeroTurnsToTheNearestRoadBlockAlongItsLines)
{
    Paths roads(level3);
    EXPECT_EQ(placementFacing(160, roads.roadColumnsRows()), "rld"); // 179 lies a row on
    EXPECT_EQ(placementFacing(1, roads.roadColumnsRows()), "");      // nothing within four blocks
    EXPECT_EQ(placementFacing(175, roads.roadColumnsRows()), "lrd"); // 176 lies a column on
}

TEST(Paths, SeaEnemiesTakeTheStartsFromTheWaveSizeDown)
{
    const EnemyKind& octopus = level4.enemyKinds[0];
    const EnemyKind& giant = level4.enemyKinds[6];
    auto starts = [&](int waveSize, int seaEnemies) {
        Paths roads(level4);
        roads.resetSeaStarts();
        roads.boundSeaStarts(waveSize);
        std::vector<int> firsts;
        for (int i = 0; i < seaEnemies; ++i)
            firsts.push_back(roads.seaPath(octopus).front());
        return firsts;
    };
    EXPECT_EQ(starts(3, 3), (std::vector<int>{219, 240, 238}));
    EXPECT_EQ(starts(4, 4), (std::vector<int>{221, 219, 240, 238}));
    EXPECT_EQ(starts(9, 6), (std::vector<int>{162, 160, 183, 202, 200, 221}));
    EXPECT_EQ(starts(12, 12), (std::vector<int>{162, 160, 183, 202, 200, 221, 219, 240, 238, 238, 238, 238}));

    // The giant always rises at 183 but uses up a start like any other.
    Paths roads(level4);
    roads.boundSeaStarts(5);
    EXPECT_EQ(roads.seaPath(giant).front(), 183);
    EXPECT_EQ(roads.seaPath(octopus).front(), 221);
}

TEST(Paths, ASeaWalkJoinsTheRoadBesideItsStart)
{
    Paths roads(level4);
    const std::pair<int, std::size_t> joins[] = {{238, 21}, {240, 21}, {219, 20}, {221, 20}, {200, 17},
                                                 {202, 19}, {183, 18}, {160, 15}, {162, 15}};
    const EnemyKind& octopus = level4.enemyKinds[0];
    for (int entry = 9; entry >= 1; --entry) {
        roads.resetSeaStarts();
        roads.boundSeaStarts(entry);
        auto walk = roads.seaPath(octopus);
        auto expected = std::ranges::find(joins, walk.front(), &std::pair<int, std::size_t>::first);
        EXPECT_EQ(walk.size(), expected->second) << walk.front();
        EXPECT_EQ(walk.back(), 8);
        if (walk.front() == 200) {
            // One row back, 181, comes before 201: the walk skips 201 and 182.
            EXPECT_EQ(walk[1], 181);
            EXPECT_EQ(std::ranges::count(walk, 201) + std::ranges::count(walk, 182), 0);
        }
    }
}

TEST(Paths, RoadsNumberTheirBlocksAndListThemForTheHeroes)
{
    Paths fortress(level6);
    EXPECT_EQ(fortress.pathIdOf(181), 11); // the last of the four roads to reach it numbers it
    EXPECT_EQ(fortress.pathIdOf(59), 1);
    EXPECT_EQ(fortress.roadColumnsRows().size(), 56u);
    EXPECT_EQ(fortress.roadColumnsRows().front(), columnRowOf(181));

    Paths woods(level3);
    EXPECT_EQ(woods.roadColumnsRows().front(), (ColumnRow{49 % 19, 3}));
    EXPECT_EQ(woods.roadColumnsRows().back(), (ColumnRow{333 % 19, 18}));
    EXPECT_EQ(columnRowOf(19), (ColumnRow{0, 1}));
}

} // namespace
} // namespace velmora::battle
