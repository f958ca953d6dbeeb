/*
 * Reads and updates the PLANTS rows by plant name, translating between the stored texts and a
 * PlantWork.
 */
#include "save/plants.hpp"

#include "save/value_text.hpp"

#include <algorithm>

namespace velmora::save {

Plants::Plants(Connection& connection) : connection_(connection) {}

PlantWork Plants::read(std::string_view plant) const
{
    // Keeps its defaults, idle with 0 feedings, unless a row fills it in.
    PlantWork work;
    connection_.readFirst(
        "SELECT NAME, ISFED, COUNT FROM PLANTS ORDER BY rowid", plant, [&](const SQLite::Statement& row) {
            // Only the exact yes text counts as working; other text reads as idle.
            work = {.working = std::string_view{row.getColumn(1).getText()} == ValueText::yes,
                    .feedings = ValueText::count(row.getColumn(2).getText())};
        });
    return work;
}

bool Plants::setWorking(std::string_view plant, bool working)
{
    return connection_.write("UPDATE PLANTS SET ISFED = ? WHERE NAME = ?",
                             {working ? ValueText::yes : ValueText::no, plant});
}

// Writes both columns in one statement, so a new count cannot be stored with the old working flag.
// A negative count is stored as 0.
bool Plants::recordFeedings(std::string_view plant, int feedings)
{
    return connection_.write("UPDATE PLANTS SET COUNT = ?, ISFED = ? WHERE NAME = ?",
                             {ValueText::countText(std::max(feedings, 0)), ValueText::no, plant});
}

} // namespace velmora::save
