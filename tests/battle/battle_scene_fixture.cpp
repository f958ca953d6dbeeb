#include "battle_scene_fixture.hpp"

#include "battle/battle_scenes.hpp"

namespace velmora::battle::testing {

namespace {
velmora::testing::HeadlessGame::Options options()
{
    velmora::testing::HeadlessGame::Options options;
    options.scenes = [](SceneTable& table) {
        registerScenes(table);
        // Where the last battle's win and the pause popup's menu button lead.
        table.add<Scene>("scripts.menu");
    };
    options.seeded = true;
    return options;
}
} // namespace

BattleSceneFixture::BattleSceneFixture() : headless_(options())
{
    // The blocks' pictures at their drawn size, so that the diamonds meet edge to edge.
    for (const char* block : {"assets/land_block.png", "assets/level4/maptiles/water.png"})
        headless_.pictures().sizes[block] = {138, 69};
    headless_.pictures().sizes["assets/level3/sidebar.png"] = {300, 540};
}

BattleScene& BattleSceneFixture::enter(const BattleLevelData& level)
{
    headless_.stagero().changeScene(std::string(level.scene));
    advance(600);
    return *scene();
}

BattleScene* BattleSceneFixture::scene()
{
    return dynamic_cast<BattleScene*>(headless_.stagero().currentScene());
}

void BattleSceneFixture::closeStartHelp()
{
    tap({480, 270});
    advance(100);
    tap({100 + 0.8f * 770, 50 + 0.8f * 80});
    advance(100);
}

Battle* BattleSceneFixture::Hands::battle()
{
    BattleScene* scene = fixture_.scene();
    return scene ? scene->battle() : nullptr;
}

DisplayObject& BattleSceneFixture::Hands::stage()
{
    return fixture_.headless_.engine().stage();
}

} // namespace velmora::battle::testing
