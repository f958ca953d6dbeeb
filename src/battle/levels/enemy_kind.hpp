#pragma once

#include "battle/levels/sheet_data.hpp"
#include "battle/levels/tower_type.hpp"

#include <string_view>

namespace velmora::battle {

/// The health that one hit of each tower type takes from an enemy of a kind; 0 where it takes none.
struct Damage {
    double na = 0; // the Arrow Plant
    double oa = 0; // the other arrow plants
    double canon = 0;
    double electricWave = 0;
    double hanuman = 0;
    double jamvant = 0;
    double sugreev = 0;
    double lakshman = 0;
    double ram = 0;

    /// cannonAsArrows: where a level's kinds know no cannon, its balls strike as the fire arrows do.
    constexpr double of(TowerType type, bool cannonAsArrows) const
    {
        switch (type) {
        case TowerType::Arrow:
            return na;
        case TowerType::OtherArrow:
            return oa;
        case TowerType::Cannon:
            return cannonAsArrows ? oa : canon;
        case TowerType::Catapult:
            return canon;
        case TowerType::ElectricWave:
            return electricWave;
        case TowerType::Hanuman:
            return hanuman;
        case TowerType::Jamvant:
            return jamvant;
        case TowerType::Sugreev:
            return sugreev;
        case TowerType::Lakshman:
            return lakshman;
        case TowerType::Ram:
            return ram;
        }
        return 0;
    }
};

/// Where an enemy of a kind comes onto the field.
enum class Entry {
    Land, // the first block of one of the level's paths
    Sea,  // the next of the level's sea starts, unless the kind names its own block
};

/// One kind of enemy of a level: its look, its gait, what hurts it, what it pays and whether it is the boss.
struct EnemyKind {
    std::string_view id; // as the waves name it; also its wave icon's file name
    const EnemySheet* sheet = nullptr;
    float scale = 1;
    float lift = 30; // units above the block's centre at which it walks
    std::string_view deathSound = "audio/mkillingsnd12";
    std::string_view entrySound = {};
    int ramHitsToRelease = 0; // a boss is held at 30 health until Ram has hit it this often; 0: no boss
    Entry entry = Entry::Land;
    int seaStart = 0; // a sea kind that always rises at this block
    Damage damage;
    int reward = 0;

    constexpr bool isBoss() const { return ramHitsToRelease > 0; }
};

} // namespace velmora::battle
