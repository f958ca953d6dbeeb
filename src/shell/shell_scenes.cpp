/*
 * Enters the loading screen under the name it declares itself.
 */
#include "shell/shell_scenes.hpp"

#include "shell/loading_screen.hpp"

namespace velmora::shell {

void registerScenes(SceneTable& table)
{
    table.add<LoadingScreen>(LoadingScreen::sceneName);
}

} // namespace velmora::shell
