/*
 * Starts a tower at its kind's range and derives its drawn place, 50 or 75 above the tile's
 * centre.
 */
#include "battle/tower.hpp"

namespace velmora::battle {

Tower::Tower(const TowerKind& kind, int tile, Place tilePlace, Scheduler& scheduler)
    : distance(kind.range), timers(scheduler), kind_(kind), tile_(tile), tilePlace_(tilePlace)
{}

Place Tower::position() const
{
    return {tilePlace_.x, tilePlace_.y - (throws() ? 50.0f : 75.0f)};
}

} // namespace velmora::battle
