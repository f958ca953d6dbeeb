#pragma once

#include "shell/button.hpp"
#include "shell/scene.hpp"

#include <string>

namespace velmora::extras {

/// The level-clear screen of a generic level flow: the score, up to three stars, and the way on to
/// the next level or back into the same one. Opening it unlocks the next level.
class LevelClearScreen : public Scene {
public:
    static constexpr const char* sceneName = "scripts.levelClearScreen";

    explicit LevelClearScreen(const SceneContext& context);
    ~LevelClearScreen() override;

    /// Stops the screen's music; its buttons run it before they change scene.
    void destroy();

private:
    void unlockTheNextLevel();
    void playNext();
    void playAgain();

    std::string music_;
    Handle<Button> next_;
};

} // namespace velmora::extras
