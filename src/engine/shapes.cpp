/*
 * Draws flat shapes from an outline that each kind of shape computes afresh from its current size.
 * The shared draw step fills that outline with a colour, or covers the box with a picture, and
 * then strokes the edge on top. Tiled pictures are laid out as a grid of small quads under a
 * temporary clip. Circles and polygons also test hits against their true form instead of their
 * box.
 */
#include "engine/shapes.hpp"

#include "engine/draw_context.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

std::vector<Point> boxOutline(const Box& b)
{
    return {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
}

/// Where a tile's corner samples the picture: repeat, mirror or hold at the edge.
float wrapCoordinate(ImageFill::Wrap wrap, long cell)
{
    // Odd cells start from the far edge. In C++ -3 % 2 is -1, so comparing with 0 also works for
    // cells left of or above the centre.
    if (wrap == ImageFill::Wrap::Mirror)
        return (cell % 2 == 0) ? 0.0f : 1.0f;
    return 0.0f;
}

} // namespace

void Shape::draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const
{
    const float alphaNow = parentAlpha * alpha;
    if (alphaNow <= 0.01f)
        return; // nearly clear objects are still hit, but not drawn
    const std::vector<Point> points = outline();
    // The flag passed to polygon() is false just for a shape that reports itself upright, under a
    // transform whose b and c are almost zero.
    const bool plainUpright = upright() && std::abs(toScreen.b) < 1e-6f && std::abs(toScreen.c) < 1e-6f;
    if (imageFill) {
        drawImageFill(context, toScreen, alphaNow);
    } else {
        Color colour = fill;
        colour.a *= alphaNow;
        context.polygon(points, toScreen, colour, !plainUpright);
    }
    if (strokeWidth > 0) {
        Color colour = strokeColor;
        colour.a *= alphaNow;
        context.stroke(points, toScreen, colour, strokeWidth);
    }
}

// The fill colour is passed along with the picture, its alpha scaled by the inherited one. Tiles
// are placed around the box's centre, bent, turned, and then taken to the screen.
void Shape::drawImageFill(DrawContext& context, const Transform& toScreen, float alphaNow) const
{
    const ImageFill& f = *imageFill;
    const Box box = contentBox();
    const float tileW = box.width() * f.scaleX, tileH = box.height() * f.scaleY;
    Color colour = fill;
    colour.a *= alphaNow;
    TextureRef texture{TextureRef::Kind::Picture, f.path, {}};
    // With both axes clamped, one quad spans the whole box, and scale, rotation, offset and wobble
    // play no part.
    if (f.wrapX == ImageFill::Wrap::Clamp && f.wrapY == ImageFill::Wrap::Clamp) {
        context.quad(texture, toScreen, box, colour);
        return;
    }
    // Tiny tiles would make the cell counts below explode, and a zero size would divide by zero.
    if (tileW <= 0.5f || tileH <= 0.5f)
        return;

    // Tiles laid in the fill's own turned frame, then clipped to the shape's box on screen.
    const Point centre = box.centre();
    // Half the diagonal covers the box at any rotation; the extra tile makes up for the offset and
    // the last term for the wobble. A 100 by 100 box with tiles of 25 gives about 95.7, so 4 cells
    // each way from the centre.
    const float reach = std::hypot(box.width(), box.height()) / 2 + std::max(tileW, tileH) + f.wobble;
    const long cellsX = static_cast<long>(std::ceil(reach / tileW)),
               cellsY = static_cast<long>(std::ceil(reach / tileH));
    const Transform turn = Transform::of(centre, f.rotation, 1, 1);
    const Transform tileToScreen = turn.then(toScreen);

    const Point a = toScreen.apply({box.left, box.top}), b = toScreen.apply({box.right, box.bottom});
    const Box mine{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    const bool wasClipped = context.clipped;
    const Box wasClip = context.clip;
    // Narrowing an existing clip, not replacing it, keeps the tiles inside whatever already limits
    // the drawing. The context is shared, so both saved values must be put back after the loops.
    context.clip = wasClipped ? wasClip.intersected(mine) : mine;
    context.clipped = true;

    // An x of 2.25 gives an offset of a quarter tile and a shift of 2. Subtracting the shift from
    // the cell number keeps mirrored tiles from flipping as a drift passes a whole number.
    const float offsetX = (f.x - std::floor(f.x)) * tileW, offsetY = (f.y - std::floor(f.y)) * tileH;
    const long shiftX = static_cast<long>(std::floor(f.x)), shiftY = static_cast<long>(std::floor(f.y));
    // Each tile is cut in n x n pieces so that a wobble bends smoothly; a faint wobble needs few cuts,
    // and a fine fill of many small tiles would otherwise cost thousands of pieces a frame.
    const int n = std::clamp(static_cast<int>(std::lround(f.wobble / 3)), 1, 4);
    for (long j = -cellsY; j <= cellsY; ++j) {
        for (long i = -cellsX; i <= cellsX; ++i) {
            const float left = i * tileW + offsetX, top = j * tileH + offsetY;
            const float u0 = wrapCoordinate(f.wrapX, i - shiftX), v0 = wrapCoordinate(f.wrapY, j - shiftY);
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const float l = left + tileW * sx / n, r = left + tileW * (sx + 1) / n;
                    const float t = top + tileH * sy / n, btm = top + tileH * (sy + 1) / n;
                    // The bend depends on a point's position alone, so pieces that share a corner
                    // move it equally and no gap opens. The wave repeats once per tile.
                    auto bend = [&](Point p) {
                        if (f.wobble <= 0)
                            return p;
                        return Point{p.x + f.wobble * std::sin((p.y / tileH) * 2 * pi),
                                     p.y + f.wobble * std::sin((p.x / tileW) * 2 * pi)};
                    };
                    // A mirrored tile reads backwards: cut in two, its first piece runs from 1 to
                    // 0.5.
                    auto tu = [&](float s) { return u0 == 0 ? s : 1 - s; };
                    auto tv = [&](float s) { return v0 == 0 ? s : 1 - s; };
                    const float su0 = static_cast<float>(sx) / n, su1 = static_cast<float>(sx + 1) / n;
                    const float sv0 = static_cast<float>(sy) / n, sv1 = static_cast<float>(sy + 1) / n;
                    const Point p0 = tileToScreen.apply(bend({l, t})), p1 = tileToScreen.apply(bend({r, t}));
                    const Point p2 = tileToScreen.apply(bend({r, btm})),
                                p3 = tileToScreen.apply(bend({l, btm}));
                    // The bounds are taken after bending and turning, so the visibility test sees
                    // the piece where it will be drawn.
                    Box bounds{std::min({p0.x, p1.x, p2.x, p3.x}), std::min({p0.y, p1.y, p2.y, p3.y}),
                               std::max({p0.x, p1.x, p2.x, p3.x}), std::max({p0.y, p1.y, p2.y, p3.y})};
                    if (!context.visible(bounds))
                        continue;
                    DrawContext::Corners corners{p0, p1, p2, p3};
                    context.quadCorners(texture, corners, colour, {tu(su0), tv(sv0), tu(su1), tv(sv1)});
                }
            }
        }
    }
    context.clipped = wasClipped;
    context.clip = wasClip;
}

std::vector<Point> Rect::outline() const
{
    return boxOutline(contentBox());
}

std::vector<Point> RoundedRect::outline() const
{
    const Box b = contentBox();
    // A 100 by 40 box with radius 30 gets 20, which keeps opposite arcs from crossing.
    const float r = std::clamp(radius, 0.0f, std::min(b.width(), b.height()) / 2);
    if (r <= 0)
        return boxOutline(b);
    std::vector<Point> points;
    constexpr int perCorner = 10;
    // This order must match the start angles in the loop, beginning at the top right.
    const Point centres[4] = {{b.right - r, b.top + r},
                              {b.right - r, b.bottom - r},
                              {b.left + r, b.bottom - r},
                              {b.left + r, b.top + r}};
    for (int corner = 0; corner < 4; ++corner) {
        // From the top right corner round clockwise; each arc sweeps a quarter turn.
        const float start = -pi / 2 + corner * pi / 2;
        // Both ends of the arc are included, giving 11 points a corner; the straight sides are the
        // joins between arcs.
        for (int i = 0; i <= perCorner; ++i) {
            const float angle = start + (pi / 2) * i / perCorner;
            points.push_back(
                {centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
        }
    }
    return points;
}

std::vector<Point> Circle::outline() const
{
    const Box b = contentBox();
    const Point c = b.centre();
    // Larger circles get more segments: radius 10 gives 24, 40 gives 60 and 100 gives 128.
    const int segments = std::clamp(static_cast<int>(radius * 1.5f), 24, 128);
    std::vector<Point> points;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * pi * i / segments;
        points.push_back({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)});
    }
    return points;
}

bool Circle::hitsLocal(Point local) const
{
    return distance(local, contentBox().centre()) <= radius;
}

Polygon::Polygon(std::vector<Point> vertices) : vertices_(std::move(vertices))
{
    // Each vertex counts as a tiny square, so points on one straight line still give a box with
    // some width and height.
    for (const Point& p : vertices_)
        box_ = box_.united({p.x, p.y, p.x + 1e-4f, p.y + 1e-4f});
}

std::vector<Point> Polygon::outline() const
{
    const Box b = contentBox();
    // Moves the vertices from the caller's coordinates into the anchored box: with box_ starting
    // at 30 and the content box at -50, each x shifts by -80.
    const Point shift = Point{b.left, b.top} - Point{box_.left, box_.top};
    std::vector<Point> points;
    for (const Point& p : vertices_)
        points.push_back(p + shift);
    return points;
}

bool Polygon::hitsLocal(Point local) const
{
    // Even-odd crossing test against the outline itself.
    const std::vector<Point> points = outline();
    bool inside = false;
    // Without points the subtraction wraps round, but the loop does not run and j goes unused.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point a = points[i], b = points[j];
        // The first test is false for a horizontal edge, so the division never meets a zero
        // height. For a 10 by 10 square at the origin, the point (5, 5) crosses just the edge at x
        // = 10, one flip, and is inside.
        if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace velmora
