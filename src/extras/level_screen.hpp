#pragma once

#include "engine/image.hpp"
#include "engine/transitions.hpp"
#include "save/levels.hpp"
#include "shell/scene.hpp"

namespace velmora::extras {

/// The level select of a generic level flow: a swaying title over a grid of level tiles, three to a
/// row, the locked ones marked with a padlock.
class LevelScreen : public Scene {
public:
    static constexpr const char* sceneName = "scripts.levelscreen";
    static constexpr Point firstTile{60, 160};
    static constexpr float tileStep = 100;
    static constexpr float rowEnd = 300;

    explicit LevelScreen(const SceneContext& context);

    /// Stops the title's swaying and takes it away; a tile runs it before it changes scene.
    void destroy();

private:
    void addTile(const save::LevelLock& lock, Point at);
    void tapped(const save::LevelLock& lock);
    void sway();

    Handle<Image> title_;
    Transitions transitions_;
};

} // namespace velmora::extras
