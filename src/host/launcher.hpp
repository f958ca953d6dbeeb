#pragma once

#include "app/launch.hpp"

#include <functional>
#include <memory>

namespace velmora::host {

/// Starts a game in a host: the real game's launchGame, or a test's own small scene.
using Launcher = std::function<std::unique_ptr<RunningGame>(LaunchContext&)>;

} // namespace velmora::host
