#pragma once

#include "shell/game.hpp"
#include "support/fake_host.hpp"

#include <filesystem>
#include <functional>
#include <memory>

namespace velmora::testing {

/// A whole game on fake host parts and a fresh documents folder, driven frame by frame.
/// Give it the scenes it should know; it knows the shell's own besides.
class HeadlessGame {
public:
    struct Options {
        std::function<void(SceneTable&)> scenes;
        std::filesystem::path documents; // empty: a fresh folder, removed at the end
        std::int64_t wallClock = 1'700'000'000;
        std::uint32_t seed = 1;
        /// Fill the saved game's tables at once, as the splash does behind its loading bar.
        bool seeded = false;
    };

    HeadlessGame();
    explicit HeadlessGame(const Options& options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Game& game() { return *game_; }
    Engine& engine() { return engine_; }
    SceneManager& stagero() { return game_->stagero(); }
    SceneTable& scenes() { return scenes_; }
    FakePictures& pictures() { return pictures_; }
    FakeAudio& audio() { return audio_; }
    FakeSharing& sharing() { return sharing_; }
    FakeServices& services() { return services_; }
    const std::filesystem::path& documents() const { return documents_; }

    /// Runs frames of `step` until `span` has gone by.
    void advance(Millis span, Millis step = Millis(1000.0 / 60));
    Millis now() const { return now_; }
    void setWallClock(std::int64_t seconds) { wallClock_ = seconds; }
    void passWallTime(std::int64_t seconds) { wallClock_ += seconds; }

    /// A finger down and up at one point, with a frame between.
    void tap(Point at);
    void press(Point at) { engine_.touch(Phase::Began, 0, at); }
    void move(Point to) { engine_.touch(Phase::Moved, 0, to); }
    void release(Point at) { engine_.touch(Phase::Ended, 0, at); }
    void back();
    void suspend() { engine_.system(SystemEvent::Suspend); }
    void resume() { engine_.system(SystemEvent::Resume); }
    /// Answers the topmost alert with its button n, from 1.
    bool answerAlert(int button) { return engine_.alerts().answer(button); }

    int picturesReleased() const { return picturesReleased_; }
    bool exited() const { return exited_; }

private:
    FakePictures pictures_;
    FakeFonts fonts_;
    FakeAudio audio_;
    FakeSharing sharing_;
    FakeServices services_;
    std::filesystem::path documents_;
    bool ownsDocuments_ = false;
    Engine engine_;
    Random random_;
    SceneTable scenes_;
    std::unique_ptr<Game> game_;
    Millis now_{0};
    std::int64_t wallClock_;
    int picturesReleased_ = 0;
    bool exited_ = false;
};

} // namespace velmora::testing
