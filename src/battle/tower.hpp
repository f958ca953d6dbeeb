#pragma once

#include "battle/levels/battle_level_data.hpp"
#include "engine/timers.hpp"

#include <string_view>

namespace velmora::battle {

/// A tower standing on the field: its range, upgrade level and wear, and its fire timer.
class Tower {
public:
    Tower(const TowerKind& kind, int tile, Place tilePlace, Scheduler& scheduler);

    const TowerKind& kind() const { return kind_; }
    bool throws() const { return isThrower(kind_.type); }
    int tile() const { return tile_; }
    /// The block's centre, from which range and aim are measured.
    Place tilePlace() const { return tilePlace_; }
    /// Where it is drawn, and where enemies aim: a picture stands higher than a sprite.
    Place position() const;

    bool onField = true; // false once sold, broken or taken away at the battle's end
    float distance = 0;  // its range now
    int upgradeLevel = 1;
    int hits = 0; // counter-fire hits taken
    int maxShot = 0;
    bool canShoot = true; // false while a whirlwind holds it
    std::string_view facing;

    Timers timers;
    TimerId fireTimer;

private:
    const TowerKind& kind_;
    int tile_;
    Place tilePlace_;
};

} // namespace velmora::battle
