// A card's upgrades over loopback: one level for coins, charged at the cost of the level the
// backend holds for the card and refused at the card's top level or short of coins, and the
// instant upgrade of the platform store's order, which raises the card to its top level;
// each once per request id, across a restart. The user update moves cards but never changes
// their levels, nor raises the team rating.
#include "loopback_backend.h"

#include "foundation/card_catalogue.h"
#include "foundation/container.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using nlohmann::json;

namespace {

constexpr std::int64_t kNow = 1'798'400'000;
constexpr const char* kTierNames[] = {"COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY"};

using loopback::Account;

struct CardUpgrades : loopback::LoopbackBackend {
    CardUpgrades() : LoopbackBackend("card_upgrades", kNow, 5) {}

    std::shared_ptr<model::RootCard> catalogue = model::loadCardCatalogue(MQ_CONTENT_DIR);

    void SetUp() override {
        LoopbackBackend::SetUp();
        ASSERT_TRUE(catalogue && catalogue->cards);
        for (const auto& c : *catalogue->cards) catalogue->dictCards.emplace(*c->id, c);
    }

    const model::Card& card(const std::string& id) const { return *catalogue->dictCards.at(id); }

    /// The status and the body of a post with the account's token (none when empty) and the id.
    std::pair<int, std::string> post(const std::string& token, const std::string& path, const json& body,
                                     const std::string& id) {
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("X-Auth-Token", token);
        if (!id.empty()) headers.emplace("X-Purchase-Id", id);
        auto res = client->Post(path, headers, body.dump(), "application/json");
        return res ? std::pair{res->status, res->body} : std::pair{-1, std::string()};
    }
    std::pair<int, std::string> upgrade(const Account& a, const std::string& card, const std::string& id) {
        return post(a.token, "/cardupgrade", {{"userid", a.id}, {"cardid", card}}, id);
    }
    std::pair<int, std::string> instant(const Account& a, const std::string& card, const std::string& product,
                                        const std::string& id) {
        return post(a.token, "/buyinstantupgrade", {{"userid", a.id}, {"cardid", card}, {"product", product}}, id);
    }

    /// The store's product of the instant upgrade for a tier.
    static std::string productOf(int tier) {
        std::ifstream file(std::filesystem::path(MQ_CONTENT_DIR) / "tables/Store.json");
        const json table = json::parse(file);
        for (const auto& offer : table["instantUpgradeContents"])
            if (offer["tier"] == kTierNames[tier]) return offer["iapIDString"];
        return {};
    }

    /// The stored level of a held card; 0 when not held.
    static int levelOf(const json& user, const std::string& card) {
        for (const char* list : {"deck", "inventory"})
            for (const auto& entry : user[list])
                if (entry["cid"] == card) return entry["level"];
        return 0;
    }
};

} // namespace

TEST_F(CardUpgrades, ACoinUpgradeIsChargedOnceAtTheCostOfTheStoredLevel) {
    Account a = signUp("g-1"), b = signUp("g-2");
    const json before = record(a);
    // The cheapest held card, so that the sign-up's coins pay for one level.
    std::string held;
    for (const char* list : {"deck", "inventory"})
        for (const auto& entry : before[list])
            if (held.empty() || card(entry["cid"]).upgradecost < card(held).upgradecost) held = entry["cid"];
    const model::Card& listed = card(held);
    const int coins = before["coins"];
    ASSERT_EQ(levelOf(before, held), 1);
    ASSERT_LE(listed.upgradecost, coins);
    std::string stranger;
    for (const auto& c : *catalogue->cards)
        if (levelOf(before, *c->id) == 0) stranger = *c->id;

    struct Case {
        std::string token, user, card, id;
        int status;
        const char* why;
    } refused[] = {
        {a.token, a.id, held, "", 400, "an upgrade names itself"}, {"", a.id, held, "up-x", 401, "without a login"},
        {a.token, b.id, held, "up-x", 401, "another's account"},   {a.token, a.id, "NOPE", "up-x", 400, "no such card"},
        {a.token, a.id, stranger, "up-x", 409, "a card not held"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(post(c.token, "/cardupgrade", {{"userid", c.user}, {"cardid", c.card}}, c.id).first, c.status)
            << c.why;

    const auto first = upgrade(a, held, "up-1");
    ASSERT_EQ(first.first, 200) << first.second;
    const json reply = json::parse(first.second);
    EXPECT_EQ(reply["coins"], coins - listed.upgradecost);
    EXPECT_EQ(levelOf(reply, held), 2);
    EXPECT_EQ(upgrade(a, held, "up-1"), first) << "a retry after a lost reply is charged once";

    // The next level costs the catalogue's cost grown to level 2, which the rest cannot pay.
    const int next = model::Container::GetFinalPercentValue(listed.upgradecost, 2, listed.upgradecostincreasepercent);
    ASSERT_GT(next, reply["coins"].get<int>());
    EXPECT_EQ(upgrade(a, held, "up-2").first, 409) << "short of coins";

    start();
    a = logIn(a.id);
    EXPECT_EQ(upgrade(a, held, "up-1"), first) << "the upgrade's id outlives a restart";
    const json stored = record(a);
    EXPECT_EQ(stored["coins"], reply["coins"]);
    EXPECT_EQ(levelOf(stored, held), 2);
}

TEST_F(CardUpgrades, AnInstantUpgradeRaisesTheCardToItsTopLevelOncePerOrder) {
    Account a = signUp("g-1"), b = signUp("g-2");
    const json before = record(a);
    const std::string held = before["inventory"][0]["cid"];
    const model::Card& listed = card(held);
    const std::string product = productOf(listed.tier);
    const std::string otherTier = productOf((listed.tier + 1) % 5);
    ASSERT_FALSE(product.empty());

    EXPECT_EQ(instant(a, held, product, "").first, 400) << "an order names itself";
    EXPECT_EQ(instant(a, held, otherTier, "order-x").first, 400) << "the upgrade of another tier";
    EXPECT_EQ(instant(a, held, "mq.nothing", "order-x").first, 400) << "no such product";
    EXPECT_EQ(instant(a, "NOPE", product, "order-x").first, 400) << "no such card";
    EXPECT_EQ(
        post("", "/buyinstantupgrade", {{"userid", a.id}, {"cardid", held}, {"product", product}}, "order-x").first,
        401)
        << "without a login";
    EXPECT_EQ(post(a.token, "/buyinstantupgrade", {{"userid", b.id}, {"cardid", held}, {"product", product}}, "order-x")
                  .first,
              401)
        << "another's account";

    const auto granted = instant(a, held, product, "order-1");
    ASSERT_EQ(granted.first, 200) << granted.second;
    const json reply = json::parse(granted.second);
    EXPECT_EQ(levelOf(reply, held), listed.maxupgradelevel);
    EXPECT_EQ(reply["coins"], before["coins"]) << "the store took the payment";
    EXPECT_EQ(reply["cash"], before["cash"]);
    EXPECT_EQ(instant(a, held, product, "order-1"), granted) << "a retry is granted once";

    start();
    a = logIn(a.id);
    EXPECT_EQ(instant(a, held, product, "order-1"), granted) << "the order outlives a restart";
    EXPECT_EQ(instant(a, held, product, "order-2").first, 409) << "at the top level";
    EXPECT_EQ(upgrade(a, held, "up-1").first, 409) << "no coin upgrade above the top level";
    const json stored = record(a);
    EXPECT_EQ(levelOf(stored, held), listed.maxupgradelevel);
    EXPECT_EQ(stored["coins"], before["coins"]);
}

TEST_F(CardUpgrades, AnUpdateMovesCardsButKeepsTheirStoredLevels) {
    Account a = signUp("g-1");
    const json before = record(a);
    json sent = before;
    // The first reserve into the eleven for its first batsman, both raised to the top on the way.
    std::swap(sent["deck"][0], sent["inventory"][0]);
    for (const char* list : {"deck", "inventory"}) {
        json& moved = sent[list][0];
        moved["level"] = card(moved["cid"]).maxupgradelevel;
        moved["tier"] = (moved["tier"].get<int>() + 1) % 5;
    }
    sent["username"] = "Mover";
    sent["experience"] = before["experience"].get<int>() + 500;
    ASSERT_EQ(post(a.token, "/user/update", sent, "").first, 200);
    const json stored = record(a);
    EXPECT_EQ(stored["deck"][0], before["inventory"][0]) << "moved, at its stored level and tier";
    EXPECT_EQ(stored["inventory"][0], before["deck"][0]);
    EXPECT_EQ(stored["experience"], before["experience"]) << "the team rating is earned from results only";
    EXPECT_EQ(stored["username"], "Mover") << "the rest of the update is stored";
}
