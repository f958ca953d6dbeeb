#pragma once

#include "battle/levels/battle_level_data.hpp"

#include <array>
#include <optional>
#include <vector>

namespace velmora::battle {

inline constexpr int gridSide = 19;
inline constexpr int blockCount = gridSide * gridSide;

/// One write of the layout into the saved map: a block and what it becomes.
struct LayoutWrite {
    int block = 0;
    TileKind kind = TileKind::Path;
};

/// A level's layout: which blocks are road, trees, tower blocks or closed ground.
class Layout {
public:
    explicit Layout(const BattleLevelData& level);

    /// Every entry of every list, in the order the level writes them; a later write wins.
    const std::vector<LayoutWrite>& writes() const { return writes_; }
    /// What a block ends as; free land where nothing was written.
    std::optional<TileKind> kindOf(int block) const { return kinds_.at(block); }
    /// Whether a tap on the block opens the shop.
    bool takesTowers(int block) const;
    int count(std::optional<TileKind> kind) const;
    int towerPlaces() const;

private:
    const BattleLevelData& level_;
    std::vector<LayoutWrite> writes_;
    std::array<std::optional<TileKind>, blockCount + 1> kinds_{};
};

} // namespace velmora::battle
