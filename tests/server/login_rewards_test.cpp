// The daily reward and the Christmas gift over loopback: the backend decides the day of the
// week and what it pays, from its own record and clock; a claim is paid once, a retry of it is
// answered with the first reply, and another claim of a day or a season already paid is refused.
#include "loopback_backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

using nlohmann::json;

namespace {

/// 28 Dec 2026, 12:00 UTC: in the Christmas season, far from a local midnight.
constexpr std::int64_t kNow = 1'798'459'200;
constexpr std::int64_t kDay = 86400;

struct LoginRewards : loopback::LoopbackBackend {
    LoginRewards() : LoopbackBackend("login_rewards", kNow, 5) {}

    void SetUp() override {
        LoopbackBackend::SetUp();
        player = signUp("g-1");
    }

    httplib::Result claim(const std::string& path, const json& body, const std::string& claimId,
                          const std::string& token = "") {
        httplib::Headers headers{{"X-Auth-Token", token.empty() ? player.token : token}};
        if (!claimId.empty()) headers.emplace("X-Purchase-Id", claimId);
        return client->Post(path, headers, body.dump(), "application/json");
    }
    httplib::Result daily(const std::string& claimId) {
        return claim("/dailyreward", {{"userId", player.id}, {"tier", 0}}, claimId);
    }
    httplib::Result gift(const std::string& claimId) {
        return claim("/christmasgift", {{"userid", player.id}}, claimId);
    }
    json stored() { return record(player); }

    loopback::Account player;
};

int statusOf(const httplib::Result& res) { return res ? res->status : -1; }

/// What a day pays, as the week's table says (day 1 first): coins, cash and cards held.
struct Paid {
    int coins, cash, cards;
};
Paid holdings(const json& user) {
    return {user["coins"].get<int>(), user["cash"].get<int>(),
            static_cast<int>(user["inventory"].size() + user["duplicatecardinventory"].size())};
}

} // namespace

TEST_F(LoginRewards, TheWeekIsPaidDayByDayByTheBackendsClockAndARetryOnce) {
    // Coins, coins, a card, coins, cash, coins, a card; then the week again.
    const Paid week[] = {{500, 0, 0}, {1000, 0, 0}, {0, 0, 1}, {1000, 0, 0},
                         {0, 2, 0},   {2000, 0, 0}, {0, 0, 1}, {500, 0, 0}};
    for (int day = 1; day <= 8; ++day) {
        const Paid before = holdings(stored());
        const std::string id = "day-" + std::to_string(day);
        auto paid = daily(id);
        ASSERT_EQ(statusOf(paid), 200) << "day " << day;
        const json reply = json::parse(paid->body);
        EXPECT_EQ(reply["dailyrewardday"], (day - 1) % 7 + 1);
        const Paid after = holdings(reply);
        const Paid& due = week[day - 1];
        EXPECT_EQ(after.coins - before.coins, due.coins) << "day " << day;
        EXPECT_EQ(after.cash - before.cash, due.cash) << "day " << day;
        EXPECT_EQ(after.cards - before.cards, due.cards) << "day " << day;

        auto again = daily(id);
        ASSERT_EQ(statusOf(again), 200);
        EXPECT_EQ(again->body, paid->body) << "a retry after a lost reply is answered, not paid";
        EXPECT_EQ(statusOf(daily(id + "-b")), 409) << "one claim a day";
        now += 60;
        EXPECT_EQ(statusOf(daily(id + "-c")), 409) << "later the same day";
        EXPECT_EQ(holdings(stored()).coins, after.coins);
        now += kDay - 60;
    }
}

TEST_F(LoginRewards, AMissedDayStartsTheWeekAgainAndTheStreakOutlivesARestart) {
    ASSERT_EQ(statusOf(daily("a")), 200);
    now += kDay;
    ASSERT_EQ(statusOf(daily("b")), 200);
    start(); // a restart on the same database
    player = logIn(player.id);
    now += kDay;
    auto third = daily("c");
    ASSERT_EQ(statusOf(third), 200);
    EXPECT_EQ(json::parse(third->body)["dailyrewardday"], 3) << "the streak is kept on the disk";
    now += 2 * kDay;
    auto missed = daily("d");
    ASSERT_EQ(statusOf(missed), 200);
    EXPECT_EQ(json::parse(missed->body)["dailyrewardday"], 1) << "a day missed starts the week again";
    now -= kDay;
    EXPECT_EQ(statusOf(daily("e")), 409) << "a clock set back claims nothing";
}

TEST_F(LoginRewards, AClaimNeedsItsOwnTokenAndAnId) {
    loopback::Account other = signUp("g-2");
    const int coins = stored()["coins"];
    EXPECT_EQ(statusOf(claim("/dailyreward", {{"userId", player.id}}, "x", other.token)), 401);
    EXPECT_EQ(statusOf(daily("")), 400);
    EXPECT_EQ(statusOf(claim("/christmasgift", {{"userid", player.id}}, "y", other.token)), 401);
    EXPECT_EQ(statusOf(gift("")), 400);
    EXPECT_EQ(stored()["coins"], coins) << "nothing refused is paid";
}

TEST_F(LoginRewards, TheChristmasGiftIsGivenOnceASeasonAndOnlyInIt) {
    const json before = stored();
    auto given = gift("gift-1");
    ASSERT_EQ(statusOf(given), 200);
    const json reply = json::parse(given->body);
    EXPECT_EQ(reply["coins"].get<int>() - before["coins"].get<int>(), 10000);
    EXPECT_EQ(reply["superbat"].get<int>() - before["superbat"].get<int>(), 25);
    auto again = gift("gift-1");
    ASSERT_EQ(statusOf(again), 200);
    EXPECT_EQ(again->body, given->body) << "a retry is answered, not paid";
    now += 7 * kDay; // 4 January: the same season
    EXPECT_EQ(statusOf(gift("gift-2")), 409) << "once a season";
    now += 7 * kDay; // 11 January
    EXPECT_EQ(statusOf(gift("gift-3")), 409) << "out of the season";
    EXPECT_EQ(stored()["coins"], reply["coins"]);
    now += 350 * kDay; // 27 December 2027: the next season
    player = logIn(player.id);
    EXPECT_EQ(statusOf(gift("gift-4")), 200);
}
