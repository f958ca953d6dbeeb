/*
 * Changes the saved game through its tables (farm, battle maps, store, points, plants, animals,
 * help topics) and checks both the text in the file and what a reopened game reads back. Most
 * checks come after a restart, so a change held only in memory would fail them. The later tests
 * cover the limits of counts, cells holding nonsense and the rule by which store rows are named.
 */
#include "save_fixture.hpp"

#include <climits>
#include <functional>

namespace velmora::save::test {
namespace {

// This lies 123 seconds after seedTime, so a time written by a test can be told from a seeded one.
constexpr Timestamp later{std::chrono::seconds{1'700'000'123}};

// One call on the farm map and the row it must leave behind. The block has to be the one the call
// changes, because only that row is looked at.
struct FarmWrite {
    const char* name;
    std::function<bool(FarmMap&)> write;
    int block;
    const char* row; // BLOCKTYPE BLOCKHAS CSTATUS RTIME as the file keeps them
};

TEST_F(SaveTest, FarmMapWritesKeepTheTextsOfTheSavedGame)
{
    // The cases run in order on the same save, so one may build on another: block 163 is set to
    // work and then made idle. The texts for the state differ by action, "0" after sowing but
    // "false" after a harvest, and the chariot keeps the seeded time where other writes put 0 or a
    // new one.
    const FarmWrite writes[] = {
        {"field placed", [](FarmMap& map) { return map.placeField(100); }, 100, "FIELDS nil true 0"},
        {"crop sown", [](FarmMap& map) { return map.sowCrop(253, "MILLET", later); }, 253,
         "FIELDS MILLET 0 1700000123"},
        {"crop harvested", [](FarmMap& map) { return map.clearCrop(254); }, 254, "FIELDS nil false 0"},
        {"fruit planted", [](FarmMap& map) { return map.plantFruit(101, "MANGO", later); }, 101,
         "FRUIT MANGO true 1700000123"},
        {"fruit harvested", [](FarmMap& map) { return map.clearFruit(263); }, 263, "nil nil 0 0"},
        {"farm placed", [](FarmMap& map) { return map.placeFarm(102, "SHEEPFARM"); }, 102,
         "FARM SHEEPFARM true 0"},
        {"tree felled", [](FarmMap& map) { return map.fellTree(1); }, 1, "nil nil false 0"},
        {"pottery at work", [](FarmMap& map) { return map.startPottery(163, later); }, 163,
         "POTTERYPLANT nil true 1700000123"},
        {"pottery idle", [](FarmMap& map) { return map.stopPottery(163); }, 163, "POTTERYPLANT nil false 0"},
        {"plant bought", [](FarmMap& map) { return map.buyPlant(186, "ARROWPLANT", later); }, 186,
         "PLANT ARROWPLANT true 1700000123"},
        {"chariot", [](FarmMap& map) { return map.makeChariot(43); }, 43, "PLANT CHARIOT false 1700000000"},
        {"hut opened", [](FarmMap& map) { return map.openHut(289); }, 289, "HUT HUT true 0"},
        {"tribal guard", [](FarmMap& map) { return map.placeTribalGuard(423); }, 423,
         "TRIBALGUARD GUARD true 0"},
    };
    auto game = openSeeded();
    for (const auto& [name, write, block, row] : writes) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(write(game->farmMap()));
        // The new game is opened before the assignment destroys the old one, so for a moment both
        // have the file open.
        game = open(); // every action must be there after a restart
        EXPECT_EQ(cell("SELECT BLOCKTYPE || ' ' || BLOCKHAS || ' ' || CSTATUS || ' ' || RTIME FROM LEVELMAP1 "
                       "WHERE BLOCKNO = '" +
                       std::to_string(block) + "'"),
                  row);
    }
    const auto blocks = game->farmMap().blocks();
    EXPECT_EQ(blocks[252].has, "MILLET");
    // The "0" that sowing writes is neither true nor false and reads as Unset.
    EXPECT_EQ(blocks[252].state, BlockState::Unset);
    EXPECT_EQ(blocks[252].since, later);
    // The text "nil" in BLOCKHAS reads as no value at all.
    EXPECT_EQ(blocks[253].has, std::nullopt);
}

TEST_F(SaveTest, EveryActionOfPlaySurvivesARestart)
{
    auto game = openSeeded();
    // A reference taken from the old game, such as the one store() returns, dangles after this
    // call.
    const auto restart = [&] { game = open(); };

    game->levels().unlock(2);
    restart();
    EXPECT_TRUE(game->levels().canPlay(2));
    EXPECT_EQ(cell("SELECT STATUS FROM LEVELS WHERE LEVELNUMBER = '2'"), "true");

    game->battleMap(4).setBlock(273, BlockType::Path, "PATH", BlockState::Off);
    game->battleMap(4).setBlock(314, BlockType::TowerBlock, "TOWERBLOCK", BlockState::Off);
    restart();
    EXPECT_EQ(game->battleMap(4).blocks()[272].type, BlockType::Path);
    EXPECT_EQ(game->battleMap(4).blocks()[313].type, BlockType::TowerBlock);
    // Map 3 has a block 273 as well; it must stay free when map 4 changes.
    EXPECT_EQ(game->battleMap(3).blocks()[272].type, BlockType::Free);

    game->store().add(Shelf::Crops, "WHEAT SEEDS", -1);
    game->store().add(Shelf::Veggies, "CARROT", 5);
    restart();
    EXPECT_EQ(game->store().count(Shelf::Crops, "WHEAT SEEDS"), 9);
    EXPECT_EQ(game->store().count(Shelf::Veggies, "CARROT"), 5);
    EXPECT_EQ(cell("SELECT COUNT FROM STORE1VEGGIES WHERE NAME = 'CARROT'"), "5");

    // Saving stores both numbers as integers, while spendTo below stores the points as text. The
    // reader has to take either kind.
    game->points().save({.points = 5200, .target = 20000});
    restart();
    EXPECT_EQ(cell("SELECT typeof(COUNT) || COUNT || typeof(MAXCOUNT) || MAXCOUNT FROM POINTS1"),
              "integer5200integer20000");
    // The argument is the new balance and not the price: 5200 becomes 3200, and the target stays.
    game->points().spendTo(3200);
    restart();
    EXPECT_EQ(cell("SELECT typeof(COUNT) || COUNT FROM POINTS1"), "text3200");
    EXPECT_EQ(game->points().read()->points, 3200);
    EXPECT_EQ(game->points().read()->target, 20000);

    game->plants().setWorking("ARROWPLANT", true);
    game->plants().recordFeedings("CARTPLANT", 3);
    restart();
    EXPECT_TRUE(game->plants().read("ARROWPLANT").working);
    EXPECT_EQ(game->plants().read("CARTPLANT").feedings, 3);
    EXPECT_FALSE(game->plants().read("CARTPLANT").working);

    // Two sheep share slot 1 on farms 508 and 100, so the occupant and slot alone do not name one
    // animal; the block is needed too.
    game->animalFarms().place(Occupant::Sheep, 1, 508);
    game->animalFarms().place(Occupant::Sheep, 1, 100);
    game->animalFarms().place(Occupant::Horse, 1, 504);
    game->animalFarms().feed(Occupant::Sheep, 1, 508, later);
    game->animalFarms().feed(Occupant::Horse, 1, 504, later);
    restart();
    auto animals = game->animalFarms().all();
    ASSERT_EQ(animals.size(), 3U);
    EXPECT_TRUE(animals[0].fed);
    EXPECT_EQ(animals[0].fedAt, later);
    EXPECT_FALSE(animals[1].fed); // the same slot of another sheep farm
    EXPECT_EQ(cell("SELECT TYPE || COUNT || FED || TFED || BLOCKNO FROM ANIMALFARM WHERE rowid = 2"),
              "SHEEP1falsefalse100");
    game->animalFarms().collect(Occupant::Sheep, 1, 508);
    game->animalFarms().remove(Occupant::Horse, 1, 504);
    restart();
    animals = game->animalFarms().all();
    ASSERT_EQ(animals.size(), 2U);
    EXPECT_FALSE(animals[0].fed);
    // Collecting clears the fed mark but leaves the time of the last feeding.
    EXPECT_EQ(animals[0].fedAt, later);

    // A seeded topic holds '1' in CANSHOWHELP, which means that it has not been shown yet.
    EXPECT_FALSE(game->helpTopics().shown("LEVEL3START"));
    game->helpTopics().markShown("LEVEL3START");
    // This name has no row in HELPTUT. Marking it adds none, so it still reads as not shown and
    // the table keeps its 19 rows.
    game->helpTopics().markShown("SUGREEVANDJAMBAVANTH");
    restart();
    EXPECT_TRUE(game->helpTopics().shown("LEVEL3START"));
    EXPECT_FALSE(game->helpTopics().shown("SUGREEVANDJAMBAVANTH"));
    EXPECT_EQ(number("SELECT count(*) FROM HELPTUT"), 19);
}

TEST_F(SaveTest, CountsStayWithinZeroAndTheLargestInt)
{
    auto game = openSeeded();
    auto& store = game->store();
    // Taking away more than there is stops at 0 and still counts as a success.
    EXPECT_TRUE(store.add(Shelf::Others, "AXE", -3));
    EXPECT_EQ(store.count(Shelf::Others, "AXE"), 0);
    EXPECT_TRUE(store.setCount(Shelf::Others, "WOOD", INT_MAX - 1));
    // INT_MAX - 1 + 10 does not fit an int; the count stops at INT_MAX instead of wrapping round.
    EXPECT_TRUE(store.add(Shelf::Others, "WOOD", 10));
    EXPECT_EQ(store.count(Shelf::Others, "WOOD"), INT_MAX);
    EXPECT_TRUE(store.setCount(Shelf::Others, "BUCKET", -7));
    EXPECT_EQ(cell("SELECT COUNT FROM STORE1OTHERS WHERE NAME = 'BUCKET'"), "0");
    // A row that is not there is never made.
    EXPECT_TRUE(store.add(Shelf::Others, "ELEPHANT", 1));
    // The true above means that nothing failed, not that a count changed.
    EXPECT_EQ(store.count(Shelf::Others, "ELEPHANT"), 0);
    EXPECT_EQ(number("SELECT count(*) FROM STORE1OTHERS"), 22);
}

TEST_F(SaveTest, NonsenseInACellReadsAsTheReadersDefault)
{
    openSeeded().reset();
    raw().exec("UPDATE STORE1CROPS SET COUNT = 'lots' WHERE NAME = 'WHEAT SEEDS';"
               "UPDATE STORE1CROPS SET COUNT = -4 WHERE NAME = 'CORN SEEDS';"
               "UPDATE STORE1CROPS SET COUNT = ' 7.0 ' WHERE NAME = 'HAY';"
               "UPDATE LEVELS SET STATUS = 'TRUE' WHERE LEVELNUMBER = '1';"
               "UPDATE LEVELS SET LEVELNUMBER = 'two' WHERE LEVELNUMBER = '2';"
               "UPDATE HELPTUT SET CANSHOWHELP = 'no' WHERE TYPE = 'BEAR';"
               "UPDATE HELPTUT SET CANSHOWHELP = NULL WHERE TYPE = 'SHABARI';"
               "UPDATE POINTS1 SET COUNT = x'00ff', MAXCOUNT = '0';"
               "UPDATE LEVELMAP1 SET BLOCKTYPE = 'CASTLE', XPLACE = 'far', RTIME = 'soon', BLOCKNO = NULL "
               "WHERE rowid = 31;"
               "INSERT INTO ANIMALFARM VALUES (NULL, 'DRAGON', '1', 'true', '5', '508');");
    // Odd cell values do not keep the file from opening, unlike a missing table or missing rows;
    // each reader falls back on its own.
    auto game = open();
    EXPECT_EQ(game->store().count(Shelf::Crops, "WHEAT SEEDS"), 0);
    EXPECT_EQ(game->store().count(Shelf::Crops, "CORN SEEDS"), 0);
    // Spaces and a zero fraction are accepted: ' 7.0 ' reads as 7, while 'lots' and -4 read as 0.
    EXPECT_EQ(game->store().count(Shelf::Crops, "HAY"), 7);
    // The comparison minds the case, so 'TRUE' does not unlock the level.
    EXPECT_FALSE(game->levels().canPlay(1));
    EXPECT_FALSE(game->levels().canPlay(2));
    EXPECT_FALSE(game->helpTopics().shown("BEAR"));
    EXPECT_FALSE(game->helpTopics().shown("SHABARI"));
    EXPECT_EQ(game->points().read()->points, 0);
    // A target of 0 is replaced by 200, whereas the unreadable points become 0.
    EXPECT_EQ(game->points().read()->target, 200);
    // The row with the unknown type DRAGON is left out of the list.
    EXPECT_TRUE(game->animalFarms().all().empty());

    const auto block = game->farmMap().blocks()[30];
    // The number is NULL in the file, so it comes from the place in the table: index 30 is block
    // 31.
    EXPECT_EQ(block.blockNo, 31);
    EXPECT_EQ(block.type, BlockType::Free);
    // Block 1 lies at 1920 and the next row 69 further left, which gives 1851 in place of 'far'.
    EXPECT_DOUBLE_EQ(block.x, 2 * 960.0 - 69); // row 2, column 1 lies where the grid puts it
    EXPECT_EQ(block.since, std::nullopt);
}

TEST_F(SaveTest, StoreRowsFollowTheNamingRule)
{
    // Seeds and plants get a suffix, the harvest goes by the bare name. shelfOf takes such a full
    // row name and gives nullopt for one it does not know.
    EXPECT_EQ(Store::rowName("CORN", Stock::Seeds), "CORN SEEDS");
    EXPECT_EQ(Store::rowName("MANGO", Stock::Plant), "MANGO PLANT");
    EXPECT_EQ(Store::rowName("HAY", Stock::Harvest), "HAY");
    EXPECT_EQ(Store::shelfOf("POTATO SEEDS"), Shelf::Veggies);
    EXPECT_EQ(Store::shelfOf("PONY"), Shelf::Animals);
    EXPECT_EQ(Store::shelfOf("ELEPHANT"), std::nullopt);

    auto game = openSeeded();
    const auto crops = game->store().shelf(Shelf::Crops);
    ASSERT_EQ(crops.size(), 9U);
    EXPECT_EQ(crops[1].name, "WHEAT SEEDS");
    EXPECT_EQ(crops[8].name, "HAY");
}

} // namespace
} // namespace velmora::save::test
