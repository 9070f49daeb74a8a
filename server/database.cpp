/*
 * Wraps one SQLite connection for the backend: opening it narrows the file's mode, sets the
 * journal and foreign-key rules, brings the tables up to date and refuses a damaged file.
 * Statements borrow the connection, take their parameters in order, are stepped for rows and
 * finalise themselves, so they must be gone before the connection closes. SQLite failures mostly
 * surface as DatabaseError through `fail` or `exec`. A transaction runs from `begin` to `commit`
 * or `rollback`, and a commit that changed rows also raises the counter in `acknowledged` before
 * it calls the write hook.
 */
#include "database.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace server {

namespace {

/// Users keep their record as JSON without the password; tokens are kept as hashes. The
/// weekly boards hold accounts and seeded players alike (no reference to users).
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
CREATE TABLE IF NOT EXISTS acknowledged (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    writes INTEGER NOT NULL,
    at INTEGER NOT NULL
);
INSERT OR IGNORE INTO acknowledged (id, writes, at) VALUES (1, 0, 0);
CREATE TABLE IF NOT EXISTS credited_results (
    user_id TEXT NOT NULL REFERENCES users(id),
    result_id TEXT NOT NULL,
    reply TEXT NOT NULL,
    PRIMARY KEY (user_id, result_id)
);
CREATE TABLE IF NOT EXISTS doubled_results (
    user_id TEXT NOT NULL REFERENCES users(id),
    result_id TEXT NOT NULL,
    PRIMARY KEY (user_id, result_id)
);
CREATE TABLE IF NOT EXISTS seeded_players (
    id TEXT PRIMARY KEY,
    fbid TEXT NOT NULL,
    record TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS board_totals (
    user_id TEXT PRIMARY KEY REFERENCES users(id),
    record TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS competition_windows (
    competition TEXT NOT NULL,
    window_id TEXT NOT NULL,
    starts INTEGER NOT NULL,
    ends INTEGER NOT NULL,
    PRIMARY KEY (competition, window_id)
);
CREATE TABLE IF NOT EXISTS weekly_entries (
    competition TEXT NOT NULL,
    window_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    points INTEGER NOT NULL,
    seq INTEGER NOT NULL,
    claimed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (competition, window_id, user_id)
);
CREATE TABLE IF NOT EXISTS social_lookups (
    user_id TEXT PRIMARY KEY REFERENCES users(id),
    fbid TEXT NOT NULL,
    found_id TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS match_fees (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL REFERENCES users(id),
    coins INTEGER NOT NULL,
    cash INTEGER NOT NULL,
    closed INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS match_fees_by_user ON match_fees (user_id, id);
CREATE TABLE IF NOT EXISTS versus_results (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    challenger_id TEXT NOT NULL,
    defender_id TEXT NOT NULL,
    defender_name TEXT NOT NULL,
    challenger_won INTEGER NOT NULL,
    at INTEGER NOT NULL,
    coins INTEGER NOT NULL DEFAULT 0,
    experience INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS versus_results_by_challenger ON versus_results (challenger_id, id);
CREATE INDEX IF NOT EXISTS versus_results_by_defender ON versus_results (defender_id, id);
CREATE TABLE IF NOT EXISTS score_posts (
    user_id TEXT PRIMARY KEY REFERENCES users(id),
    board_pending INTEGER NOT NULL,
    weekly_pending INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS league_matches (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL REFERENCES users(id),
    window_id TEXT NOT NULL,
    counted INTEGER NOT NULL DEFAULT 0,
    won INTEGER NOT NULL DEFAULT 0,
    runs INTEGER,
    boarded INTEGER NOT NULL DEFAULT 0,
    weekly INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS league_matches_by_user ON league_matches (user_id, id);
CREATE TABLE IF NOT EXISTS score_bests (
    user_id TEXT PRIMARY KEY REFERENCES users(id),
    best INTEGER NOT NULL,
    last_runs INTEGER NOT NULL,
    last_fours INTEGER NOT NULL,
    last_sixes INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS purchases (
    user_id TEXT NOT NULL REFERENCES users(id),
    purchase_id TEXT NOT NULL,
    reply TEXT NOT NULL,
    PRIMARY KEY (user_id, purchase_id)
);
CREATE TABLE IF NOT EXISTS advert_offer_claims (
    user_id TEXT NOT NULL REFERENCES users(id),
    offer_start TEXT NOT NULL,
    tier INTEGER NOT NULL,
    PRIMARY KEY (user_id, offer_start, tier)
);
CREATE TABLE IF NOT EXISTS advert_rewards (
    user_id TEXT NOT NULL REFERENCES users(id),
    kind TEXT NOT NULL,
    at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS social_bonuses (
    user_id TEXT PRIMARY KEY REFERENCES users(id)
);
CREATE INDEX IF NOT EXISTS advert_rewards_by_user ON advert_rewards (user_id, kind, at);
CREATE TABLE IF NOT EXISTS gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL REFERENCES users(id),
    coins INTEGER NOT NULL DEFAULT 0,
    cash INTEGER NOT NULL DEFAULT 0,
    message TEXT NOT NULL DEFAULT '',
    delivered INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS seasonal_gifts (
    user_id TEXT NOT NULL REFERENCES users(id),
    season INTEGER NOT NULL,
    PRIMARY KEY (user_id, season)
);
CREATE TABLE IF NOT EXISTS progression_statuses (
    user_id TEXT NOT NULL REFERENCES users(id),
    event_id TEXT NOT NULL,
    record TEXT NOT NULL,
    PRIMARY KEY (user_id, event_id)
);
CREATE TABLE IF NOT EXISTS progression_stages (
    user_id TEXT NOT NULL REFERENCES users(id),
    event_id TEXT NOT NULL,
    record TEXT NOT NULL,
    PRIMARY KEY (user_id, event_id)
);
CREATE TABLE IF NOT EXISTS cup_progress (
    user_id TEXT NOT NULL REFERENCES users(id),
    event_id TEXT NOT NULL,
    match_index INTEGER NOT NULL,
    side INTEGER NOT NULL,
    won INTEGER NOT NULL DEFAULT 0,
    claimed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, event_id, match_index)
);
)";

/// Whole-number columns that older files lack: table and column.
constexpr std::pair<const char*, const char*> kAddedColumns[] = {
    {"versus_results", "coins"}, {"versus_results", "experience"}, {"users", "daily_reward_cycle"}};

/// A writer waits this long for another connection's lock, in milliseconds.
constexpr int kBusyTimeoutMs = 5000;
constexpr unsigned kOwnerOnlyFile = 0600;
constexpr unsigned kOwnerOnlyFolder = 0700;

/// Creates the file empty with the owner's mode when it is missing: SQLite gives its journals
/// the mode of the database file.
void createOwnerOnly(const std::filesystem::path& file) {
    // The mode counts only when the call creates the file, so an existing one keeps its own until
    // restrictToOwner runs. Without O_TRUNC its contents stay. A failure is passed over here
    // because opening the database next reports it.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnlyFile);
    if (fd >= 0) ::close(fd);
}

} // namespace

// The length goes along, so the view needs no terminating zero. Only the first statement of the
// text is compiled. When preparing fails SQLite leaves `statement_` null, so the throw leaks
// nothing although the destructor will not run.
Statement::Statement(Database& db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        db.fail("prepare");
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(std::string_view text) {
    // Both overloads advance the same `next_`, so a chain of binds must follow the order of the
    // question marks. SQLITE_TRANSIENT makes SQLite copy the bytes, which lets callers pass
    // temporaries.
    if (sqlite3_bind_text(statement_, next_++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        db_.fail("bind");
    return *this;
}

Statement& Statement::bind(std::int64_t number) {
    if (sqlite3_bind_int64(statement_, next_++, number) != SQLITE_OK) db_.fail("bind");
    return *this;
}

// True means that a row is ready to read, false that the statement has finished. Any other result
// throws, including a lock still held after the busy timeout.
bool Statement::step() {
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    db_.fail("step");
}

void Statement::run() {
    // Steps to the end because a write is complete only then; rows that come back are dropped.
    while (step()) {}
}

std::string Statement::text(int column) const {
    // Text is fetched before its byte count, so that the count is of the UTF-8 form. The bytes are
    // copied because the next step invalidates them, and a NULL column becomes an empty string.
    const auto* bytes = sqlite3_column_text(statement_, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                 : std::string();
}

// NULL reads as 0, so a nullable column such as `runs` in league_matches cannot be told from a
// real zero here.
std::int64_t Statement::number(int column) const { return sqlite3_column_int64(statement_, column); }

Database::Database(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) {
        // The error code is ignored: if the folder could not be made, opening the file below fails
        // and throws.
        std::filesystem::create_directories(file.parent_path(), ec);
        // The folder holds the database alone: the password and token hashes are in it.
        ::chmod(file.parent_path().c_str(), kOwnerOnlyFolder);
    }
    // Both calls come before SQLite opens the file: the first keeps SQLite from creating it with a
    // wider mode, the second narrows a file or journals left from an earlier run.
    createOwnerOnly(file);
    restrictToOwner(file);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the message and must be
        // closed. The destructor does not run when a constructor throws, so each failing path here
        // closes the handle itself.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    try {
        exec("PRAGMA journal_mode=WAL");
        // With WAL, FULL syncs the log at each commit, so a committed transaction outlasts a power
        // cut.
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA foreign_keys=ON");
        exec(kSchema);
        // Columns added since a file was first made.
        for (const auto& [table, column] : kAddedColumns) {
            // On a fresh file the two versus_results columns are found and skipped, while
            // `daily_reward_cycle` is added, since the schema above does not list it.
            Statement has(*this, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
            if (has.bind(table).bind(column).step()) continue;
            // Names cannot be bound as parameters, so they are joined in from the constant table.
            // SQLite demands a non-null default for a NOT NULL column added this way; existing
            // rows then read 0.
            exec(std::string("ALTER TABLE ") + table + " ADD COLUMN " + column + " INTEGER NOT NULL DEFAULT 0");
        }
        // Damaged pages elsewhere in the file would fail only the request that reads them.
        bool sound = false;
        {
            // A sound file gives the single row "ok", otherwise the rows describe problems, so the
            // first row decides. The inner block finalises the statement, without which the close
            // below would be refused.
            Statement check(*this, "PRAGMA quick_check");
            sound = check.step() && check.text(0) == "ok";
        }
        if (!sound) {
            sqlite3_close(db_);
            db_ = nullptr;
            throw DamagedDatabase(file.string() + ": its pages do not pass the check");
        }
    } catch (const DamagedDatabase&) { throw; } catch (const DatabaseError& e) {
        // Read before the handle is closed. The mask reduces an extended code to its primary one:
        // 267 & 0xff is 11, SQLITE_CORRUPT. The handler before this one rethrows untouched because
        // its handle is already closed and null.
        const int code = sqlite3_errcode(db_) & 0xff;
        sqlite3_close(db_);
        db_ = nullptr;
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw DamagedDatabase(file.string() + ": " + e.what());
        throw DatabaseError(file.string() + ": " + e.what());
    }
}

Database::~Database() { sqlite3_close(db_); }

void Database::exec(std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a view does not promise. It runs several
    // statements in turn and stops at the first error; outside a transaction the earlier ones stay
    // in effect.
    std::string text(sql);
    char* message = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : "unknown";
        sqlite3_free(message);
        throw DatabaseError(reason);
    }
}

void Database::begin() {
    // IMMEDIATE takes the write lock at the start, so waiting happens here and not at the first
    // write after reads. Transactions do not nest: a second `begin` throws.
    exec("BEGIN IMMEDIATE");
    changesAtBegin_ = sqlite3_total_changes64(db_);
}

void Database::commit() {
    // Compares running totals of changed rows: 40 at begin and 42 now raises `writes` by one, not
    // two, while 40 and 40 leaves it alone.
    const bool wrote = sqlite3_total_changes64(db_) != changesAtBegin_;
    if (wrote) {
        // Updated inside the transaction, so the count and the data it counts are stored together
        // or not at all. Without a clock from keepCount, `at` becomes 0.
        Statement count(*this, "UPDATE acknowledged SET writes = writes + 1, at = ? WHERE id = 1");
        count.bind(now_ ? now_() : std::int64_t{0}).run();
    }
    exec("COMMIT");
    // Runs only once COMMIT has succeeded; an exception from the hook can no longer undo the
    // write.
    if (wrote && afterWrite_) afterWrite_();
}

void Database::keepCount(std::function<std::int64_t()> now, std::function<void()> afterWrite) {
    now_ = std::move(now);
    afterWrite_ = std::move(afterWrite);
}

Acknowledged Database::acknowledged() {
    Statement select(*this, "SELECT writes, at FROM acknowledged WHERE id = 1");
    if (!select.step()) return {};
    return {select.number(0), select.number(1)};
}

void Database::rollback() {
    // SQLite ends the transaction itself after some errors, and autocommit is then on again, so
    // there is nothing to roll back. The result is ignored and nothing is thrown, which suits a
    // caller already handling an error.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Counts the rows of the latest INSERT, UPDATE or DELETE on this connection, so read it before
// another write runs.
int Database::changes() const { return sqlite3_changes(db_); }

void Database::fail(std::string_view what) const {
    // The message is that of the connection's latest call, so call this directly after the one
    // that failed.
    throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db_));
}

void restrictToOwner(const std::filesystem::path& databaseFile) {
    for (const char* part : {"", "-wal", "-shm"}) {
        std::filesystem::path path = databaseFile;
        // `+=` appends without a separator, giving "x.db-wal" beside "x.db".
        path += part;
        struct stat st {};
        // 077 picks the group and other bits: 0644 leaves 044 and is narrowed to 0600, while 0600
        // leaves 0 and is not touched. A journal that does not exist fails `stat` and is skipped.
        if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(path.c_str(), kOwnerOnlyFile);
    }
}

} // namespace server
