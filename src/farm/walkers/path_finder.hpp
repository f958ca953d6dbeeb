#pragma once

#include "farm/land/grid.hpp"

#include <array>
#include <vector>

namespace velmora::farm {

/// Which blocks a walker may not enter, by block number from 1. A block may also carry neither mark:
/// it is not an obstacle, but no route passes over it either.
class Obstacles {
public:
    /// Marked as an obstacle.
    bool at(int blockNo) const { return marks_[index(blockNo)] == Mark::Blocked; }
    /// Marked free: the only blocks that a route may pass.
    bool open(int blockNo) const { return marks_[index(blockNo)] == Mark::Open; }
    void set(int blockNo, bool blocked) { marks_[index(blockNo)] = blocked ? Mark::Blocked : Mark::Open; }
    void leaveUnmarked(int blockNo) { marks_[index(blockNo)] = Mark::Unmarked; }

private:
    enum class Mark : unsigned char { Open, Blocked, Unmarked };

    static std::size_t index(int blockNo) { return static_cast<std::size_t>(blockNo - 1); }

    std::array<Mark, Grid::blockCount> marks_{};
};

/// One cell that the flood reached: its distance in steps from the goal, and whether the route takes it.
struct PathEntry {
    Cell cell;
    int count = 0;
    bool onRoute = false;
};

struct PathResult {
    /// In the order the flood reached them; the start, when it was met, comes last.
    std::vector<PathEntry> queue;
    bool canMove = true;

    /// The marked blocks from the start to the goal.
    std::vector<int> route() const;
};

/// Finds a shortest walk over free blocks between two blocks that share edges, for the bear.
///
/// It floods outwards from the goal, wave by wave, until it meets the start, then walks back from the
/// start towards the goal. Of equally short routes it takes the one whose cells were reached last, so the
/// bear goes along its row before it changes rows.
class PathFinder {
public:
    static PathResult find(const Obstacles& obstacles, int start, int goal);

private:
    PathFinder(const Obstacles& obstacles, int start);

    /// False when the flood ran dry.
    bool flood();
    bool expand(const PathEntry& entry, int wave);
    void traceBack();

    const Obstacles& obstacles_;
    int start_;
    PathResult result_;
    std::array<bool, Grid::blockCount> queued_{};
};

} // namespace velmora::farm
