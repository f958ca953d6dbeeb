/*
 * Hands the six page pictures to a slideshow, with a callback that changes to the menu scene.
 */
#include "frontend/story_board.hpp"

#include "shell/game.hpp"

namespace velmora {

StoryBoard::StoryBoard(const SceneContext& context)
    : Scene(context), slideshow_(context.game.engine(), context.group, pages,
                                 [&game = context.game] { game.stagero().changeScene("scripts.menu"); })
{}

} // namespace velmora
