#pragma once

#include "battle/levels/sheet_data.hpp"
#include "battle/levels/tower_type.hpp"

#include <string_view>

namespace velmora::battle {

/// How a shop row presents its tower: the same in every level that sells it.
struct ShopText {
    std::string_view icon;
    std::string_view title;
    std::string_view description;
};

/// One row of a level's tower shop, and what the tower bought from it keeps for its life.
struct TowerKind {
    std::string_view name;
    TowerType type = TowerType::Arrow;
    std::string_view image = {};       // a still tower's picture under "assets/level3/", without ".png"
    const TowerSheet* sheet = nullptr; // a thrower's sprite
    float range = 0;                   // in units of the battlefield
    double shootingTime = 0;           // ms between shots
    int cost = 0;
    int removeCost = 0;   // paid back on a sale, whatever upgrades it had
    int upgradeCost1 = 0; // to upgrade level 2; 0 where the level has no upgrades
    int upgradeCost2 = 0; // to upgrade level 3
    const ShopText* text = nullptr;
};

} // namespace velmora::battle
