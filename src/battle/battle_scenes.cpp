/*
 * Registers a maker for each battle and each story page, which builds the scene only when called.
 * The makers point into battleLevels and storyPages instead of copying them, so that data must
 * outlive the table.
 */
#include "battle/battle_scenes.hpp"

#include "battle/levels/levels.hpp"
#include "battle/scene/battle_scene.hpp"
#include "battle/scene/story_pages_scene.hpp"
#include "shell/scene_table.hpp"

#include <memory>

namespace velmora::battle {

void registerScenes(SceneTable& table)
{
    for (const BattleLevelData* level : battleLevels)
        table.add(std::string(level->scene), [level](const SceneContext& context) {
            return std::make_unique<BattleScene>(context, *level);
        });
    for (const StoryPagesData& story : storyPages)
        table.add(std::string(story.scene), [&story](const SceneContext& context) {
            return std::make_unique<StoryPagesScene>(context, story);
        });
}

} // namespace velmora::battle
