// The paid tournaments' trophy rewards over loopback: only the user himself claims, the coins,
// jersey and bat come once however often the claim is repeated, and the items then pass the
// customisation route's catalogue check.
#include "loopback_backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

constexpr std::int64_t kNow = 1'798'400'000;

struct Claims : loopback::LoopbackBackend {
    Claims() : LoopbackBackend("claims", kNow, 9) {}

    int startCoins = 0;
    /// A new account and the token of its login; its coins in startCoins.
    std::pair<std::string, std::string> account(const std::string& gid) {
        loopback::Account a = signUp(gid);
        startCoins = record(a)["coins"].get<int>();
        return {a.id, a.token};
    }
    std::pair<int, json> get(const std::string& path, const std::string& token) {
        auto res = client->Get(path, {{"X-Auth-Token", token}});
        if (!res) return {-1, json()};
        return {res->status, json::parse(res->body, nullptr, false)};
    }
    static int count(const json& list, int value) {
        int n = 0;
        if (list.is_array())
            for (const auto& p : list) n += p["type"] == 1 && p["value"] == value;
        return n;
    }
};

} // namespace

TEST_F(Claims, EachPaidCupPaysItsRewardOnceToItsOwnUser) {
    struct Case {
        const char* path;
        int item, coins;
    };
    for (const Case c : {Case{"/claimpsl/", 16, 7500}, Case{"/claimasiacup/", 15, 7500}}) {
        auto [other, otherToken] = account(std::string("o") + c.path);
        auto [id, token] = account(std::string("g") + c.path);
        EXPECT_EQ(get(c.path + id, otherToken).first, 401) << "another user's token";
        EXPECT_EQ(get(c.path + id, "").first, 401);

        auto [status, user] = get(c.path + id, token);
        ASSERT_EQ(status, 200) << c.path;
        const int coins = user["coins"].get<int>();
        EXPECT_EQ(coins, startCoins + c.coins);
        EXPECT_EQ(count(user["boughtjerseypattern"], c.item), 1);
        EXPECT_EQ(count(user["boughtbatpattern"], c.item), 1);
        // A retried claim changes nothing and answers the same user.
        auto [again, repeated] = get(c.path + id, token);
        ASSERT_EQ(again, 200);
        EXPECT_EQ(repeated["coins"].get<int>(), coins);
        EXPECT_EQ(count(repeated["boughtjerseypattern"], c.item), 1);
        EXPECT_EQ(count(repeated["boughtbatpattern"], c.item), 1);
        // The items are the catalogue's: the customisation route takes the record back.
        auto res = client->Post("/custom_appearance", {{"X-Auth-Token", token}}, repeated.dump(), "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << res->body;
    }
}
