#include "engine/display.hpp"
#include "farm/produce/animal_countdown.hpp"
#include "farm/produce/animal_sprite.hpp"
#include "farm/produce/barter_requests.hpp"
#include "support/fake_host.hpp"

#include <gtest/gtest.h>
#include <set>

namespace velmora::farm {
namespace {

int ticksUntilReady(AnimalCountdown countdown)
{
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
    EXPECT_EQ(firstLevel.size(), 20u);
    EXPECT_EQ(*firstLevel.rbegin(), 20);
    EXPECT_EQ(secondLevel.size(), 24u);
}

/// A sheet of two frames side by side, each drawn only on the half that faces the other.
class TwoFramePictures : public testing::FakePictures {
public:
    float opacityAt(const std::string&, Point uv) override { return uv.x >= 0.25f && uv.x < 0.75f ? 1 : 0; }
};

TEST(AnimalSprite, TakesTouchesOnlyWhereItsFrameIsDrawn)
{
    TwoFramePictures pictures;
    pictures.sizes["pen.png"] = {200, 100};
    testing::FakeFonts fonts;
    Display display{pictures, fonts};
    auto sheep = display.stage().add<AnimalSprite>(
        SpriteSheet{"pen.png", 100, 100, 2},
        std::vector<Sequence>{{.name = "one", .start = 1}, {.name = "two", .start = 2}});
    EXPECT_TRUE(sheep->hitsLocal({25, 0}));
    EXPECT_FALSE(sheep->hitsLocal({-25, 0}));
    EXPECT_FALSE(sheep->hitsLocal({75, 0})); // beyond the frame
    sheep->setSequence("two");
    EXPECT_TRUE(sheep->hitsLocal({-25, 0}));
    EXPECT_FALSE(sheep->hitsLocal({25, 0}));
}

} // namespace
} // namespace velmora::farm
