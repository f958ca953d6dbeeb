#pragma once

#include "shell/scene_table.hpp"

namespace velmora::farm {

/// The farm scene of both farming campaigns.
void registerScenes(SceneTable& table);

} // namespace velmora::farm
