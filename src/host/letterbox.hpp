#pragma once

#include "engine/geometry.hpp"

namespace velmora::host {

/// How the 960 by 540 screen sits in a window: scaled evenly to fit, with margins where the shapes differ.
/// The margins are part of what the game sees, so the visible box reaches past the screen's edges.
struct Letterbox {
    Box visible{0, 0, 960, 540}; // what the window shows, in logical units
    float pixelsPerUnit = 1;     // device pixels for one logical unit
    float unitsPerPoint =
        1; // logical units for one window point (a high-density screen has several pixels a point)

    /// pixelWidth and pixelHeight are the drawable's; pointWidth and pointHeight the window's as the mouse
    /// sees it.
    static Letterbox fit(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight);

    /// A mouse position in window points, as logical units.
    Point toLogical(float pointX, float pointY) const
    {
        return {visible.left + pointX * unitsPerPoint, visible.top + pointY * unitsPerPoint};
    }
    /// A logical position in device pixels.
    Point toPixels(Point logical) const
    {
        return {(logical.x - visible.left) * pixelsPerUnit, (logical.y - visible.top) * pixelsPerUnit};
    }
};

} // namespace velmora::host
