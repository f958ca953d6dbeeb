#pragma once

#include "engine/display.hpp"

namespace velmora {

/// The logical screen every layout uses, the letterbox margins around it and the measured frame rate.
class ScreenMetrics {
public:
    explicit ScreenMetrics(const Display& display) : display_(display) {}

    static constexpr float pixelWidth = 960;
    static constexpr float pixelHeight = 540;

    /// Width of the left and of the right margin, read afresh so that a scene built after the
    /// window changed shape fills it.
    float origX() const;
    /// Height of the top and of the bottom margin.
    float origY() const;

    /// Whole frames a second, 60 at start and never above.
    int fps() const { return fps_; }
    void setFps(int fps) { fps_ = fps; }

private:
    const Display& display_;
    int fps_ = 60;
};

} // namespace velmora
