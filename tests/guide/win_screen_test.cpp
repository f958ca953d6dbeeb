/*
 * Tests the winning screens of levels 1 and 2, which save their results as they open, not as they
 * close. The level-1 win unlocks level 2, raises the farm level and marks its topic, then leads
 * over a goals page to the calls on the farm; the level-2 win unlocks level 3 and leaves for the
 * battle scene. The failure tests break one write at a time and expect no trace of the win.
 */
#include "guide/shabari_screen.hpp"
#include "guide_fixture.hpp"

#include <string>
#include <vector>

namespace velmora::testing {
namespace {

/// The farm's side of the level-1 win: what it was asked to do, in order.
class FakeFarm : public FarmGuide {
public:
    void callRamaLaxman() override { calls.push_back("Rama"); }
    void closeAllPopups() override { calls.push_back("close popups"); }
    std::vector<std::string> calls;
};

class WinScreenTest : public GuideTest {
protected:
    WinScreenTest() { guide_.setRamaEntryCallBack(&farm_); }

    // The win looks for the purchase among the help topics, so marking this one is enough.
    void buyThePotteryPlant() { db().helpTopics().markShown("POTTERYPLANT"); }

    // Shared by the tests that make one write fail. Whichever it is, level 2 must stay locked, the
    // topic unmarked and the level file at 1, so that no part of a win is kept without the rest.
    void expectLevelOneWinRefused()
    {
        guide_.createLevelWinningScreen(1);
        EXPECT_FALSE(guide_.isCreated());
        EXPECT_EQ(shown("assets/shabari/level1-winning-text.png"), 0);
        EXPECT_EQ(alertMessage(), "Could not save the game.");
        EXPECT_FALSE(db().levels().canPlay(2));
        EXPECT_FALSE(db().helpTopics().shown("LEVEL1WIN"));
        EXPECT_EQ(fileText(save::ValueFile::Level), "1");
    }

    // Declared before guide_, which is given its address, so that the farm is destroyed after the
    // guide.
    FakeFarm farm_;
    ShabariScreen guide_{game()};
};

TEST_F(WinScreenTest, TheLevelOneWinTakesEffectAsItOpensAndClosesIntoRamasArrival)
{
    buyThePotteryPlant();
    guide_.createLevelWinningScreen(1);
    EXPECT_EQ(fileText(save::ValueFile::Level), "2");
    EXPECT_TRUE(db().levels().canPlay(2));
    EXPECT_TRUE(db().helpTopics().shown("LEVEL1WIN"));
    EXPECT_EQ(shown("assets/shabari/level1-winning-text.png"), 1);
    EXPECT_EQ(headless_.services().events.back().name, "Level WON");

    tapPopup({480, 270});
    tapPopup({480, 270}); // within the 500 ms lock: the goals page stays
    EXPECT_EQ(shown("assets/shabari/level-2-goals-text.png"), 1);
    EXPECT_TRUE(farm_.calls.empty());

    wait(500);
    tapPopup({480, 270});
    EXPECT_FALSE(guide_.isCreated());
    EXPECT_EQ(farm_.calls, (std::vector<std::string>{"Rama", "close popups"}));
    tapPopup({480, 270});
    EXPECT_EQ(farm_.calls.size(), 2U) << "the popup acts once";
}

TEST_F(WinScreenTest, AWinWhoseUnlockCannotBeSavedShowsNothingAndChangesNothing)
{
    buyThePotteryPlant();
    breakTable("LEVELS");
    expectLevelOneWinRefused();
}

TEST_F(WinScreenTest, AWinWhoseFarmLevelCannotBeSavedShowsNothingAndChangesNothing)
{
    buyThePotteryPlant();
    // The farm level lives in a file outside the database, so this failure does not stop the
    // database writes by itself; the unlock and the mark must still not remain.
    breakFile(save::ValueFile::Level);
    expectLevelOneWinRefused();
}

TEST_F(WinScreenTest, AskedAgainTheLevelOneWinNeedsThePotteryPlant)
{
    // The mark alone does not refuse the win: once the plant is bought, the same request opens the
    // screen below.
    db().helpTopics().markShown("LEVEL1WIN");
    guide_.createLevelWinningScreen(1);
    EXPECT_FALSE(guide_.isCreated());
    EXPECT_EQ(alertMessage(), "UNLOCK PotteryPlant Atleast once to clear the level 1");

    headless_.answerAlert(1);
    buyThePotteryPlant();
    guide_.createLevelWinningScreen(1);
    EXPECT_TRUE(guide_.isCreated());
}

TEST_F(WinScreenTest, TheLevelTwoWinUnlocksTheBattleAndLeavesForItOnce)
{
    int teardowns = 0;
    guide_.createLevelWinningScreen(2, [&] { ++teardowns; });
    EXPECT_TRUE(db().levels().canPlay(3)) << "before any tap";
    EXPECT_EQ(shown("assets/shabari/level2-winning-text.png"), 1);

    // No wait lies between the two presses, so the teardown has to keep to one run without any
    // help from the clock.
    headless_.press(onScreen({480, 270}));
    headless_.release(onScreen({480, 270}));
    headless_.press(onScreen({480, 270}));
    headless_.release(onScreen({480, 270}));
    EXPECT_EQ(teardowns, 1);
    wait(100);
    // The fixture registers a scene that shows nothing under this name, so the change of scene can
    // go through without the real battle.
    EXPECT_EQ(headless_.stagero().getCurrScene(), "scripts.level3.gameplaylevel3");
}

TEST_F(WinScreenTest, AWinScreenAskedWhileAHelpIsOpenWritesNothing)
{
    guide_.createHelpScreen("BEAR");
    // With no help open this request would unlock level 3 at once, as in the test above; the open
    // popup must stop it before the write.
    guide_.createLevelWinningScreen(2);
    EXPECT_FALSE(db().levels().canPlay(3));
}

} // namespace
} // namespace velmora::testing
