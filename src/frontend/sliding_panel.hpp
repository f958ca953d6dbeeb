#pragma once

#include "engine/easing.hpp"
#include "engine/group.hpp"
#include "engine/transitions.hpp"

#include <functional>
#include <optional>

namespace velmora {

class Game;

/// A clipped panel that waits just outside one edge of the screen and slides in and out.
class SlidingPanel {
public:
    enum class Location { Top, Bottom, Left, Right };
    enum class State { Hidden, Shown };

    struct Options {
        Location location = Location::Top;
        /// Defaults: along its edge the whole window, across it a third of the screen.
        std::optional<float> width;
        std::optional<float> height;
        Millis speed{500};
        Easing inEasing = Easing::Linear;
        Easing outEasing = Easing::Linear;
        /// Told at the end of each slide.
        std::function<void(State)> onComplete;
    };

    /// The panel lies on the stage; the scene manager takes it away with the scene.
    SlidingPanel(Game& game, Options options);
    /// A panel made after its scene began to leave would outlive the scene on the stage; it goes with its
    /// owner.
    ~SlidingPanel();
    SlidingPanel(const SlidingPanel&) = delete;
    SlidingPanel& operator=(const SlidingPanel&) = delete;

    void show();
    void hide();
    /// What the last slide that ended left it as.
    std::optional<State> completeState() const { return completeState_; }
    Handle<Container> view() const { return view_; }
    float width() const { return width_; }
    float height() const { return height_; }

private:
    Point restingAt() const;
    Point shownAt() const;
    void slide(Point to, Easing easing, State state);

    Game& game_;
    Options options_;
    float width_ = 0;
    float height_ = 0;
    Handle<Container> view_;
    std::optional<State> completeState_;
    Transitions transitions_;
};

} // namespace velmora
