/*
 * Describes the tables of the saved game once, and derives from that description the SQL that
 * makes and drops them and the check of an existing file. Tables of the same kind share one column
 * list, so a change to a list reaches each of them. For an existing file, seeded is asked first,
 * and findDamage is meant for one that passed. The lookups by shelf and level return names that
 * also stand in the table list.
 */
#include "save/schema.hpp"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <array>
#include <fmt/format.h>
#include <stdexcept>

namespace velmora::save {

namespace {

using namespace std::string_view_literals;

constexpr std::array levelColumns{"LEVELNUMBER"sv, "STATUS"sv};
constexpr std::array mapColumns{"BLOCKNO"sv,   "ROW"sv,      "COLUMN"sv,  "XPLACE"sv, "YPLACE"sv,
                                "BLOCKTYPE"sv, "BLOCKHAS"sv, "CSTATUS"sv, "RTIME"sv};
constexpr std::array fieldColumns{"CROPNAME"sv, "GROWTIME"sv, "HARVESTTIME"sv,
                                  "MPCOST"sv,   "HPOINTS"sv,  "SPOINTS"sv};
constexpr std::array storeColumns{"NAME"sv, "COUNT"sv, "MPCOST"sv};
constexpr std::array pointColumns{"NAME"sv, "COUNT"sv, "MAXCOUNT"sv};
constexpr std::array plantColumns{"NAME"sv, "ISFED"sv, "TFED"sv, "COUNT"sv};
constexpr std::array animalColumns{"TYPE"sv, "COUNT"sv, "FED"sv, "TFED"sv, "BLOCKNO"sv};
constexpr std::array helpColumns{"TYPE"sv, "CANSHOWHELP"sv};

// The size is fixed at 16, so a new table needs it raised. An entry too few would still compile
// and leave a table with an empty name, which findDamage would then look for.
const std::array<TableShape, 16> allTables{{
    {"LEVELS", levelColumns},
    {"LEVELMAP1", mapColumns},
    {"LEVELMAP3", mapColumns},
    {"LEVELMAP4", mapColumns},
    {"LEVELMAP5", mapColumns},
    {"LEVELMAP6", mapColumns},
    {"FIELDS", fieldColumns},
    {"STORE1CROPS", storeColumns},
    {"STORE1FRUITS", storeColumns},
    {"STORE1ANIMALS", storeColumns},
    {"STORE1VEGGIES", storeColumns},
    {"STORE1OTHERS", storeColumns},
    {"POINTS1", pointColumns},
    {"PLANTS", plantColumns},
    {"ANIMALFARM", animalColumns},
    {"HELPTUT", helpColumns},
}};

struct MapSize {
    std::string_view table;
    int blocks;
};
// Row counts that findDamage demands exactly. Seeding has to write this many blocks to each map,
// or the finished file is refused at the next start.
constexpr std::array mapSizes{MapSize{"LEVELMAP1", 900}, MapSize{"LEVELMAP3", 361}, MapSize{"LEVELMAP4", 361},
                              MapSize{"LEVELMAP5", 361}, MapSize{"LEVELMAP6", 361}};

} // namespace

std::span<const TableShape> Schema::tables()
{
    return allTables;
}

// Compares names exactly, including case. The reference points into the static list, so it stays
// valid for the whole run.
const TableShape& Schema::table(std::string_view name)
{
    for (const auto& shape : allTables)
        if (shape.name == name)
            return shape;
    throw std::out_of_range{fmt::format("the saved game has no table {}", name)};
}

std::string_view Schema::storeTable(Shelf shelf)
{
    switch (shelf) {
    case Shelf::Crops:
        return "STORE1CROPS";
    case Shelf::Fruits:
        return "STORE1FRUITS";
    case Shelf::Animals:
        return "STORE1ANIMALS";
    case Shelf::Veggies:
        return "STORE1VEGGIES";
    case Shelf::Others:
        // Leaves the switch so that the function ends in a return on every path.
        break;
    }
    return "STORE1OTHERS";
}

std::string_view Schema::battleMapTable(int level)
{
    constexpr std::array names{"LEVELMAP3"sv, "LEVELMAP4"sv, "LEVELMAP5"sv, "LEVELMAP6"sv};
    // Checked before the subtraction, since level 2 would give -1, which turns into a huge index
    // when cast. Levels 3 to 6 map to indexes 0 to 3.
    if (level < 3 || level > 6)
        throw std::out_of_range{fmt::format("there is no battle map for level {}", level)};
    return names[static_cast<std::size_t>(level - 3)];
}

// For HELPTUT this gives CREATE TABLE IF NOT EXISTS "HELPTUT" (id PRIMARY KEY, "TYPE",
// "CANSHOWHELP"). As id is not declared INTEGER, it is no alias of rowid and may be null in many
// rows; that is why queries order by rowid instead.
std::string Schema::createSql(const TableShape& table)
{
    // Quoted, since ROW and COLUMN are words of SQL itself.
    std::string sql = fmt::format("CREATE TABLE IF NOT EXISTS \"{}\" (id PRIMARY KEY", table.name);
    for (const auto column : table.columns)
        sql += fmt::format(", \"{}\"", column);
    return sql + ")";
}

std::string Schema::dropSql(const TableShape& table)
{
    return fmt::format("DROP TABLE IF EXISTS \"{}\"", table.name);
}

bool Schema::exists(SQLite::Database& database, std::string_view table)
{
    SQLite::Statement query{database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"};
    query.bind(1, std::string{table});
    return query.executeStep();
}

bool Schema::seeded(SQLite::Database& database)
{
    // Preparing a SELECT on a table that is not there throws, so its existence is settled first.
    if (!exists(database, "LEVELMAP6"))
        return false;
    // One row is enough here, so the rule holds only while this map is filled last. The full count
    // is left to findDamage.
    SQLite::Statement anyRow{database, "SELECT 1 FROM LEVELMAP6 LIMIT 1"};
    return anyRow.executeStep();
}

// Stops at the first fault and returns it as a phrase for the player's message. Tables and columns
// come before the counts, because counting the rows of a missing table would throw instead of
// giving a reason.
std::optional<std::string> Schema::findDamage(SQLite::Database& database)
{
    for (const auto& shape : allTables) {
        if (!exists(database, shape.name))
            return fmt::format("it has no table {}", shape.name);
        std::string columns;
        for (const auto column : shape.columns)
            columns += fmt::format("{}\"{}\"", columns.empty() ? "" : ", ", column);
        try {
            // Preparing the statement is the whole test, as SQLite resolves the column names then;
            // it is never stepped. This needs the double-quoted text fallback switched off, as
            // SavedGame::open does beforehand. Otherwise a missing "RTIME" would pass as a plain
            // string. Extra columns are not noticed.
            SQLite::Statement probe{database,
                                    fmt::format("SELECT {} FROM \"{}\" LIMIT 0", columns, shape.name)};
        } catch (const SQLite::Exception&) {
            return fmt::format("its table {} lacks columns", shape.name);
        }
    }
    for (const auto& [table, blocks] : mapSizes) {
        SQLite::Statement count{database, fmt::format("SELECT count(*) FROM \"{}\"", table)};
        // An aggregate without GROUP BY yields one row even for an empty table, so a count of 0 is
        // reported below like any other.
        count.executeStep();
        const auto rows = count.getColumn(0).getInt();
        // Too many rows are damage as well: a LEVELMAP3 with 362 blocks is refused just like one
        // with 360. Only the number of rows is compared, not their block numbers.
        if (rows != blocks)
            return fmt::format("its map {} holds {} blocks instead of {}", table, rows, blocks);
    }
    return std::nullopt;
}

} // namespace velmora::save
