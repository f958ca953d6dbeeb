/*
 * Plays the opening guide by advancing the headless clock and tapping: first page, pointers, two
 * texts and the goals, which end at the close button. The fixture puts four button images on the
 * stage and hands them to the guide, which places its pointers by them. Several steps depend on
 * the clock, because taps that come too early are dropped and not kept. The last test starts the
 * guide again on new screen objects over the same saved game, where an advert takes its place.
 */
#include "guide/shabari_screen.hpp"
#include "guide_fixture.hpp"

#include <algorithm>

namespace velmora::testing {
namespace {

constexpr std::string_view firstText = "assets/shabari/game-start-text1.png";
constexpr std::string_view secondText = "assets/shabari/game-start-text2.png";
constexpr std::string_view goalsText = "assets/shabari/level-1-goals-text.png";
constexpr std::string_view backPointer = "assets/shabari/help/level1-back-help.png";

class OpeningGuideTest : public GuideTest {
protected:
    OpeningGuideTest()
    {
        auto button = [this](Point at) {
            auto image = headless_.engine().stage().add<Image>("assets/hud/button.png");
            image->setPosition(at.x, at.y);
            return Handle<DisplayObject>(image);
        };
        // The first of the four, at (60, 40), is the back button; the pointer test works out its
        // expected position from these numbers.
        buttons_ = {button({60, 40}), button({900, 40}), button({60, 480}), button({900, 480})};
    }

    void tapCover() { tapPopup({480, 300}); }
    int interstitials()
    {
        const auto& adverts = headless_.services().adverts;
        return static_cast<int>(std::count(adverts.begin(), adverts.end(), "interstitial"));
    }

    FarmButtons buttons_;
    ShabariScreen guide_{game()};
};

TEST_F(OpeningGuideTest, NothingCountsAsATapUntilThePointersHaveShownAndThenThreeTapsReachTheGoals)
{
    guide_.createScreen(buttons_);
    EXPECT_TRUE(db().helpTopics().shown("SHABARI"));
    EXPECT_EQ(shown("assets/shabari/firstpage.png"), 1);

    wait(6900); // the first page has faded and the pointers are out, but not yet for tapping
    EXPECT_EQ(shown(backPointer), 1);
    tapCover();
    EXPECT_EQ(shown(firstText), 0);

    // This brings the clock to 7100 ms, so the pointers begin to take taps somewhere between 6900
    // and 7100 ms.
    wait(200);
    tapCover();
    EXPECT_EQ(shown(firstText), 1);
    EXPECT_EQ(shown(backPointer), 0);
    // The first text has no lock of its own: this tap follows without a wait and already turns the
    // page. The second text does have one, so the next tap is lost.
    tapCover();
    EXPECT_EQ(shown(secondText), 1);
    tapCover(); // within the second text's half second
    EXPECT_EQ(shown(secondText), 1);

    wait(500);
    tapCover();
    EXPECT_EQ(shown(goalsText), 1);
    EXPECT_TRUE(db().helpTopics().shown("LEVEL1GOAL"));
    tapCover();
    EXPECT_TRUE(guide_.isCreated()) << "only the close button closes the goals";
    tapCloseButton();
    EXPECT_FALSE(guide_.isCreated());
    EXPECT_EQ(interstitials(), 0);
}

TEST_F(OpeningGuideTest, ThePointersStandBesideTheirButtonsOnAWideWindow)
{
    const float margin = 100;
    // The visible box runs from -100 to 1060, which leaves a margin of 100 units on either side of
    // the 960 wide screen.
    headless_.engine().display().setScreen({-margin, 0, 960 + margin, 540}, 0.5f);
    guide_.createScreen(buttons_);
    wait(7000);

    Point centre{};
    headless_.engine().display().forEachShown([&](const DisplayObject& object) {
        if (object.label() == backPointer)
            centre = object.screenBounds().centre();
    });
    // The back button's screen position, less the margin, plus the pointer's offset, inside the popup.
    const Point expected = onScreen({60 - margin + 70, 40 - 55});
    // In numbers, the pointer stands at (30, -15) inside the popup, which onScreen turns into
    // (124, 38).
    EXPECT_NEAR(centre.x, expected.x, 0.01);
    EXPECT_NEAR(centre.y, expected.y, 0.01);
}

TEST_F(OpeningGuideTest, AFarmWithoutButtonsIsShownOnlyTheHarvestPointer)
{
    // The early farm has none of the four buttons.
    guide_.createScreen(FarmButtons{});
    wait(7000);
    EXPECT_EQ(shown(backPointer), 0);
    EXPECT_EQ(shown("assets/shabari/help/level1-store-help.png"), 0);
    EXPECT_EQ(shown("assets/shabari/help/level1-market-help.png"), 0);
    EXPECT_EQ(shown("assets/shabari/help/level1-goals-help.png"), 0);
    EXPECT_EQ(shown("assets/shabari/help/level1-harvest-help.png"), 1);
    tapCover();
    EXPECT_EQ(shown(firstText), 1) << "the pages go on as on the farm";
}

TEST_F(OpeningGuideTest, AGuideTakenAwayWithItsSceneLeavesItsPendingPagesUndone)
{
    guide_.createScreen(buttons_);
    wait(1000);
    // A change of scene gathers the popup into the scene that is left and removes it with that scene.
    Group& stage = headless_.engine().stage();
    // The popup was added last, so it is the last child of the stage. Removing it there goes past
    // guide_, whose timed steps are still pending and must cope with a popup that has gone.
    stage.child(stage.numChildren() - 1).removeSelf();
    wait(7000);
    EXPECT_EQ(shown(backPointer), 0);
    tapCover();
    EXPECT_EQ(shown(firstText), 0);
    // Destroying the guide after its popup was removed from outside must still work and leave it
    // not created.
    guide_.destroy();
    EXPECT_FALSE(guide_.isCreated());
}

TEST_F(OpeningGuideTest, LaterStartsShowOneInterstitialPerVisitToTheMenu)
{
    guide_.createScreen(buttons_);
    EXPECT_EQ(fileText(save::ValueFile::AdsInGameplay), "1")
        << "the start that shows the guide keeps the permit";

    // The new objects know nothing of guide_, which is still open, so what they do here comes from
    // the saved game: the topic is marked as shown and the permit file holds 1.
    ShabariScreen second{game()};
    second.createScreen(buttons_);
    EXPECT_FALSE(second.isCreated());
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(fileText(save::ValueFile::AdsInGameplay), "0");

    ShabariScreen third{game()};
    third.createScreen(buttons_);
    // The count covers the whole test, so 1 means that the third start added nothing: the second
    // had already set the permit to 0.
    EXPECT_EQ(interstitials(), 1);
}

} // namespace
} // namespace velmora::testing
