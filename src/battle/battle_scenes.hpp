#pragma once

namespace velmora {
class SceneTable;
}

namespace velmora::battle {

/// The four battles and the story pages between them.
void registerScenes(SceneTable& table);

} // namespace velmora::battle
