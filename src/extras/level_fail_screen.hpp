#pragma once

#include "shell/scene.hpp"

#include <string>

namespace velmora::extras {

/// The level-fail screen of a generic level flow: a sting, a few words of comfort and the way back in.
class LevelFailScreen : public Scene {
public:
    static constexpr const char* sceneName = "scripts.levelFailScreen";

    explicit LevelFailScreen(const SceneContext& context);
    ~LevelFailScreen() override;

private:
    void playAgain();

    std::string sting_;
};

} // namespace velmora::extras
