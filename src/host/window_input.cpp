/*
 * Sorts each SDL event into one of two ways out: window changes go back to the caller as an
 * Outcome, while mouse, wheel, finger and key events go straight to the engine and answer None.
 * Positions pass through the letterbox first, so the engine sees logical points. The held mouse
 * button and the finger numbers are remembered between calls, because a later move or release
 * needs them.
 */
#include "host/window_input.hpp"

#include "engine/engine.hpp"

#include <SDL.h>

namespace velmora::host {

// A finger keeps its number until it is lifted, and a new one takes the lowest number not in use.
// With 1 and 3 held, the next finger becomes 2. Number 0 is left to the mouse.
int WindowInput::fingerNumber(std::int64_t finger)
{
    if (auto it = fingers_.find(finger); it != fingers_.end())
        return it->second;
    int number = 1;
    for (bool taken = true; taken; ++number) {
        taken = false;
        for (const auto& [id, used] : fingers_)
            taken = taken || used == number;
        if (!taken)
            break;
    }
    fingers_[finger] = number;
    return number;
}

WindowInput::Outcome WindowInput::handle(const SDL_Event& event, const Letterbox& letterbox, int pointWidth,
                                         int pointHeight)
{
    switch (event.type) {
    case SDL_QUIT:
        return Outcome::Quit;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        // A window taken off the screen, minimised or hidden, is a phone sent to the background.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return Outcome::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return Outcome::Restored;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Outcome::Resized;
        case SDL_WINDOWEVENT_EXPOSED:
            return Outcome::Uncovered;
        default:
            return Outcome::None;
        }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    // The three mouse events share this case because SDL lays out their which field alike, so
    // reading it through button also works for motion.
    case SDL_MOUSEMOTION: {
        // A finger also makes mouse events; the finger's own events already count.
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return Outcome::None;
        if (event.type == SDL_MOUSEMOTION) {
            // Moves count only while the left button is held; plain hovering never reaches the
            // engine.
            if (mouseDown_)
                engine_.touch(Phase::Moved, 0, letterbox.toLogical(event.motion.x, event.motion.y));
            return Outcome::None;
        }
        // Other buttons leave before mouseDown_ changes, so a right click in the middle of a drag
        // does not end it.
        if (event.button.button != SDL_BUTTON_LEFT)
            return Outcome::None;
        const Point at = letterbox.toLogical(event.button.x, event.button.y);
        mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
        engine_.touch(mouseDown_ ? Phase::Began : Phase::Ended, 0, at);
        return Outcome::None;
    }
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // SDL reports a flipped wheel with its sign reversed, so negating it gives the same
        // direction for both settings.
        const float steps =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
        engine_.wheel(letterbox.toLogical(static_cast<float>(x), static_cast<float>(y)), steps);
        return Outcome::None;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window: 0.5 across a width of 960 points
        // is 480.
        const Point at = letterbox.toLogical(event.tfinger.x * static_cast<float>(pointWidth),
                                             event.tfinger.y * static_cast<float>(pointHeight));
        const int number = fingerNumber(event.tfinger.fingerId);
        const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Began
                            : event.type == SDL_FINGERUP ? Phase::Ended
                                                         : Phase::Moved;
        // The number was fetched above, so the Ended touch still carries it although the finger is
        // forgotten here and its number is free again.
        if (event.type == SDL_FINGERUP)
            fingers_.erase(event.tfinger.fingerId);
        engine_.touch(phase, number, at);
        return Outcome::None;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key != SDLK_ESCAPE && key != SDLK_BACKSPACE && key != SDLK_AC_BACK)
            return Outcome::None;
        // A held key repeats its down event; dropping the repeats gives the engine one Began per
        // press.
        if (event.key.repeat)
            return Outcome::None;
        engine_.key({"back", event.type == SDL_KEYDOWN ? Phase::Began : Phase::Ended});
        return Outcome::None;
    }
    default:
        return Outcome::None;
    }
}

} // namespace velmora::host
