#pragma once

#include "engine/clock.hpp"
#include "farm/walkers/path_finder.hpp"

#include <vector>

namespace velmora::farm {

/// Where the bear goes on a raid: the last sown field on its side of the road, else a free block there.
class RaidTarget {
public:
    static constexpr int caveBlock = 452;
    /// The road of columns 15 and 16 cuts the farm in two; the bear keeps to columns 1 to 14.
    static constexpr int lastColumn = 14;

    /// `sownFields` are the blocks of sown fields in the order they were placed.
    static int choose(const std::vector<int>& sownFields, const Obstacles& obstacles, Random& random);
};

} // namespace velmora::farm
