#pragma once

#include "engine/timers.hpp"
#include "shell/scene.hpp"

namespace velmora {

/// The second between the menu (or a restart) and a level: a loading picture while the level that
/// was left is destroyed, so the level is built afresh.
class LoadingScreen : public Scene {
public:
    static constexpr const char* sceneName = "loadingscreen";
    static constexpr Millis shownFor{1000};

    explicit LoadingScreen(const SceneContext& context);

private:
    Timers timers_;
};

} // namespace velmora
