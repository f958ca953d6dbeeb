#include "farm/land/map_panner.hpp"

#include "engine/display.hpp"

#include <algorithm>

namespace velmora::farm {

MapPanner::MapPanner(Group& map, InputRouter& input, FieldPopup popup)
    : map_(map), input_(input), popup_(std::move(popup)), handle_(&map)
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

bool MapPanner::onTouch(const TouchEvent& event)
{
    if (event.phase == Phase::Began) {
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
        Point to = event.position - offset_;
        const float scale = map_.xScale;
        to.x = std::max(std::min(to.x, 0.0f), Display::width + marginX - content_.width * scale);
        to.y = std::max(std::min(to.y, 0.0f), Display::height + marginY - content_.height * scale);
        map_.setPosition(to.x, to.y);
        return true;
    }
    panning_ = false;
    input_.setFocus(nullptr, event.id);
    return true;
}

} // namespace velmora::farm
