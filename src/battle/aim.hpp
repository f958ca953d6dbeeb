#pragma once

#include "battle/levels/battle_level_data.hpp"

#include <cmath>
#include <numbers>

// How shots are aimed and how long they fly, for the towers' shots and the enemies' alike.

namespace velmora::battle {

inline double distanceBetween(Place a, Place b)
{
    return std::hypot(double(b.x) - a.x, double(b.y) - a.y);
}

// The direction from one point to another in whole degrees, rounded up; y grows downwards.
inline int directionOf(Place from, Place to)
{
    return static_cast<int>(
        std::ceil(std::atan2(double(to.y) - from.y, double(to.x) - from.x) * 180 / std::numbers::pi));
}

// Shots fly 1.25 ms a unit of the distance measured when they are aimed.
inline double flightTime(double distance)
{
    return distance / 0.4 * 0.5;
}

} // namespace velmora::battle
