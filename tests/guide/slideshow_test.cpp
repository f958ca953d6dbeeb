/*
 * Drives a three-page slideshow with the headless clock and taps. A page ignores taps for about
 * two seconds while it fades in, then turns on a tap, or by itself twelve seconds after it came.
 * The turn after the last page calls the finish callback, which the tests count to see that it
 * runs once.
 */
#include "guide/slideshow.hpp"
#include "guide_fixture.hpp"

#include <array>

namespace velmora::testing {
namespace {

constexpr std::array<std::string_view, 3> pages{"assets/a.png", "assets/b.png", "assets/c.png"};

class SlideshowTest : public GuideTest {
protected:
    SlideshowTest() : layer_(headless_.engine().stage().add<Group>()) {}

    Slideshow& start()
    {
        show_.emplace(headless_.engine(), *layer_, pages, [this] { ++finished_; });
        return *show_;
    }
    void tapScreen() { headless_.tap({480, 270}); }

    Handle<Group> layer_;
    // Declared after layer_, and in a class derived from the one that holds the game, so the show
    // is destroyed before either of them.
    std::optional<Slideshow> show_;
    int finished_ = 0;
};

TEST_F(SlideshowTest, APageTakesNoTapWhileItFadesInAndTurnsAtOnceAfter)
{
    Slideshow& show = start();
    EXPECT_EQ(show.page(), 1);
    wait(1900);
    tapScreen();
    EXPECT_EQ(show.page(), 1) << "a tap during the fade is not kept for later";
    wait(200);
    tapScreen();
    EXPECT_EQ(show.page(), 2);
    EXPECT_EQ(shown("assets/a.png"), 0);
    EXPECT_EQ(shown("assets/b.png"), 1);
}

TEST_F(SlideshowTest, UntouchedPagesTurnEveryTwelveSecondsAndTheEndComesOnce)
{
    Slideshow& show = start();
    wait(12000 + 50);
    EXPECT_EQ(show.page(), 2);
    // The clock now stands at 12050 + 23900 = 35950 ms, just short of three pages of 12000 ms; the
    // next 100 ms cross that mark.
    wait(12000 * 2 - 100);
    EXPECT_EQ(finished_, 0);
    wait(100);
    EXPECT_EQ(finished_, 1) << "the turn after the last page";

    tapScreen();
    wait(30000);
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(show.page(), 3);
}

TEST_F(SlideshowTest, ATapOnTheLastPageEndsItAndNoTimerTurnsAfterwards)
{
    Slideshow& show = start();
    for (int page = 1; page <= 3; ++page) {
        wait(2000);
        tapScreen();
    }
    EXPECT_EQ(finished_, 1);
    // Long enough for the twelve-second timer of the last page to have fired, had the tap left it
    // running.
    wait(20000);
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(show.page(), 3);
}

} // namespace
} // namespace velmora::testing
