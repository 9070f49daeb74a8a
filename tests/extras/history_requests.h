#pragma once
// Requests that the match-history tests make of a backend in their own name: accounts, the
// chases whose results write the history rows, and a seeded squad that a search finds.

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace history_test {

struct Account {
    std::string id, token;
};

class HistoryClient {
public:
    explicit HistoryClient(int port) : http_("127.0.0.1", port) {}

    /// A new account under that social id and name, logged in.
    Account signUp(const std::string& gid, const std::string& name) {
        const nlohmann::json user = {{"gid", gid}, {"username", name}, {"hashid", "h" + gid}, {"password", kPassword}};
        auto res = http_.Post("/user/Signup", user.dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200);
        if (!res || res->status != 200) return {};
        return logIn(nlohmann::json::parse(res->body)["id"].get<std::string>(), kPassword);
    }
    Account logIn(const std::string& id, const std::string& password) {
        auto login =
            http_.Put("/user/login", nlohmann::json({{"id", id}, {"password", password}}).dump(), "application/json");
        EXPECT_TRUE(login && login->status == 200);
        lastLogin_ = login && login->status == 200 ? nlohmann::json::parse(login->body) : nlohmann::json();
        return {id, login ? login->get_header_value("X-Auth-Token") : ""};
    }
    /// The record that the last login answered with.
    const nlohmann::json& lastLogin() const { return lastLogin_; }

    std::pair<int, nlohmann::json> get(const std::string& path, const std::string& token) {
        auto res = http_.Get(path, {{"X-Auth-Token", token}});
        if (!res) return {-1, nlohmann::json()};
        return {res->status, nlohmann::json::parse(res->body, nullptr, false)};
    }
    int post(const std::string& path, const nlohmann::json& body, const std::string& token) {
        auto res = http_.Post(path, {{"X-Auth-Token", token}}, body.dump(), "application/json");
        return res ? res->status : -1;
    }

    /// A chase of 30 runs (2 fours, 1 six) against the defender's squad, paid for no stake.
    void chase(const Account& a, const std::string& defender, bool won, const std::string& resultId) {
        ASSERT_EQ(post("/user/deductcurrency",
                       {{"userid", a.id},
                        {"ingameBetAmount", 0},
                        {"premiumBetAmount", 0},
                        {"stadiumNormalCost", 0},
                        {"stadiumPremiumCost", 0}},
                       a.token),
                  200);
        ASSERT_EQ(post("/challengemoderesult",
                       {{"userId", a.id},
                        {"defenderId", defender},
                        {"totalRuns", 30},
                        {"currentFours", 2},
                        {"currentSixes", 1},
                        {"difficulty", 1},
                        {"isWager", true},
                        {"isWin", won},
                        {"betWinAmount", 0},
                        {"wicketsLeft", 2},
                        {"resultId", resultId}},
                       a.token),
                  200);
    }

    /// A seeded squad that a search finds for a: its id and name; empty when none came.
    std::pair<std::string, std::string> seededOpponent(const Account& a) {
        for (int i = 0; i < kSearches; ++i) {
            auto res = http_.Post("/wager/match", {{"X-Auth-Token", a.token}}, nlohmann::json({{"id", a.id}}).dump(),
                                  "application/json");
            if (!res || res->status != 200) continue;
            const nlohmann::json opponent = nlohmann::json::parse(res->body)["opponent"];
            const std::string id = opponent.value("_id", "");
            if (id.rfind("seed-", 0) == 0) return {id, opponent.value("username", "")};
        }
        return {};
    }

private:
    static constexpr const char* kPassword = "pass-word-1";
    /// Searches until a seeded squad comes up; most searches find one.
    static constexpr int kSearches = 40;
    httplib::Client http_;
    nlohmann::json lastLogin_;
};

} // namespace history_test
