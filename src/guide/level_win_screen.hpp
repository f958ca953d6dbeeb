#pragma once

#include "guide/guide_page.hpp"

#include <functional>

namespace velmora {

/// The win screen of farm level 1 or 2. Level 1's moves on to the level-2 goals and closes into Rama's
/// arrival on the farm; level 2's leaves the farm for the first battle at the player's tap.
class LevelWinScreen : public GuidePage {
public:
    static constexpr Millis lockTime{500};
    static constexpr std::string_view firstBattle = "scripts.level3.gameplaylevel3";

    enum class State { WinPage, Locked, GoalsPage, Left };

    /// What the win changes, as one action of the player: the topic shown, the next level unlocked
    /// and, after level 1, the farm playing level 2. False (and the player told) when it was not saved.
    static bool saveWin(Game& game, int level);

    /// `goOn` closes the level-1 screen and starts Rama's arrival; `sceneTeardown` is the farm's own,
    /// run before the level-2 screen leaves for the battle.
    LevelWinScreen(Game& game, int level, std::function<void()> close, std::function<void()> goOn,
                   std::function<void()> sceneTeardown);

    State state() const { return state_; }

private:
    void tapped();
    void leaveForBattle();

    int level_;
    std::function<void()> goOn_;
    std::function<void()> sceneTeardown_;
    State state_ = State::WinPage;
    Handle<Image> guide_;
    Handle<Image> text_;
};

} // namespace velmora
