/*
 * Follows a save from its first opening to a playable game, filled in numbered steps from 1 to
 * SavedGame::seedingSteps(). Some tests fix what the finished tables hold, both as SQLite stores
 * it and as the game's readers return it. Others break the seeding off: a reopened game goes on
 * after the last finished step, a failed step leaves no rows, and an old file with its last map
 * empty starts over.
 */
#include "save_fixture.hpp"

#include <SQLiteCpp/Statement.h>
#include <map>

namespace velmora::save::test {
namespace {

TEST_F(SaveTest, FirstRunSeedsEveryTableWithItsRows)
{
    auto game = open();
    EXPECT_FALSE(game->seeded());
    EXPECT_EQ(game->seedingStepsDone(), 0);
    seedSteps(*game, 1, SavedGame::seedingSteps());
    EXPECT_TRUE(game->seeded());
    game.reset();

    // The farm is a grid of 30 by 30 blocks and a battle map one of 19 by 19, hence 900 and 361
    // rows.
    const std::map<std::string, long long> rows{
        {"LEVELS", 6},        {"LEVELMAP1", 900},   {"LEVELMAP3", 361},   {"LEVELMAP4", 361},
        {"LEVELMAP5", 361},   {"LEVELMAP6", 361},   {"FIELDS", 17},       {"STORE1CROPS", 9},
        {"STORE1FRUITS", 12}, {"STORE1ANIMALS", 4}, {"STORE1VEGGIES", 6}, {"STORE1OTHERS", 22},
        {"POINTS1", 1},       {"PLANTS", 5},        {"ANIMALFARM", 0},    {"HELPTUT", 19},
    };
    for (const auto& [table, count] : rows)
        EXPECT_EQ(number("SELECT count(*) FROM " + table), count) << table;
    // These are the 16 tables listed above and no more; a helper table such as sqlite_sequence,
    // which AUTOINCREMENT brings, would be counted here too.
    EXPECT_EQ(number("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), 16);
    // The id column stays NULL in every row, so a block has to be looked up by BLOCKNO.
    EXPECT_EQ(number("SELECT count(*) FROM LEVELMAP1 WHERE id IS NOT NULL"), 0);

    // The counts add up to 900, so no block has a type outside this list.
    const std::map<std::string, long long> farm{
        {"TREE", 381}, {"nil", 372}, {"PATH", 116},       {"FRUIT", 16}, {"PLANT", 5},
        {"FIELDS", 4}, {"FARM", 3},  {"POTTERYPLANT", 1}, {"HUT", 1},    {"CAVE", 1},
    };
    for (const auto& [type, count] : farm)
        EXPECT_EQ(number("SELECT count(*) FROM LEVELMAP1 WHERE BLOCKTYPE = '" + type + "'"), count) << type;
    // Two road columns of 30 blocks are 'false', and two road rows add 30 each less the 4 shared
    // blocks: 60 + 56 = 116 paths, 56 of them 'true'. The shared blocks are columns 15 and 16 of
    // rows 13 and 14, as 375 = 12 * 30 + 15.
    EXPECT_EQ(number("SELECT count(*) FROM LEVELMAP1 WHERE BLOCKTYPE = 'PATH' AND CSTATUS = 'true'"), 56);
    // The road columns cross the road rows and win.
    EXPECT_EQ(cell("SELECT group_concat(CSTATUS) FROM LEVELMAP1 WHERE BLOCKNO IN ('375','376','405','406')"),
              "false,false,false,false");
    EXPECT_EQ(cell("SELECT BLOCKTYPE FROM LEVELMAP1 WHERE BLOCKNO = '856'"), "PATH");
}

TEST_F(SaveTest, SeedRowsKeepTheirTextsAndKinds)
{
    openSeeded().reset();
    EXPECT_EQ(cell("SELECT group_concat(LEVELNUMBER || STATUS, ' ') FROM LEVELS"),
              "1true 2false 3false 4false 5false 6false");
    // The text holds 69 - 540 / 2.6 rounded to 14 significant digits, which is why the reader's
    // value is compared with a tolerance and not exactly.
    EXPECT_EQ(cell("SELECT XPLACE || ' ' || YPLACE FROM LEVELMAP3 WHERE BLOCKNO = '1'"),
              "480 -138.69230769231");
    EXPECT_EQ(cell("SELECT XPLACE || ' ' || YPLACE FROM LEVELMAP1 WHERE BLOCKNO = '1'"), "1920 69");
    // The time at the end is seedTime, which the fixed clock hands to the seeding.
    EXPECT_EQ(cell("SELECT BLOCKTYPE || BLOCKHAS || CSTATUS || RTIME FROM LEVELMAP1 WHERE BLOCKNO = '253'"),
              "FIELDSCORNtrue1700000000");
    EXPECT_EQ(cell("SELECT BLOCKHAS || CSTATUS || RTIME FROM LEVELMAP1 WHERE BLOCKNO = '163'"),
              "nilfalse1700000000");
    EXPECT_EQ(cell("SELECT BLOCKHAS FROM LEVELMAP1 WHERE BLOCKNO = '1'"), "Tree1");
    // The same column name is stored as an integer on one shelf and as text on another. typeof
    // catches a change that comparing the printed values would miss.
    EXPECT_EQ(cell("SELECT typeof(MPCOST) FROM STORE1VEGGIES LIMIT 1"), "integer");
    EXPECT_EQ(cell("SELECT typeof(MPCOST) || typeof(COUNT) FROM STORE1CROPS LIMIT 1"), "texttext");
    EXPECT_EQ(cell("SELECT group_concat(NAME || COUNT, ' ') FROM STORE1CROPS WHERE COUNT <> '0'"),
              "WHEAT SEEDS10 CORN SEEDS10");
    // This is LEVEL1, 500 and 5000 run together: the name, the points and the target.
    EXPECT_EQ(cell("SELECT NAME || COUNT || MAXCOUNT FROM POINTS1"), "LEVEL15005000");
    EXPECT_EQ(cell("SELECT group_concat(CANSHOWHELP, '') FROM HELPTUT"), std::string(19, '1'));
    EXPECT_EQ(cell("SELECT group_concat(NAME, ',') FROM STORE1ANIMALS"), "HORSE,PONY,SHEEP,COW");
}

TEST_F(SaveTest, SeededGameReadsAsANewGame)
{
    auto game = openSeeded();
    EXPECT_TRUE(game->levels().canPlay(1));
    EXPECT_FALSE(game->levels().canPlay(2));
    EXPECT_EQ(game->store().count(Shelf::Crops, Store::rowName("WHEAT", Stock::Seeds)), 10);
    EXPECT_EQ(game->store().price(Shelf::Veggies, "CARROT"), 10);
    EXPECT_EQ(game->store().price(Shelf::Others, "CARTPLANT"), 5000);
    EXPECT_EQ(game->fields().salePoints("HORSE"), 600);
    ASSERT_TRUE(game->points().read());
    EXPECT_EQ(game->points().read()->points, 500);
    EXPECT_EQ(game->points().read()->target, 5000);

    const auto farm = game->farmMap().blocks();
    ASSERT_EQ(farm.size(), 900U);
    for (std::size_t index = 0; index < farm.size(); ++index)
        ASSERT_EQ(farm[index].blockNo, static_cast<int>(index) + 1);
    // Block numbers start at 1 and the vector at 0, so this is block 289.
    EXPECT_EQ(farm[288].type, BlockType::Hut);
    EXPECT_EQ(farm[252].since, seedTime);
    EXPECT_EQ(farm[0].since, std::nullopt);
    const auto battle = game->battleMap(6).blocks();
    ASSERT_EQ(battle.size(), 361U);
    EXPECT_NEAR(battle[0].y, 69 - 540 / 2.6, 1e-9);
    EXPECT_EQ(battle[360].row, 19);
}

TEST_F(SaveTest, CutOffSeedingGoesOnWhereItStopped)
{
    // There are 54 steps, so the cuts run from just after the first to just before the last.
    for (const int cut : {1, 20, 36, 47, 53}) {
        SCOPED_TRACE(cut);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        {
            // Leaving this scope closes the first game, as if the program had stopped between two
            // steps.
            auto game = open();
            seedSteps(*game, 1, cut);
        }
        auto game = open();
        EXPECT_FALSE(game->seeded());
        EXPECT_EQ(game->seedingStepsDone(), cut);
        EXPECT_TRUE(game->seedStep(cut)); // a done step is not done twice
        seedSteps(*game, cut + 1, SavedGame::seedingSteps());
        game.reset();
        const auto resumed = dump();

        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // A run without a break in a fresh folder gives the dump to compare with, so resuming must
        // match it in values and storage types.
        openSeeded().reset();
        EXPECT_EQ(resumed, dump());
    }
}

TEST_F(SaveTest, AStepThatFailsLeavesItsTableEmptyAndIsDoneAgain)
{
    auto game = open();
    seedSteps(*game, 1, 53);
    // The insert of block 200 fails, so rows of the same step that went in before it have to be
    // rolled back for the table to be empty.
    raw().exec("CREATE TRIGGER full_disk BEFORE INSERT ON LEVELMAP6 WHEN NEW.BLOCKNO = '200' "
               "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    int failures = 0;
    game->setFailureListener([&](const std::string&) { ++failures; });
    EXPECT_FALSE(game->seedStep(54));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(number("SELECT count(*) FROM LEVELMAP6"), 0);
    game.reset();

    raw().exec("DROP TRIGGER full_disk");
    game = open();
    // The failed step was not counted, so the count still agrees with the rows and step 54 can run
    // again.
    EXPECT_EQ(game->seedingStepsDone(), 53);
    EXPECT_TRUE(game->seedStep(54));
    EXPECT_EQ(number("SELECT count(*) FROM LEVELMAP6"), 361);
}

TEST_F(SaveTest, OldFileCutOffBeforeItsLastMapIsSeededAfresh)
{
    openSeeded().reset();
    // As an old first run left it: every table, no marker row, no step count.
    raw().exec("DELETE FROM LEVELMAP6; UPDATE STORE1CROPS SET COUNT = '99'; PRAGMA user_version = 0");
    auto game = open();
    EXPECT_FALSE(game->seeded());
    EXPECT_EQ(game->seedingStepsDone(), 0);
    seedSteps(*game, 1, SavedGame::seedingSteps());
    // The 99 written above is gone, so the shelf was filled anew. The 900 farm rows show that the
    // old ones were cleared first and not doubled.
    EXPECT_EQ(game->store().count(Shelf::Crops, "WHEAT"), 0);
    EXPECT_EQ(number("SELECT count(*) FROM LEVELMAP1"), 900);
}

TEST_F(SaveTest, StepsGoInOrder)
{
    auto game = open();
    // Step 2 may not run before step 1, and 55 lies past the last step; neither refusal moves the
    // count.
    EXPECT_FALSE(game->seedStep(2));
    EXPECT_FALSE(game->seedStep(55));
    EXPECT_TRUE(game->seedStep(1));
    EXPECT_EQ(game->seedingStepsDone(), 1);
}

} // namespace
} // namespace velmora::save::test
