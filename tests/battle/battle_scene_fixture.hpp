#pragma once

#include "battle/levels/levels.hpp"
#include "battle/scene/battle_scene.hpp"
#include "support/headless_game.hpp"

#include <optional>

namespace velmora::battle::testing {

/// A whole game with the battles in it, played by taps and drags on the screen.
class BattleSceneFixture {
public:
    BattleSceneFixture();

    velmora::testing::HeadlessGame& headless() { return headless_; }
    Game& game() { return headless_.game(); }

    /// Changes to a battle and waits until it is built; the start help stays open.
    BattleScene& enter(const BattleLevelData& level);
    BattleScene* scene();
    Battle& battle() { return *scene()->battle(); }
    /// Taps the start help's two pages away.
    void closeStartHelp();
    void advance(double ms) { headless_.advance(Millis(ms)); }
    void tap(Point at) { headless_.tap(at); }
    /// Where a block's centre shows on the screen.
    Point screenOf(int block);
    /// Taps the block and the buy button of the kind's shop row, dragging the list to it when it lies
    /// below; false when the block opened no shop or the row is not offered.
    bool buyByTaps(int block, TowerType type);
    /// Taps the tower and its popup's upgrade button; false when either could not be reached.
    bool upgradeByTaps(Tower& tower);
    /// Where the open popup's upgrade button shows on the screen, if it offers one.
    std::optional<Point> upgradeButton();
    /// Free blocks beside the roads, from the roads' ends back.
    std::vector<int> placesByTheRoad();
    /// The free block that reaches the most of every road at once, within a grown hero's range.
    int placeForRam();

    /// Where the open shop's buy button of a kind shows on the screen.
    std::optional<Point> buyButtonOf(const TowerKind& kind);

private:
    velmora::testing::HeadlessGame headless_;
};

} // namespace velmora::battle::testing
