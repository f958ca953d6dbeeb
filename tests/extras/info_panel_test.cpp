/*
 * Opens the help and about screens and follows their panel from creation to removal. The panel is
 * reached through the scene, and frames are advanced in small steps to catch the states between a
 * tap, the end of the slide and the callback.
 */
#include "extras/info_panel_scene.hpp"
#include "extras_fixture.hpp"

namespace velmora::extras::test {
namespace {

using InfoPanelTest = ExtrasTest;

TEST_F(InfoPanelTest, ASecondInGameHelpReplacesTheFirstAndLeavesNoCoverBehind)
{
    open("scripts.inGameHelp");
    InfoPanel& panel = scene<InfoPanelScene>().panel();
    panel.createScreen("bear");
    // A single panel picture shows that the new help took the place of the old one instead of
    // lying over it.
    EXPECT_EQ(shown("assets/menu/settings/panal.png").size(), 1u);
    EXPECT_NE(first("assets/ingamehelp/bearHelp.png"), nullptr);

    run().tap(centreOf("ui/menu/settings/okBtn.png"));
    // The panel is gone after 50 ms, while the callback's text appears only by 110 ms.
    frames(50);
    EXPECT_FALSE(panel.isCreated());
    EXPECT_EQ(first("OK"), nullptr); // the callback waits a little longer
    frames(60);
    EXPECT_NE(first("OK"), nullptr);

    // Nothing is left over the screen, so its own button answers again.
    run().tap(centreOf("OPEN"));
    EXPECT_TRUE(panel.isCreated());

    // The in-game help's one move takes it away.
    panel.moveGroup();
    frames(250);
    EXPECT_FALSE(panel.isCreated());
}

TEST_F(InfoPanelTest, HelpSlidesDownAndOneOkSlidesItAwayWithOneCallback)
{
    open("scripts.help");
    InfoPanel& panel = scene<InfoPanelScene>().panel();
    ASSERT_TRUE(panel.isCreated());
    frames(200);
    EXPECT_FLOAT_EQ(panel.group()->y, InfoPanel::shownAt);

    int calls = 0;
    panel.setOkBtnCallBack([&calls] { ++calls; });
    const Point ok = centreOf("ui/menu/settings/okBtn.png");
    run().tap(ok);
    // The second tap lands on the same point while the panel is already sliding away, and must not
    // count again.
    run().tap(ok);
    frames(100);
    EXPECT_EQ(calls, 1);
    // The callback has run by 100 ms though the panel is still there; it goes by 250 ms.
    EXPECT_TRUE(panel.isCreated());
    frames(150);
    EXPECT_FALSE(panel.isCreated());
}

TEST_F(InfoPanelTest, AboutUsOpensOnceAndIsClosedFromOutside)
{
    open("scripts.aboutus");
    InfoPanel& panel = scene<InfoPanelScene>().panel();
    // The panel is already open, so this call must add nothing: one background stays.
    panel.createScreen();
    EXPECT_EQ(shown("assets/gamebg.png").size(), 1u);
    EXPECT_NE(first("About Us"), nullptr);
    EXPECT_FALSE(panel.okButton());

    // The screen takes it away after a while.
    frames(InfoPanelScene::aboutUsShownFor.count() + 250);
    EXPECT_FALSE(panel.isCreated());
    EXPECT_EQ(first("About Us"), nullptr);
}

} // namespace
} // namespace velmora::extras::test
