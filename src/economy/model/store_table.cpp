/*
 * Loads the store table, refuses it as a whole on the first fault found, and answers lookups by
 * product kind, tier or name. Records keep kinds and tiers as text and convert them at each
 * lookup, where an unknown kind quietly falls back to a real one; check therefore has to run
 * before the lookups can be relied on. The lookups scan their lists in file order and the first
 * match wins.
 */
#include "economy/model/store_table.h"

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "foundation/json_parser.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

#include <set>

MQ_RECORD_IMPL(model::StoreTable)

namespace model {

namespace {

template <class E>
bool named(const std::string& name) {
    return mq::enumFromName<E>(name).has_value();
}

// Bounded at LEGENDARY as well as by name, so a TierType member with a higher value would not pass
// as a card tier.
bool isTier(const std::string& name) {
    const int tier = tierNamed(name);
    return tier >= 0 && tier <= static_cast<int>(Constants::TierType::LEGENDARY);
}

/// Collects the faults of one table, each with the list and position it was found at.
struct Faults {
    std::string text;
    std::set<std::string> identifiers;

    void add(const std::string& where, const std::string& what) {
        // Only the first fault is kept, so the order of the tests in check decides which one is
        // logged.
        if (text.empty()) text = where + ": " + what;
    }
    void kind(const std::string& where, const std::string& name) {
        if (!named<IAP_PRoducts>(name)) add(where, "no product kind \"" + name + "\"");
    }
    // The set spans every list that calls this, so a cash offer and a stadium offer cannot share
    // an identifier either. An empty one returns early and never enters the set.
    void identifier(const std::string& where, const std::string& id) {
        if (id.empty()) return add(where, "no identifier");
        if (!identifiers.insert(id).second) add(where, "the identifier \"" + id + "\" is used twice");
    }
    void tiers(const std::string& where, const std::vector<std::string>& names) {
        for (const auto& name : names)
            if (!isTier(name)) add(where, "no card tier \"" + name + "\"");
    }
};

// Gives the position as it would be written in code, counted from 0: the third cash offer is
// "cashOfferContent[2]".
std::string at(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// The result points into the given vector, so it is valid only while the owning table lives and
// the list is not changed.
template <class Offer>
const Offer* firstWith(const std::vector<Offer>& offers, auto&& matches) {
    for (const auto& offer : offers)
        if (matches(offer)) return &offer;
    return nullptr;
}

} // namespace

IAP_PRoducts productNamed(const std::string& name) {
    // The fallback is an ordinary product, so a caller cannot tell a bad name from a real CASH_25.
    // The load check tests names through named instead for this reason.
    return mq::enumFromName<IAP_PRoducts>(name).value_or(IAP_PRoducts::CASH_25);
}

int tierNamed(const std::string& name) {
    auto tier = mq::enumFromName<Constants::TierType>(name);
    return tier ? static_cast<int>(*tier) : -1;
}

// Kinds are not checked for repeats: if two cash offers name the same kind, the later one is never
// found here.
const CashOfferContent* StoreTable::cashOffer(IAP_PRoducts product) const {
    return firstWith(cashOfferContent, [&](const auto& o) { return o.product() == product; });
}

const SpecialOfferContent* StoreTable::specialOffer(IAP_PRoducts product) const {
    return firstWith(specialOfferContent, [&](const auto& o) { return o.product() == product; });
}

const StadiumOfferContent* StoreTable::stadiumOffer(const std::string& stadiumType) const {
    return firstWith(stadiumOfferContent, [&](const auto& o) { return o.stadiumType == stadiumType; });
}

const ClassicTeamsOfferContent* StoreTable::classicTeamOffer(const std::string& exhibitionCountry) const {
    return firstWith(classicTeamsOfferContents,
                     [&](const auto& o) { return o.exhibitionCountry == exhibitionCountry; });
}

const TournamentOfferContent* StoreTable::tournamentOffer(const std::string& tournamentType) const {
    // The placeholder offer has an empty type and passes the load check, so without this test an
    // empty argument would return it as a real tournament.
    if (tournamentType.empty()) return nullptr;
    return firstWith(tournamentOfferContents, [&](const auto& o) { return o.tournamentType == tournamentType; });
}

const InstantUpgradeContent* StoreTable::instantUpgrade(int tier) const {
    return firstWith(instantUpgradeContents, [&](const auto& o) { return tierNamed(o.tier) == tier; });
}

std::string StoreTable::identifierOf(IAP_PRoducts product) const {
    // Generic because each list holds a different record type; it needs only product() and
    // iapIDString. Coin offers have no identifier field and so are left out of the search below.
    auto find = [&](const auto& offers) -> std::string {
        for (const auto& offer : offers)
            if (offer.product() == product) return offer.iapIDString;
        return "";
    };
    // All seven searches run before the first result is tested, and the list order settles which
    // identifier wins if a kind stands in several lists.
    for (std::string id :
         {find(cashOfferContent), find(specialOfferContent), find(removeAdsContent), find(stadiumOfferContent),
          find(tournamentOfferContents), find(classicTeamsOfferContents), find(instantUpgradeContents)})
        if (!id.empty()) return id;
    return "";
}

// Written as separate loops because the field that holds the title differs by record: packName for
// some, the stadium, tournament or team name for others. Instant upgrades carry no title, so they
// share one fixed key. Coin offers are not searched, so a kind sold only there gives "".
std::string StoreTable::titleOf(IAP_PRoducts product) const {
    for (const auto& o : cashOfferContent)
        if (o.product() == product) return o.packName;
    for (const auto& o : specialOfferContent)
        if (o.product() == product) return o.packName;
    for (const auto& o : removeAdsContent)
        if (o.product() == product) return o.packName;
    for (const auto& o : stadiumOfferContent)
        if (o.product() == product) return o.stadiumName;
    for (const auto& o : tournamentOfferContents)
        if (o.product() == product) return o.tournamentName;
    for (const auto& o : classicTeamsOfferContents)
        if (o.product() == product) return o.classicTeamName;
    for (const auto& o : instantUpgradeContents)
        if (o.product() == product) return "@store_instant_upgrade";
    return "";
}

int AdvertOfferContent::unlockCountOf(int tier) const {
    switch (static_cast<Constants::TierType>(tier)) {
    case Constants::TierType::RARE:
        return cardRareUnlockAdsCount;
    case Constants::TierType::EPIC:
        return cardEpicUnlockAdsCount;
    case Constants::TierType::LEGENDARY:
        return cardLegendaryUnlockAdsCount;
    default:
        // Test for -1 before comparing: any number of watched adverts is already above it.
        return -1;
    }
}

std::string StoreTable::check(const StoreTable& table) {
    Faults f;
    const AdvertOfferContent& ads = table.advertOffer;
    // Only the rare count needs the test against 0, since the others may not be smaller than it.
    // Equal neighbours pass: the defaults 10, 40, 100 within a total of 100 are accepted.
    if (ads.cardRareUnlockAdsCount <= 0 || ads.cardRareUnlockAdsCount > ads.cardEpicUnlockAdsCount ||
        ads.cardEpicUnlockAdsCount > ads.cardLegendaryUnlockAdsCount ||
        ads.cardLegendaryUnlockAdsCount > ads.totalNumberOfAds)
        f.add("advertOffer", "the unlock counts must rise from rare to legendary, within totalNumberOfAds");
    if (ads.offerDurationInDays <= 0) f.add("advertOffer", "an offer needs a length");
    for (std::size_t i = 0; i < table.coinOfferConent.size(); ++i)
        f.kind(at("coinOfferConent", i), table.coinOfferConent[i].iapType);
    for (std::size_t i = 0; i < table.cashOfferContent.size(); ++i) {
        const auto& o = table.cashOfferContent[i];
        f.kind(at("cashOfferContent", i), o.iapType);
        f.identifier(at("cashOfferContent", i), o.iapIDString);
    }
    for (std::size_t i = 0; i < table.cardsPackOfferConent.size(); ++i) {
        const auto& o = table.cardsPackOfferConent[i];
        f.tiers(at("cardsPackOfferConent", i), o.tierTypes);
        // The count is stored beside the list it describes, so the two must agree: three tierTypes
        // need numOfCards 3. An empty pack with count 0 matches but is still refused.
        if (o.numOfCards != static_cast<int>(o.tierTypes.size()) || o.numOfCards <= 0)
            f.add(at("cardsPackOfferConent", i), "numOfCards is not the number of tierTypes");
        if (o.cashPrice <= 0) f.add(at("cardsPackOfferConent", i), "a pack needs a price");
    }
    for (std::size_t i = 0; i < table.specialOfferContent.size(); ++i) {
        const auto& o = table.specialOfferContent[i];
        f.kind(at("specialOfferContent", i), o.iapType);
        f.identifier(at("specialOfferContent", i), o.iapIDString);
        f.tiers(at("specialOfferContent", i), o.tierTypes);
    }
    for (std::size_t i = 0; i < table.removeAdsContent.size(); ++i) {
        f.kind(at("removeAdsContent", i), table.removeAdsContent[i].iapType);
        f.identifier(at("removeAdsContent", i), table.removeAdsContent[i].iapIDString);
    }
    for (std::size_t i = 0; i < table.stadiumOfferContent.size(); ++i) {
        const auto& o = table.stadiumOfferContent[i];
        f.kind(at("stadiumOfferContent", i), o.iapType);
        f.identifier(at("stadiumOfferContent", i), o.iapIDString);
        if (!named<StadiumType>(o.stadiumType)) f.add(at("stadiumOfferContent", i), "no stadium " + o.stadiumType);
    }
    for (std::size_t i = 0; i < table.tournamentOfferContents.size(); ++i) {
        const auto& o = table.tournamentOfferContents[i];
        f.kind(at("tournamentOfferContents", i), o.iapType);
        f.identifier(at("tournamentOfferContents", i), o.iapIDString);
        // An empty type marks the placeholder and is let through; its kind and identifier are
        // checked like those of the other offers.
        if (!o.tournamentType.empty() && !named<TournamentType>(o.tournamentType))
            f.add(at("tournamentOfferContents", i), "no tournament " + o.tournamentType);
    }
    for (std::size_t i = 0; i < table.classicTeamsOfferContents.size(); ++i) {
        const auto& o = table.classicTeamsOfferContents[i];
        f.kind(at("classicTeamsOfferContents", i), o.iapType);
        f.identifier(at("classicTeamsOfferContents", i), o.iapIDString);
        if (!named<ExhibitionCountry>(o.exhibitionCountry))
            f.add(at("classicTeamsOfferContents", i), "no team " + o.exhibitionCountry);
    }
    for (std::size_t i = 0; i < table.instantUpgradeContents.size(); ++i) {
        const auto& o = table.instantUpgradeContents[i];
        f.kind(at("instantUpgradeContents", i), o.iapType);
        f.identifier(at("instantUpgradeContents", i), o.iapIDString);
        if (!isTier(o.tier)) f.add(at("instantUpgradeContents", i), "no card tier " + o.tier);
    }
    // Messages refer to a product kind without selling it, so they have no identifier to check.
    for (std::size_t i = 0; i < table.iapCongratsMessages.size(); ++i)
        f.kind(at("iapCongratsMessages", i), table.iapCongratsMessages[i].iaptype);
    return f.text;
}

std::shared_ptr<const StoreTable> StoreTable::load(const std::filesystem::path& contentRoot) {
    auto path = contentRoot / "tables/Store.json";
    auto text = parser::readTextFile(path);
    auto table = std::make_shared<StoreTable>();
    if (!text || !mq::fromJsonText(*text, *table)) {
        mq::log::error("{}", parser::tableError(path, text, "a store table"));
        return nullptr;
    }
    // A table that parses can still name things that do not exist, so it is checked before it is
    // handed out. One fault rejects the whole table, and callers have to handle null.
    if (std::string fault = check(*table); !fault.empty()) {
        mq::log::error("{}: {}", path.string(), fault);
        return nullptr;
    }
    return table;
}

} // namespace model
