/*
 * Places a cut and a cancel button on either side of the tapped point. Both go through
 * FieldPopups::act, so whichever is pressed first shuts out the other.
 */
#include "farm/popups/axe_popup.hpp"

namespace velmora::farm {

namespace {
constexpr Millis closingDelay{33};
}

AxePopup::AxePopup(FieldPopups& popups, Group& frame, Point at, std::function<void()> cut)
{
    auto button = [&](const char* picture, float dx, std::function<void()> action) {
        auto image = frame.add<Image>(picture);
        image->setPosition(at.x + dx, at.y);
        image->onTouch([&popups, action = std::move(action)](const TouchEvent& event) {
            // Cancel passes an empty action, so act() merely closes the popup after the delay.
            if (event.phase == Phase::Ended && popups.act(closingDelay) && action)
                action();
            return true;
        });
    };
    button("assets/buttons/cutBtn.png", -50, std::move(cut));
    button("assets/buttons/cancelBtn1.png", 50, {});
}

} // namespace velmora::farm
