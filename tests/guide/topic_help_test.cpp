/*
 * Opens the guide's help popups by topic and checks when they open, what they mark in the saved
 * game and how they go away. A topic with a row is marked as it opens, so a later checked request
 * is refused, and if the mark cannot be saved the popup stays closed. Other tests lay a listening
 * rectangle under the popup to see that no tap passes through, or slide the popup away by its
 * timer.
 */
#include "engine/shapes.hpp"
#include "guide/shabari_screen.hpp"
#include "guide_fixture.hpp"

namespace velmora::testing {
namespace {

using HelpTest = ShabariScreen::Test;

constexpr std::string_view sadGuide = "assets/shabari/shabariBgSad.png";
constexpr std::string_view bearText = "assets/shabari/bear-text.png";

class TopicHelpTest : public GuideTest {
protected:
    ShabariScreen guide_{game()};
};

TEST_F(TopicHelpTest, TheShownTestReadsTheSavedGame)
{
    EXPECT_FALSE(guide_.checkCanShowHelp("BEAR")) << "a topic still at 1";
    EXPECT_FALSE(guide_.checkCanShowHelp("SUGREEVANDJAMBAVANTH")) << "a topic without a row";
    db().helpTopics().markShown("BEAR");
    EXPECT_TRUE(guide_.checkCanShowHelp("BEAR"));
}

TEST_F(TopicHelpTest, AOnceOnlyTopicIsMarkedAsItOpensAndNeverOpensAgain)
{
    guide_.createHelpScreen("BEAR");
    EXPECT_TRUE(guide_.isCreated());
    EXPECT_EQ(shown(sadGuide), 1);
    EXPECT_EQ(shown(bearText), 1);
    EXPECT_TRUE(db().helpTopics().shown("BEAR")) << "marked before the player has closed it";

    tapCloseButton();
    EXPECT_FALSE(guide_.isCreated());
    EXPECT_EQ(shown(bearText), 0);

    guide_.createHelpScreen("BEAR");
    EXPECT_FALSE(guide_.isCreated());
}

TEST_F(TopicHelpTest, ARequestWhileAnotherHelpIsOpenIsDroppedAndLeftUnmarked)
{
    guide_.createHelpScreen("BEAR");
    guide_.createHelpScreen("HANUMAN");
    EXPECT_EQ(shown("assets/shabari/hanuman-message.png"), 0);
    EXPECT_FALSE(db().helpTopics().shown("HANUMAN"));

    guide_.destroy();
    // This opens only because the dropped request left no mark; the guide holds one popup at a
    // time, so the first had to be destroyed before.
    guide_.createHelpScreen("HANUMAN");
    EXPECT_EQ(shown("assets/shabari/hanuman-message.png"), 1);
    EXPECT_EQ(shown(sadGuide), 0) << "Hanuman's picture takes the guide's place";
}

TEST_F(TopicHelpTest, BypassedAndUnrecordedTopicsOpenEveryTime)
{
    struct Case {
        std::string_view topic;
        HelpTest test;
        std::string_view picture;
    };
    // The two topics reopen for different reasons. ARROWPLANT gets marked, but Bypass skips the
    // test of that mark; SUGREEVANDJAMBAVANTH is tested, but has no row that could hold a mark, so
    // it counts as not shown each time.
    for (const Case& c :
         {Case{"ARROWPLANT", HelpTest::Bypass, "assets/shabari/ARROWPLANT-message.png"},
          Case{"SUGREEVANDJAMBAVANTH", HelpTest::Check, "assets/shabari/sugriv-jamvant-message.png"}}) {
        for (int time = 1; time <= 2; ++time) {
            guide_.createHelpScreen(c.topic, c.test);
            EXPECT_EQ(shown(c.picture), 1) << c.topic << " time " << time;
            tapCloseButton();
            EXPECT_FALSE(guide_.isCreated());
        }
    }
    // Bypass skips the test, not the marking.
    EXPECT_TRUE(db().helpTopics().shown("ARROWPLANT"));
}

TEST_F(TopicHelpTest, AHelpWhoseMarkCannotBeSavedDoesNotOpenAndThePlayerIsTold)
{
    // The marks are kept in this table, so the update that should mark BEAR is aborted.
    breakTable("HELPTUT");
    guide_.createHelpScreen("BEAR");
    EXPECT_FALSE(guide_.isCreated());
    EXPECT_EQ(shown(bearText), 0);
    EXPECT_EQ(alertMessage(), "Could not save the game.");
}

TEST_F(TopicHelpTest, NoClickOnAPopupReachesWhatLiesBeneath)
{
    int beneath = 0;
    auto map = headless_.engine().stage().add<Rect>(2000, 2000);
    map->setPosition(480, 270);
    // The comma makes the handler return true whatever it adds. Only the Began phase counts, so
    // one full tap on the map adds 1 here and 1 in onTap, which makes the 2 expected at the end.
    map->onTouch([&](const TouchEvent& touch) { return beneath += touch.phase == Phase::Began, true; });
    map->onTap([&](const TapEvent&) { return ++beneath, true; });

    guide_.createHelpScreen("BEAR");
    tapPopup({300, 300});   // the cover
    // Scaled and moved, this point lies at (-60, -30), outside the 960 by 540 screen.
    tapPopup({-200, -100}); // the cover over the margins
    tapCloseButton();
    EXPECT_FALSE(guide_.isCreated());
    EXPECT_EQ(beneath, 0);

    tapCloseButton(); // the popup has gone: now the map hears it
    EXPECT_EQ(beneath, 2);
}

TEST_F(TopicHelpTest, OnAVeryWideWindowThePopupStillCoversTheMargins)
{
    // The margins are 400 units on each side here, and the two taps below land 10 units inside
    // opposite corners of the visible box.
    headless_.engine().display().setScreen({-400, 0, 1360, 540}, 0.5f);
    int beneath = 0;
    auto map = headless_.engine().stage().add<Rect>(4000, 2000);
    map->setPosition(480, 270);
    map->onTap([&](const TapEvent&) { return ++beneath, true; });

    guide_.createHelpScreen("BEAR");
    headless_.tap({-390, 10});
    headless_.tap({1350, 530});
    EXPECT_EQ(beneath, 0);
}

TEST_F(TopicHelpTest, AnOpenPopupCanSlideAwayAndCloseWhenItArrives)
{
    // Sets how long a slide takes: 320 ms later the popup has arrived at 200.
    guide_.setTimer(Millis(300));
    guide_.createHelpScreen("BEAR");
    Group& stage = headless_.engine().stage();
    // This reference is good only while the popup exists, so it is read before the closing slide
    // and not after it.
    const DisplayObject& popup = stage.child(stage.numChildren() - 1);
    guide_.moveGroup(200);
    wait(320);
    EXPECT_FLOAT_EQ(popup.y, 200);

    guide_.moveGroup1(); // back to where it is told to go, then closed
    // The way back takes 300 ms as well, so the popup is still open after 150 ms and closed after
    // 350 ms.
    wait(150);
    EXPECT_TRUE(guide_.isCreated());
    wait(200);
    EXPECT_FALSE(guide_.isCreated());
}

TEST_F(TopicHelpTest, ClosingTwiceOrWithNothingOpenDoesNothing)
{
    guide_.destroy();
    guide_.createHelpScreen("BEAR");
    guide_.destroy();
    guide_.destroy();
    EXPECT_FALSE(guide_.isCreated());
    // Gives anything that closing may have left for later the time to run before the pictures are
    // counted.
    wait(100);
    EXPECT_EQ(shown(sadGuide), 0);
}

} // namespace
} // namespace velmora::testing
