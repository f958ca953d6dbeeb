#pragma once

#include "shell/scene_table.hpp"

namespace velmora::frontend {

/// The scenes of the front end: the splash, the opening story and the menu.
void registerScenes(SceneTable& table);

} // namespace velmora::frontend
