// The squad as a new player finds it, by touch: the eleven on the MY SQUAD tab, a card's
// popup, a reserve dragged onto the keeper (refused) and onto a batsman (taken, and still
// there after a restart), an upgrade for coins, a sale, and a sale of duplicates whose post
// finds the backend gone and is paid once when a retry lands it; a card sale whose post
// finds the backend gone, kept on the device and paid once by the retry; and an upgrade that
// the backend refuses, told, and one whose reply is lost, charged once by the retry.

#include "foundation/card_catalogue.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "playtest/framework_probe.h"
#include "relay.h"
#include "scratch_backend.h"
#include "teams/screens/card_info_popup.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

using nlohmann::json;

namespace {

constexpr std::uint64_t kSeed = 3;
/// Where the sign-up eleven has its keeper (five batsmen come first).
constexpr int kKeeperSlot = 5;
constexpr int kDuplicates = 13;
constexpr const char* kRule = "Your eleven needs at least five bowlers or all-rounders and at least one wicket-keeper.";

struct SquadFlow : flow::GameOnBackend {
    SquadFlow() : GameOnBackend(kSeed) {}

    std::unique_ptr<playtest::Driver> driver;
    std::shared_ptr<model::RootCard> catalogue = model::loadCardCatalogue(MQ_CONTENT_DIR);

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameOnBackend::SetUp());
        ASSERT_TRUE(catalogue && catalogue->cards);
        for (const auto& c : *catalogue->cards) catalogue->dictCards.emplace(*c->id, c);
    }

    /// The user record as the backend keeps it (read beside the running backend).
    json stored() { return flow::storedRecord(backend.database()); }
    const model::Card& card(const std::string& id) const { return *catalogue->dictCards.at(id); }

    /// Through the start-up; the first launch of the day also collects the daily reward.
    void launch(bool firstOfDay) {
        driver = std::make_unique<playtest::Driver>(options);
        if (firstOfDay) {
            ASSERT_NO_FATAL_FAILURE(flow::launchToMenu(*driver, false));
            ASSERT_NO_FATAL_FAILURE(flow::claimTheDailyReward(*driver));
            ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));
        } else {
            ASSERT_NO_FATAL_FAILURE(flow::relaunchToMenu(*driver));
        }
        ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }))
            << (driver->look().popups.empty() ? "" : driver->look().popups.back());
    }
    void tap(const std::string& name) { flow::tapWhenReady(*driver, name); }
    /// The targets of a name, left to right.
    std::vector<playtest::Target> all(const std::string& name, float minY = 0, float maxY = 1e9f) {
        std::vector<playtest::Target> found;
        for (const auto& t : driver->look().targets)
            if (t.name == name && t.y >= minY && t.y <= maxY) found.push_back(t);
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        return found;
    }
    void drag(const playtest::Target& from, const playtest::Target& to) {
        constexpr int kSteps = 8;
        driver->press({from.x, from.y});
        for (int i = 1; i <= kSteps; ++i)
            driver->move({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
        driver->wait(0.2);
        driver->release();
        driver->wait(0.5);
    }
    bool shows(const std::string& text) { return flow::shows(driver->look(), text); }
    void openTab() {
        tap("Squad");
        ASSERT_TRUE(flow::onScreen(*driver, "MANAGE_CARD"));
        driver->wait(1);
    }
};

} // namespace

TEST_F(SquadFlow, TheElevenIsArrangedUpgradedAndSoldByTouchAndADuplicateSaleIsPaidOnce) {
    ASSERT_NO_FATAL_FAILURE(launch(true));
    // The bar measures the eleven from the start, before the squad tab is ever opened.
    const auto barPoints = all("SquadPoints");
    ASSERT_EQ(barPoints.size(), 1u);
    EXPECT_NE(barPoints[0].text, "0");
    ASSERT_NO_FATAL_FAILURE(openTab());
    EXPECT_EQ(all("SquadPoints").at(0).text, barPoints[0].text);

    // The eleven in two rows, six over five, and fifteen cards owned.
    auto cards = all("SquadCard");
    ASSERT_EQ(cards.size(), 11u);
    std::map<int, int> rows;
    for (const auto& c : cards) ++rows[static_cast<int>(c.y)];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.begin()->second, 6);
    EXPECT_EQ(rows.rbegin()->second, 5);
    EXPECT_TRUE(shows("15"));

    // A card opens its popup; its close button closes it.
    driver->tap({cards[0].x, cards[0].y});
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupCardInfo"); }));
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Sell")) << "a card of the eleven cannot be sold";
    tap("Close");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));

    // The editor: a reserve that is no keeper, dropped onto the keeper, is refused.
    json record = stored();
    const json eleven = record["deck"];
    int reserve = -1;
    for (int i = 0; i < static_cast<int>(record["inventory"].size()) && i < 4 && reserve < 0; ++i)
        if (card(record["inventory"][i]["cid"]).cardtype != static_cast<int>(Constants::PlayingType::WK)) reserve = i;
    ASSERT_GE(reserve, 0);
    const std::string reserveId = record["inventory"][reserve]["cid"];
    const std::string reserveName = *card(reserveId).name;
    tap("Edit");
    ASSERT_TRUE(flow::onScreen(*driver, "INEVTORY"));
    driver->wait(1);
    auto slots = all("Slot", 0, 250);
    auto page = all("Slot", 250);
    ASSERT_EQ(slots.size(), 11u);
    ASSERT_GT(page.size(), static_cast<std::size_t>(reserve));
    const auto before = driver->look().texts;
    drag(page[reserve], slots[kKeeperSlot]);
    EXPECT_TRUE(shows(kRule));
    auto after = driver->look().texts;
    after.erase(std::remove(after.begin(), after.end(), kRule), after.end());
    EXPECT_EQ(after, before) << "a refused drop changes nothing";

    // Dropped onto the first batsman, it takes his place and the squad points move.
    const auto points = all("SquadPoints");
    ASSERT_EQ(points.size(), 1u);
    drag(page[reserve], slots[0]);
    EXPECT_NE(all("SquadPoints").at(0).text, points[0].text);

    // Leaving the tab posts the eleven: it is the backend's, and the tab shows it after a restart.
    tap("Back");
    ASSERT_TRUE(flow::onScreen(*driver, "MANAGE_CARD"));
    tap("Home");
    ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));
    driver->wait(1);
    EXPECT_EQ(stored()["deck"][0]["cid"], reserveId);
    EXPECT_EQ(stored()["inventory"][reserve]["cid"], eleven[0]["cid"]);
    driver.reset();
    ASSERT_NO_FATAL_FAILURE(launch(false));
    ASSERT_NO_FATAL_FAILURE(openTab());
    EXPECT_TRUE(shows(reserveName));

    // An upgrade for coins takes exactly its cost and raises the ratings.
    record = stored();
    const int coins = record["coins"];
    const model::Card& upgraded = card(reserveId);
    ASSERT_GE(coins, upgraded.upgradecost);
    driver->tap({all("SquadCard").at(0).x, all("SquadCard").at(0).y});
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupCardInfo"); }));
    tap("Upgrade");
    driver->wait(1.5);
    EXPECT_FALSE(shows("Batting  : " + std::to_string(upgraded.batting)));
    tap("Close");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    record = stored();
    EXPECT_EQ(record["coins"], coins - upgraded.upgradecost);
    EXPECT_EQ(record["deck"][0]["level"], 2);

    // A reserve sells for its sell cost, once, and says so.
    const std::string soldId = record["inventory"][0]["cid"];
    const int sellcost = card(soldId).sellcost;
    const int inventory = static_cast<int>(record["inventory"].size());
    tap("Edit");
    ASSERT_TRUE(flow::onScreen(*driver, "INEVTORY"));
    driver->wait(1);
    auto first = all("Slot", 250).at(0);
    driver->tap({first.x, first.y});
    tap("Sell");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopUpSell"); }));
    tap("Sell");
    ASSERT_TRUE(flow::waitFor(*driver, [&](const playtest::Look& l) {
        return flow::shows(l, "Congratualation You Have Received " + std::to_string(sellcost) + " COINS");
    }));
    tap("Ok");
    record = stored();
    EXPECT_EQ(record["coins"], coins - upgraded.upgradecost + sellcost);
    EXPECT_EQ(static_cast<int>(record["inventory"].size()), inventory - 1);

    // Thirteen duplicates: the backend is gone when they are sold, and a retry lands the sale once.
    driver.reset();
    backend.stop();
    int total = 0;
    json duplicates = json::array();
    for (const auto& c : *catalogue->cards)
        if (static_cast<int>(duplicates.size()) < kDuplicates) {
            duplicates.push_back(*c->id);
            total += c->sellcost;
        }
    flow::editStored(backend.database(), "SELECT record FROM users", "UPDATE users SET record = ?",
                     [&](json& user) { user["duplicatecardinventory"] = duplicates; });
    ASSERT_NO_FATAL_FAILURE(backend.start());
    ASSERT_NO_FATAL_FAILURE(launch(false));
    ASSERT_NO_FATAL_FAILURE(openTab());
    tap("Duplicates");
    ASSERT_TRUE(flow::onScreen(*driver, "DUPLICATE_CARD"));
    driver->wait(1);
    EXPECT_TRUE(shows(std::to_string(total)));
    const int beforeSale = stored()["coins"];
    backend.stop();
    tap("Sell");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "ConnectionPopupScript") && flow::shows(l, Constants::internetConnectionError);
    }));
    ASSERT_NO_FATAL_FAILURE(backend.start());
    tap("Button1");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return l.popups.empty() && flow::shows(l, "You Don't have Any Duplicate Cards");
    }));
    record = stored();
    EXPECT_EQ(record["coins"], beforeSale + total) << "paid once";
    EXPECT_EQ(record["duplicatecardinventory"], json::array());
}

TEST_F(SquadFlow, ASaleWhosePostFindsTheBackendGoneIsKeptAndPaidOnceByTheRetry) {
    ASSERT_NO_FATAL_FAILURE(launch(true));
    ASSERT_NO_FATAL_FAILURE(openTab());
    tap("Edit");
    ASSERT_TRUE(flow::onScreen(*driver, "INEVTORY"));
    driver->wait(1);
    json record = stored();
    const int coins = record["coins"];
    const std::string soldId = record["inventory"][0]["cid"];
    const int sellcost = card(soldId).sellcost;
    auto first = all("Slot", 250).at(0);
    driver->tap({first.x, first.y});
    tap("Sell");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopUpSell"); }));
    backend.stop();
    tap("Sell");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "ConnectionPopupScript") && flow::shows(l, Constants::serverConnectionError);
    }));
    EXPECT_EQ(stored()["coins"], coins) << "nothing is paid before the backend has it";
    ASSERT_NO_FATAL_FAILURE(backend.start());
    tap("Button1");
    ASSERT_TRUE(flow::waitFor(*driver, [&](const playtest::Look& l) {
        return flow::shows(l, "Congratualation You Have Received " + std::to_string(sellcost) + " COINS");
    }));
    record = stored();
    EXPECT_EQ(record["coins"], coins + sellcost) << "paid once";
    for (const auto& entry : record["inventory"]) EXPECT_NE(entry["cid"], soldId);
}

TEST_F(SquadFlow, AnUpgradeTheBackendRefusesIsToldAndOneWhoseReplyIsLostIsChargedOnce) {
    flow::Relay relay(backend.baseUrl());
    options.server = relay.baseUrl();
    ASSERT_NO_FATAL_FAILURE(launch(true));
    ASSERT_NO_FATAL_FAILURE(openTab());
    json record = stored();
    const std::string id = record["deck"][0]["cid"];
    const model::Card& upgraded = card(id);
    const int coins = record["coins"];
    ASSERT_GE(coins, upgraded.upgradecost);
    driver->tap({all("SquadCard").at(0).x, all("SquadCard").at(0).y});
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupCardInfo"); }));
    ASSERT_TRUE(shows("Batting  : " + std::to_string(upgraded.batting)));

    // The coins were spent elsewhere: the backend refuses, the player is told, and nothing moves.
    const auto setCoins = [&](int to) {
        flow::editStored(backend.database(), "SELECT record FROM users", "UPDATE users SET record = ?",
                         [&](json& user) { user["coins"] = to; });
    };
    setCoins(0);
    tap("Upgrade");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "ConnectionPopupScript") && flow::shows(l, PopupCardInfo::kUpgradeRefused);
    }));
    tap("Button1"); // OK
    ASSERT_TRUE(flow::waitFor(
        *driver, [](const playtest::Look& l) { return l.popups == std::vector<std::string>{"PopupCardInfo"}; }));
    EXPECT_TRUE(shows("Batting  : " + std::to_string(upgraded.batting)));
    EXPECT_EQ(stored()["deck"][0]["level"], 1);
    setCoins(coins);

    relay.loseNextReply(Config::CARDUPGRADE);
    tap("Upgrade");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "ConnectionPopupScript") && flow::shows(l, Constants::serverConnectionError);
    }));
    EXPECT_EQ(relay.lostReplies, 1);
    EXPECT_TRUE(shows("Batting  : " + std::to_string(upgraded.batting))) << "nothing shown before a reply";
    tap("Button1");
    ASSERT_TRUE(flow::waitFor(
        *driver, [](const playtest::Look& l) { return l.popups == std::vector<std::string>{"PopupCardInfo"}; }));
    driver->wait(1.5);
    EXPECT_FALSE(shows("Batting  : " + std::to_string(upgraded.batting))) << "the ratings counted up";
    tap("Close");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    record = stored();
    EXPECT_EQ(record["coins"], coins - upgraded.upgradecost) << "charged once";
    EXPECT_EQ(record["deck"][0]["level"], 2);
}
