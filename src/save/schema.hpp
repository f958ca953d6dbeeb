#pragma once

#include "save/save_types.hpp"

#include <SQLiteCpp/Database.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora::save {

/// One table of the saved game: its name and its columns after `id`, in order.
struct TableShape {
    std::string_view name;
    std::span<const std::string_view> columns;
};

/// The sixteen tables of velmora.db as every saved game has had them, and the test that a file has them.
class Schema {
public:
    static std::span<const TableShape> tables();
    static const TableShape& table(std::string_view name);
    static std::string_view storeTable(Shelf shelf);
    static std::string_view battleMapTable(int level);

    /// Columns without types, so each value keeps the kind it was written with; `id` is never set.
    static std::string createSql(const TableShape& table);
    static std::string dropSql(const TableShape& table);

    static bool exists(SQLite::Database& database, std::string_view table);
    /// The last battle map holds a row: the rule by which every saved game has known it is complete.
    static bool seeded(SQLite::Database& database);
    /// What is missing from a seeded file, or nothing when every table, column and map row is there.
    static std::optional<std::string> findDamage(SQLite::Database& database);
};

} // namespace velmora::save
