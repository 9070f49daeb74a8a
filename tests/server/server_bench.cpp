// moraquil-server-bench: the backend under a bounded load over loopback. It starts a
// backend on a fresh data folder, signs up the accounts and logs each in, then for a
// fixed time sends from every connection, one request after another: a login every
// 20th request, otherwise in turn a user update, a fee, a match result and a read.
// Each connection acts for its own accounts. At the end one line of JSON: requests,
// requests a second, the median and 99th percentile of logins and of the rest, and the
// failures (any transport failure or status other than 2xx); it exits 1 on a failure.

#include "server/backend.h"

#include <CLI/CLI.hpp>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

// A run has two phases, sign-up and timed load, each with one thread per connection and each
// joined before the next step. A Connection keeps its own HTTP client and accounts, and during the
// load writes to a Tally of its own, so that phase needs no lock. main merges the tallies once the
// threads have ended and works out the percentiles from the raw timings. The order matters within
// a connection too: a login supplies the token and the record that the other requests send.
constexpr int kLoginEvery = 20;
constexpr const char* kPassword = "bench-pass-word";

// The client's view of one user. A login replaces both token and record, and the replies to an
// update and a fee replace the record again.
struct Account {
    std::string id, token;
    json record;
};

// One connection's timings in milliseconds. Failed requests are timed as well, so the two lists
// together count every request sent in the load.
struct Tally {
    std::vector<double> logins, others;
    long failures = 0;
    std::string firstFailure;
};

/// The cores this process may run on (`taskset` narrows them).
int usableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
    // The fallback when the affinity can't be read; it ignores `taskset` and may be 0 if the count
    // is unknown.
    return static_cast<int>(std::thread::hardware_concurrency());
}

// Sorts the caller's list in place and picks the nearest rank, without interpolating. For 200
// values and 0.99 the index is 0.99 * 199 + 0.5 = 197.51, cut to 197, the third largest. An empty
// list gives 0.
double percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

/// One connection's requests for its accounts.
class Connection {
public:
    Connection(int port, int index) : client_("127.0.0.1", port), index_(index) {
        // Keeps one TCP connection open across requests; otherwise the timings would include a new
        // connection for each.
        client_.set_keep_alive(true);
        // As the game's client does: a request's body does not wait for the ack of its head.
        client_.set_tcp_nodelay(true);
        // A reply that stalls this long becomes a counted failure instead of holding up the join
        // at the end.
        client_.set_read_timeout(std::chrono::seconds(10));
    }

    // The number must be unique over all connections, since the account's names are built from it.
    // The account is stored before its login, which fills in the token and record through the
    // reference.
    bool signUp(int number, std::string& error) {
        const std::string gid = "bench-" + std::to_string(number);
        json user = {{"gid", gid},
                     {"username", "Bench " + std::to_string(number)},
                     {"hashid", "h" + gid},
                     {"password", kPassword},
                     {"isdeckupgraded", true}};
        // Timed only for the error message; sign-ups don't enter the tally.
        const auto start = Clock::now();
        auto res = client_.Post("/user/Signup", user.dump(), "application/json");
        if (!res || res->status != 200) {
            error = "sign-up: " + describe(res) + " after " +
                    std::to_string(std::chrono::duration<double>(Clock::now() - start).count()) + " s";
            return false;
        }
        accounts_.push_back({json::parse(res->body)["id"].get<std::string>(), "", json()});
        return login(accounts_.back(), error);
    }

    /// Requests one after another until `until`, timing each.
    void run(Clock::time_point until, Tally& tally) {
        // The deadline is checked between requests only, so the last one may finish after it.
        // Counting from 1 keeps the first request from being a login, which 0 would be.
        for (long n = 1; Clock::now() < until; ++n) {
            // Takes the accounts in turn. There must be at least one, or this divides by zero;
            // main sees to that by limiting the connections to the number of accounts.
            Account& account = accounts_[static_cast<std::size_t>(n) % accounts_.size()];
            std::string error;
            const auto start = Clock::now();
            // Multiples of 20 are also multiples of 4, so a login takes the place of an update: 20
            // requests are 1 login, 4 updates, 5 fees, 5 results and 5 reads.
            const bool isLogin = n % kLoginEvery == 0;
            const bool ok = isLogin ? login(account, error) : other(account, n, error);
            // Includes building the request's JSON and parsing the reply, not just the round trip.
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            (isLogin ? tally.logins : tally.others).push_back(ms);
            // Counts every failure but keeps the text of the first alone.
            if (!ok && tally.failures++ == 0) tally.firstFailure = error;
        }
    }

private:
    // The error code is read when there is no reply, the status otherwise; a long body is cut to
    // 200 characters to keep the message short.
    static std::string describe(const httplib::Result& res) {
        if (!res) return "no reply (" + httplib::to_string(res.error()) + ")";
        return std::to_string(res->status) + " " + res->body.substr(0, 200);
    }

    bool login(Account& account, std::string& error) {
        auto res =
            client_.Put("/user/login", json({{"id", account.id}, {"password", kPassword}}).dump(), "application/json");
        if (!res || res->status != 200) {
            error = "login: " + describe(res);
            return false;
        }
        account.token = res->get_header_value("X-Auth-Token");
        account.record = json::parse(res->body);
        return true;
    }

    // Needs a token from an earlier login. The remainder of n by 4 picks the request, and the
    // lambda notes its name and whether its reply is a user record for use after the call.
    bool other(Account& account, long n, std::string& error) {
        const httplib::Headers auth = {{"X-Auth-Token", account.token}};
        const char* what = "";
        bool keepsRecord = false;
        auto send = [&]() -> httplib::Result {
            switch (n % 4) {
            case 0:
                what = "update";
                keepsRecord = true;
                // The whole record, as the game posts it after a change on the device.
                account.record["nickname"] = "B" + std::to_string(n % 1000);
                account.record["squadpoints"] = static_cast<double>(n % 500);
                return client_.Post("/user/update", auth, account.record.dump(), "application/json");
            case 1:
                what = "fee";
                // The fee changes the stored user, so the record in the reply must be kept, or the
                // next update would post one from before the fee.
                keepsRecord = true;
                return client_.Post("/user/deductcurrency", auth,
                                    json({{"userid", account.id}, {"ingameBetAmount", 1}}).dump(), "application/json");
            case 2: {
                what = "result";
                // The connection's index and n together make an id that doesn't recur within the
                // run, so no result is taken for a repeat. The figures agree with each other: a
                // four and a six make 10 of the 14 runs.
                json result = {
                    {"userId", account.id},   {"resultId", "bench-" + std::to_string(index_) + "-" + std::to_string(n)},
                    {"numOfBallsBowled", 12}, {"totalRuns", 14},
                    {"currentFours", 1},      {"currentSixes", 1},
                    {"wicketsTaken", 1},      {"isWin", n % 3 == 0}};
                return client_.Post("/exhibitionresult", auth, result.dump(), "application/json");
            }
            default:
                what = "read";
                return client_.Get("/getad/" + account.id, auth);
            }
        };
        const httplib::Result res = send();
        // Accepts any 2xx status here, while sign-up and login insist on 200.
        if (res && res->status / 100 == 2) {
            if (keepsRecord) account.record = json::parse(res->body);
            return true;
        }
        error = std::string(what) + ": " + describe(res);
        return false;
    }

    httplib::Client client_;
    int index_;
    // Filled during sign-up and then used by the load thread of the same connection; the two
    // phases never overlap.
    std::vector<Account> accounts_;
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"The backend under a bounded load over loopback", "moraquil-server-bench"};
    int accounts = 200, connections = 32, seconds = 30;
    std::string content = MQ_CONTENT_DIR;
    app.add_option("--accounts", accounts, "Accounts signed up before the load")->check(CLI::Range(1, 10000));
    app.add_option("--connections", connections, "Connections sending at once")->check(CLI::Range(1, 100));
    app.add_option("--seconds", seconds, "How long the load lasts")->check(CLI::Range(1, 600));
    app.add_option("--content", content, "Content folder (default the one of the source tree)");
    // A request for help also arrives as a ParseError; exit() prints the fitting text and gives
    // the exit code.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) { return app.exit(e); }
    // Leaves each connection at least one account. With 200 accounts and 32 connections, the first
    // 8 get 7 each and the other 24 get 6.
    connections = std::min(connections, accounts);

    // The process id keeps two benches running at once apart; the removal clears what an earlier
    // process with the same id may have left.
    const fs::path folder = fs::temp_directory_path() / ("moraquil-server-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    int status = 1;
    {
        // Lives in its own block so that it is destroyed before the folder holding its database is
        // removed.
        server::Backend backend({server::Backend::databaseIn(folder), content, 0, {}, {}});
        std::string error;
        if (!backend.start(error)) {
            std::fprintf(stderr, "moraquil-server-bench: %s\n", error.c_str());
            return 1;
        }

        std::vector<std::unique_ptr<Connection>> pool;
        // The pool is complete before any thread starts, so the threads can look up their
        // connection without a lock.
        for (int c = 0; c < connections; ++c) pool.push_back(std::make_unique<Connection>(backend.port(), c));
        std::mutex errorLock;
        std::string setUpError;
        std::vector<std::thread> threads;
        for (int c = 0; c < connections; ++c)
            threads.emplace_back([&, c] {
                // Steps by the number of connections, so the threads share out the account numbers
                // without overlap.
                for (int a = c; a < accounts; a += connections) {
                    std::string why;
                    if (!pool[static_cast<std::size_t>(c)]->signUp(a, why)) {
                        std::lock_guard guard(errorLock);
                        // The first error is kept, and the failing thread gives up while the
                        // others carry on until the join.
                        if (setUpError.empty()) setUpError = why;
                        return;
                    }
                }
            });
        for (auto& thread : threads) thread.join();
        threads.clear();
        if (!setUpError.empty()) {
            std::fprintf(stderr, "moraquil-server-bench: setting up: %s\n", setUpError.c_str());
            backend.stop();
            fs::remove_all(folder);
            return 1;
        }

        // Sized once, before the threads take references to the elements; growing it later would
        // invalidate them.
        std::vector<Tally> tallies(static_cast<std::size_t>(connections));
        const auto start = Clock::now();
        const auto until = start + std::chrono::seconds(seconds);
        for (int c = 0; c < connections; ++c)
            threads.emplace_back(
                [&, c] { pool[static_cast<std::size_t>(c)]->run(until, tallies[static_cast<std::size_t>(c)]); });
        for (auto& thread : threads) thread.join();
        // Taken after the join, so it includes requests that ran past the deadline. The rate is
        // worked out from this and not from the length asked for.
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

        Tally all;
        for (auto& tally : tallies) {
            // The raw timings are merged because percentiles of separate connections can't be
            // combined into one for all.
            all.logins.insert(all.logins.end(), tally.logins.begin(), tally.logins.end());
            all.others.insert(all.others.end(), tally.others.begin(), tally.others.end());
            // With failures on several connections this is the one from the lowest index, not
            // necessarily the earliest.
            if (all.firstFailure.empty()) all.firstFailure = tally.firstFailure;
            all.failures += tally.failures;
        }
        const std::size_t requests = all.logins.size() + all.others.size();
        json line = {{"accounts", accounts},
                     {"connections", connections},
                     {"seconds", elapsed},
                     {"cores", usableCores()},
                     {"requests", requests},
                     {"requestsPerSecond", static_cast<double>(requests) / elapsed},
                     {"logins", all.logins.size()},
                     {"loginMedianMs", percentile(all.logins, 0.5)},
                     {"loginP99Ms", percentile(all.logins, 0.99)},
                     {"otherMedianMs", percentile(all.others, 0.5)},
                     {"otherP99Ms", percentile(all.others, 0.99)},
                     {"failures", all.failures}};
        if (!all.firstFailure.empty()) line["firstFailure"] = all.firstFailure;
        std::printf("%s\n", line.dump().c_str());
        // A run without a single request also counts as failed.
        status = all.failures == 0 && requests > 0 ? 0 : 1;
        // Closes the clients' open connections before the server is stopped.
        pool.clear();
        backend.stop();
    }
    fs::remove_all(folder);
    return status;
}
