// The cup's rewards over loopback: a won chase pays its challenge's reward once, and only for
// the side's next challenge of the side first played; a match whose side won every challenge
// pays its final reward once, to its owner only, and one not won pays nothing.
#include "loopback_backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

/// 30 Dec 2026, 16:48 UTC.
constexpr std::int64_t kNow = 1'798'649'280;

struct CupRewards : loopback::LoopbackBackend {
    CupRewards() : LoopbackBackend("cup_rewards", kNow, 9) {}

    loopback::Account player;
    std::string id, token;
    json today;
    int results = 0;

    void SetUp() override {
        LoopbackBackend::SetUp();
        player = signUp("g1", "Cup Player");
        id = player.id;
        token = player.token;
        auto days = client->Get("/vaz/data", auth(token));
        ASSERT_TRUE(days && days->status == 200);
        today = json::parse(days->body)[1];
    }
    /// The user as stored, by a fresh login.
    json stored() {
        json r = record(player);
        token = player.token;
        return r;
    }
    std::pair<int, json> post(const std::string& path, const json& body, const std::string& as) {
        auto res = client->Post(path, {{"X-Auth-Token", as}}, body.dump(), "application/json");
        if (!res) return {-1, json()};
        return {res->status, json::parse(res->body, nullptr, false)};
    }
    const json& challenges(int side) const {
        return today["match"][0][side == 0 ? "team1challenges" : "team2challenges"];
    }
    /// A cup chase of today's first match: its fee (none) opened, then its result sent.
    std::pair<int, json> chase(int side, int index, bool won, const std::string& resultId = "") {
        EXPECT_EQ(post("/user/deductcurrency", {{"userid", id}, {"ingameBetAmount", 0}, {"premiumBetAmount", 0}}, token)
                      .first,
                  200);
        const json cup = {{"eventid", today["eventid"]}, {"matchindex", 0}, {"side", side}, {"challengeindex", index}};
        return post("/challengemoderesult",
                    {{"userId", id},
                     {"totalRuns", 40},
                     {"currentFours", 2},
                     {"currentSixes", 1},
                     {"isWin", won},
                     {"wicketsLeft", 3},
                     {"resultId", resultId.empty() ? "cup-" + std::to_string(++results) : resultId},
                     {"cup", cup}},
                    token);
    }
    /// What a challenge's reward pays: {coins, cash}.
    static std::pair<int, int> paid(const json& challenge) {
        const int amount = challenge["rewardamount"].get<int>();
        return challenge["rewardtype"].get<int>() == 0 ? std::pair{amount, 0} : std::pair{0, amount};
    }
    json claim(int& status, const std::string& as) {
        auto [code, body] = post("/vaz/claim", {{"userId", id}, {"eventid", today["eventid"]}, {"matchindex", 0}}, as);
        status = code;
        return body;
    }
};

} // namespace

TEST_F(CupRewards, AWonChallengePaysItsRewardOnceAndOnlyInOrderOnTheSideFirstPlayed) {
    const json side = challenges(1);
    ASSERT_GE(side.size(), 2u);
    const json before = stored();

    auto [status, lost] = chase(1, 0, false);
    ASSERT_EQ(status, 200) << lost.dump();
    EXPECT_EQ(lost["cupCoins"], 0);
    EXPECT_EQ(lost["cupCash"], 0);

    auto [wonStatus, won] = chase(1, 0, true, "cup-first");
    ASSERT_EQ(wonStatus, 200);
    const auto [coins, cash] = paid(side[0]);
    EXPECT_EQ(won["cupCoins"], coins);
    EXPECT_EQ(won["cupCash"], cash);
    const json after = stored();
    EXPECT_EQ(after["coins"].get<int>(), before["coins"].get<int>() + lost["battingPerformanceReward"].get<int>() +
                                             won["battingPerformanceReward"].get<int>() + won["winBonus"].get<int>() +
                                             coins);
    EXPECT_EQ(after["cash"].get<int>(), before["cash"].get<int>() + cash);

    // The same result again is the first reply, marked repeated, and pays nothing.
    auto [againStatus, again] = post("/challengemoderesult",
                                     {{"userId", id},
                                      {"isWin", true},
                                      {"resultId", "cup-first"},
                                      {"cup", {{"eventid", today["eventid"]}, {"matchindex", 0}, {"side", 1}}}},
                                     token);
    EXPECT_EQ(againStatus, 200);
    EXPECT_TRUE(again["repeated"].get<bool>());
    EXPECT_EQ(stored()["coins"], after["coins"]);

    // A challenge won again, one out of order and the other side pay no cup reward.
    for (const auto& [s, index] : {std::pair{1, 0}, std::pair{1, 2}, std::pair{0, 1}}) {
        auto [st, reply] = chase(s, index, true);
        EXPECT_EQ(st, 200);
        EXPECT_EQ(reply["cupCoins"], 0) << s << " " << index;
        EXPECT_EQ(reply["cupCash"], 0) << s << " " << index;
    }
    // The next challenge of the side pays.
    auto [nextStatus, next] = chase(1, 1, true);
    EXPECT_EQ(nextStatus, 200);
    EXPECT_EQ(next["cupCoins"], paid(side[1]).first);
    EXPECT_EQ(next["cupCash"], paid(side[1]).second);
}

TEST_F(CupRewards, AChallengeTheDayDoesNotHoldOrOfADayNotBegunIsRefused) {
    const json cupDay = today;
    today["eventid"] = "cup_20261231";
    EXPECT_EQ(chase(0, 0, true).first, 400) << "tomorrow";
    today = cupDay;
    EXPECT_EQ(chase(0, static_cast<int>(challenges(0).size()), true).first, 400);
    EXPECT_EQ(chase(2, 0, true).first, 400);
    today["eventid"] = "elsewhere";
    EXPECT_EQ(chase(0, 0, true).first, 400);
}

TEST_F(CupRewards, AWonMatchsFinalRewardIsPaidOnceToItsOwnerAndNotBeforeItIsWon) {
    int status = 0;
    claim(status, token);
    EXPECT_EQ(status, 403) << "nothing won yet";
    const json side = challenges(0);
    for (std::size_t i = 0; i + 1 < side.size(); ++i) ASSERT_EQ(chase(0, static_cast<int>(i), true).first, 200);
    claim(status, token);
    EXPECT_EQ(status, 403) << "the last challenge is still to win";
    ASSERT_EQ(chase(0, static_cast<int>(side.size()) - 1, true).first, 200);

    claim(status, "not-a-token");
    EXPECT_EQ(status, 401);
    const json before = stored();
    const json paidClaim = claim(status, token);
    ASSERT_EQ(status, 200);
    const json& match = today["match"][0];
    EXPECT_EQ(paidClaim["coins"], match["finalrewardcoinamount"]);
    EXPECT_EQ(paidClaim["cash"], match["finalrewardcashamount"]);
    EXPECT_FALSE(paidClaim["repeated"].get<bool>());
    EXPECT_EQ(paidClaim["UserUpdated"]["coins"].get<int>(),
              before["coins"].get<int>() + match["finalrewardcoinamount"].get<int>());

    // Claimed again (the next day too): the same balance, nothing paid.
    now = kNow + 86400;
    const json repeat = claim(status, token);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(repeat["repeated"].get<bool>());
    EXPECT_EQ(repeat["coins"], 0);
    EXPECT_EQ(stored()["coins"], paidClaim["UserUpdated"]["coins"]);
    EXPECT_EQ(stored()["cash"], paidClaim["UserUpdated"]["cash"]);
}
