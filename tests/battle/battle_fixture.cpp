/*
 * Drives a battle without pictures by moving its scheduler by hand, so a test decides how much
 * game time passes. Purchases go through the battle's own tap and buy calls.
 */
#include "battle_fixture.hpp"

#include "save/battle_map.hpp"

namespace velmora::battle::testing {

namespace {
std::vector<Place> blockPlaces()
{
    const auto& shape = save::BattleMap::battleShape;
    // Blocks count from 1, so entry 0 is a filler. Block gridSide + 1 falls on row 2, column 1.
    std::vector<Place> places(blockCount + 1);
    for (int block = 1; block <= blockCount; ++block) {
        int row = (block - 1) / gridSide + 1;
        int column = (block - 1) % gridSide + 1;
        places[block] = {static_cast<float>(shape.x(row, column)), static_cast<float>(shape.y(row, column))};
    }
    return places;
}
} // namespace

BattleFixture::BattleFixture(const BattleLevelData& level, std::uint32_t seed)
    : random(seed), battle(std::make_unique<Battle>(level, scheduler, random, view, blockPlaces()))
{}

void BattleFixture::advance(double ms)
{
    double end = now() + ms;
    // The small tolerance keeps rounding from losing the last whole frame, so 50 ms runs as three
    // frames; a remainder is run below as a shorter step.
    while (now() + frame <= end + 1e-9)
        scheduler.advanceTo(Millis(now() + frame));
    if (now() < end)
        scheduler.advanceTo(Millis(end));
}

void BattleFixture::kill(Enemy& enemy)
{
    // The limit keeps an enemy that will not die from hanging the test.
    for (int hit = 0; hit < 20 && enemy.alive(); ++hit)
        battle->shootEnemy(enemy, TowerType::Ram);
}

void BattleFixture::killAll()
{
    // Loops over its own copy, as a kill may change the battle's list.
    auto listed = battle->enemies();
    for (Enemy* enemy : listed)
        kill(*enemy);
}

Tower* BattleFixture::buyTower(int block, TowerType type)
{
    advance(50); // a menu that has just acted closes first
    std::size_t before = battle->towers().size();
    battle->tapTile(block);
    for (const TowerKind* row : battle->shopRows())
        if (row->type == type)
            battle->buy(*row);
    advance(50);
    return battle->towers().size() > before ? battle->towers().back().get() : nullptr;
}

} // namespace velmora::battle::testing
