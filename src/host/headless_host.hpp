#pragma once

#include "host/launcher.hpp"
#include "host/outside_events.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace velmora::host {

class HeadlessParts;

/// The real game without a window on screen or a sound to hear, on a virtual clock of 60 frames a second.
/// The window exists on SDL's offscreen driver, so a screenshot has the pixels a player would see.
/// It is how the drive tool and the tests play the game.
class HeadlessHost {
public:
    struct Options {
        std::filesystem::path resources;
        std::filesystem::path documents; // empty: a fresh temporary folder, removed at the end
        std::uint32_t seed = 1;
        std::optional<std::int64_t> now; // the wall clock at start; the real time when not given
        int width = 960;
        int height = 540;
    };

    /// Throws when the documents folder is held by another copy of the game or there is no renderer.
    HeadlessHost(Options options, const Launcher& launch);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Engine& engine();
    RunningGame* game() { return game_.get(); }
    /// The game clock, which stands still while the game is suspended.
    Millis clock() const { return gameTime_; }
    std::int64_t wallClock() const;
    const std::filesystem::path& documents() const { return documents_; }

    /// Runs the frames that fall due in the next span of time; while suspended only the wall clock moves.
    void wait(Millis span);
    void touch(Phase phase, int finger, Point at);
    void back();
    void suspend();
    void resume();
    bool suspended() const { return suspended_; }
    /// Draws the screen as the window does each frame, skipping a list that has not changed unless forced,
    /// and waits until the drawing is done; returns whether anything was drawn. For measuring the renderer.
    bool draw(bool force);
    /// Draws the screen as the window would and writes it to a PNG file.
    bool shot(const std::filesystem::path& file);

    /// What left the game since the last call, in order.
    std::vector<OutsideEvent> takeEvents() { return events_.take(); }
    /// Whether the game has ended itself.
    bool ended() const { return ended_; }

private:
    void runFrame();

    Options options_;
    std::filesystem::path documents_;
    bool ownsDocuments_ = false;
    OutsideEvents events_;
    std::unique_ptr<HeadlessParts> parts_;
    std::unique_ptr<LaunchContext> context_; // the game holds on to it while it runs
    std::unique_ptr<RunningGame> game_;
    Millis gameTime_{0};
    Millis wallElapsed_{0};
    std::int64_t wallStart_ = 0;
    std::int64_t framesRun_ = 0;
    bool suspended_ = false;
    bool ended_ = false;
};

} // namespace velmora::host
