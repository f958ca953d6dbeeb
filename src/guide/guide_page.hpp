#pragma once

#include "guide/popup_frame.hpp"

#include <functional>

namespace velmora {

class Game;

/// One open popup of the guide: its frame, and the page timers and fades that end with it.
class GuidePage {
public:
    /// `close` is the guide's own closing, which the page's close button and closing taps run.
    GuidePage(Game& game, float coverAlpha, std::function<void()> close);
    virtual ~GuidePage() = default;
    GuidePage(const GuidePage&) = delete;
    GuidePage& operator=(const GuidePage&) = delete;

    PopupFrame& frame() { return frame_; }
    /// Takes the popup off the screen and stops everything it still had pending.
    void close();

protected:
    Game& game_;
    PopupFrame frame_;
    std::function<void()> closeGuide_;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora
