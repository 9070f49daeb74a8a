#pragma once
// A recent copy of the database beside it, for when the file itself is damaged: the
// database stays the primary (what it acknowledged survives a kill on its own), and
// the copy is taken a few seconds after a write by a thread of its own, from a
// snapshot that does not hold up the writers. A copy is written whole to a temporary
// file and renamed into place, so that it is always either the old copy or the new.

#include "database.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace server {

class DatabaseCopy {
public:
    /// Copies are at most this far apart while writes go on.
    static constexpr std::chrono::milliseconds kInterval{2000};

    /// Copies `from` whole into `to`; false, with the reason, when it could not.
    static bool take(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
    /// What a sound copy holds; nothing when it is missing or does not pass the check.
    static std::optional<Acknowledged> check(const std::filesystem::path& copy);

    DatabaseCopy(std::filesystem::path primary, std::filesystem::path copy);
    ~DatabaseCopy();
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;

    /// A write was committed: a copy follows within the interval.
    void written();
    /// Takes the last copy that is due and ends the thread.
    void stop();

private:
    void run();

    std::filesystem::path primary_, copy_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace server
