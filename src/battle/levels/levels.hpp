#pragma once

#include "battle/levels/battle_level_data.hpp"

#include <array>

namespace velmora::battle {

/// The four battles, by the scene names that open them.
extern const BattleLevelData level3, level4, level5, level6;

inline const std::array<const BattleLevelData*, 4> battleLevels{&level3, &level4, &level5, &level6};

} // namespace velmora::battle
