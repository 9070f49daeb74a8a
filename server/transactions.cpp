/*
 * Runs a request's work in a savepoint of the open transaction, then commits for the group or
 * sleeps until a later member does. current_ numbers the batch: a sleeper keeps its number in
 * mine, and wakes once done_ reaches it. failed_ then tells whether that batch was lost.
 */
#include "transactions.h"

#include <exception>

namespace server {

void Transactions::run(const std::function<bool()>& work) {
    // Raised before locking, so the holder of the lock sees that another request is coming which
    // can commit for it.
    ++waiting_;
    std::unique_lock guard(lock_);
    --waiting_;
    if (!open_) {
        db_.begin();
        open_ = true;
        members_ = 0;
    }
    std::exception_ptr thrown;
    try {
        db_.exec("SAVEPOINT request");
        bool keep = false;
        try {
            keep = work();
        } catch (...) { thrown = std::current_exception(); }
        if (!keep) db_.exec("ROLLBACK TO request");
        db_.exec("RELEASE request");
    } catch (...) {
        // The savepoint itself failed: nothing of this transaction can be trusted.
        db_.rollback();
        open_ = false;
        failed_ = done_ = current_++;
        committed_.notify_all();
        throw;
    }
    ++members_;
    const std::uint64_t mine = current_;
    if (waiting_ > 0 && members_ < kMostPerCommit) {
        committed_.wait(guard, [&] { return done_ >= mine; });
    } else {
        commit();
    }
    if (failed_ == mine) throw DatabaseError("the commit failed");
    if (thrown) std::rethrow_exception(thrown);
}

void Transactions::commit() {
    try {
        db_.commit();
    } catch (const DatabaseError&) {
        db_.rollback();
        failed_ = current_;
    }
    open_ = false;
    done_ = current_++;
    committed_.notify_all();
}

} // namespace server
