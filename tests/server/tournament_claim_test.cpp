// The paid tournaments' trophy rewards over loopback: only the user himself claims, the coins,
// jersey and bat come once however often the claim is repeated, and the items then pass the
// customisation route's catalogue check.
#include "server/backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::int64_t kNow = 1'798'400'000;

struct Claims : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("mq_claims_" + std::to_string(::getpid()));
    std::unique_ptr<server::Backend> backend;
    std::unique_ptr<httplib::Client> client;
    std::mt19937 random{9};

    void SetUp() override {
        fs::remove_all(folder);
        server::BackendOptions options{server::Backend::databaseIn(folder), MQ_CONTENT_DIR, 0, [] { return kNow; },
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
    int startCoins = 0;
    /// A new account and the token of its login; its coins in startCoins.
    std::pair<std::string, std::string> account(const std::string& gid) {
        json user = {{"gid", gid}, {"username", "Player " + gid}, {"hashid", "h" + gid}, {"password", "pass-word-1"}};
        auto res = client->Post("/user/Signup", user.dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200);
        const std::string id = json::parse(res->body)["id"].get<std::string>();
        res = client->Put("/user/login", json({{"id", id}, {"password", "pass-word-1"}}).dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200);
        if (res) startCoins = json::parse(res->body)["coins"].get<int>();
        return {id, res ? res->get_header_value("X-Auth-Token") : ""};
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
