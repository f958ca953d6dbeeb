/*
 * Shows a short message with a sting after a lost level and offers one button back to the gameplay
 * scene. The constructor starts the sting and the destructor stops it, so playAgain has only the
 * scene to change and leaves the stored level id alone.
 */
#include "extras/level_fail_screen.hpp"

#include "extras/template_look.hpp"
#include "extras/template_targets.hpp"
#include "shell/game.hpp"

namespace velmora::extras {

LevelFailScreen::LevelFailScreen(const SceneContext& context)
    : Scene(context), sting_("audio/level-lost" + context.game.constants().soundExtension)
{
    Game& game = context.game;
    Group& group = context.group;
    const TemplateLook look(game);
    const float top = game.screen().origY();

    // Comes before playSfx, since unloading all audio afterwards would take the sting with it.
    game.loader().unloadAllAudio();
    look.background(group);
    game.utility().playSfx(sting_);

    group.add<Image>("assets/clearscreen/score-bg.png")->setPosition(480, 100 - top);
    look.text(group, "Oops", 30, {480, 50 - top});
    look.text(group, "You got busted", 30, {480, 90 - top});
    look.text(group, "in this level.", 30, {480, 130 - top});

    look.button(group, "PLAY AGAIN", {480, 400}, [this] { playAgain(); });
}

LevelFailScreen::~LevelFailScreen()
{
    // A player who leaves at once does not take the sting into the next screen.
    game().loader().stopAudio(sting_);
}

void LevelFailScreen::playAgain()
{
    game().stagero().changeScene(TemplateTargets::gameplay);
}

} // namespace velmora::extras
