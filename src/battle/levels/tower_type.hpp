#pragma once

#include <optional>
#include <string_view>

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

/// The key that the saved game, the console and the drive tool know a tower type by.
constexpr std::string_view typeKey(TowerType type)
{
    constexpr std::string_view keys[] = {"NA",      "OA",      "CANNON",  "CATAPULT", "ELECTRICWAVE",
                                         "HANUMAN", "JAMVANT", "SUGREEV", "LAKSHMAN", "RAM"};
    return keys[static_cast<int>(type)];
}

constexpr std::optional<TowerType> typeFromKey(std::string_view key)
{
    for (int i = 0; i <= static_cast<int>(TowerType::Ram); ++i)
        if (typeKey(static_cast<TowerType>(i)) == key)
            return static_cast<TowerType>(i);
    return std::nullopt;
}

} // namespace velmora::battle
