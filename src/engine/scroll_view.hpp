#pragma once

#include "engine/engine.hpp"

namespace velmora {

struct ScrollOptions {
    float width = 960;
    float height = 540;
    bool horizontal = true;
    bool vertical = true;
    /// The scrolled content's size; 0 takes it from the content itself.
    float scrollWidth = 0;
    float scrollHeight = 0;
};

/// A clipped window on content larger than itself: dragged, gliding on after release, springing back at its
/// ends, and moved by the mouse wheel. A drag that begins on a row inside it becomes the view's, and the row
/// gets no tap.
class ScrollView : public Container {
public:
    ScrollView(Engine& engine, ScrollOptions options);

    /// What scrolls: add the content here.
    Group& content() { return *content_; }
    /// The content's offset: 0 at its start, negative as it scrolls on.
    Point scrollPosition() const
    {
        return {content_->x - contentOrigin().x, content_->y - contentOrigin().y};
    }
    void scrollTo(Point offset);
    void setScrollSize(float width, float height);
    /// Told whenever the content moves.
    void onScroll(std::function<void(Point)> listener) { scrolled_ = std::move(listener); }
    bool moving() const { return dragging_ || gliding_; }

    bool takesDrag(Point delta) const override;

private:
    bool touched(const TouchEvent& event);
    void step();
    Point contentOrigin() const { return {-options_.width / 2, -options_.height / 2}; }
    Point limits() const; // the most negative offsets
    Point clampedOffset(Point offset) const;
    void moveTo(Point offset);

    Engine& engine_;
    ScrollOptions options_;
    Handle<Group> content_;
    Subscription frame_;
    Subscription wheel_;
    std::function<void(Point)> scrolled_;
    bool dragging_ = false;
    bool gliding_ = false;
    Point grabOffset_;
    Point grabAt_;
    Point velocity_; // units a frame
    Point lastPointer_;
};

} // namespace velmora
