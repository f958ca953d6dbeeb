/*
 * Reads and clears a flag that runs the other way round from the question asked: CANSHOWHELP at 0
 * means the help was shown.
 */
#include "save/help_topics.hpp"

#include "save/value_text.hpp"

namespace velmora::save {

HelpTopics::HelpTopics(Connection& connection) : connection_(connection) {}

bool HelpTopics::shown(std::string_view topic) const
{
    bool shown = false;
    // Text that is no number gives an empty optional, which never equals 0.0.
    connection_.readFirst(
        "SELECT TYPE, CANSHOWHELP FROM HELPTUT ORDER BY rowid", topic,
        [&](const SQLite::Statement& row) { shown = ValueText::number(row.getColumn(1).getText()) == 0.0; });
    return shown;
}

bool HelpTopics::markShown(std::string_view topic)
{
    return connection_.write("UPDATE HELPTUT SET CANSHOWHELP = ? WHERE TYPE = ?", {ValueText::zero, topic});
}

} // namespace velmora::save
