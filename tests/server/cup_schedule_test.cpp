// The cup event's schedule over loopback: only a logged-in player reads it, and it holds
// yesterday, today and tomorrow by the backend's clock, each with its own event id and a
// window that covers its whole UTC day.
#include "server/backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// 30 Dec 2026, 16:48 UTC.
constexpr std::int64_t kNow = 1'798'649'280;
constexpr std::int64_t kDay = 86400;

struct CupSchedule : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("mq_cup_" + std::to_string(::getpid()));
    std::atomic<std::int64_t> now{kNow};
    std::unique_ptr<server::Backend> backend;
    std::unique_ptr<httplib::Client> client;
    std::mt19937 random{3};

    void SetUp() override {
        fs::remove_all(folder);
        server::BackendOptions options{server::Backend::databaseIn(folder), MQ_CONTENT_DIR, 0,
                                       [this] { return now.load(); },
                                       [this](unsigned char* bytes, std::size_t size) {
                                           for (std::size_t i = 0; i < size; ++i)
                                               bytes[i] = static_cast<unsigned char>(random());
                                       }};
        backend = std::make_unique<server::Backend>(options);
        std::string error;
        ASSERT_TRUE(backend->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", backend->port());
    }
    void TearDown() override {
        client.reset();
        backend.reset();
        fs::remove_all(folder);
    }
    std::string token() {
        json user = {{"gid", "g1"}, {"username", "Cup Player"}, {"hashid", "h1"}, {"password", "pass-word-1"}};
        auto res = client->Post("/user/Signup", user.dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200);
        const std::string id = json::parse(res->body)["id"].get<std::string>();
        res = client->Put("/user/login", json({{"id", id}, {"password", "pass-word-1"}}).dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200);
        return res ? res->get_header_value("X-Auth-Token") : "";
    }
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
