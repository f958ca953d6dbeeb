/*
 * Turns a documents folder into one line-based text, so that comparing two saved games is a string
 * comparison. The dump reads the database table by table, then appends the small value files
 * through fileBytes. Chance values are masked while the text is built, so firstDifference needs no
 * knowledge of them and simply walks two dumps line by line.
 */
#include "saved_game_dump.hpp"

#include "save/one_value_files.hpp"
#include "save/saved_game.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

namespace velmora::robustness {

namespace {

constexpr save::ValueFile valueFiles[] = {save::ValueFile::Sound,         save::ValueFile::Music,
                                          save::ValueFile::Level,         save::ValueFile::Vibration,
                                          save::ValueFile::AdsInGameplay, save::ValueFile::Tutorial};

// The marks keep storage types apart: integer 5 gives #5, text 5 gives '5', and a null differs
// from the quoted text 'NULL'.
std::string cellText(const SQLite::Column& cell)
{
    if (cell.isNull())
        return "NULL";
    if (cell.isInteger())
        return "#" + std::to_string(cell.getInt64());
    if (cell.isFloat())
        return "#" + cell.getString();
    return "'" + cell.getString() + "'";
}

} // namespace

std::string SavedGameDump::of(const std::filesystem::path& documents) const
{
    std::string dump;
    const auto file = documents / save::SavedGame::fileName;
    if (!std::filesystem::exists(file)) {
        dump += "no database\n";
    } else {
        // Needs write access even though it only reads: after a kill SQLite may have to roll back
        // a leftover journal first, which a read-only connection cannot do.
        SQLite::Database database{file.string(), SQLite::OPEN_READWRITE};
        std::vector<std::string> tables;
        SQLite::Statement names{database,
                                "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"};
        while (names.executeStep())
            tables.push_back(names.getColumn(0).getString());
        // The quotes are part of the match, so 'Tree2' becomes 'Tree' while 'Tree12' stays as it
        // is.
        static const std::regex tree{"'Tree[123]'"};
        // A name that matches no table leaves an empty dump, so two files that both lack the table
        // compare equal.
        if (!onlyTable.empty())
            std::erase_if(tables, [&](const std::string& table) { return table != onlyTable; });
        for (const auto& table : tables) {
            dump += "table " + table + "\n";
            SQLite::Statement rows{database, "SELECT * FROM \"" + table + "\" ORDER BY rowid"};
            while (rows.executeStep()) {
                for (int column = 0; column < rows.getColumnCount(); ++column) {
                    std::string text = cellText(rows.getColumn(column));
                    const std::string_view name = rows.getColumnName(column);
                    // The text '0' is kept, so a row with a time and one still at '0' remain
                    // different.
                    if (ignoreChance && name == "RTIME" && text != "'0'")
                        text = "'time'";
                    if (ignoreChance && name == "BLOCKHAS")
                        text = std::regex_replace(text, tree, "'Tree'");
                    dump += text + (column + 1 < rows.getColumnCount() ? "|" : "\n");
                }
            }
        }
        if (onlyTable.empty())
            dump += "user_version " + database.execAndGet("PRAGMA user_version").getString() + "\n";
    }
    if (databaseOnly || !onlyTable.empty())
        return dump;
    for (const auto valueFile : valueFiles) {
        const std::string name{save::OneValueFiles::fileName(valueFile)};
        dump += name + " " + fileBytes(documents / name) + "\n";
    }
    return dump;
}

std::string firstDifference(const std::string& dump, const std::string& wanted)
{
    if (dump == wanted)
        return {};
    std::size_t start = 0;
    int line = 1;
    for (;;) {
        const auto end = dump.find('\n', start);
        const auto wantedEnd = wanted.find('\n', start);
        const auto got = dump.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const auto want =
            wanted.substr(start, wantedEnd == std::string::npos ? std::string::npos : wantedEnd - start);
        if (got != want || end == std::string::npos || wantedEnd == std::string::npos)
            return fmt::format("line {}: '{}' where '{}' was wanted", line, got.substr(0, 200),
                               want.substr(0, 200));
        start = end + 1;
        ++line;
    }
}

std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in{file, std::ios::binary};
    if (!in)
        return "(none)";
    // An empty file gives an empty string, distinct from "(none)".
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

} // namespace velmora::robustness
