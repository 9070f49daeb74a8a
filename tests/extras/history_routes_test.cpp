// The match history and the rematch over loopback: each list holds the newest ten rows
// that results against another squad wrote, seen from the viewer's side, only for his
// own token; a rematch finds the squad of that id, never the caller's own.
#include "history_requests.h"
#include "server/backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;
using history_test::Account;
using nlohmann::json;

namespace {

// Runs a real backend on a port the system picks, with a cleared database folder for each test,
// and drives it over HTTP through HistoryClient. The tests sign up accounts, write history rows by
// playing chases and read them back as each viewer, or ask for a rematch by squad id. The
// backend's clock stands still at this value, so that clock alone cannot tell newer rows from
// older ones.
constexpr std::int64_t kNow = 1'798'400'000;

// The wrappers forward to client, which exists from the end of SetUp until TearDown. SetUp asserts
// the start first, because the client needs the port that the running backend reports.
struct History : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("mq_history_" + std::to_string(::getpid()));
    std::unique_ptr<server::Backend> backend;
    std::unique_ptr<history_test::HistoryClient> client;
    // A fixed seed makes this generator's bytes repeat from run to run. The backend's random
    // source calls back into this member, so it must stay alive until TearDown has reset the
    // backend.
    std::mt19937 random{7};

    void SetUp() override {
        // The name holds only the process id, so tests of one process share the folder; clearing
        // it here keeps an earlier test's rows out.
        fs::remove_all(folder);
        server::BackendOptions options{server::Backend::databaseIn(folder), MQ_CONTENT_DIR, 0, [] { return kNow; },
                                       [this](unsigned char* bytes, std::size_t size) {
                                           for (std::size_t i = 0; i < size; ++i)
                                               bytes[i] = static_cast<unsigned char>(random());
                                       }};
        backend = std::make_unique<server::Backend>(options);
        std::string error;
        ASSERT_TRUE(backend->start(error)) << error;
        client = std::make_unique<history_test::HistoryClient>(backend->port());
    }
    void TearDown() override {
        // The client goes first, then the backend, so neither is still running when the database
        // folder is deleted.
        client.reset();
        backend.reset();
        fs::remove_all(folder);
    }

    Account signUp(const std::string& gid) { return client->signUp(gid, "Player " + gid); }
    std::pair<int, json> get(const std::string& path, const std::string& token) { return client->get(path, token); }
    int post(const std::string& path, const json& body, const std::string& token) {
        return client->post(path, body, token);
    }
    void chase(const Account& a, const std::string& defender, bool won, const std::string& resultId) {
        client->chase(a, defender, won, resultId);
    }
    std::string seededOpponent(const Account& a) { return client->seededOpponent(a).first; }
};

} // namespace

TEST_F(History, EachListHoldsTheNewestTenRowsSeenFromTheViewersSide) {
    Account a = signUp("g-a");
    Account b = signUp("g-b");
    auto [none, empty] = get("/match_history/fetch/" + a.id, a.token);
    ASSERT_EQ(none, 200);
    EXPECT_EQ(empty["playedbyme"], json::array()) << "an empty list is [], never absent";
    EXPECT_EQ(empty["playedagainstme"], json::array());

    const std::string seeded = seededOpponent(a);
    ASSERT_FALSE(seeded.empty());
    chase(a, b.id, true, "first");
    // With the chase before and the one after this loop, a has twelve rows: first, s0 to s9 and
    // last. The newest ten are last, then s9 down to s1, so s0 drops out as well. Even numbers
    // win, which makes mine[1] the lost s9 and mine[2] the won s8.
    for (int i = 0; i < 10; ++i) chase(a, seeded, i % 2 == 0, "s" + std::to_string(i));
    chase(a, b.id, false, "last");
    chase(b, a.id, true, "b-won");

    auto [status, history] = get("/match_history/fetch/" + a.id, a.token);
    ASSERT_EQ(status, 200);
    const json& mine = history["playedbyme"];
    ASSERT_EQ(mine.size(), 10u) << "ten at most: the first chase is gone";
    EXPECT_EQ(mine[0]["defenderid"], b.id) << "newest first";
    EXPECT_EQ(mine[0]["defendername"], "Player g-b");
    EXPECT_FALSE(mine[0]["winstatus"]);
    // 30 runs, 2 fours, 1 six: 60 + 8 + 6 coins; a win adds the medium bonus of 250.
    EXPECT_EQ(mine[0]["coins"], 74);
    EXPECT_EQ(mine[0]["experience"], 10);
    EXPECT_EQ(mine[1]["defenderid"], seeded);
    EXPECT_FALSE(mine[1]["winstatus"]) << "the last chase against the seeded squad was lost";
    EXPECT_TRUE(mine[2]["winstatus"]);
    EXPECT_EQ(mine[2]["coins"], 324);
    EXPECT_EQ(mine[2]["experience"], 30);
    EXPECT_GT(mine[1]["defendertotalexperience"].get<int>(), 0) << "a seeded player's TR points";
    for (const auto& row : mine) EXPECT_EQ(row["challengerid"], a.id);

    const json& against = history["playedagainstme"];
    ASSERT_EQ(against.size(), 1u);
    EXPECT_EQ(against[0]["challengerid"], b.id);
    EXPECT_EQ(against[0]["challengername"], "Player g-b");
    EXPECT_FALSE(against[0]["challengerwinstatus"]) << "b won, so the viewer lost";
    EXPECT_EQ(against[0]["challengercoins"], 0) << "his squad played, he was paid nothing";

    auto [theirs, bHistory] = get("/match_history/fetch/" + b.id, b.token);
    ASSERT_EQ(theirs, 200);
    // Only a's two chases against b count here, newest first, so index 0 is the one called last
    // and index 1 the one called first. The chases against the seeded squad belong to another
    // defender.
    ASSERT_EQ(bHistory["playedagainstme"].size(), 2u);
    EXPECT_TRUE(bHistory["playedagainstme"][0]["challengerwinstatus"]) << "a lost his last chase against b";
    EXPECT_EQ(bHistory["playedbyme"][0]["coins"], 324);

    EXPECT_EQ(get("/match_history/fetch/" + a.id, b.token).first, 401) << "only his own token";
    EXPECT_EQ(get("/match_history/fetch/" + a.id, "").first, 401);
}

// Refusals come first: 401 without a token, 400 for the caller's own id, 404 for an unknown one.
// Then a signed-up player and a seeded squad must both be found by id, each with a deck of eleven.
TEST_F(History, ARematchFindsTheSquadOfThatIdAndNeverTheCallersOwn) {
    Account a = signUp("g-a");
    Account b = signUp("g-b");
    EXPECT_EQ(get("/match/rematch/" + b.id, "").first, 401);
    EXPECT_EQ(get("/match/rematch/" + a.id, a.token).first, 400);
    EXPECT_EQ(get("/match/rematch/no-such-id", a.token).first, 404);

    const std::string seeded = seededOpponent(a);
    ASSERT_FALSE(seeded.empty());
    for (const std::string& id : {b.id, seeded}) {
        auto [status, reply] = get("/match/rematch/" + id, a.token);
        ASSERT_EQ(status, 200) << id;
        EXPECT_EQ(reply["opponent"]["_id"], id);
        EXPECT_EQ(reply["opponent"]["deck"].size(), 11u);
        EXPECT_EQ(reply["opponent"].value("fbid", ""), "");
        EXPECT_GE(reply["challenge"]["balls"].get<int>(), 12);
        EXPECT_FALSE(reply["challenge"].value("_id", "").empty()) << "a fresh chase";
    }
    // It charges nothing: a result still needs its own paid match.
    EXPECT_EQ(post("/challengemoderesult", {{"userId", a.id}, {"defenderId", b.id}, {"resultId", "x"}}, a.token), 409);
}
