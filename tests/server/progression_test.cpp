// The scenario events over loopback: the seeded events hold together, registration takes its
// price once and refuses without changing anything, progress only ever gains, a result and a
// stage reward pay once however often they are sent, and the energy meter follows its clock.
#include "loopback_backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Each test signs up its own account and speaks to the progression routes in JSON, as a client
// would. An event is followed in a fixed order: the event list supplies the event, registerFor
// pays for it, stages fetches the progress, and setStage sends back an edited copy. After a step
// the tests read the user or the event list again, so that they check what the server kept and not
// only what a reply claimed. Time comes from the fixture's clock, which starts at this value and
// moves only when a test moves it.
constexpr std::int64_t kStart = 1'798'400'000;

struct Progression : loopback::LoopbackBackend {
    Progression() : LoopbackBackend("progression", kStart, 5) {}
    // The account SetUp makes. The helpers that name a user send this id, so a test that needs a
    // second user calls account() and passes that token itself.
    std::string id, token;

    void SetUp() override {
        // The base class goes first because account() signs up through the backend and client it
        // prepares.
        LoopbackBackend::SetUp();
        std::tie(id, token) = account("player");
    }
    std::pair<std::string, std::string> account(const std::string& gid) {
        const loopback::Account a = signUp(gid);
        return {a.id, a.token};
    }
    // The token is a parameter so that a test can send an empty one or another user's and expect
    // 401. No reply at all gives status -1, which matches no expected status. A body that isn't
    // JSON gives a discarded value instead of an exception, so the status can still be checked.
    std::pair<int, json> get(const std::string& path, const std::string& as) {
        auto res = client->Get(path, {{"X-Auth-Token", as}});
        if (!res) return {-1, json()};
        return {res->status, json::parse(res->body, nullptr, false)};
    }
    std::pair<int, json> post(const std::string& path, const json& body, const std::string& as) {
        auto res = client->Post(path, {{"X-Auth-Token", as}}, body.dump(), "application/json");
        if (!res) return {-1, json()};
        return {res->status, json::parse(res->body, nullptr, false)};
    }
    /// The user as stored, by a fresh login.
    json user() {
        // A login goes by password and sends no token. The tests go on using the token from SetUp
        // afterwards, so they rely on a further login leaving the earlier token valid.
        auto res =
            client->Put("/user/login", json({{"id", id}, {"password", "pass-word-1"}}).dump(), "application/json");
        return res ? json::parse(res->body, nullptr, false) : json();
    }
    json events() { return get("/progression/events/" + id, token).second; }
    json event(const std::string& eventid) {
        // The list is kept in a local because the loop holds a reference into it; looping straight
        // over a member of the returned temporary would leave that reference dangling. An id that
        // isn't listed gives null JSON.
        const json list = events();
        for (const auto& e : list["Events"])
            if (e["eventid"] == eventid) return e;
        return json();
    }
    // The body carries no price, so what is charged is the server's decision. The name and star
    // total are copied from the listed event, and progress is sent as zero.
    std::pair<int, json> registerFor(const json& e) {
        return post("/progression/setstatus",
                    {{"userid", id},
                     {"eventid", e["eventid"]},
                     {"eventname", e["eventname"]},
                     {"totalstars", e["totalstars"]},
                     {"starsgained", 0},
                     {"progressionpercentage", 0}},
                    token);
    }
    // Gives only the body, so it is useful after a successful registration; before one the route
    // answers 403.
    json stages(const json& e) {
        return post("/progression/stage", {{"userid", id}, {"eventid", e["eventid"]}, {"eventname", e["eventname"]}},
                    token)
            .second;
    }
    /// The progress with the named objectives of challenge `c` of stage `s` cleared, as the client sends it.
    static json cleared(json progress, int s, int c, bool primary, bool one, bool two) {
        // The progress was taken by value, so the caller's copy keeps its old flags and can be
        // edited again. The slot's star count is deliberately not touched: the server has to work
        // it out from the three flags.
        auto& slot = progress["stages"][s]["challenges"][c];
        slot["isprimaryobjectivecleared"] = primary;
        slot["issecondaryonecleared"] = one;
        slot["issecondarytwocleared"] = two;
        return progress;
    }
    // Sends the whole stages array, including stars, rewards and unlock thresholds, which lets a
    // test alter those and see whether they are ignored.
    std::pair<int, json> setStage(const json& progress) {
        return post("/progression/setstage",
                    {{"userid", id}, {"eventid", progress["eventid"]}, {"stages", progress["stages"]}}, token);
    }
};

// The score card holds its figures as text while the objectives hold numbers. Text that doesn't
// start with a number counts as 0, and "3.2" would count as 3.
int number(const json& text) { return std::atoi(text.get<std::string>().c_str()); }

} // namespace

TEST_F(Progression, TheSeededEventsHoldTogether) {
    const json list = events();
    ASSERT_EQ(list["Events"].size(), 3u);
    ASSERT_TRUE(list["EventStatus"].is_array()) << "an empty list, never null";
    // Gathered over the whole list and checked after the loop: the seeded events together must
    // offer at least one of each kind, though one event may serve for several.
    bool anyNew = false, anyFree = false, anyCoins = false, anyCash = false, anyLong = false;
    std::set<std::string> cards;
    for (const auto& c : json::parse(std::ifstream(fs::path(MQ_CONTENT_DIR) / "tables" / "Cards.json")))
        cards.insert(c["id"].get<std::string>());
    for (const auto& e : list["Events"]) {
        anyNew |= e["isnew"].get<bool>();
        anyCoins |= e["coinsrequired"] > 0;
        // An event counts as a cash event only if it has no coin price, so one that lists both is
        // counted under coins alone.
        anyCash |= e["coinsrequired"] <= 0 && e["cashrequired"] > 0;
        anyFree |= e["coinsrequired"] <= 0 && e["cashrequired"] <= 0 && e["teamratingrequired"] <= 0;
        anyLong |= e["totalstages"] >= 4;
        EXPECT_NE(e["eventname"].get<std::string>().find('_'), std::string::npos);
        // The same new account registers for event after event, so its starting coins and cash
        // must cover all the events without a rating requirement together. Those with a
        // requirement must be out of its reach.
        ASSERT_EQ(registerFor(e).first, e["teamratingrequired"] > 0 ? 403 : 200) << e["eventid"];
        // A refused event has no progress to fetch, so its stages and star total go unchecked
        // here.
        if (e["teamratingrequired"] > 0) continue;
        const json progress = stages(e);
        int challenges = 0, starsSoFar = 0;
        for (const auto& stage : progress["stages"]) {
            const int n = static_cast<int>(stage["challenges"].size());
            EXPECT_GE(n, 3);
            EXPECT_LE(n, 5);
            challenges += n;
            // A challenge is worth three stars, one for each objective. The sum runs on across
            // stages because a threshold is compared with all stars up to and including its own
            // stage.
            starsSoFar += 3 * n;
            // With 3 challenges in the first stage, 0.6 * 9 = 5.4 and a threshold of 5 or 6
            // passes. With 4 more in the second, 0.6 * 21 = 12.6 and 12 or 13 passes. The
            // tolerance leaves room for rounding either way.
            EXPECT_NEAR(stage["starstounlock"].get<int>(), 0.6 * starsSoFar, 1.0);
            for (const auto& slot : stage["challenges"]) {
                // The progress names a challenge only by id here; its score card and objectives
                // come from this second request.
                auto [status, c] = get("/progression/getchallenge/" + slot["challengeid"].get<std::string>(), token);
                ASSERT_EQ(status, 200);
                const int type = c["challengetype"];
                EXPECT_TRUE(type >= 0 && type <= 2);
                const json& card = c["scorecard"];
                // Whether the user's team bats in the first innings decides which batting and
                // bowling lists are examined below.
                const bool first = card["team1bat"]["teamname"] == c["userteam"];
                EXPECT_TRUE(first || card["team2bat"]["teamname"] == c["userteam"]);
                for (const char* side : {"team1bat", "team2bat"}) {
                    ASSERT_EQ(card[side]["players"].size(), 11u);
                    for (const auto& line : card[side]["players"])
                        EXPECT_TRUE(cards.count(line["cardid"].get<std::string>())) << line["cardid"];
                }
                const json& mine = card[first ? "team1bat" : "team2bat"];
                // Play resumes in the middle of an innings, so the user's side needs exactly one
                // batsman with status 5 and one with status 6.
                int onStrike = 0, offStrike = 0;
                for (const auto& line : mine["players"]) {
                    onStrike += line["batsmanstatus"] == 5;
                    offStrike += line["batsmanstatus"] == 6;
                }
                EXPECT_EQ(onStrike, 1);
                EXPECT_EQ(offStrike, 1);
                if (first) {
                    // When the user bats first, the second innings has yet to begin and its whole
                    // line-up must still hold status 7.
                    for (const auto& line : card["team2bat"]["players"]) EXPECT_EQ(line["batsmanstatus"], 7);
                }
                // The type selects which member holds the objectives: 0 singletarget, 1
                // partnership, 2 chase. The other members aren't looked at.
                const char* member = type == 0 ? "singletarget" : type == 1 ? "partnership" : "chase";
                const json& objectives = c["battingchallenge"][member];
                EXPECT_EQ(objectives["secondarychallenge"].size(), 2u);
                const json& primary = objectives["primarychallenge"];
                // Type 0 sets its target for one batsman and nests it under player1; the other two
                // keep it directly in the primary challenge.
                const int target =
                    type == 0 ? primary["player1"]["targetruns"].get<int>() : primary["targetruns"].get<int>();
                const int balls =
                    type == 0 ? primary["player1"]["targetballs"].get<int>() : primary["targetballs"].get<int>();
                EXPECT_TRUE(target >= 15 && target <= 60) << c["challengeid"];
                EXPECT_TRUE(balls >= 12 && balls <= 36) << c["challengeid"];
                if (type != 0) {
                    // The objective's starting point must agree with the score card, or progress
                    // towards the target would be counted from the wrong score.
                    EXPECT_EQ(primary["startrun"].get<int>(), number(mine["teamruns"]));
                    EXPECT_EQ(primary["startballs"].get<int>(), number(mine["teamballs"]));
                }
                // The bowling list has the same number as the batting list it is bowled against,
                // so team1ball goes with team1bat.
                const json& bowlers = card[first ? "team1ball" : "team2ball"]["players"];
                ASSERT_FALSE(bowlers.empty());
                EXPECT_LT(number(bowlers[0]["oversbowled"]), 4) << "the first line bowls the next over";
            }
        }
        // Ties the figure in the event list to the stages: 9 challenges, for example, must be
        // announced as 27 stars.
        EXPECT_EQ(e["totalstars"].get<int>(), 3 * challenges);
    }
    EXPECT_TRUE(anyNew && anyFree && anyCoins && anyCash && anyLong);
    EXPECT_EQ(get("/progression/events/" + id, "").first, 401);
    auto [other, otherToken] = account("other");
    EXPECT_EQ(get("/progression/events/" + id, otherToken).first, 401) << "another user's token";
}

TEST_F(Progression, RegistrationTakesItsPriceOnceAndARefusalChangesNothing) {
    const json before = user();
    const json paid = event("highland_series_2025");
    // Guards the premise: if the new user already met the requirement, the 403 below would say
    // nothing about refusals.
    ASSERT_GT(paid["teamratingrequired"].get<int>(), before["experience"].get<int>());
    EXPECT_EQ(registerFor(paid).first, 403);
    EXPECT_EQ(user()["coins"], before["coins"]);
    EXPECT_TRUE(events()["EventStatus"].empty());
    EXPECT_EQ(post("/progression/stage", {{"userid", id}, {"eventid", paid["eventid"]}}, token).first, 403)
        << "no progress before registration";

    // Its price is in cash, and the balance is compared with the one read at the start, so the
    // refused registration above must not have touched it either.
    const json cash = event("golden_bat_cup_2025");
    const int price = cash["cashrequired"];
    auto [status, reply] = registerFor(cash);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(reply["UserUpdated"]["cash"].get<int>(), before["cash"].get<int>() - price);
    EXPECT_EQ(reply["ProgressionStatus"]["eventid"], cash["eventid"]);
    // The repeat still succeeds, so a client that lost the first reply can send again. The
    // expected balance is one price below the start, not two.
    auto [again, repeat] = registerFor(cash);
    ASSERT_EQ(again, 200);
    EXPECT_EQ(repeat["UserUpdated"]["cash"].get<int>(), before["cash"].get<int>() - price)
        << "a repeat charges nothing";
    EXPECT_EQ(events()["EventStatus"].size(), 1u);
}

TEST_F(Progression, ProgressOnlyGainsAndTheServerCountsItsStars) {
    const json e = event("coastal_trophy_2024");
    ASSERT_EQ(registerFor(e).first, 200);
    json progress = stages(e);
    // Two flags are set honestly, then the copy is falsified in the fields the server must keep
    // for itself: the star count, the claimed mark, the reward's coins and the unlock threshold.
    auto forged = cleared(progress, 0, 0, true, true, false);
    forged["stages"][0]["challenges"][0]["star"] = 3;
    forged["stages"][0]["stagerewards"]["isrewardclaimed"] = true;
    forged["stages"][0]["stagerewards"]["coins"] = 999999;
    forged["stages"][0]["starstounlock"] = 0;
    auto [status, stored] = setStage(forged);
    ASSERT_EQ(status, 200);
    // Refers into stored, so it is only good until stored is assigned again below; the check after
    // that looks the slot up afresh.
    const json& slot = stored["stages"][0]["challenges"][0];
    EXPECT_EQ(slot["star"], 2) << "counted from the flags";
    EXPECT_EQ(stored["stages"][0]["stagerewards"]["isrewardclaimed"], false);
    EXPECT_EQ(stored["stages"][0]["stagerewards"]["coins"], progress["stages"][0]["stagerewards"]["coins"]);
    EXPECT_EQ(stored["stages"][0]["starstounlock"], progress["stages"][0]["starstounlock"]);
    // A replay that clears less unsets nothing.
    std::tie(status, stored) = setStage(cleared(progress, 0, 0, false, false, true));
    // The second request carried only the flag the first had left out. Joined with the two stored
    // ones it makes three stars; had the flags been overwritten, the count would be 1.
    EXPECT_EQ(stored["stages"][0]["challenges"][0]["star"], 3);

    // The client claims 30 stars and 100 percent, but the answer must follow from the flags stored
    // above, which are worth three stars.
    auto [updated, record] = post("/progression/updatestatus",
                                  {{"userid", id},
                                   {"eventid", e["eventid"]},
                                   {"starsgained", 30},
                                   {"totalstars", 30},
                                   {"progressionpercentage", 100}},
                                  token);
    ASSERT_EQ(updated, 200);
    EXPECT_EQ(record["starsgained"], 3);
    const int total = e["totalstars"];
    // The percentage is 100 * 3 / total rounded up in whole numbers. With a total of 27 that is
    // 326 / 27 = 12, where plain division would give 11.
    EXPECT_EQ(record["progressionpercentage"], (300 + total - 1) / total);
    EXPECT_EQ(events()["EventStatus"][0]["starsgained"], 3) << "kept";
}

TEST_F(Progression, AStageRewardPaysOnceAndOnlyOnceItsStageIsCleared) {
    const json e = event("coastal_trophy_2024");
    ASSERT_EQ(registerFor(e).first, 200);
    json progress = stages(e);
    const json reward = progress["stages"][0]["stagerewards"];
    // The same claim is sent before the stage is cleared and twice after, so only the stored
    // progress can change the answer.
    const json claim = {{"userid", id}, {"eventid", e["eventid"]}, {"stagerewards", reward}};
    EXPECT_EQ(post("/progression/stagerewards", claim, token).first, 403) << "nothing cleared yet";
    // Read after registration, so an entry price can't disturb the sums below.
    const json before = user();
    // Only the primary objectives are set, which shows that a stage counts as cleared without its
    // secondary ones.
    for (int c = 0; c < static_cast<int>(progress["stages"][0]["challenges"].size()); ++c)
        progress = cleared(progress, 0, c, true, false, false);
    ASSERT_EQ(setStage(progress).first, 200);
    // Both attempts must answer 200 with identical balances, because the expected sums add the
    // reward once to the balance from before either claim.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto [status, reply] = post("/progression/stagerewards", claim, token);
        ASSERT_EQ(status, 200);
        EXPECT_EQ(reply["UserUpdated"]["coins"].get<int>(), before["coins"].get<int>() + reward["coins"].get<int>());
        EXPECT_EQ(reply["UserUpdated"]["cash"].get<int>(), before["cash"].get<int>() + reward["cash"].get<int>());
        EXPECT_EQ(reply["ProgressionStage"]["stages"][0]["stagerewards"]["isrewardclaimed"], true);
        int owned = 0;
        // Counts the copies of the reward card; a second payment would show up as 2.
        for (const auto& card : reply["UserUpdated"]["inventory"]) owned += card["cid"] == reward["cards"][0]["id"];
        EXPECT_EQ(owned, 1);
    }
}

TEST_F(Progression, AResultPaysOncePerResultId) {
    const json before = user();
    // The fours and sixes are sent as the user's new running totals, not as the match's own, hence
    // the stored values plus 3 and plus 1.
    const json result = {{"userId", id},
                         {"totalRuns", 40},
                         {"fours", before["fours"].get<int>() + 3},
                         {"sixes", before["sixes"].get<int>() + 1},
                         {"isprimarycompleted", true},
                         {"issecondaryonecompleted", true},
                         {"issecondarytwocompleted", true},
                         {"resultId", "r-1"},
                         {"deck", json::array()}};
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto [status, reply] = post("/progression/result", result, token);
        ASSERT_EQ(status, 200);
        // 40 runs at two coins each give 80, and all three objectives together add 100, so the
        // balance rises by 180. The second pass must report the same reward without paying it.
        EXPECT_EQ(reply["performanceReward"], 80);
        EXPECT_EQ(reply["bonus"], 100);
        EXPECT_EQ(reply["user"]["coins"].get<int>(), before["coins"].get<int>() + 180);
        EXPECT_EQ(reply["user"]["fours"].get<int>(), before["fours"].get<int>() + 3);
    }
    // A new result id makes this a new payment. With one secondary objective missed the whole
    // bonus is gone, so only 80 is added: 180 + 80 = 260.
    json partial = result;
    partial["resultId"] = "r-2";
    partial["issecondarytwocompleted"] = false;
    auto [status, reply] = post("/progression/result", partial, token);
    EXPECT_EQ(reply["bonus"], 0);
    EXPECT_EQ(reply["user"]["coins"].get<int>(), before["coins"].get<int>() + 260);
    // Another unused id, so the refusal comes from the impossible run count and not from a repeat.
    partial["resultId"] = "r-3";
    partial["totalRuns"] = 100000;
    EXPECT_EQ(post("/progression/result", partial, token).first, 400);
    EXPECT_EQ(post("/progression/result", result, "").first, 401);
}

TEST_F(Progression, EnergyFollowsItsClock) {
    // Returns the user from the reply: the energy and stamp are what the client asks for, and the
    // checks compare them with what the server granted.
    auto send = [&](int energy, std::int64_t stamp) {
        return post("/progression/energy", {{"userid", id}, {"energy", energy}, {"energytimestamp", stamp}}, token)
            .second;
    };
    json u = send(4, kStart);
    EXPECT_EQ(u["energy"], 4) << "a spend from a full meter";
    u = send(0, kStart);
    // Asks for a full meter at the same moment it was emptied. Only the single advert point is
    // allowed, so 5 is cut to 1.
    u = send(5, kStart);
    EXPECT_EQ(u["energy"], 1) << "one point for an advert, none from a clock that has not moved";
    // Moves the server's clock, which is what regained energy is measured by; the stamp in the
    // next request is only the client's claim.
    now += 130;
    // The stored 1, two points for the elapsed time and one for an advert make 4, although 5 was
    // asked for.
    u = send(5, kStart + 120);
    EXPECT_EQ(u["energy"], 4) << "two points for 130 s, and the advert's";
    EXPECT_EQ(u["energytimestamp"], kStart + 120);
    // Lowering the energy is a spend and needs no time to pass, so these two requests test the
    // stamp alone: first one too early, then one too late.
    u = send(2, kStart - 1000);
    EXPECT_EQ(u["energytimestamp"], kStart + 120) << "never before the stored stamp";
    u = send(2, kStart + 100000);
    EXPECT_EQ(u["energytimestamp"], now.load()) << "nor after now";
    // A negative amount is stored as 0.
    EXPECT_EQ(send(-3, now)["energy"], 0);
}
