#include "battle_scene_fixture.hpp"

#include "battle/battle_scenes.hpp"
#include "engine/scroll_view.hpp"
#include "shell/button.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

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

// Visits every object under a group, depth first.
void visit(DisplayObject& object, const std::function<void(DisplayObject&)>& action)
{
    action(object);
    if (auto* group = dynamic_cast<Group*>(&object))
        for (std::size_t i = 0; i < group->numChildren(); ++i)
            visit(group->child(i), action);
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

Point BattleSceneFixture::screenOf(int block)
{
    Place at = battle().placeOf(block);
    const FieldPlacement& field = battle().level().field;
    return {field.x + field.scale * at.x, field.y + field.scale * at.y};
}

std::optional<Point> BattleSceneFixture::buyButtonOf(const TowerKind& kind)
{
    std::optional<Point> found;
    visit(headless_.engine().stage(), [&](DisplayObject& object) {
        auto* list = dynamic_cast<ScrollView*>(&object);
        if (!list || found)
            return;
        Group& rows = list->content();
        for (std::size_t i = 0; i + 1 < rows.numChildren(); ++i) {
            auto* icon = dynamic_cast<Image*>(&rows.child(i));
            if (icon && icon->path() == kind.text->icon)
                found = rows.child(i + 1).toScreen({0, 0});
        }
    });
    return found;
}

bool BattleSceneFixture::buyByTaps(int block, TowerType type)
{
    advance(50);
    if (!scene() || battle().status() != Battle::Status::Playing)
        return false;
    tap(screenOf(block));
    advance(50);
    if (battle().menus().open() != TowerMenus::Open::Shop) {
        if (battle().menus().open() != TowerMenus::Open::None)
            tap(screenOf(block));
        advance(50);
        return false;
    }
    auto rows = battle().shopRows();
    auto kind = std::ranges::find_if(rows, [&](const TowerKind* row) { return row->type == type; });
    if (kind == rows.end())
        return false;
    std::optional<Point> button = buyButtonOf(**kind);
    for (int drag = 0; button && (button->y > 460 || button->y < 80) && drag < 10; ++drag) {
        // Drag the row towards the list's middle, slowly, and hold still before letting go.
        float by = std::clamp(button->y - 270, -300.0f, 300.0f);
        float from = by > 0 ? 420 : 120;
        headless_.press({150, from});
        for (int step = 1; step <= 10; ++step) {
            advance(16);
            headless_.move({150, from - by * step / 10});
        }
        advance(50);
        headless_.move({150, from - by}); // a still finger leaves the list no speed to glide on with
        headless_.release({150, from - by});
        advance(100);
        button = buyButtonOf(**kind);
    }
    if (!button)
        return false;
    std::size_t before = battle().towers().size();
    if (battle().status() != Battle::Status::Playing)
        return false;
    tap(*button);
    advance(50);
    return battle().towers().size() > before;
}

bool BattleSceneFixture::upgradeByTaps(Tower& tower)
{
    advance(50);
    if (!scene() || battle().status() != Battle::Status::Playing)
        return false;
    const FieldPlacement& field = battle().level().field;
    Place body = tower.position();
    tap({field.x + field.scale * body.x, field.y + field.scale * body.y});
    advance(50);
    if (battle().menus().open() != TowerMenus::Open::Popup || battle().menus().tower() != &tower) {
        if (battle().menus().open() != TowerMenus::Open::None)
            tap({field.x + field.scale * body.x, field.y + field.scale * body.y});
        advance(50);
        return false;
    }
    std::optional<Point> button = upgradeButton();
    int level = tower.upgradeLevel;
    if (!button || battle().status() != Battle::Status::Playing)
        return false;
    tap(*button);
    advance(50);
    return tower.upgradeLevel > level;
}

std::optional<Point> BattleSceneFixture::upgradeButton()
{
    std::optional<Point> found;
    visit(headless_.engine().stage(), [&](DisplayObject& object) {
        auto* image = dynamic_cast<Image*>(&object);
        if (image && !found && image->shownOnScreen() && image->path() == "assets/level4/upBtn.png")
            found = image->toScreen({0, 0});
    });
    return found;
}

int BattleSceneFixture::placeForRam()
{
    const Battle& fight = battle();
    int best = 0;
    int bestReach = -1;
    for (int block = 1; block <= blockCount; ++block) {
        if (!fight.layout().takesTowers(block))
            continue;
        Place at = fight.placeOf(block);
        int least = 1 << 20;
        for (std::size_t path = 0; path < fight.paths().count(); ++path) {
            int road = 0;
            for (int step : fight.paths().path(path)) {
                Place on = fight.placeOf(step);
                road += std::hypot(on.x - at.x, on.y - at.y) <= 225;
            }
            least = std::min(least, road);
        }
        if (least > bestReach)
            bestReach = least, best = block;
    }
    return best;
}

std::vector<int> BattleSceneFixture::placesByTheRoad()
{
    // Where a tower reaches the most road, as a player would choose.
    const Battle& fight = battle();
    std::vector<std::pair<int, int>> reach;
    for (int block = 1; block <= blockCount; ++block) {
        if (!fight.layout().takesTowers(block))
            continue;
        Place at = fight.placeOf(block);
        int road = 0;
        for (std::size_t path = 0; path < fight.paths().count(); ++path)
            for (int step : fight.paths().path(path)) {
                Place on = fight.placeOf(step);
                road += std::hypot(on.x - at.x, on.y - at.y) <= 150;
            }
        if (road > 0)
            reach.emplace_back(-road, block);
    }
    std::ranges::sort(reach);
    std::vector<int> places;
    for (auto [road, block] : reach)
        places.push_back(block);
    return places;
}

} // namespace velmora::battle::testing
