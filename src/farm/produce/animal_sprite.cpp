/*
 * Tests a touch in two steps: first against the frame's box, then against the opacity of the
 * sheet's pixel under it.
 */
#include "farm/produce/animal_sprite.hpp"

#include "engine/display.hpp"

#include <algorithm>
#include <cmath>

namespace velmora::farm {

bool AnimalSprite::hitsLocal(Point local) const
{
    const Box box = contentBox();
    if (!box.contains(local) || !display())
        return false;
    Pictures& pictures = display()->pictures();
    const auto sheet = pictures.size(label());
    // Without usable sizes the pixel can't be found, so the whole box takes the touch.
    if (!sheet || sheet->width <= 0 || sheet->height <= 0 || box.width() <= 0)
        return true;
    // The frame shown, found on the sheet as the sprite cuts it: whole frames across, then down.
    const int columns = std::max(1, static_cast<int>(std::floor(sheet->width / box.width() + 0.01f)));
    // Frames count from 1: with three columns, frame 5 has index 4, so column 1 of row 1.
    const int index = sheetFrame() - 1;
    const int across = index % columns, down = index / columns;
    const auto column = static_cast<float>(across), row = static_cast<float>(down);
    const Point uv{(column * box.width() + local.x - box.left) / sheet->width,
                   (row * box.height() + local.y - box.top) / sheet->height};
    return pictures.opacityAt(label(), uv) > 0.5f;
}

} // namespace velmora::farm
