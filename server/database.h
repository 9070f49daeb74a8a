#pragma once
// A SQLite database file kept so that what was committed survives a crash or a power
// cut: write-ahead log with full synchronisation. Statements take their values
// through bound parameters only. One connection, used by one thread at a time. The
// file, its journals and its folder are the owner's alone (0600 in 0700); a file whose
// pages do not pass the quick check at open is refused as damaged. Every committed
// transaction that changed something is counted in the file itself, so that a copy
// can tell whether it holds more than the file it was taken from.

#include <cstdint>
#include <filesystem>
#include <functional>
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

/// The count of committed writes that a database holds, and the time of the last one.
struct Acknowledged {
    std::int64_t writes = 0;
    /// Unix seconds by the clock given to keepCount (0 before any write).
    std::int64_t at = 0;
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
    void begin();
    /// Commits; a transaction that changed something is counted first, and `afterWrite`
    /// runs once it is durable.
    void commit();
    void rollback();
    /// Where the time of each counted write comes from, and what runs after one.
    void keepCount(std::function<std::int64_t()> now, std::function<void()> afterWrite);
    Acknowledged acknowledged();
    /// Rows changed by the last statement.
    int changes() const;

    sqlite3* handle() const { return db_; }
    [[noreturn]] void fail(std::string_view what) const;

private:
    sqlite3* db_ = nullptr;
    std::int64_t changesAtBegin_ = 0;
    std::function<std::int64_t()> now_;
    std::function<void()> afterWrite_;
};

/// Makes a file, its write-ahead journal and its shared-memory index the owner's alone
/// when they exist.
void restrictToOwner(const std::filesystem::path& databaseFile);

} // namespace server
