/*
 * A breadth-first flood from the goal gives each cell it reaches its distance, and a second pass
 * follows falling distances from the start to mark the route. Both passes work on the one queue in
 * the result, whose order matters: the start is pushed last, and the route is read from the back.
 */
#include "farm/walkers/path_finder.hpp"

#include <cstdlib>

namespace velmora::farm {

std::vector<int> PathResult::route() const
{
    std::vector<int> blocks;
    // Read backwards, the queue gives the start first and the goal last. With goal 33 and start 31
    // in one open row, 32 is queued on wave 1 and 31 met on wave 2, so the route is 31, 32, 33.
    for (auto entry = queue.rbegin(); entry != queue.rend(); ++entry)
        if (entry->onRoute)
            blocks.push_back(Grid::blockNo(entry->cell));
    return blocks;
}

PathFinder::PathFinder(const Obstacles& obstacles, int start) : obstacles_(obstacles), start_(start) {}

PathResult PathFinder::find(const Obstacles& obstacles, int start, int goal)
{
    PathFinder finder{obstacles, start};
    finder.result_.queue.push_back({.cell = Grid::cellOf(goal)});
    finder.queued_[goal - 1] = true;
    // A walker standing on a block that is not free, or sent to one, is given the goal alone and goes
    // straight there.
    if (obstacles.open(start) && obstacles.open(goal))
        finder.result_.canMove = finder.flood();
    // The last entry is the start if the flood met it, or the goal if there was no flood. After a
    // flood that ran dry it is merely the last cell reached, so canMove has to be checked before
    // the route is used.
    finder.result_.queue.back().onRoute = true;
    if (finder.result_.canMove)
        finder.traceBack();
    return std::move(finder.result_);
}

bool PathFinder::flood()
{
    // Each wave expands from the last entry of the wave before, so a flood that has stopped growing
    // is only given up one wave later, and never before its third wave.
    std::size_t first = 0;
    for (int wave = 1;; ++wave) {
        const std::size_t last = result_.queue.size();
        for (std::size_t index = first; index < last; ++index)
            if (expand(result_.queue[index], wave))
                return true;
        if (first + 1 == last && wave + 1 > 3)
            return false;
        first = last - 1;
    }
}

bool PathFinder::expand(const PathEntry& entry, int wave)
{
    // Copied, because entry refers into the queue and a push below may move the queue's storage.
    const Cell cell = entry.cell;
    const std::array<Cell, 4> sides{{{cell.row, cell.column - 1},
                                     {cell.row, cell.column + 1},
                                     {cell.row + 1, cell.column},
                                     {cell.row - 1, cell.column}}};
    for (const Cell side : sides) {
        if (!Grid::contains(side))
            continue;
        const int blockNo = Grid::blockNo(side);
        if (!obstacles_.open(blockNo))
            continue;
        // Tested before queued_, so that a start equal to the goal is still met, on wave 2, as one
        // step out and back.
        if (blockNo == start_) {
            result_.queue.push_back({.cell = side, .count = wave});
            return true;
        }
        if (queued_[blockNo - 1])
            continue;
        queued_[blockNo - 1] = true;
        result_.queue.push_back({.cell = side, .count = wave});
    }
    return false;
}

void PathFinder::traceBack()
{
    auto& queue = result_.queue;
    std::size_t current = queue.size() - 1;
    for (;;) {
        const PathEntry& here = queue[current];
        bool found = false;
        for (std::size_t index = queue.size(); index-- > 0;) {
            PathEntry& there = queue[index];
            const int rows = std::abs(there.cell.row - here.cell.row);
            const int columns = std::abs(there.cell.column - here.cell.column);
            if (rows + columns == 1 && !there.onRoute && there.count == here.count - 1) {
                there.onRoute = true;
                current = index;
                found = true;
                break;
            }
        }
        // At the goal the count is 0 and no entry has -1, which ends the trace.
        if (!found)
            return;
    }
}

} // namespace velmora::farm
