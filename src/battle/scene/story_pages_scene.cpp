/*
 * Swaps all loaded audio for the story's music and runs a slideshow of numbered pictures, whose
 * end leads to the battle.
 */
#include "battle/scene/story_pages_scene.hpp"

#include "shell/game.hpp"

namespace velmora::battle {

StoryPagesScene::StoryPagesScene(const SceneContext& context, const StoryPagesData& story) : Scene(context)
{
    Game& game = context.game;
    game.loader().unloadAllAudio();
    game.utility().playMusic("audio/spashWinLose.mp3");
    for (int page = 1; page <= story.pages; ++page)
        names_.push_back("assets/" + std::string(story.pageName) + std::to_string(page) + ".png");
    // These views point into names_, so it must be complete before this line and stay unchanged
    // afterwards.
    pages_.assign(names_.begin(), names_.end());
    std::string battle(story.battle);
    slideshow_ = std::make_unique<Slideshow>(game.engine(), context.group, pages_, [&game, battle] {
        game.utility().setScreen(battle);
        game.stagero().changeScene("loadingscreen", Effect::Fade);
    });
}

} // namespace velmora::battle
