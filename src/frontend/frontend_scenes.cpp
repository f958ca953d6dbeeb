/*
 * Ties each front-end scene class to the name it declares; changeScene("scripts.menu"), for one,
 * relies on the Menu entry.
 */
#include "frontend/frontend_scenes.hpp"

#include "frontend/game_splash.hpp"
#include "frontend/menu.hpp"
#include "frontend/story_board.hpp"

namespace velmora::frontend {

void registerScenes(SceneTable& table)
{
    table.add<GameSplash>(GameSplash::sceneName);
    table.add<StoryBoard>(StoryBoard::sceneName);
    table.add<Menu>(Menu::sceneName);
}

} // namespace velmora::frontend
