/*
 * Flattens a level's block lists into one ordered list of writes, then replays it over the grid,
 * so a block named twice keeps its last kind and one never named stays empty.
 */
#include "battle/layout.hpp"

namespace velmora::battle {

Layout::Layout(const BattleLevelData& level) : level_(level)
{
    auto write = [&](std::span<const int> blocks, TileKind kind) {
        for (int block : blocks)
            writes_.push_back({block, kind});
    };
    // A list is written only if its kind appears in layoutOrder.
    for (TileKind kind : level.layoutOrder) {
        switch (kind) {
        case TileKind::Path:
            for (const EnemyPath& path : level.paths)
                write(path.blocks, kind);
            break;
        case TileKind::Tree:
            write(level.trees, kind);
            break;
        case TileKind::TowerBlock:
            write(level.towerBlocks, kind);
            break;
        case TileKind::NonBlock:
            write(level.closedBlocks, kind);
            break;
        }
    }
    for (const LayoutWrite& entry : writes_)
        kinds_.at(entry.block) = entry.kind;
}

bool Layout::takesTowers(int block) const
{
    auto kind = kindOf(block);
    if (!kind)
        return level_.freeLandTakesTowers;
    return kind == TileKind::TowerBlock;
}

// Passing nullopt counts the free land.
int Layout::count(std::optional<TileKind> kind) const
{
    int n = 0;
    // Blocks count from 1; slot 0 is only there so that a block number can serve as the index.
    for (int block = 1; block <= blockCount; ++block)
        n += kinds_[block] == kind;
    return n;
}

int Layout::towerPlaces() const
{
    int n = 0;
    for (int block = 1; block <= blockCount; ++block)
        n += takesTowers(block);
    return n;
}

} // namespace velmora::battle
