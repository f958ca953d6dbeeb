#pragma once

#include "engine/alerts.hpp"
#include "host/headless_host.hpp"
#include "shell/game.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::testing {

/// The real game, with its own pictures and sounds, on the headless host's virtual clock, played as a player
/// plays it: by looking at the screen, tapping and dragging. It can be closed and opened again on the same
/// documents folder, and it counts every picture or sound that did not load.
class PlayedGame {
public:
    /// Starts the game on a new, empty documents folder, removed at the end.
    PlayedGame();
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    /// Closes the game and starts it again on the same folder, a minute later by the wall clock.
    void reopen();
    int opened() const { return opened_; }

    std::string scene() const;
    /// Runs the game on for a span of game time.
    void wait(double ms);
    void tap(Point at);
    /// A finger pressed at the first point, moved through the others a frame apart, and lifted at the last.
    void drag(const std::vector<Point>& points);
    std::optional<Alerts::Alert> alert();
    /// Presses button n, from 1, of the topmost alert.
    bool answerAlert(int button);

    /// Everything shown (not hidden), from back to front, that the test wants.
    std::vector<const DisplayObject*> shown(const std::function<bool(const DisplayObject&)>& wanted);
    /// The frontmost shown object with that picture or text, or null.
    const DisplayObject* frontmost(std::string_view label);
    bool showing(std::string_view label) { return frontmost(label) != nullptr; }
    /// Taps the middle of the frontmost shown object with that picture or text; false when none is shown.
    bool tapOn(std::string_view label);
    /// Taps the frontmost wanted object, first dragging the list it lies in until it shows there.
    bool scrollAndTap(const std::function<bool(const DisplayObject&)>& wanted);
    /// Waits in steps until the scene stands, at most the span; false when it never came.
    bool waitForScene(std::string_view name, double atMostMs);

    /// From the start of the game to its menu: waits out the splash and taps through the story pages.
    bool throughToTheMenu();
    /// Taps the menu's level with this caption.
    bool choose(std::string_view caption);

    /// Every picture or sound that did not load, in order, over every opening.
    const std::vector<std::string>& missing() const { return missing_; }
    host::HeadlessHost& host() { return *host_; }
    /// The running game, for a test that reads what the screen stands for; it acts only by taps and drags.
    Game& game() { return *game_; }

private:
    void open();
    void takeEvents();

    std::filesystem::path documents_;
    std::unique_ptr<host::HeadlessHost> host_;
    Game* game_ = nullptr;
    std::int64_t wallClock_ = 1'700'000'000;
    std::vector<std::string> missing_;
    int opened_ = 0;
};

} // namespace velmora::testing
