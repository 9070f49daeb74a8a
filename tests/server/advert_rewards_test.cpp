// The grants that the device asks for and the backend decides, over loopback: a watched
// advert's reward paid from the backend's own table no more often than its cooldown or daily
// cap (kept across a restart), a coin shop pack once per order, coins bought with cash, a
// card of the store's list charged at its tier's price or taken for an advert, and the first
// social login's cash, each once per request id, and a match result's doubling video once a result.
#include "loopback_backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

using nlohmann::json;

namespace {

/// 1 June 2026, 10:00 UTC.
constexpr std::int64_t kStart = 1'780'308'000;
constexpr std::int64_t kHour = 3600;

using loopback::Account;

// The backend reads its time from now, which starts at kStart; the tests move it forward to pass a
// cooldown or a day's end, and call start() to bring the backend up again on the same data.
struct Grants : loopback::LoopbackBackend {
    Grants() : LoopbackBackend("grants", kStart, 11) {}

    /// Posts with the request's own id; the status and the reply.
    std::pair<int, json> post(const Account& a, const std::string& path, const json& body, const std::string& id) {
        // The request's id travels in a header, not in the body. An empty id leaves the header
        // out, which is how the tests send a claim that does not name itself.
        httplib::Headers headers{{"X-Auth-Token", a.token}};
        if (!id.empty()) headers.emplace("X-Purchase-Id", id);
        auto res = client->Post(path, headers, body.dump(), "application/json");
        // No reply at all becomes status -1, which no HTTP answer has, so the comparison fails
        // without a null result being read.
        if (!res) return {-1, json()};
        // Parsing with exceptions off gives a discarded value for a body that is not JSON, so a
        // refusal can still be checked by its status.
        return {res->status, json::parse(res->body, nullptr, false)};
    }
    std::pair<int, json> advert(const Account& a, const std::string& reason, const std::string& id) {
        return post(a, "/advertreward", {{"userid", a.id}, {"reason", reason}}, id);
    }
    // Takes the account by non-const reference because reading the record is a login, which puts a
    // new token into it.
    json stored(Account& a) { return record(a); }
};

// Looks through the eleven and the reserves; a card that lies among the duplicates does not count
// as held.
bool holds(const json& user, const std::string& card) {
    for (const char* list : {"deck", "inventory"})
        for (const auto& entry : user[list])
            if (entry["cid"] == card) return true;
    return false;
}

} // namespace

TEST_F(Grants, AFreeRewardIsPaidFromTheTableOnceAndNotAgainInsideItsCooldown) {
    Account a = signUp("g-1"), b = signUp("g-2");
    const json first = stored(a);
    EXPECT_EQ(advert(a, "shopcoins", "").first, 400) << "a claim names itself";
    EXPECT_EQ(advert(a, "moneytree", "ad-0").first, 400) << "no such reward";
    EXPECT_EQ(post(b, "/advertreward", {{"userid", a.id}, {"reason", "shopcoins"}}, "ad-0").first, 401)
        << "another's token";

    auto [status, paid] = advert(a, "shopcoins", "ad-1");
    ASSERT_EQ(status, 200);
    EXPECT_EQ(paid["coins"], first["coins"].get<int>() + 250);
    // The whole replies are compared: the same id must bring back the first answer, not a new
    // payment or the cooldown's refusal.
    EXPECT_EQ(advert(a, "shopcoins", "ad-1").second, paid) << "a retry after a lost reply is paid once";
    EXPECT_EQ(advert(a, "shopcoins", "ad-2").first, 429) << "the cooldown runs";
    auto [bats, batsPaid] = advert(a, "shopsuperbats", "ad-3");
    ASSERT_EQ(bats, 200) << "each free reward cools down alone";
    EXPECT_EQ(batsPaid["superbat"], first["superbat"].get<int>() + 2);

    start();
    // The clock stands at 10,799 seconds after the payment, one short of the cooldown. The next
    // step makes it 10,800, which is already enough. The same id ad-4 is refused first and paid
    // afterwards, so a refusal does not use an id up.
    now += 3 * kHour - 1;
    EXPECT_EQ(advert(a, "shopcoins", "ad-4").first, 429) << "the cooldown outlives a restart";
    now += 1;
    EXPECT_EQ(advert(a, "shopcoins", "ad-4").first, 200) << "and ends after three hours";
    // Two payments of 250 in all: ad-1 and ad-4. The retry and the refusals added nothing.
    EXPECT_EQ(stored(a)["coins"], first["coins"].get<int>() + 500);
}

TEST_F(Grants, ShortageTopUpsAreCappedEachDayAndTheMatchSearchPaysOnlyThoseShortOfSuperbats) {
    Account a = signUp("g-1");
    const json first = stored(a);
    // Ten claims with the clock standing still: this reward has a daily cap but no wait between
    // two claims. Each pays 1 cash, which with the one paid after midnight makes the 11 checked
    // below.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(advert(a, "shortagecash", "cash-" + std::to_string(i)).first, 200);
    EXPECT_EQ(advert(a, "shortagecash", "cash-10").first, 429) << "ten a day";
    EXPECT_EQ(advert(a, "cardcoins", "card-0").second["coins"], first["coins"].get<int>() + 10)
        << "each place counts its own";
    // Ten in the morning plus 14 hours is midnight UTC, the first second of the next day, so the
    // cap goes by the calendar day and not by the last 24 hours.
    now += 14 * kHour;
    EXPECT_EQ(advert(a, "shortagecash", "cash-10").first, 200) << "a new day, new adverts";
    EXPECT_EQ(stored(a)["cash"], first["cash"].get<int>() + 11);

    // The refusal below needs a player with enough superbats, and setting them to 3 has to be a
    // spend, since an update does not raise a balance.
    ASSERT_GE(first["superbat"].get<int>(), 4);
    EXPECT_EQ(advert(a, "matchsuperbats", "bats-0").first, 409) << "only for a player short of superbats";
    json spent = stored(a);
    spent["superbat"] = 3;
    ASSERT_EQ(client->Post("/user/update", auth(a.token), spent.dump(), "application/json")->status, 200);
    auto [status, paid] = advert(a, "matchsuperbats", "bats-1");
    ASSERT_EQ(status, 200);
    // 3 left plus 3 paid. With 6 the player is no longer short, so the next claim is refused
    // although its id is new.
    EXPECT_EQ(paid["superbat"], 6);
    EXPECT_EQ(advert(a, "matchsuperbats", "bats-2").first, 409);
}

TEST_F(Grants, ACoinShopPackIsPaidOncePerOrder) {
    Account a = signUp("g-1");
    const json first = stored(a);
    EXPECT_EQ(post(a, "/buyshoppack", {{"userid", a.id}, {"product", "mq.shop.gold"}}, "order-0").first, 400);
    EXPECT_EQ(post(a, "/buyshoppack", {{"userid", a.id}, {"product", "mq.shop.bats10"}}, "").first, 400);
    auto [status, paid] = post(a, "/buyshoppack", {{"userid", a.id}, {"product", "mq.shop.bats10"}}, "order-1");
    ASSERT_EQ(status, 200);
    EXPECT_EQ(paid["superbat"], first["superbat"].get<int>() + 10);
    EXPECT_EQ(post(a, "/buyshoppack", {{"userid", a.id}, {"product", "mq.shop.bats10"}}, "order-1").second, paid)
        << "an order is paid once";
    ASSERT_EQ(post(a, "/buyshoppack", {{"userid", a.id}, {"product", "mq.shop.coins20k"}}, "order-2").first, 200);
    const json after = stored(a);
    // Read after both orders: the superbats rose by one pack, so neither the replay of order-1 nor
    // the coin order added more.
    EXPECT_EQ(after["superbat"], first["superbat"].get<int>() + 10);
    EXPECT_EQ(after["coins"], first["coins"].get<int>() + 20000);
}

TEST_F(Grants, CoinsBoughtWithCashAreChargedAndPaidOncePerPurchase) {
    Account a = signUp("g-1");
    const json first = stored(a);
    // The offer's number goes in the body as id, the purchase's own id in the header. Offer 1
    // gives 2000 coins for 10 cash.
    auto buy = [&](int offer, const std::string& id) {
        return post(a, "/buycoins", {{"userid", a.id}, {"id", offer}}, id);
    };
    EXPECT_EQ(buy(0, "coins-0").first, 400) << "the free coins are the advert's";
    EXPECT_EQ(buy(99, "coins-0").first, 400);
    auto [status, paid] = buy(1, "coins-1");
    ASSERT_EQ(status, 200);
    EXPECT_EQ(paid["coins"], first["coins"].get<int>() + 2000);
    EXPECT_EQ(paid["cash"], first["cash"].get<int>() - 10);
    EXPECT_EQ(buy(1, "coins-1").second, paid) << "a retry is charged once";
    EXPECT_EQ(buy(2, "coins-2").first, 409) << "15 cash left do not buy 20 cash's coins";
    // The same offer under a new id is a new purchase: the 15 cash left pay 10 and leave 5.
    EXPECT_EQ(buy(1, "coins-3").first, 200);
    EXPECT_EQ(stored(a)["coins"], first["coins"].get<int>() + 4000);
    EXPECT_EQ(stored(a)["cash"], first["cash"].get<int>() - 20);
}

TEST_F(Grants, AStoreCardIsChargedItsTiersPriceOrTakenForAnAdvertOnce) {
    // The test picks its cards from the catalogue by what the account does not own, so it holds
    // whichever squad the sign-up deals.
    std::ifstream file(std::filesystem::path(MQ_CONTENT_DIR) / "tables/Cards.json");
    const json catalogue = json::parse(file);
    Account a = signUp("g-1");
    const json first = stored(a);
    std::set<std::string> owned;
    for (const char* list : {"deck", "inventory"})
        for (const auto& entry : first[list]) owned.insert(entry["cid"].get<std::string>());
    std::vector<std::string> rares;
    for (const auto& card : catalogue)
        if (card["tier"] == 2 && !owned.count(card["id"].get<std::string>())) rares.push_back(card["id"]);
    // One rare card is bought, one taken for an advert and one refused by the cooldown, so three
    // are needed.
    ASSERT_GE(rares.size(), 3u);
    auto buy = [&](const std::string& card, bool advert, const std::string& id) {
        return post(a, "/buystorecard", {{"userid", a.id}, {"cardid", card}, {"advert", advert}}, id);
    };

    // Three refusals and not one use of the id: card-0 gets a fresh decision each time, 409, 400
    // and 409.
    EXPECT_EQ(buy(rares[0], false, "card-0").first, 409) << "2000 coins do not buy a 20000 card";
    EXPECT_EQ(buy("NOPE", false, "card-0").first, 400);
    EXPECT_EQ(buy(*owned.begin(), true, "card-0").first, 409) << "an owned card is not on sale";
    EXPECT_FALSE(holds(stored(a), rares[0]));

    // The pack lifts 2000 coins to 22,000; the card takes 20,000, which brings the balance back to
    // where it began.
    ASSERT_EQ(post(a, "/buyshoppack", {{"userid", a.id}, {"product", "mq.shop.coins20k"}}, "order-1").first, 200);
    auto [status, bought] = buy(rares[0], false, "card-1");
    ASSERT_EQ(status, 200);
    EXPECT_EQ(bought["coins"], first["coins"]) << "the 20000 coins of the pack paid for it";
    EXPECT_TRUE(holds(bought, rares[0]));
    EXPECT_EQ(buy(rares[0], false, "card-1").second, bought) << "a retry is charged once";

    auto [free, taken] = buy(rares[1], true, "card-2");
    ASSERT_EQ(free, 200);
    EXPECT_EQ(taken["coins"], bought["coins"]) << "an advert's card takes no coins";
    EXPECT_TRUE(holds(taken, rares[1]));
    EXPECT_EQ(buy(rares[2], true, "card-3").first, 429) << "the free card cools down";
    const json after = stored(a);
    EXPECT_TRUE(holds(after, rares[0]) && holds(after, rares[1]));
    // The stored count has to follow the list when cards are added.
    EXPECT_EQ(after["inventorycount"], after["inventory"].size());
}

TEST_F(Grants, TheFirstSocialLoginsCashIsPaidOnceToAnAccountWhoseLookUpFoundNoOther) {
    Account a = signUp("g-1"), b = signUp("g-2");
    const std::string social = "0123456789abcdef0123456789abcdef";
    auto bonus = [&](const Account& who, const std::string& id) {
        return post(who, "/socialbonus", {{"userid", who.id}}, id);
    };
    EXPECT_EQ(bonus(a, "fb-0").first, 409) << "no look-up yet";
    // The body null says that no account has this social id. This look-up is what the bonus waits
    // for: the same claim was refused before it and is paid after it.
    ASSERT_EQ(client->Get("/user/fbaccount/" + social, auth(a.token))->body, "null");
    const int cash = stored(a)["cash"];
    auto [status, paid] = bonus(a, "fb-1");
    ASSERT_EQ(status, 200);
    EXPECT_EQ(paid["cash"], cash + 10);
    EXPECT_EQ(bonus(a, "fb-1").second, paid) << "a retry is paid once";
    EXPECT_EQ(bonus(a, "fb-2").first, 409) << "once an account";

    // Links the social id to a, so that b's look-up of the same id finds an account and gives b no
    // right to the bonus.
    json record = stored(a);
    record["fbid"] = social;
    ASSERT_EQ(client->Post("/user/update", auth(a.token), record.dump(), "application/json")->status, 200);
    ASSERT_NE(client->Get("/user/fbaccount/" + social, auth(b.token))->body, "null");
    EXPECT_EQ(bonus(b, "fb-3").first, 409) << "the social id is another account's: no first login";
    EXPECT_EQ(stored(a)["cash"], cash + 10);
}

TEST_F(Grants, AResultsDoublingVideoPaysTheCoinsThatTheResultPaidOnceAndOnlyToItsOwner) {
    Account a = signUp("g-1"), b = signUp("g-2");
    const json result = {{"userId", a.id},    {"totalRuns", 20},        {"currentFours", 2}, {"currentSixes", 1},
                         {"wicketsTaken", 1}, {"numOfBallsBowled", 12}, {"isWin", true},     {"resultId", "res-1"}};
    // 40 for the runs, 8 for the fours, 6 for the six, 25 for the wicket and 250 for the win make
    // 329, the sum that the video pays again.
    const int reward = 20 * 2 + 2 * 4 + 1 * 6 + 25 + 250;
    ASSERT_EQ(post(a, "/exhibitionresult", result, "").first, 200);
    // Read once the result has been paid, so the doubling is measured on top of it and not from
    // the sign-up balance.
    const int paid = stored(a)["coins"];
    // Two ids take part: resultId names the match result to double, id names this claim. A
    // repeated claim id gets its first reply, while a new claim id for a doubled result is
    // refused.
    auto doubling = [&](const Account& who, const std::string& resultId, const std::string& id) {
        return post(who, "/doubleresult", {{"userid", who.id}, {"resultid", resultId}}, id);
    };

    EXPECT_EQ(doubling(a, "res-1", "").first, 400) << "a claim names itself";
    EXPECT_EQ(doubling(a, "res-9", "x-0").first, 404) << "a result never paid";
    EXPECT_EQ(doubling(b, "res-1", "x-0").first, 404) << "another user's result";
    EXPECT_EQ(post(b, "/doubleresult", {{"userid", a.id}, {"resultid", "res-1"}}, "x-0").first, 401);
    auto [status, reply] = doubling(a, "res-1", "x-1");
    ASSERT_EQ(status, 200);
    EXPECT_EQ(reply["doubled"], reward);
    EXPECT_EQ(reply["coins"], paid + reward);
    EXPECT_EQ(doubling(a, "res-1", "x-1").second, reply) << "a retry after a lost reply is paid once";
    start();
    EXPECT_EQ(doubling(a, "res-1", "x-2").first, 409) << "a result is doubled once, across a restart";
    EXPECT_EQ(stored(a)["coins"], paid + reward);

    // An event match's result doubles its performance reward alone.
    const json event = {{"userId", a.id},
                        {"totalRuns", 40},
                        {"isprimarycompleted", true},
                        {"issecondaryonecompleted", true},
                        {"issecondarytwocompleted", true},
                        {"resultId", "res-2"},
                        {"deck", json::array()}};
    ASSERT_EQ(post(a, "/progression/result", event, "").first, 200);
    // Taken after the event is paid: 40 runs at 2 coins are doubled to 80 more, and the three
    // completed objectives add nothing to that.
    const int before = stored(a)["coins"];
    auto [eventStatus, eventReply] = doubling(a, "res-2", "x-3");
    ASSERT_EQ(eventStatus, 200);
    EXPECT_EQ(eventReply["doubled"], 80);
    EXPECT_EQ(stored(a)["coins"], before + 80);
    // The prefixed name gets 409, the answer for a result already doubled, and not the 404 of an
    // unknown one, so a second spelling brings no second payment.
    EXPECT_EQ(doubling(a, "progression:res-2", "x-4").first, 409);
}
