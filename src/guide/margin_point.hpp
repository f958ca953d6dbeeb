#pragma once

#include "engine/geometry.hpp"

namespace velmora {

/// A point of a popup's layout that moves with the letterbox margins, so that a pointer stays beside the
/// button it points at on a wide or a tall window.
struct MarginPoint {
    float x = 0;
    float y = 0;
    /// How many side margins (0, 1 or -1) and top margins are added.
    float bySideMargin = 0;
    float byTopMargin = 0;

    /// The margins are the widths of the bars beside and above the 960 by 540 screen, never negative.
    constexpr Point at(Point margins) const
    {
        return {x + bySideMargin * margins.x, y + byTopMargin * margins.y};
    }
};

} // namespace velmora
