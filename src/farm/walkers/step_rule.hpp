#pragma once

#include <string_view>

namespace velmora::farm {

/// Which way a walker faces on a step between two blocks, named as its sprite's sequences are.
enum class Facing { RightToLeftUp, LeftToRightDown, LeftToRightUp, RightToLeftDown };

/// The one rule by which every walker of the farm steps from block to block.
class StepRule {
public:
    static constexpr Facing facing(int from, int to)
    {
        if (from - to == 1)
            return Facing::RightToLeftUp;
        if (to - from == 1)
            return Facing::LeftToRightDown;
        if (from - to == 30)
            return Facing::LeftToRightUp;
        // A step down the column, on the spot or any jump.
        return Facing::RightToLeftDown;
    }

    static constexpr std::string_view sequence(Facing facing)
    {
        switch (facing) {
        case Facing::RightToLeftUp:
            return "rlu";
        case Facing::LeftToRightDown:
            return "lrd";
        case Facing::LeftToRightUp:
            return "lru";
        case Facing::RightToLeftDown:
            break;
        }
        return "rld";
    }

    /// A step towards the back keeps the old layer for a while, or the tile ahead would cover the walker.
    static constexpr bool towardsTheBack(Facing facing)
    {
        return facing == Facing::RightToLeftUp || facing == Facing::LeftToRightUp;
    }

    /// Where a walker stands on a block: a little above its centre, so its feet are on the tile.
    static constexpr float standHeight = 30;
};

} // namespace velmora::farm
