#pragma once

#include "battle/levels/tower_kind.hpp"

#include <string_view>

namespace velmora::battle {

/// What a tower shoots and how it sounds; the same in every level.
struct ShotLook {
    std::string_view image;
    std::string_view sound;
    double wait = 0;   // ms a thrower winds up before its shot leaves
    bool aims = false; // turns by the shot's angle, as Lakshman and Ram do
};

constexpr ShotLook shotLookOf(const TowerKind& kind)
{
    switch (kind.type) {
    case TowerType::Sugreev:
        return {"assets/level3/SUGREEVgada.png", "audio/sgreev_gada_throw", 1000};
    case TowerType::Jamvant:
        return {"assets/level3/JAMVANTgada.png", "audio/jamvant_throw", 1000};
    case TowerType::Hanuman:
        return {"assets/level3/HANUMANstone.png", "audio/hanuman_stone_throw", 500};
    case TowerType::Lakshman:
    case TowerType::Ram:
        return {"assets/level3/arrow.png", "audio/arrow", 1000, true};
    case TowerType::Catapult:
        return {"assets/level3/HANUMANstone.png", "audio/arrow", 1000};
    case TowerType::ElectricWave:
        return {"assets/level3/electric_arrow.png", "audio/arrow"};
    default:
        break;
    }
    // A still tower's shot follows its picture; one the table does not know shoots the arrow.
    if (kind.image == "FIREARROWTOWER")
        return {"assets/level3/fire-arrow.png", "audio/arrow"};
    if (kind.image == "WATERARROWTOWER")
        return {"assets/level3/water-arrow.png", "audio/arrow"};
    if (kind.image == "SERPENTARROWTOWER")
        return {"assets/level3/snake-arrow.png", "audio/arrow"};
    if (kind.image == "cannonTower")
        return {"assets/level3/cannonBall.png", "audio/cannon-blast"};
    return {"assets/level3/arrow.png", "audio/arrow"};
}

} // namespace velmora::battle
