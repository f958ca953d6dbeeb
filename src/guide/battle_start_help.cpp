/*
 * Turns one row of `battleStartPages` into a two-page popup. The constructor lays out the first
 * page, and the first cover tap swaps it for the second, which alone has a close button. The state
 * moves one way, so there is no path back to the first page.
 */
#include "guide/battle_start_help.hpp"

#include "guide/guide_pictures.hpp"
#include "shell/game.hpp"

#include <string>

namespace velmora {

namespace {

constexpr float hiddenGuide = 0.01f;

} // namespace

// The result points into the constant table; null means that the level has no row, as for level 2.
const BattleStartPages* BattleStartHelp::pagesOf(int level)
{
    for (const auto& pages : battleStartPages)
        if (pages.level == level)
            return &pages;
    return nullptr;
}

BattleStartHelp::BattleStartHelp(Game& game, const BattleStartPages& pages, std::function<void()> close,
                                 std::function<void()> closeThenStart)
    : GuidePage(game, pages.coverAlpha, std::move(close)), pages_(pages),
      closeThenStart_(std::move(closeThenStart))
{
    frame_.onCoverTap([this] { tapped(); });
    guide_ = frame_.addPicture(std::string{guidePictures::happy});
    if (pages.guideHiddenOnFirstPage)
        guide_->alpha = hiddenGuide;
    const Point margins{game.screen().origX(), game.screen().origY()};
    for (int i = 0; i < pages.firstPageCount; ++i) {
        const PagePicture& picture = pages.firstPage[static_cast<std::size_t>(i)];
        firstPage_.push_back(frame_.addPicture(std::string{picture.path}, picture.at.at(margins)));
    }
    frame_.place();
}

void BattleStartHelp::tapped()
{
    // The cover keeps its listener on the second page; without this check each further tap would
    // stack another picture and close button.
    if (state_ != State::FirstPage)
        return;
    for (auto& picture : firstPage_)
        if (picture)
            picture->removeSelf();
    firstPage_.clear();
    if (guide_)
        guide_->alpha = 1;
    frame_.addPicture(std::string{pages_.secondPage});
    frame_.addCloseButton(closeThenStart_);
    state_ = State::SecondPage;
}

} // namespace velmora
