// Matches against another player's squad, over loopback: the opponent (another account or
// a seeded player) is never the caller and names eleven catalogue cards whose squad points it
// carries, a result needs a paid match and closes it,
// a repeated result is credited once, a prize above the stake's row is refused, and
// the recent results, the history and the record against a friend follow the results of
// chases and exhibitions alike.
#include "foundation/card_catalogue.h"
#include "loopback_backend.h"
#include "teams/model/squad_point_model.h"
#include "teams/model/squad_points_logic.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The tests play both sides of a match through HTTP: they sign up accounts, pay for a match with
// deduct, post its result and then read the boards and histories that should follow from it. A
// match result depends on that order, because the server accepts a chase or score result only
// against a payment not yet used up. The result id ties retries together, so the tests choose ids
// with care: the same one means a repeat, a new one a new match. Balances and wins are compared
// with the stored record, not only with the reply.
constexpr std::int64_t kNow = 1'798'400'000;

using loopback::Account;

// Unlike a fixture with one fixed user, this leaves sign-up to the tests, and the helpers take the
// account or token to act for, so a test can send one user's data with another's token.
struct Versus : loopback::LoopbackBackend {
    Versus() : LoopbackBackend("versus", kNow, 5) {}

    std::pair<int, json> post(const std::string& path, const json& body, const std::string& token) {
        auto res = client->Post(path, auth(token), body.dump(), "application/json");
        // Status -1 stands for no reply at all, so a dead connection can't be mistaken for a
        // refusal. A body that isn't JSON becomes a discarded value and doesn't throw.
        if (!res) return {-1, json()};
        return {res->status, json::parse(res->body, nullptr, false)};
    }
    std::pair<int, json> get(const std::string& path, const std::string& token) {
        auto res = client->Get(path, auth(token));
        if (!res) return {-1, json()};
        return {res->status, json::parse(res->body, nullptr, false)};
    }
    // Pays for a match and so opens the way for one result. A stake of 0 opens a match just as
    // well, which most tests use when the coins don't matter. Only the status is returned.
    int deduct(const Account& a, int coins, int cash = 0) {
        return post("/user/deductcurrency",
                    {{"userid", a.id},
                     {"ingameBetAmount", coins},
                     {"premiumBetAmount", cash},
                     {"stadiumNormalCost", 0},
                     {"stadiumPremiumCost", 0}},
                    a.token)
            .first;
    }
    // The innings is fixed at 30 runs with 2 fours and a six, so the performance reward is the
    // same in each test. An empty defender names no opponent.
    json chase(const Account& a, bool won, int prize, const std::string& resultId, const std::string& defender = "") {
        return {{"userId", a.id},        {"defenderId", defender}, {"totalRuns", 30},     {"currentFours", 2},
                {"currentSixes", 1},     {"difficulty", 1},        {"isWager", true},     {"isWin", won},
                {"betWinAmount", prize}, {"wicketsLeft", 2},       {"resultId", resultId}};
    }
};

} // namespace

TEST_F(Versus, TheWagerOpponentIsNeverTheCallerAndNamesElevenCatalogueCards) {
    Account a = signUp("g-a");
    // A second real account, so that the opponent found may be a player and not only a seeded one.
    Account b = signUp("g-b");
    EXPECT_EQ(post("/wager/match", {{"id", a.id}}, "not-a-token").first, 401);

    std::ifstream file(fs::path(MQ_CONTENT_DIR) / "tables/Cards.json");
    std::set<std::string> catalogue;
    for (const auto& card : json::parse(file)) catalogue.insert(card["id"].get<std::string>());
    auto cards = model::loadCardCatalogue(MQ_CONTENT_DIR);
    ASSERT_TRUE(cards && cards->cards);
    // Indexes the cards by id for the lookups with at() further down, which throw if an id is
    // missing.
    for (const auto& c : *cards->cards) cards->dictCards.emplace(*c->id, c);
    const auto settings = model::SquadPointModel::load(MQ_CONTENT_DIR);
    ASSERT_TRUE(settings);
    // Each difficulty is asked for twice, since the opponent may differ from call to call.
    for (int difficulty : {0, 1, 2, 0, 1, 2}) {
        auto [status, reply] =
            post("/wager/match", {{"id", a.id}, {"challengeDifficulty", difficulty}, {"challengeLength", 1}}, a.token);
        ASSERT_EQ(status, 200);
        const std::string found = reply["opponent"]["_id"];
        EXPECT_NE(found, a.id) << "never the caller";
        // rfind with position 0 is a test for the prefix alone. Apart from b, only seeded players
        // can be found, because a is the caller.
        EXPECT_TRUE(found == b.id || found.rfind("seed-", 0) == 0) << found;
        EXPECT_GE(reply["opponent"]["level"].get<int>(), 1);
        EXPECT_FALSE(reply["opponent"].value("createdAt", "").empty());
        EXPECT_EQ(reply["opponent"].value("fbid", ""), "") << "social ids stay on their device";
        ASSERT_EQ(reply["opponent"]["deck"].size(), 11u);
        for (const auto& entry : reply["opponent"]["deck"]) EXPECT_TRUE(catalogue.count(entry["cid"]));
        if (found.rfind("seed-", 0) == 0) {
            // A seeded squad's points are measured from its eleven, as a player's own are.
            std::vector<model::CardRef> eleven;
            for (const auto& entry : reply["opponent"]["deck"]) eleven.push_back(cards->dictCards.at(entry["cid"]));
            // The server's figure is compared with the same logic run here on the eleven cards,
            // using the settings loaded from the same content folder.
            EXPECT_FLOAT_EQ(
                reply["opponent"]["squadpoints"].get<float>(),
                SquadPointsLogic::squadPointsOfEleven(eleven, settings->numberOfBatsman, settings->dividend));
        }
        const json& c = reply["challenge"];
        EXPECT_EQ(c["difficulty"], difficulty);
        EXPECT_EQ(c["length"], 1);
        EXPECT_GE(c["balls"].get<int>(), 12);
        EXPECT_LE(c["balls"].get<int>(), 18);
        EXPECT_GE(c["wickets"].get<int>(), 3);
        EXPECT_LE(c["wickets"].get<int>(), 5);
        // The target is set by runs per ball: 1.2, 1.5 and 1.8 for difficulties 0, 1 and 2. Runs
        // are whole, and rounding them shifts the rate by at most 0.5 / 12 = 0.042 in the shortest
        // chase, which the tolerance of 0.05 covers.
        const double perBall = c["runs"].get<double>() / c["balls"].get<double>();
        EXPECT_NEAR(perBall, 1.2 + 0.3 * difficulty, 0.05);
    }
}

TEST_F(Versus, AChaseResultNeedsAPaidMatchIsCreditedOnceAndPaysNoMoreThanItsStakesPrize) {
    Account a = signUp("g-a");
    Account b = signUp("g-b");
    // Balances are checked as differences from this, so the starting amount itself can change
    // freely.
    const int start = record(a)["coins"];
    EXPECT_EQ(post("/challengemoderesult", chase(a, true, 0, "r-0"), a.token).first, 409) << "nothing was paid";

    ASSERT_EQ(deduct(a, 500), 200) << "the stake of the row that wins 950";
    // One coin above the row's prize is refused as a bad request. Neither this refusal nor the
    // next uses up the id or the paid match, since r-1 is accepted right after them.
    EXPECT_EQ(post("/challengemoderesult", chase(a, true, 951, "r-1", b.id), a.token).first, 400);
    EXPECT_EQ(post("/challengemoderesult", chase(a, true, 950, "r-1", b.id), b.token).first, 401);
    EXPECT_EQ(record(a)["coins"], start - 500) << "a refused result changes nothing";

    auto [status, reward] = post("/challengemoderesult", chase(a, true, 950, "r-1", b.id), a.token);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(reward["betWinAmount"], 950);
    // 60 for the runs, 8 for the fours and 6 for the six make 74.
    EXPECT_EQ(reward["battingPerformanceReward"], 30 * 2 + 2 * 4 + 1 * 6);
    EXPECT_EQ(reward["winBonus"], 250);
    EXPECT_FALSE(reward.value("repeated", false));
    // The stake goes out once and the three rewards come in once: 74 + 250 + 950 - 500 leaves the
    // balance 774 above the start.
    const int paid = start - 500 + 74 + 250 + 950;
    json stored = record(a);
    EXPECT_EQ(stored["coins"], paid);
    EXPECT_EQ(stored["wins"], 1);
    EXPECT_EQ(stored["fours"], 2);

    // The paid match is already closed, yet the repeat gets 200 and the first reward again: a
    // known id is recognised before a payment is asked for. The flag tells the client that nothing
    // was added.
    auto [again, repeat] = post("/challengemoderesult", chase(a, true, 950, "r-1", b.id), a.token);
    EXPECT_EQ(again, 200);
    EXPECT_TRUE(repeat.value("repeated", false));
    EXPECT_EQ(repeat["betWinAmount"], 950);
    // Differs from the repeat only in its id, so it counts as a new result and finds no paid
    // match.
    EXPECT_EQ(post("/challengemoderesult", chase(a, true, 950, "r-2", b.id), a.token).first, 409)
        << "one result closes a paid match";
    stored = record(a);
    EXPECT_EQ(stored["coins"], paid);
    EXPECT_EQ(stored["wins"], 1);

    ASSERT_EQ(deduct(a, 0), 200);
    // The body still names a prize of 950 against a stake of 0. As the match was lost, the result
    // is accepted and the prize set to 0 instead of being refused.
    auto [lost, none] = post("/challengemoderesult", chase(a, false, 950, "r-3", b.id), a.token);
    ASSERT_EQ(lost, 200);
    EXPECT_EQ(none["betWinAmount"], 0) << "a loss wins no prize";
    EXPECT_EQ(none["winBonus"], 0);
}

TEST_F(Versus, RecentResultsAndTheRecordAgainstAFriendFollowTheResults) {
    Account a = signUp("g-a");
    Account b = signUp("g-b");
    for (auto* who : {&a, &b}) {
        // The update takes the whole record, so the stored one is fetched and only the social id
        // changed. The friend routes below find a player by that id.
        json mine = record(*who);
        mine["fbid"] = "fb-" + who->id;
        ASSERT_EQ(post("/user/update", mine, who->token).first, 200);
    }
    const std::string bSocial = "fb-" + b.id;
    // Three matches, each paid for by its chaser: a beats b, b beats a, a beats b. The order is
    // what the newest-first checks rely on.
    ASSERT_EQ(deduct(a, 0), 200);
    ASSERT_EQ(post("/challengemoderesult", chase(a, true, 0, "w-1", b.id), a.token).first, 200);
    ASSERT_EQ(deduct(b, 0), 200);
    ASSERT_EQ(post("/challengemoderesult", chase(b, true, 0, "w-2", a.id), b.token).first, 200);
    ASSERT_EQ(deduct(a, 0), 200);
    ASSERT_EQ(post("/challengemoderesult", chase(a, true, 0, "w-3", b.id), a.token).first, 200);

    // Asks for b's results with a's token, so this list may be read by another player. The win
    // flags are given from b's side, not the caller's.
    auto [status, recent] = get("/fetch_recent/" + b.id, a.token);
    ASSERT_EQ(status, 200);
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_FALSE(recent[0]["winstatus"]) << "newest first: b lost as the defender";
    // w-2, the one match that b chased. The entry before it is w-3, in which b was defending and a
    // won.
    EXPECT_TRUE(recent[1]["winstatus"]) << "b won his own chase";
    EXPECT_EQ(recent[0]["defendername"], "Player g-b");

    // Counted from the caller's side: a won w-1 and w-3 and lost w-2. The experience is the
    // friend's.
    auto [found, versus] = get("/facebook_friend/winstatus/" + bSocial, a.token);
    ASSERT_EQ(found, 200);
    EXPECT_EQ(versus["wins"], 2);
    EXPECT_EQ(versus["loses"], 1);
    EXPECT_EQ(versus["experience"], record(b)["experience"]);

    auto [friendly, squad] = get("/match/friend/" + bSocial, a.token);
    ASSERT_EQ(friendly, 200);
    EXPECT_EQ(squad["opponent"]["_id"], b.id);
    EXPECT_EQ(squad["opponent"]["deck"].size(), 11u);
    EXPECT_EQ(squad["opponent"].value("fbid", ""), "");
    // A friendly match sends no difficulty, and the answer must then be 1.
    EXPECT_EQ(squad["challenge"]["difficulty"], 1);
    EXPECT_EQ(get("/match/friend/fb-" + a.id, a.token).first, 404) << "never the caller";
    EXPECT_EQ(get("/match/friend/fb-nobody", a.token).first, 404);
    EXPECT_EQ(get("/match/friend/" + bSocial, "").first, 401);
}

TEST_F(Versus, AScoreInningsPaysItsHighScoreBonusOnlyWhenItBeatsTheStoredBest) {
    Account a = signUp("g-a");
    // One four and no six throughout, so that only the runs and the id vary.
    auto innings = [&](int runs, const std::string& id) {
        return json{{"userId", a.id}, {"totalRuns", runs}, {"currentFours", 1}, {"currentSixes", 0}, {"resultId", id}};
    };
    EXPECT_EQ(post("/scoremoderesult", innings(40, "s-0"), a.token).first, 409);
    struct Case {
        int runs;
        int bonus;
    };
    int n = 0;
    // The order matters, as each innings is measured against the best so far: 40 beats an empty
    // record, 30 is lower, a second 40 only equals it, and 41 beats it. The ids run from s-1 to
    // s-4.
    for (Case c : {Case{40, 500}, Case{30, 0}, Case{40, 0}, Case{41, 500}}) {
        ASSERT_EQ(deduct(a, 0), 200);
        auto [status, reward] = post("/scoremoderesult", innings(c.runs, "s-" + std::to_string(++n)), a.token);
        ASSERT_EQ(status, 200);
        // Two coins a run and 4 for the four: 40 runs give 84.
        EXPECT_EQ(reward["performanceReward"], c.runs * 2 + 4) << c.runs;
        EXPECT_EQ(reward["highScoreBonus"], c.bonus) << c.runs;
    }
    EXPECT_EQ(post("/scoremoderesult", innings(10, "s-9"), a.token).first, 409) << "the last match is closed";
    // s-4 was credited with 41 runs. Sent again with 3 it is still answered as a repeat, although
    // a new innings of 3 runs with a four is refused below; the id decides before the figures are
    // looked at.
    EXPECT_EQ(post("/scoremoderesult", innings(3, "s-4"), a.token).second.value("repeated", false), true);
    // Paid first, so that the 400 is due to the figures; without a payment the answer would be
    // 409.
    ASSERT_EQ(deduct(a, 0), 200);
    EXPECT_EQ(post("/scoremoderesult", innings(3, "s-10"), a.token).first, 400) << "a four is more than 3 runs";
}

TEST_F(Versus, ASeededFriendsSquadIsPlayedAndTheRecordAgainstHimFollows) {
    Account a = signUp("g-a");
    std::ifstream table(fs::path(MQ_CONTENT_DIR) / "tables/social/Friends.json");
    // Taken from the content table, so the test doesn't depend on a particular friend's id.
    const std::string social = json::parse(table)["friends"][0]["id"];
    auto [found, squad] = get("/match/friend/" + social, a.token);
    ASSERT_EQ(found, 200);
    EXPECT_EQ(squad["opponent"]["deck"].size(), 11u);
    EXPECT_EQ(squad["opponent"].value("fbid", ""), "") << "a friend's social id stays on the device";
    // The seeded friend has two ids: the social one goes into the friend routes, this one names
    // him as defender and fetches his results.
    const std::string friendId = squad["opponent"]["_id"];

    auto [before, none] = get("/facebook_friend/winstatus/" + social, a.token);
    ASSERT_EQ(before, 200);
    // A friend never played against gives a record of zeros, not an error.
    EXPECT_EQ(none["wins"], 0);
    EXPECT_EQ(none["experience"], squad["opponent"]["experience"]);
    ASSERT_EQ(deduct(a, 0), 200);
    ASSERT_EQ(post("/challengemoderesult", chase(a, true, 0, "f-1", friendId), a.token).first, 200);
    auto [after, record] = get("/facebook_friend/winstatus/" + social, a.token);
    ASSERT_EQ(after, 200);
    EXPECT_EQ(record["wins"], 1);
    EXPECT_EQ(record["loses"], 0);
    auto [status, recent] = get("/fetch_recent/" + friendId, a.token);
    ASSERT_EQ(status, 200);
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_FALSE(recent[0]["winstatus"]) << "the friend lost as the defender";
    EXPECT_EQ(recent[0]["defendername"], squad["opponent"]["username"]);

    // An exhibition against his squad counts as well, once however often it is sent;
    // one against the computer, or naming the caller's own squad, is nobody's record.
    auto exhibition = [&](const std::string& defender, const std::string& id) {
        return json{{"userId", a.id},         {"defenderId", defender}, {"totalRuns", 20},
                    {"currentFours", 1},      {"currentSixes", 0},      {"isWin", false},
                    {"numOfBallsBowled", 24}, {"wicketsTaken", 2},      {"resultId", id}};
    };
    ASSERT_EQ(post("/exhibitionresult", exhibition(friendId, "e-1"), a.token).first, 200);
    // The same id again gets 200, but must not add a second loss below.
    ASSERT_EQ(post("/exhibitionresult", exhibition(friendId, "e-1"), a.token).first, 200);
    ASSERT_EQ(post("/exhibitionresult", exhibition("", "e-2"), a.token).first, 200);
    ASSERT_EQ(post("/exhibitionresult", exhibition(a.id, "e-3"), a.token).first, 200);
    auto [later, next] = get("/facebook_friend/winstatus/" + social, a.token);
    ASSERT_EQ(later, 200);
    EXPECT_EQ(next["wins"], 1);
    EXPECT_EQ(next["loses"], 1);
    auto [fetched, history] = get("/match_history/fetch/" + a.id, a.token);
    ASSERT_EQ(fetched, 200);
    // Only the chase f-1 and the exhibition e-1 are listed. The one without an opponent and the
    // one against the caller's own squad are left out.
    ASSERT_EQ(history["playedbyme"].size(), 2u);
    EXPECT_FALSE(history["playedbyme"][0]["winstatus"]) << "newest first: the lost exhibition";
    EXPECT_EQ(history["playedbyme"][0]["defenderid"], friendId);
    // 40 for the runs, 4 for the four and 50 for the two wickets: 94 coins.
    EXPECT_EQ(history["playedbyme"][0]["coins"], 20 * 2 + 4 + 2 * 25);
}

TEST_F(Versus, TheLeagueChainCountsABegunMatchOnceOnEveryBoard) {
    Account a = signUp("g-a");
    Account outsider = signUp("g-b");
    auto config = client->Get("/new_config");
    ASSERT_TRUE(config && config->status == 200);
    // The running league's id is asked of the server, because registration must name it.
    const std::string league = json::parse(config->body)["leagueDetail"]["leagueid"];
    EXPECT_EQ(get("/user/leaguenextmatch/" + outsider.id, outsider.token).first, 409) << "not registered";
    // Sent before registering and before a match is begun, so the chain must refuse to count a win
    // out of turn.
    EXPECT_EQ(post("/user/leaguepost", {{"userid", a.id}, {"winstatus", true}}, a.token).first, 409)
        << "no match begun";
    ASSERT_EQ(post("/user/leagueregister", {{"leagueid", league}, {"userid", a.id}}, a.token).first, 200);
    EXPECT_EQ(get("/user/leaguenextmatch/" + a.id, outsider.token).first, 401);
    // Fetching the next match comes before the result is posted; after it the same post that gave
    // 409 is accepted.
    ASSERT_EQ(get("/user/leaguenextmatch/" + a.id, a.token).first, 200);
    // Pays for the chase result posted further down.
    ASSERT_EQ(deduct(a, 0), 200);
    // The second post answers 200 with the same counts, so a retry is harmless to the client and
    // to the table.
    for (int repeat = 0; repeat < 2; ++repeat) {
        auto [status, user] = post("/user/leaguepost", {{"userid", a.id}, {"winstatus", true}}, a.token);
        ASSERT_EQ(status, 200);
        EXPECT_EQ(user["leaguematchplayed"], 1) << "counted once";
        EXPECT_EQ(user["leaguematchwon"], 1);
    }
    ASSERT_EQ(post("/challengemoderesult", chase(a, true, 0, "l-1"), a.token).first, 200);
    for (int repeat = 0; repeat < 2; ++repeat) {
        // The figures sent to both boards are invented. The posts succeed, but the weekly row read
        // below must show the server's own count.
        EXPECT_EQ(post("/league/leaderboard", {{"userid", a.id}, {"totalleagueruns", 999}}, a.token).first, 200);
        EXPECT_EQ(post("/league_weekly", {{"userid", a.id}, {"leaguepoints", 500}}, a.token).first, 200);
    }
    auto weekly = client->Get("/show/league_weekly", auth(a.token));
    ASSERT_TRUE(weekly && weekly->status == 200);
    // A value no check expects, so a missing row fails the test instead of passing for 0 points.
    int points = -100;
    for (const auto& row : json::parse(weekly->body))
        if (row.value("userid", "") == a.id) points = row["leaguepoints"];
    EXPECT_EQ(points, 5) << "a counted win is 5 points, once, never the body's figure";
}

TEST_F(Versus, TheScoreBoardsTakeTheLastCreditedInningsOnce) {
    Account a = signUp("g-a");
    auto config = client->Get("/new_config");
    // As with the league, the id to register for comes from the server's configuration.
    const std::string week = json::parse(config->body)["scoreDetail"]["scoreid"];
    ASSERT_EQ(post("/user/scoreregister", {{"scoreid", week}, {"userid", a.id}}, a.token).first, 200);
    ASSERT_EQ(deduct(a, 0), 200);
    // This credited innings is the only source for the boards: its 57 runs must appear there,
    // whatever the later posts say.
    ASSERT_EQ(post("/scoremoderesult",
                   {{"userId", a.id}, {"totalRuns", 57}, {"currentFours", 3}, {"currentSixes", 2}, {"resultId", "s"}},
                   a.token)
                  .first,
              200);
    // Each board is posted to twice with 900. Taking the body's figure would show 900, and adding
    // the innings twice would show 114.
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(post("/score/leaderboard", {{"userid", a.id}, {"runs", 900}, {"score", 900}}, a.token).first, 200);
        EXPECT_EQ(post("/score_weekly", {{"userid", a.id}, {"score", 900}}, a.token).first, 200);
    }
    auto weekly = client->Get("/show/score_weekly", auth(a.token));
    ASSERT_TRUE(weekly && weekly->status == 200);
    // Stays at -1 if the user has no row, so a missing entry can't pass.
    int points = -1;
    for (const auto& row : json::parse(weekly->body))
        if (row.value("userid", "") == a.id) points = row["score"];
    EXPECT_EQ(points, 57);
}
