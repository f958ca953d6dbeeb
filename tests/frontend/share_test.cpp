/*
 * Checks the menu's share button and the panel it slides in. The button appears a moment after the
 * menu, so tests wait before pressing it, and openPanel then waits out the slide before a row is
 * tapped. Each share is seen as a logged event, and the panel's position tells whether it is in or
 * out.
 */
#include "frontend/menu.hpp"
#include "frontend_fixture.hpp"

namespace velmora::testing {
namespace {

class ShareTest : public FrontendTest {
protected:
    Menu* menu() { return dynamic_cast<Menu*>(headless().stagero().currentScene()); }

    /// The rows of the shown panel, from its top at 85.
    static Point row(int index)
    {
        // Row 0 is the heading, 1 mail, 2 SMS, 3 the social popup and 4 closes the panel. The tap
        // lands mid-row: row 1 gives 150 + 75 / 2 = 187.5.
        constexpr float tops[] = {85, 150, 225, 300, 375};
        constexpr float heights[] = {65, 75, 75, 75, 75};
        return {100, tops[index] + heights[index] / 2};
    }
    void openPanel()
    {
        tap({80, 490});
        wait(600);
    }
};

TEST_F(ShareTest, TheShareButtonComesAMomentAfterTheMenuAndSlidesThePanelIn)
{
    startGame(true);
    ASSERT_TRUE(waitForScene("scripts.menu"));
    // Checked as soon as the menu is current, before the button's delay has run.
    EXPECT_EQ(shown("assets/buttons/shareBtn.png"), 0);
    wait(100);
    EXPECT_EQ(shown("assets/buttons/shareBtn.png"), 1);

    openPanel();
    EXPECT_NEAR(menu()->sharePanel()->panel().view()->x, 100, 0.01);
    tap(row(1));
    EXPECT_EQ(countEvents("Share By Mail"), 1);
    ASSERT_EQ(headless().sharing().shared.size(), 1U);
    EXPECT_EQ(headless().sharing().shared[0].second,
              "I'm playing Velmora a fantasy real \xC2\xADtime strategy mobile game!");
    tap(row(2));
    EXPECT_EQ(countEvents("Share By SMS"), 1);
    EXPECT_NEAR(menu()->sharePanel()->panel().view()->x, 100, 0.01) << "it stays in after a share";

    tap(row(4));
    wait(600);
    EXPECT_NEAR(menu()->sharePanel()->panel().view()->x, -100, 0.01);
}

TEST_F(ShareTest, WithoutTheSocialPopupOthersSaysSoAndIsStillLogged)
{
    openMenu();
    headless().sharing().unavailable.insert(Sharing::Kind::Social);
    wait(200);
    openPanel();
    tap(row(3));
    EXPECT_EQ(alertMessage(), "Cannot send message");
    // The attempt is logged even though nothing could be sent.
    EXPECT_EQ(countEvents("Share By SOCIAL"), 1);
}

TEST_F(ShareTest, AClickOnThePanelNeverReachesTheLevelButtonBeneath)
{
    openMenu();
    wait(200);
    openPanel();
    tap({195, 115}); // the heading, over nothing else
    // A height of 290 lies in the SMS row, from 225 to 300, so one SMS share and no level start
    // must follow.
    tap({195, 290}); // the message row, over the first farm's button
    EXPECT_EQ(countEvents("StartLevel"), 0);
    EXPECT_EQ(countEvents("Share By SMS"), 1);
    wait(1500);
    EXPECT_EQ(scene(), "scripts.menu");
}

TEST_F(ShareTest, AMenuThatLeavesBeforeItsShareButtonNeverShowsIt)
{
    startGame(true);
    ASSERT_TRUE(waitForScene("scripts.menu"));
    // Leaves at once, and the wait then runs past the moment the button would have come.
    menu()->openStory();
    wait(200);
    EXPECT_EQ(shown("assets/buttons/shareBtn.png"), 0);
}

} // namespace
} // namespace velmora::testing
