#pragma once

#include "engine/draw_list.hpp"
#include "engine/events.hpp"
#include "engine/geometry.hpp"
#include "engine/handle.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class Display;
class Group;
struct DrawContext;

/// A hit mask: only the opaque pixels of a picture, laid over the object, take touches.
struct HitMask {
    std::string path;
    float xScale = 1;
    float yScale = 1;
};

/// Anything in the display tree. A group owns it; everybody else holds a Handle.
class DisplayObject {
public:
    using TouchListener = std::function<bool(const TouchEvent&)>;
    using TapListener = std::function<bool(const TapEvent&)>;

    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Placement, read and written freely; the position is the anchor's, by default the centre.
    float x = 0;
    float y = 0;
    float xScale = 1;
    float yScale = 1;
    float rotation = 0; // degrees, clockwise
    float alpha = 1;
    bool visible = true;
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    /// Hidden objects take touches too while this is set.
    bool hitTestable = false;

    void setPosition(float newX, float newY)
    {
        x = newX;
        y = newY;
    }
    void setScale(float both) { xScale = yScale = both; }
    Point position() const { return {x, y}; }

    /// Takes the object out of the tree at once; its memory goes at the end of the frame.
    void removeSelf();
    bool removed() const { return !lifeline_.alive(); }
    void toFront();
    void toBack();

    Group* parent() const { return parent_; }
    Display* display() const { return display_; }
    Lifeline& lifeline() { return lifeline_; }

    void onTouch(TouchListener listener) { touch_ = std::move(listener); }
    void onTap(TapListener listener) { tap_ = std::move(listener); }
    bool listens() const { return touch_ || tap_; }
    bool deliverTouch(const TouchEvent& event) { return touch_ && touch_(event); }
    bool deliverTap(const TapEvent& event) { return tap_ && tap_(event); }
    void setHitMask(std::optional<HitMask> mask) { mask_ = std::move(mask); }

    /// The transform from this object's own units to the screen's.
    Transform screenTransform() const;
    Transform localTransform() const;
    Point toLocal(Point screen) const { return screenTransform().inverted().apply(screen); }
    Point toScreen(Point local) const { return screenTransform().apply(local); }
    /// Its box on the screen, children included.
    Box screenBounds() const;
    /// Alpha with the parents' alphas.
    float screenAlpha() const;
    /// Drawn, and neither it nor a parent is hidden.
    bool shownOnScreen() const;

    /// The box of its content in its own units, before its placement.
    virtual Box contentBox() const { return {}; }
    /// Whether a point in its own units falls on it.
    virtual bool hitsLocal(Point local) const;
    virtual void draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const;
    /// Whether it takes over a drag that began on something inside it, as a scroll view does.
    virtual bool takesDrag(Point /*delta*/) const { return false; }
    /// What the drive tool names it by: a picture's path or a text, empty for shapes and groups.
    virtual std::string label() const { return {}; }

protected:
    DisplayObject() = default;
    /// A box of the given size with the anchor at the origin.
    Box anchoredBox(float width, float height) const
    {
        return {-anchorX * width, -anchorY * height, (1 - anchorX) * width, (1 - anchorY) * height};
    }
    virtual void detachedFromTree() { lifeline_.end(); }
    /// Called when the object first belongs to a display, so that it can ask the host for sizes.
    virtual void joinedDisplay() {}

private:
    friend class Group;
    friend class Display;

    Group* parent_ = nullptr;
    Display* display_ = nullptr;
    Lifeline lifeline_;
    TouchListener touch_;
    TapListener tap_;
    std::optional<HitMask> mask_;
};

} // namespace velmora
