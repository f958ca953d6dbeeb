/*
 * Answers which levels are open by reading the whole LEVELS table each time, so an unlock shows at
 * the next question. A status other than the exact yes text counts as locked.
 */
#include "save/levels.hpp"

#include "save/value_text.hpp"

#include <string>

namespace velmora::save {

Levels::Levels(Connection& connection) : connection_(connection) {}

bool Levels::canPlay(int level) const
{
    // The first match decides, even if a later row for the same level differs.
    for (const auto& lock : all())
        if (lock.level == level)
            return lock.open;
    return false;
}

bool Levels::unlock(int level)
{
    return connection_.write("UPDATE LEVELS SET STATUS = ? WHERE LEVELNUMBER = ?",
                             {ValueText::yes, std::to_string(level)});
}

std::vector<LevelLock> Levels::all() const
{
    std::vector<LevelLock> locks;
    connection_.read(
        "SELECT LEVELNUMBER, STATUS FROM LEVELS ORDER BY rowid", {}, [&](const SQLite::Statement& row) {
            // A level number that cannot be read becomes 0, which keeps the row in the list.
            const auto number = ValueText::number(row.getColumn(0).getText());
            locks.push_back({.level = number ? static_cast<int>(*number) : 0,
                             .open = std::string_view{row.getColumn(1).getText()} == ValueText::yes});
        });
    return locks;
}

} // namespace velmora::save
