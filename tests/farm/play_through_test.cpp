#include "farm/farm_scene.hpp"
#include "farm_player.hpp"

#include <gtest/gtest.h>

namespace velmora::farm::test {
namespace {

using velmora::testing::PlayedGame;

/// The farm campaign as a player plays it from the first start of a new game: the story, the menu, the
/// opening guide, both levels to their win screens and on into the first battle, by taps and drags alone.
TEST(FarmPlay, BothLevelsFromANewGame)
{
    PlayedGame game;
    ASSERT_TRUE(game.throughToTheMenu()) << game.scene();
    ASSERT_TRUE(game.choose("Farming Campaign 1"));
    ASSERT_TRUE(game.waitForScene(FarmScene::sceneName, 5000)) << game.scene();

    FarmPlayer player(game);
    ASSERT_TRUE(player.playToWinScreen(1, 400)) << player.moves() << " moves";
    const auto first = player.meter();
    ASSERT_TRUE(first);
    EXPECT_GE(first->points, 5000);
    EXPECT_FALSE(game.showing("assets/others/POTTERYPLANTfalse.png")) << "the pottery plant is bought";

    // The win screen's pages, the heroes' arrival and the second level's goals.
    ASSERT_TRUE(player.playIntoSecondLevel(100));
    EXPECT_EQ(player.meter()->target, 20000);
    ASSERT_TRUE(player.playToWinScreen(2, 1500)) << player.moves() << " moves";
    EXPECT_GE(player.meter()->points, 20000);

    player.leaveSecondWinScreen();
    EXPECT_TRUE(game.waitForScene("scripts.level3.gameplaylevel3", 5000)) << game.scene();
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

} // namespace
} // namespace velmora::farm::test
