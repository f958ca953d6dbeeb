#pragma once

namespace velmora {

/// How a transition moves between its ends: from 0 to 1 over time 0 to 1.
enum class Easing {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    OutBounce
};

float ease(Easing easing, float t);

} // namespace velmora
