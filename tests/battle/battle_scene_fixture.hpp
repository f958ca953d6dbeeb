#pragma once

#include "battle/battle_player.hpp"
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
    /// The player who wins battles by taps and drags, playing this one.
    BattlePlayer& player() { return player_; }
    Point screenOf(int block) { return player_.screenOf(block); }
    bool buyByTaps(int block, TowerType type) { return player_.buyByTaps(block, type); }
    bool upgradeByTaps(Tower& tower) { return player_.upgradeByTaps(tower); }
    std::optional<Point> upgradeButton() { return player_.upgradeButton(); }
    std::optional<Point> buyButtonOf(const TowerKind& kind) { return player_.buyButtonOf(kind); }

private:
    class Hands : public BattleHands {
    public:
        explicit Hands(BattleSceneFixture& fixture) : fixture_(fixture) {}
        Battle* battle() override;
        DisplayObject& stage() override;
        void tap(Point at) override { fixture_.tap(at); }
        void press(Point at) override { fixture_.headless_.press(at); }
        void move(Point to) override { fixture_.headless_.move(to); }
        void release(Point at) override { fixture_.headless_.release(at); }
        void advance(double ms) override { fixture_.advance(ms); }

    private:
        BattleSceneFixture& fixture_;
    };

    velmora::testing::HeadlessGame headless_;
    Hands hands_{*this};
    BattlePlayer player_{hands_};
};

} // namespace velmora::battle::testing
