#pragma once

#include "shell/game.hpp"
#include "shell/scene.hpp"

namespace velmora::extras {

/// A plain screen that shows one panel, list or effect on its own; the back key leads to the menu,
/// so that nobody who finds such a screen is left on it.
class ViewingScene : public Scene {
public:
    explicit ViewingScene(const SceneContext& context) : Scene(context) { offerHooks({Hook::GoBack}); }

    void goBack() override { game().stagero().changeScene("scripts.menu"); }
};

} // namespace velmora::extras
