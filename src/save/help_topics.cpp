#include "save/help_topics.hpp"

#include "save/value_text.hpp"

#include <optional>

namespace velmora::save {

HelpTopics::HelpTopics(Connection& connection) : connection_(connection) {}

bool HelpTopics::shown(std::string_view topic) const
{
    std::optional<bool> found;
    connection_.read("SELECT TYPE, CANSHOWHELP FROM HELPTUT ORDER BY rowid", {},
                     [&](const SQLite::Statement& row) {
                         if (!found && std::string_view{row.getColumn(0).getText()} == topic)
                             found = ValueText::number(row.getColumn(1).getText()) == 0.0;
                     });
    return found.value_or(false);
}

bool HelpTopics::markShown(std::string_view topic)
{
    return connection_.write("UPDATE HELPTUT SET CANSHOWHELP = ? WHERE TYPE = ?", {ValueText::zero, topic});
}

} // namespace velmora::save
