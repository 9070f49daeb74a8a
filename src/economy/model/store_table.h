#pragma once
// The store's products and offers (content/tables/Store.json), read by the game and by the
// backend alike: the game shows them, the backend grants them and refuses a name or index
// that the table does not hold. Kinds, tiers and the enumerator names an offer grants are
// written as names in the file and checked on load; list order is the order the store shows.

#include "foundation/record_types.h"
#include "platform/core/enum.h"
#include "platform/core/record.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// Every product kind of the store, by its fixed value.
MQ_ENUM(IAP_PRoducts, CASH_25, CASH_60, CASH_175, CASH_400, STARTER_PACK, BOOSETER_PACK, ULTIMATE_PACK, MORAQUIL_PACK,
        COIN_2000, COIN_4500, COIN_9000, COIN_25000, REMOVE_ADS, COIN_250, CASH_1, TOURNAMENT_DUMMY, TOURNAMENT_AISACUP,
        STADIUM_CHENNAI, STADIUM_DELHI, STADIUM_HYDERABAD, STADIUM_JAIPUR, STADIUM_KOLKATA, DOVRA_11, QUELLAN_11,
        TOVAR_11, BREVIK_11, RUVANE_11, CARD_COMMON, CARD_EPIC, CARD_LEGENDARY, CARD_RARE, CARD_UNCOMMON,
        TOURNAMENT_PSL, TOURNAMENT_VAZ_2020)

namespace model {

/// The kind named in a record; CASH_25 for a name the load check would have refused.
IAP_PRoducts productNamed(const std::string& name);
/// A tier's value (Constants::TierType) from its name; -1 for none.
int tierNamed(const std::string& name);

struct CoinOfferContent {
    std::string iapType;
    std::string packName;
    int packValue = 0;
    std::string coinSprite;
    int cashValue = 0;
    IAP_PRoducts product() const { return productNamed(iapType); }
    MQ_RECORD(CoinOfferContent, iapType, packName, packValue, coinSprite, cashValue)
};

struct CashOfferContent {
    std::string iapType;
    std::string packName;
    int packValue = 0;
    std::string cashSprite;
    std::string iapIDString;
    IAP_PRoducts product() const { return productNamed(iapType); }
    MQ_RECORD(CashOfferContent, iapType, packName, packValue, cashSprite, iapIDString)
};

/// A card pack: one card of each tier in `tierTypes`, dealt by the backend.
struct CardsPackOfferContent {
    std::string packName;
    std::string multiplicationValStr;
    int multiplitcationVal = 0;
    int cashPrice = 0;
    std::vector<std::string> tierTypes;
    std::string cardCover;
    int numOfCards = 0;
    std::string info;
    MQ_RECORD(CardsPackOfferContent, packName, multiplicationValStr, multiplitcationVal, cashPrice, tierTypes,
              cardCover, numOfCards, info)
};

/// A bundle of coins, cash and one card of each tier in `tierTypes`.
struct SpecialOfferContent {
    std::string iapType;
    std::string packName;
    int coinValue = 0;
    int cashValue = 0;
    std::vector<std::string> tierTypes;
    std::string coinSprite;
    std::string cashSprite;
    std::string cardsSprite;
    std::string iapIDString;
    IAP_PRoducts product() const { return productNamed(iapType); }
    MQ_RECORD(SpecialOfferContent, iapType, packName, coinValue, cashValue, tierTypes, coinSprite, cashSprite,
              cardsSprite, iapIDString)
};

/// `stadiumType` is a StadiumType name.
struct StadiumOfferContent {
    std::string packName;
    std::string iapType;
    int packValue = 0;
    std::string stadiumType;
    std::string stadiumSprite;
    std::string stadiumName;
    std::string iapIDString;
    IAP_PRoducts product() const { return productNamed(iapType); }
    MQ_RECORD(StadiumOfferContent, packName, iapType, packValue, stadiumType, stadiumSprite, stadiumName, iapIDString)
};

/// `exhibitionCountry` is an ExhibitionCountry name.
struct ClassicTeamsOfferContent {
    std::string packName;
    std::string iapType;
    std::string exhibitionCountry;
    int packValue = 0;
    std::string classicTeamSprite;
    std::string classicTeamName;
    std::string iapIDString;
    IAP_PRoducts product() const { return productNamed(iapType); }
    MQ_RECORD(ClassicTeamsOfferContent, packName, iapType, exhibitionCountry, packValue, classicTeamSprite,
              classicTeamName, iapIDString)
};

/// `tournamentType` is a TournamentType name; empty for the placeholder offer.
struct TournamentOfferContent {
    std::string packName;
    int packValue = 0;
    std::string iapType;
    std::string tournamentType;
    std::string tournamentSprite;
    std::string tournamentName;
    std::string iapIDString;
    IAP_PRoducts product() const { return productNamed(iapType); }
    MQ_RECORD(TournamentOfferContent, packName, packValue, iapType, tournamentType, tournamentSprite, tournamentName,
              iapIDString)
};

struct RemoveAdsContent {
    std::string packName;
    std::string iapType;
    std::string sprite;
    std::string iapIDString;
    IAP_PRoducts product() const { return productNamed(iapType); }
    MQ_RECORD(RemoveAdsContent, packName, iapType, sprite, iapIDString)
};

/// The instant upgrade of a card of `tier` to its highest level.
struct InstantUpgradeContent {
    std::string iapType;
    std::string tier;
    std::string iapIDString;
    IAP_PRoducts product() const { return productNamed(iapType); }
    MQ_RECORD(InstantUpgradeContent, iapType, tier, iapIDString)
};

/// The offer of three cards given away for adverts watched: the count that unlocks each
/// tier's card, the count at which the counter wraps, and how long an offer lasts.
struct AdvertOfferContent {
    int cardRareUnlockAdsCount = 10;
    int cardEpicUnlockAdsCount = 40;
    int cardLegendaryUnlockAdsCount = 100;
    int totalNumberOfAds = 100;
    int offerDurationInDays = 7;
    /// The count that unlocks the card of a tier (Constants::TierType RARE, EPIC or
    /// LEGENDARY); -1 for any other tier.
    int unlockCountOf(int tier) const;
    MQ_RECORD(AdvertOfferContent, cardRareUnlockAdsCount, cardEpicUnlockAdsCount, cardLegendaryUnlockAdsCount,
              totalNumberOfAds, offerDurationInDays)
};

/// The congratulation of a product kind.
struct IapCongratsMsg {
    std::string name;
    std::string iaptype;
    std::string message;
    std::string sprite;
    int amount = 0;
    bool showAmount = false;
    IAP_PRoducts product() const { return productNamed(iaptype); }
    MQ_RECORD(IapCongratsMsg, name, iaptype, message, sprite, amount, showAmount)
};

struct StoreTable {
    std::vector<SpecialOfferContent> specialOfferContent;
    std::vector<CashOfferContent> cashOfferContent;
    std::vector<CoinOfferContent> coinOfferConent;
    std::vector<CardsPackOfferContent> cardsPackOfferConent;
    std::vector<RemoveAdsContent> removeAdsContent;
    std::vector<StadiumOfferContent> stadiumOfferContent;
    std::vector<TournamentOfferContent> tournamentOfferContents;
    std::vector<ClassicTeamsOfferContent> classicTeamsOfferContents;
    std::vector<InstantUpgradeContent> instantUpgradeContents;
    std::vector<IapCongratsMsg> iapCongratsMessages;
    AdvertOfferContent advertOffer;
    MQ_RECORD(StoreTable, specialOfferContent, cashOfferContent, coinOfferConent, cardsPackOfferConent,
              removeAdsContent, stadiumOfferContent, tournamentOfferContents, classicTeamsOfferContents,
              instantUpgradeContents, iapCongratsMessages, advertOffer)

    /// The offer of a taken product's identifier text, or null.
    const CashOfferContent* cashOffer(IAP_PRoducts product) const;
    const SpecialOfferContent* specialOffer(IAP_PRoducts product) const;
    const StadiumOfferContent* stadiumOffer(const std::string& stadiumType) const;
    const ClassicTeamsOfferContent* classicTeamOffer(const std::string& exhibitionCountry) const;
    const TournamentOfferContent* tournamentOffer(const std::string& tournamentType) const;
    const InstantUpgradeContent* instantUpgrade(int tier) const;
    /// The identifier text of a product kind; "" when no offer sells it.
    std::string identifierOf(IAP_PRoducts product) const;
    /// What the store calls a product kind (a translation key); "" when no offer names it.
    std::string titleOf(IAP_PRoducts product) const;

    /// The table under a content folder; null, with the fault logged (file and entry), when it
    /// does not read or names a kind, tier or enumerator that does not exist, repeats an
    /// identifier, or gives a pack a card count other than its tiers'.
    static std::shared_ptr<const StoreTable> load(const std::filesystem::path& contentRoot);
    /// The fault of a table read from text; "" when it is sound.
    static std::string check(const StoreTable& table);
};

} // namespace model
