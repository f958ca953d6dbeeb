#pragma once

#include "battle/enemy.hpp"
#include "battle/levels/battle_level_data.hpp"
#include "battle/tower.hpp"

#include <string_view>

namespace velmora::battle {

/// A shot in flight, from a tower at an enemy or from an enemy at a tower.
struct Shot {
    int id = 0;
    std::string_view image;
    Place from;
    Place to;
    double flight = 0;  // ms, at an even pace
    int rotation = 0;   // degrees, clockwise
    int layerBlock = 0; // the block in whose layer it flies
    bool red = false;
    bool whirlwind = false;
};

/// What a battle shows and plays of what happens in it; the scene draws, tests listen or not.
class BattleView {
public:
    virtual ~BattleView() = default;

    virtual void pointsChanged(int /*points*/) {}
    virtual void baseHealthChanged(float /*share*/) {}
    /// The strip previews the wave after the one started last.
    virtual void previewWave(int /*wave*/, bool /*finalWave*/) {}

    virtual void enemySpawned(Enemy&) {}
    virtual void enemyStepped(Enemy&, std::string_view /*facing*/, double /*glide*/) {}
    virtual void enemySplashed(Place /*at*/, int /*block*/) {}
    virtual void enemyLayered(Enemy&) {}
    virtual void enemyHealthChanged(Enemy&) {}
    /// It blinks out; it is gone 500 ms later.
    virtual void enemyDied(Enemy&) {}
    virtual void enemyRemoved(Enemy&) {}

    virtual void towerPlaced(Tower&) {}
    virtual void towerTurned(Tower&, bool /*play*/) {}
    /// Back to the first frame of its sequence, after a throw or a dropped one.
    virtual void towerRested(Tower&) {}
    virtual void towerWorn(Tower&) {}
    virtual void towerBroken(Tower&) {}
    virtual void towerRemoved(Tower&) {}

    virtual void shotFired(const Shot&) {}
    virtual void shotLanded(const Shot&) {}

    virtual void playSound(std::string_view /*path*/) {}
    virtual void alertShortOfPoints() {}

    virtual void paused() {}
    virtual void resumed() {}
    virtual void levelWon() {}
    virtual void levelLost() {}
};

} // namespace velmora::battle
