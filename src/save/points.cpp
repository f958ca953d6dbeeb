/*
 * Reads and updates the single POINTS1 row that holds the farm's points and target.
 */
#include "save/points.hpp"

#include "save/value_text.hpp"

#include <algorithm>

namespace velmora::save {

namespace {
// Both updates find the row by this name, while read takes the lowest rowid whatever the name.
constexpr std::string_view pointsRow = "LEVEL1";
}

Points::Points(Connection& connection) : connection_(connection) {}

std::optional<FarmPoints> Points::read() const
{
    std::optional<FarmPoints> found;
    connection_.read("SELECT COUNT, MAXCOUNT FROM POINTS1 ORDER BY rowid LIMIT 1", {},
                     [&](const SQLite::Statement& row) {
                         // Falls back to 0 so that unusable text and a stored 0 or less end alike:
                         // 350 stays 350, 0 becomes the default 200.
                         const int target = ValueText::count(row.getColumn(1).getText(), 0);
                         found = FarmPoints{.points = ValueText::count(row.getColumn(0).getText()),
                                            .target = target > 0 ? target : FarmPoints{}.target};
                     });
    return found;
}

// Negative values are stored as 0, so a target of -5 is written as 0 and comes back from read as
// 200.
bool Points::save(FarmPoints points)
{
    // The meter has always kept these two as bare numbers, the purchase page as text; both read alike.
    return connection_.write("UPDATE POINTS1 SET COUNT = ?, MAXCOUNT = ? WHERE NAME = ?",
                             {std::max(points.points, 0), std::max(points.target, 0), pointsRow});
}

// Leaves MAXCOUNT alone, so a purchase never moves the target.
bool Points::spendTo(int points)
{
    return connection_.write("UPDATE POINTS1 SET COUNT = ? WHERE NAME = ?",
                             {ValueText::countText(std::max(points, 0)), pointsRow});
}

} // namespace velmora::save
