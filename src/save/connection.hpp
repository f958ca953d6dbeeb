#pragma once

#include "save/save_types.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace velmora::save {

/// One value bound into a statement: text as a rule, a bare number where the game writes one.
struct Cell {
    Cell(std::string_view text) : value(std::string{text}) {}
    Cell(const char* text) : value(std::string{text}) {}
    Cell(const std::string& text) : value(text) {}
    Cell(int number) : value(std::int64_t{number}) {}
    Cell(std::int64_t number) : value(number) {}

    std::variant<std::int64_t, std::string> value;
};

/// The open database file: runs statements with bound values and makes a player's action one transaction.
class Connection {
public:
    using Row = std::function<void(const SQLite::Statement&)>;

    explicit Connection(SQLite::Database database);

    /// Runs `action` as one transaction; a call inside another joins it, and any failure in it undoes
    /// the outermost one whole. True when the work was committed (or, inside, is part of the outer one).
    bool transaction(const std::function<void()>& action);

    /// One statement that changes the file. Alone it is its own transaction and answers whether it
    /// was saved; inside a transaction a failure throws out to the transaction, which reports it.
    bool write(std::string_view sql, std::initializer_list<Cell> cells);
    bool write(std::string_view sql, std::span<const Cell> cells);

    /// Visits the rows of a query. A failure is logged and answers false, so readers give defaults.
    bool read(std::string_view sql, std::initializer_list<Cell> cells, const Row& row) const;

    /// Like `read`, for the first row in table order whose first column reads as `key`. The cell is
    /// compared as the text it reads as, so a key written as a bare number is found by its digits.
    bool readFirst(std::string_view sql, std::string_view key, const Row& row) const;

    /// Like `read`, for writers that read before they write: a failure must not be taken for a 0.
    void readOrThrow(std::string_view sql, std::initializer_list<Cell> cells, const Row& row) const;

    void setFailureListener(FailureListener listener);
    void report(const std::string& reason) const;

    /// FULL makes each commit durable; the seeding may go lighter until its last step.
    void setDurable(bool full);

    SQLite::Database& database() { return database_; }

    /// Binds the cells to the statement's parameters in order: texts as text, numbers as numbers.
    static void bindAll(SQLite::Statement& statement, std::span<const Cell> cells);

private:
    /// A transaction called inside another is part of it.
    bool join(const std::function<void()>& action);
    void rollBack();
    bool dropUnsavedLog();

    mutable SQLite::Database database_;
    FailureListener listener_;
    int depth_ = 0;
    bool failed_ = false;
    /// A commit failed after writing to the log, and the log may still hold it.
    bool logUnsure_ = false;
};

} // namespace velmora::save
