/*
 * Moves one content group inside a clipped box by drag, glide, wheel or direct call. A press
 * focuses the touch on the view, moves set the offset and velocity, and release hands both to the
 * per-frame step. Each of these paths ends in moveTo(), which places the content and tells the
 * listener. Offsets run from 0 down to a negative limit on each axis.
 */
#include "engine/scroll_view.hpp"

#include <cmath>

namespace velmora {
namespace {

constexpr float friction = 0.94f;   // share of the glide's speed kept each frame
constexpr float springBack = 0.25f; // share of the overshoot taken back each frame
constexpr float wheelStep = 60;     // units one wheel notch scrolls

} // namespace

ScrollView::ScrollView(Engine& engine, ScrollOptions options)
    : Container(options.width, options.height), engine_(engine), options_(options)
{
    content_ = add<Group>();
    content_->setPosition(contentOrigin().x, contentOrigin().y);
    onTouch([this](const TouchEvent& event) { return touched(event); });
    frame_ = engine_.onFrame([this] { step(); });
    wheel_ = engine_.onWheel([this](Point at, float steps) {
        if (!shownOnScreen() || !screenBounds().contains(at))
            return false;
        const Point offset = scrollPosition();
        // When both axes scroll, the wheel moves the vertical one. A positive step raises the
        // offset towards 0, the start of the content.
        const Point delta = options_.vertical ? Point{0, steps * wheelStep} : Point{steps * wheelStep, 0};
        moveTo(clampedOffset(offset + delta));
        return true;
    });
}

void ScrollView::setScrollSize(float width, float height)
{
    options_.scrollWidth = width;
    options_.scrollHeight = height;
    // A smaller size can leave the present offset past the new end, so it is clamped again at
    // once.
    moveTo(clampedOffset(scrollPosition()));
}

Point ScrollView::limits() const
{
    const Box box = content_->contentBox();
    const float w = options_.scrollWidth > 0 ? options_.scrollWidth : box.right;
    const float h = options_.scrollHeight > 0 ? options_.scrollHeight : box.bottom;
    // Content 1500 wide in a view of 960 gives -540. Content smaller than the view gives 0, which
    // pins it at the start and keeps the lower bound valid for std::clamp.
    return {std::min(0.0f, options_.width - w), std::min(0.0f, options_.height - h)};
}

Point ScrollView::clampedOffset(Point offset) const
{
    const Point low = limits();
    return {options_.horizontal ? std::clamp(offset.x, low.x, 0.0f) : 0,
            options_.vertical ? std::clamp(offset.y, low.y, 0.0f) : 0};
}

void ScrollView::scrollTo(Point offset)
{
    gliding_ = false;
    moveTo(clampedOffset(offset));
}

void ScrollView::moveTo(Point offset)
{
    const Point origin = contentOrigin();
    // An unchanged offset returns here, so the listener hears of real moves alone.
    if (content_->x == origin.x + offset.x && content_->y == origin.y + offset.y)
        return;
    content_->setPosition(origin.x + offset.x, origin.y + offset.y);
    if (scrolled_)
        scrolled_(offset);
}

bool ScrollView::takesDrag(Point delta) const
{
    // A tie counts as horizontal. Refusing a drag across the scrolling axis lets InputRouter offer
    // it to the next object under the press.
    const bool across = std::abs(delta.x) >= std::abs(delta.y);
    return (across && options_.horizontal) || (!across && options_.vertical);
}

bool ScrollView::touched(const TouchEvent& event)
{
    const Point local = toLocal(event.position);
    switch (event.phase) {
    case Phase::Began:
        dragging_ = true;
        gliding_ = false;
        grabOffset_ = scrollPosition();
        grabAt_ = local;
        lastPointer_ = local;
        velocity_ = {};
        // With the focus set, later moves reach the view even when the finger leaves its box.
        engine_.input().setFocus(this, event.id);
        return true;
    case Phase::Moved: {
        if (!dragging_)
            return true;
        // Measured from the grab point, not the last move, so the halving past an end is not
        // applied again on each event.
        Point offset = grabOffset_ + (local - grabAt_);
        // Past an end the content follows the finger at half speed, then springs back.
        const Point low = limits();
        // With a low limit of -540, an offset of 40 becomes 20 and -600 becomes -570.
        auto resist = [](float v, float lo) { return v > 0 ? v / 2 : (v < lo ? lo + (v - lo) / 2 : v); };
        offset = {options_.horizontal ? resist(offset.x, low.x) : 0,
                  options_.vertical ? resist(offset.y, low.y) : 0};
        velocity_ = local - lastPointer_;
        lastPointer_ = local;
        moveTo(offset);
        return true;
    }
    case Phase::Ended:
    case Phase::Cancelled:
        if (!dragging_)
            return true;
        dragging_ = false;
        // Gliding starts even at zero velocity, because step() is also what brings an overshot
        // view back.
        gliding_ = true;
        engine_.input().setFocus(nullptr, event.id);
        return true;
    }
    return true;
}

void ScrollView::step()
{
    // A view removed between frames lives until the frame ends, but its content is already gone.
    if (!gliding_ || dragging_ || removed() || !content_)
        return;
    Point offset = scrollPosition() + velocity_;
    velocity_ = velocity_ * friction;
    const Point bounded = clampedOffset(offset);
    // Past an end the speed is halved on top of the friction. An offset of 20 beyond the start
    // becomes 15, and once within half a unit it lands exactly on the end.
    if (!(bounded == offset)) {
        velocity_ = velocity_ * 0.5f;
        offset = offset + (bounded - offset) * springBack;
        if (distance(offset, bounded) < 0.5f)
            offset = bounded;
    }
    moveTo(offset);
    // The glide must be both slow and within limits to stop, or the content could rest past an
    // end.
    if (std::hypot(velocity_.x, velocity_.y) < 0.05f && clampedOffset(offset) == offset)
        gliding_ = false;
}

} // namespace velmora
