/*
 * Gives tree objects their removal, stacking order, placement on screen and hit test. Screen
 * position, alpha and visibility are not cached: each query climbs the parent chain afresh, so a
 * change to a parent shows at the next call. Removal ends the object's lifeline and passes its
 * ownership to the display's graveyard.
 */
#include "engine/display_object.hpp"

#include "engine/display.hpp"
#include "engine/group.hpp"

namespace velmora {

void DisplayObject::removeSelf()
{
    if (parent_) {
        Display* display = display_;
        // From here the tree no longer owns the object. With a display it is buried until the end
        // of the frame; without one it is destroyed as this block ends, so nothing may touch it
        // afterwards.
        auto self = parent_->release(*this);
        detachedFromTree();
        if (display)
            display->bury(std::move(self));
    } else {
        detachedFromTree();
    }
}

void DisplayObject::toFront()
{
    if (parent_)
        parent_->insert(*this);
}

void DisplayObject::toBack()
{
    if (parent_)
        parent_->insert(0, *this);
}

Transform DisplayObject::localTransform() const
{
    return Transform::of({x, y}, rotation, xScale, yScale);
}

Transform DisplayObject::screenTransform() const
{
    Transform transform = localTransform();
    for (const Group* up = parent_; up; up = up->parent_)
        transform = transform.then(up->localTransform());
    return transform;
}

Box DisplayObject::screenBounds() const
{
    const Box box = contentBox();
    if (box.empty()) {
        const Point p = toScreen({0, 0});
        return {p.x, p.y, p.x, p.y};
    }
    const Transform transform = screenTransform();
    // All four corners count, as rotation can make any of them the outermost: a 100 by 100 square
    // turned 45 degrees spans about 141.
    const Point corners[4] = {transform.apply({box.left, box.top}), transform.apply({box.right, box.top}),
                              transform.apply({box.right, box.bottom}),
                              transform.apply({box.left, box.bottom})};
    Box bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& p : corners) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.top = std::min(bounds.top, p.y);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::max(bounds.bottom, p.y);
    }
    return bounds;
}

float DisplayObject::screenAlpha() const
{
    float value = alpha;
    for (const Group* up = parent_; up; up = up->parent_)
        value *= up->alpha;
    return value;
}

bool DisplayObject::shownOnScreen() const
{
    if (removed())
        return false;
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible)
            return false;
    return true;
}

bool DisplayObject::hitsLocal(Point local) const
{
    const Box box = contentBox();
    if (!box.contains(local))
        return false;
    if (!mask_ || !display_)
        return true;
    // The mask lies centred on the object at its own scale.
    auto size = display_->pictures().size(mask_->path);
    // Without a known size the mask cannot be laid out, and the whole box takes touches.
    if (!size)
        return true;
    const float w = size->width * mask_->xScale, h = size->height * mask_->yScale;
    const Point centre = box.centre();
    // Maps the mask to 0..1 with its centre at 0.5: when w is 50, a point 25 left of the centre
    // gives 0.
    const Point uv{(local.x - centre.x) / w + 0.5f, (local.y - centre.y) / h + 0.5f};
    if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1)
        return false;
    return display_->pictures().opacityAt(mask_->path, uv) > 0.5f;
}

void DisplayObject::draw(DrawContext&, const Transform&, float) const {}

} // namespace velmora
