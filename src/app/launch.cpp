// Starts Velmora: opens the saved game, makes the table of every scene and hands it to the shell.
#include "app/launch.hpp"

#include "battle/battle_scenes.hpp"
#include "extras/extras_scenes.hpp"
#include "farm/farm_scenes.hpp"
#include "frontend/frontend_scenes.hpp"
#include "shell/game.hpp"
#include "shell/shell_scenes.hpp"

#include <stdexcept>

namespace velmora {
namespace {

SceneTable everyScene()
{
    SceneTable table;
    shell::registerScenes(table);
    frontend::registerScenes(table);
    farm::registerScenes(table);
    battle::registerScenes(table);
    extras::registerScenes(table);
    return table;
}

/// The game as the host holds it: the scene table first, since the game builds scenes from it.
class Velmora : public RunningGame {
public:
    Velmora(GameSetup setup, std::unique_ptr<save::SavedGame> db)
        : scenes_(everyScene()), game_(std::make_unique<Game>(std::move(setup), std::move(db), scenes_))
    {
        game_->start();
    }

    std::string sceneName() const override { return game_->stagero().getCurrScene(); }
    void goToScene(const std::string& name) override { game_->stagero().changeSceneWhenIdle({name}); }
    Game* game() override { return game_.get(); }

private:
    SceneTable scenes_;
    std::unique_ptr<Game> game_;
};

} // namespace

std::unique_ptr<RunningGame> launchGame(LaunchContext& context)
{
    GameSetup setup{.engine = context.engine,
                    .wallClock = context.wallClock,
                    .random = context.random,
                    .documents = context.documents,
                    .exitGame = context.exitGame,
                    .releaseUnusedPictures = context.releaseUnusedPictures,
                    .preparePictures = context.preparePictures,
                    .layOutForWindow = context.layOutForWindow,
                    .resources = context.resources};
    auto opened = Game::openSavedGame(setup);
    // A saved game that cannot be used stops the start; the host tells the player and exits with 1.
    if (!opened.game)
        throw std::runtime_error(opened.error);
    return std::make_unique<Velmora>(std::move(setup), std::move(opened.game));
}

} // namespace velmora
