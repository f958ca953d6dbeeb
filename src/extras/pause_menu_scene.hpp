#pragma once

#include "engine/text.hpp"
#include "extras/pause_menu.hpp"
#include "shell/scene.hpp"

namespace velmora::extras {

/// Shows the pause menu over a stand-in game: a pause button opens it, and the game hears when it
/// may go on.
class PauseMenuScene : public Scene {
public:
    static constexpr const char* sceneName = "scripts.pausemenu";

    explicit PauseMenuScene(const SceneContext& context);

    void pauseGame() override;
    void resumeGame() override;

    PauseMenu& menu() { return menu_; }

private:
    void destroy();

    PauseMenu menu_;
    Handle<Text> state_;
};

} // namespace velmora::extras
