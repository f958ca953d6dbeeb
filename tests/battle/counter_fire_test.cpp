// Enemies that fire back: worn and broken towers, stripped heroes, and the crab's whirlwind.

#include "battle_fixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::battle {
namespace {

using testing::BattleFixture;

// Picks a tower's kind from a level's list and fires at towers two ways: by calling shootToTower
// directly, so a test controls the exact number of hits, or by letting a placed enemy shoot as the
// fixture's time advances. Towers are mostly put down with createTower, and their hits, range and
// upgrade level are then read back. The lookup dereferences what it finds unchecked, so the level
// must list the type asked for.
const TowerKind& row(const BattleLevelData& level, TowerType type)
{
    return *std::ranges::find(level.towers, type, &TowerKind::type);
}

TEST(CounterFire, StillTowersBreakAtTheirLastHit)
{
    // The second number is the hit that breaks the tower: the fifth in level4, the tenth in the
    // other two.
    const std::pair<const BattleLevelData*, int> levels[] = {{&level4, 5}, {&level5, 10}, {&level6, 10}};
    for (auto [level, maxShot] : levels) {
        SCOPED_TRACE(level->level);
        BattleFixture fixture(*level);
        Tower& tower =
            fixture.battle->createTower(level->towerBlocks.empty() ? 1 : 314, row(*level, TowerType::Arrow));
        // Stops one hit short, so for a limit of 5 the tower takes four and must still stand.
        for (int hit = 1; hit < maxShot; ++hit)
            fixture.battle->shootToTower(tower);
        EXPECT_TRUE(tower.onField);
        fixture.battle->shootToTower(tower);
        // A broken tower leaves the field 133 ms after its last hit; the extra frame lets that
        // moment be processed.
        fixture.advance(133 + BattleFixture::frame);
        EXPECT_FALSE(tower.onField);
        EXPECT_FALSE(tower.fireTimer);
    }
}

TEST(CounterFire, HeroesLoseTheirUpgradesInsteadOfBreaking)
{
    BattleFixture sea(level4);
    Tower& hanuman = sea.battle->createTower(314, row(level4, TowerType::Hanuman));
    hanuman.upgradeLevel = 3;
    hanuman.distance = 300;
    for (int hit = 0; hit < 5; ++hit)
        sea.battle->shootToTower(hanuman);
    EXPECT_FLOAT_EQ(hanuman.distance, 150);
    EXPECT_EQ(hanuman.upgradeLevel, 1); // at sea he can be upgraded again and shot again
    EXPECT_EQ(hanuman.hits, 0);
    EXPECT_TRUE(hanuman.onField);

    BattleFixture shore(level5);
    Tower& ram = shore.battle->createTower(1, row(level5, TowerType::Ram));
    ram.upgradeLevel = 2;
    ram.distance = 225;
    // Two hits more than the ten that strip him: the count stays at 10, and unlike at sea the
    // upgrade level is kept.
    for (int hit = 0; hit < 12; ++hit)
        shore.battle->shootToTower(ram);
    EXPECT_FLOAT_EQ(ram.distance, 150);
    EXPECT_EQ(ram.upgradeLevel, 2);
    EXPECT_EQ(ram.hits, 10); // no enemy chooses him again
}

TEST(CounterFire, AnEnemyFiresAtTheFirstPlacedTowerInRange)
{
    BattleFixture sea(level4);
    // The order of creation matters here. Block 237 is nearer the bear on 238 than 236 is, yet 236
    // was placed earlier and takes the ball; 64 came before both but lies out of range.
    Tower& far = sea.battle->createTower(64, row(level4, TowerType::Arrow));
    Tower& first = sea.battle->createTower(236, row(level4, TowerType::Arrow));
    Tower& near = sea.battle->createTower(237, row(level4, TowerType::Arrow));
    Enemy& bear = sea.battle->createEnemies("3");
    // Without its step timer the bear stands still, so the towers in its range stay the same.
    bear.timers.cancel(bear.stepTimer);
    bear.placeAt(sea.battle->placeOf(238));
    sea.advance(2500 + BattleFixture::frame);
    auto balls = std::ranges::count(sea.view.shots, true, &Shot::red);
    ASSERT_GE(balls, 1);
    sea.advance(1000);
    EXPECT_EQ(first.hits, 1);
    EXPECT_EQ(near.hits, 0);
    EXPECT_EQ(far.hits, 0);

    // A pause holds its fire; the resume goes on with the rest of the period.
    sea.battle->pauseGame();
    sea.advance(10000);
    EXPECT_EQ(first.hits, 1);
}

TEST(CounterFire, TheCrabThrowsOneWhirlwindThatHoldsATowerForAWhile)
{
    BattleFixture shore(level5);
    Tower& plant = shore.battle->createTower(1, row(level5, TowerType::Arrow));
    Enemy& crab = shore.battle->createEnemies("5");
    crab.timers.cancel(crab.stepTimer);
    crab.placeAt(shore.battle->placeOf(2));
    shore.advance(5000 + BattleFixture::frame);
    EXPECT_FALSE(plant.canShoot);
    EXPECT_FALSE(crab.counterFireTimer);
    const Shot& whirlwind = shore.view.shots.back();
    EXPECT_TRUE(whirlwind.whirlwind);
    // Checked just before and just after the flight plus 6000 ms, since the tower is held from the
    // throw and not from the landing.
    shore.advance(whirlwind.flight + 6000 - BattleFixture::frame * 3);
    EXPECT_FALSE(plant.canShoot);
    shore.advance(BattleFixture::frame * 5);
    EXPECT_TRUE(plant.canShoot);
    EXPECT_EQ(plant.hits, 0); // a whirlwind does no harm
}

TEST(CounterFire, ABrokenTowersPopupClosesByItself)
{
    BattleFixture sea(level4);
    Tower* plant = sea.buyTower(314, TowerType::Arrow);
    ASSERT_NE(plant, nullptr);
    sea.battle->tapTower(*plant);
    for (int hit = 0; hit < 5; ++hit)
        sea.battle->shootToTower(*plant);
    // 133 ms for the tower to go, 33 more for the popup, and two frames to spare.
    sea.advance(133 + 33 + 2 * BattleFixture::frame);
    EXPECT_EQ(sea.battle->menus().open(), TowerMenus::Open::None);
}

} // namespace
} // namespace velmora::battle
