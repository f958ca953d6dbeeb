#include "farm/popups/field_popups.hpp"

namespace velmora::farm {

Handle<Group> FieldPopups::frame()
{
    close();
    group_ = layer_.add<Group>();
    return group_;
}

void FieldPopups::close()
{
    timers_.cancelAll();
    acted_ = false;
    if (group_)
        group_->removeSelf();
    group_.reset();
    // The popup may be closing itself from one of its own listeners; its memory goes at the frame's end.
    if (popup_) {
        popup_->shut();
        retired_ = std::move(popup_);
    }
}

bool FieldPopups::act(Millis closeAfter)
{
    if (acted_ || !popup_)
        return false;
    acted_ = true;
    timers_.after(closeAfter, [this] { close(); });
    return true;
}

} // namespace velmora::farm
