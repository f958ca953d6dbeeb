#pragma once

#include "battle/levels/sheet_data.hpp"
#include "battle/levels/tower_kind.hpp"

namespace velmora::battle::sheets {

// The throwers' sheets, the same in every level.
extern const TowerSheet sugreev, jamvant, hanuman, lakshman, ram, catapult;

} // namespace velmora::battle::sheets

namespace velmora::battle::shopTexts {

// Each shop row's icon and words, the same in every level that sells it.
extern const ShopText arrowPlant, fireArrowPlant, serpentArrowPlant, waterArrowPlant;
extern const ShopText cannonTower, catapultTower, electricWaveTower;
extern const ShopText hanuman, jamvant, sugreev, lakshman, ram;

} // namespace velmora::battle::shopTexts
