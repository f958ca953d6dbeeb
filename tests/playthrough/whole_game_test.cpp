#include "battle/battle_player.hpp"
#include "battle/scene/battle_scene.hpp"
#include "farm/farm_player.hpp"
#include "farm/farm_scene.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace velmora::playthrough {
namespace {

using farm::test::FarmPlayer;
using velmora::testing::PlayedGame;

std::string battleScene(int level)
{
    return "scripts.level" + std::to_string(level) + ".gameplaylevel" + std::to_string(level);
}

const char* menuCaption(int level)
{
    static constexpr std::array captions{"War with Bali", "The Ocean War", "First War in Lanka",
                                         "Battle with Meghnath"};
    return captions.at(level - 3);
}

/// The battle player's hands on the played game: the battle read from the running scene, the game's own
/// screen, fingers and time.
class PlayedHands : public battle::testing::BattleHands {
public:
    explicit PlayedHands(PlayedGame& game) : game_(game) {}

    battle::Battle* battle() override
    {
        auto* scene = dynamic_cast<battle::BattleScene*>(game_.game().stagero().currentScene());
        return scene ? scene->battle() : nullptr;
    }
    DisplayObject& stage() override { return game_.host().engine().stage(); }
    void tap(Point at) override { game_.tap(at); }
    void press(Point at) override { game_.host().touch(Phase::Began, 0, at); }
    void move(Point to) override { game_.host().touch(Phase::Moved, 0, to); }
    void release(Point at) override { game_.host().touch(Phase::Ended, 0, at); }
    void advance(double ms) override { game_.wait(ms); }

private:
    PlayedGame& game_;
};

/// A player in the battles: the battle tests' player builds and makes stronger, and around it the story
/// pages, the helps, the answers and a retry after a loss are tapped on as a player taps them.
class Battles {
public:
    explicit Battles(PlayedGame& game) : game_(game), hands_(game), player_(hands_) {}

    enum class Shown { Playing, Won, Elsewhere };

    /// One move: an answer, a tap on a help or a page, a round of building, then a wait while the enemies
    /// come.
    Shown step(int level)
    {
        const std::string scene = game_.scene();
        battle::Battle* fight = scene == battleScene(level) ? hands_.battle() : nullptr;
        if (!fight) {
            if (scene.ends_with(".storyboard"))
                game_.tap({480, 270});
            game_.wait(1500);
            return Shown::Elsewhere;
        }
        if (game_.alert()) {
            game_.answerAlert(1);
            return Shown::Playing;
        }
        if (fight->status() == battle::Battle::Status::Won) {
            if (game_
                    .shown([](const DisplayObject& object) {
                        return object.label().ends_with("-winning-message.png");
                    })
                    .empty()) {
                game_.wait(500);
                return Shown::Playing;
            }
            return Shown::Won;
        }
        if (fight->status() == battle::Battle::Status::Lost) {
            if (game_.tapOn("assets/level3/retryBtn.png"))
                ++retries_;
            game_.wait(3000);
            return Shown::Playing;
        }
        if (game_.tapOn("assets/store1/close-button.png")) {
            game_.wait(500);
            return Shown::Playing;
        }
        if (!game_
                 .shown([](const DisplayObject& object) {
                     return object.label().starts_with("assets/shabari/");
                 })
                 .empty()) {
            game_.tap({480, 270});
            game_.wait(500);
            return Shown::Playing;
        }
        const auto before = static_cast<int>(fight->towers().size());
        player_.defend();
        if (hands_.battle() == fight)
            towers_ += std::max(static_cast<int>(fight->towers().size()) - before, 0);
        game_.wait(2000);
        return Shown::Playing;
    }

    /// Plays the battle until its win overlay shows.
    bool playToWin(int level, int moves)
    {
        for (int move = 0; move < moves; ++move)
            if (step(level) == Shown::Won)
                return true;
        return false;
    }

    int retries() const { return retries_; }
    int towers() const { return towers_; }

private:
    PlayedGame& game_;
    PlayedHands hands_;
    battle::testing::BattlePlayer player_;
    int retries_ = 0;
    int towers_ = 0;
};

/// The whole game from the first start of a new game to the menu after the last battle, by taps and drags
/// alone, closed and opened again on the way, with every picture and sound there.
TEST(WholeGame, FromTheFirstStartToTheLastWin)
{
    const auto started = std::chrono::steady_clock::now();
    PlayedGame game;
    FarmPlayer farm(game);
    Battles battles(game);
    const auto openAt = [&](const char* caption, const std::string& scene) {
        ASSERT_TRUE(game.throughToTheMenu()) << game.scene();
        ASSERT_TRUE(game.choose(caption)) << caption;
        ASSERT_TRUE(game.waitForScene(scene, 20000)) << caption << ": " << game.scene();
    };

    ASSERT_TRUE(game.throughToTheMenu()) << game.scene();
    game.reopen(); // after the story: the menu comes straight after the splash
    openAt("Farming Campaign 1", std::string{farm::FarmScene::sceneName});
    for (int move = 0; move < 40; ++move)
        farm.step();
    game.reopen(); // in the middle of the first level
    openAt("Farming Campaign 1", std::string{farm::FarmScene::sceneName});
    ASSERT_TRUE(farm.playToWinScreen(1, 400)) << farm.moves() << " moves";
    game.reopen(); // the win has moved the farm on to its second level
    openAt("Farming Campaign 2", std::string{farm::FarmScene::sceneName});
    ASSERT_TRUE(farm.playIntoSecondLevel(100));
    ASSERT_TRUE(farm.playToWinScreen(2, 1500)) << farm.moves() << " moves";
    farm.leaveSecondWinScreen();

    for (int level = 3; level <= 6; ++level) {
        ASSERT_TRUE(game.waitForScene(battleScene(level), 60000)) << level << ": " << game.scene();
        if (level == 4) {
            for (int move = 0; move < 30; ++move)
                battles.step(level);
            game.reopen(); // in the middle of a battle, which starts again from the menu
            openAt(menuCaption(level), battleScene(level));
        }
        ASSERT_TRUE(battles.playToWin(level, 3000)) << "level " << level;
        if (level == 5) {
            game.reopen(); // before the last battle, which the win has opened
            openAt(menuCaption(6), battleScene(6));
            continue;
        }
        game.tap({480, 270});
        game.wait(2000);
    }
    EXPECT_TRUE(game.waitForScene("scripts.menu", 20000)) << game.scene();
    EXPECT_EQ(game.opened(), 6);
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
    // The player loses a battle now and then; when a tall tower's clear parts took the taps meant for the
    // blocks behind it, it lost eleven.
    EXPECT_LE(battles.retries(), 3);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("the whole game: %d farm moves, %d towers, %d retries, %.1f s\n", farm.moves(),
                battles.towers(), battles.retries(), seconds);
}

} // namespace
} // namespace velmora::playthrough
