#pragma once

#include "extras/particle_effect.hpp"
#include "extras/viewing_scene.hpp"

namespace velmora::extras {

/// Shows the snowfall over a meadow three screens wide that the player drags sideways; a button
/// stops the snow and starts it again.
class ParticleEffectScene : public ViewingScene {
public:
    static constexpr const char* sceneName = "scripts.particleeffect";
    static constexpr int screensWide = 3;

    explicit ParticleEffectScene(const SceneContext& context);

    ParticleEffect& effect() { return effect_; }
    Handle<Group> world() const { return world_; }

private:
    bool dragged(const TouchEvent& event);
    void toggleSnow();

    ParticleEffect effect_;
    Handle<Group> world_;
    float grabbedAt_ = 0;
};

} // namespace velmora::extras
