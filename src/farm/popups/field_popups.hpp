#pragma once

#include "engine/group.hpp"
#include "engine/timers.hpp"

#include <memory>

namespace velmora::farm {

/// One of the small popups that stand over a tapped thing of the farm.
class FieldPopup {
public:
    virtual ~FieldPopup() = default;
    /// Closed: whatever it still runs stops now, though the popup may be in one of its own listeners.
    virtual void shut() {}
};

/// Keeps the farm's field popups to one at a time: the seed picker, the sickle, the growth meter, the
/// axe, the farm and plant details and the barter. A popup that has acted closes a moment later and
/// acts no more in that moment.
class FieldPopups {
public:
    FieldPopups(Group& layer, Scheduler& scheduler) : layer_(layer), timers_(scheduler) {}
    ~FieldPopups() { close(); }
    FieldPopups(const FieldPopups&) = delete;
    FieldPopups& operator=(const FieldPopups&) = delete;

    bool isOpen() const { return popup_ != nullptr; }
    /// A group of its own on top, for a popup about to open; the popup is kept until it closes.
    Handle<Group> frame();
    void keep(std::unique_ptr<FieldPopup> popup) { popup_ = std::move(popup); }
    /// Closes what is open and opens a popup in a frame of its own, made with (this, frame, args...).
    template <class Popup, class... Args> Popup& open(Args&&... args)
    {
        Handle<Group> group = frame();
        auto popup = std::make_unique<Popup>(*this, *group, std::forward<Args>(args)...);
        Popup& opened = *popup;
        keep(std::move(popup));
        return opened;
    }
    void close();

    /// The popup's one action: true the first time, and the popup then closes after the delay.
    bool act(Millis closeAfter);

private:
    Group& layer_;
    std::unique_ptr<FieldPopup> popup_;
    std::unique_ptr<FieldPopup> retired_;
    Handle<Group> group_;
    bool acted_ = false;
    Timers timers_;
};

} // namespace velmora::farm
