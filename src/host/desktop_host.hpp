#pragma once

#include "host/launcher.hpp"

#include <filesystem>

namespace velmora::host {

/// Plays the game in a window: a resizable, letterboxed window at 60 frames a second, the mouse and the
/// fingers as touches, Escape as the back key, minimising as suspend. Ends when the window closes or the
/// game ends itself.
class DesktopHost {
public:
    DesktopHost(std::filesystem::path resources, std::filesystem::path documents);

    /// Runs until the end; an error that reaches the loop is thrown to the caller.
    void run(const Launcher& launch);

private:
    std::filesystem::path resources_;
    std::filesystem::path documents_;
};

} // namespace velmora::host
