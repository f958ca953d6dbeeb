#include "extras/pause_menu_scene.hpp"

#include "extras/template_look.hpp"
#include "shell/game.hpp"

namespace velmora::extras {

PauseMenuScene::PauseMenuScene(const SceneContext& context) : Scene(context), menu_(context.game)
{
    offerHooks({Hook::PauseGame, Hook::ResumeGame});
    Game& game = context.game;
    Group& group = context.group;
    const TemplateLook look(game);
    look.background(group);
    state_ = look.text(group, "Playing", 45, {480, 60});
    // Below the menu it opens, so that its picture does not show through the menu's light cover.
    look.button(group, "PAUSE", {480, 460}, [this] { pauseGame(); });

    menu_.setBgMusic("audio/spashWinLose" + game.constants().soundExtension);
    menu_.setCallBack([this] { destroy(); });
}

void PauseMenuScene::pauseGame()
{
    state_->setText("Paused");
    menu_.createScreen();
}

void PauseMenuScene::resumeGame()
{
    state_->setText("Playing");
}

void PauseMenuScene::destroy()
{
    // The way out has begun: the stand-in game answers nothing more.
    withdrawHooks();
    state_->setText("Leaving");
}

} // namespace velmora::extras
