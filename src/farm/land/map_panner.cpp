/*
 * Moves the map under one finger and scales it under two, keeping its position within limits. Each
 * touch goes first to `onPinchTouch` when a zoom is given, and what that doesn't consume falls
 * through to the pan. A press notes whether a popup was open, and this decides if the rest of the
 * touch pans or only closes the popup. The pan offset and content size are taken at the press, so
 * moves rely on a press having come first.
 */
#include "farm/land/map_panner.hpp"

#include "engine/display.hpp"

#include <algorithm>

namespace velmora::farm {

MapPanner::MapPanner(Group& map, InputRouter& input, FieldPopup popup, Size margin,
                     std::optional<PinchZoom> zoom)
    : map_(map), input_(input), popup_(std::move(popup)), margin_(margin), zoom_(zoom), handle_(&map)
{}

MapPanner::~MapPanner()
{
    if (handle_)
        handle_->onTouch({});
}

void MapPanner::listen()
{
    if (handle_)
        handle_->onTouch([this](const TouchEvent& event) { return onTouch(event); });
}

Point MapPanner::clamped(Point to) const
{
    // The edges are those of the map at its scale now, which a pinch may have changed.
    const float scale = map_.xScale;
    // The lower limit is applied last and wins if the map is smaller than the view. With a view
    // 800 wide, a margin of 175 and content 3000 wide at scale 1, x runs from -2025 to 0.
    to.x = std::max(std::min(to.x, 0.0f), Display::width + margin_.width - content_.width * scale);
    to.y = std::max(std::min(to.y, 0.0f), Display::height + margin_.height - content_.height * scale);
    return to;
}

// Returns true when the touch is used up here. It must be called only with a zoom set, since the
// scale limits are read from it.
bool MapPanner::onPinchTouch(const TouchEvent& event)
{
    const auto held = std::ranges::find(held_, event.id, &Held::id);
    switch (event.phase) {
    case Phase::Began:
        if (held_.empty()) {
            held_.push_back({event.id, event.position});
            // The first finger is recorded but passed on, so that it starts an ordinary pan or
            // popup press.
            return false;
        }
        held_.push_back({event.id, event.position});
        input_.setFocus(&map_, event.id);
        if (!pinching_ && panning_) {
            const float apart = distance(held_.front().at, event.position);
            // The distance is a divisor later, so two fingers on one point start no pinch.
            if (apart > 0) {
                pinching_ = true;
                pinchDistance_ = apart;
                pinchScale_ = map_.xScale;
            }
        }
        return true;
    case Phase::Moved: {
        if (held == held_.end())
            return false;
        held->at = event.position;
        if (held_.size() < 2)
            return false;
        if (pinching_) {
            const auto other = held == held_.begin() ? held_.begin() + 1 : held_.begin();
            // The scale is worked out from the start of the pinch, so errors don't add up over the
            // moves: from 100 apart at scale 1, a distance of 150 gives 1.5, before the limits.
            const float scale = std::clamp(pinchScale_ * distance(held->at, other->at) / pinchDistance_,
                                           zoom_->minScale, zoom_->maxScale);
            map_.setScale(scale);
            const Point at = clamped(map_.position());
            map_.setPosition(at.x, at.y);
        }
        // Only a single finger pans.
        return true;
    }
    case Phase::Ended:
    case Phase::Cancelled:
        if (held == held_.end())
            return false;
        held_.erase(held);
        pinching_ = false;
        // The last finger's end is passed on, as `onTouch` must still stop the pan or close the
        // popup.
        if (held_.empty())
            return false;
        input_.setFocus(nullptr, event.id);
        // The finger left behind pans on from where it is, not from where the first one began.
        offset_ = held_.front().at - map_.position();
        return true;
    }
    return false;
}

bool MapPanner::onTouch(const TouchEvent& event)
{
    if (zoom_ && onPinchTouch(event))
        return true;
    if (event.phase == Phase::Began) {
        // The answer is kept until the next press, so a tap handler that runs after the popup has
        // closed can still learn of it.
        pressClosedPopup_ = popup_.isOpen && popup_.isOpen();
        panning_ = !pressClosedPopup_;
        if (panning_) {
            input_.setFocus(&map_, event.id);
            offset_ = event.position - map_.position();
            const Box box = map_.contentBox();
            content_ = {box.width(), box.height()};
        }
        return true;
    }
    if (pressClosedPopup_) {
        if (event.phase != Phase::Moved && popup_.close)
            popup_.close();
        return true;
    }
    if (!panning_)
        return true;
    if (event.phase == Phase::Moved) {
        const Point to = clamped(event.position - offset_);
        map_.setPosition(to.x, to.y);
        return true;
    }
    panning_ = false;
    input_.setFocus(nullptr, event.id);
    return true;
}

} // namespace velmora::farm
