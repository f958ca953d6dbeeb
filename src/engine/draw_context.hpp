#pragma once

#include "engine/draw_list.hpp"
#include "engine/geometry.hpp"

#include <array>
#include <span>

namespace velmora {

/// Collects the draw commands of one frame, with the clip box in force.
struct DrawContext {
    DrawList list;
    float pixel = 0.5f; // one screen pixel in logical units, for the soft rims of shapes
    bool clipped = false;
    Box clip;
    Box screen{0, 0, 960, 540}; // what the window shows, margins included

    /// A picture or text stretched over the box, with the given corner of the texture at each corner.
    void quad(const TextureRef& texture, const Transform& toScreen, const Box& box, const Color& color,
              Box uv = {0, 0, 1, 1});
    using Corners = std::array<Point, 4>;
    /// A picture over four corners already on the screen: top left, top right, bottom right, bottom left.
    void quadCorners(const TextureRef& texture, const Corners& corners, const Color& color, Box uv);
    /// A filled convex or concave outline, with a soft rim unless it is an upright rectangle.
    void polygon(std::span<const Point> outline, const Transform& toScreen, const Color& color, bool softRim);
    /// A band of the given width centred on the outline.
    void stroke(std::span<const Point> outline, const Transform& toScreen, const Color& color, float width);
    /// Whether a box in screen units can be seen at all.
    bool visible(const Box& screenBox) const;

private:
    DrawCommand& begin(const TextureRef& texture);
};

} // namespace velmora
