/*
 * Turns rectangles and outlines into coloured triangles in screen units and appends them to the
 * draw list. Each shape is first mapped to the screen and dropped if it has nothing to draw, then
 * asks for a command to write to, and adds its vertices and the indices that join them. Outlines
 * also lose repeated points and are brought to one winding, because both the ear clipping and the
 * moving of edges depend on it.
 */
#include "engine/draw_context.hpp"

#include <cmath>
#include <vector>

namespace velmora {
namespace {

// Twice the signed area of o, a, b. With y down it is positive when they turn clockwise as seen:
// (0,0), (1,0), (0,1) gives 1.
float cross(Point o, Point a, Point b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum with the last point joined to the first: the unit square (0,0), (1,0), (1,1), (0,1)
// gives 1, and the reverse order -1.
float signedArea(const std::vector<Point>& points)
{
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i], b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Works for either winding, and a point on an edge counts as inside, because a zero is neither
// negative nor positive.
bool inTriangle(Point p, Point a, Point b, Point c)
{
    const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

/// Ear clipping of a simple polygon given counter-clockwise in screen units (y down: positive area).
std::vector<int> triangulate(const std::vector<Point>& points)
{
    std::vector<int> result;
    std::vector<int> left(points.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = static_cast<int>(i);
    std::size_t guard = 0;
    while (left.size() > 3 && guard++ < points.size() * points.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const int ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                      ic = left[(i + 1) % left.size()];
            const Point a = points[ia], b = points[ib], c = points[ic];
            if (cross(a, b, c) <= 0)
                continue;
            bool empty = true;
            for (int other : left) {
                if (other != ia && other != ib && other != ic && inTriangle(points[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty)
                continue;
            // For a square 0, 1, 2, 3 the first ear is 3, 0, 1; corner 0 goes, and 1, 2, 3 remain
            // as the closing triangle.
            result.insert(result.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped)
            break; // not simple: give up on the rest rather than draw garbage
    }
    if (left.size() == 3)
        result.insert(result.end(), {left[0], left[1], left[2]});
    return result;
}

/// The outline on the screen without repeated points: a pill's arcs meet where its straight sides have no
/// length, and an edge of no length has no direction to move its rim along.
std::vector<Point> onScreen(std::span<const Point> outline, const Transform& toScreen)
{
    std::vector<Point> points;
    points.reserve(outline.size());
    for (const Point& p : outline) {
        const Point q = toScreen.apply(p);
        if (points.empty() || distance(points.back(), q) > 1e-3f)
            points.push_back(q);
    }
    // The loop above compares neighbours only, so an outline that ends by repeating its first
    // point is trimmed here.
    while (points.size() > 1 && distance(points.front(), points.back()) <= 1e-3f)
        points.pop_back();
    return points;
}

/// Each vertex moved along the mitred normal of its two edges, outwards by distance.
std::vector<Point> offset(const std::vector<Point>& points, float distance)
{
    std::vector<Point> moved(points.size());
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point prev = points[(i + n - 1) % n], here = points[i], next = points[(i + 1) % n];
        auto normal = [](Point a, Point b) {
            const Point d = b - a;
            const float length = std::hypot(d.x, d.y);
            return length > 0 ? Point{d.y / length, -d.x / length} : Point{};
        };
        // The points run clockwise on screen (positive area with y down), so the outward normal is (dy, -dx).
        const Point n1 = normal(prev, here), n2 = normal(here, next);
        Point mitre = n1 + n2;
        const float length = std::hypot(mitre.x, mitre.y);
        // The edges double back on each other, so their normals cancel and give no mitre
        // direction; the first edge's normal stands in.
        if (length < 1e-4f) {
            moved[i] = here + n1 * distance;
            continue;
        }
        mitre = mitre * (1 / length);
        // Dividing by the cosine of half the turn moves both edges by the full distance: a right
        // angle moves its corner 1.41 times as far. The floor of 0.25 limits a sharp spike to four
        // times.
        const float cosHalf = std::max(0.25f, mitre.x * n1.x + mitre.y * n1.y);
        moved[i] = here + mitre * (distance / cosHalf);
    }
    return moved;
}

} // namespace

DrawCommand& DrawContext::begin(const TextureRef& texture)
{
    // Consecutive commands of one texture and clip share one mesh, so a screen of tiles is one draw call.
    if (!list.empty()) {
        // Only the last command may be extended; joining an earlier one would change what is drawn
        // over what. The size is tested before a shape is added, so a mesh can pass 60000 by that
        // shape's vertices.
        DrawCommand& last = list.back();
        if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip) &&
            last.vertices.size() < 60000)
            return last;
    }
    DrawCommand& command = list.emplace_back();
    command.texture = texture;
    command.clipped = clipped;
    command.clip = clip;
    return command;
}

bool DrawContext::visible(const Box& screenBox) const
{
    const Box area = clipped ? clip.intersected(screen) : screen;
    return !area.intersected(screenBox).empty();
}

void DrawContext::quad(const TextureRef& texture, const Transform& toScreen, const Box& box,
                       const Color& color, Box uv)
{
    const Corners corners{toScreen.apply({box.left, box.top}), toScreen.apply({box.right, box.top}),
                          toScreen.apply({box.right, box.bottom}), toScreen.apply({box.left, box.bottom})};
    Box bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& p : corners)
        bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x),
                  std::max(bounds.bottom, p.y)};
    if (!visible(bounds))
        return;
    quadCorners(texture, corners, color, uv);
}

void DrawContext::quadCorners(const TextureRef& texture, const Corners& corners, const Color& color, Box uv)
{
    if (color.a <= 0)
        return;
    DrawCommand& command = begin(texture);
    // Indices count from the command's first vertex, and a shared command may already hold the
    // vertices of earlier shapes.
    const int base = static_cast<int>(command.vertices.size());
    const Point uvs[4] = {{uv.left, uv.top}, {uv.right, uv.top}, {uv.right, uv.bottom}, {uv.left, uv.bottom}};
    for (int i = 0; i < 4; ++i)
        command.vertices.push_back({corners[i], uvs[i], color});
    command.indices.insert(command.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DrawContext::polygon(std::span<const Point> outline, const Transform& toScreen, const Color& color,
                          bool softRim)
{
    if (outline.size() < 3 || color.a <= 0)
        return;
    std::vector<Point> points = onScreen(outline, toScreen);
    // A small scale can merge points, so the count is checked again after the transform.
    if (points.size() < 3)
        return;
    Box bounds;
    for (const Point& p : points)
        bounds = bounds.united({p.x, p.y, p.x + 0.001f, p.y + 0.001f});
    if (!visible(bounds))
        return;
    // A mirroring transform flips the winding. Left negative, the offsets would swap inside and
    // outside, and a convex outline of more than three points would yield no ears and lose its
    // fill.
    if (signedArea(points) < 0)
        std::reverse(points.begin(), points.end());

    DrawCommand& command = begin({});
    const int base = static_cast<int>(command.vertices.size());
    // The solid part stops half a pixel inside the outline and the rim ends half a pixel outside,
    // so the fade is centred on the true edge.
    const std::vector<Point> inner = softRim ? offset(points, -pixel / 2) : points;
    for (const Point& p : inner)
        command.vertices.push_back({p, {}, color});
    // Triangulated from the unmoved points; the indices fit the inner vertices because offset
    // keeps the count and order.
    for (int index : triangulate(points))
        command.indices.push_back(base + index);
    if (!softRim)
        return;

    // A rim one pixel wide that fades to nothing gives smooth edges at any scale.
    const std::vector<Point> outer = offset(points, pixel / 2);
    const int rim = static_cast<int>(command.vertices.size());
    Color clear = color;
    // The rim keeps the fill's red, green and blue, so only the opacity changes across it.
    clear.a = 0;
    for (const Point& p : outer)
        command.vertices.push_back({p, {}, clear});
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        command.indices.insert(command.indices.end(),
                               {base + i, rim + i, rim + j, base + i, rim + j, base + j});
    }
}

void DrawContext::stroke(std::span<const Point> outline, const Transform& toScreen, const Color& color,
                         float width)
{
    if (outline.size() < 2 || width <= 0 || color.a <= 0)
        return;
    std::vector<Point> points = onScreen(outline, toScreen);
    if (points.size() < 2)
        return;
    if (signedArea(points) < 0)
        std::reverse(points.begin(), points.end());
    // The width follows the horizontal scale alone: 4 at a scale of 0.5 becomes 2, one unit to
    // each side of the outline.
    const float screenWidth = width * toScreen.scaleX();
    const std::vector<Point> outer = offset(points, screenWidth / 2),
                             inner = offset(points, -screenWidth / 2);
    DrawCommand& command = begin({});
    const int base = static_cast<int>(command.vertices.size());
    const int n = static_cast<int>(points.size());
    for (const Point& p : outer)
        command.vertices.push_back({p, {}, color});
    for (const Point& p : inner)
        command.vertices.push_back({p, {}, color});
    // Outer vertices start at base and inner ones at base + n. The wrap of j joins the last point
    // to the first, so the stroke is a closed loop.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        command.indices.insert(command.indices.end(),
                               {base + i, base + n + i, base + n + j, base + i, base + n + j, base + j});
    }
}

} // namespace velmora
