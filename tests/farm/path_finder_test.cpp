/*
 * Checks PathFinder::find against routes worked out by hand, on blocked grids, and against
 * scanningFinder, a plain walk that must give the same results. The search floods outward from the
 * goal until it meets the start, then follows falling wave counts back, so the route reads from
 * start to goal while the queue begins with the goal. Among equally short routes the order of
 * queueing decides, so the tests pin exact blocks and not just lengths. Blocks are numbered from
 * 1, with 30 to a row.
 */
#include "farm/walkers/path_finder.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace velmora::farm {
namespace {

struct Route {
    const char* name;
    int start, goal;
    std::vector<int> route;
    bool canMove;
};

class PathFinderRoutes : public ::testing::TestWithParam<Route> {};

TEST_P(PathFinderRoutes, OnAnOpenGrid)
{
    const Route& expected = GetParam();
    const auto result = PathFinder::find(Obstacles{}, expected.start, expected.goal);
    EXPECT_EQ(result.route(), expected.route);
    EXPECT_EQ(result.canMove, expected.canMove);
}

// ToItself steps out and back because the start is only looked for among the sides of queued
// cells. The first wave from 280 queues 279, 281, 310 and 250, the second meets 280 again from
// 279, and the way back takes 250, the last queued of the first wave. The names become part of the
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Worked, PathFinderRoutes,
                         ::testing::Values(Route{"AlongTheRowFirst", 125, 63, {125, 124, 123, 93, 63}, true},
                                           Route{"BackTheOtherWay", 63, 125, {63, 64, 65, 95, 125}, true},
                                           Route{"Neighbours", 454, 453, {454, 453}, true},
                                           Route{"ToItself", 280, 280, {280, 250, 280}, true},
                                           Route{"CornerToCorner",
                                                 1,
                                                 900,
                                                 {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,
                                                  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,  24,
                                                  25,  26,  27,  28,  29,  30,  60,  90,  120, 150, 180, 210,
                                                  240, 270, 300, 330, 360, 390, 420, 450, 480, 510, 540, 570,
                                                  600, 630, 660, 690, 720, 750, 780, 810, 840, 870, 900},
                                                 true}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(PathFinder, NeighboursQueueOnlyWhatTheFirstWaveReached)
{
    const auto result = PathFinder::find(Obstacles{}, 454, 453);
    // The goal 453 queues its left side 452, then finds the start 454 on its right and stops
    // before looking below or above.
    ASSERT_EQ(result.queue.size(), 3u);
    EXPECT_EQ(Grid::blockNo(result.queue[1].cell), 452);
    EXPECT_EQ(Grid::blockNo(result.queue[2].cell), 454);
}

TEST(PathFinder, GivesUpOrGoesStraightWhenBlocked)
{
    Obstacles walledGoal;
    for (int side : {279, 281, 250, 310})
        walledGoal.set(side, true);
    // With all four sides closed the queue never grows past the goal, so the goal is also the last
    // block reached and the only one marked.
    auto result = PathFinder::find(walledGoal, 500, 280);
    EXPECT_FALSE(result.canMove);
    EXPECT_EQ(result.route(), std::vector<int>{280});

    Obstacles blockedStart;
    blockedStart.set(500, true);
    result = PathFinder::find(blockedStart, 500, 280);
    // A blocked start skips the flood altogether, which leaves canMove true and the goal alone on
    // the route.
    EXPECT_TRUE(result.canMove);
    EXPECT_EQ(result.route(), std::vector<int>{280});
    EXPECT_EQ(result.queue.size(), 1u);

    // Walled into the top-left corner, the start is never met; the last block the flood reached is marked.
    Obstacles walledStart;
    walledStart.set(2, true);
    walledStart.set(31, true);
    result = PathFinder::find(walledStart, 1, 280);
    EXPECT_FALSE(result.canMove);
    ASSERT_EQ(result.route().size(), 1u);
    EXPECT_EQ(result.route().front(), Grid::blockNo(result.queue.back().cell));
}

// The walk as first written: every new cell is looked for by scanning the queue from its end.
PathResult scanningFinder(const Obstacles& obstacles, int start, int goal)
{
    PathResult result;
    auto& queue = result.queue;
    queue.push_back({.cell = Grid::cellOf(goal)});
    auto inQueue = [&](Cell cell) {
        for (auto entry = queue.rbegin(); entry != queue.rend(); ++entry)
            if (entry->cell == cell)
                return true;
        return false;
    };
    if (!obstacles.at(start) && !obstacles.at(goal)) {
        std::size_t f = 1;
        int counter = 1;
        bool met = false;
        for (int wave = 1; !met; ++wave) {
            const std::size_t last = queue.size();
            for (std::size_t index = f; index <= last && !met; ++index) {
                // Copied, not referenced, because the push_back calls below may move the queue's
                // storage.
                const Cell cell = queue[index - 1].cell;
                // This order settles which of several shortest routes is taken; changing it
                // changes the expected blocks.
                const Cell sides[] = {{cell.row, cell.column - 1},
                                      {cell.row, cell.column + 1},
                                      {cell.row + 1, cell.column},
                                      {cell.row - 1, cell.column}};
                for (const Cell side : sides) {
                    // The bounds come first, since a cell off the grid has no block number to look
                    // up.
                    if (!Grid::contains(side) || obstacles.at(Grid::blockNo(side)))
                        continue;
                    // Tested before inQueue so that a start equal to the goal, which is queued
                    // from the beginning, can still be met.
                    if (Grid::blockNo(side) == start) {
                        queue.push_back({.cell = side, .count = wave});
                        met = true;
                        break;
                    }
                    if (!inQueue(side))
                        queue.push_back({.cell = side, .count = wave});
                }
            }
            if (met)
                break;
            ++counter;
            // f equal to last means the wave before added nothing. That also holds in the first
            // wave, where both are 1, so the counter delays giving up: a walled-in goal ends in
            // the third wave, when the counter reaches 4.
            if (f == last && counter > 3) {
                result.canMove = false;
                break;
            }
            f = last;
        }
    }
    queue.back().onRoute = true;
    if (!result.canMove)
        return result;
    std::size_t current = queue.size() - 1;
    for (bool found = true; found;) {
        found = false;
        // Searching from the end picks the latest queued neighbour one wave nearer the goal. The
        // goal has count 0 and nothing has -1, so the walk ends there.
        for (std::size_t index = queue.size(); index-- > 0;) {
            auto& there = queue[index];
            const auto& here = queue[current];
            if (std::abs(there.cell.row - here.cell.row) + std::abs(there.cell.column - here.cell.column) ==
                    1 &&
                !there.onRoute && there.count == here.count - 1) {
                there.onRoute = true;
                current = index;
                found = true;
                break;
            }
        }
    }
    return result;
}

TEST(PathFinder, TakesTheSameRoutesAsTheScanningWalk)
{
    std::mt19937 random{7};
    for (int trial = 0; trial < 300; ++trial) {
        Obstacles obstacles;
        // Runs through 0, 10, 20, 30 and 40 percent blocked, 60 trials each. The start or goal may
        // be blocked too, which covers the straight route.
        const int density = trial % 5 * 10;
        for (int block = 1; block <= Grid::blockCount; ++block)
            obstacles.set(block, static_cast<int>(random() % 100) < density);
        const int start = static_cast<int>(random() % Grid::blockCount) + 1;
        const int goal = static_cast<int>(random() % Grid::blockCount) + 1;
        const auto fast = PathFinder::find(obstacles, start, goal);
        const auto scanned = scanningFinder(obstacles, start, goal);
        ASSERT_EQ(fast.route(), scanned.route()) << "trial " << trial << " from " << start << " to " << goal;
        ASSERT_EQ(fast.canMove, scanned.canMove) << "trial " << trial;
        // Equal queue sizes show that both floods stopped at the same point, even where the routes
        // agree.
        ASSERT_EQ(fast.queue.size(), scanned.queue.size()) << "trial " << trial;
    }
}

} // namespace
} // namespace velmora::farm
