#pragma once
// The home screen, where the player lands after start-up, and the offline menu that
// replaces it when the backend cannot be reached. The home screen owns the mode buttons
// of the home tab (the exhibition's match chooser among them) and answers the back key
// with the quit question; the offline menu offers an exhibition against the computer,
// net practice, and a way back online, which sends the results a stop left unsent first.

#include "online/provider/pending_result_sender.h"
#include "platform/core/static_event.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"
#include "ui/menus/event_banners.h"
#include "ui/menus/exhibition_entry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mq {
class Button;
class Template;
class Text;
} // namespace mq
namespace model {
class Container;
struct SpecialRewardResponse;
struct User;
} // namespace model
class ConnectionPopupScript;
class quitPopUp;

/// The exhibition chooser: against the computer (0) or a player (1), or an offer of the
/// store (3, 4) or the special offer (5). Its close button is `ClosePopupAbstarct`.
class PopupMatchChoose : public Popup {
public:
    mq::Ref<mq::Object> cash, boosterPack, specialOffer;
    mq::Ref<mq::Text> boosterPackLabel, cashLabel;
    /// Called when the chooser closes with nothing chosen.
    std::function<void()> OnDismissed;

    void update(const std::string& boosterPackPrice, const std::string& cashPrice);
    void CbOnButtonClicked(int index) {
        mChosen = true;
        answer(index);
    }
    void ClosePopupAbstarct() override;

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    /// The back key does nothing.
    void OnBackKeyPressed() override {}

private:
    bool mChosen = false;
};

class UIScreenMainMenu : public UIScreen {
public:
    static inline bool IS_DAILYREWARD_SHOWN = false;

    mq::Ref<model::Container> container;
    /// The match chooser and the saved-match question, as on the play tab.
    ExhibitionEntry exhibition;
    const mq::Template* quitPopUpTemplate = nullptr;
    mq::Ref<quitPopUp> refQuitPopUp;
    mq::Ref<mq::Object> starterPack1, starterPack2;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }

    /// The day of the login reward being offered; -1 until one is.
    int mDailyrewardKey = -1;
    /// The id of the Christmas gift's claim being made, kept until it is answered.
    std::string mChristmasClaimId;
    const mq::Template* popupDailyReward = nullptr;
    mq::Ref<Popup> refPopupDailyReward;

    /// The daily check: the next day of the cycle on the day after the last claim, day 1
    /// after a longer gap, nothing on the same day.
    void HandleDailyReward();
    void ShowDailyreward(int rewardId, int seconds);
    void OnsuccessFullDailyreward();
    /// Whole calendar days from a stored "YYYY-MM-DD HH:MM:SS" text to the local date of a
    /// server time; nothing when the text does not read.
    static std::optional<int> DaysSince(const std::string& stored, long long serverTime);
    static std::string LocalDateTimeText(long long serverTime);

    // The event banners of the home tab.
    using onEventCheckCompletion = mq::StaticEvent<>;
    /// Raised after every refresh of the live-mode flags.
    static inline onEventCheckCompletion EventCheckCompletion;
    /// The modes of the event banners, highest priority first (authored).
    std::vector<DynaminMode> dynaminModePriority = std::vector<DynaminMode>(5);
    /// The flag of position k of the priority list, under the key k.
    std::map<int, bool> dynamicEventActive;
    void UpdateDynamicEventData();
    const std::map<int, bool>& getActiveEventList() const { return dynamicEventActive; }

    // The rate-us question, armed by wins and purchases, and the news.
    const mq::Template* popupRateUs = nullptr;
    const mq::Template* popupNews = nullptr;
    mq::Ref<Popup> refPopupRateUs, refPopupNews;
    /// Offers rate-us when it is armed and nothing else is open.
    void HandleRateusPopup();
    void ShowRateuPopup();
    void CbOnRateUsClicked(int result);
    void ShowNewsPopup();

    // After a claimed login reward, the server's message and gift; the festive offer in its
    // season; the Christmas gift.
    static constexpr long long kDiwaliStart = 1541395800, kDiwaliEnd = 1542043800;
    long long mDiwaliStartTimerTimeStamp = kDiwaliStart, mDiwaliEndTimerTimeStamp = kDiwaliEnd;
    const mq::Template* popupMarketing = nullptr;
    const mq::Template* popupGifting = nullptr;
    const mq::Template* popupDiwali = nullptr;
    const mq::Template* popupChristmas = nullptr;
    const mq::Template* popupGenericNotice = nullptr;
    mq::Ref<Popup> refPopupMarketing, refPopupGifting, refPopupDiwali, refPopupGenericNotice;
    mq::Ref<mq::Object> refPopupChristmas;
    /// The Christmas gift button, shown in the season until the gift is taken.
    mq::Ref<mq::Object> _ChristmasGiftButton;
    void ShowDiwaliPopup();
    void CbChristmasGiftClicked();

    /// The badge of the special rewards, shown while one can be claimed.
    mq::Ref<mq::Object> _Claim_Icon;
    /// Whether a slot of the special rewards is unclaimed while the adverts watched, those the
    /// server counted and those watched since, reach its count.
    static bool IsSpecialRewardClaimPending(const model::SpecialRewardResponse* rewards, int watchedSincePost);
    bool IsSpecialRewardClaimPending() const;
    void HandleSpecialreward();
    /// What the player reads when the backend has given this season's Christmas gift already.
    static constexpr const char* kChristmasGiftClaimedAlready =
        "This season's Christmas gift has been claimed already.";
    /// Whether the Christmas gift can be taken at that server time.
    static bool IsChristmasGiftOffered(long long serverTime);

    void CbOnExhibitionSelection();
    /// A wager for no stake against a squad that the backend finds: straight to the face-off.
    void CbOnWagerSelection();
    void CbQuickMatchButtonClicked();
    /// The cup: the first press while its window is open is remembered.
    void cbOnVAZClicked();
    /// The scenario events: fetched once in the screen's life, then their list.
    void CbOnScenarioButtonClicked();
    const mq::Template* popupOpponentSearching = nullptr;
    void ShowMatchChoosePopup() { exhibition.ShowMatchChoosePopup(*this); }
    /// The saved-match panel's continue: the saved match of that kind, to resume or replace.
    void ContinueSavedMatch(bool vsComputer);
    void CbOnQuitClicked() { onBackPressed(); }
    /// The special reward and the store, from their home buttons.
    void SpecialOfferClickHandle();
    void CbShopButtonClicked();
    /// The global leaderboard, fetched afresh; without a network, the connection popup first.
    void CbOnLeaderboardButtonClicked();
    /// The league and score buttons: the reward of a finished week while one is due, else the
    /// weekly board of the mode.
    void CbOnLeagueButtonCliked();
    void CbOnScoreButtonCliked();
    const mq::Template* popupRewardClaim = nullptr;

    // Friends from the social network, the first social login's bonus and the choice of save.
    const mq::Template* popupFacebookConnect = nullptr;
    const mq::Template* popupCloudSaveConflict = nullptr;
    mq::Ref<Popup> refFacebookConnectPopup, refCloudSaveConflictPopup, refFirstLoginRewardPopup;
    /// A social login for play with friends is under way.
    bool mIsFacebookFriendInitStarted = false;
    std::shared_ptr<model::User> cloudUser, localUser;
    static constexpr const char* kCloudSaveConflictKey = "CLOUDSAVECONFLICTAPPEARED";
    /// Play with friends: the social login (after the connect question), then its friends.
    void CbOnPlaywithFriendsClick();
    void OnCloudSaveConflict(const model::User& local, const model::User& cloud);
    void OnFirstFacebookLogin();
    /// The settings, as outside a match; any answer closes them.
    void CbOnGPGButtonClicked();
    const mq::Template* popupGameSetting = nullptr;
    mq::Ref<Popup> refPopupGameSetting;

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override;
    /// Starts the guided tour when the tour switch is on.
    void OnEnterAnimationEnded() override;

private:
    mq::Task fetchScenarioEvents();
    bool mIsScenarioEventDatafetchedFromServer = false;
    void competitionPressed(const char* event, const char* section, GameMode mode);
    void startSocialLogin();
    void onFriendList();
    void lookUpSocialAccount();
    void onCloudSaveChoice(int answer);
    /// The first social login's cash, claimed from the backend under firstLoginBonusId_.
    void sendFirstLoginBonus();
    BackendRequests::Call firstLoginBonusCall() const;
    ConnectionRetry firstLoginBonusRetry();
    void onFirstLoginBonusPosted(provider::APIRESPONSE code);
    std::string firstLoginBonusId_;
    mq::Task claimReward();
    mq::Task fetchNotification();
    mq::Task fetchGift();
    void onNotification(provider::APIRESPONSE code);
    void onGift(provider::APIRESPONSE code);
    void onChristmasGift();
    void onChristmasGiftClaimed(provider::APIRESPONSE code);
    void closeChristmasGift();
    void showChristmasGiftButton();

    BackendRequests requests_{*this, _UiScreeenHolder};
};

class UIScreenOfflineMainMenu : public UIScreen {
public:
    mq::Ref<mq::Text> _Text_Login;
    mq::Ref<mq::Button> _LoginButton;
    /// What a press of the sign-in button does: 1 sign in, 2 go online, 3 the offline notice.
    int mLoginButtonBehaviour = -1;
    const mq::Template* popupForceUpdate = nullptr;
    mq::Ref<Popup> refPopupForceupdate;
    mq::Ref<ConnectionPopupScript> refConnectionErrorPopup;

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }

    void CbOnExhibitionMatchClicked();
    void CbOnNetPracticeButtonClicked();
    void CbOnGoOnlineClicked();
    void Error_OnConnectionErrorEvent(const std::string& message);

    /// An account that cannot be opened on the way online: the connection popup says why (the
    /// start-up screen offers the fresh start).
    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {}

private:
    mq::Task HandleAuthenticate();
    mq::Task HandleGoOnline();
    void OnApiResonse(provider::APIRESPONSE code);
    void HandleForceUpdate();

    BackendRequests requests_{*this, _UiScreeenHolder};
    provider::PendingResultSender pendingResults_;
};
