#pragma once

#include "engine/geometry.hpp"

#include <string>

namespace velmora {

class DisplayObject;

enum class Phase { Began, Moved, Ended, Cancelled };

/// One touch of one finger, in logical screen units.
struct TouchEvent {
    Phase phase = Phase::Began;
    int id = 0;
    Point position;
    Point start;
    DisplayObject* target = nullptr;
};

/// A press and release within a short distance.
struct TapEvent {
    Point position;
    int numTaps = 1;
    DisplayObject* target = nullptr;
};

/// A key of the device; the game knows only "back".
struct KeyEvent {
    std::string name;
    Phase phase = Phase::Began; // Began for down, Ended for up
};

} // namespace velmora
