/*
 * Reads and changes the counts and prices in the store tables, one table per shelf. Nothing is
 * cached: find loads the whole shelf through shelf() and picks a row by name, and count and price
 * build on find. add works out the new count itself and hands the write to setCount.
 */
#include "save/store.hpp"

#include "save/schema.hpp"
#include "save/seed_data.hpp"
#include "save/value_text.hpp"

#include <algorithm>
#include <climits>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace velmora::save {

Store::Store(Connection& connection) : connection_(connection) {}

std::string Store::rowName(std::string_view item, Stock stock)
{
    switch (stock) {
    case Stock::Seeds:
        return fmt::format("{} SEEDS", item);
    case Stock::Plant:
        return fmt::format("{} PLANT", item);
    case Stock::Harvest:
        break;
    }
    return std::string{item};
}

// Searches the seed lists, not the saved tables, so it needs no connection and knows only the
// names a new game starts with.
std::optional<Shelf> Store::shelfOf(std::string_view rowName)
{
    for (const auto& [shelf, rows] : SeedData::shelves())
        if (std::ranges::any_of(rows, [&](const StoreSeed& row) { return row.name == rowName; }))
            return shelf;
    return std::nullopt;
}

std::vector<StoreRow> Store::shelf(Shelf shelf) const
{
    std::vector<StoreRow> rows;
    connection_.read(
        fmt::format("SELECT NAME, COUNT, MPCOST FROM {} ORDER BY rowid", Schema::storeTable(shelf)), {},
        [&](const SQLite::Statement& row) {
            rows.push_back({.name = row.getColumn(0).getText(),
                            .count = ValueText::count(row.getColumn(1).getText()),
                            .price = ValueText::count(row.getColumn(2).getText())});
        });
    return rows;
}

std::optional<StoreRow> Store::find(Shelf shelf, std::string_view name) const
{
    for (auto& row : this->shelf(shelf))
        if (row.name == name)
            return std::move(row);
    return std::nullopt;
}

int Store::count(Shelf shelf, std::string_view name) const
{
    const auto row = find(shelf, name);
    return row ? row->count : 0;
}

int Store::price(Shelf shelf, std::string_view name) const
{
    const auto row = find(shelf, name);
    return row ? row->price : 0;
}

bool Store::setCount(Shelf shelf, std::string_view name, int count)
{
    // Negative counts are stored as 0. An UPDATE that matches no row is no error in SQLite, and
    // nothing is inserted.
    return connection_.write(fmt::format("UPDATE {} SET COUNT = ? WHERE NAME = ?", Schema::storeTable(shelf)),
                             {ValueText::countText(std::max(count, 0)), name});
}

bool Store::add(Shelf shelf, std::string_view name, int delta)
{
    return connection_.transaction([&] {
        std::optional<int> count;
        // A failed read has to throw here, or it would look like a missing row.
        connection_.readOrThrow(
            fmt::format("SELECT NAME, COUNT FROM {} ORDER BY rowid", Schema::storeTable(shelf)), {},
            [&](const SQLite::Statement& row) {
                if (!count && std::string_view{row.getColumn(0).getText()} == name)
                    count = ValueText::count(row.getColumn(1).getText());
            });
        if (!count) {
            spdlog::warn("The store has no row {} in {}; nothing is kept", name, Schema::storeTable(shelf));
            return;
        }
        // Summed as long long, since INT_MAX plus 1 would overflow an int. A count of 3 with a
        // delta of -5 gives -2 and is kept as 0.
        const long long wanted = static_cast<long long>(*count) + delta;
        setCount(shelf, name, static_cast<int>(std::clamp<long long>(wanted, 0, INT_MAX)));
    });
}

} // namespace velmora::save
