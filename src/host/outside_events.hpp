#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmora::host {

/// Something that left the game for the world outside: a sound, an advert, an analytics event, a share,
/// a picture or sound that did not load, or the game ending itself. The drive tool reports them in order.
struct OutsideEvent {
    enum class Kind { Sound, Advert, Analytics, Share, Missing, Exit };
    Kind kind = Kind::Sound;
    std::string
        name; // the sound's path, the advert's kind, the event's name, the share's kind or the missing path
    std::vector<std::pair<std::string, std::string>> params; // analytics parameters; a share's body

    friend bool operator==(const OutsideEvent&, const OutsideEvent&) = default;
};

/// The events of one game in the order they happened, taken by whoever reports them.
class OutsideEvents {
public:
    void add(OutsideEvent event) { events_.push_back(std::move(event)); }
    std::vector<OutsideEvent> take() { return std::exchange(events_, {}); }
    bool empty() const { return events_.empty(); }

private:
    std::vector<OutsideEvent> events_;
};

} // namespace velmora::host
