#pragma once
// The game's client of its backend: one method per endpoint. A caller makes a
// provider (always with std::make_shared), sets its outcome handler, and calls one
// method, which sends the request and returns at once. The reply is parsed into the
// endpoint's record, stored in the data holder, the user's card lists and the
// currency display are brought up to date where the endpoint changes them, and one
// APIRESPONSE code reaches the handler.
//
// A reply whose status is not 2xx (the account look-up's 404 aside) or whose body
// does not parse ends like a failed request: the endpoint's error form, and the data
// holder left as it was. A request keeps its provider alive until it ends, so a
// caller may replace its provider inside the provider's own handler; a handler tied
// to an owner that is gone by then is not called. Arguments that go into a path are
// percent-encoded.

#include "foundation/api_response.h"
#include "foundation/card.h"
#include "foundation/user.h"
#include "platform/core/handle.h"
#include "platform/core/static_event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace http {
class RestApiManager;
}

namespace model {
class Container;
struct ApplicationConfig;
struct DailyLoginCardRequest;
struct ChristmasGiftRequest;
struct SpecialRewardClaimRequest;
struct SpecialRewardTimerSet;
struct SpecialRewardAdCountRequest;
struct CardPackRequest;
struct DeductCurrencyRequest;
struct BuyCashRequest;
struct BuyStadiumIap;
struct BuyClassicTeamIap;
struct BuyTournamentIap;
struct AdvertOfferClaim;
struct SellCardRequest;
struct CardUpgradeRequest;
struct InstantUpgradePurchase;
struct AdvertRewardClaim;
struct DoubledResultClaim;
struct ShopPackPurchase;
struct StoreCardPurchase;
struct SocialBonusClaim;
struct BuyCoinsRequest;
struct WagerMatchMakingRequest;
struct OpponentDataUpdate;
struct ExhibitionResultRequest;
struct ScoreModeResultRequest;
struct ChallengeModeResultRequest;
struct CupClaimRequest;
struct LeaguePost;
struct ScorePost;
struct LeagueResult;
struct LeagueFinalPost;
struct LeagueWeeklyClaimReward;
struct ScoreWeeklyClaimReward;
struct ScoreLeaderboardRequest;
struct LeagueLeaderboardRequest;
struct LeagueWeeklyLeaderboardRequest;
struct ScoreWeeklyLeaderboardRequest;
struct PostUserProgressionStatus;
struct UserProgressionStageRequest;
struct PostUserProgressionStage;
struct ProgressionEnergyUpdateRequest;
struct ProgressionEnergyTimeStampRequest;
struct PostProgressionResultRequest;
struct ProgressionStageRewardsRequest;
} // namespace model

namespace provider {

class UserProvider : public FoundationBackend, public std::enable_shared_from_this<UserProvider> {
public:
    using OnConnectionError = std::function<void(const std::string& message)>;

    /// Raised with one of the fixed connection messages of Constants.
    static mq::StaticEvent<std::string>& OnConnectionErrorEvent();
    static mq::StaticEvent<>& OnFirstFacebookLogin();
    static mq::StaticEvent<const model::User&, const model::User&>& OnCloudSaveConflictEvent();

    /// Why this installation's account cannot be opened.
    enum class Unreachable {
        /// The account is there, but the password kept for it went with a damaged protected store.
        PasswordLost,
        /// The backend has no account for the games-service player that signed up here.
        NotFound,
    };
    /// Raised, after the login chain's FAILURE, with why the account cannot be opened.
    static mq::StaticEvent<Unreachable>& OnAccountUnreachableEvent();
    /// What tells the player why, and that a fresh start is open to him (a translation key).
    static std::string UnreachableMessage(Unreachable why);
    /// A fresh start: forgets the account that cannot be opened, and takes a new games-service
    /// player when the old one's account is there but cannot be opened, so that the next login
    /// chain signs up a new account. False when the new player cannot be kept.
    static bool StartAfresh(Unreachable why);

    /// The protected-store key of this installation's password.
    static constexpr const char* kPasswordKey = "USER_PASSWORD";
    static constexpr const char* kFirstFacebookLoginKey = "FIRSTFACEBOOKLOGIN";
    /// The social id whose account was last looked up (its answer arrived).
    static constexpr const char* kSocialLookedUpKey = "SOCIALACCOUNTLOOKEDUP";
    /// Lengths of the identity texts, [min, max).
    static constexpr int kIdentityMinLength = 5;
    static constexpr int kIdentityMaxLength = 100;

    UserProvider(mq::Ref<http::RestApiManager> apiManager, mq::Ref<model::Container> container);

    mq::Ref<http::RestApiManager> apiManager;
    mq::Ref<model::Container> container;

    /// The caller's outcome handler; set it before or after calling.
    OnApiCallResponse _onApicallResponseEvent;
    /// Sent as X-Purchase-Id with every request of this provider when not empty: the order id
    /// of a store grant, or the caller's own id of a paid request, so that a repeat is granted once.
    std::string purchaseId;
    std::function<void()> onForceUpdate;
    std::function<void()> onMaintenanceMode;
    OnApiCallResponse _onApicallTimeStampResponseEvent;
    /// Ties every handler above to an owner: once it is gone, outcomes are dropped.
    void setOwner(const mq::Lifetime& owner);
    /// The HTTP status that ended this provider's last failed request: 0 when no reply came
    /// (or nothing has failed), a 2xx status when the reply did not read.
    std::int64_t failedStatus() const { return failedStatus_; }
    /// A refusal that sending the same request again cannot change: a 4xx status other than a
    /// time-out (408) or too many requests (429). No reply, a server error and a reply that
    /// does not read may all pass.
    static bool refusedForGood(std::int64_t status);

    static void CheckInternet();
    void ServerError();
    /// Reloads the card catalogue into the data holder and rebuilds the user's card lists.
    void UpdateCards();

    // Start-up and account.
    void GetConfig();
    void fetchGooglePlayAccount(const std::string& gid);
    void Signup(model::User user);
    void Authenticate(model::User user);
    void upgradeExistingCardValues(model::User user);
    void upgradeExistingUserDeck(model::User user);
    void getAdData(model::User user);
    void postUserData(model::User user, OnApiCallResponse apiResponse_);
    void getCurrentServerTimeStamp();
    void fetchFacebookAccount(const std::string& fbid, model::User usermodel);
    void deleteUser(const std::string& userId);
    void getPlayerStats();
    /// The data holder's two calls.
    void postUserData(OnApiCallResponse response) override;
    void getCurrentServerTimeStamp(OnApiCallResponse response) override;

    // Rewards, offers and grants.
    void getNotification();
    void getGift();
    /// The day's reward, paid by the backend; `paidDay` hears the day of the week (1 to 7) that it
    /// paid, before the outcome is reported.
    void getDailyLoginReward(const model::DailyLoginCardRequest& request, std::function<void(int)> paidDay = {});
    void claimChristmasGift(const model::ChristmasGiftRequest& request);
    void getSpecialRewardData(const std::string& userid);
    void claimSpecialReward(int specialRewardType, const model::SpecialRewardClaimRequest& request);
    void setSpecialRewardTimer(const model::SpecialRewardTimerSet& request);
    void setSpecialRewardAdCount(const model::SpecialRewardAdCountRequest& request);
    void buyCardPack(const model::CardPackRequest& request);
    void deductCurrency(const model::DeductCurrencyRequest& request);
    void buyCash(const model::BuyCashRequest& request);
    void buyRemoveAds(const std::string& userid);
    void buySpecialStarterOfferPack(const std::string& userid);
    void buySpecialBoosterOfferPack(const std::string& userid);
    void buySpecialUltimateOfferPack(const std::string& userid);
    void buySpecialMoraquilOfferPack(const std::string& userid);
    void buyStadiums(const model::BuyStadiumIap& request);
    void buyClassicteams(const model::BuyClassicTeamIap& request);
    void buyTournament(const model::BuyTournamentIap& request);
    /// One card of the advert offer; the reply is the user, as SUCCESS.
    void claimAdvertOffer(const model::AdvertOfferClaim& request);
    /// The sale of a reserve card, paid by the backend; the reply is the user, as SUCCESS.
    void sellCard(const model::SellCardRequest& request);
    /// The sale of every duplicate card (the request's card is not read), paid by the backend.
    void sellDuplicates(const model::SellCardRequest& request);
    /// One level up of a held card for coins, charged by the backend; the reply is the user, as SUCCESS.
    void upgradeCard(const model::CardUpgradeRequest& request);
    /// The instant upgrade of the platform store's order (the purchase id): the card at its top
    /// level; the reply is the user, as SUCCESS.
    void buyInstantUpgrade(const model::InstantUpgradePurchase& request);
    /// The reward of a watched advert, paid by the backend; the reply is the user, as SUCCESS.
    void claimAdvertReward(const model::AdvertRewardClaim& request);
    /// Pays the doubling video's coins of a result the backend paid; `paid` gets the coins.
    void claimDoubledResult(const model::DoubledResultClaim& request, std::function<void(int)> paid = {});
    /// A coin shop pack of the platform store's order (the purchase id); the reply is the user, as SUCCESS.
    void buyShopPack(const model::ShopPackPurchase& request);
    /// A card of the store's list, for coins or an advert; the reply is the user, as SUCCESS.
    void buyStoreCard(const model::StoreCardPurchase& request);
    /// The first social login's cash, paid by the backend; the reply is the user, as SUCCESS.
    void claimSocialBonus(const model::SocialBonusClaim& request);
    /// Coins of a store offer bought with cash, charged and paid by the backend; the reply is the user, as SUCCESS.
    void buyCoins(const model::BuyCoinsRequest& request);
    void postCustomAppearance(const model::User& user1);
    void claimAsiaCupReward(const std::string& userid);
    void claimPSLCupReward(const std::string& userid);

    // Match-making, results and history.
    void wagerMatchMaking(const model::WagerMatchMakingRequest& request);
    void rematchMatchHistory(const std::string& opponentid, mq::Ref<model::Container> into);
    void fetchRandomChallenge(int teamRating);
    void fetchMatchHistory(const std::string& userid);
    void fetchOpponentRecentStatus(const std::string& userid);
    void postOpponentData(const model::OpponentDataUpdate& opponentUpdate);
    void postExhibitionResult(const model::ExhibitionResultRequest& finalDataPost);
    /// Sends again, after a start, a result that the backend may or may not have credited
    /// before the game stopped. The balances came with the login, after any earlier post:
    /// the rewards are added to them only when this post is the one that credits them.
    void postPendingExhibitionResult(const model::ExhibitionResultRequest& finalDataPost);
    void postScoreModeResult(const model::ScoreModeResultRequest& finalDataPost);
    void postChallengeModeResult(const model::ChallengeModeResultRequest& finalDataPost);
    /// A chase or an innings that a stop left unacknowledged: a repeat adds nothing to the
    /// login's user, which already holds what the first post credited.
    void postPendingChallengeModeResult(const model::ChallengeModeResultRequest& finalDataPost);
    void postPendingScoreModeResult(const model::ScoreModeResultRequest& finalDataPost);
    void postFinalData(const model::ExhibitionResultRequest& finalDataPost, bool winstatus);

    // League, score and leaderboards.
    void leagueRegisterUser(const model::LeaguePost& request);
    void scoreRegisterUser(const model::ScorePost& request);
    void leagueNextMatchUserPost(const std::string& userid);
    void postLeagueData(const model::LeagueResult& result);
    void userLeagueStatus(const std::string& id);
    void claimLeagueReward(const std::string& leagueid);
    void claimScoreReward(const std::string& scoreid);
    void finalClaimReward(const model::LeagueFinalPost& finalClaim);
    void leagueWeeklyClaimReward(const model::LeagueWeeklyClaimReward& finalClaim);
    void scoreWeeklyClaimReward(const model::ScoreWeeklyClaimReward& finalClaim);
    void postScoreLeaderboardData(const model::ScoreLeaderboardRequest& request);
    void postLeagueLeaderboardData(const model::LeagueLeaderboardRequest& request);
    void postLeagueWeeklyLeaderboard(const model::LeagueWeeklyLeaderboardRequest& request);
    void postScoreWeeklyLeaderboard(const model::ScoreWeeklyLeaderboardRequest& request);
    /// A board post that a stop left unsent (one of the four above, by its path and body):
    /// a failure is only reported, and the post waits for the next start.
    void postPendingBoard(const std::string& path, const std::string& body, APIRESPONSE code);
    void getGlobalLeaderboardData();
    void getScoreLeaderboardData();
    void getLeagueLeaderboardData();
    void getScoreLeaderboardWeeklyData();
    void getLeagueLeaderboardWeeklyData();

    // Progression and the cup event.
    void getProgressionMainEvents(const std::string& userId);
    void setProgressionUserStatus(const model::PostUserProgressionStatus& request);
    void updateProgressionUserStatus(const model::PostUserProgressionStatus& request);
    void getProgressionUserStages(const model::UserProgressionStageRequest& request);
    void setProgressionUserStage(const model::PostUserProgressionStage& request);
    void getProgressionChallenges(const std::string& challengeid);
    void postProgressionEnergy(const model::ProgressionEnergyUpdateRequest& request);
    void postProgressionEnergyTimestamp(const model::ProgressionEnergyTimeStampRequest& request);
    void getProgressionEnergyTimestamp(const std::string& userId);
    void postProgressionResult(const model::PostProgressionResultRequest& request);
    void progressionStageRewards(const model::ProgressionStageRewardsRequest& request);
    void getVazData();
    /// A won cup match's final reward; the reply's user replaces the data holder's.
    void claimCupReward(const model::CupClaimRequest& request);

    // Social friends.
    void getFacebookFriendDeck(const std::string& facebookID);
    void fetchFacebookFriendWinStatus(const std::string& facebookID);

    /// The text with every byte outside the unreserved characters written as %XX.
    static std::string percentEncode(const std::string& text);
    /// An identity text of kIdentityMinLength to kIdentityMaxLength - 1 characters.
    static std::string CreateHashUser();
    static std::string CreateHashPassword();

    /// How a failed call is reported: a code, the connection message, or both in an order.
    enum class ErrorForm {
        F,  ///< reports FAILURE to the handler and raises nothing (most endpoints)
        FE, ///< reports FAILURE to the handler, then raises OnConnectionErrorEvent with serverConnectionError
        EF, ///< raises OnConnectionErrorEvent with serverConnectionError, then reports FAILURE to the handler
        E,  ///< raises OnConnectionErrorEvent with serverConnectionError and reports no code (nobody waits)
    };

private:
    struct Reply;
    using ReplyHandler = std::function<bool(model::Container&, const std::string& body)>;

    /// Sends one request. `handled` runs for a 2xx reply while the data holder exists and
    /// returns false when the body does not parse; `fail` runs for everything else.
    void call(const char* verb, const std::string& path, const std::string& body, ReplyHandler handled,
              std::function<void()> fail, bool startUp = false);
    /// `call` whose failure takes the error form and whose success reports `code`.
    void request(const char* verb, const std::string& path, const std::string& body, APIRESPONSE code, ErrorForm form,
                 ReplyHandler handled);
    void fail(ErrorForm form);
    void report(APIRESPONSE code);
    void reportTo(const OnApiCallResponse& handler, APIRESPONSE code) const;
    bool handlersLive() const;

    void onConfig(const model::ApplicationConfig& config);
    void onLookUp(const std::string& gid, std::int64_t status, const std::string& body);
    void unreachable(Unreachable why);
    void afterLogin(model::Container& holder);
    void rescaleCardLevels(model::User& user) const;
    void addCoins(model::Container& holder, int amount) const;
    void addCash(model::Container& holder, int amount) const;
    void addExperience(model::Container& holder, int amount) const;
    void currencyChanged(model::Container& holder) const;
    std::string userBody(const model::User& user) const;
    void offerPack(const char* path, const std::string& userid);
    /// Posts a result: its body is saved under "finaldatapost" first.
    void postResult(const std::string& path, const std::string& json, APIRESPONSE code, ReplyHandler handled);

    std::weak_ptr<mq::Life> owner_;
    bool hasOwner_ = false;
    std::int64_t failedStatus_ = 0;
};

} // namespace provider
