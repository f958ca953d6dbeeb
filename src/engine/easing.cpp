/*
 * Turns the elapsed fraction of a transition into its progress along the chosen curve, keeping no
 * state between calls.
 */
#include "engine/easing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

float ease(Easing easing, float t)
{
    // Times outside 0 to 1 are held to the ends, so a late frame still yields the final value.
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::InQuad:
        return t * t;
    case Easing::OutQuad:
        return t * (2 - t);
    case Easing::InOutQuad:
        // Both halves give 0.5 at t = 0.5, so the curve has no jump.
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::InCubic:
        return t * t * t;
    case Easing::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Easing::InExpo:
        // The power at t = 0 is 2^-10, about 0.001, so the exact 0 is returned separately.
        return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Easing::OutExpo:
        return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Easing::InOutExpo:
        if (t == 0 || t == 1)
            return t;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Easing::InSine:
        return 1 - std::cos(t * pi / 2);
    case Easing::OutSine:
        return std::sin(t * pi / 2);
    case Easing::InOutSine:
        return -(std::cos(pi * t) - 1) / 2;
    case Easing::OutBack: {
        constexpr float c1 = 1.70158f, c3 = c1 + 1;
        // Overshoots before it settles: t = 0.5 gives about 1.09, so callers must accept values
        // above 1.
        return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    case Easing::OutBounce: {
        constexpr float n = 7.5625f, d = 2.75f;
        if (t < 1 / d)
            return n * t * t;
        // Each bounce is a parabola about its own middle.
        auto arc = [&](float middle, float top) { return n * (t - middle) * (t - middle) + top; };
        if (t < 2 / d)
            return arc(1.5f / d, 0.75f);
        if (t < 2.5f / d)
            return arc(2.25f / d, 0.9375f);
        // Lands on 1: at t = 1 the distance from the middle is 0.04545, and 7.5625 * 0.04545^2 +
        // 0.984375 = 1.
        return arc(2.625f / d, 0.984375f);
    }
    }
    return t;
}

} // namespace velmora
