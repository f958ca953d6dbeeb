// Enemies: their walk, what each hit takes from them, their bosses' hold, and how they end.

#include "battle_fixture.hpp"

#include <gtest/gtest.h>

namespace velmora::battle {
namespace {

using testing::BattleFixture;

// Strikes enemies by calling shootEnemy directly, without a tower or a ball in flight, so the
// health after each hit can be checked exactly. The walking tests instead let the fixture's time
// run and read the blocks, targeting and position that the enemy's timers produce. An enemy whose
// health falls to 10 or less stops being alive at once but stays as Dying for a while before it is
// Removed. Tests that compare levels give each its own fixture, as the same enemy name can stand
// for different kinds.
TEST(Enemies, HitsTakeWhatTheKindSaysAndKillAtTenOrLess)
{
    BattleFixture woods(level3);
    Enemy& soldier = woods.battle->createEnemies("4");
    // An arrow takes 1 from this soldier: 89 hits leave 11, and the ninetieth leaves 10, which
    // already kills.
    for (int hit = 0; hit < 89; ++hit)
        woods.battle->shootEnemy(soldier, TowerType::Arrow);
    EXPECT_DOUBLE_EQ(soldier.health, 11);
    woods.battle->shootEnemy(soldier, TowerType::Arrow);
    EXPECT_EQ(soldier.life, Enemy::Life::Dying);
    EXPECT_DOUBLE_EQ(soldier.health, 10);

    BattleFixture shore(level5);
    Enemy& crab = shore.battle->createEnemies("5");
    // Five hits leave the crab just above the limit of 10, so the sixth is the one that kills.
    for (int hit = 0; hit < 5; ++hit)
        shore.battle->shootEnemy(crab, TowerType::Lakshman);
    EXPECT_GT(crab.health, 10);
    EXPECT_TRUE(crab.alive());
    shore.battle->shootEnemy(crab, TowerType::Lakshman);
    EXPECT_FALSE(crab.alive());

    // A cannon ball strikes as a fire arrow at sea, and as a cannon on the shore; a catapult as a cannon.
    BattleFixture sea(level4);
    Enemy& bear = sea.battle->createEnemies("3");
    sea.battle->shootEnemy(bear, TowerType::Cannon);
    EXPECT_DOUBLE_EQ(bear.health, 84);
    Enemy& shoreBear = shore.battle->createEnemies("1");
    shore.battle->shootEnemy(shoreBear, TowerType::Cannon);
    EXPECT_DOUBLE_EQ(shoreBear.health, 67);
    Enemy& demon = shore.battle->createEnemies("4");
    shore.battle->shootEnemy(demon, TowerType::Catapult);
    EXPECT_DOUBLE_EQ(demon.health, 90);
}

TEST(Enemies, BossesAreHeldAtThirtyUntilRamLetsThemGo)
{
    BattleFixture woods(level3);
    Enemy& bali = woods.battle->createEnemies("bali");
    // Far more hits than the hold needs, to show that health stops at 30 however many land. Ram
    // then takes 10 a hit: 30 to 20, and 20 to 10, where the boss dies.
    for (int hit = 0; hit < 100; ++hit)
        woods.battle->shootEnemy(bali, TowerType::Hanuman);
    EXPECT_DOUBLE_EQ(bali.health, 30);
    woods.battle->shootEnemy(bali, TowerType::Ram);
    EXPECT_DOUBLE_EQ(bali.health, 20);
    woods.battle->shootEnemy(bali, TowerType::Ram);
    EXPECT_FALSE(bali.alive());

    BattleFixture sea(level4);
    Enemy& giant = sea.battle->createEnemies("7");
    // This boss needs a single hit from Ram after the arrows, where the one before needed two.
    for (int hit = 0; hit < 30; ++hit)
        sea.battle->shootEnemy(giant, TowerType::OtherArrow);
    sea.battle->shootEnemy(giant, TowerType::Ram);
    EXPECT_FALSE(giant.alive());

    BattleFixture shore(level5);
    Enemy& queen = shore.battle->createEnemies("7");
    for (int hit = 0; hit < 20; ++hit)
        shore.battle->shootEnemy(queen, TowerType::Sugreev);
    // The queen still stands at 30 after four hits from Ram. The fifth takes 12.5 and leaves 17.5;
    // the sixth brings her below 10.
    for (int hit = 0; hit < 4; ++hit)
        shore.battle->shootEnemy(queen, TowerType::Ram);
    EXPECT_DOUBLE_EQ(queen.health, 30);
    shore.battle->shootEnemy(queen, TowerType::Ram);
    EXPECT_DOUBLE_EQ(queen.health, 17.5);
    shore.battle->shootEnemy(queen, TowerType::Ram);
    EXPECT_FALSE(queen.alive());

    // The queen who walks in the last battle is held by nothing.
    BattleFixture fortress(level6);
    Enemy& plain = fortress.battle->createEnemies("7");
    // Twelve of these hits finish her here, while twenty left the queen of level5 alive.
    for (int hit = 0; hit < 12; ++hit)
        fortress.battle->shootEnemy(plain, TowerType::Sugreev);
    EXPECT_FALSE(plain.alive());
}

TEST(Enemies, WalkABlockASecondAndBecomeTargetsWhenTheLevelSays)
{
    BattleFixture woods(level3);
    Enemy& soldier = woods.battle->createEnemies("1");
    EXPECT_TRUE(soldier.canShoot); // from its spawn
    woods.advance(1000);
    EXPECT_EQ(soldier.currentBlock, 333);
    EXPECT_EQ(soldier.layerBlock, 0); // a step back keeps the old layer for the step
    // The layer follows one step behind on this walk: as the second step begins, it takes 333
    // while the current block is already 314.
    woods.advance(1000);
    EXPECT_EQ(soldier.layerBlock, 333);
    EXPECT_EQ(soldier.currentBlock, 314);

    BattleFixture sea(level4);
    Enemy& octopus = sea.battle->createEnemies("1");
    EXPECT_EQ(octopus.currentBlock, 162); // the last sea start, with no wave to bound it
    EXPECT_FLOAT_EQ(octopus.alpha, 0.01f);
    // The octopus becomes a target between its second and third second, the bear below between its
    // first and second.
    sea.advance(2000);
    EXPECT_FALSE(octopus.canShoot);
    sea.advance(1000);
    EXPECT_TRUE(octopus.canShoot);

    BattleFixture shore(level5);
    Enemy& bear = shore.battle->createEnemies("1");
    shore.advance(1000);
    EXPECT_FALSE(bear.canShoot);
    shore.advance(1000);
    EXPECT_TRUE(bear.canShoot);
    // It glides the rest of the step towards its block, lifted by its height.
    Place target = shore.battle->placeOf(bear.currentBlock);
    // Ends 33 ms before the next step would change the current block, so the place read above is
    // still the one the bear has glided to.
    shore.advance(967);
    EXPECT_NEAR(bear.position(Millis(shore.now())).y, target.y - 50, 1e-3);
}

TEST(Enemies, OneThatGetsThroughIsReportedWhileItGlidesOnlyIfStillAlive)
{
    BattleFixture woods(level3);
    Enemy& soldier = woods.battle->createEnemies("1");
    // The soldier's last step begins after 35 seconds, and the escape counts 800 ms into it: none
    // at 799, one at 801.
    double lastStep = 35 * 1000.0;
    woods.advance(lastStep + 799);
    EXPECT_EQ(woods.battle->escapes(), 0);
    woods.advance(2);
    EXPECT_EQ(woods.battle->escapes(), 1);
    EXPECT_TRUE(woods.view.sounds.empty()); // it dies silently

    BattleFixture late(level3);
    Enemy& runner = late.battle->createEnemies("2");
    // Killed halfway through those 800 ms, the runner is no longer alive when the escape would
    // count, so it pays its 20 points and no escape is added.
    late.advance(lastStep + 400);
    late.kill(runner);
    late.advance(1000);
    EXPECT_EQ(late.battle->escapes(), 0);
    EXPECT_EQ(late.battle->points(), level3.startPoints + 20);
    (void)soldier;
}

TEST(Enemies, TwoHitsOnADyingEnemyPayOnce)
{
    BattleFixture woods(level3);
    Enemy& soldier = woods.battle->createEnemies("1");
    woods.battle->shootEnemy(soldier, TowerType::Ram);
    // The first hit has already killed the soldier, so this one lands on a dying enemy and the
    // points rise by 10, not 20.
    woods.battle->shootEnemy(soldier, TowerType::Ram);
    EXPECT_EQ(woods.battle->points(), level3.startPoints + 10);
    // The dying lasts about 500 ms: still going at 499, over by 519. The enemy can still be read
    // after its removal.
    woods.advance(499);
    EXPECT_EQ(soldier.life, Enemy::Life::Dying);
    woods.advance(20);
    EXPECT_EQ(soldier.life, Enemy::Life::Removed);
}

} // namespace
} // namespace velmora::battle
