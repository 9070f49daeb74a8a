/*
 * Keeps a scene's screens, opens the first of them and offers them shared services: card sprites,
 * popups, the loading spinner, tutorial flags and saving. onCreate registers the child screens,
 * onStart finds the model container and then opens the first screen, and screens look each other
 * up through screen(). Turning input and the back key on or off goes through one helper, whose
 * back-key flag is static and so outlasts the scene. Several methods do nothing when the container
 * or an asset is missing.
 */
#include "ui/framework/ui_screen_holder.h"

#include "ui/framework/remove_ads_popup.h"

#include "platform/ui/text/translations.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/card_art.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/json_parser.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/save_game_system.h"
#include "foundation/time_synchronizer.h"
#include "foundation/user.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/card_container.h"
#include "ui/framework/info_popup.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/popup.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen.h"

#include <cmath>

MQ_RECORD_IMPL(RateUsInfoContainer)

std::string UiScreenHolder::GameTrigger;
bool UiScreenHolder::IS_LEAGUE_MATCH_PLAYING = false;
bool UiScreenHolder::GLOBAL_HANDLE_BACK_BUTTON = true;
UiScreenHolder::MainMenuTransition UiScreenHolder::MainMenuTransitionEvent;
UiScreenHolder::OnSpecialRewardResponseDelegate UiScreenHolder::OnSpecialRewardResponseEvent;
mq::StaticEvent<> UiScreenHolder::OnRemoveAdsOfferTaken;
std::function<void(InterfaceSound)> UiScreenHolder::soundService;

namespace {

// Statics outlive a scene, so a process reset puts the trigger, the match and back-button flags
// and the count of watched adverts back to their defaults.
const bool kReset = mq::onProcessReset([] {
    UiScreenHolder::GameTrigger.clear();
    UiScreenHolder::IS_LEAGUE_MATCH_PLAYING = false;
    UiScreenHolder::GLOBAL_HANDLE_BACK_BUTTON = true;
    SpecialRewardAdverts::SPECIAL_REWARD_VIDEO_AD_COUNT = 0;
});

constexpr const char* kPrefFtue = "FTUE";
constexpr const char* kPrefIngameFtue = "FTUE_INGAME_JULY_2018";
constexpr const char* kPrefTutorial = "Tutorial";
constexpr const char* kPrefMatchHistoryTutorial = "Tutorial_MatchHistory";
constexpr const char* kPrefGameplayTutorial = "Tutorial_Gameplay";

} // namespace

void UiScreenHolder::playSound(InterfaceSound sound) {
    if (soundService) soundService(sound);
}

void UiScreenHolder::onCreate() {
    _CurrEventSystem = mq::UiSystem::exists() ? &mq::UiSystem::current() : nullptr;
    if (!_TierSpriteContainerScriprableObjectContainer)
        _TierSpriteContainerScriprableObjectContainer = CardContainer::cardArt();
    // The screens are registered here and not in onStart, so that the dictionary is filled before
    // the first screen is opened.
    LoadSceneScreen();
}

void UiScreenHolder::describe(mq::Fields& f) {
    f("MenuHUD", MenuHUD);
    f("_MenuFtueObject", _MenuFtueObject);
    f("mConnectionErrorGenericPopup", mConnectionErrorGenericPopup);
    f("_rewardPopup", _rewardPopup);
    f("_LoadingObject", _LoadingObject);
    f("_GenericInfoPopup", _GenericInfoPopup);
    f("_RemoveADPopUpPrefab", _RemoveADPopUpPrefab);
    f("uiScreenShopMenu", uiScreenShopMenu);
    f("screenRewardVfx", screenRewardVfx);
    f("mRateUsCoolDownThreshold", mRateUsCoolDownThreshold);
    f("_FirstScreen", _FirstScreen);
}

void UiScreenHolder::LoadSceneScreen() {
    mScreenDictionary.clear();
    mScreenOrder.clear();
    for (mq::Object* child : object().children()) {
        UIScreen* s = child->getComponent<UIScreen>();
        if (!s) continue;
        // emplace keeps the first screen of a state. A second one is logged and left out of
        // mScreenOrder too, so OpenScreen neither initialises nor hides it.
        if (!mScreenDictionary.emplace(s->_ScreeName, s).second) {
            mq::log::error("{}: two screens are registered as {}", child->path(), mq::enumName(s->_ScreeName));
            continue;
        }
        mScreenOrder.emplace_back(s);
    }
    _IsDictionarySet = true;
}

UIScreen* UiScreenHolder::screen(UIScreenState state) const {
    auto it = mScreenDictionary.find(state);
    return it == mScreenDictionary.end() ? nullptr : it->second.get();
}

// Screens are made active before InitScreen so that it runs on a live object. Hiding waits for a
// second pass, so a screen's InitScreen finds those before it still active. An unregistered state
// leaves the registered screens hidden and logs an error.
void UiScreenHolder::OpenScreen(UIScreenState state) {
    for (auto& s : mScreenOrder)
        if (s) {
            s->object().setActive(true);
            s->InitScreen();
        }
    for (auto& s : mScreenOrder)
        if (s) s->object().setActive(false);
    if (UIScreen* first = screen(state))
        first->OpenAbstart();
    else
        mq::log::error("{}: no screen {} to open", object().path(), mq::enumName(state));
}

std::shared_ptr<mq::Sprite> UiScreenHolder::GetCardSprite(const model::Card& card) const {
    if (!_TierSpriteContainerScriprableObjectContainer) return nullptr;
    return CardContainer::spriteNamed(_TierSpriteContainerScriprableObjectContainer->GetCardArt(
        card.tier, card.cardtype, card.batting, card.bowling));
}

// A null card leaves the widget as it was. Without the art container or a set for the tier, the
// slider background stays null and the card is still set.
void UiScreenHolder::SetNormalCard(CardContainer& widget, const std::shared_ptr<model::Card>& card,
                                   bool isnewCard) const {
    if (!card) return;
    std::shared_ptr<mq::Sprite> sliderBg;
    if (_TierSpriteContainerScriprableObjectContainer)
        if (const auto* set = _TierSpriteContainerScriprableObjectContainer->GetTierSprite(card->tier))
            sliderBg = CardContainer::spriteNamed(set->_TierSliderBgSprite.value_or(""));
    widget.Setcard(card, GetCardSprite(*card), sliderBg, isnewCard);
}

// The unnamed flag is ignored: the card is shown as not new.
void UiScreenHolder::SetCard(CardContainer& widget, const std::shared_ptr<model::Card>& card, bool) const {
    SetNormalCard(widget, card, false);
}

std::string UiScreenHolder::GetCardTypeText(const model::Card& card) const {
    if (!_TierSpriteContainerScriprableObjectContainer) return "";
    std::string text = _TierSpriteContainerScriprableObjectContainer->GetCardTypeIconText(card.cardtype);
    // The catalogue names a translation ("@key") or gives the text itself.
    if (!text.empty() && text.front() == '@') return mq::Translations::shared().get(std::string_view(text).substr(1));
    return text;
}

void UiScreenHolder::ContainerRef() { mContainer = world().findComponent<model::Container>(true); }

void UiScreenHolder::onStart() {
    ContainerRef();
    if (_GenericInfoPopup) {
        m_genericInfoPopup = &_GenericInfoPopup->instantiate<GenericInfoPopup>(&object());
        m_genericInfoPopup->Hide();
    }
    if (MenuArrival::POST_SPECIAL_AD_COUNT) run(postSpecialAdCount());
    // Last, when the info popup exists for the screen to use. NONE opens nothing here.
    if (_FirstScreen != UIScreenState::NONE) OpenScreen(_FirstScreen);
}

mq::Task UiScreenHolder::postSpecialAdCount() {
    if (!mContainer || !mContainer->specialRewardResponse) co_return;
    co_await mq::seconds(kAdCountPostDelay);
    // The response may have gone during the wait, so it is tested again. Until then
    // POST_SPECIAL_AD_COUNT is still up, and giving up here leaves it for a later holder.
    if (!mContainer || !mContainer->specialRewardResponse) co_return;
    int& watched = SpecialRewardAdverts::SPECIAL_REWARD_VIDEO_AD_COUNT;
    mq::log::info("UiScreenHolder UpdateAdCount_Coroutine_Api_Call {} {}", mContainer->specialRewardResponse->adscount,
                  watched);
    MenuArrival::POST_SPECIAL_AD_COUNT = false;
    model::SpecialRewardAdCountRequest request;
    // The total is sent, not the increase: 3 known to the response and 2 watched since give 5.
    request.adcount = mContainer->specialRewardResponse->adscount + watched;
    if (mContainer->user) request.userid = mContainer->user->id;
    // request is copied and watched refers to a static, so both callbacks remain valid after this
    // coroutine has ended.
    requests_.send([request](provider::UserProvider& p) { p.setSpecialRewardAdCount(request); },
                   [&watched](provider::APIRESPONSE response) {
                       mq::log::info("apiResponse_ {}", mq::enumName(response));
                       // Any other answer keeps the count for the next post.
                       if (response != provider::APIRESPONSE::SEPCIALREWARD_AD_COUNT) return;
                       watched = 0;
                       OnSpecialRewardResponseEvent();
                   },
                   {}, BackendRequests::Spinner::None);
}

void UiScreenHolder::onEnable() {
    listen(Popup::OnPopupOpenCloseEvent, [this](mq::Object& popup, bool) {
        if (auto* p = popup.getComponent<Popup>()) p->_UiScreenHolderRef = this;
    });
    listen(AdvertisingManager::onForceAdCompleteGeneric, [this] { ShowRemoveAdsPopup(); });
}

// The offer needs a known advert state that is not yet purchased; an absent adServer counts as no
// offer.
void UiScreenHolder::ShowRemoveAdsPopup() {
    if (!mContainer || !uiScreenShopMenu || !_RemoveADPopUpPrefab) return;
    if (!mContainer->adServer || mContainer->adServer->isPurchased) return;
    auto& offer = openPopup<PopupRemoveAds>(*_RemoveADPopUpPrefab);
    offer.UpdateText(kRemoveAdsPrompt);
    mRemoveADPopUp = &offer;
    mRemoveADPopUp->SetResult([this](int answer) {
        // The popup is closed and forgotten for any answer; only 1 goes on to log the purchase
        // start and raise OnRemoveAdsOfferTaken. No purchase is made here.
        if (mRemoveADPopUp) mRemoveADPopUp->ClosePopup();
        mRemoveADPopUp = nullptr;
        if (answer != 1) return;
        analyticsDictionary.clear();
        analyticsDictionary["ProductType"] = "RemoveAds";
        analyticsDictionary["ProductName"] = "RemoveAds";
        mq::Analytics::logEvent("ShopPurchaseInitiated", {analyticsDictionary.begin(), analyticsDictionary.end()});
        OnRemoveAdsOfferTaken();
    });
}

// There is no counting: after two calls with false, one with true turns input and the back key on.
// The spinner and EnableAllUI/DisableAllUI share this state, so either can undo the other.
void UiScreenHolder::setBackAndInput(bool on) {
    GLOBAL_HANDLE_BACK_BUTTON = on;
    if (_CurrEventSystem) _CurrEventSystem->setInputEnabled(on);
}

void UiScreenHolder::ActivateLoadingSpinner() {
    mq::log::info("ActivateLoadingSpinner");
    setBackAndInput(false);
    if (_LoadingObject) _LoadingObject->setActive(true);
}

void UiScreenHolder::DeActivateLoadingSpinner() {
    mq::log::info("DeActivateLoadingSpinner");
    setBackAndInput(true);
    if (_LoadingObject) _LoadingObject->setActive(false);
}

void UiScreenHolder::EnableAllUI() { setBackAndInput(true); }

void UiScreenHolder::DisableAllUI() { setBackAndInput(false); }

void UiScreenHolder::EnableFtue(bool on) { PlayerPrefsPlus::StoreData(kPrefFtue, on ? 1 : 0); }
void UiScreenHolder::EnableINAGME_Interactive_Ftue(bool on) { PlayerPrefsPlus::StoreData(kPrefIngameFtue, on ? 1 : 0); }
void UiScreenHolder::Enabletutorial(bool on) { PlayerPrefsPlus::StoreData(kPrefTutorial, on ? 1 : 0); }
void UiScreenHolder::EnableMatchHistorrytutorial(bool on) {
    PlayerPrefsPlus::StoreData(kPrefMatchHistoryTutorial, on ? 1 : 0);
}
void UiScreenHolder::EnableGamePlaytutorial(bool on) { PlayerPrefsPlus::StoreData(kPrefGameplayTutorial, on ? 1 : 0); }

// The first question writes 1, so a player without the key has the tutorial on until
// EnableMatchHistorrytutorial(false) stores 0.
bool UiScreenHolder::IsMatchHistoryTutorialOn() {
    if (!PlayerPrefsPlus::HasKey(kPrefMatchHistoryTutorial)) PlayerPrefsPlus::StoreData(kPrefMatchHistoryTutorial, 1);
    return PlayerPrefsPlus::GetInt(kPrefMatchHistoryTutorial, 0) == 1;
}

void UiScreenHolder::SavePlayerData() {
    if (!mContainer || !mContainer->user) return;
    SaveGameSystem::SaveGame(parser::JsonParser::convertModelToJson(*mContainer->user), Constants::PLAYER);
}

// Works as a toggle per gameObjectID: 5 then 5 shows and hides, 5 then 7 replaces the text. After
// a hide, -1 marks that nothing is shown, so it cannot serve as an id.
void UiScreenHolder::showGenericPopup(const std::string& info, int gameObjectID) {
    if (!m_genericInfoPopup) return;
    if (gameObjectID == previousID) {
        m_genericInfoPopup->Hide();
        previousID = -1;
        return;
    }
    m_genericInfoPopup->updateData(info, *this);
    m_genericInfoPopup->object().setActive(true);
    previousID = gameObjectID;
}

// The threshold is in minutes and the elapsed time in seconds, rounded down: at a threshold of 10,
// 599.8 becomes 599 and still counts as cooling down, 600 does not. Without a clock, or with
// _Chk_Time off, there is no cool-down.
bool UiScreenHolder::IsCoolDownTimer(const RateUsInfoContainer& record) const {
    TimeSynchronizer* clock = TimeSynchronizer::Instance();
    return record._Chk_Time && clock &&
           std::floor(clock->RealTimeStamp() - record._RateUs_TimeStamp) < mRateUsCoolDownThreshold * 60.0;
}

void UiScreenHolder::HandleRateusCondition(bool byMatchWin, bool byrealMoney) {
    std::optional<RateUsInfoContainer> record = Constants::GetRateUs<RateUsInfoContainer>();
    // Leaving here skips the count as well, so wins during the cool-down are not added.
    if (!record || record->_RateUsDone || IsCoolDownTimer(*record)) return;
    if (byMatchWin) {
        int wins = ++record->_RateUs_WinCount;
        // Asks at the first milestone and then at each full interval. If kRateUsFirstWin were 3
        // and kRateUsWinInterval 5, wins 3, 8 and 13 would raise the flag; 4 would not, as 1 % 5
        // is 1.
        if (wins == kRateUsFirstWin || (wins > kRateUsFirstWin && (wins - kRateUsFirstWin) % kRateUsWinInterval == 0))
            record->_ShowRateUs = true;
    } else if (byrealMoney) {
        record->_ShowRateUs = true;
    }
    Constants::SaveRateUs(*record);
}

std::shared_ptr<model::Card> UiScreenHolder::GetSpecialCard(const std::string& id) const {
    // Null stands both for cards not loaded and for an unknown id.
    if (!mContainer || !mContainer->rootCard || !mContainer->rootCard->cards) return nullptr;
    for (const auto& card : *mContainer->rootCard->cards)
        if (card && card->id == id) return card;
    return nullptr;
}

// A null list means nothing is owned. Both class and index have to match, as an index alone may
// occur in several classes.
bool UiScreenHolder::IsItemPurchased(const std::vector<model::CustomAppearancePattern>* list, int ItemClass,
                                     int index) {
    if (!list) return false;
    for (const auto& item : *list)
        if (item.type == ItemClass && item.value == index) return true;
    return false;
}
