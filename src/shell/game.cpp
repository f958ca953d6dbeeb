#include "shell/game.hpp"

#include "engine/image.hpp"

#include <cmath>
#include <spdlog/spdlog.h>

namespace velmora {

save::SavedGame::Opened Game::openSavedGame(const GameSetup& setup)
{
    save::SaveOptions options;
    options.now = [clock = setup.wallClock] { return save::Timestamp(std::chrono::seconds(clock.now())); };
    options.pick = [&random = setup.random](int low, int high) { return random.between(low, high); };
    return save::SavedGame::open(setup.documents, std::move(options));
}

Game::Game(GameSetup setup, std::unique_ptr<save::SavedGame> db, const SceneTable& scenes)
    : setup_(std::move(setup)), engine_(setup_.engine), db_(std::move(db)),
      root_(engine_.stage().add<Group>()), screen_(engine_.display()),
      loader_(engine_.host().audio, engine_.scheduler()), timers_(engine_), utility_(*this),
      ui_(engine_.input()), adManager_(engine_.host().services, setup_.constants),
      analytics_(engine_.host().services, engine_.host().system.deviceId, setup_.constants.analyticsKey),
      social_(engine_.host().services, engine_.alerts(), setup_.constants.socialAppId),
      stagero_(std::make_unique<SceneManager>(*this, scenes, *root_)), probe_(engine_.scheduler())
{
    if (setup_.resources.empty())
        setup_.resources = VELMORA_RESOURCE_FOLDER;
    db_->setFailureListener([this](const std::string& reason) { showSaveFailure(reason); });
    // One finger at a time for the whole game.
    engine_.input().setMultitouch(false);
}

Game::~Game()
{
    *alive_ = false;
    // Scenes go first: their destructors still reach the rest of the game.
    stagero_.reset();
    if (root_)
        root_->removeSelf();
}

void Game::start(std::string_view firstScene)
{
    screen_.setFps(60);
    probe_.every(Millis(1), [this] { measureFrameRate(); });
    utility_.playMusic("audio/spashWinLose" + setup_.constants.soundExtension);
    stagero_->changeScene(firstScene);
}

void Game::measureFrameRate()
{
    const Millis now = engine_.now();
    const double elapsed = (now - lastTick_).count();
    lastTick_ = now;
    const int fps = elapsed <= 0 ? 60 : static_cast<int>(std::floor(1000.0 / elapsed));
    screen_.setFps(std::min(fps, 60));
}

void Game::showSaveFailure(const std::string& reason)
{
    spdlog::error("Could not save the game: {}", reason);
    // One alert is enough however many saves fail behind it; play goes on from what was saved.
    if (saveAlertOpen_)
        return;
    saveAlertOpen_ = true;
    engine_.alerts().show({"Velmora", "Could not save the game.", {"OK"}},
                          [this](int) { saveAlertOpen_ = false; });
}

void Game::exitGame()
{
    if (setup_.exitGame)
        setup_.exitGame();
}

void Game::preparePictures(const std::vector<std::string>& paths)
{
    if (setup_.preparePictures)
        setup_.preparePictures(paths);
}

void Game::holdPictures(Group& scene, const std::vector<std::string>& paths)
{
    preparePictures(paths);
    // Unseen pictures that name them keep them made while the scene lasts: a change of scene frees every
    // picture that nothing in the tree names, and the first frame to show one would wait for it.
    auto holder = scene.add<Group>();
    holder->visible = false;
    for (const std::string& path : paths)
        holder->add<Image>(path);
}

void Game::releaseUnusedPictures()
{
    if (setup_.releaseUnusedPictures)
        setup_.releaseUnusedPictures();
}

void Game::layOutForWindow()
{
    if (setup_.layOutForWindow)
        setup_.layOutForWindow();
}

} // namespace velmora
