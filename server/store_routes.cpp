// Store grants: cash, card packs, the special offers, advert removal, grounds, classic teams,
// tournaments, the cards of the advert offer, the coin shop's packs, the single cards of the
// store's list, and a card's upgrades, one level for coins or every level at once. What is on sale and at what price
// comes from the store table; a name or index it does not hold is refused. A grant names itself with X-Purchase-Id: a
// new id grants and keeps its reply, a known one is answered with that reply and grants nothing.

#include "accounts.h"
#include "routes.h"

#include "economy/model/store_prices.h"
#include "economy/model/store_table.h"
#include "foundation/application_config.h"
#include "foundation/config.h"
#include "foundation/container.h"
#include "online/model/account_models.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <set>

namespace server {

namespace {

constexpr int kDealtCardLevel = 1;
/// The store's free card waits this long between two adverts, as its button shows.
constexpr std::int64_t kFreeCardCooldown = 3 * 3600;
constexpr std::string_view kFreeCardAdverts = "freecard";

const model::StoreTable& storeOf(const Context& ctx) {
    if (!ctx.store) throw HttpError(status::kServerError, "no store table");
    return *ctx.store;
}

/// The reply of the grant named by the request's purchase id: the kept one when the id is
/// known, else `grant`'s, kept under the id.
template <class Grant>
Reply once(Context& ctx, const Request& request, const std::string& userId, Grant&& grant) {
    const std::string& id = request.purchaseId;
    if (id.empty()) throw HttpError(status::kBadRequest, "a purchase id is needed");
    if (characters(id) > textLimit("purchase_id")) throw HttpError(status::kBadRequest, "the purchase id is too long");
    Statement known(ctx.db, "SELECT reply FROM purchases WHERE user_id = ? AND purchase_id = ?");
    known.bind(userId).bind(id);
    if (known.step()) return json(known.text(0));
    std::string reply = grant();
    Statement keep(ctx.db, "INSERT INTO purchases (user_id, purchase_id, reply) VALUES (?, ?, ?)");
    keep.bind(userId).bind(id).bind(reply).run();
    return json(std::move(reply));
}

/// Adds a name to an ownership list once.
void own(List<std::string>& list, const std::string& name) {
    auto& names = ensure(list);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::vector<int> tiersOf(const std::vector<std::string>& names) {
    std::vector<int> tiers;
    for (const auto& name : names) tiers.push_back(model::tierNamed(name));
    return tiers;
}

void save(Context& ctx, model::User& user) {
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
}

Reply buyCash(Context& ctx, const Request& request) {
    auto buy = parseBody<model::BuyCashRequest>(request);
    const std::string id = textOr(buy.userid);
    model::User user = authorisedUser(ctx, request, id);
    constexpr IAP_PRoducts kPacks[] = {IAP_PRoducts::CASH_25, IAP_PRoducts::CASH_60, IAP_PRoducts::CASH_175,
                                       IAP_PRoducts::CASH_400};
    if (buy.id < 0 || buy.id >= static_cast<int>(std::size(kPacks)))
        throw HttpError(status::kBadRequest, "no such pack");
    const model::CashOfferContent* offer = storeOf(ctx).cashOffer(kPacks[buy.id]);
    if (!offer) throw HttpError(status::kBadRequest, "the pack is not on sale");
    return once(ctx, request, id, [&] {
        user.cash += offer->packValue;
        save(ctx, user);
        return userJson(user);
    });
}

Reply buyCardPack(Context& ctx, const Request& request) {
    auto buy = parseBody<model::CardPackRequest>(request);
    const std::string id = textOr(buy.userId);
    model::User user = authorisedUser(ctx, request, id);
    const auto& packs = storeOf(ctx).cardsPackOfferConent;
    if (buy.packType < 0 || buy.packType >= static_cast<int>(packs.size()))
        throw HttpError(status::kBadRequest, "no such pack");
    const model::CardsPackOfferContent& pack = packs[buy.packType];
    return once(ctx, request, id, [&] {
        if (user.cash < pack.cashPrice) throw HttpError(status::kConflict, "not enough cash for the pack");
        user.cash -= pack.cashPrice;
        const std::vector<std::string> cards = dealCards(ctx, user, tiersOf(pack.tierTypes));
        save(ctx, user);
        return packReply(user, cards);
    });
}

Reply specialOffer(IAP_PRoducts product, Context& ctx, const Request& request) {
    const std::string& id = request.captures.at(0);
    model::User user = authorisedUser(ctx, request, id);
    const model::SpecialOfferContent* offer = storeOf(ctx).specialOffer(product);
    if (!offer) throw HttpError(status::kBadRequest, "the offer is not on sale");
    return once(ctx, request, id, [&] {
        user.coins += offer->coinValue;
        user.cash += offer->cashValue;
        dealCards(ctx, user, tiersOf(offer->tierTypes));
        save(ctx, user);
        return userJson(user);
    });
}

Reply removeAds(Context& ctx, const Request& request) {
    const std::string& id = request.captures.at(0);
    authorisedUser(ctx, request, id);
    if (storeOf(ctx).removeAdsContent.empty()) throw HttpError(status::kBadRequest, "advert removal is not on sale");
    return once(ctx, request, id, [&] {
        model::ApplicationConfig::AdServer record = defaultAdverts(id, ctx.now());
        Statement select(ctx.db, "SELECT record FROM adverts WHERE user_id = ?");
        select.bind(id);
        if (select.step()) mq::fromJsonText(select.text(0), record);
        record.isPurchased = true;
        if (!record.AdServerToggle) record.AdServerToggle.emplace();
        record.AdServerToggle->MainAdSwitch = false;
        record.updatedAt = isoTime(ctx.now());
        std::string text = mq::toJsonText(record);
        Statement store(ctx.db, "INSERT INTO adverts (user_id, record) VALUES (?, ?) "
                                "ON CONFLICT(user_id) DO UPDATE SET record = excluded.record");
        store.bind(id).bind(text).run();
        return text;
    });
}

Reply buyStadium(Context& ctx, const Request& request) {
    auto buy = parseBody<model::BuyStadiumIap>(request);
    const std::string id = textOr(buy.userid);
    model::User user = authorisedUser(ctx, request, id);
    const std::string name = textOr(buy.stadium);
    if (!storeOf(ctx).stadiumOffer(name)) throw HttpError(status::kBadRequest, "the ground is not on sale");
    return once(ctx, request, id, [&] {
        own(user.stadiumsiap, name);
        save(ctx, user);
        return userJson(user);
    });
}

/// No charge here: the team's lock took the cash through the user record.
Reply buyClassicTeam(Context& ctx, const Request& request) {
    auto buy = parseBody<model::BuyClassicTeamIap>(request);
    const std::string id = textOr(buy.userid);
    model::User user = authorisedUser(ctx, request, id);
    const std::string name = textOr(buy.classicteam);
    if (!storeOf(ctx).classicTeamOffer(name)) throw HttpError(status::kBadRequest, "the team is not on sale");
    return once(ctx, request, id, [&] {
        own(user.classicteamiap, name);
        save(ctx, user);
        return userJson(user);
    });
}

Reply buyTournament(Context& ctx, const Request& request) {
    auto buy = parseBody<model::BuyTournamentIap>(request);
    const std::string id = textOr(buy.userid);
    model::User user = authorisedUser(ctx, request, id);
    const std::string name = textOr(buy.tournament);
    if (!storeOf(ctx).tournamentOffer(name)) throw HttpError(status::kBadRequest, "the tournament is not on sale");
    return once(ctx, request, id, [&] {
        own(user.tournamentiap, name);
        save(ctx, user);
        return userJson(user);
    });
}

/// One card of the advert offer: a card of the tier it names, claimed once per offer, and
/// only with the adverts its tier needs. It joins the inventory at the first level.
Reply claimAdvertOffer(Context& ctx, const Request& request) {
    auto claim = parseBody<model::AdvertOfferClaim>(request);
    const std::string id = textOr(claim.userid);
    model::User user = authorisedUser(ctx, request, id);
    const int needed = storeOf(ctx).advertOffer.unlockCountOf(claim.tier);
    if (needed < 0) throw HttpError(status::kBadRequest, "no such tier on offer");
    const std::string cardId = textOr(claim.cardid);
    const std::string offer = textOr(claim.offerstart);
    if (offer.empty()) throw HttpError(status::kBadRequest, "the offer is not named");
    model::CardRef card;
    if (ctx.catalogue && ctx.catalogue->cards)
        for (const auto& c : *ctx.catalogue->cards)
            if (c && c->id && *c->id == cardId) card = c;
    if (!card || card->tier != claim.tier) throw HttpError(status::kBadRequest, "no such card of that tier");
    return once(ctx, request, id, [&] {
        if (claim.adcount < needed) throw HttpError(status::kConflict, "not enough adverts watched");
        Statement claimed(ctx.db,
                          "SELECT 1 FROM advert_offer_claims WHERE user_id = ? AND offer_start = ? AND tier = ?");
        claimed.bind(id).bind(offer).bind(claim.tier);
        if (claimed.step()) throw HttpError(status::kConflict, "the card of that tier is claimed");
        for (const auto* list : {&user.deck, &user.inventory})
            if (*list)
                for (const auto& entry : **list)
                    if (textOr(entry.cid) == cardId) throw HttpError(status::kConflict, "the card is owned");
        ensure(user.inventory).push_back({kDealtCardLevel, card->tier, card->id});
        user.inventorycount = sizeOf(user.inventory);
        Statement keep(ctx.db, "INSERT INTO advert_offer_claims (user_id, offer_start, tier) VALUES (?, ?, ?)");
        keep.bind(id).bind(offer).bind(claim.tier).run();
        save(ctx, user);
        return userJson(user);
    });
}

/// Coins of the store's coin offers, bought with cash: the offer's price taken and its coins
/// paid once per purchase. The free offer is the advert's, paid by the advert route.
Reply buyCoins(Context& ctx, const Request& request) {
    auto buy = parseBody<model::BuyCoinsRequest>(request);
    const std::string id = textOr(buy.userid);
    model::User user = authorisedUser(ctx, request, id);
    const auto& offers = storeOf(ctx).coinOfferConent;
    if (buy.id < 0 || buy.id >= static_cast<int>(offers.size()) || offers[buy.id].cashValue <= 0)
        throw HttpError(status::kBadRequest, "no such coin offer");
    const model::CoinOfferContent& offer = offers[buy.id];
    return once(ctx, request, id, [&] {
        if (user.cash < offer.cashValue) throw HttpError(status::kConflict, "not enough cash for the coins");
        user.cash -= offer.cashValue;
        credit(user.coins, offer.packValue);
        save(ctx, user);
        return userJson(user);
    });
}

/// A pack of the coin shop, bought through the platform's store: the coins or superbats of the
/// product named, once per order.
Reply buyShopPack(Context& ctx, const Request& request) {
    auto buy = parseBody<model::ShopPackPurchase>(request);
    const std::string id = textOr(buy.userid);
    model::User user = authorisedUser(ctx, request, id);
    const model::ShopPack* pack = model::shopPackNamed(textOr(buy.product));
    if (!pack) throw HttpError(status::kBadRequest, "no such pack");
    return once(ctx, request, id, [&] {
        credit(pack->superbats ? user.superbat : user.coins, pack->amount);
        save(ctx, user);
        return userJson(user);
    });
}

/// A card of the store's list: one the user does not own, bought for its tier's coins or
/// taken for an advert no more often than the free card's cooldown. It joins the reserve at
/// the first level.
Reply buyStoreCard(Context& ctx, const Request& request) {
    auto buy = parseBody<model::StoreCardPurchase>(request);
    const std::string id = textOr(buy.userid);
    model::User user = authorisedUser(ctx, request, id);
    const std::string cardId = textOr(buy.cardid);
    model::CardRef card;
    if (ctx.catalogue && ctx.catalogue->cards)
        for (const auto& c : *ctx.catalogue->cards)
            if (c && c->id && *c->id == cardId && !model::Container::IsSpecialCard(*c)) card = c;
    const int price = card ? model::storeCardPrice(card->tier) : -1;
    if (price < 0) throw HttpError(status::kBadRequest, "no such card on sale");
    return once(ctx, request, id, [&] {
        for (const auto* list : {&user.deck, &user.inventory})
            if (*list)
                for (const auto& entry : **list)
                    if (textOr(entry.cid) == cardId) throw HttpError(status::kConflict, "the card is owned");
        if (buy.advert) {
            takeAdvertTurn(ctx, id, kFreeCardAdverts, kFreeCardCooldown);
        } else {
            if (user.coins < price) throw HttpError(status::kConflict, "not enough coins for the card");
            user.coins -= price;
        }
        ensure(user.inventory).push_back({kDealtCardLevel, card->tier, card->id});
        user.inventorycount = sizeOf(user.inventory);
        save(ctx, user);
        return userJson(user);
    });
}

/// The sale of a reserve card: it leaves the inventory and the catalogue's sale price at its
/// level is paid. A card of the eleven, or one the user does not hold, is refused.
Reply sellCard(Context& ctx, const Request& request) {
    auto sale = parseBody<model::SellCardRequest>(request);
    const std::string id = textOr(sale.userid);
    model::User user = authorisedUser(ctx, request, id);
    const std::string cardId = textOr(sale.cardid);
    model::CardRef card;
    if (ctx.catalogue && ctx.catalogue->cards)
        for (const auto& c : *ctx.catalogue->cards)
            if (c && c->id && *c->id == cardId) card = c;
    if (!card) throw HttpError(status::kBadRequest, "no such card");
    return once(ctx, request, id, [&] {
        auto& reserve = ensure(user.inventory);
        auto held = std::find_if(reserve.begin(), reserve.end(),
                                 [&](const model::Deck& entry) { return textOr(entry.cid) == cardId; });
        if (held == reserve.end()) throw HttpError(status::kConflict, "the card is not in the reserve");
        user.coins +=
            model::Container::GetFinalPercentValue(card->sellcost, held->level, card->sellcostincreasepercent);
        reserve.erase(held);
        user.inventorycount = sizeOf(user.inventory);
        save(ctx, user);
        return userJson(user);
    });
}

/// The catalogue's card of that id; 400 when there is none.
model::CardRef catalogueCard(const Context& ctx, const std::string& cardId) {
    if (ctx.catalogue)
        if (auto it = ctx.catalogue->dictCards.find(cardId); it != ctx.catalogue->dictCards.end()) return it->second;
    throw HttpError(status::kBadRequest, "no such card");
}

/// The stored entry of a card the user holds, in the eleven or the reserve; 409 when none, or
/// when the card is at its top level already.
model::Deck& upgradableCard(model::User& user, const model::Card& card) {
    for (auto* list : {&user.deck, &user.inventory})
        if (*list)
            for (auto& entry : **list)
                if (entry.cid == card.id) {
                    if (entry.level >= card.maxupgradelevel)
                        throw HttpError(status::kConflict, "the card is at its top level");
                    return entry;
                }
    throw HttpError(status::kConflict, "the card is not held");
}

/// One level up for coins: the upgrade cost at the level the backend holds for the card, as the
/// device shows it (the catalogue's cost grown to that level).
Reply upgradeCard(Context& ctx, const Request& request) {
    auto upgrade = parseBody<model::CardUpgradeRequest>(request);
    const std::string id = textOr(upgrade.userid);
    model::User user = authorisedUser(ctx, request, id);
    const model::CardRef card = catalogueCard(ctx, textOr(upgrade.cardid));
    return once(ctx, request, id, [&] {
        model::Deck& held = upgradableCard(user, *card);
        const int cost =
            model::Container::GetFinalPercentValue(card->upgradecost, held.level, card->upgradecostincreasepercent);
        if (user.coins < cost) throw HttpError(status::kConflict, "not enough coins for the upgrade");
        user.coins -= cost;
        held.level += 1;
        save(ctx, user);
        return userJson(user);
    });
}

/// The instant upgrade bought through the platform's store: the card at its top level, once per
/// order. The product must be the upgrade of the card's tier.
Reply buyInstantUpgrade(Context& ctx, const Request& request) {
    auto buy = parseBody<model::InstantUpgradePurchase>(request);
    const std::string id = textOr(buy.userid);
    model::User user = authorisedUser(ctx, request, id);
    const model::CardRef card = catalogueCard(ctx, textOr(buy.cardid));
    const model::InstantUpgradeContent* offer = storeOf(ctx).instantUpgrade(card->tier);
    if (!offer || offer->iapIDString != textOr(buy.product))
        throw HttpError(status::kBadRequest, "not the upgrade of the card's tier");
    return once(ctx, request, id, [&] {
        upgradableCard(user, *card).level = card->maxupgradelevel;
        save(ctx, user);
        return userJson(user);
    });
}

/// The sale of every duplicate card, each at the catalogue's price; refused when there is none.
Reply sellDuplicates(Context& ctx, const Request& request) {
    auto sale = parseBody<model::SellCardRequest>(request);
    const std::string id = textOr(sale.userid);
    model::User user = authorisedUser(ctx, request, id);
    return once(ctx, request, id, [&] {
        auto& duplicates = ensure(user.duplicatecardinventory);
        if (duplicates.empty()) throw HttpError(status::kConflict, "no duplicate card to sell");
        for (const auto& cardId : duplicates)
            if (ctx.catalogue && ctx.catalogue->cards)
                for (const auto& c : *ctx.catalogue->cards)
                    if (c && c->id && *c->id == cardId) user.coins += c->sellcost;
        duplicates.clear();
        save(ctx, user);
        return userJson(user);
    });
}

} // namespace

Reply grantOnce(Context& ctx, const Request& request, const std::string& userId,
                const std::function<std::string()>& grant) {
    return once(ctx, request, userId, grant);
}

std::vector<std::string> dealCards(Context& ctx, model::User& user, const std::vector<int>& tiers) {
    std::set<std::string> owned;
    for (const auto* list : {&user.deck, &user.inventory})
        if (*list)
            for (const auto& entry : **list) owned.insert(textOr(entry.cid));
    std::vector<std::string> dealt;
    for (const int tier : tiers) {
        std::vector<model::CardRef> ofTier;
        if (ctx.catalogue && ctx.catalogue->cards)
            for (const auto& card : *ctx.catalogue->cards)
                if (card && card->id && card->tier == tier) ofTier.push_back(card);
        if (ofTier.empty()) continue;
        const auto& card = ofTier[ctx.randomBelow(static_cast<std::uint32_t>(ofTier.size()))];
        if (owned.insert(*card->id).second) {
            ensure(user.inventory).push_back({kDealtCardLevel, card->tier, card->id});
        } else {
            ensure(user.duplicatecardinventory).push_back(*card->id);
        }
        dealt.push_back(*card->id);
    }
    user.inventorycount = sizeOf(user.inventory);
    return dealt;
}

std::string packReply(const model::User& user, const std::vector<std::string>& cards, const std::string& more) {
    std::string reply = "{\"user\":" + userJson(user) + ",\"cardjsonobject\":" + mq::toJson(cards).dump();
    if (!more.empty()) reply += "," + more;
    return reply + "}";
}

void addStoreRoutes(Routes& routes) {
    const std::string anId = "([^/]+)";
    routes.push_back({Verb::Post, Config::BUYCASH, buyCash});
    routes.push_back({Verb::Post, Config::BUYCARDPACK, buyCardPack});
    const std::pair<const char*, IAP_PRoducts> offers[] = {{Config::SPECIAL_STARTER, IAP_PRoducts::STARTER_PACK},
                                                           {Config::SPECIAL_BOOSTER, IAP_PRoducts::BOOSETER_PACK},
                                                           {Config::SPECIAL_ULTIMATE, IAP_PRoducts::ULTIMATE_PACK},
                                                           {Config::SPECIAL_MORAQUIL, IAP_PRoducts::MORAQUIL_PACK}};
    for (const auto& [path, product] : offers)
        routes.push_back({Verb::Get, path + anId, [product = product](Context& ctx, const Request& request) {
                              return specialOffer(product, ctx, request);
                          }});
    routes.push_back({Verb::Get, Config::REMOVEAD + anId, removeAds});
    routes.push_back({Verb::Post, Config::BUYSTADIUM, buyStadium});
    routes.push_back({Verb::Post, Config::BUYCLASSICTEAM, buyClassicTeam});
    routes.push_back({Verb::Post, Config::BUYTOURNAMENT, buyTournament});
    routes.push_back({Verb::Post, Config::ADVERTOFFERCLAIM, claimAdvertOffer});
    routes.push_back({Verb::Post, Config::SELLCARD, sellCard});
    routes.push_back({Verb::Post, Config::SELLDUPLICATES, sellDuplicates});
    routes.push_back({Verb::Post, Config::CARDUPGRADE, upgradeCard});
    routes.push_back({Verb::Post, Config::BUYINSTANTUPGRADE, buyInstantUpgrade});
    routes.push_back({Verb::Post, Config::BUYSHOPPACK, buyShopPack});
    routes.push_back({Verb::Post, Config::BUYCOINS, buyCoins});
    routes.push_back({Verb::Post, Config::BUYSTORECARD, buyStoreCard});
}

} // namespace server
