// Customisation items over loopback: the customisation route charges an item that the record
// adds at the catalogue's price, once however often the post is repeated, refuses what the
// stored balance cannot pay (storing nothing), and the user update cannot add an item.
#include "loopback_backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

using nlohmann::json;

namespace {

constexpr std::int64_t kNow = 1'798'400'000;
constexpr int kPremium = 1;

struct Items : loopback::LoopbackBackend {
    Items() : LoopbackBackend("items", kNow, 11) {}

    std::pair<int, json> post(const std::string& path, const json& body, const std::string& token) {
        auto res = client->Post(path, loopback::LoopbackBackend::auth(token), body.dump(), "application/json");
        if (!res) return {-1, json()};
        return {res->status, json::parse(res->body, nullptr, false)};
    }
    static json withItem(json user, const char* list, int value, int itemClass = kPremium) {
        if (!user[list].is_array()) user[list] = json::array();
        user[list].push_back({{"type", itemClass}, {"value", value}});
        return user;
    }
    /// Sets a balance straight in the database, as the grants that paid it would have.
    void storeBalance(const loopback::Account& account, const char* member, int amount) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(server::Backend::databaseIn(folder).c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
        const std::string sql = std::string("UPDATE users SET record = json_set(record, '$.") + member + "', " +
                                std::to_string(amount) + ") WHERE id = '" + account.id + "';";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    static int count(const json& list, int value) {
        int n = 0;
        if (list.is_array())
            for (const auto& p : list) n += p["type"] == kPremium && p["value"] == value;
        return n;
    }
};

} // namespace

TEST_F(Items, AnItemBoughtIsChargedOnceFromTheStoredBalance) {
    loopback::Account a = signUp("buyer");
    const json start = record(a);
    const int cash = start["cash"].get<int>();
    // The premium flag 0 costs 15 cash; the post leaves the cash as it was.
    const json body = withItem(start, "boughtflagpattern", 0);
    auto [status, user] = post("/custom_appearance", body, a.token);
    ASSERT_EQ(status, 200) << user.dump();
    EXPECT_EQ(user["cash"].get<int>(), cash - 15);
    EXPECT_EQ(count(user["boughtflagpattern"], 0), 1);
    // A retry of the same post holds the item already: it costs nothing.
    auto [again, repeated] = post("/custom_appearance", body, a.token);
    ASSERT_EQ(again, 200);
    EXPECT_EQ(repeated["cash"].get<int>(), cash - 15);
    // The device sends the price already taken off: it is not taken twice (banner 0: 10 cash).
    json paid = withItem(repeated, "boughtsloganpattern", 0);
    paid["cash"] = cash - 25;
    auto [bought, banner] = post("/custom_appearance", paid, a.token);
    ASSERT_EQ(bought, 200) << banner.dump();
    EXPECT_EQ(banner["cash"].get<int>(), cash - 25);
    EXPECT_EQ(record(a)["cash"].get<int>(), cash - 25);
    // Wearing a held item is free.
    json worn = banner;
    worn["flag"] = 0;
    worn["flag_type"] = kPremium;
    auto [wore, wearing] = post("/custom_appearance", worn, a.token);
    ASSERT_EQ(wore, 200);
    EXPECT_EQ(wearing["cash"].get<int>(), cash - 25);
}

TEST_F(Items, AnItemTheStoredBalanceCannotPayIsRefusedAndNothingStored) {
    loopback::Account a = signUp("short");
    json start = record(a);
    const int cash = start["cash"].get<int>();
    ASSERT_LT(cash, 15 + 20);
    // The flag (15 cash) and the premium jersey 0 (20 cash) together are more than the cash.
    json body = withItem(withItem(start, "boughtflagpattern", 0), "boughtjerseypattern", 0);
    body["username"] = "Renamed";
    auto [status, reply] = post("/custom_appearance", body, a.token);
    EXPECT_EQ(status, 409) << reply.dump();
    const json kept = record(a);
    EXPECT_EQ(kept["cash"].get<int>(), cash);
    EXPECT_EQ(count(kept["boughtflagpattern"], 0), 0);
    EXPECT_EQ(count(kept["boughtjerseypattern"], 0), 0);
    EXPECT_EQ(kept["username"], start["username"]);
}

TEST_F(Items, TheUserUpdateCannotAddAnItem) {
    loopback::Account a = signUp("updater");
    const json start = record(a);
    auto [bought, owner] = post("/custom_appearance", withItem(start, "boughtflagpattern", 0), a.token);
    ASSERT_EQ(bought, 200);
    // The update may keep the held flag and lower the cash, but a jersey it adds is not kept.
    json body = withItem(owner, "boughtjerseypattern", 1);
    body["cash"] = owner["cash"].get<int>() - 1;
    auto [status, user] = post("/user/update", body, a.token);
    ASSERT_EQ(status, 200) << user.dump();
    EXPECT_EQ(count(user["boughtjerseypattern"], 1), 0);
    EXPECT_EQ(count(user["boughtflagpattern"], 0), 1);
    EXPECT_EQ(user["cash"].get<int>(), owner["cash"].get<int>() - 1);
    const json kept = record(a);
    EXPECT_EQ(count(kept["boughtjerseypattern"], 1), 0);
    EXPECT_EQ(count(kept["boughtflagpattern"], 0), 1);
}

TEST_F(Items, AKitBagsItemsCostTheBagsPriceAndTheCupRewardBagNothing) {
    constexpr int kStandard = 0;
    loopback::Account a = signUp("bags");
    storeBalance(a, "coins", 5000);
    json start = record(a);
    ASSERT_EQ(start["coins"].get<int>(), 5000);
    const int cash = start["cash"].get<int>();
    // The standard bag (3000 coins) holds jersey 1, ball 2 and flag 1, dearer one by one.
    json bag =
        withItem(withItem(withItem(start, "boughtjerseypattern", 1, kStandard), "boughtballpattern", 2, kStandard),
                 "boughtflagpattern", 1, kStandard);
    auto [status, user] = post("/custom_appearance", bag, a.token);
    ASSERT_EQ(status, 200) << user.dump();
    EXPECT_EQ(user["coins"].get<int>(), 2000);
    // An item alone costs its own price: jersey 2 (8000 coins) is more than is left.
    auto [dear, refused] = post("/custom_appearance", withItem(user, "boughtjerseypattern", 2, kStandard), a.token);
    EXPECT_EQ(dear, 409) << refused.dump();
    // The premium bag 0, a cup's reward that the device grants, holds jersey 17, bat 5 and ball 1.
    json reward =
        withItem(withItem(withItem(user, "boughtjerseypattern", 17), "boughtbatpattern", 5), "boughtballpattern", 1);
    auto [granted, rewarded] = post("/custom_appearance", reward, a.token);
    ASSERT_EQ(granted, 200) << rewarded.dump();
    EXPECT_EQ(rewarded["cash"].get<int>(), cash);
    EXPECT_EQ(count(rewarded["boughtballpattern"], 1), 1);
}
