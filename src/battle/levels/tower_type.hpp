#pragma once

namespace velmora::battle {

/// What fired a hit; an enemy's kind says how much health each takes.
enum class TowerType {
    Arrow,        // "NA": the Arrow Plant
    OtherArrow,   // "OA": the Fire, Serpent and Water Arrow Plants
    Cannon,       // "CANNON"
    Catapult,     // "CATAPULT"
    ElectricWave, // "ELECTRICWAVE"
    Hanuman,
    Jamvant,
    Sugreev,
    Lakshman,
    Ram,
};

constexpr bool isHero(TowerType type)
{
    return type >= TowerType::Hanuman;
}

/// Heroes and the catapult are sprites that throw; the others are still pictures that shoot at once.
constexpr bool isThrower(TowerType type)
{
    return isHero(type) || type == TowerType::Catapult;
}

} // namespace velmora::battle
