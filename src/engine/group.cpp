/*
 * Keeps the tree of display objects and draws it. Children enter through adopt() and leave through
 * release(), which maintain the parent links and drop any spatial index that the change has made
 * stale. Drawing passes the transform and alpha down from parent to child; a still group instead
 * asks its index which children lie near the view, building it on the first draw that needs it. A
 * container narrows the clip in the shared draw context around its children's drawing and then
 * puts it back.
 */
#include "engine/group.hpp"

#include "engine/display.hpp"
#include "engine/draw_context.hpp"
#include "engine/spatial_index.hpp"

#include <algorithm>

namespace velmora {
Group::~Group() = default;

void Group::adopt(std::unique_ptr<DisplayObject> child, std::size_t index)
{
    child->parent_ = this;
    // A whole subtree joins this group's display.
    auto join = [](auto& self, DisplayObject& object, Display* display) -> void {
        // Only an object that had no display is told that it joined, so moving between groups of
        // one display does not repeat the call.
        const bool joined = !object.display_ && display;
        object.display_ = display;
        if (joined)
            object.joinedDisplay();
        if (auto* group = dynamic_cast<Group*>(&object))
            for (auto& grandchild : group->children_)
                self(self, *grandchild, display);
    };
    join(join, *child, display_);
    // An index past the end means on top.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    childrenChanged();
}

void Group::childrenChanged()
{
    // Starts at this group and goes up to the root, because the indexed box of each ancestor's
    // child depends on what lies below it. The index is only dropped here; the next draw rebuilds
    // it.
    for (Group* up = this; up; up = up->parent_)
        if (up->index_)
            up->index_.reset();
}

// Hands ownership to the caller without ending the child's life, which is what lets insert() move
// an object. Returns null when the object is not a direct child. The object keeps its display_
// until adopt() sets it again.
std::unique_ptr<DisplayObject> Group::release(DisplayObject& child)
{
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end())
        return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    childrenChanged();
    owned->parent_ = nullptr;
    return owned;
}

void Group::insert(DisplayObject& object)
{
    insert(children_.size(), object);
}

void Group::insert(std::size_t index, DisplayObject& object)
{
    // An object without a parent is owned by no group, so there is nothing to release it from.
    if (&object == this || !object.parent_)
        return;
    for (const Group* up = parent_; up; up = up->parent_)
        if (up == &object)
            return; // a group cannot go inside itself
    Group* from = object.parent_;
    if (from == this) {
        // The index counts positions before the move, and taking out an earlier child shifts the
        // rest down. With A, B, C, moving A to index 2 becomes index 1 after its release, giving
        // B, A, C.
        const auto current = indexOf(object);
        if (current && *current < index)
            --index;
    }
    adopt(from->release(object), index);
}

std::optional<std::size_t> Group::indexOf(const DisplayObject& object) const
{
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &object)
            return i;
    return std::nullopt;
}

void Group::clear()
{
    // The loop relies on removeSelf() taking the child out of children_; working from the back
    // avoids shifting the others.
    while (!children_.empty())
        children_.back()->removeSelf();
}

void Group::detachedFromTree()
{
    // This group's lifeline ends before those of its children, and nested groups pass the call
    // further down.
    lifeline().end();
    for (auto& child : children_)
        child->detachedFromTree();
}

Box Group::contentBox() const
{
    Box box;
    for (const auto& child : children_) {
        if (!child->visible)
            continue;
        const Box inner = child->contentBox();
        if (inner.empty())
            continue;
        const Transform t = child->localTransform();
        const Point corners[4] = {t.apply({inner.left, inner.top}), t.apply({inner.right, inner.top}),
                                  t.apply({inner.right, inner.bottom}), t.apply({inner.left, inner.bottom})};
        // united() ignores boxes without area, so each corner is widened by 0.001 to count. The
        // result may therefore reach that much too far right and down.
        for (const Point& p : corners)
            box = box.united({p.x, p.y, p.x + 1e-3f, p.y + 1e-3f});
    }
    return box;
}

bool Group::hitsLocal(Point) const
{
    // A group is hit through its children; the input router walks them.
    return false;
}

void Group::draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const
{
    // Alpha multiplies down the tree: a group at 0.5 inside another at 0.5 draws its children at
    // 0.25.
    const float groupAlpha = parentAlpha * alpha;
    if (still_) {
        drawNearView(context, toScreen, groupAlpha);
        return;
    }
    for (const auto& child : children_) {
        if (!child->visible)
            continue;
        child->draw(context, child->localTransform().then(toScreen), groupAlpha);
    }
}

void Group::drawNearView(DrawContext& context, const Transform& toScreen, float groupAlpha) const
{
    if (!index_) {
        std::vector<Box> boxes;
        boxes.reserve(children_.size());
        // Hidden and empty children get a box too, because the index answers with positions that
        // must match children_.
        for (const auto& child : children_) {
            const Box inner = child->contentBox();
            const Transform t = child->localTransform();
            Box box{};
            if (!inner.empty()) {
                const Point corners[4] = {t.apply({inner.left, inner.top}), t.apply({inner.right, inner.top}),
                                          t.apply({inner.right, inner.bottom}),
                                          t.apply({inner.left, inner.bottom})};
                box = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
                for (const Point& p : corners)
                    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                           std::max(box.bottom, p.y)};
            }
            boxes.push_back(box);
        }
        index_ = std::make_unique<SpatialIndex>(boxes);
    }
    // The part of the screen that can be seen, in the group's own units.
    const Box area = context.clipped ? context.clip.intersected(context.screen) : context.screen;
    const Transform toLocal = toScreen.inverted();
    const Point corners[4] = {toLocal.apply({area.left, area.top}), toLocal.apply({area.right, area.top}),
                              toLocal.apply({area.right, area.bottom}),
                              toLocal.apply({area.left, area.bottom})};
    // Rotation or mirroring can reorder the corners, so the view is the upright box around all
    // four. In a rotated group it may cover some children that are off the screen.
    Box view{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& p : corners)
        view = {std::min(view.left, p.x), std::min(view.top, p.y), std::max(view.right, p.x),
                std::max(view.bottom, p.y)};
    for (std::size_t i : index_->near(view)) {
        const auto& child = children_[i];
        // Visibility is read at each draw, so hiding or showing a direct child needs no new index.
        if (child->visible)
            child->draw(context, child->localTransform().then(toScreen), groupAlpha);
    }
}

Box Container::contentBox() const
{
    // The size is fixed and centred on the origin, whatever the children cover.
    return Box::around({0, 0}, {width_, height_});
}

bool Container::hitsLocal(Point local) const
{
    return contentBox().contains(local);
}

void Container::draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const
{
    const Box box = contentBox();
    const Point a = toScreen.apply({box.left, box.top}), b = toScreen.apply({box.right, box.bottom});
    // A negative scale swaps the two corners, so the edges are sorted again.
    const Box mine{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    const bool wasClipped = context.clipped;
    const Box wasClip = context.clip;
    // Nested containers can only narrow the clip: 0 to 100 outside and 50 to 200 here leave 50 to
    // 100.
    context.clip = wasClipped ? wasClip.intersected(mine) : mine;
    context.clipped = true;
    if (!context.clip.empty())
        Group::draw(context, toScreen, parentAlpha);
    // Restored even when nothing was drawn, since siblings drawn next share this context.
    context.clipped = wasClipped;
    context.clip = wasClip;
}

} // namespace velmora
