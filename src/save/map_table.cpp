/*
 * Reads a map table into blocks and writes changes back to single rows, for any square map whose
 * shape it is given. Reading repairs: a cell that does not parse gets a value worked out from the
 * block's place, so one bad cell does not lose the block. Writing builds an UPDATE from just the
 * fields that are set.
 */
#include "save/map_table.hpp"

#include "save/value_text.hpp"

#include <fmt/format.h>
#include <vector>

namespace velmora::save {

MapTable::MapTable(Connection& connection, std::string_view table, MapShape shape)
    : connection_(connection), table_(table), shape_(shape)
{}

std::vector<Block> MapTable::blocks() const
{
    std::vector<Block> blocks;
    blocks.reserve(static_cast<std::size_t>(shape_.width * shape_.width));
    // Insertion order is block order; rowid keeps it even where id is NULL in every row.
    connection_.read(fmt::format("SELECT BLOCKNO, \"ROW\", \"COLUMN\", XPLACE, YPLACE, BLOCKTYPE, BLOCKHAS, "
                                 "CSTATUS, RTIME FROM \"{}\" ORDER BY rowid",
                                 table_),
                     {}, [&](const SQLite::Statement& row) {
                         // The size before the push gives the row's place counted from 1, used
                         // when BLOCKNO cannot be read.
                         blocks.push_back(readRow(row, static_cast<int>(blocks.size()) + 1));
                     });
    return blocks;
}

Block MapTable::readRow(const SQLite::Statement& row, int place) const
{
    // The view points into SQLite's memory for the current row, so it must be used before the next
    // step.
    const auto text = [&](int column) { return std::string_view{row.getColumn(column).getText()}; };
    const auto whole = [](std::optional<double> value, int fallback) {
        // The range is checked before the cast, which keeps zero, negative and huge numbers out of
        // the block arithmetic.
        return value && *value >= 1 && *value <= 100000 ? static_cast<int>(*value) : fallback;
    };

    Block block;
    block.blockNo = whole(ValueText::number(text(0)), place);
    // Blocks run row by row from 1: at width 19, block 40 gives 39 / 19 + 1 = row 3 and 39 % 19 +
    // 1 = column 2.
    const int defaultRow = (block.blockNo - 1) / shape_.width + 1;
    const int defaultColumn = (block.blockNo - 1) % shape_.width + 1;
    block.row = whole(ValueText::number(text(1)), defaultRow);
    block.column = whole(ValueText::number(text(2)), defaultColumn);
    // The row and column must be settled first, since the fallback position is computed from them.
    block.x = ValueText::number(text(3)).value_or(shape_.x(block.row, block.column));
    block.y = ValueText::number(text(4)).value_or(shape_.y(block.row, block.column));
    block.type = ValueText::blockType(text(5));
    block.has = ValueText::name(text(6));
    block.state = ValueText::blockState(text(7));
    block.since = ValueText::time(text(8));
    return block;
}

// At least one field must be set, or the SET list would be empty.
bool MapTable::update(int blockNo, const Change& change)
{
    std::string assignments;
    std::vector<Cell> values;
    const auto set = [&](std::string_view column, std::string value) {
        // Each assignment and its value are added together, so the placeholders and the bound
        // cells stay in the same order.
        assignments += fmt::format("{}{} = ?", assignments.empty() ? "" : ", ", column);
        values.emplace_back(value);
    };
    if (change.type)
        set("BLOCKTYPE", std::string{ValueText::blockTypeText(*change.type)});
    if (change.has)
        set("BLOCKHAS", std::string{ValueText::nameText(*change.has)});
    if (change.state)
        set("CSTATUS", std::string{ValueText::blockStateText(*change.state)});
    if (change.since)
        set("RTIME", ValueText::timeText(*change.since));
    // Bound last because the WHERE placeholder comes after all the assignments.
    values.emplace_back(std::to_string(blockNo));
    return connection_.write(fmt::format("UPDATE \"{}\" SET {} WHERE BLOCKNO = ?", table_, assignments),
                             values);
}

} // namespace velmora::save
