#include "guide/level_win_screen.hpp"

#include "guide/guide_pictures.hpp"
#include "shell/game.hpp"

#include <fmt/format.h>
#include <string>

namespace velmora {

namespace {

/// Thrown inside the win's transaction when the farm level's file could not be written, so that the
/// saved game is not left half won; the player has been told already.
struct FarmLevelNotSaved {};

} // namespace

bool LevelWinScreen::saveWin(Game& game, int level)
{
    auto& db = game.db();
    const auto farmLevel = db.settings().farmLevel();
    bool farmLevelWritten = false;
    bool saved = false;
    try {
        saved = game.act([&] {
            db.helpTopics().markShown(fmt::format("LEVEL{}WIN", level));
            db.levels().unlock(level + 1);
            if (level == 1) {
                if (!db.settings().setFarmLevel(2))
                    throw FarmLevelNotSaved{};
                farmLevelWritten = true;
            }
        });
    } catch (const FarmLevelNotSaved&) {
        return false;
    }
    // The farm level's file is written before the commit and is no part of it: a win whose commit
    // failed takes it back, or the next start would play level 2 of a farm that never won level 1.
    if (!saved && farmLevelWritten)
        db.settings().setFarmLevel(farmLevel.value_or(1));
    return saved;
}

LevelWinScreen::LevelWinScreen(Game& game, int level, std::function<void()> close, std::function<void()> goOn,
                               std::function<void()> sceneTeardown)
    : GuidePage(game, 0.01f, std::move(close)), level_(level), goOn_(std::move(goOn)),
      sceneTeardown_(std::move(sceneTeardown))
{
    frame_.onCoverTap([this] { tapped(); });
    guide_ = frame_.addPicture(std::string{guidePictures::veryHappy});
    text_ = frame_.addPicture(fmt::format("assets/shabari/level{}-winning-text.png", level));
    game.utility().playSfx("audio/levelUpgrade" + game.constants().soundExtension);
    game.gameAnalytics().setNavAnalytics("Level WON", level);
    frame_.place();
}

void LevelWinScreen::tapped()
{
    if (level_ == 2)
        return leaveForBattle();
    switch (state_) {
    case State::WinPage:
        if (guide_)
            guide_->removeSelf();
        if (text_)
            text_->removeSelf();
        guide_ = frame_.addPicture(std::string{guidePictures::happy});
        text_ = frame_.addPicture("assets/shabari/level-2-goals-text.png");
        frame_.addPicture("assets/shabari/tap-to-go-on-text.png");
        state_ = State::Locked;
        timers_.after(lockTime, [this] { state_ = State::GoalsPage; });
        return;
    case State::Locked:
    case State::Left:
        return;
    case State::GoalsPage: {
        state_ = State::Left;
        // Closing ends this page; only the copy of what comes next is used afterwards.
        auto goOn = goOn_;
        if (goOn)
            goOn();
        return;
    }
    }
}

void LevelWinScreen::leaveForBattle()
{
    if (state_ == State::Left)
        return;
    state_ = State::Left;
    Game& game = game_;
    auto teardown = sceneTeardown_;
    if (!game.act([&] { game.db().levels().unlock(3); })) {
        state_ = State::WinPage;
        return;
    }
    // The farm's teardown may take this popup with it: nothing of it is touched afterwards.
    if (teardown)
        teardown();
    game.stagero().changeScene(firstBattle);
}

} // namespace velmora
