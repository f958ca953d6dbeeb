/*
 * Finds what an item is worth from the first row that carries its name; a failed read leaves the
 * answer at 0 too.
 */
#include "save/fields.hpp"

#include "save/value_text.hpp"

namespace velmora::save {

Fields::Fields(Connection& connection) : connection_(connection) {}

int Fields::salePoints(std::string_view item) const
{
    int points = 0;
    connection_.readFirst(
        "SELECT CROPNAME, SPOINTS FROM FIELDS ORDER BY rowid", item,
        [&](const SQLite::Statement& row) { points = ValueText::count(row.getColumn(1).getText()); });
    return points;
}

} // namespace velmora::save
