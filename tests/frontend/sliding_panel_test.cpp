/*
 * Checks where a sliding panel rests, where it stops and what size it takes when none is given.
 * The screen is set wider than the 960 by 540 content, so positions must follow the visible edges
 * and not the content's. Panels are moved by show and hide, with waits of 350 ms to outlast the
 * 300 ms slide.
 */
#include "frontend/sliding_panel.hpp"
#include "frontend_fixture.hpp"

namespace velmora::testing {
namespace {

using SlidingPanelTest = FrontendTest;
using Location = SlidingPanel::Location;

TEST_F(SlidingPanelTest, APanelWaitsJustOutsideItsEdgeAndSlidesInByItsOwnSize)
{
    openMenu(); // no change of scene takes the panels away meanwhile
    // A wide window: margins of 100 beside the screen, none above it.
    headless().engine().display().setScreen({-100, 0, 1060, 540}, 0.5f);
    struct Case {
        Location location;
        Point resting;
        Point shown;
    };
    // Positions are the panel's centre, half its size outside or inside the edge. On the left, the
    // edge at -100 and a width of 100 give -150 and -50; at the bottom, 540 and a height of 80
    // give 580 and 500.
    for (const Case& c :
         {Case{Location::Left, {-150, 270}, {-50, 270}}, Case{Location::Right, {1110, 270}, {1010, 270}},
          Case{Location::Top, {480, -40}, {480, 40}}, Case{Location::Bottom, {480, 580}, {480, 500}}}) {
        // Declared before the panel, whose callback refers to it, so it outlives the panel.
        std::vector<SlidingPanel::State> ends;
        SlidingPanel panel{game(),
                           {.location = c.location,
                            .width = 100,
                            .height = 80,
                            .speed = Millis(300),
                            .onComplete = [&](SlidingPanel::State state) { ends.push_back(state); }}};
        const auto at = [&] { return Point{panel.view()->x, panel.view()->y}; };
        EXPECT_EQ(at(), c.resting);
        panel.show();
        wait(350);
        EXPECT_EQ(at(), c.shown);
        panel.show(); // shown already: it stays where it is
        wait(350);
        EXPECT_EQ(at(), c.shown);
        panel.hide();
        wait(350);
        EXPECT_EQ(at(), c.resting);
        EXPECT_EQ(panel.completeState(), SlidingPanel::State::Hidden);
        // Both shows and the hide report completion, including the show that moved nothing.
        EXPECT_EQ(ends.size(), 3U);
        panel.view()->removeSelf();
    }
}

TEST_F(SlidingPanelTest, WithoutASizeAPanelSpansItsEdgeAndAThirdOfTheScreenAcross)
{
    openMenu(); // no change of scene takes the panels away meanwhile
    headless().engine().display().setScreen({-100, 0, 1060, 540}, 0.5f);
    SlidingPanel top{game(), {.location = Location::Top}};
    // The visible width is 1060 + 100 = 1160, and a third of the height is 540 / 3 = 180.
    EXPECT_FLOAT_EQ(top.width(), 1160);
    EXPECT_FLOAT_EQ(top.height(), 180);
    SlidingPanel left{game(), {.location = Location::Left}};
    EXPECT_FLOAT_EQ(left.width(), 520);
    EXPECT_FLOAT_EQ(left.height(), 540);
}

} // namespace
} // namespace velmora::testing
