#pragma once

#include "engine/display_object.hpp"

#include <optional>
#include <vector>

namespace velmora {

/// A picture laid over a shape instead of a flat colour: repeated, mirrored, turned, drifting and wobbling.
struct ImageFill {
    enum class Wrap { Clamp, Repeat, Mirror };
    std::string path;
    Wrap wrapX = Wrap::Clamp;
    Wrap wrapY = Wrap::Clamp;
    float scaleX = 1; // one tile's size as a share of the shape's width and height
    float scaleY = 1;
    float rotation = 0; // degrees
    float x = 0;        // offset, as a share of a tile; transitions move these to drift
    float y = 0;
    float wobble = 0; // amplitude of a gentle wave through the tiles, in units
};

/// What all flat shapes share: a fill, an outline and an optional picture fill.
class Shape : public DisplayObject {
public:
    Color fill = colors::white;
    Color strokeColor = colors::black;
    float strokeWidth = 0;
    std::optional<ImageFill> imageFill;

    void setFillColor(float r, float g, float b, float a = 1) { fill = Color::clamped(r, g, b, a); }
    void setStrokeColor(float r, float g, float b, float a = 1) { strokeColor = Color::clamped(r, g, b, a); }

    void draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const override;

protected:
    /// The outline in the shape's own units, clockwise on screen.
    virtual std::vector<Point> outline() const = 0;
    virtual bool upright() const { return false; }

private:
    void drawImageFill(DrawContext& context, const Transform& toScreen, float alphaNow) const;
};

class Rect : public Shape {
public:
    Rect(float w, float h) : width(w), height(h) {}
    float width;
    float height;
    Box contentBox() const override { return anchoredBox(width, height); }

protected:
    std::vector<Point> outline() const override;
    bool upright() const override { return true; }
};

class RoundedRect : public Shape {
public:
    RoundedRect(float w, float h, float r) : width(w), height(h), radius(r) {}
    float width;
    float height;
    float radius;
    Box contentBox() const override { return anchoredBox(width, height); }

protected:
    std::vector<Point> outline() const override;
};

class Circle : public Shape {
public:
    explicit Circle(float r) : radius(r) {}
    float radius;
    Box contentBox() const override { return anchoredBox(radius * 2, radius * 2); }
    bool hitsLocal(Point local) const override;

protected:
    std::vector<Point> outline() const override;
};

/// A closed outline through the given points, centred on the centre of their box; hit by its shape.
class Polygon : public Shape {
public:
    explicit Polygon(std::vector<Point> vertices);
    Box contentBox() const override { return anchoredBox(box_.width(), box_.height()); }
    bool hitsLocal(Point local) const override;

protected:
    std::vector<Point> outline() const override;

private:
    std::vector<Point> vertices_;
    Box box_;
};

} // namespace velmora
