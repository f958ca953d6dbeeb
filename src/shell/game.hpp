#pragma once

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "save/saved_game.hpp"
#include "shell/ad_manager.hpp"
#include "shell/analytics.hpp"
#include "shell/game_constants.hpp"
#include "shell/managed_timers.hpp"
#include "shell/scene_manager.hpp"
#include "shell/scene_table.hpp"
#include "shell/screen_metrics.hpp"
#include "shell/social.hpp"
#include "shell/sound_registry.hpp"
#include "shell/ui.hpp"
#include "shell/utility.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace velmora {

/// What a game is made from: the engine and what its host gives besides.
struct GameSetup {
    Engine& engine;
    WallClock wallClock;
    Random& random;
    std::filesystem::path documents;
    std::function<void()> exitGame;
    /// Frees the textures nothing shows any more.
    std::function<void()> releaseUnusedPictures;
    /// Reads and makes the named pictures now, so that no later frame waits for them.
    std::function<void(const std::vector<std::string>&)> preparePictures;
    /// A scene is about to be built: the screen takes the window's whole shape, which may differ from the
    /// one the running scene was laid out for.
    std::function<void()> layOutForWindow;
    /// Where the level files lie; the build's resource folder when empty.
    std::filesystem::path resources;
    GameConstants constants = GameConstants::ofBuild();
};

/// One running game: everything every screen reaches, passed by reference.
class Game {
public:
    /// Opens the saved game of the documents folder with this game's clock and chance; the error
    /// names the file and what the player can do.
    static save::SavedGame::Opened openSavedGame(const GameSetup& setup);

    Game(GameSetup setup, std::unique_ptr<save::SavedGame> db, const SceneTable& scenes);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Starts the music and changes to the first scene.
    void start(std::string_view firstScene = "scripts.gamesplash");

    Engine& engine() { return engine_; }
    save::SavedGame& db() { return *db_; }
    SceneManager& stagero() { return *stagero_; }
    Utility& utility() { return utility_; }
    SoundRegistry& loader() { return loader_; }
    Ui& ui() { return ui_; }
    AdManager& adManager() { return adManager_; }
    Analytics& gameAnalytics() { return analytics_; }
    Social& social() { return social_; }
    const GameConstants& constants() const { return setup_.constants; }
    ScreenMetrics& screen() { return screen_; }
    const WallClock& wallClock() const { return setup_.wallClock; }
    Random& random() { return setup_.random; }
    /// The scenes' game timers and transitions, paused, resumed or cancelled together.
    ManagedTimers& timers() { return timers_; }
    const std::filesystem::path& documents() const { return setup_.documents; }
    const std::filesystem::path& resources() const { return setup_.resources; }
    /// The top-level group that holds every scene.
    Group& rootGroup() { return *root_; }

    /// One action of the player, saved whole or not at all; a failure has been shown to the player
    /// once, and the caller leaves the screen as it was.
    bool act(const std::function<void()>& action) { return db_->transaction(action); }

    void exitGame();
    void releaseUnusedPictures();
    /// A scene names the pictures it will show later (the enemies of its waves, the towers of its shop).
    void preparePictures(const std::vector<std::string>& paths);
    /// Prepares the pictures and keeps them made for as long as scene, a group of the scene, lasts.
    void holdPictures(Group& scene, const std::vector<std::string>& paths);
    /// Called before a scene is built, so that its margins are those of the window as it is now.
    void layOutForWindow();

    /// One T for the whole run, made on first use: what a scene keeps across its own rebuilds,
    /// such as Shabari knowing that Rama has come to the farm.
    template <class T> T& runState()
    {
        auto& slot = runState_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    void showSaveFailure(const std::string& reason);
    void measureFrameRate();

    GameSetup setup_;
    Engine& engine_;
    std::unique_ptr<save::SavedGame> db_;
    Handle<Group> root_;
    ScreenMetrics screen_;
    SoundRegistry loader_;
    ManagedTimers timers_;
    Utility utility_;
    Ui ui_;
    AdManager adManager_;
    Analytics analytics_;
    Social social_;
    std::unique_ptr<SceneManager> stagero_;
    Timers probe_;
    Millis lastTick_{0};
    bool saveAlertOpen_ = false;
    std::map<std::type_index, std::shared_ptr<void>> runState_;
    /// The save alert may be answered after the game has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace velmora
