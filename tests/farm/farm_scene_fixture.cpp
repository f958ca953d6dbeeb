/*
 * Sets up a game without a window for farm scene tests, with made-up picture sizes and a seeded
 * save. The constructor prepares the save, enter then opens the farm, and the helpers look at the
 * scene, the store and the display.
 */
#include "farm_scene_fixture.hpp"

#include "farm/farm_scenes.hpp"
#include "farm/farm_store.hpp"
#include "save/seed_data.hpp"

namespace velmora::farm::test {

namespace {
velmora::testing::HeadlessGame::Options options()
{
    velmora::testing::HeadlessGame::Options options;
    options.scenes = [](SceneTable& table) { registerScenes(table); };
    options.seeded = true;
    return options;
}
} // namespace

FarmSceneTest::FarmSceneTest() : headless_(options())
{
    auto& pictures = headless_.pictures();
    // Ground pictures are twice as wide as high; pictures without a size of their own fall back to
    // 40 by 40.
    for (const char* flat : {"assets/land_block.png", "assets/field.png", "assets/path.png"})
        pictures.sizes[flat] = {138, 69};
    for (const char* tree : {"assets/others/Tree1.png", "assets/others/Tree2.png", "assets/others/Tree3.png"})
        pictures.sizes[tree] = {40, 40};
    pictures.defaultSize = {40, 40};
    pictures.sizes["assets/backbg.png"] = {4200, 2190};
    // As the splash leaves a new game: the first farm level, and the guide has met the player already.
    db().settings().setFarmLevel(1);
    // The pottery plant's topic stays unmarked, so its help is still to come.
    for (std::string_view topic : save::SeedData::helpTopics())
        if (topic != "POTTERYPLANT")
            db().helpTopics().markShown(topic);
}

void FarmSceneTest::enter()
{
    headless_.stagero().changeScene(std::string{FarmScene::sceneName});
    advance(1500);
}

// Null while another scene, or none, is current.
FarmScene* FarmSceneTest::scene() const
{
    return dynamic_cast<FarmScene*>(headless_.game().stagero().currentScene());
}

// Moves the map and not the block: a block at (700, 400) puts the map at (-220, -130). The point
// returned is where to tap it.
Point FarmSceneTest::centre(int blockNo)
{
    Group& map = farm().context().map();
    const Point at = block(blockNo).position;
    map.setPosition(480 - at.x, 270 - at.y);
    return {480, 270};
}

int FarmSceneTest::count(std::string_view row) const
{
    // Asks a new store on the game's database, so the count comes from there and not from the
    // scene.
    return FarmStore{headless_.game().db()}.count(row);
}

void FarmSceneTest::freeLand(int blockNo)
{
    db().farmMap().fellTree(blockNo);
}

// Counts objects on the display by label; 0 means that the picture is not shown.
int FarmSceneTest::shown(std::string_view picture) const
{
    int found = 0;
    headless_.game().engine().display().forEachShown([&](const DisplayObject& object) {
        if (object.label() == picture)
            ++found;
    });
    return found;
}

} // namespace velmora::farm::test
