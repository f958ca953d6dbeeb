#pragma once

#include "engine/group.hpp"
#include "engine/image.hpp"
#include "engine/transitions.hpp"

namespace velmora {
class Game;
}

namespace velmora::extras {

/// A snowfall of flakes that drift down the screen for ever, and that can follow a world scrolled
/// sideways beneath them.
class ParticleEffect {
public:
    static constexpr int flakeCount = 200;
    static constexpr int smallest = 15;
    static constexpr int largest = 30;
    static constexpr int quickest = 6000;
    static constexpr int slowest = 16000;

    explicit ParticleEffect(Game& game);
    ~ParticleEffect() { destroy(); }
    ParticleEffect(const ParticleEffect&) = delete;
    ParticleEffect& operator=(const ParticleEffect&) = delete;

    /// Starts the snowfall in a new group of flakes at the top of `parent`; the flakes keep to the
    /// screen while `world` scrolls sideways.
    Handle<Group> createSnowEffect(Group& parent, Handle<Group> world);
    /// Brings back into view the flakes that the world's scrolling has pushed off the left edge.
    void resetSnowPosition();
    /// Stops the snowfall and removes its flakes.
    void destroy();

    bool showEffect() const { return showEffect_; }
    Handle<Group> snow() const { return snow_; }

private:
    void fall(Handle<Image> flake);
    float worldX() const { return whichGroup_ ? whichGroup_->x : 0; }

    Game& game_;
    Handle<Group> snow_;
    Handle<Group> whichGroup_;
    bool showEffect_ = false;
    Transitions transitions_;
};

} // namespace velmora::extras
