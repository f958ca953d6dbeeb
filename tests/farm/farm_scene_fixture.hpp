#pragma once

#include "farm/farm.hpp"
#include "farm/farm_scene.hpp"
#include "support/headless_game.hpp"

#include <gtest/gtest.h>

namespace velmora::farm::test {

/// A whole game on a new saved game, with the farm entered and its opening guide already seen.
class FarmSceneTest : public ::testing::Test {
protected:
    FarmSceneTest();

    velmora::testing::HeadlessGame& headless() { return headless_; }
    Game& game() { return headless_.game(); }
    save::SavedGame& db() { return headless_.game().db(); }
    /// Changes to the farm and waits until it is built and shown.
    void enter();
    FarmScene* scene() const;
    Farm& farm() const { return *scene()->farm(); }
    MapBlock& block(int blockNo) const { return farm().land().block(blockNo); }
    void advance(double ms) { headless_.advance(Millis(ms)); }
    /// Pans the map so that the block stands in the middle of the screen, and gives its point there.
    Point centre(int blockNo);
    void tap(Point at) { headless_.tap(at); }
    void tapBlock(int blockNo) { tap(centre(blockNo)); }
    int count(std::string_view row) const;
    /// Clears the block of whatever the new game put there, as free land.
    void freeLand(int blockNo);
    /// The objects on the stage whose picture is the path.
    int shown(std::string_view picture) const;

private:
    mutable velmora::testing::HeadlessGame headless_;
};

} // namespace velmora::farm::test
