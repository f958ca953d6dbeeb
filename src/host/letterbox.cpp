#include "host/letterbox.hpp"

#include "engine/display.hpp"

#include <algorithm>

namespace velmora::host {

Letterbox Letterbox::fit(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight)
{
    Letterbox box;
    const float width = static_cast<float>(std::max(1, pixelWidth));
    const float height = static_cast<float>(std::max(1, pixelHeight));
    box.pixelsPerUnit = std::min(width / Display::width, height / Display::height);
    const float shownWidth = width / box.pixelsPerUnit, shownHeight = height / box.pixelsPerUnit;
    const float left = -(shownWidth - Display::width) / 2, top = -(shownHeight - Display::height) / 2;
    box.visible = {left, top, left + shownWidth, top + shownHeight};
    box.unitsPerPoint = shownWidth / static_cast<float>(std::max(1, pointWidth));
    (void)pointHeight; // the window keeps the drawable's shape, so one ratio serves both directions
    return box;
}

} // namespace velmora::host
