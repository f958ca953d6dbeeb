// The wave scheduler: spawns, previews, the next wave on an empty field, the base's health and the end.

#include "battle_fixture.hpp"

#include <gtest/gtest.h>

namespace velmora::battle {
namespace {

using testing::BattleFixture;

TEST(Waves, AWaveSpawnsEvery1100MsAndPreviewsTheNextAfterItsLast)
{
    BattleFixture woods(level3);
    woods.battle->initGame();
    EXPECT_EQ(woods.view.previews, std::vector<int>{1});
    woods.advance(1099);
    EXPECT_TRUE(woods.view.spawned.empty());
    woods.advance(2);
    EXPECT_EQ(woods.view.spawned.size(), 1u);
    woods.advance(7 * 1100);
    EXPECT_EQ(woods.view.spawned.size(), 8u);
    woods.advance(3000);
    EXPECT_EQ(woods.view.previews, (std::vector<int>{1, 2}));
    EXPECT_EQ(woods.battle->wavesStarted(), 1);
}

TEST(Waves, AnEmptyFieldStartsTheNextWaveAtOnceWhileTheOldSpawnerGoesOn)
{
    BattleFixture woods(level3);
    woods.battle->initGame();
    woods.advance(1101);
    woods.killAll();
    EXPECT_EQ(woods.battle->wavesStarted(), 2);
    woods.advance(1100);
    // Wave 1's second soldier and wave 2's only one.
    EXPECT_EQ(woods.view.spawned.size(), 3u);

    // A second call within 1000 ms of an accepted one is dropped.
    BattleFixture quick(level3);
    quick.battle->initGame();
    quick.battle->callNextCycle();
    EXPECT_EQ(quick.battle->wavesStarted(), 1);
    quick.advance(1000);
    quick.battle->callNextCycle();
    EXPECT_EQ(quick.battle->wavesStarted(), 2);
}

TEST(Waves, SeaStartsAreBoundByTheWaveSize)
{
    BattleFixture sea(level4);
    sea.battle->initGame();
    sea.advance(3 * 1100 + 10);
    ASSERT_EQ(sea.view.spawned.size(), 3u);
    EXPECT_EQ(sea.view.spawned[0]->path.front(), 219);
    EXPECT_EQ(sea.view.spawned[1]->path.front(), 240);
    EXPECT_EQ(sea.view.spawned[2]->path.front(), 238);
}

// Kills everything as it comes, and holds back in the last wave so that the field empties
// between its last two spawns, less than a second before the boss is killed.
TEST(Waves, TheFirstBattleIsWonOnlyWhenBaliHasComeAndFallen)
{
    BattleFixture woods(level3);
    woods.battle->initGame();
    auto lastWaveSpawned = [&] {
        return woods.battle->wavesStarted() == 18 ? static_cast<int>(woods.view.spawned.size()) - (91 - 14)
                                                  : 0;
    };
    ASSERT_TRUE(woods.runUntil([&] {
        if (lastWaveSpawned() < 13)
            woods.killAll();
        return lastWaveSpawned() == 13;
    }));
    woods.advance(500);
    woods.killAll(); // the field is empty and one enemy is still to come
    EXPECT_EQ(woods.battle->status(), Battle::Status::Playing);
    ASSERT_TRUE(woods.runUntil([&] { return lastWaveSpawned() == 14; }, 1200));
    EXPECT_EQ(woods.view.spawned.back()->kind().id, "bali");
    woods.killAll();
    EXPECT_EQ(woods.battle->status(), Battle::Status::Won);
    EXPECT_EQ(woods.view.won, 1);
}

TEST(Waves, EscapesCostBaseHealthAndTheLastOneAllowedLoses)
{
    const std::pair<const BattleLevelData*, int> limits[] = {{&level3, 15}, {&level6, 10}};
    for (auto [level, limit] : limits) {
        BattleFixture fixture(*level);
        std::vector<Enemy*> walkers;
        for (int i = 0; i < limit; ++i)
            walkers.push_back(&fixture.battle->createEnemies("1"));
        for (int i = 0; i < limit - 1; ++i)
            fixture.battle->removeEnemyFromTable(*walkers[i], false);
        EXPECT_FLOAT_EQ(fixture.view.health, 1.0f / limit);
        EXPECT_EQ(fixture.battle->status(), Battle::Status::Playing);
        fixture.battle->removeEnemyFromTable(*walkers.back(), false);
        EXPECT_EQ(fixture.battle->status(), Battle::Status::Lost);
        EXPECT_EQ(fixture.view.lost, 1);
    }

    // A boss that gets through loses at once, with health left.
    BattleFixture sea(level4);
    Enemy& giant = sea.battle->createEnemies("7");
    sea.battle->removeEnemyFromTable(giant, false);
    EXPECT_EQ(sea.battle->status(), Battle::Status::Lost);
    EXPECT_EQ(sea.battle->escapes(), 1);
}

TEST(Waves, ALossStopsTheBattleFromTheSeaOnButNotInTheWoods)
{
    BattleFixture sea(level4);
    Enemy& giant = sea.battle->createEnemies("7");
    Enemy& octopus = sea.battle->createEnemies("1");
    sea.battle->removeEnemyFromTable(giant, false);
    EXPECT_TRUE(octopus.removedAtOnce);
    EXPECT_TRUE(sea.battle->paused());

    BattleFixture woods(level3);
    woods.battle->initGame();
    woods.advance(1101);
    Enemy& bali = woods.battle->createEnemies("bali");
    woods.battle->removeEnemyFromTable(bali, false);
    EXPECT_EQ(woods.battle->status(), Battle::Status::Lost);
    EXPECT_FALSE(woods.battle->paused());
    woods.advance(1100);
    EXPECT_EQ(woods.view.spawned.size(), 3u); // the wave spawns on under the overlay
    int points = woods.battle->points();
    woods.kill(*woods.view.spawned.back());
    EXPECT_EQ(woods.battle->points(), points + 10);
    EXPECT_EQ(woods.battle->wavesStarted(), 1);
}

TEST(Waves, APauseHoldsTheReportOfAnEnemyGettingThroughInEveryLevel)
{
    for (const BattleLevelData* level : battleLevels) {
        SCOPED_TRACE(level->level);
        BattleFixture fixture(*level);
        Enemy& walker = fixture.battle->createEnemies(level->enemyKinds[2].id);
        double lastStep = walker.path.size() * 1000.0;
        fixture.advance(lastStep + 300);
        fixture.battle->pauseGame();
        fixture.advance(5000);
        EXPECT_EQ(fixture.battle->escapes(), 0);
        fixture.battle->resumeGame();
        fixture.advance(500 + BattleFixture::frame); // timers fire on the frame after they fall due
        EXPECT_EQ(fixture.battle->escapes(), 1);
    }
}

TEST(Waves, AWaveThatAThrowStartsDuringAPauseWaitsForTheResume)
{
    BattleFixture woods(level3);
    woods.battle->initGame();
    woods.advance(1101);
    woods.battle->pauseGame();
    // A hero's throw that was under way lands during the pause and empties the field.
    woods.killAll();
    ASSERT_EQ(woods.battle->wavesStarted(), 2);
    woods.advance(5000);
    EXPECT_EQ(woods.view.spawned.size(), 1u);
    woods.battle->callNextCycle(); // its debounce waits too
    EXPECT_EQ(woods.battle->wavesStarted(), 2);
    woods.battle->resumeGame();
    woods.advance(1100 + BattleFixture::frame);
    EXPECT_EQ(woods.view.spawned.size(), 3u); // wave 1's second soldier and wave 2's one
}

} // namespace
} // namespace velmora::battle
