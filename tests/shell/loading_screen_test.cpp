/*
 * Checks the scene shown between two others: its pictures, their places, and the moment it goes on
 * to its target. The target is set through Utility::setScreen, then the change to "loadingscreen"
 * is started, and time is advanced in 1 ms frames so that both sides of each limit can be tested.
 * A logging scene as target shows when it is built.
 */
#include "shell/loading_screen.hpp"
#include "support/headless_game.hpp"
#include "test_scenes.hpp"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

TEST(LoadingScreen, ShowsALoadingPictureForASecondThenFadesToTheTarget)
{
    SceneLog log;
    HeadlessGame run(HeadlessGame::Options{.scenes = [&log](SceneTable& table) {
        addLoggingScene(table, "scripts.menu", log);
        addLoggingScene(table, "scripts.level3.gameplaylevel3", log);
    }});
    // The visible area runs from y -45 to 585, which is 630 high with its middle at 270. The
    // background is expected with just that height and centre.
    run.engine().display().setScreen({0, -45, 960, 585}, 0.5f); // a 4:3 window
    SceneManager& stagero = run.stagero();
    stagero.changeScene("scripts.menu");
    run.advance(Millis(60), Millis(1));

    // The change below names only the loading screen; where it goes next is taken from this
    // setting.
    run.game().utility().setScreen("scripts.level3.gameplaylevel3");
    stagero.changeScene("loadingscreen", Effect::Fade);
    // A fade lasts 400 ms, so the loading screen has just become current and the menu has been
    // destroyed.
    run.advance(Millis(400), Millis(1));
    EXPECT_EQ(stagero.getCurrScene(), "loadingscreen");
    EXPECT_TRUE(log.has("gone scripts.menu"));

    Group& group = *stagero.currentScene()->group();
    ASSERT_EQ(group.numChildren(), 2u);
    const auto& background = dynamic_cast<const Image&>(group.child(0));
    EXPECT_EQ(background.path(), "assets/loadingPage/bg.png");
    EXPECT_EQ(background.height(), 630);
    EXPECT_EQ(background.position(), (Point{480, 270}));
    const auto& text = dynamic_cast<const Image&>(group.child(1));
    EXPECT_TRUE(text.path().starts_with("assets/loadingPage/text"));
    EXPECT_FLOAT_EQ(text.x, 480);
    EXPECT_FLOAT_EQ(text.y, 450);
    EXPECT_FLOAT_EQ(text.xScale, 0.8f);

    // The second includes the fade that brought the loading screen in: 400 + 599 = 999 ms, so the
    // target is not built yet. The next 1 ms frame completes 1000 and builds it.
    run.advance(Millis(599), Millis(1));
    EXPECT_FALSE(log.has("built scripts.level3.gameplaylevel3"));
    run.advance(Millis(1), Millis(1));
    EXPECT_TRUE(log.has("built scripts.level3.gameplaylevel3"));
    // The change to the target is a fade too and needs its own 400 ms.
    run.advance(Millis(400), Millis(1));
    EXPECT_EQ(stagero.getCurrScene(), "scripts.level3.gameplaylevel3");
    // Suspend and resume reach the level now, not the loading screen that has gone.
    EXPECT_EQ(stagero.loadedModule(), "scripts.level3.gameplaylevel3");
}

TEST(LoadingScreen, DrawsOneOfItsFourTextsAtRandom)
{
    std::set<std::string> seen;
    // Fixed seeds make the draw repeatable. Twelve games must show at least three different texts.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        HeadlessGame run(HeadlessGame::Options{.seed = seed});
        run.stagero().changeScene("loadingscreen");
        // No time has passed since the change began, so the scene is built but not current;
        // loadedScene() reaches it, currentScene() would not.
        seen.insert(dynamic_cast<const Image&>(run.stagero().loadedScene()->group()->child(1)).path());
    }
    for (const auto& path : seen)
        EXPECT_TRUE(path >= "assets/loadingPage/text1.png" && path <= "assets/loadingPage/text4.png");
    EXPECT_GT(seen.size(), 2u);
}

} // namespace
} // namespace velmora::testing
