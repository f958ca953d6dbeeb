/*
 * Ties timers and transitions to one popup frame, so that closing cancels them before the pictures
 * they may act on go.
 */
#include "guide/guide_page.hpp"

#include "shell/game.hpp"

namespace velmora {

GuidePage::GuidePage(Game& game, float coverAlpha, std::function<void()> close)
    : game_(game), frame_(game.engine(), coverAlpha), closeGuide_(std::move(close)),
      timers_(game.engine().scheduler()), transitions_(game.engine().transitionRunner())
{}

void GuidePage::close()
{
    timers_.cancelAll();
    transitions_.cancelAll();
    frame_.close();
}

} // namespace velmora
