#pragma once
// A SQLite database file kept so that what was committed survives a crash or a power
// cut: write-ahead log with full synchronisation. Statements take their values
// through bound parameters only. One connection, used by one thread at a time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// A failure of the database itself (not of a request); the request is answered 500.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// The file is not a database, or its pages are damaged: nothing in it can be trusted.
struct DamagedDatabase : DatabaseError {
    using DatabaseError::DatabaseError;
};

class Database;

/// One prepared statement. Parameters are numbered from 1 in bind order.
class Statement {
public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(std::string_view text);
    Statement& bind(std::int64_t number);
    /// Moves to the next row; false when there is none (the statement is done).
    bool step();
    /// Runs a statement that returns no rows.
    void run();
    std::string text(int column) const;
    std::int64_t number(int column) const;

private:
    Database& db_;
    sqlite3_stmt* statement_ = nullptr;
    int next_ = 1;
};

class Database {
public:
    /// Opens or creates the file (and its folder), sets the durability options and
    /// creates the tables that are missing.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(std::string_view sql);
    void begin() { exec("BEGIN IMMEDIATE"); }
    void commit() { exec("COMMIT"); }
    void rollback();
    /// Rows changed by the last statement.
    int changes() const;

    sqlite3* handle() const { return db_; }
    [[noreturn]] void fail(std::string_view what) const;

private:
    sqlite3* db_ = nullptr;
};

} // namespace server
