#include "save/connection.hpp"

#include <SQLiteCpp/Exception.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace velmora::save {

Connection::Connection(SQLite::Database database) : database_(std::move(database)) {}

bool Connection::transaction(const std::function<void()>& action)
{
    if (depth_ > 0)
        return join(action);

    // A log still holding a failed commit is emptied before anything else is written after it.
    if (logUnsure_ && !dropUnsavedLog())
        spdlog::error("The log may still hold a save that failed");
    try {
        database_.exec("BEGIN IMMEDIATE");
    } catch (const SQLite::Exception& error) {
        report(error.what());
        return false;
    }
    depth_ = 1;
    failed_ = false;
    bool committing = false;
    try {
        action();
        if (failed_) {
            // The game caught a failed save itself; the action is still only half saved.
            rollBack();
            report("a save within the action failed");
            return false;
        }
        committing = true;
        database_.exec("COMMIT");
        depth_ = 0;
        return true;
    } catch (const SQLite::Exception& error) {
        rollBack();
        if (committing) {
            logUnsure_ = true;
            dropUnsavedLog();
        }
        report(error.what());
        return false;
    } catch (...) {
        // Not a failure of the file but of the game: undo its half-done action and let it surface.
        rollBack();
        throw;
    }
}

bool Connection::join(const std::function<void()>& action)
{
    // The outermost call commits, or undoes everything when this part throws.
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    action();
    return true;
}

bool Connection::write(std::string_view sql, std::initializer_list<Cell> cells)
{
    return write(sql, std::span<const Cell>{cells.begin(), cells.size()});
}

bool Connection::write(std::string_view sql, std::span<const Cell> cells)
{
    return transaction([&] {
        try {
            SQLite::Statement statement{database_, std::string{sql}};
            bindAll(statement, cells);
            statement.exec();
        } catch (const SQLite::Exception&) {
            failed_ = true;
            throw;
        }
    });
}

bool Connection::read(std::string_view sql, std::initializer_list<Cell> cells, const Row& row) const
{
    try {
        readOrThrow(sql, cells, row);
        return true;
    } catch (const SQLite::Exception& error) {
        spdlog::error("Could not read the saved game ({}): {}", sql, error.what());
        return false;
    }
}

bool Connection::readFirst(std::string_view sql, std::string_view key, const Row& row) const
{
    bool found = false;
    return read(sql, {}, [&](const SQLite::Statement& candidate) {
        if (!found && std::string_view{candidate.getColumn(0).getText()} == key) {
            found = true;
            row(candidate);
        }
    });
}

void Connection::readOrThrow(std::string_view sql, std::initializer_list<Cell> cells, const Row& row) const
{
    SQLite::Statement statement{database_, std::string{sql}};
    bindAll(statement, {cells.begin(), cells.size()});
    while (statement.executeStep())
        row(statement);
}

void Connection::setFailureListener(FailureListener listener)
{
    listener_ = std::move(listener);
}

void Connection::report(const std::string& reason) const
{
    spdlog::error("Could not save the game: {}", reason);
    if (listener_)
        listener_(reason);
}

void Connection::setDurable(bool full)
{
    try {
        database_.exec(full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    } catch (const SQLite::Exception& error) {
        spdlog::warn("Could not set how the saved game syncs: {}", error.what());
    }
}

void Connection::bindAll(SQLite::Statement& statement, std::span<const Cell> cells)
{
    int index = 1;
    for (const auto& cell : cells) {
        if (const auto* number = std::get_if<std::int64_t>(&cell.value))
            statement.bind(index, *number);
        else
            statement.bind(index, std::get<std::string>(cell.value));
        ++index;
    }
}

bool Connection::dropUnsavedLog()
{
    // A commit whose sync failed has its pages in the log all the same. This connection no longer sees
    // them, but the next start would read them back from the log and keep a save the player was told had
    // failed. A checkpoint that empties the log keeps only what was committed.
    try {
        SQLite::Statement checkpoint{database_, "PRAGMA wal_checkpoint(TRUNCATE)"};
        logUnsure_ = !checkpoint.executeStep() || checkpoint.getColumn(0).getInt() != 0;
    } catch (const SQLite::Exception& error) {
        spdlog::error("Could not empty the log after a failed save: {}", error.what());
    }
    return !logUnsure_;
}

void Connection::rollBack()
{
    depth_ = 0;
    // A full disk or an I/O error may already have undone the transaction inside SQLite.
    if (sqlite3_get_autocommit(database_.getHandle()) != 0)
        return;
    try {
        database_.exec("ROLLBACK");
    } catch (const SQLite::Exception& error) {
        spdlog::error("Could not undo a failed save: {}", error.what());
    }
}

} // namespace velmora::save
