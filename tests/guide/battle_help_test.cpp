/*
 * Checks the help screens shown around the battles. The start helps for levels 3 to 6 are paged by
 * taps and closed by a button, and a callback given to them begins the battle. Showing a start
 * help marks its topic in the saved game, while the tip opened from the pause leaves the marks
 * alone.
 */
#include "guide/shabari_screen.hpp"
#include "guide_fixture.hpp"

namespace velmora::testing {
namespace {

class BattleHelpTest : public GuideTest {
protected:
    ShabariScreen guide_{game()};
    // Counts the callback's runs, so a test can tell a wave that was never started from one
    // started twice.
    int starts_ = 0;
};

TEST_F(BattleHelpTest, LevelThreePointsFirstShowsItsGoalsAtOneTapAndStartsTheWaveOnClosing)
{
    EXPECT_FALSE(guide_.checkCanShowHelp("LEVEL3START"));
    guide_.createLevel3HelpScreen([this] { ++starts_; });
    EXPECT_TRUE(db().helpTopics().shown("LEVEL3START"));
    EXPECT_EQ(shown("assets/shabari/help/level3/level3-enemy track.png"), 1);
    EXPECT_EQ(shown("assets/shabari/shabariBgHappy.png"), 0) << "the guide hides behind the pointers";

    tapPopup({300, 300});
    EXPECT_EQ(shown("assets/shabari/help/level3/level3-enemy track.png"), 0);
    EXPECT_EQ(shown("assets/shabari/level-3-goals-text.png"), 1);
    EXPECT_EQ(shown("assets/shabari/shabariBgHappy.png"), 1);
    // The goals are the last page, so another tap on the popup neither closes the help nor starts
    // the wave.
    tapPopup({300, 300});
    EXPECT_TRUE(guide_.isCreated());
    EXPECT_EQ(starts_, 0);

    tapCloseButton();
    // The second press finds the help already closed and must not run the callback again.
    tapCloseButton();
    EXPECT_FALSE(guide_.isCreated());
    EXPECT_EQ(starts_, 1);
}

TEST_F(BattleHelpTest, LevelsFiveAndSixShowTheirGoalsFirstAndTheBattleTipSecond)
{
    for (int level : {5, 6}) {
        ShabariScreen guide{game()};
        level == 5 ? guide.createLevel5HelpScreen() : guide.createLevel6HelpScreen();
        const std::string goals = "assets/shabari/level-" + std::to_string(level) + "-goals-text.png";
        EXPECT_EQ(shown(goals), 1) << level;
        EXPECT_EQ(shown("assets/shabari/shabariBgHappy.png"), 1) << level;
        tapPopup({300, 300});
        EXPECT_EQ(shown(goals), 0) << level;
        EXPECT_EQ(shown("assets/level4/tip.png"), 1) << level;
        tapCloseButton();
        EXPECT_FALSE(guide.isCreated()) << level;
    }
}

TEST_F(BattleHelpTest, AStartHelpThatCannotBeMarkedLetsTheBattleBeginAtOnce)
{
    // With its table broken the topic cannot be marked. The help then stays closed and the
    // callback runs at once, as otherwise no closing would ever start the battle.
    breakTable("HELPTUT");
    guide_.createLevel4HelpScreen([this] { ++starts_; });
    EXPECT_FALSE(guide_.isCreated());
    EXPECT_EQ(starts_, 1);
    EXPECT_EQ(alertMessage(), "Could not save the game.");
}

TEST_F(BattleHelpTest, EachPressOfThePauseHelpOpensATipOnItsOwnInstance)
{
    // Without a level the tip shows level 3's message; with 4 it shows the battle tip.
    for (std::optional<int> level : {std::optional<int>{}, std::optional<int>{4}}) {
        // Read beforehand because the check is that the mark does not change, whatever it was.
        const auto before = db().helpTopics().shown("LEVEL3START");
        for (int press = 1; press <= 2; ++press) {
            ShabariScreen tip{game()};
            tip.createLevel3HelpScreen1(level);
            EXPECT_EQ(shown(level ? "assets/level4/tip.png" : "assets/level3/level3helpmessage.png"), 1);
            tapCloseButton();
            EXPECT_FALSE(tip.isCreated());
        }
        EXPECT_EQ(db().helpTopics().shown("LEVEL3START"), before) << "the tip marks nothing";
    }
}

} // namespace
} // namespace velmora::testing
