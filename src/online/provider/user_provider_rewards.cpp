// Reward, offer and grant endpoints. A reply that carries a user record replaces the
// data holder's user and rebuilds its card lists; the backend does the arithmetic.

#include "online/provider/user_provider.h"

#include "foundation/application_config.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "online/model/account_models.h"
#include "online/provider/provider_calls.h"
#include "teams/model/squad_points_logic.h"

namespace provider {

using detail::body;
using detail::parsed;
using model::Container;
using model::User;

namespace {
constexpr const char* kGet = Constants::MethodType::GET;
constexpr const char* kPost = Constants::MethodType::POST;

/// The reply's user replaces the held one; the squad points, which the device works out from the
/// eleven, are worked out again for it.
void replaceUser(Container& holder, User&& user) {
    // The user is installed before the squad point action is raised, because the points have to be
    // worked out from the new eleven. The signature is the one parsed expects, so most methods
    // below pass this function directly.
    holder.setUser(std::make_shared<User>(std::move(user)));
    SquadPointAction::actionSquadPoint().raise();
}
} // namespace

void UserProvider::getNotification() {
    request(kGet, Config::NOTIFICATIONSYSTEM, "", APIRESPONSE::NOTIFICATION_GET_SUCCESS, ErrorForm::F,
            parsed<model::NotificationSystemResponse>([](Container& holder, model::NotificationSystemResponse&& r) {
                // Moved into a new shared object, so a screen that still holds the previous
                // notifications can go on reading them after this assignment.
                holder.notficationResponse = std::make_shared<model::NotificationSystemResponse>(std::move(r));
            }));
}

void UserProvider::getGift() {
    request(kGet, Config::GIFTUSER, "", APIRESPONSE::GIFT_GET_SUCCESS, ErrorForm::F,
            parsed<model::GiftUserResponse>([](Container& holder, model::GiftUserResponse&& r) {
                holder.giftResponse = std::make_shared<model::GiftUserResponse>(std::move(r));
            }));
}

// paidDay receives the reward day that the reply reports. It is called only after a reply that
// parses in full; on a failure it is not called, so the caller cannot rely on it as a signal that
// the request has ended.
void UserProvider::getDailyLoginReward(const model::DailyLoginCardRequest& request_, std::function<void(int)> paidDay) {
    // The callback is moved into the handler, which outlives this method's parameter.
    request(kPost, Config::DAILYREWARDCARD, body(request_), APIRESPONSE::DAILY_LOGIN_REWARD_SUCCESS, ErrorForm::F,
            [paidDay = std::move(paidDay)](Container& holder, const std::string& text) {
                // The same text is parsed twice, since the user's fields and the paid day are read
                // as two separate types from one reply.
                auto user = detail::parseReply<User>(text);
                auto paid = detail::parseReply<model::DailyRewardPaid>(text);
                // Both parts are checked before anything is replaced. A reply with a readable user
                // but no readable day counts as failed and leaves the held user alone.
                if (!user || !paid) return false;
                replaceUser(holder, std::move(*user));
                // The user is already replaced here, so the callback can read the new balances. An
                // empty std::function throws when called, hence the test. With a dailyrewardday of
                // 3 the callback gets 3.
                if (paidDay) paidDay(paid->dailyrewardday);
                return true;
            });
}

void UserProvider::claimChristmasGift(const model::ChristmasGiftRequest& request_) {
    request(kPost, Config::CHRISTMASGIFT, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<User>(replaceUser));
}

// Fills specialRewardResponse, which the claim, timer and ad-count calls below also write. The
// reply handled last is the one that is held.
void UserProvider::getSpecialRewardData(const std::string& userid) {
    request(kGet, Config::SPECIALREWARD + percentEncode(userid), "", APIRESPONSE::SPECIALREWARD_SUCCESS, ErrorForm::F,
            parsed<model::SpecialRewardResponse>([](Container& holder, model::SpecialRewardResponse&& r) {
                holder.specialRewardResponse = std::make_shared<model::SpecialRewardResponse>(std::move(r));
            }));
}

void UserProvider::claimSpecialReward(int specialRewardType, const model::SpecialRewardClaimRequest& request_) {
    using Type = Constants::SpecialRewardType;
    // The start value also serves a specialRewardType that matches none of the four cases: the
    // switch then does nothing and the request goes to the first reward's path.
    const char* path = Config::FIRSTSPECIALREWARD;
    // The cast does not check the range. The int is compared with the enumerators, so callers have
    // to pass their underlying values and not a list position.
    switch (static_cast<Type>(specialRewardType)) {
    case Type::FIRSTSPECIALREWARD:
        path = Config::FIRSTSPECIALREWARD;
        break;
    case Type::SECONDSPECIALREWARD:
        path = Config::SECONDSPECIALREWARD;
        break;
    case Type::THIRDSPECIALREWARD:
        path = Config::THIRDSPECIALREWARD;
        break;
    case Type::FOURTHSPECIALREWARD:
        path = Config::FOURTHSPECIALREWARD;
        break;
    }
    request(kPost, path, body(request_), APIRESPONSE::SPECIALREWARD_CLAIM_SUCCESS, ErrorForm::F,
            parsed<model::SpecialRewardClaimResponse>([](Container& holder, model::SpecialRewardClaimResponse&& r) {
                // Shared so that the response can stay in the data holder while its user is
                // installed as well. After the assignment below, the response and the data holder
                // point to the same User, and a change made through one is seen through the other.
                auto reply = std::make_shared<model::SpecialRewardClaimResponse>(std::move(r));
                holder.specialRewardClaimResponse = reply;
                if (reply->user) holder.user = reply->user;
                // The reward state is copied out into a separate object, so later changes to
                // specialRewardResponse do not reach the claim response. If the part is missing,
                // the earlier state stays.
                if (reply->specialreward)
                    holder.specialRewardResponse =
                        std::make_shared<model::SpecialRewardResponse>(*reply->specialreward);
                // The user was assigned directly and not through setUser, so the deck is updated
                // explicitly, once the new user is in place.
                holder.updateDeck();
            }));
}

// The reply is the complete reward state and replaces the held one, so the timer need not be set
// locally after the call.
void UserProvider::setSpecialRewardTimer(const model::SpecialRewardTimerSet& request_) {
    request(kPost, Config::SPECIALREWARDTIMER, body(request_), APIRESPONSE::SPECIALREWARD_TIMER_SUCCESS, ErrorForm::F,
            parsed<model::SpecialRewardResponse>([](Container& holder, model::SpecialRewardResponse&& r) {
                holder.specialRewardResponse = std::make_shared<model::SpecialRewardResponse>(std::move(r));
            }));
}

void UserProvider::setSpecialRewardAdCount(const model::SpecialRewardAdCountRequest& request_) {
    request(kPost, Config::SPECIALREWARDADCOUNT, body(request_), APIRESPONSE::SEPCIALREWARD_AD_COUNT, ErrorForm::F,
            parsed<model::SpecialRewardResponse>([](Container& holder, model::SpecialRewardResponse&& r) {
                holder.specialRewardResponse = std::make_shared<model::SpecialRewardResponse>(std::move(r));
            }));
}

void UserProvider::buyCardPack(const model::CardPackRequest& request_) {
    auto self = shared_from_this();
    request(kPost, Config::BUYCARDPACK, body(request_), APIRESPONSE::BUYCARDPACKSUCCESS, ErrorForm::F,
            parsed<model::BuyCardPackResponse>([self](Container& holder, model::BuyCardPackResponse&& r) {
                auto reply = std::make_shared<model::BuyCardPackResponse>(std::move(r));
                holder.buyCardPackResponse = reply;
                // The pack response is stored first, so code reached from setUser or
                // currencyChanged can already read what was bought. A reply without a user keeps
                // the held one.
                if (reply->user) holder.setUser(reply->user);
                self->currencyChanged(holder);
            }));
}

void UserProvider::deductCurrency(const model::DeductCurrencyRequest& request_) {
    request(kPost, Config::DEDUCT_CURRENCY, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<User>(replaceUser));
}

void UserProvider::buyCash(const model::BuyCashRequest& request_) {
    auto self = shared_from_this();
    request(kPost, Config::BUYCASH, body(request_), APIRESPONSE::BUYCASHSUCCESS, ErrorForm::F,
            parsed<User>([self](Container& holder, User&& user) {
                replaceUser(holder, std::move(user));
                // Has to follow replaceUser, since it is given the data holder and should find the
                // purchased cash in it.
                self->currencyChanged(holder);
            }));
}

// The reply is the advert configuration and not a user, so only adServer changes and the held user
// is left alone.
void UserProvider::buyRemoveAds(const std::string& userid) {
    request(kGet, Config::REMOVEAD + percentEncode(userid), "", APIRESPONSE::REMOVEADSUCCESS, ErrorForm::F,
            parsed<model::ApplicationConfig::AdServer>([](Container& holder, model::ApplicationConfig::AdServer&& r) {
                holder.adServer = std::make_shared<model::ApplicationConfig::AdServer>(std::move(r));
            }));
}

/// The four special offer packs: the currency event comes before the card lists.
void UserProvider::offerPack(const char* path, const std::string& userid) {
    auto self = shared_from_this();
    // The path is a C string and percentEncode supplies the other operand, so the sum is an
    // ordinary string: the offer's path followed by the encoded id.
    request(kGet, path + percentEncode(userid), "", APIRESPONSE::SPECIALOFFERSUCCESS, ErrorForm::F,
            parsed<User>([self](Container& holder, User&& user) {
                // Assigned directly and not through setUser, so that the card lists are still the
                // old ones while currencyChanged runs. Code reached from there may read balances
                // but should not count on the new cards yet.
                holder.user = std::make_shared<User>(std::move(user));
                self->currencyChanged(holder);
                holder.updateDeck();
            }));
}

// The four offers differ only in the path. They report the same SPECIALOFFERSUCCESS, so a listener
// that must know which pack was bought has to remember it from the call.
void UserProvider::buySpecialStarterOfferPack(const std::string& userid) { offerPack(Config::SPECIAL_STARTER, userid); }
void UserProvider::buySpecialBoosterOfferPack(const std::string& userid) { offerPack(Config::SPECIAL_BOOSTER, userid); }
void UserProvider::buySpecialUltimateOfferPack(const std::string& userid) {
    offerPack(Config::SPECIAL_ULTIMATE, userid);
}
void UserProvider::buySpecialMoraquilOfferPack(const std::string& userid) {
    offerPack(Config::SPECIAL_MORAQUIL, userid);
}

// Uses the common user replacement but a result code of its own, as do the classic team and
// tournament purchases, so a listener can tell these three apart from the calls that report
// SUCCESS.
void UserProvider::buyStadiums(const model::BuyStadiumIap& request_) {
    request(kPost, Config::BUYSTADIUM, body(request_), APIRESPONSE::BUY_STADIUM_SUCCESS, ErrorForm::F,
            parsed<User>(replaceUser));
}

void UserProvider::buyClassicteams(const model::BuyClassicTeamIap& request_) {
    request(kPost, Config::BUYCLASSICTEAM, body(request_), APIRESPONSE::BUY_CLASSICTEAM_SUCCESS, ErrorForm::F,
            parsed<User>(replaceUser));
}

void UserProvider::claimAdvertOffer(const model::AdvertOfferClaim& request_) {
    request(kPost, Config::ADVERTOFFERCLAIM, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<User>(replaceUser));
}

void UserProvider::sellCard(const model::SellCardRequest& request_) {
    request(kPost, Config::SELLCARD, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F, parsed<User>(replaceUser));
}

// Takes the same request type as sellCard; the path alone tells the backend which kind of sale is
// meant, so the two must not be swapped.
void UserProvider::sellDuplicates(const model::SellCardRequest& request_) {
    request(kPost, Config::SELLDUPLICATES, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<User>(replaceUser));
}

void UserProvider::upgradeCard(const model::CardUpgradeRequest& request_) {
    request(kPost, Config::CARDUPGRADE, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F, parsed<User>(replaceUser));
}

void UserProvider::buyInstantUpgrade(const model::InstantUpgradePurchase& request_) {
    request(kPost, Config::BUYINSTANTUPGRADE, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<User>(replaceUser));
}

void UserProvider::claimAdvertReward(const model::AdvertRewardClaim& request_) {
    request(kPost, Config::ADVERTREWARD, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F, parsed<User>(replaceUser));
}

// Built like getDailyLoginReward: the user and the doubled amount are read from one text, both
// must parse, and the callback comes last.
void UserProvider::claimDoubledResult(const model::DoubledResultClaim& request_, std::function<void(int)> paid) {
    request(kPost, Config::DOUBLERESULT, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F,
            [paid = std::move(paid)](Container& holder, const std::string& text) {
                auto user = detail::parseReply<User>(text);
                auto doubled = detail::parseReply<model::DoubledResultPaid>(text);
                // Returning false before replaceUser means that a reply without the amount changes
                // nothing and paid is not called.
                if (!user || !doubled) return false;
                replaceUser(holder, std::move(*user));
                // The amount is passed on for the caller's use and is not added to a balance here,
                // because the replaced user already carries it. A doubled value of 120 calls paid
                // with 120.
                if (paid) paid(doubled->doubled);
                return true;
            });
}

void UserProvider::buyShopPack(const model::ShopPackPurchase& request_) {
    request(kPost, Config::BUYSHOPPACK, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F, parsed<User>(replaceUser));
}

void UserProvider::buyStoreCard(const model::StoreCardPurchase& request_) {
    request(kPost, Config::BUYSTORECARD, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F, parsed<User>(replaceUser));
}

void UserProvider::claimSocialBonus(const model::SocialBonusClaim& request_) {
    request(kPost, Config::SOCIALBONUS, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F, parsed<User>(replaceUser));
}

void UserProvider::buyCoins(const model::BuyCoinsRequest& request_) {
    request(kPost, Config::BUYCOINS, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F, parsed<User>(replaceUser));
}

void UserProvider::buyTournament(const model::BuyTournamentIap& request_) {
    request(kPost, Config::BUYTOURNAMENT, body(request_), APIRESPONSE::BUY_TOURNAMENT_SUCCESS, ErrorForm::F,
            parsed<User>(replaceUser));
}

// The body comes from userBody and not from the general body helper. The reply's text is ignored
// and user1 is not copied into the data holder, so a caller that wants the new look held has to
// put it there itself.
void UserProvider::postCustomAppearance(const User& user1) {
    auto self = shared_from_this();
    request(kPost, Config::CUSTOM_APPEARANCE, userBody(user1), APIRESPONSE::CUSTOMAPPEARANCE_SUCCESS, ErrorForm::FE,
            [self](Container& holder, const std::string&) {
                // Called with the user already held, since this reply installs none.
                self->currencyChanged(holder);
                return true;
            });
}

// Replaces the user, then raises the currency change, in that order for the same reason as in
// buyCash. The id is the only input, so it travels in the path and the body is empty.
void UserProvider::claimAsiaCupReward(const std::string& userid) {
    auto self = shared_from_this();
    request(kGet, Config::CLAIMASIACUPREWARD + percentEncode(userid), "", APIRESPONSE::CLAIM_ASIA_CUP_REWARD_SUCCESS,
            ErrorForm::F, parsed<User>([self](Container& holder, User&& user) {
                replaceUser(holder, std::move(user));
                self->currencyChanged(holder);
            }));
}

void UserProvider::claimPSLCupReward(const std::string& userid) {
    auto self = shared_from_this();
    request(kGet, Config::CLAIMPSLCUPREWARD + percentEncode(userid), "", APIRESPONSE::CLAIM_ASIA_CUP_REWARD_SUCCESS,
            ErrorForm::F, parsed<User>([self](Container& holder, User&& user) {
                // The user is moved from here, so nothing after this line may read it;
                // currencyChanged works from the data holder instead.
                replaceUser(holder, std::move(user));
                self->currencyChanged(holder);
            }));
}

} // namespace provider
