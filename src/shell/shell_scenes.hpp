#pragma once

#include "shell/scene_table.hpp"

namespace velmora::shell {

/// The scenes of the shell: the loading screen.
void registerScenes(SceneTable& table);

} // namespace velmora::shell
