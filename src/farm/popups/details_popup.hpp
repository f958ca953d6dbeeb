#pragma once

#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "farm/popups/field_popups.hpp"

#include <functional>
#include <optional>
#include <string>

namespace velmora::farm {

/// A small dark panel over a farm or a plant with one or two icons; a tap on an icon acts once and the
/// panel closes a moment later.
class DetailsPopup : public FieldPopup {
public:
    struct Icon {
        std::string picture;
        std::function<void()> action;
    };
    DetailsPopup(FieldPopups& popups, Group& frame, Point at, Icon left, std::optional<Icon> right);

    static constexpr Millis closingDelay{100};
};

} // namespace velmora::farm
