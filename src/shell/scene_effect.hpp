#pragma once

#include "engine/geometry.hpp"

#include <optional>
#include <string_view>

namespace velmora {

/// How one scene gives way to the next. The game uses the plain swap and `Fade`.
enum class Effect {
    None,
    Fade,
    MoveFromRight,
    OverFromRight,
    MoveFromLeft,
    OverFromLeft,
    MoveFromTop,
    OverFromTop,
    MoveFromBottom,
    OverFromBottom,
    Crossfade,
    PageFlipLeft,
    PageFlipRight,
    Flip,
    DownFlip,
};

/// The effect of a name such as "fade" or "moveFromRight"; an unknown name is the plain swap.
Effect effectNamed(std::string_view name);

/// The colour of a fade by name: none is white, "red", "green", "blue", "yellow", "pink" and
/// "white" in any case are those at full strength, any other name is black.
Color fadeColourNamed(std::optional<std::string_view> name);

} // namespace velmora
