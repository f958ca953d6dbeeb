/*
 * Turns a level's roads into lookups by block once, then gives each sea enemy its walk as a list
 * of block numbers. The index of sea starts is shared by successive walks, so it has to be reset
 * and bounded before a wave's first walk is asked for.
 */
#include "battle/paths.hpp"

#include <algorithm>

namespace velmora::battle {

Paths::Paths(const BattleLevelData& level) : level_(level)
{
    for (const EnemyPath& road : level.paths) {
        for (std::size_t i = 0; i < road.blocks.size(); ++i)
            pathIds_.at(road.blocks[i]) = static_cast<int>(i) + 1;
        for (auto block = road.blocks.rbegin(); block != road.blocks.rend(); ++block)
            roadColumnsRows_.push_back(columnRowOf(*block));
    }
    resetSeaStarts();
}

void Paths::boundSeaStarts(int waveSize)
{
    seaIndex_ = std::min(seaIndex_, waveSize);
}

std::vector<int> Paths::seaPath(const EnemyKind& kind)
{
    int start = level_.seaStarts[seaIndex_ - 1];
    // Stops at 1: three starts are used as 3, 2, 1, 1. A kind with its own start still uses one
    // up.
    seaIndex_ = std::max(1, seaIndex_ - 1);
    if (kind.seaStart)
        start = kind.seaStart;

    std::vector<int> walk{start};
    std::span<const int> road = path(0);
    // The first neighbour found on the first road wins; with none, the walk is the start block
    // alone.
    for (int beside : {start - gridSide, start + 1, start - 1, start + gridSide}) {
        auto join = std::ranges::find(road, beside);
        if (join == road.end())
            continue;
        walk.insert(walk.end(), join, road.end());
        break;
    }
    return walk;
}

} // namespace velmora::battle
