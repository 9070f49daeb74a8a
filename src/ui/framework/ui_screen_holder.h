#pragma once
// The root of a scene's interface. It registers the screens that are its direct
// children (by their UIScreenState), opens the first one after a scene load, owns the
// busy spinner and the back-key gate, hands the data holder and the shared popup
// templates to every screen, and carries a few small services the screens share.
//
// The busy spinner switches all input and the back key off until it is hidden: every
// caller hides it on both the success and the failure path of its request.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/record.h"
#include "platform/core/static_event.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen_state.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mq {
struct Sprite;
class Template;
class UiSystem;
} // namespace mq
namespace model {
class Container;
struct Card;
struct TierSpriteContainerScriprableObjectContainer;
struct CustomAppearancePattern;
} // namespace model

class CardContainer;
class GenericInfoPopup;
class MenuBar;
class Popup;
class UIScreen;
class UIScreenRewardVfx;

/// The saved rate-us record (save name "RATE_US"); the main menu offers rate-us while
/// _ShowRateUs is set.
struct RateUsInfoContainer {
    bool _ShowRateUs = false;
    int _RateUs_WinCount = 0;
    bool _RateUsDone = false;
    /// Whether the cool-down from _RateUs_TimeStamp applies.
    bool _Chk_Time = false;
    /// Server time, in seconds.
    double _RateUs_TimeStamp = 0;
    MQ_RECORD(RateUsInfoContainer, _ShowRateUs, _RateUs_WinCount, _RateUsDone, _Chk_Time, _RateUs_TimeStamp)
};

/// Rewarded special-reward adverts watched since the last post of their count; the
/// advertising gate counts them under this name, the menu's holder posts them.
struct SpecialRewardAdverts {
    static inline int SPECIAL_REWARD_VIDEO_AD_COUNT = 0;
};

/// The interface sounds the framework asks the scene's sound service for.
MQ_ENUM(InterfaceSound, POPUP = 11, SCREEN_SWIPE = 12)

class UiScreenHolder : public mq::Component {
public:
    using MainMenuTransition = mq::StaticEvent<int>;
    using OnSpecialRewardResponseDelegate = mq::StaticEvent<>;

    /// Rate-us cool-down in minutes.
    static constexpr int kRateUsCoolDownMinutes = 1440;
    /// Rate-us is offered at the 3rd match win and every 5th after it.
    static constexpr int kRateUsFirstWin = 3, kRateUsWinInterval = 5;
    /// The take prompt of the advert-removal offer.
    static constexpr const char* kRemoveAdsPrompt = "@store_get";
    /// Seconds of game time before the special-reward advert count is posted.
    static constexpr float kAdCountPostDelay = 1;

    /// Scratch parameters of analytics events; screens clear and fill it before each one.
    std::map<std::string, std::string> analyticsDictionary;
    /// What started the current game flow, for analytics ("" when nothing did).
    static std::string GameTrigger;
    bool _IsDictionarySet = false;
    static bool IS_LEAGUE_MATCH_PLAYING;
    bool isMatchForefeit = false;
    /// The menu scene's bar (absent in the other scenes).
    mq::Ref<MenuBar> MenuHUD;
    /// The menu scene's guided tour (absent in the other scenes); runs only while ISMenuFTUEON_New.
    mq::Ref<mq::Object> _MenuFtueObject;
    /// The shared data holder, found in the loaded scenes on the first frame.
    mq::Ref<model::Container> mContainer;
    /// The shared error popup (ConnectionPopupScript) that every screen opens.
    const mq::Template* mConnectionErrorGenericPopup = nullptr;
    /// Input of the whole interface; screens switch it off during transitions.
    mq::UiSystem* _CurrEventSystem = nullptr;
    const mq::Template* _rewardPopup = nullptr;
    /// The busy spinner.
    mq::Ref<mq::Object> _LoadingObject;
    bool isAutoPlay = false;
    int exhibitionPrevOverIndex = 0;
    /// Asks the menu bar to switch to tab n: 0 home, 1 play, 2 my squad, 3 store, 4 extras.
    static MainMenuTransition MainMenuTransitionEvent;
    const mq::Template* _GenericInfoPopup = nullptr;
    mq::Ref<GenericInfoPopup> m_genericInfoPopup;
    static OnSpecialRewardResponseDelegate OnSpecialRewardResponseEvent;
    const mq::Template* _RemoveADPopUpPrefab = nullptr;
    mq::Ref<Popup> mRemoveADPopUp;
    /// The scene's coin burst, for screens that celebrate a reward.
    mq::Ref<UIScreenRewardVfx> screenRewardVfx;
    /// The store screen; the advert-removal offer is made only in a scene that has one.
    mq::Ref<UIScreen> uiScreenShopMenu;
    /// Raised when the player takes the advert-removal offer; the store screen then takes
    /// the product and completes its grant.
    static mq::StaticEvent<> OnRemoveAdsOfferTaken;
    /// The back-key gate: false while the busy spinner shows.
    static bool GLOBAL_HANDLE_BACK_BUTTON;
    int mRateUsCoolDownThreshold = kRateUsCoolDownMinutes;
    /// The control whose info bubble is shown; -1 when none.
    int previousID = -1;
    /// The screen this scene opens with when the app starts in it (the first scene is not
    /// loaded through the overlay); NONE in the others.
    UIScreenState _FirstScreen = UIScreenState::NONE;

    /// The scene's sound service plays interface sounds through this when it is set.
    static std::function<void(InterfaceSound)> soundService;
    static void playSound(InterfaceSound sound);

    // Registry and opening.
    void LoadSceneScreen();
    /// Activates and initialises every registered screen once, deactivates them all, then opens `state`.
    void OpenScreen(UIScreenState state);
    /// The registered screen of a state; null when there is none.
    UIScreen* screen(UIScreenState state) const;
    /// The registered screens in registry (child) order.
    const std::vector<mq::Ref<UIScreen>>& screens() const { return mScreenOrder; }
    model::Container* Container_Ref() const { return mContainer.get(); }
    void ContainerRef();
    bool IsContainerNull() const { return !mContainer; }

    /// A popup from a template, over the scene's interface. Its opener sets its Result next.
    template <class P>
    P& openPopup(const mq::Template& popupTemplate);

    // Busy spinner and back key.
    void ActivateLoadingSpinner();
    void DeActivateLoadingSpinner();
    void EnableAllUI();
    void DisableAllUI();

    // Tutorial switches: tutorials are off in this game.
    bool ISIngameFTUEON_New() const { return false; }
    bool ISMenuFTUEON_New() const { return false; }
    bool ISFTUEON() const { return false; }
    bool ISTutorialON() const { return false; }
    bool ISGameplayTutorialON() const { return false; }
    void EnableFtue(bool on);
    void EnableINAGME_Interactive_Ftue(bool on);
    void Enabletutorial(bool on);
    void EnableMatchHistorrytutorial(bool on);
    void EnableGamePlaytutorial(bool on);
    bool IsMatchHistoryTutorialOn();

    // Card pictures.
    /// The card art catalogue of the scene.
    std::shared_ptr<const model::TierSpriteContainerScriprableObjectContainer>
        _TierSpriteContainerScriprableObjectContainer;
    const model::TierSpriteContainerScriprableObjectContainer* TierSpriteContainerScriprableObjectContainer_() const {
        return _TierSpriteContainerScriprableObjectContainer.get();
    }
    /// The card art of the card's tier by role (an all-rounder by his better rating); null for other types.
    std::shared_ptr<mq::Sprite> GetCardSprite(const model::Card& card) const;
    /// Fills a card widget with the card, its role's art and its tier's level-bar background.
    void SetNormalCard(CardContainer& widget, const std::shared_ptr<model::Card>& card, bool isnewCard) const;
    /// As SetNormalCard, never marked new.
    void SetCard(CardContainer& widget, const std::shared_ptr<model::Card>& card, bool isnewCard = false) const;
    /// The text of the card's playing type from the card art catalogue; "" without one.
    std::string GetCardTypeText(const model::Card& card) const;

    // Small shared services.
    /// Saves the signed-in user (save name "player").
    void SavePlayerData();
    /// After a match win (the 3rd, 8th, 13th, ...) or a bought item, asks the main menu to
    /// offer rate-us, unless the player rated already or the cool-down runs.
    void HandleRateusCondition(bool byMatchWin, bool byrealMoney);
    /// The advert-removal offer after a forced advert, unless adverts were removed already.
    void ShowRemoveAdsPopup();
    bool IsCoolDownTimer(const RateUsInfoContainer& record) const;
    /// The catalogue card with that id, or null.
    std::shared_ptr<model::Card> GetSpecialCard(const std::string& id) const;
    bool IsSpecialCard(const model::Card&) const { return false; }
    /// Whether the list holds the item of that class and index.
    static bool IsItemPurchased(const std::vector<model::CustomAppearancePattern>* list, int ItemClass, int index);
    /// Shows an info bubble for a control; the same control again hides it.
    void showGenericPopup(const std::string& info, int gameObjectID);
    void reset() { previousID = -1; }

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    void setBackAndInput(bool on);
    /// Posts the special-reward adverts watched since the last post (after a switch into the menu).
    mq::Task postSpecialAdCount();
    std::map<UIScreenState, mq::Ref<UIScreen>> mScreenDictionary;
    std::vector<mq::Ref<UIScreen>> mScreenOrder;
    /// The special-reward advert count post.
    BackendRequests requests_{*this, [this] { return this; }};
};

#include "platform/scene/template.h"

template <class P>
P& UiScreenHolder::openPopup(const mq::Template& popupTemplate) {
    return popupTemplate.instantiate<P>(&object());
}
