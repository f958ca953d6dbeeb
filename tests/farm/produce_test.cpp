/*
 * Checks the timing of animal products and the barter requests. The countdown is stepped by hand,
 * one tick for each second, both from a fresh feeding and from one resumed after time away. The
 * requests are checked by number and by which numbers each level can draw.
 */
#include "engine/display.hpp"
#include "farm/produce/animal_countdown.hpp"
#include "farm/produce/barter_requests.hpp"
#include "support/fake_host.hpp"

#include <gtest/gtest.h>
#include <set>

namespace velmora::farm {
namespace {

int ticksUntilReady(AnimalCountdown countdown)
{
    // The limit is read before ticking starts, so a countdown that never reports ready ends the
    // loop and gives -1 instead of hanging.
    const int ticks = countdown.ticks();
    for (int tick = 1; tick <= ticks; ++tick)
        if (countdown.tick())
            return tick;
    return -1;
}

TEST(AnimalCountdown, ProductIsReadyFiftyNineSecondsAfterTheFeeding)
{
    EXPECT_EQ(ticksUntilReady(AnimalCountdown::fed()), 59);
    EXPECT_EQ(AnimalCountdown::fed().woolStep(), 15);
    // Closed 40 s after the feeding and built again: 19 s more.
    EXPECT_EQ(ticksUntilReady(AnimalCountdown::resume(std::chrono::seconds{40})), 19);
    // Long since due: a second after the build.
    EXPECT_EQ(ticksUntilReady(AnimalCountdown::resume(std::chrono::seconds{600})), 1);
    EXPECT_EQ(AnimalCountdown::resume(std::chrono::seconds{600}).woolStep(), 0);
}

TEST(BarterRequests, HorsesAndDraws)
{
    EXPECT_EQ(BarterRequests::request(16).horses(), 1);
    EXPECT_EQ(BarterRequests::request(14).horses(), 0);
    EXPECT_EQ(BarterRequests::request(12).asked().size(), 4u);
    EXPECT_EQ(BarterRequests::request(24).asked().back().row, "PUMPKIN");

    Random random{5};
    std::set<int> firstLevel, secondLevel;
    for (int visit = 0; visit < 2000; ++visit) {
        firstLevel.insert(BarterRequests::draw(1, random));
        secondLevel.insert(BarterRequests::draw(2, random));
    }
    // The sets keep distinct numbers only: 2000 visits must turn up 20 different requests on the
    // first level, none above 20, and 24 on the second.
    EXPECT_EQ(firstLevel.size(), 20u);
    EXPECT_EQ(*firstLevel.rbegin(), 20);
    EXPECT_EQ(secondLevel.size(), 24u);
}

} // namespace
} // namespace velmora::farm
