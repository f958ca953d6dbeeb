/*
 * Builds a dark panel 60 above the tapped point, with the left icon and, if given, a right one 30
 * to either side of its middle. The icons share FieldPopups::act, so one tap uses up the panel.
 */
#include "farm/popups/details_popup.hpp"

namespace velmora::farm {

DetailsPopup::DetailsPopup(FieldPopups& popups, Group& frame, Point at, Icon left, std::optional<Icon> right)
{
    auto panel = frame.add<RoundedRect>(170, 60, 5);
    panel->setPosition(at.x, at.y - 60);
    panel->setFillColor(0, 0, 0, 0.6f);
    panel->onTouch([](const TouchEvent&) { return true; });
    auto icon = [&](Icon made, float dx) {
        auto image = frame.add<Image>(made.picture);
        image->setPosition(at.x + dx, at.y - 60);
        image->onTouch([](const TouchEvent&) { return true; });
        // The action runs at once, while the panel stays for closingDelay; a tap on either icon in
        // that time does nothing.
        image->onTap([&popups, action = std::move(made.action)](const TapEvent&) {
            if (popups.act(closingDelay) && action)
                action();
            return true;
        });
    };
    icon(std::move(left), -30);
    if (right)
        icon(std::move(*right), 30);
}

} // namespace velmora::farm
