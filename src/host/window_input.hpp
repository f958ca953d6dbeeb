#pragma once

#include "host/letterbox.hpp"

#include <cstdint>
#include <map>

union SDL_Event;

namespace velmora {
class Engine;
}

namespace velmora::host {

/// Turns the window's events into the game's: the mouse is finger 0 and real fingers follow it,
/// the wheel scrolls, Escape and Backspace are the back key.
class WindowInput {
public:
    explicit WindowInput(Engine& engine) : engine_(engine) {}

    /// What the window itself wants done after an event.
    enum class Outcome { None, Quit, Minimised, Restored, Resized, Uncovered };
    Outcome handle(const SDL_Event& event, const Letterbox& letterbox, int pointWidth, int pointHeight);

private:
    int fingerNumber(std::int64_t finger);

    Engine& engine_;
    bool mouseDown_ = false;
    std::map<std::int64_t, int> fingers_; // the system's finger ids, as small numbers from 1
};

} // namespace velmora::host
