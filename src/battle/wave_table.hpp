#pragma once

#include "battle/levels/battle_level_data.hpp"

#include <string_view>
#include <vector>

namespace velmora::battle {

/// A level's waves, each its kind ids in spawn order.
class WaveTable {
public:
    explicit WaveTable(const BattleLevelData& level);

    int count() const { return static_cast<int>(waves_.size()); }
    /// Wave n, from 1.
    const std::vector<std::string_view>& wave(int n) const { return waves_.at(n - 1); }

private:
    std::vector<std::vector<std::string_view>> waves_;
};

} // namespace velmora::battle
