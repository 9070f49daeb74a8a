#include "database_copy.h"

#include "platform/core/log.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

namespace server {

namespace {

constexpr unsigned kOwnerOnly = 0600;
/// A copy waits this long for a writer that holds the file, in milliseconds.
constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kTempSuffix = ".tmp";

/// Flushes a file or a folder (after a rename, the folder holds the new name).
bool flush(const std::filesystem::path& path, int flags) {
    int fd = ::open(path.empty() ? "." : path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

/// A connection to an existing file, or null.
sqlite3* openExisting(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return db;
}

} // namespace

bool DatabaseCopy::take(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::filesystem::path temp = to;
    temp += kTempSuffix;
    // A temporary file left by a kill is overwritten; the copy is the owner's alone, like the database.
    int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) {
        error = "cannot create " + temp.string();
        return false;
    }
    ::close(fd);

    sqlite3* source = openExisting(from);
    sqlite3* target = nullptr;
    int rc = source ? sqlite3_open_v2(temp.c_str(), &target, SQLITE_OPEN_READWRITE, nullptr) : SQLITE_CANTOPEN;
    if (rc == SQLITE_OK) {
        // The temporary file needs no journal: it is flushed and renamed once whole.
        sqlite3_exec(target, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        // One step copies every page from one snapshot of the source, which writers do not wait for.
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(target);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) error = std::string("copy: ") + sqlite3_errstr(rc);
    } else {
        error = "cannot open " + (source ? temp : from).string();
    }
    sqlite3_close(source);
    sqlite3_close(target);
    bool ok = rc == SQLITE_DONE;
    if (ok && !(ok = flush(temp, O_RDONLY))) error = "cannot flush " + temp.string();
    if (ok && !(ok = ::rename(temp.c_str(), to.c_str()) == 0)) error = "cannot rename " + temp.string();
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    flush(to.parent_path(), O_RDONLY | O_DIRECTORY);
    return true;
}

std::optional<Acknowledged> DatabaseCopy::check(const std::filesystem::path& copy) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(copy, ec)) return std::nullopt;
    sqlite3* db = openExisting(copy);
    if (!db) return std::nullopt;
    std::optional<Acknowledged> held;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (verdict && std::string_view(verdict) == "ok") held.emplace();
    }
    sqlite3_finalize(statement);
    statement = nullptr;
    if (held) {
        if (sqlite3_prepare_v2(db, "SELECT writes, at FROM acknowledged WHERE id = 1", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            held->writes = sqlite3_column_int64(statement, 0);
            held->at = sqlite3_column_int64(statement, 1);
        } else {
            held.reset();
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return held;
}

DatabaseCopy::DatabaseCopy(std::filesystem::path primary, std::filesystem::path copy)
    : primary_(std::move(primary)), copy_(std::move(copy)), thread_([this] { run(); }) {}

DatabaseCopy::~DatabaseCopy() { stop(); }

void DatabaseCopy::written() {
    {
        std::lock_guard guard(lock_);
        due_ = true;
    }
    wake_.notify_one();
}

void DatabaseCopy::stop() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void DatabaseCopy::run() {
    std::unique_lock guard(lock_);
    for (;;) {
        wake_.wait(guard, [this] { return due_ || stopping_; });
        // The writes of the next moments go into the same copy.
        if (!stopping_) wake_.wait_for(guard, kInterval, [this] { return stopping_; });
        if (due_) {
            due_ = false;
            guard.unlock();
            std::string error;
            const bool copied = take(primary_, copy_, error);
            guard.lock();
            if (!copied) {
                mq::log::warn("backend: the database copy was not taken: {}", error);
                if (!stopping_) due_ = true;
            }
        }
        if (stopping_ && !due_) return;
    }
}

} // namespace server
