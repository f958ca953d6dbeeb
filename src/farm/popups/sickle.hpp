#pragma once

#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "farm/farm_context.hpp"
#include "farm/popups/field_popups.hpp"

namespace velmora::farm {

/// The sickle over a ripe field or fruit tree: dragged across them, it cuts what is ripe.
class Sickle : public FieldPopup {
public:
    using Cut = std::function<void(const DisplayObject& sickle)>;
    Sickle(FieldPopups& popups, Group& frame, FarmContext& farm, Point at, Cut cut);

private:
    static constexpr float haloRadius = 30;

    bool drag(const TouchEvent& event);

    FieldPopups& popups_;
    FarmContext& farm_;
    Cut cut_;
    Handle<Circle> halo_;
    Handle<Image> sickle_;
    Point grip_;
};

} // namespace velmora::farm
