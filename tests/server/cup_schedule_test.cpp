// The cup event's schedule over loopback: only a logged-in player reads it, and it holds
// yesterday, today and tomorrow by the backend's clock, each with its own event id and a
// window that covers its whole UTC day.
#include "loopback_backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

/// 30 Dec 2026, 16:48 UTC.
constexpr std::int64_t kNow = 1'798'649'280;
constexpr std::int64_t kDay = 86400;

struct CupSchedule : loopback::LoopbackBackend {
    CupSchedule() : LoopbackBackend("cup", kNow, 3) {}

    std::string token() { return signUp("g1", "Cup Player").token; }
    std::pair<int, json> days(const std::string& token) {
        auto res = client->Get("/vaz/data", {{"X-Auth-Token", token}});
        if (!res) return {-1, json()};
        return {res->status, json::parse(res->body, nullptr, false)};
    }
};

} // namespace

TEST_F(CupSchedule, AskedWithoutAValidTokenIsRefused) {
    EXPECT_EQ(days("").first, 401);
    EXPECT_EQ(days("not-a-token").first, 401);
}

TEST_F(CupSchedule, HoldsYesterdayTodayAndTomorrowByTheBackendsClock) {
    const std::string t = token();
    for (std::int64_t at : {kNow, kNow - kNow % kDay, kNow - kNow % kDay + kDay - 1}) {
        now = at;
        auto [status, list] = days(t);
        ASSERT_EQ(status, 200);
        ASSERT_TRUE(list.is_array());
        ASSERT_EQ(list.size(), 3u);
        const std::int64_t midnight = at - at % kDay;
        for (int i = 0; i < 3; ++i) {
            const json& d = list[i];
            EXPECT_EQ(d["starttime"].get<std::int64_t>(), midnight + (i - 1) * kDay);
            EXPECT_EQ(d["endtime"].get<std::int64_t>(), midnight + i * kDay - 1);
            ASSERT_TRUE(d["match"].is_array());
            EXPECT_EQ(d["matches"].get<std::size_t>(), d["match"].size());
            EXPECT_GE(d["match"].size(), 1u);
            EXPECT_LE(d["match"].size(), 2u);
            for (const json& m : d["match"]) {
                EXPECT_EQ(m["matchid"].get<std::string>().rfind(d["eventid"].get<std::string>(), 0), 0u);
                EXPECT_NE(m["team1"], m["team2"]);
            }
        }
        EXPECT_NE(list[0]["eventid"], list[1]["eventid"]);
        EXPECT_NE(list[1]["eventid"], list[2]["eventid"]);
        EXPECT_LE(list[1]["starttime"].get<std::int64_t>(), at);
        EXPECT_GE(list[1]["endtime"].get<std::int64_t>(), at);
    }
    // The next day's today is this day's tomorrow.
    now = kNow;
    const json tomorrow = days(t).second[2];
    now = kNow + kDay;
    EXPECT_EQ(days(t).second[1], tomorrow);
    EXPECT_EQ(tomorrow["eventid"], "cup_20261231");
}
