#pragma once

#include "engine/display_object.hpp"
#include "engine/timers.hpp"
#include "engine/transitions.hpp"

#include <vector>

namespace velmora {
class Engine;
}

namespace velmora::extras {

/// Short tween effects for a game piece: a hit that lifts and fades it away, and a bump that knocks
/// it aside and back. Its owner's lifetime bounds the effects it starts.
class GameEffects {
public:
    static constexpr float hitRise = 50;
    static constexpr float hitAlpha = 0.1f;
    static constexpr Millis hitTime{200};
    static constexpr Millis hitRemoveAfter{233};
    static constexpr float bumpReach = 10;
    static constexpr Millis bumpTime{100};
    static constexpr Millis bumpReturnAfter{133};

    explicit GameEffects(Engine& engine);

    /// The hit effect; the target is removed when it has faded.
    void applyDirectBubbleEffect(Handle<DisplayObject> target);
    /// The same effect for a target that may have gone meanwhile, which then gets nothing.
    void applyIndirectBubbleEffect(Handle<DisplayObject> target);
    /// The bump effect in a direction; the target ends exactly where it stood before.
    void applyCollidedBubbleEffect(Handle<DisplayObject> target, Point direction);

private:
    struct Bump {
        Handle<DisplayObject> target;
        Point home;
    };
    Point homeOf(Handle<DisplayObject> target);

    std::vector<Bump> bumps_;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora::extras
