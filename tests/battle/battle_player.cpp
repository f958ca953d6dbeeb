/*
 * Plays a battle through the screen as a person would, with taps and drags, and reads the battle's
 * state to decide what to do. A round of defence ranks the free blocks by the road within reach,
 * buys towers while points and places last, then spends what is left on upgrades. Each purchase or
 * upgrade turns field positions into screen points, finds the button among the displayed objects
 * and checks the battle afterwards to see whether the tap worked. Time runs between taps and may
 * end the battle, so the code asks again whether it is still playing before going on.
 */
#include "battle/battle_player.hpp"

#include "engine/group.hpp"
#include "engine/image.hpp"
#include "engine/scroll_view.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace velmora::battle::testing {

namespace {
// Visits every object under a group, depth first.
void visit(DisplayObject& object, const std::function<void(DisplayObject&)>& action)
{
    action(object);
    if (auto* group = dynamic_cast<Group*>(&object))
        for (std::size_t i = 0; i < group->numChildren(); ++i)
            visit(group->child(i), action);
}
} // namespace

void BattlePlayer::defend()
{
    if (!playing())
        return;
    // Keeps the order of placesByTheRoad, best first, leaving out blocks where a tower stands on
    // the field.
    std::vector<int> places;
    for (int block : placesByTheRoad())
        if (std::ranges::none_of(battle().towers(),
                                 [&](auto& tower) { return tower->onField && tower->tile() == block; }))
            places.push_back(block);
    defend(places);
}

// Uses up the caller's list: a place is removed once tried, whether or not the purchase worked.
void BattlePlayer::defend(std::vector<int>& places)
{
    auto offered = [&](TowerType type) -> const TowerKind* {
        for (const TowerKind* kind : battle().shopRows())
            if (kind->type == type)
                return kind;
        return nullptr;
    };
    auto buy = [&](const TowerKind* kind) {
        // The best place waits for Ram.
        std::size_t first = kind && kind->type != TowerType::Ram && offered(TowerType::Ram) ? 1 : 0;
        // Removing the place before tapping means a block that refuses a tower is not tried again,
        // and the loop must run out of places at the latest. With first at 1, the front place is
        // left alone.
        while (kind && playing() && kind->cost <= battle().points() && places.size() > first) {
            int block = places[first];
            places.erase(places.begin() + static_cast<std::ptrdiff_t>(first));
            if (buyByTaps(block, kind->type))
                return true;
        }
        return false;
    };
    auto buyOne = [&] {
        if (!playing())
            return false;
        const TowerKind* ram = offered(TowerType::Ram);
        if (ram && battle().points() >= ram->cost) {
            // Ram's own place goes to the front, where buy starts for him; should it fail, the
            // ordinary places follow.
            places.insert(places.begin(), placeForRam());
            return buy(ram);
        }
        // Near the end the points are saved for Ram: with 10 waves, nothing else is bought once 6
        // have started.
        if (ram && battle().wavesStarted() >= battle().waveTable().count() - 4)
            return false;
        // A hero that the shop does not offer comes as null, which buy turns down, so the next one
        // is tried.
        if (battle().points() >= 1000)
            for (TowerType hero :
                 {TowerType::Lakshman, TowerType::Hanuman, TowerType::Sugreev, TowerType::Jamvant})
                if (buy(offered(hero)))
                    return true;
        for (TowerType machine : {TowerType::ElectricWave, TowerType::Catapult, TowerType::Cannon,
                                  TowerType::OtherArrow, TowerType::Arrow})
            if (buy(offered(machine)))
                return true;
        return false;
    };
    while (buyOne()) {
    }
    // With every place taken, it makes the towers stronger, Ram first.
    if (!playing() || !battle().level().upgrades() || places.size() > 1)
        return;
    // The upgrades wait until at most one place is left, the one that may be held back for Ram.
    std::vector<Tower*> standing;
    for (auto& tower : battle().towers())
        if (tower->onField)
            standing.push_back(tower.get());
    std::ranges::stable_partition(standing,
                                  [](Tower* tower) { return tower->kind().type == TowerType::Ram; });
    for (Tower* tower : standing) {
        if (!playing())
            return;
        // A price of zero or less is passed over. The points are read afresh for each tower, since
        // the previous upgrade may have spent them.
        int price = battle().upgradePrice(*tower);
        if (price > 0 && price <= battle().points())
            upgradeByTaps(*tower);
    }
}

Point BattlePlayer::screenOf(int block)
{
    // A place is in field units; with the field at x 40 and scale 0.5, a place at 200 is tapped at
    // 140.
    Place at = battle().placeOf(block);
    const FieldPlacement& field = battle().level().field;
    return {field.x + field.scale * at.x, field.y + field.scale * at.y};
}

std::optional<Point> BattlePlayer::buyButtonOf(const TowerKind& kind)
{
    std::optional<Point> found;
    visit(hands_.stage(), [&](DisplayObject& object) {
        auto* list = dynamic_cast<ScrollView*>(&object);
        if (!list || found)
            return;
        Group& rows = list->content();
        // A row is recognised by its icon, and the child right after the icon is taken as its buy
        // button, so the shop must keep that order. The bound leaves room for this next child.
        for (std::size_t i = 0; i + 1 < rows.numChildren(); ++i) {
            auto* icon = dynamic_cast<Image*>(&rows.child(i));
            if (icon && icon->path() == kind.text->icon)
                found = rows.child(i + 1).toScreen({0, 0});
        }
    });
    return found;
}

bool BattlePlayer::buyByTaps(int block, TowerType type)
{
    hands_.advance(50);
    if (!playing())
        return false;
    hands_.tap(screenOf(block));
    hands_.advance(50);
    if (!playing())
        return false;
    // When the tap opened something other than the shop, the same spot is tapped again and the
    // purchase given up.
    if (battle().menus().open() != TowerMenus::Open::Shop) {
        if (battle().menus().open() != TowerMenus::Open::None)
            hands_.tap(screenOf(block));
        hands_.advance(50);
        return false;
    }
    auto rows = battle().shopRows();
    auto kind = std::ranges::find_if(rows, [&](const TowerKind* row) { return row->type == type; });
    if (kind == rows.end())
        return false;
    std::optional<Point> button = buyButtonOf(**kind);
    // Beyond 80 to 460 the button is too near the edge to tap. Its position is looked up again
    // after each drag, and ten drags are the limit.
    for (int drag = 0; button && (button->y > 460 || button->y < 80) && drag < 10; ++drag) {
        // Drag the row towards the list's middle, slowly, and hold still before letting go.
        float by = std::clamp(button->y - 270, -300.0f, 300.0f);
        // The finger starts low to pull the list up and high to pull it down. A button at 520
        // gives 250, so the finger goes from 420 to 170 in steps of 25; the clamp at 300 keeps it
        // between 120 and 420.
        float from = by > 0 ? 420 : 120;
        hands_.press({150, from});
        for (int step = 1; step <= 10; ++step) {
            hands_.advance(16);
            hands_.move({150, from - by * step / 10});
        }
        hands_.advance(50);
        hands_.move({150, from - by}); // a still finger leaves the list no speed to glide on with
        hands_.release({150, from - by});
        hands_.advance(100);
        button = buyButtonOf(**kind);
    }
    if (!button || !playing())
        return false;
    // A new tower in the list is the proof of purchase; the tap alone says nothing about it.
    std::size_t before = battle().towers().size();
    hands_.tap(*button);
    hands_.advance(50);
    return playing() && battle().towers().size() > before;
}

bool BattlePlayer::upgradeByTaps(Tower& tower)
{
    hands_.advance(50);
    if (!playing())
        return false;
    const FieldPlacement& field = battle().level().field;
    Place body = tower.position();
    // Aims at the tower's own position, not at its block's.
    const Point at{field.x + field.scale * body.x, field.y + field.scale * body.y};
    hands_.tap(at);
    hands_.advance(50);
    if (!playing())
        return false;
    // The popup must belong to this tower, or the tap below would upgrade another one.
    if (battle().menus().open() != TowerMenus::Open::Popup || battle().menus().tower() != &tower) {
        if (battle().menus().open() != TowerMenus::Open::None)
            hands_.tap(at);
        hands_.advance(50);
        return false;
    }
    std::optional<Point> button = upgradeButton();
    int level = tower.upgradeLevel;
    if (!button || !playing())
        return false;
    hands_.tap(*button);
    hands_.advance(50);
    return tower.upgradeLevel > level;
}

std::optional<Point> BattlePlayer::upgradeButton()
{
    std::optional<Point> found;
    visit(hands_.stage(), [&](DisplayObject& object) {
        auto* image = dynamic_cast<Image*>(&object);
        // Pictures not shown on the screen are skipped, so a hidden button is not tapped.
        if (image && !found && image->shownOnScreen() && image->path() == "assets/level4/upBtn.png")
            found = image->toScreen({0, 0});
    });
    return found;
}

int BattlePlayer::placeForRam()
{
    const Battle& fight = battle();
    int best = 0;
    // Starting below zero lets even a block that reaches no road be chosen; 0 comes back only when
    // no block takes towers.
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
            // A block is worth its worst path: one reaching 9 and 2 steps counts 2 and loses to
            // one reaching 4 and 5, which counts 4. This favours a place that covers every path.
            least = std::min(least, road);
        }
        // Equal blocks leave the lower number in place.
        if (least > bestReach)
            bestReach = least, best = block;
    }
    return best;
}

std::vector<int> BattlePlayer::placesByTheRoad()
{
    // Where a tower reaches the most road, as a player would choose.
    const Battle& fight = battle();
    std::vector<std::pair<int, int>> reach;
    for (int block = 1; block <= blockCount; ++block) {
        if (!fight.layout().takesTowers(block))
            continue;
        Place at = fight.placeOf(block);
        // Here the paths are added up, so a step shared by two paths counts twice, and the reach
        // is 150 instead of Ram's 225.
        int road = 0;
        for (std::size_t path = 0; path < fight.paths().count(); ++path)
            for (int step : fight.paths().path(path)) {
                Place on = fight.placeOf(step);
                road += std::hypot(on.x - at.x, on.y - at.y) <= 150;
            }
        // The negative count makes the plain sort put the most road first, with ties by block
        // number: block 30 with 8 steps comes before blocks 7 and 12 with 5 each. Blocks out of
        // reach of the road are left out.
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
