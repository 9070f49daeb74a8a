#pragma once
// The backend's one lock over its database, with commits shared between requests. A
// commit waits for the disk (the journal is synchronised), which takes longer than
// most requests' own work; so a request that finds others waiting for the lock leaves
// its work uncommitted for the last of them to commit with theirs, and waits for that
// commit before it answers. Each request's work is a savepoint of its own: a failed
// one is undone alone. No answer goes out before what it stands on is on the disk.

#include "database.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace server {

class Transactions {
public:
    /// Requests whose work one commit may carry.
    static constexpr int kMostPerCommit = 64;

    explicit Transactions(Database& db) : db_(db) {}

    /// Runs `work` under the lock: its writes are kept when it returns true and undone when
    /// it returns false or throws (the exception goes on once the commit is done). Returns
    /// once they are committed; DatabaseError when the commit failed.
    void run(const std::function<bool()>& work);

private:
    void commit();

    Database& db_;
    std::mutex lock_;
    std::condition_variable committed_;
    std::atomic<int> waiting_{0};
    bool open_ = false;
    int members_ = 0;
    /// The commit that the open transaction will be, the last one done, and the last failed.
    std::uint64_t current_ = 1, done_ = 0, failed_ = 0;
};

} // namespace server
