#pragma once

#include "engine/geometry.hpp"

#include <array>
#include <string_view>

namespace velmora {

/// One of the menu's six level buttons.
struct MenuLevel {
    int level;
    std::string_view title;
    /// Both farming campaigns open the one farm, which plays the level that "level.txt" names.
    std::string_view scene;
    Point at;
};

inline constexpr std::array menuLevels{
    MenuLevel{1, "Farming Campaign 1", "scripts.gameplaylevel1", {230, 280}},
    MenuLevel{2, "Farming Campaign 2", "scripts.gameplaylevel1", {480, 280}},
    MenuLevel{3, "War with Bali", "scripts.level3.gameplaylevel3", {730, 280}},
    MenuLevel{4, "The Ocean War", "scripts.level4.gameplaylevel4", {230, 420}},
    MenuLevel{5, "First War in Lanka", "scripts.level5.gameplaylevel5", {480, 420}},
    MenuLevel{6, "Battle with Meghnath", "scripts.level6.gameplaylevel6", {730, 420}},
};

} // namespace velmora
