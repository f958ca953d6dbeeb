/*
 * Fills a new save file in 54 numbered steps, each asked for through run and done in its own
 * transaction. stepsDone finds out how far the file got: it believes the user_version only if the
 * tables due by then exist. work drops the old tables first, creates each table before filling it,
 * and lays out free land before buildings, trees, roads and bushes overwrite parts of it. The step
 * numbers in creations, in the two range constants and in the switch of work have to agree.
 */
#include "save/seeding.hpp"

#include "save/battle_map.hpp"
#include "save/farm_map.hpp"
#include "save/schema.hpp"
#include "save/seed_data.hpp"
#include "save/value_text.hpp"

#include <SQLiteCpp/Exception.h>
#include <array>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace velmora::save {

namespace {

using namespace std::string_view_literals;

// In the order every first run has dropped them.
constexpr std::array dropOrder{"LEVELS"sv,        "PLANTS"sv,        "ANIMALFARM"sv,   "HELPTUT"sv,
                               "LEVELMAP1"sv,     "LEVELMAP3"sv,     "LEVELMAP4"sv,    "LEVELMAP5"sv,
                               "LEVELMAP6"sv,     "FIELDS"sv,        "STORE1CROPS"sv,  "STORE1FRUITS"sv,
                               "STORE1ANIMALS"sv, "STORE1VEGGIES"sv, "STORE1OTHERS"sv, "POINTS1"sv};

struct Creation {
    int step;
    std::string_view table;
};
// The step has to be the one in which work creates the table. A file that claims step 40 needs
// LEVELS, LEVELMAP1, FIELDS and the five STORE1 tables, but not yet POINTS1, which comes with step
// 44.
constexpr std::array creations{
    Creation{1, "LEVELS"},         Creation{2, "LEVELMAP1"},     Creation{37, "FIELDS"},
    Creation{38, "STORE1CROPS"},   Creation{38, "STORE1FRUITS"}, Creation{38, "STORE1ANIMALS"},
    Creation{38, "STORE1VEGGIES"}, Creation{38, "STORE1OTHERS"}, Creation{44, "POINTS1"},
    Creation{44, "PLANTS"},        Creation{44, "ANIMALFARM"},   Creation{45, "HELPTUT"},
    Creation{47, "LEVELMAP3"},     Creation{49, "LEVELMAP4"},    Creation{51, "LEVELMAP5"},
    Creation{53, "LEVELMAP6"},
};

// Step 3 writes farm row 1 and each step after it one more row, so this range is as long as the
// farm is wide.
constexpr int firstFarmRowStep = 3;
constexpr int firstShelfStep = 39;

/// Runs a prepared statement once with these cells, and readies it for the next row.
void runRow(SQLite::Statement& statement, std::initializer_list<Cell> cells)
{
    Connection::bindAll(statement, {cells.begin(), cells.size()});
    statement.exec();
    // SQLite takes no new bindings on a statement that has been stepped until it is reset, so
    // without this the second row would fail.
    statement.reset();
}

} // namespace

// Keeps only a reference to the connection, which has to outlive this object.
Seeding::Seeding(Connection& connection, SaveOptions options)
    : connection_(connection), options_(std::move(options))
{}

bool Seeding::seeded() const
{
    try {
        return Schema::seeded(connection_.database());
    } catch (const SQLite::Exception& error) {
        spdlog::error("Could not tell whether the saved game is complete: {}", error.what());
        return false;
    }
}

int Seeding::stepsDone() const
{
    if (seeded())
        return steps;
    auto& database = connection_.database();
    try {
        // The cap at 53 keeps an incomplete file from claiming the last step, so run(54) still
        // does its work instead of returning early. A negative version counts as 0.
        const int reached = std::clamp(database.execAndGet("PRAGMA user_version").getInt(), 0, steps - 1);
        // A file whose tables do not match the step it claims starts over from the drops.
        for (const auto& [step, table] : creations)
            if (step <= reached && !Schema::exists(database, table))
                return 0;
        return reached;
    } catch (const SQLite::Exception& error) {
        spdlog::error("Could not tell how far the saved game was made: {}", error.what());
        return 0;
    }
}

bool Seeding::run(int step)
{
    // Read from the file on every call, so no counter in memory can drift from what was saved.
    // With 5 steps done, step 5 or lower succeeds without work, 6 runs, and 7 is refused because
    // it may build on step 6.
    const int done = stepsDone();
    if (step <= done)
        return true;
    if (step != done + 1 || step > steps) {
        spdlog::error("Seeding step {} asked for after step {}", step, done);
        return false;
    }
    // Only the last step has to reach the disk: until then a lost step is simply done again.
    connection_.setDurable(step == steps);
    const bool saved = connection_.transaction([&] {
        work(step);
        connection_.database().exec(fmt::format("PRAGMA user_version = {}", step));
    });
    connection_.setDurable(true);
    return saved;
}

void Seeding::work(int step)
{
    if (step >= firstFarmRowStep && step < firstFarmRowStep + FarmMap::farmShape.width) {
        const int row = step - firstFarmRowStep + 1;
        return insertMapRows("LEVELMAP1", FarmMap::farmShape, row, row);
    }
    if (step >= firstShelfStep && step < firstShelfStep + 5)
        return insertShelf(step - firstShelfStep);
    switch (step) {
    case 1:
        dropEverything();
        return insertLevels();
    case 2:
        return create("LEVELMAP1");
    case 33:
        return setBlocks(SeedData::buildings());
    case 34:
        return setBlocks(SeedData::workshops());
    case 35:
        return setTrees();
    case 36:
        return setRoadsAndBushes();
    case 37:
        return insertFields();
    case 38:
        for (const auto shelf : {Shelf::Crops, Shelf::Fruits, Shelf::Animals, Shelf::Veggies, Shelf::Others})
            create(Schema::storeTable(shelf));
        return;
    case 44:
        return insertSmallTables();
    case 45:
        return insertHelpTopics();
    // Odd steps create a battle map and the even step after each fills it: 47 and 48 make map 3,
    // 53 and 54 make map 6, since (53 - 47) / 2 + 3 = 6.
    case 47:
    case 49:
    case 51:
    case 53:
        return create(Schema::battleMapTable((step - 47) / 2 + 3));
    case 48:
    case 50:
    case 52:
    case 54:
        return insertMapRows(Schema::battleMapTable((step - 48) / 2 + 3), BattleMap::battleShape, 1,
                             BattleMap::battleShape.width);
    // Step 46 lands here; run still records it, so step 47 can follow.
    default:
        return; // the bar moves on, the file rests
    }
}

// Covers the same sixteen tables that creations lists, so rows of a broken-off attempt are gone
// before anything new is made.
void Seeding::dropEverything()
{
    for (const auto table : dropOrder)
        connection_.database().exec(Schema::dropSql(Schema::table(table)));
}

void Seeding::create(std::string_view table)
{
    connection_.database().exec(Schema::createSql(Schema::table(table)));
}

void Seeding::insertLevels()
{
    create("LEVELS");
    SQLite::Statement insert{connection_.database(), "INSERT INTO LEVELS VALUES (NULL, ?, ?)"};
    for (int level = 1; level <= 6; ++level)
        runRow(insert, {std::to_string(level), level == 1 ? ValueText::yes : ValueText::no});
}

void Seeding::insertFields()
{
    create("FIELDS");
    SQLite::Statement insert{connection_.database(), "INSERT INTO FIELDS VALUES (NULL, ?, ?, ?, ?, ?, ?)"};
    for (const auto& field : SeedData::fields())
        runRow(insert, {field.crop, std::to_string(field.growTime), std::to_string(field.harvestTime),
                        std::to_string(field.price), std::to_string(field.harvestPoints),
                        std::to_string(field.salePoints)});
}

void Seeding::insertMapRows(std::string_view table, const MapShape& shape, int firstRow, int lastRow)
{
    SQLite::Statement insert{connection_.database(),
                             fmt::format("INSERT INTO {} VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)", table)};
    // Blocks are numbered row by row from 1: at a width of 30, row 2, column 3 becomes 30 + 3 =
    // 33. setBlocks needs this order to find a block by its rowid.
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 1; column <= shape.width; ++column)
            runRow(insert, {std::to_string((row - 1) * shape.width + column), std::to_string(row),
                            std::to_string(column), ValueText::position(shape.x(row, column)),
                            ValueText::position(shape.y(row, column)), ValueText::nil, ValueText::nil,
                            ValueText::zero, ValueText::zero});
    }
}

void Seeding::setBlocks(std::span<const BlockSeed> blocks)
{
    // The farm map was made by this seeding, row after row, so a block's rowid is its number.
    SQLite::Statement update{
        connection_.database(),
        "UPDATE LEVELMAP1 SET BLOCKTYPE = ?, BLOCKHAS = ?, CSTATUS = ?, RTIME = ? WHERE rowid = ?"};
    // Entries are applied in order, so the last one for a block wins. A number with no row changes
    // nothing and raises no error.
    for (const auto& block : blocks)
        runRow(update, {ValueText::blockTypeText(block.type), block.has.empty() ? ValueText::nil : block.has,
                        ValueText::blockStateText(block.state),
                        block.stampsTime ? ValueText::timeText(options_.now()) : std::string{ValueText::zero},
                        block.blockNo});
}

void Seeding::setTrees()
{
    constexpr std::array pictures{"Tree1"sv, "Tree2"sv, "Tree3"sv};
    std::vector<BlockSeed> trees;
    // Each column of a run is one tree with its own picture. pick has to return 1, 2 or 3, because
    // the result less 1 is used as an index without a check.
    for (const auto& run : SeedData::trees())
        for (int column = run.firstColumn; column <= run.lastColumn; ++column)
            trees.push_back({(run.row - 1) * FarmMap::farmShape.width + column, BlockType::Tree,
                             pictures[static_cast<std::size_t>(options_.pick(1, 3) - 1)], BlockState::On,
                             false});
    setBlocks(trees);
}

void Seeding::setRoadsAndBushes()
{
    std::vector<BlockSeed> blocks;
    const int width = FarmMap::farmShape.width;
    // The columns come after the rows, so the four crossings end as obstacles.
    for (const int row : {13, 14})
        for (int column = 1; column <= width; ++column)
            blocks.push_back({(row - 1) * width + column, BlockType::Path, "PATH", BlockState::On, false});
    // At a width of 30, block 375 (row 13, column 15) is already listed as On and is listed again
    // here as Off, which setBlocks writes later. The width serves as the number of rows too, so
    // the loop counts on a square farm.
    for (int row = 1; row <= width; ++row)
        for (const int column : {15, 16})
            blocks.push_back({(row - 1) * width + column, BlockType::Path, "PATH", BlockState::Off, false});
    for (const int bush : SeedData::berryBushes())
        blocks.push_back({bush, BlockType::Fruit, "BLACKBERRY", BlockState::Unset, false});
    setBlocks(blocks);
}

void Seeding::insertShelf(int index)
{
    const auto& [shelf, rows] = SeedData::shelves()[static_cast<std::size_t>(index)];
    SQLite::Statement insert{connection_.database(),
                             fmt::format("INSERT INTO {} VALUES (NULL, ?, ?, ?)", Schema::storeTable(shelf))};
    for (const auto& row : rows) {
        // The vegetables' prices have always been bare numbers.
        runRow(insert, {row.name, ValueText::countText(row.count),
                        shelf == Shelf::Veggies ? Cell{row.price} : Cell{ValueText::countText(row.price)}});
    }
}

void Seeding::insertSmallTables()
{
    auto& database = connection_.database();
    create("POINTS1");
    SQLite::Statement points{database, "INSERT INTO POINTS1 VALUES (NULL, ?, ?, ?)"};
    runRow(points, {"LEVEL1", "500", "5000"});

    create("PLANTS");
    SQLite::Statement plant{database, "INSERT INTO PLANTS VALUES (NULL, ?, ?, ?, ?)"};
    for (const auto name : SeedData::plants())
        runRow(plant, {name, ValueText::no, ValueText::zero, ValueText::zero});
    // Only created here; no step puts a row in it.
    create("ANIMALFARM");
}

void Seeding::insertHelpTopics()
{
    create("HELPTUT");
    SQLite::Statement insert{connection_.database(), "INSERT INTO HELPTUT VALUES (NULL, ?, ?)"};
    for (const auto topic : SeedData::helpTopics())
        runRow(insert, {topic, ValueText::one});
}

} // namespace velmora::save
