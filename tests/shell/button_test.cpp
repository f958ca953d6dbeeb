/*
 * Sends simulated touches to a button in a headless game and checks its look, its callbacks and
 * which taps still reach the map beneath. The callbacks count into the fixture's fields, which the
 * tests compare after each gesture. A press that starts on the button ties the finger to it: the
 * look follows the finger in and out, and a lift inside calls onRelease, while a lift outside or a
 * cancel does not. The last test covers the layers of an embossed label.
 */
#include "support/headless_game.hpp"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

/// A 100 by 100 button at (200, 200) over a map that counts its taps.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest()
    {
        Group& stage = run.engine().stage();
        // The map fills the 960 by 540 stage and is added before the button, so it lies beneath
        // it. Positions name the centre, hence (480, 270).
        map = stage.add<Rect>(960, 540);
        map->setPosition(480, 270);
        map->onTap([this](const TapEvent&) { return ++mapTaps, true; });
        button = run.game().ui().newButton(
            stage, ButtonOptions{.image = "assets/ok.png",
                                 .over = "assets/ok.png",
                                 .onPress = [this](const TouchEvent&) { ++presses; },
                                 .onRelease = [this](const TouchEvent&) { ++releases; },
                                 .x = 200,
                                 .y = 200});
    }

    // Declared first and so destroyed last: the game outlives the handles to objects on its stage.
    HeadlessGame run;
    Handle<Rect> map;
    Handle<Button> button;
    int presses = 0;
    int releases = 0;
    int mapTaps = 0;
};

TEST_F(ButtonTest, APressShowsThePressedPictureAtNinetyPercent)
{
    run.press({200, 200});
    EXPECT_TRUE(button->pressedLook());
    // Child 1 is the pressed picture and child 0 the normal one; one is hidden while the other
    // shows.
    EXPECT_FLOAT_EQ(button->child(1).xScale, 0.9f);
    EXPECT_FALSE(button->child(0).visible);
    EXPECT_EQ(presses, 1);
}

TEST_F(ButtonTest, TheLookFollowsTheFingerAndALiftInsideActsOnce)
{
    run.press({200, 200});
    // The button reaches from 150 to 250 on both axes, so 400 is outside and the 240 below is
    // inside again.
    run.move({400, 200});
    EXPECT_FALSE(button->pressedLook());
    run.move({240, 240});
    EXPECT_TRUE(button->pressedLook());
    run.release({250, 250}); // on the edge counts as inside
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(button->pressedLook());
    EXPECT_FALSE(button->isFocus());
}

TEST_F(ButtonTest, ALiftOutsideOrACancelDoesNothing)
{
    run.press({200, 200});
    run.move({400, 200});
    run.release({400, 200});
    run.press({200, 200});
    // The cancel comes while the finger is inside, yet it does not count as a lift.
    run.engine().touch(Phase::Cancelled, 0, {200, 200});
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(button->child(0).visible);
}

TEST_F(ButtonTest, ATouchFromElsewhereCrossingTheButtonChangesNothing)
{
    // The press starts on the map, so moving onto the button and lifting there does not set it
    // off.
    run.press({500, 400});
    run.move({200, 200});
    EXPECT_FALSE(button->pressedLook());
    run.release({200, 200});
    EXPECT_EQ(presses + releases, 0);
}

TEST_F(ButtonTest, OneClickDoesOneThing)
{
    run.tap({200, 200});
    EXPECT_EQ(releases, 1);
    // The map lies under this point too; a count of 0 shows that the button kept the tap to
    // itself.
    EXPECT_EQ(mapTaps, 0);
    run.tap({600, 400});
    EXPECT_EQ(mapTaps, 1);
}

TEST_F(ButtonTest, OnEventTakesThePlaceOfPressAndRelease)
{
    std::vector<ButtonEvent::Phase> phases;
    auto other = run.game().ui().newButton(
        run.engine().stage(),
        ButtonOptions{.image = "assets/b.png",
                      .onPress = [this](const TouchEvent&) { ++presses; },
                      .onEvent = [&phases](const ButtonEvent& event) { phases.push_back(event.phase); },
                      .x = 700,
                      .y = 200,
                      .id = "share"});
    run.tap({700, 200});
    EXPECT_EQ(phases, (std::vector{ButtonEvent::Phase::Press, ButtonEvent::Phase::Release}));
    EXPECT_EQ(presses, 0);
    // Empty options give an empty handle instead of a button.
    EXPECT_FALSE(run.game().ui().newButton(run.engine().stage(), {}));
}

TEST_F(ButtonTest, AnEmbossedLabelHasAHighlightAndAShadowBeneathIt)
{
    button->setText("Play");
    EXPECT_FALSE(button->highlight());
    auto labelled = run.game().ui().newButton(
        run.engine().stage(),
        ButtonOptions{.image = "assets/b.png", .text = "Go", .offset = 2, .emboss = true});
    ASSERT_TRUE(labelled->highlight() && labelled->shadow() && labelled->text());
    // The label sits at (0, 2) because of the offset; the highlight lies 1.5 further along both
    // axes and the shadow 1 back.
    EXPECT_EQ(labelled->highlight()->position(), (Point{1.5f, 3.5f}));
    EXPECT_EQ(labelled->shadow()->position(), (Point{-1, 1}));
    EXPECT_EQ(*labelled->indexOf(*labelled->text()), labelled->numChildren() - 1);
    labelled->setText("Again");
    EXPECT_EQ(labelled->text()->text(), "Again");
    // One picture, highlight, shadow and text make four; setting a new text must not add more
    // layers.
    EXPECT_EQ(labelled->numChildren(), 4u);
}

} // namespace
} // namespace velmora::testing
