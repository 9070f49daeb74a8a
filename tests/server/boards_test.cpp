// The boards, the weekly competitions and the social accounts over loopback: the boards
// rank stored figures of the accounts and the seeded players, registering takes the live
// window once, a finished window pays its block once by the server's own ranking (also
// across a restart), and the social look-up and delete act only for their caller.
#include "loopback_backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

using nlohmann::json;

namespace {

/// A Monday, 00:00 UTC.
constexpr std::int64_t kMonday = 1'798'416'000;
// Moving now forward by this much ends the window that was live and starts the next. The fixture's
// clock starts 60 seconds past kMonday, which is itself a multiple of 600.
constexpr std::int64_t kWindow = 600;

using loopback::Account;

// Fixture for the tests below. It signs accounts up through the inherited helpers, then talks to
// the backend over HTTP or, for states that play would take long to reach, edits its database
// between a stop and a start.
struct Boards : loopback::LoopbackBackend {
    Boards() : LoopbackBackend("boards", kMonday + 60, 5) {}

    /// Competition windows of this test's own short length.
    void adjustOptions(server::BackendOptions& options) override { options.competitionSeconds = kWindow; }

    // For requests that must succeed. Anything but a 200 is recorded as a failure without ending
    // the test, and a null value comes back. Checks that expect a refusal therefore call the
    // client directly and look at the status.
    json get(const std::string& path, const std::string& token = {}) {
        auto res = token.empty() ? client->Get(path) : client->Get(path, auth(token));
        EXPECT_TRUE(res && res->status == 200) << path << ": " << (res ? res->body : "no reply");
        return res && res->status == 200 ? json::parse(res->body) : json();
    }
    // Leaves judging the status to the caller, so refusals can be tested too. No reply gives -1,
    // which matches no HTTP status, and a body that is not JSON gives a discarded value instead of
    // an exception.
    std::pair<int, json> post(const std::string& path, const json& body, const std::string& token) {
        auto res = client->Post(path, auth(token), body.dump(), "application/json");
        if (!res) return {-1, json()};
        return {res->status, json::parse(res->body, nullptr, false)};
    }
    // Asks the backend each time, so the answer follows the clock. A test keeps the id in a
    // variable before it moves now, because afterwards this returns the next window's id.
    std::string liveLeague() { return get("/new_config")["leagueDetail"]["leagueid"]; }

    /// Puts accounts straight into the database, each with those weekly points (the backend stopped).
    void fillBoard(const std::string& windowId, int players, int points) {
        // The client goes before the backend it talks to, and the backend before the database is
        // opened here. The start at the end serves the same folder again, and tokens handed out
        // earlier still work.
        client.reset();
        backend.reset();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(server::Backend::databaseIn(folder).c_str(), &db), SQLITE_OK);
        // Each filler has its own id, gid and seq: number 3 is filler-3 with gid g-filler-3 and
        // seq 1003, so it cannot collide with the accounts signed up as g-1 or g-2. One exec runs
        // both statements, the user row first.
        for (int i = 0; i < players; ++i) {
            const std::string id = "filler-" + std::to_string(i);
            const std::string sql =
                "INSERT INTO users (id, gid, password_hash, record) VALUES ('" + id + "', 'g-" + id + "', 'x', '" +
                json({{"id", id}, {"username", "Filler " + std::to_string(i)}}).dump() +
                "'); INSERT INTO weekly_entries (competition, window_id, user_id, points, seq) VALUES ('league', '" +
                windowId + "', '" + id + "', " + std::to_string(points) + ", " + std::to_string(1000 + i) + ");";
            // A fatal assertion leaves only the function it stands in and needs a void return
            // type, which is why this helper returns nothing.
            ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        }
        sqlite3_close(db);
        start();
    }

    /// Sets an account's coins straight in the database, as a grant would have (the backend stopped).
    void storeCoins(const Account& account, int coins) {
        client.reset();
        backend.reset();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(server::Backend::databaseIn(folder).c_str(), &db), SQLITE_OK);
        // json_set replaces the one field inside the stored JSON record and leaves the rest of the
        // account as it was.
        const std::string sql = "UPDATE users SET record = json_set(record, '$.coins', " + std::to_string(coins) +
                                ") WHERE id = '" + account.id + "';";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        start();
    }
};

// Compares neighbours only, which is enough for a whole list. Ties pass: 9, 9, 4 is in order,
// while 4, 9 is not. A list of no or one entry passes as well, so callers check the size or
// emptiness separately.
template <class F>
bool bestFirst(const json& list, F value) {
    for (std::size_t i = 1; i < list.size(); ++i)
        if (value(list[i - 1]) < value(list[i])) return false;
    return true;
}

} // namespace

TEST_F(Boards, BoardsRankStoredTotalsBestFirstAndNameNoSocialId) {
    Account a = signUp("g-1", "Newcomer");
    const json global = get("/global_leaderboard/");
    struct List {
        const char* key;
        const char* value;
    };
    // Each board is paired with the field it ranks by, so one loop checks all four.
    for (const auto& [key, value] : {List{"GlobalLeaderboardSixData", "six"}, List{"GlobalLeaderboardFourData", "four"},
                                     List{"GlobalLeaderboardWicketsTakenData", "wicketstaken"},
                                     List{"GlobalLeaderboardTotalrunsData", "totalruns"}}) {
        SCOPED_TRACE(key);
        const json& list = global[key];
        ASSERT_TRUE(list.is_array());
        EXPECT_EQ(list.size(), 40u) << "every seeded player has figures; the newcomer has none";
        // The init-capture copies value into v, since a structured binding cannot be captured by
        // name before C++20.
        EXPECT_TRUE(bestFirst(list, [v = value](const json& row) { return row[v].get<int>(); }));
        for (const auto& row : list) EXPECT_NE(row["userid"], a.id);
    }
    const json league = get("/league_leaderboard/");
    const json score = get("/score_leaderboard/");
    // These lists may be empty, so only their type is checked; the score boards below must have
    // rows.
    for (const char* key : {"LeagueLeaderboardTotalLeagueWonData", "LeagueLeaderboardTotalLeagueMatchWonData",
                            "LeagueLeaderboardTotalLeagueMatchPlayed", "LeagueLeaderboardTotalLeagueRunsData"})
        EXPECT_TRUE(league[key].is_array()) << key << " is a list, never absent";
    for (const char* key : {"ScoreLeaderboardSixData", "ScoreLeaderboardFourData", "ScoreLeaderboardRunsData",
                            "ScoreLeaderboardScoreData"})
        EXPECT_FALSE(score[key].empty()) << key;
    EXPECT_TRUE(bestFirst(score["ScoreLeaderboardScoreData"], [](const json& r) { return r["score"].get<int>(); }));

    // The seeded friends hold social ids; no board or weekly row tells them.
    for (const std::string path : {"/global_leaderboard/", "/league_leaderboard/", "/score_leaderboard/",
                                   "/show/league_weekly", "/show/score_weekly"}) {
        // Read as raw text, not parsed, so that the search covers every field at any depth.
        auto res = client->Get(path);
        ASSERT_TRUE(res);
        // Two searches: the first finds the field's name even with an empty value, the second
        // finds a seeded player's id even under another name.
        EXPECT_EQ(res->body.find("fbid"), std::string::npos) << path;
        EXPECT_EQ(res->body.find("4b1e9f0c2d7a4e15a8c36b90d2f17e44"), std::string::npos) << path;
    }
}

TEST_F(Boards, RegisteringTakesOnlyTheLiveWindowAndOnlyOnce) {
    Account a = signUp("g-1", "Asha"), b = signUp("g-2", "Bela");
    const std::string live = liveLeague();
    const json before = get("/show/league_weekly");
    EXPECT_EQ(before.size(), 40u);
    EXPECT_TRUE(bestFirst(before, [](const json& r) { return r["leaguepoints"].get<int>(); }));

    // The account and token are right here and only the window is wrong, which gives 409. The next
    // request has the right window but another account's token, which gives 401.
    EXPECT_EQ(post("/user/leagueregister", {{"userid", a.id}, {"leagueid", "league-600s-1"}}, a.token).first, 409);
    EXPECT_EQ(post("/user/leagueregister", {{"userid", a.id}, {"leagueid", live}}, b.token).first, 401);
    auto [status, user] = post("/user/leagueregister", {{"userid", a.id}, {"leagueid", live}}, a.token);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(user["leagueid"], live);
    EXPECT_EQ(user["coins"], 2000) << "the entry is free";
    auto [again, same] = post("/user/leagueregister", {{"userid", a.id}, {"leagueid", live}}, a.token);
    EXPECT_EQ(again, 200);
    EXPECT_EQ(same, user) << "registering again changes nothing";

    const json board = get("/show/league_weekly");
    // The 40 rows seen before registering plus the new entrant.
    ASSERT_EQ(board.size(), 41u);
    EXPECT_EQ(board.back()["userid"], a.id) << "a new entrant comes after everyone with points";
    EXPECT_EQ(board.back()["leaguepoints"], 0);
    EXPECT_EQ(board.back()["username"], "Asha");

    const json scoreBoard = get("/show/score_weekly");
    EXPECT_EQ(scoreBoard.size(), 40u) << "the score chase has a board of its own";
}

TEST_F(Boards, AFinishedWindowPaysItsBlockOnceByTheServersRanking) {
    Account a = signUp("g-1", "Asha");
    const std::string live = liveLeague();
    ASSERT_EQ(post("/user/leagueregister", {{"userid", a.id}, {"leagueid", live}}, a.token).first, 200);
    // The body asks for block 0, the best one, while the account will finish 41st. The payment
    // checked below shows that this number is not what decides.
    const json claim = {{"userid", a.id}, {"block", 0}, {"leagueid", live}};
    EXPECT_EQ(client->Get("/user/claimleaguereward/" + live)->status, 404) << "the window still runs";
    EXPECT_EQ(post("/claim/league_weekly", claim, a.token).first, 404);

    // The backend follows the fixture's clock without a restart, so the reward path that answered
    // 404 above now answers 200.
    now += kWindow;
    EXPECT_NE(liveLeague(), live) << "the next window has a new id";
    const json details = get("/user/claimleaguereward/" + live);
    ASSERT_EQ(details["leagueReward"].size(), 5u);
    EXPECT_EQ(details["leagueReward"][0]["cards"].size(), 2u);
    ASSERT_EQ(details["leagueWeeklyLeaderboard"].size(), 41u);
    EXPECT_EQ(details["leagueWeeklyLeaderboard"].back()["userid"], a.id);

    // Taken after the window closed and just before the claim, so the differences below are the
    // payment alone.
    const json before = record(a);
    // Rank 41 is in the block of places 26-50, whatever block the body names.
    auto [status, paid] = post("/claim/league_weekly", claim, a.token);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(paid["coins"], before["coins"].get<int>() + 600);
    EXPECT_EQ(paid["cash"], before["cash"].get<int>() + 5);
    // Passes whether the field is missing or present as null.
    EXPECT_FALSE(paid.contains("leagueid") && !paid["leagueid"].is_null()) << "the league id is cleared";

    EXPECT_EQ(post("/claim/league_weekly", claim, a.token).second, paid) << "a repeat pays nothing";
    start();
    EXPECT_EQ(post("/claim/league_weekly", claim, a.token).second, paid) << "nor after a restart";
    // Equal replies could come from a stored answer, so the account itself is read to show that
    // its coins did not rise again.
    EXPECT_EQ(record(a)["coins"], paid["coins"]);
}

TEST_F(Boards, ThePlayerOutsideEveryBlockIsPaidNothingAndReleased) {
    Account a = signUp("g-1", "Asha");
    const std::string live = liveLeague();
    ASSERT_EQ(post("/user/leagueregister", {{"userid", a.id}, {"leagueid", live}}, a.token).first, 200);
    // Seventy fillers with 99 points join the 40 seeded players, and the account with 0 points
    // comes last of 111, below the last paid place. They must be added under the live id before
    // the clock moves.
    fillBoard(live, 70, 99);
    now += kWindow;
    const json details = get("/user/claimleaguereward/" + live);
    ASSERT_EQ(details["leagueWeeklyLeaderboard"].size(), 111u);
    const json before = record(a);
    // A claim that earns nothing still succeeds with 200, because it also has to clear the league
    // id, as checked at the end.
    auto [status, after] = post("/claim/league_weekly", {{"userid", a.id}, {"block", -1}, {"leagueid", live}}, a.token);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(after["coins"], before["coins"]);
    EXPECT_EQ(after["inventory"], before["inventory"]);
    EXPECT_TRUE(!after.contains("leagueid") || after["leagueid"].is_null());
}

TEST_F(Boards, TheLeaderTakesTheFirstBlockWithItsCards) {
    Account a = signUp("g-1", "Asha");
    const std::string live = liveLeague();
    ASSERT_EQ(post("/user/leagueregister", {{"userid", a.id}, {"leagueid", live}}, a.token).first, 200);
    client.reset();
    backend.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(server::Backend::databaseIn(folder).c_str(), &db), SQLITE_OK);
    // The account entered the league only, so selecting by user alone touches a single row. The
    // 500 points must beat every seeded player, or the first block's payment checked below would
    // not match.
    const std::string sql = "UPDATE weekly_entries SET points = 500 WHERE user_id = '" + a.id + "'";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    start();
    now += kWindow;
    // The number of cards is taken from the announced first block, so the inventory check follows
    // the reward table. The claim names block 4, the last of the five, and is still paid as first.
    const json cards = get("/user/claimleaguereward/" + live)["leagueReward"][0]["cards"];
    const json before = record(a);
    auto [status, paid] = post("/claim/league_weekly", {{"userid", a.id}, {"block", 4}, {"leagueid", live}}, a.token);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(paid["coins"], before["coins"].get<int>() + 5000);
    EXPECT_EQ(paid["cash"], before["cash"].get<int>() + 50);
    EXPECT_EQ(paid["inventory"].size(), before["inventory"].size() + cards.size()) << "new cards join the reserve";
    EXPECT_EQ(paid["inventorycount"], paid["inventory"].size());
}

TEST_F(Boards, TheSocialLookUpAndDeleteActOnlyForTheirCaller) {
    Account a = signUp("g-1", "Asha"), b = signUp("g-2", "Bela");
    // The first id belongs to nobody yet; the second is held by a seeded player.
    const std::string social = "0123456789abcdef0123456789abcdef";
    const std::string friendId = "4b1e9f0c2d7a4e15a8c36b90d2f17e44";
    EXPECT_EQ(client->Get("/user/fbaccount/" + social)->status, 401) << "a token is needed";
    EXPECT_EQ(client->Get("/user/fbaccount/" + social, auth(a.token))->body, "null");

    json update = record(a);
    update["fbid"] = friendId;
    // Indexing a missing key on this temporary yields null, so the comparison with an empty json
    // accepts both an absent and a null field.
    EXPECT_EQ(post("/user/update", update, a.token).second["fbid"], json()) << "a seeded player's id is not taken";
    EXPECT_EQ(client->Get("/user/fbaccount/" + friendId, auth(a.token))->body, "null");
    update["fbid"] = social;
    EXPECT_EQ(post("/user/update", update, a.token).second["fbid"], social);
    json taken = record(b);
    taken["fbid"] = social;
    EXPECT_EQ(post("/user/update", taken, b.token).second["fbid"], json()) << "another account holds it";

    // The order matters from here on. The same delete is refused now and accepted after the caller
    // has looked the account up by its social id.
    EXPECT_EQ(client->Put("/user/delete/" + a.id, auth(b.token), "", "application/json")->status, 403)
        << "no look-up found it";
    const json found = get("/user/fbaccount/" + social, b.token);
    EXPECT_EQ(found["id"], a.id);
    EXPECT_FALSE(found.contains("password"));
    // Having made a look-up does not let the caller delete its own account.
    EXPECT_EQ(client->Put("/user/delete/" + b.id, auth(b.token), "", "application/json")->status, 403);
    EXPECT_EQ(client->Put("/user/delete/" + a.id, auth(b.token), "", "application/json")->status, 200);
    EXPECT_EQ(client->Get("/user/gplay/g-1")->status, 404) << "the account is gone";
    EXPECT_EQ(record(b)["fbid"], social) << "its social id moved to the caller";
    EXPECT_EQ(client->Put("/user/delete/" + a.id, auth(b.token), "", "application/json")->status, 403);
}

TEST_F(Boards, KeepingTheCloudSaveMovesTheDeviceToThatAccount) {
    Account cloud = signUp("g-1", "Asha"), local = signUp("g-2", "Asha on the tablet");
    const std::string social = "0123456789abcdef0123456789abcdef";
    // 7777 differs from the 2000 coins of a fresh account and from the 1 sent later, so the final
    // figure shows which source was kept.
    storeCoins(cloud, 7777);
    json update = record(cloud);
    update["fbid"] = social;
    ASSERT_EQ(post("/user/update", update, cloud.token).first, 200);

    // Names the cloud account's id but is posted with the local account's token. The first try is
    // refused; the look-up in between makes the identical request succeed.
    json sent = record(cloud);
    sent["coins"] = 1;
    EXPECT_EQ(post("/user/update", sent, local.token).first, 401) << "no look-up: not the caller's account";
    const json found = get("/user/fbaccount/" + social, local.token);
    const json localBefore = record(local);
    auto [status, moved] = post("/user/update", sent, local.token);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(moved["id"], cloud.id);
    EXPECT_EQ(moved["coins"], 7777) << "the cloud account's stored figures stay";
    EXPECT_EQ(get("/getad/" + cloud.id, local.token)["userid"], cloud.id) << "the device's token acts for it";

    // g-2 is the id the local account signed up with, so finding the cloud account here shows that
    // the link has moved.
    auto lookUp = client->Get("/user/gplay/g-2");
    ASSERT_TRUE(lookUp && lookUp->status == 200);
    EXPECT_EQ(json::parse(lookUp->body)["id"], cloud.id) << "the device's games-service id leads to it";
    const json localAfter = record(local);
    EXPECT_EQ(localAfter["coins"], localBefore["coins"]) << "the local account is kept untouched";
}
