#pragma once
// The game's backend: JSON over HTTP on a loopback port, with its accounts in a
// SQLite file. Each request is one transaction, answered 400 for a malformed body,
// 413 for an oversized one, 404 for a path it does not serve and 401 for a call made
// for a user without that user's token; a failed request changes nothing. What it
// acknowledged survives the process being killed. A recent copy of the database is kept
// beside it; a database that is damaged, or holds less than its copy, is kept aside and
// the copy restored.
//
// The game runs one inside itself; moraquil-server runs one alone.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {

struct BackendOptions {
    /// The database file (made with its folder when missing).
    std::filesystem::path databaseFile;
    /// The content folder whose card catalogue and team sheets the backend serves.
    std::filesystem::path contentRoot;
    /// The loopback port; 0 takes a free one.
    int port = 0;
    /// Unix seconds; the system clock when empty.
    std::function<std::int64_t()> now;
    /// Unpredictable bytes; libsodium's when empty.
    std::function<void(unsigned char*, std::size_t)> randomBytes;
    /// The length of a league or score window in seconds; 0 for a week.
    std::int64_t competitionSeconds = 0;
};

/// What the backend found of its database when it opened it.
struct Recovery {
    enum class Kind {
        /// The database was sound (or new, with no copy to restore).
        None,
        /// The database was damaged: the accounts are those of its copy.
        Restored,
        /// The database was damaged and no sound copy was there: the accounts start afresh.
        Lost,
    };
    Kind kind = Kind::None;
    /// With Restored, the time of the last write that the copy holds (Unix seconds, 0 when none).
    std::int64_t restoredAt = 0;
};

class Backend {
public:
    /// The database file under a data folder.
    static std::filesystem::path databaseIn(const std::filesystem::path& dataFolder);
    /// The copy kept of a database file.
    static std::filesystem::path copyOf(const std::filesystem::path& databaseFile);
    /// Bodies above this are answered 413, in bytes.
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    /// Repeatable bytes from a seed, for runs that must replay exactly (never for a real
    /// account: tokens made from it can be guessed).
    static std::function<void(unsigned char*, std::size_t)> seededRandom(std::uint64_t seed);

    explicit Backend(BackendOptions options);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    /// Opens the database, reads the catalogue and starts serving on 127.0.0.1 in a
    /// thread of its own. False, with a message in `error`, on failure.
    bool start(std::string& error);
    /// Serves on the calling thread until stop() (the stand-alone server).
    bool run(std::string& error);
    void stop();
    int port() const;
    /// "http://127.0.0.1:<port>".
    std::string baseUrl() const;
    /// What the last start found of the database.
    Recovery recovery() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace server
