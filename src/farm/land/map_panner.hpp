#pragma once

#include "engine/group.hpp"
#include "engine/input.hpp"
#include "farm/farm_rules.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace velmora::farm {

/// Pans the map with one finger within its edges, and scales it with two when it is given a pinch zoom.
/// While a field popup is open a touch on the map only closes it, and the tap of that touch reaches
/// nothing.
class MapPanner {
public:
    struct FieldPopup {
        std::function<bool()> isOpen;
        std::function<void()> close;
    };

    MapPanner(Group& map, InputRouter& input, FieldPopup popup, Size margin = {175, 105},
              std::optional<PinchZoom> zoom = std::nullopt);
    ~MapPanner();
    MapPanner(const MapPanner&) = delete;
    MapPanner& operator=(const MapPanner&) = delete;

    /// The map takes touches only from here on, a moment after the farm is built.
    void listen();
    /// Whether the press being ended closed a popup; its tap must open nothing.
    bool pressClosedPopup() const { return pressClosedPopup_; }

private:
    bool onTouch(const TouchEvent& event);
    /// The touches that only a pinch reads: a second finger, its moves, and the end of either.
    bool onPinchTouch(const TouchEvent& event);
    Point clamped(Point to) const;

    Group& map_;
    InputRouter& input_;
    FieldPopup popup_;
    Size margin_;
    std::optional<PinchZoom> zoom_;
    struct Held {
        int id;
        Point at;
    };
    std::vector<Held> held_;
    bool pinching_ = false;
    float pinchDistance_ = 0;
    float pinchScale_ = 1;
    Handle<Group> handle_;
    Point offset_;
    Size content_;
    bool panning_ = false;
    bool pressClosedPopup_ = false;
};

} // namespace velmora::farm
