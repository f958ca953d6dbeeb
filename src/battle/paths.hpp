#pragma once

#include "battle/facing.hpp"
#include "battle/layout.hpp"
#include "battle/levels/battle_level_data.hpp"

#include <array>
#include <vector>

namespace velmora::battle {

/// The roads of a level, the sea starts beside them, and where each new enemy walks from.
class Paths {
public:
    explicit Paths(const BattleLevelData& level);

    std::size_t count() const { return level_.paths.size(); }
    std::span<const int> path(std::size_t index) const { return level_.paths[index].blocks; }
    /// A road block's place in its road, from 1; where roads meet, the last road's. 0 off the roads.
    int pathIdOf(int block) const { return pathIds_.at(block); }
    /// Every road block's column and row: each road from its end back to its start, the roads in order.
    const std::vector<ColumnRow>& roadColumnsRows() const { return roadColumnsRows_; }

    /// A new wave's sea enemies take the starts from the last one down again...
    void resetSeaStarts() { seaIndex_ = static_cast<int>(level_.seaStarts.size()); }
    /// ...but from no higher than the wave has enemies.
    void boundSeaStarts(int waveSize);
    int seaIndex() const { return seaIndex_; }
    /// A sea enemy's walk: its start block, then the road from the block beside it. Uses up a start.
    std::vector<int> seaPath(const EnemyKind& kind);

private:
    const BattleLevelData& level_;
    std::array<int, blockCount + 1> pathIds_{};
    std::vector<ColumnRow> roadColumnsRows_;
    int seaIndex_ = 0;
};

} // namespace velmora::battle
