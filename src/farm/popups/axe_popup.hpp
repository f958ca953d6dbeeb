#pragma once

#include "engine/image.hpp"
#include "farm/popups/field_popups.hpp"

#include <functional>

namespace velmora::farm {

/// Over a tree: cut it down with an axe from the store, or leave it.
class AxePopup : public FieldPopup {
public:
    AxePopup(FieldPopups& popups, Group& frame, Point at, std::function<void()> cut);

    static constexpr std::string_view noAxe = "Buy AXE from marketplace.";
};

} // namespace velmora::farm
