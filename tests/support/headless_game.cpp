/*
 * Builds a whole Game on the fake host parts and drives it by hand. Game time moves only in
 * advance, which hands each new time to the engine as a frame; the wall clock is a separate number
 * that the game reads through a callback. The constructor fills the scene table and opens the
 * saved game before it makes the Game, and the destructor takes things down in reverse.
 */
#include "support/headless_game.hpp"

#include "shell/shell_scenes.hpp"
#include "support/fresh_folder.hpp"

#include <stdexcept>

namespace velmora::testing {

HeadlessGame::HeadlessGame() : HeadlessGame(Options{}) {}

HeadlessGame::HeadlessGame(const Options& options)
    : documents_(options.documents.empty() ? freshFolder("velmora-test") : options.documents),
      ownsDocuments_(options.documents.empty()),
      engine_(
          HostServices{pictures_, fonts_, audio_, sharing_, services_, SystemInfo{}, documents_.string()}),
      random_(options.seed), wallClock_(options.wallClock)
{
    shell::registerScenes(scenes_);
    if (options.scenes)
        options.scenes(scenes_);
    // The callbacks hold this object's address, which is one reason it must not be copied.
    GameSetup setup{.engine = engine_,
                    .wallClock = WallClock([this] { return wallClock_; }),
                    .random = random_,
                    .documents = documents_,
                    .exitGame = [this] { exited_ = true; },
                    .releaseUnusedPictures = [this] { ++picturesReleased_; }};
    auto opened = Game::openSavedGame(setup);
    if (!opened.game)
        throw std::runtime_error(opened.error);
    if (options.seeded)
        for (int step = 1; step <= save::SavedGame::seedingSteps(); ++step)
            opened.game->seedStep(step);
    game_ = std::make_unique<Game>(std::move(setup), std::move(opened.game), scenes_);
}

HeadlessGame::~HeadlessGame()
{
    // The game goes while the engine it refers to still stands, and the folder is removed last.
    game_.reset();
    engine_.display().collect();
    if (ownsDocuments_) {
        std::error_code ignored;
        std::filesystem::remove_all(documents_, ignored);
    }
}

void HeadlessGame::advance(Millis span, Millis step)
{
    const Millis end = now_ + span;
    while (now_ < end) {
        // The last step is cut to end exactly on the span: 20 ms runs frames at about 16.7 and 20.
        // A step must be above zero, or the loop would not end.
        now_ = std::min(end, now_ + step);
        engine_.frame(now_);
    }
}

void HeadlessGame::tap(Point at)
{
    press(at);
    advance(Millis(1000.0 / 60));
    release(at);
    advance(Millis(1000.0 / 60));
}

void HeadlessGame::back()
{
    engine_.key({"back", Phase::Began});
    engine_.key({"back", Phase::Ended});
}

} // namespace velmora::testing
