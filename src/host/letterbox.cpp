/*
 * Works out which logical box a window shows and where that box lies in its pixels. A resize
 * refits the box already in use, which may leave bars; laying out anew first takes a box of the
 * window's own shape, then fits it the same way.
 */
#include "host/letterbox.hpp"

#include "engine/display.hpp"

#include <algorithm>
#include <cmath>

namespace velmora::host {

Box Letterbox::windowBox(int pixelWidth, int pixelHeight)
{
    const float width = static_cast<float>(std::max(1, pixelWidth));
    const float height = static_cast<float>(std::max(1, pixelHeight));
    // The tighter direction sets the scale and the other gains equal margins: 1280 by 540 gives
    // scale 1 and a box from -160 to 1120 across, 0 to 540 down.
    const float scale = std::min(width / Display::width, height / Display::height);
    const float shownWidth = width / scale, shownHeight = height / scale;
    const float left = -(shownWidth - Display::width) / 2, top = -(shownHeight - Display::height) / 2;
    return {left, top, left + shownWidth, top + shownHeight};
}

Letterbox Letterbox::fit(Box box, const WindowSize& window)
{
    const int width = std::max(1, window.pixelWidth), height = std::max(1, window.pixelHeight);
    Letterbox fitted;
    fitted.visible = box;
    // A 960 by 540 box in 1920 by 1200 pixels gets scale 2, an area of 1920 by 1080 and a top bar
    // of 60.
    fitted.pixelsPerUnit = std::min(static_cast<float>(width) / std::max(1.0f, box.width()),
                                    static_cast<float>(height) / std::max(1.0f, box.height()));
    // The area is whole pixels: along the direction that fits exactly it is the whole drawable.
    fitted.areaWidth =
        std::clamp(static_cast<int>(std::lround(box.width() * fitted.pixelsPerUnit)), 1, width);
    fitted.areaHeight =
        std::clamp(static_cast<int>(std::lround(box.height() * fitted.pixelsPerUnit)), 1, height);
    fitted.areaLeft = (width - fitted.areaWidth) / 2;
    fitted.areaTop = (height - fitted.areaHeight) / 2;
    // The window keeps the drawable's shape, so one ratio of pixels to points serves both directions.
    const float pixelsPerPoint =
        static_cast<float>(width) / static_cast<float>(std::max(1, window.pointWidth));
    fitted.unitsPerPoint = pixelsPerPoint / fitted.pixelsPerUnit;
    return fitted;
}

void ScreenFit::resize(const WindowSize& window)
{
    window_ = window;
    letterbox_ = Letterbox::fit(letterbox_.visible, window_);
}

bool ScreenFit::layOutAnew()
{
    const Box before = letterbox_.visible;
    letterbox_ = Letterbox::fit(Letterbox::windowBox(window_.pixelWidth, window_.pixelHeight), window_);
    // The first call, from the constructor, compares with the default box, and its answer is
    // dropped.
    return !(letterbox_.visible == before);
}

} // namespace velmora::host
