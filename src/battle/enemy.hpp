#pragma once

#include "battle/levels/battle_level_data.hpp"
#include "engine/timers.hpp"

#include <string_view>
#include <vector>

namespace velmora::battle {

/// One enemy on the field: its health and state, where it walks and its own timers.
class Enemy {
public:
    enum class Life {
        Alive,
        Dying,   // from its death until its parts are removed, 500 ms later
        Removed, // its parts are gone; only the empty group stays until the battle ends
    };

    Enemy(const EnemyKind& kind, Scheduler& scheduler);

    const EnemyKind& kind() const { return kind_; }
    bool alive() const { return life == Life::Alive && !removedAtOnce; }

    /// Where it stands now: gliding from block to block, or still.
    Place position(Millis now) const;
    void glideTo(Place to, Millis now, Millis time);
    /// Stands it somewhere at once, as a new enemy is put at its start.
    void placeAt(Place at);
    void pauseGlide(Millis now);
    void resumeGlide(Millis now);

    double health = 100;
    Life life = Life::Alive;
    bool removedAtOnce = false; // without dying, on a lost battle or at the battle's end
    int ramHits = 0;
    bool released = false; // a boss let go of its hold at 30
    std::string_view deathSound;
    bool canShoot = false; // whether towers may choose it
    int currentBlock = 0;  // the block of its current step
    int pathId = 1;
    int layerBlock = 0; // the block whose layer it is drawn in; 0 while it has not stepped on
    int index = 0;      // its place in the enemy list when it came
    float alpha = 1;

    std::vector<int> path;
    int stepsTaken = 0;

    Timers timers;
    TimerId stepTimer;
    TimerId layerTimer;
    TimerId counterFireTimer;

private:
    const EnemyKind& kind_;
    Place from_;
    Place to_;
    Millis glideStart_{0};
    Millis glideTime_{0};
    Millis pausedAt_{0};
    bool gliding_ = false;
    bool glidePaused_ = false;
};

} // namespace velmora::battle
