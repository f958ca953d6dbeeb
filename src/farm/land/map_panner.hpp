#pragma once

#include "engine/group.hpp"
#include "engine/input.hpp"

#include <functional>

namespace velmora::farm {

/// Pans the map with one finger within its edges. While a field popup is open a touch on the map
/// only closes it, and the tap of that touch reaches nothing.
class MapPanner {
public:
    struct FieldPopup {
        std::function<bool()> isOpen;
        std::function<void()> close;
    };

    MapPanner(Group& map, InputRouter& input, FieldPopup popup);
    ~MapPanner();
    MapPanner(const MapPanner&) = delete;
    MapPanner& operator=(const MapPanner&) = delete;

    /// The map takes touches only from here on, a moment after the farm is built.
    void listen();
    /// Whether the press being ended closed a popup; its tap must open nothing.
    bool pressClosedPopup() const { return pressClosedPopup_; }

    /// The map's edges keep a margin beyond the screen for the buttons.
    static constexpr float marginX = 175;
    static constexpr float marginY = 105;

private:
    bool onTouch(const TouchEvent& event);

    Group& map_;
    InputRouter& input_;
    FieldPopup popup_;
    Handle<Group> handle_;
    Point offset_;
    Size content_;
    bool panning_ = false;
    bool pressClosedPopup_ = false;
};

} // namespace velmora::farm
