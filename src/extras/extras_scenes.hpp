#pragma once

#include "shell/scene_table.hpp"

namespace velmora::extras {

/// The screens that no scene of the game opens: the level result and level-select screens, the
/// early farm, and a screen each to see the pause menu, the information panels, the sideways list
/// and the effects at work.
void registerScenes(SceneTable& table);

} // namespace velmora::extras
