#pragma once
// The records of the account, currency deductions, card packs, store grants, the
// daily reward card, the advert-watch special reward, the marketing message and the
// player statistics. Requests leave absent members out; numbers and flags always go.

#include "foundation/record_types.h"
#include "foundation/user.h"
#include "platform/core/record.h"

namespace model {

/// Reply of the sign-up; the handler copies all six members onto the user it sent.
struct SignUpResponse {
    Text id;
    int level = 0;
    int superbat = 0;
    List<Deck> deck;
    List<Deck> inventory;
    int inventorycount = 0;
    MQ_RECORD(SignUpResponse, id, level, superbat, deck, inventory, inventorycount)
};

struct DeductCurrencyRequest {
    Text userid;
    int ingameBetAmount = 0;
    int premiumBetAmount = 0;
    int stadiumNormalCost = 0;
    int stadiumPremiumCost = 0;
    MQ_RECORD(DeductCurrencyRequest, userid, ingameBetAmount, premiumBetAmount, stadiumNormalCost, stadiumPremiumCost)
};

struct DailyLoginCardRequest {
    int tier = 0;
    Text userId;
    MQ_RECORD(DailyLoginCardRequest, tier, userId)
};

/// What the daily reward's reply adds to the user record: the day of the week (1 to 7) that the
/// backend paid.
struct DailyRewardPaid {
    int dailyrewardday = 0;
    MQ_RECORD(DailyRewardPaid, dailyrewardday)
};

/// The claim of the Christmas gift, given once a season.
struct ChristmasGiftRequest {
    Text userid;
    MQ_RECORD(ChristmasGiftRequest, userid)
};

/// `packType` is the pack's position in the store's list, from 0.
struct CardPackRequest {
    int packType = 0;
    Text userId;
    MQ_RECORD(CardPackRequest, packType, userId)
};

struct BuyCardPackResponse {
    std::shared_ptr<User> user;
    List<std::string> cardjsonobject;
    MQ_RECORD(BuyCardPackResponse, user, cardjsonobject)
};

/// `id`: 0 the 25-cash pack, 1 the 60, 2 the 175, 3 the 400.
struct BuyCashRequest {
    Text userid;
    int id = 0;
    MQ_RECORD(BuyCashRequest, userid, id)
};

struct BuyStadiumIap {
    Text userid;
    Text stadium;
    MQ_RECORD(BuyStadiumIap, userid, stadium)
};

struct BuyClassicTeamIap {
    Text userid;
    Text classicteam;
    MQ_RECORD(BuyClassicTeamIap, userid, classicteam)
};

struct BuyTournamentIap {
    Text userid;
    Text tournament;
    MQ_RECORD(BuyTournamentIap, userid, tournament)
};

/// The claim of one card of the advert offer: the card, its tier, the adverts counted and
/// the offer's start (Unix seconds as text), which names the offer.
struct AdvertOfferClaim {
    Text userid;
    Text cardid;
    int tier = 0;
    int adcount = 0;
    Text offerstart;
    MQ_RECORD(AdvertOfferClaim, userid, cardid, tier, adcount, offerstart)
};

/// The sale of one reserve card, paid at the catalogue's price for its level.
struct SellCardRequest {
    Text userid;
    Text cardid;
    MQ_RECORD(SellCardRequest, userid, cardid)
};

/// One level up of a card the user holds, paid with coins at the cost of the level that the
/// backend holds for it.
struct CardUpgradeRequest {
    Text userid;
    Text cardid;
    MQ_RECORD(CardUpgradeRequest, userid, cardid)
};

/// The instant upgrade of a card the user holds to its top level, taken through the platform's
/// store as the product (its identifier) of the card's tier.
struct InstantUpgradePurchase {
    Text userid;
    Text cardid;
    Text product;
    MQ_RECORD(InstantUpgradePurchase, userid, cardid, product)
};

/// The reward of a watched advert, named by the place that offered it
/// (model::advert_reward); the backend pays that place's amount.
struct AdvertRewardClaim {
    Text userid;
    Text reason;
    MQ_RECORD(AdvertRewardClaim, userid, reason)
};

/// The doubling video's coins of a match result that the backend paid, named by the result's id.
struct DoubledResultClaim {
    Text userid;
    Text resultid;
    MQ_RECORD(DoubledResultClaim, userid, resultid)
};

/// What the doubling's reply adds to the user record: the coins that it paid.
struct DoubledResultPaid {
    int doubled = 0;
    MQ_RECORD(DoubledResultPaid, doubled)
};

/// Coins of the store's coin offer at `id`, bought with cash.
struct BuyCoinsRequest {
    Text userid;
    int id = 0;
    MQ_RECORD(BuyCoinsRequest, userid, id)
};

/// A pack of the coin shop bought through the platform's store, by its product identifier.
struct ShopPackPurchase {
    Text userid;
    Text product;
    MQ_RECORD(ShopPackPurchase, userid, product)
};

/// A card of the store's list, bought for its coins or taken for a watched advert.
struct StoreCardPurchase {
    Text userid;
    Text cardid;
    bool advert = false;
    MQ_RECORD(StoreCardPurchase, userid, cardid, advert)
};

/// The cash of the first social login, which the backend pays once.
struct SocialBonusClaim {
    Text userid;
    MQ_RECORD(SocialBonusClaim, userid)
};

struct SpecialStarterOfferResponse {
    Text firstcardid;
    Text secondcardid;
    Text thirdcardid;
    int coins = 0;
    int cash = 0;
    MQ_RECORD(SpecialStarterOfferResponse, firstcardid, secondcardid, thirdcardid, coins, cash)
};

struct SpecialBoosterOfferResponse {
    Text firstcardid;
    Text secondcardid;
    Text thirdcardid;
    Text fourthcardid;
    int coins = 0;
    int cash = 0;
    MQ_RECORD(SpecialBoosterOfferResponse, firstcardid, secondcardid, thirdcardid, fourthcardid, coins, cash)
};

struct SpecialMoraquilOfferResponse {
    Text firstcardid;
    Text secondcardid;
    Text thirdcardid;
    Text fourthcardid;
    Text fifthcardid;
    int coins = 0;
    int cash = 0;
    MQ_RECORD(SpecialMoraquilOfferResponse, firstcardid, secondcardid, thirdcardid, fourthcardid, fifthcardid, coins,
              cash)
};

struct SpecialUltimateOfferResponse {
    Text firstcardid;
    Text secondcardid;
    Text thirdcardid;
    Text fourthcardid;
    Text fifthcardid;
    int coins = 0;
    int cash = 0;
    MQ_RECORD(SpecialUltimateOfferResponse, firstcardid, secondcardid, thirdcardid, fourthcardid, fifthcardid, coins,
              cash)
};

/// One slot of the special reward: tier[i] cards come count[i] at a time.
struct Specialreward {
    bool isclaimed = false;
    int adcount = 0;
    List<int> tier;
    List<int> count;
    MQ_RECORD(Specialreward, isclaimed, adcount, tier, count)
};

/// Live while starttime < server time < endtime.
struct SpecialRewardResponse {
    Text userid;
    int days = 0;
    bool isspecialrewardclaimed = false;
    int starttime = 0;
    int endtime = 0;
    List<Specialreward> specialrewards;
    int adscount = 0;
    int totalads = 0;
    Text createdAt;
    Text updatedAt;
    Text id;
    MQ_RECORD(SpecialRewardResponse, userid, days, isspecialrewardclaimed, starttime, endtime, specialrewards, adscount,
              totalads, createdAt, updatedAt, id)
};

/// The window as decimal texts: endtime = starttime + days x 86400.
struct SpecialRewardTimerSet {
    Text userid;
    Text endtime;
    Text starttime;
    MQ_RECORD(SpecialRewardTimerSet, userid, endtime, starttime)
};

struct SpecialRewardAdCountRequest {
    Text userid;
    int adcount = 0;
    MQ_RECORD(SpecialRewardAdCountRequest, userid, adcount)
};

struct SpecialRewardClaimRequest {
    Text userid;
    int adcount = 0;
    MQ_RECORD(SpecialRewardClaimRequest, userid, adcount)
};

struct SpecialRewardClaimResponse {
    std::shared_ptr<User> user;
    List<std::string> cardjsonobject;
    Maybe<SpecialRewardResponse> specialreward;
    MQ_RECORD(SpecialRewardClaimResponse, user, cardjsonobject, specialreward)
};

struct NotificationSystemResponse {
    int type = 0;
    bool ismessageset = false;
    Text message;
    MQ_RECORD(NotificationSystemResponse, type, ismessageset, message)
};

/// A gift the server hands out on the home screen.
struct GiftUserResponse {
    int cash = 0;
    int coins = 0;
    Text message;
    MQ_RECORD(GiftUserResponse, cash, coins, message)
};

struct PlayerStats {
    int matchPlayed = 0;
    int matchWon = 0;
    int totalSix = 0;
    int totalFour = 0;
    MQ_RECORD(PlayerStats, matchPlayed, matchWon, totalSix, totalFour)
};
} // namespace model

namespace model {

/// The special reward is live strictly inside its window.
inline bool isSpecialRewardLive(const SpecialRewardResponse& reward, double serverTime) {
    return reward.starttime < serverTime && serverTime < reward.endtime;
}
/// The window that starts now: end = start + days x 86400, both as decimal texts of whole seconds.
SpecialRewardTimerSet specialRewardWindow(const Text& userid, long long startSeconds, int days);

} // namespace model
