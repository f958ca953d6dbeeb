#include "save/plants.hpp"

#include "save/value_text.hpp"

#include <algorithm>
#include <optional>

namespace velmora::save {

Plants::Plants(Connection& connection) : connection_(connection) {}

PlantWork Plants::read(std::string_view plant) const
{
    std::optional<PlantWork> found;
    connection_.read(
        "SELECT NAME, ISFED, COUNT FROM PLANTS ORDER BY rowid", {}, [&](const SQLite::Statement& row) {
            if (!found && std::string_view{row.getColumn(0).getText()} == plant)
                found = PlantWork{.working = std::string_view{row.getColumn(1).getText()} == ValueText::yes,
                                  .feedings = ValueText::count(row.getColumn(2).getText())};
        });
    return found.value_or(PlantWork{});
}

bool Plants::setWorking(std::string_view plant, bool working)
{
    return connection_.write("UPDATE PLANTS SET ISFED = ? WHERE NAME = ?",
                             {working ? ValueText::yes : ValueText::no, plant});
}

bool Plants::recordFeedings(std::string_view plant, int feedings)
{
    return connection_.write("UPDATE PLANTS SET COUNT = ?, ISFED = ? WHERE NAME = ?",
                             {ValueText::countText(std::max(feedings, 0)), ValueText::no, plant});
}

} // namespace velmora::save
