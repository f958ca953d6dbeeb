// What a frame draws: a still map draws only what lies near its view, and sees its children change.
#include "engine/image.hpp"
#include "engine_fixture.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace velmora::testing {
namespace {

using Drawing = EngineTest;

/// The pictures a frame draws, by path.
std::multiset<std::string> drawn(Engine& engine)
{
    std::multiset<std::string> paths;
    for (const DrawCommand& command : engine.display().drawList())
        for (std::size_t quad = 0; quad < command.vertices.size() / 4; ++quad)
            paths.insert(command.texture.path);
    return paths;
}

TEST_F(Drawing, AStillMapDrawsWhatItsViewShowsInItsOwnOrder)
{
    // A long row of tiles, 100 units apart, with a marker on the third; the view shows the first ten.
    auto map = engine.stage().add<Group>();
    map->setStill(true);
    for (int i = 0; i < 200; ++i) {
        auto block = map->add<Group>();
        block->setPosition(50 + 100.0f * static_cast<float>(i), 270);
        block->add<Image>(i == 2 ? "marker" : "tile");
    }
    const auto firstView = drawn(engine);
    EXPECT_EQ(firstView.count("marker"), 1U);
    EXPECT_GE(firstView.count("tile"), 9U);
    EXPECT_LT(firstView.count("tile"), 20U); // not the whole row

    // Panning moves the group, not its children: the view now shows tiles far down the row.
    map->x = -10000;
    const auto panned = drawn(engine);
    EXPECT_EQ(panned.count("marker"), 0U);
    EXPECT_GE(panned.count("tile"), 9U);

    // A crop sown on a block in view is drawn at once, above its tile.
    map->x = 0;
    static_cast<Group&>(map->child(1)).add<Image>("crop");
    const DrawList list = engine.display().drawList();
    std::vector<std::string> order;
    for (const DrawCommand& command : list)
        order.push_back(command.texture.path);
    EXPECT_EQ(std::count(order.begin(), order.end(), "crop"), 1);
    const auto crop = std::find(order.begin(), order.end(), "crop");
    const auto marker = std::find(order.begin(), order.end(), "marker");
    EXPECT_LT(crop, marker); // block 2 comes after block 1, so its marker lies above block 1's crop
}

} // namespace
} // namespace velmora::testing
