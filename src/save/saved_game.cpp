#include "save/saved_game.hpp"

#include "save/schema.hpp"

#include <SQLiteCpp/Exception.h>
#include <chrono>
#include <fmt/format.h>
#include <fmt/std.h>
#include <optional>
#include <random>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <stdexcept>

namespace velmora::save {

namespace {

SaveOptions withDefaults(SaveOptions options)
{
    if (!options.now)
        options.now = [] {
            return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        };
    if (!options.pick)
        options.pick = [engine = std::make_shared<std::mt19937>(std::random_device{}())](int low, int high) {
            return std::uniform_int_distribution<int>{low, high}(*engine);
        };
    return options;
}

/// Reads only, so a file found damaged is left as it was.
std::optional<std::string> findDamage(SQLite::Database& database)
{
    SQLite::Statement check{database, "PRAGMA quick_check"};
    if (!check.executeStep() || std::string_view{check.getColumn(0).getText()} != "ok")
        return fmt::format("it fails its check ({})",
                           check.hasRow() ? check.getColumn(0).getText() : "no answer");
    // A file still being made is checked by the steps that finish it.
    if (!Schema::seeded(database))
        return std::nullopt;
    return Schema::findDamage(database);
}

std::string damageMessage(const std::filesystem::path& file, std::string_view reason)
{
    return fmt::format(
        "The saved game {} cannot be used: {}. Velmora has left it as it was. To start a new game, "
        "move that file elsewhere (or delete it), or put back a copy you kept; then start again.",
        file, reason);
}

void prepareForPlay(SQLite::Database& database)
{
    // WAL commits in a tenth of the time of the rollback journal, and FULL keeps each one on the disk.
    try {
        const std::string mode = database.execAndGet("PRAGMA journal_mode = WAL").getString();
        if (mode != "wal")
            spdlog::warn("The saved game keeps its {} journal", mode);
        database.exec("PRAGMA synchronous = FULL");
    } catch (const SQLite::Exception& error) {
        spdlog::warn("The saved game could not be set up for play ({}); saves may fail", error.what());
    }
}

} // namespace

SavedGame::Opened SavedGame::open(const std::filesystem::path& documents, SaveOptions options)
{
    const auto file = documents / fileName;
    std::error_code ignored;
    std::filesystem::create_directories(documents, ignored);
    const bool existed = std::filesystem::exists(file, ignored);
    try {
        SQLite::Database database{file, existed ? SQLite::OPEN_READWRITE
                                                : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
        // A column name in double quotes must name a column, never fall back to being a text.
        sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        if (existed) {
            if (const auto damage = findDamage(database))
                return {nullptr, damageMessage(file, *damage)};
        }
        prepareForPlay(database);
        std::unique_ptr<SavedGame> game{
            new SavedGame{documents, std::move(database), withDefaults(std::move(options))}};
        game->settleFarmLevel();
        return {std::move(game), {}};
    } catch (const SQLite::Exception& error) {
        return {nullptr, damageMessage(file, error.what())};
    }
}

SavedGame::SavedGame(const std::filesystem::path& documents, SQLite::Database database, SaveOptions options)
    : file_(documents / fileName), connection_(std::move(database)),
      seeding_(connection_, std::move(options)), levels_(connection_),
      farmMap_(connection_), battleMaps_{BattleMap{connection_, 3}, BattleMap{connection_, 4},
                                         BattleMap{connection_, 5}, BattleMap{connection_, 6}},
      fields_(connection_), store_(connection_), points_(connection_), plants_(connection_),
      animalFarms_(connection_), helpTopics_(connection_),
      files_(documents, [this](const std::string& reason) { connection_.report(reason); }), settings_(files_)
{}

void SavedGame::settleFarmLevel()
{
    // The first level's win writes the farm level's file before it commits, and takes it back when the
    // commit fails. A game killed between the two finds level 2 in the file with no win saved, and
    // goes back to the level it never won.
    std::error_code ignored;
    if (!std::filesystem::exists(file_.parent_path() / OneValueFiles::fileName(ValueFile::Level), ignored))
        return;
    if (settings_.farmLevel() == 2 && seeded() && !helpTopics_.shown("LEVEL1WIN")) {
        spdlog::warn("The farm level was written for a win that was never saved; back to level 1");
        settings_.setFarmLevel(1);
    }
}

BattleMap& SavedGame::battleMap(int level)
{
    if (level < 3 || level > 6)
        throw std::out_of_range{fmt::format("there is no battle map for level {}", level)};
    return battleMaps_[static_cast<std::size_t>(level - 3)];
}

} // namespace velmora::save
