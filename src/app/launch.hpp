#pragma once

#include "engine/clock.hpp"
#include "engine/engine.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class Game;

/// What the game needs from whoever runs it, the window or the drive tool.
struct LaunchContext {
    Engine& engine;
    WallClock wallClock;
    Random& random;
    std::filesystem::path documents;
    /// The folder of the game's pictures, sounds and level files.
    std::filesystem::path resources;
    /// The game asks to end itself, as after "Yes" to the exit question.
    std::function<void()> exitGame;
    /// Frees the textures that nothing shows any more; the scene manager calls it after a change of scene.
    std::function<void()> releaseUnusedPictures;
    /// Reads and makes the named pictures now, so that no later frame waits for them.
    std::function<void(const std::vector<std::string>&)> preparePictures;
    /// A scene is about to be built: the screen takes the window's whole shape, margins and all. The
    /// scene already running keeps the box it was laid out for, scaled into a window that has changed shape.
    std::function<void()> layOutForWindow;
};

/// The game while it runs; destroying it ends everything it started.
class RunningGame {
public:
    virtual ~RunningGame() = default;
    /// The current scene's name, which becomes the new one when a change ends.
    virtual std::string sceneName() const { return {}; }
    /// Changes to a scene at once with no effect, as the drive tool's "scene" command asks.
    virtual void goToScene(const std::string& name) { (void)name; }
    /// The game itself, for the tests that read what it shows; none for a host's stand-in.
    virtual Game* game() { return nullptr; }
};

/// Starts the game as it always starts: saved game, music, splash.
std::unique_ptr<RunningGame> launchGame(LaunchContext& context);

} // namespace velmora
