#include "database.h"

#include <sqlite3.h>

#include <stdexcept>
#include <system_error>

namespace server {

namespace {

/// Users keep their record as JSON without the password; tokens are kept as hashes.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY,
    gid TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    record TEXT NOT NULL,
    daily_reward_day INTEGER NOT NULL DEFAULT -1
);
CREATE TABLE IF NOT EXISTS tokens (
    token_hash TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(id),
    created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS adverts (
    user_id TEXT PRIMARY KEY REFERENCES users(id),
    record TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS special_rewards (
    user_id TEXT PRIMARY KEY REFERENCES users(id),
    record TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS credited_results (
    user_id TEXT NOT NULL REFERENCES users(id),
    result_id TEXT NOT NULL,
    reply TEXT NOT NULL,
    PRIMARY KEY (user_id, result_id)
);
)";

/// A writer waits this long for another connection's lock, in milliseconds.
constexpr int kBusyTimeoutMs = 5000;

} // namespace

Statement::Statement(Database& db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        db.fail("prepare");
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(std::string_view text) {
    if (sqlite3_bind_text(statement_, next_++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        db_.fail("bind");
    return *this;
}

Statement& Statement::bind(std::int64_t number) {
    if (sqlite3_bind_int64(statement_, next_++, number) != SQLITE_OK) db_.fail("bind");
    return *this;
}

bool Statement::step() {
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    db_.fail("step");
}

void Statement::run() {
    while (step()) {}
}

std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                 : std::string();
}

std::int64_t Statement::number(int column) const { return sqlite3_column_int64(statement_, column); }

Database::Database(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    try {
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA foreign_keys=ON");
        exec(kSchema);
    } catch (const DatabaseError& e) {
        const int code = sqlite3_errcode(db_) & 0xff;
        sqlite3_close(db_);
        db_ = nullptr;
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw DamagedDatabase(file.string() + ": " + e.what());
        throw DatabaseError(file.string() + ": " + e.what());
    }
}

Database::~Database() { sqlite3_close(db_); }

void Database::exec(std::string_view sql) {
    std::string text(sql);
    char* message = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : "unknown";
        sqlite3_free(message);
        throw DatabaseError(reason);
    }
}

void Database::rollback() {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

int Database::changes() const { return sqlite3_changes(db_); }

void Database::fail(std::string_view what) const {
    throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db_));
}

} // namespace server
