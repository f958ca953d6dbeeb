#include "shell/loading_screen.hpp"

#include "shell/game.hpp"

namespace velmora {

LoadingScreen::LoadingScreen(const SceneContext& context)
    : Scene(context), timers_(context.game.engine().scheduler())
{
    Game& game = context.game;
    Group& group = context.group;
    const float centreX = ScreenMetrics::pixelWidth / 2;
    auto background = game.utility().bgImage(group, "loadingPage/bg");
    background->setPosition(centreX, ScreenMetrics::pixelHeight / 2);
    const int n = game.random().between(1, 4);
    auto text = group.add<Image>("assets/loadingPage/text" + std::to_string(n) + ".png");
    text->setPosition(centreX, ScreenMetrics::pixelHeight / 1.2f);
    text->setScale(0.8f);
    // By now the level that was left is destroyed, so the change to it builds it afresh. Should
    // another change still run, this one waits for it rather than leave the player here.
    timers_.after(shownFor, [&game] {
        game.stagero().changeSceneWhenIdle({.name = game.utility().getScreen(), .effect = Effect::Fade});
    });
}

} // namespace velmora
