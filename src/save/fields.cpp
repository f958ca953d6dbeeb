#include "save/fields.hpp"

#include "save/value_text.hpp"

#include <optional>

namespace velmora::save {

Fields::Fields(Connection& connection) : connection_(connection) {}

int Fields::salePoints(std::string_view item) const
{
    std::optional<int> points;
    connection_.read("SELECT CROPNAME, SPOINTS FROM FIELDS ORDER BY rowid", {},
                     [&](const SQLite::Statement& row) {
                         if (!points && std::string_view{row.getColumn(0).getText()} == item)
                             points = ValueText::count(row.getColumn(1).getText());
                     });
    return points.value_or(0);
}

} // namespace velmora::save
