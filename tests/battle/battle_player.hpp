#pragma once

#include "battle/battle.hpp"
#include "engine/display_object.hpp"

#include <optional>
#include <vector>

namespace velmora::battle::testing {

/// What a player of a battle has of the game: the battle to read, the screen to look at, a finger to tap,
/// press, move and lift, and the game's time to let pass.
class BattleHands {
public:
    virtual ~BattleHands() = default;
    /// The running battle, or null when no battle scene stands.
    virtual Battle* battle() = 0;
    /// Everything on the screen, from the stage down.
    virtual DisplayObject& stage() = 0;
    virtual void tap(Point at) = 0;
    virtual void press(Point at) = 0;
    virtual void move(Point to) = 0;
    virtual void release(Point at) = 0;
    virtual void advance(double ms) = 0;
};

/// A player who wins the battles by taps and drags: builds what the points allow on the blocks that reach
/// the most road, the strongest first, saves for Ram before the last waves, since only he can finish a
/// boss, and with every place taken makes the towers stronger. It decides by reading the battle and acts
/// only on the screen.
class BattlePlayer {
public:
    explicit BattlePlayer(BattleHands& hands) : hands_(hands) {}

    /// One round of building on the free blocks by the road; broken towers leave their blocks free again.
    void defend();
    /// Builds on these blocks, the first first, taking from the list the ones it uses.
    void defend(std::vector<int>& places);

    /// Where a block's centre shows on the screen.
    Point screenOf(int block);
    /// Taps the block and the buy button of the kind's shop row, dragging the list to it when it lies
    /// below; false when the block opened no shop or the row is not offered.
    bool buyByTaps(int block, TowerType type);
    /// Taps the tower and its popup's upgrade button; false when either could not be reached.
    bool upgradeByTaps(Tower& tower);
    /// Where the open popup's upgrade button shows on the screen, if it offers one.
    std::optional<Point> upgradeButton();
    /// Where the open shop's buy button of a kind shows on the screen.
    std::optional<Point> buyButtonOf(const TowerKind& kind);
    /// Free blocks beside the roads, from the roads' ends back.
    std::vector<int> placesByTheRoad();
    /// The free block that reaches the most of every road at once, within a grown hero's range.
    int placeForRam();

private:
    Battle& battle() { return *hands_.battle(); }
    bool playing() { return hands_.battle() && battle().status() == Battle::Status::Playing; }

    BattleHands& hands_;
};

} // namespace velmora::battle::testing
