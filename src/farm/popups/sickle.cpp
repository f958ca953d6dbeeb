#include "farm/popups/sickle.hpp"

#include "engine/shapes.hpp"
#include "shell/game.hpp"

namespace velmora::farm {

Sickle::Sickle(FieldPopups& popups, Group& frame, FarmContext& farm, Point at, Cut cut)
    : popups_(popups), farm_(farm), cut_(std::move(cut))
{
    // The grey blade is lost against the trees and the crop; a soft light behind it shows where it waits.
    halo_ = frame.add<Circle>(haloRadius);
    halo_->fill = Color{1, 0.96f, 0.8f, 0.55f};
    halo_->setPosition(at.x, at.y - 100);
    sickle_ = frame.add<Image>("assets/sickie.png");
    sickle_->setScale(0.5f);
    sickle_->setPosition(at.x, at.y - 100);
    sickle_->onTouch([this](const TouchEvent& event) { return drag(event); });
}

bool Sickle::drag(const TouchEvent& event)
{
    InputRouter& input = farm_.game().engine().input();
    if (event.phase == Phase::Began) {
        input.setFocus(sickle_.get(), event.id);
        if (halo_)
            halo_->toFront();
        sickle_->toFront();
        grip_ = event.position - sickle_->position();
        return true;
    }
    if (event.phase == Phase::Moved) {
        const Point to = event.position - grip_;
        sickle_->setPosition(to.x, to.y);
        if (halo_)
            halo_->setPosition(to.x, to.y);
        // Cutting may end the farm's story; the sickle is looked at again afterwards.
        Handle<Image> sickle = sickle_;
        cut_(*sickle);
        return true;
    }
    input.setFocus(nullptr, event.id);
    popups_.close();
    return true;
}

} // namespace velmora::farm
