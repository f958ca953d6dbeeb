#pragma once

#include "engine/display_object.hpp"
#include "engine/spatial_index.hpp"

#include <memory>
#include <vector>

namespace velmora {

/// Holds children, drawn from the first to the last; it owns them.
class Group : public DisplayObject {
public:
    Group() = default;
    ~Group() override;

    /// Makes a child on top of the others.
    template <class T, class... Args> Handle<T> add(Args&&... args)
    {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = child.get();
        adopt(std::move(child), children_.size());
        return Handle<T>(raw);
    }
    /// Moves an object from wherever it is into this group, on top or at an index.
    void insert(DisplayObject& object);
    void insert(std::size_t index, DisplayObject& object);

    std::size_t numChildren() const { return children_.size(); }
    DisplayObject& child(std::size_t index) const { return *children_.at(index); }
    std::optional<std::size_t> indexOf(const DisplayObject& object) const;
    /// Removes every child.
    void clear();

    /// Promises that the children keep their places in the group (the group itself may move), so that
    /// drawing visits only those near the view: a map of any size costs what its view shows.
    /// A child that is added, removed or moved to another group anywhere below is seen at once.
    void setStill(bool still) { still_ = still; }

    Box contentBox() const override;
    bool hitsLocal(Point local) const override;
    void draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const override;

protected:
    void detachedFromTree() override;

private:
    friend class DisplayObject;
    friend class Display;

    void adopt(std::unique_ptr<DisplayObject> child, std::size_t index);
    std::unique_ptr<DisplayObject> release(DisplayObject& child);
    /// Something below changed its children, so a still group above must index itself afresh.
    void childrenChanged();
    void drawNearView(DrawContext& context, const Transform& toScreen, float groupAlpha) const;

    std::vector<std::unique_ptr<DisplayObject>> children_;
    bool still_ = false;
    mutable std::unique_ptr<SpatialIndex> index_;
};

/// A group that shows only what lies inside its box, and takes touches only there.
class Container : public Group {
public:
    Container(float width, float height) : width_(width), height_(height) {}
    void resize(float width, float height)
    {
        width_ = width;
        height_ = height;
    }
    float width() const { return width_; }
    float height() const { return height_; }

    Box contentBox() const override;
    bool hitsLocal(Point local) const override;
    void draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const override;

private:
    float width_;
    float height_;
};

} // namespace velmora
