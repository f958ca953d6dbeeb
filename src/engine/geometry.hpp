/*
 * Supplies the plain value types for positions, boxes, colours and affine maps. A Transform is
 * built from an object's placement, chained outwards with then() to reach the screen, and inverted
 * to bring screen points back into local units. Boxes have y growing downwards, and the box
 * operations treat an empty box as nothing at all. Everything works on values and returns new
 * ones, so no call order matters beyond the order of the transforms.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace velmora {

/// A point or a vector in logical units.
struct Point {
    float x = 0;
    float y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Point, Point) = default;
};

inline float distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Size {
    float width = 0;
    float height = 0;
    friend bool operator==(Size, Size) = default;
};

/// An axis-aligned box by its edges.
struct Box {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Box around(Point centre, Size size)
    {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // A box without area is empty, and so is one whose edges are crossed.
    bool empty() const { return right <= left || bottom <= top; }
    // Edges count as inside, so a box of zero size still contains its one point although empty()
    // is true.
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    Box united(const Box& o) const
    {
        // Skipping empty boxes lets a default Box start a running union without pulling the origin
        // into the result.
        if (empty())
            return o;
        if (o.empty())
            return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    Box intersected(const Box& o) const
    {
        Box b{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
              std::min(bottom, o.bottom)};
        // Disjoint boxes leave crossed edges: spans 0 to 10 and 20 to 30 give left 20, right 10.
        // They are returned as the zero box instead.
        if (b.empty())
            return {};
        return b;
    }
    friend bool operator==(const Box&, const Box&) = default;
};

/// Colour channels from 0 to 1; values above 1 count as 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color clamped(float r, float g, float b, float a = 1)
    {
        auto c = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
        return {c(r), c(g), c(b), c(a)};
    }
    Color times(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
} // namespace colors

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform of(Point position, float rotationDegrees, float xScale, float yScale)
    {
        const float radians = rotationDegrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        // Scales first, then rotates, then moves. With y downwards a positive angle turns
        // clockwise: 90 degrees sends (1, 0) to (0, 1).
        return {cs * xScale, sn * xScale, -sn * yScale, cs * yScale, position.x, position.y};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Order matters: doubling and then an outer shift of 10 takes x = 1 to 12, while the shift
    // followed by the doubling gives 22.
    Transform then(const Transform& outer) const
    {
        // The result applies this transform first, then the outer one.
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx,
                outer.b * tx + outer.d * ty + outer.ty};
    }
    Transform inverted() const
    {
        const float det = a * d - b * c;
        // A scale of zero flattens the plane and cannot be undone; the all-zero result sends every
        // point to the origin rather than dividing by zero.
        if (std::abs(det) < 1e-12f)
            return {0, 0, 0, 0, 0, 0};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is undone in the inverted axes: for x' = 2x + 10 this gives x = 0.5x' - 5.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The length of the transformed unit x vector, so rotation does not affect it and a mirrored
    // axis still reports a positive scale.
    float scaleX() const { return std::hypot(a, b); }
    float scaleY() const { return std::hypot(c, d); }
    friend bool operator==(const Transform&, const Transform&) = default;
};

} // namespace velmora
