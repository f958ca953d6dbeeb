#pragma once

#include "engine/geometry.hpp"

namespace velmora::host {

/// The window as it is now: its drawable in device pixels, and its size in points as the mouse sees it.
struct WindowSize {
    int pixelWidth = 960;
    int pixelHeight = 540;
    int pointWidth = 960;
    int pointHeight = 540;
};

/// How a logical box sits in a window: scaled evenly to fit and centred, with black bars where the
/// shapes differ. Fitted to the window's own shape, the box is the 960 by 540 screen with the margins
/// around it, which are part of what the game sees, and there are no bars.
struct Letterbox {
    Box visible{0, 0, 960, 540}; // what the window shows, in logical units
    float pixelsPerUnit = 1;     // device pixels for one logical unit
    float unitsPerPoint =
        1; // logical units for one window point (a high-density screen has several pixels a point)
    /// Where the box lies in the drawable, in whole device pixels; outside it lie the bars.
    int areaLeft = 0, areaTop = 0, areaWidth = 960, areaHeight = 540;

    /// The box a window with a drawable of this size shows whole: the screen and its margins.
    static Box windowBox(int pixelWidth, int pixelHeight);
    /// The box laid out earlier, fitted into the window as it is now.
    static Letterbox fit(Box box, const WindowSize& window);
    /// The window's own box fitted into it. pixelWidth and pixelHeight are the drawable's; pointWidth and
    /// pointHeight the window's as the mouse sees it.
    static Letterbox fit(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight)
    {
        const WindowSize window{pixelWidth, pixelHeight, pointWidth, pointHeight};
        return fit(windowBox(pixelWidth, pixelHeight), window);
    }

    /// A mouse position in window points, as logical units; a point on a bar lies outside the box.
    Point toLogical(float pointX, float pointY) const
    {
        return {visible.left + pointX * unitsPerPoint - static_cast<float>(areaLeft) / pixelsPerUnit,
                visible.top + pointY * unitsPerPoint - static_cast<float>(areaTop) / pixelsPerUnit};
    }
    /// A logical position in device pixels from the area's corner, where the renderer's drawing starts.
    Point toPixels(Point logical) const
    {
        return {(logical.x - visible.left) * pixelsPerUnit, (logical.y - visible.top) * pixelsPerUnit};
    }
};

/// The box the running scene was laid out for, kept while the window changes shape, and the box the
/// window would give a scene built now. A scene keeps its box whole, with bars beside it, until the next
/// scene is built; that one is laid out for the window's whole shape, so its margins fill the window.
class ScreenFit {
public:
    explicit ScreenFit(const WindowSize& window) : window_(window) { layOutAnew(); }

    /// The window changed shape: the running scene's box is fitted into it.
    void resize(const WindowSize& window);
    /// A scene is about to be built: it gets the window's whole shape. Answers whether the box changed.
    bool layOutAnew();

    const Letterbox& letterbox() const { return letterbox_; }
    /// The box the running scene was laid out for.
    Box laidOut() const { return letterbox_.visible; }

private:
    WindowSize window_;
    Letterbox letterbox_;
};

} // namespace velmora::host
