/*
 * Runs the coin shop page, its chests, the shortage popups and the dial beside a free-advert
 * button. A tab name fills the page: the old chests are destroyed, then chest templates or the
 * card list take their place. A pack tapped on a chest goes to the product service, whose success
 * event comes back to the page, and the page has the backend pay that order. A rewarded video is
 * claimed by the chest itself, which then raises an event that starts the cooldown timers. The
 * static current tab is shared, so the coin shortage popup can choose what the page opens on next.
 */
#include "economy/screens/coin_shop.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "economy/model/store_prices.h"
#include "economy/screens/card_store.h"
#include "economy/store/iap_handler.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <array>

using MQVIAP::IAPHandler;

// Static, so the choice outlives any one shop page: it starts on the cards, each known tab name
// stores itself here, and PopupNotEnoughCoins sets it to the coins.
UIScreenShop::SHOPTABTYPE UIScreenShop::CURR_SHOT_TAB_TYPE = UIScreenShop::SHOPTABTYPE::CARDS;

namespace {

// Indexed by SHOPTABTYPE, so the order must stay COIN, SUPERBAT, CARDS. The same strings are
// compared with the tab buttons' object names, so a renamed button loses both its highlight and
// its tab.
const std::array<const char*, 3> kTabNames = {"Coins", "SuperBats", "Cards"};
/// The pictures of the free rewards' congratulations.
constexpr const char* kCoinPicture = "ui/coin";
constexpr const char* kBatPicture = "ui/bat";

// Gives null when the field supplies no sprite asset, and describe then keeps the sprite it
// already has.
const mq::SpriteAsset* readSprite(mq::Fields& f, const char* name) {
    const mq::SpriteAsset* sprite = nullptr;
    f(name, sprite);
    return sprite;
}

// The holder is reached through the enclosing UIScreen at each call and not stored. It is null
// when no screen is above the object, so callers check it.
UiScreenHolder* holderAbove(const mq::Object& object) {
    auto* screen = object.getComponentInParent<UIScreen>(true);
    return screen ? screen->_UiScreeenHolder.get() : nullptr;
}

} // namespace

// --- The shop -------------------------------------------------------------------------------

void UIScreenShop::describe(mq::Fields& f) {
    MQ_FIELDS(f, shopButton, coinBag, coinChest, superbatFreeChest, superbatPaidChest, scrollviewContent, scrollview,
              _CardCatlougue, _CardScrollShopParent, _OtherScrollShopParent);
    if (auto* s = readSprite(f, "_TierButtonSelectedSprite")) _TierButtonSelectedSprite = s->sprite;
    if (auto* s = readSprite(f, "_TierButtonDeSelectedSprite")) _TierButtonDeSelectedSprite = s->sprite;
    f.operation("onShopButtonClick", [this](std::string name) { onShopButtonClick(name); });
}

UiScreenHolder* UIScreenShop::holder() const { return holderAbove(object()); }

// The catalogue needs its holder before it is initialised, and mCardsReady must be set before
// OpenTab, because the cards tab fills its list only when that flag is true. In offline mode the
// flag stays false and the catalogue is left alone.
void UIScreenShop::onStart() {
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED && _CardCatlougue) {
        _CardCatlougue->_UiScreenHolderRef = mq::Ref<UiScreenHolder>(holder());
        _CardCatlougue->InitCardCatlougue();
        mCardsReady = true;
    }
    OpenTab(CURR_SHOT_TAB_TYPE);
}

// Coin and superbat purchases arrive on separate events but end in the same handler, which sorts
// them by product id.
void UIScreenShop::onEnable() {
    listen(IAPHandler::purchaseSuccessfull(), [this](const std::string& id) { CbOnPurchaseSuccess(id); });
    listen(IAPHandler::superbatPurchaseSuccessfull(), [this](const std::string& id) { CbOnPurchaseSuccess(id); });
    // Each showing opens the tab asked for last.
    if (mCardsReady) OpenTab(CURR_SHOT_TAB_TYPE);
}

// Goes through the same path as a tap: SUPERBAT has the value 1, so it becomes a click on
// "SuperBats".
void UIScreenShop::OpenTab(SHOPTABTYPE tab) { onShopButtonClick(kTabNames[static_cast<int>(tab)]); }

// The name drives everything: it picks the highlighted button, the tab remembered for next time
// and the content. A name outside kTabNames still clears the highlight and the chests, but leaves
// the remembered tab as it was.
void UIScreenShop::onShopButtonClick(const std::string& name) {
    for (auto& button : shopButton)
        if (button)
            if (auto* image = button->object().getComponent<mq::Image>())
                image->setOverrideSprite(button->object().name() == name ? _TierButtonSelectedSprite
                                                                         : _TierButtonDeSelectedSprite);
    if (scrollviewContent) {
        const auto& children = scrollviewContent->children();
        // Walks from the last child to the first, so a child that leaves the list does not shift
        // the ones still to be visited.
        for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->destroy();
    }
    // An unset template is skipped, so a chest that was not authored simply does not appear.
    auto make = [this](const mq::Template* chest) {
        if (chest && scrollviewContent) chest->instantiate(scrollviewContent.get()).setLocalScale(mq::Vec3(1));
    };
    // The card list and the chests have separate parents, and exactly one of them is meant to be
    // active.
    auto showChests = [this](bool chests) {
        if (_CardScrollShopParent) _CardScrollShopParent->setActive(!chests);
        if (_OtherScrollShopParent) _OtherScrollShopParent->setActive(chests);
    };
    if (name == kTabNames[0]) {
        CURR_SHOT_TAB_TYPE = SHOPTABTYPE::COIN;
        showChests(true);
        if (scrollview) scrollview->horizontal = true;
        make(coinBag);
        for (const auto* chest : coinChest) make(chest);
        mq::Analytics::logEvent("CoinShop");
    } else if (name == kTabNames[1]) {
        CURR_SHOT_TAB_TYPE = SHOPTABTYPE::SUPERBAT;
        showChests(true);
        mq::Analytics::logEvent("SuperbatShop");
        make(superbatFreeChest);
        for (const auto* chest : superbatPaidChest) make(chest);
        // The superbat chests sit at a fixed x with sideways scrolling off; only x is replaced and
        // the current y is kept. The coin tab turns the scrolling on again.
        if (auto* rect = scrollviewContent ? scrollviewContent->getComponent<mq::RectTransform>() : nullptr)
            rect->setAnchoredPosition({kSuperbatContentX, rect->anchoredPosition().y});
        if (scrollview) scrollview->horizontal = false;
    } else if (name == kTabNames[2]) {
        CURR_SHOT_TAB_TYPE = SHOPTABTYPE::CARDS;
        showChests(false);
        mq::Analytics::logEvent("CardShop");
        // The tier lists are rebuilt before the ALL filter is applied, because the filter picks
        // from those lists.
        if (_CardCatlougue && mCardsReady) {
            _CardCatlougue->_RefreshDisplay = true;
            _CardCatlougue->InitCardDictionary();
            _CardCatlougue->CbOnTieButtonCliked(CardCatlougue::kAll);
        }
    }
}

// The events carry any product id, so one that is not a shop pack is ignored here. The order id is
// read from the service now and handed on, so a retry does not depend on which order is current
// later.
void UIScreenShop::CbOnPurchaseSuccess(const std::string& product) {
    if (!model::shopPackNamed(product)) return;
    auto* service = IAPHandler::Instance_();
    postPack(product, service ? service->currentOrderId() : std::string());
}

// Only the user id and the product are sent, not an amount. The order id travels as the provider's
// purchaseId, and the retry passes the same one again, so a repeated post still names the same
// order.
void UIScreenShop::postPack(const std::string& product, const std::string& orderId) {
    model::Container* c = requests_.container();
    if (!c || !c->user) return;
    model::ShopPackPurchase purchase;
    purchase.userid = c->user->id;
    purchase.product = product;
    // The retry may be chosen after the page has gone, so it holds a checked reference and not a
    // bare pointer.
    mq::Ref<UIScreenShop> self(this);
    requests_.send(
        [purchase, orderId](provider::UserProvider& p) {
            p.purchaseId = orderId;
            p.buyShopPack(purchase);
        },
        [this](provider::APIRESPONSE code) { OnApiResonse(code); },
        {Constants::serverConnectionError,
         [self, product, orderId] {
             if (self) self->postPack(product, orderId);
         },
         requests_.goOffline()});
}

// Runs for each reply, but only a success goes further. The user is saved and the balance display
// told before EndGrant closes the order, so an order whose post failed is still open when the
// retry sends it.
void UIScreenShop::OnApiResonse(provider::APIRESPONSE code) {
    if (code != provider::APIRESPONSE::SUCCESS) return;
    if (UiScreenHolder* h = holder()) h->SavePlayerData();
    CurrencyController::OnCurrencyUpdateEvent().raise();
    if (auto* service = IAPHandler::Instance_()) service->EndGrant();
}

// --- A chest --------------------------------------------------------------------------------

ShopPopup::onFreeAdWatched& ShopPopup::OnFreeAdEvent() {
    // One event shared by every chest, created at the first call, so a listener can subscribe
    // before any chest exists.
    static onFreeAdWatched event;
    return event;
}

void ShopPopup::describe(mq::Fields& f) {
    MQ_FIELDS(f, _noAdPopup);
    f.operation("OnFreeVideoButtonClicked", [this](std::string name) { OnFreeVideoButtonClicked(name); });
    // The position in this array is the index into model::kShopPacks, so both must keep the same
    // order. For example "buy175kCoins" is at 2 and buys kShopPacks[2]; the coin packs take 0 to 3
    // and the superbats 4 to 6.
    static constexpr std::array kPackOperations = {"buy20kCoins",    "buy50kCoins",    "buy175kCoins",   "buy500kCoins",
                                                   "buy10Superbats", "buy50Superbats", "buy100Superbats"};
    for (int i = 0; i < static_cast<int>(kPackOperations.size()); ++i)
        f.operation(kPackOperations[i], [this, i] { buyPack(i); });
}

UiScreenHolder* ShopPopup::holder() const { return holderAbove(object()); }

// Only starts the purchase. Its outcome comes back through the IAPHandler events that UIScreenShop
// listens to, not to this chest. Without a product service the tap does nothing.
void ShopPopup::buyPack(int index) {
    const auto& pack = model::kShopPacks[index];
    if (auto* service = IAPHandler::Instance_()) service->BuyProduct(pack.identifier, pack.productName);
}

// The name is stored before the video starts because paid() raises it much later, once the reward
// has been granted.
void ShopPopup::OnFreeVideoButtonClicked(const std::string& name) {
    if (name == "coinfree") {
        buttonName = name;
        ShowPrimaryNetworkAd();
    } else if (name == "superbatfree") {
        buttonName = name;
        ShowPrimaryNetworkSuperbatAd();
    } else if (name == "cardfree") {
        buttonName = name;
    }
}

void ShopPopup::ShowPrimaryNetworkAd() {
    showAd(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, &ShopPopup::CbOnPrimaryNetworkAdComplete);
}

void ShopPopup::ShowPrimaryNetworkSuperbatAd() {
    showAd(Constants::PRIMARY_NETWORK_KWB_SUPERBAT_REWARD_ID, &ShopPopup::CbOnPrimaryNetwork_SuperbatAdComplete);
}

// Shared by both free chests; the member pointer says which claim follows the video. The chest can
// be destroyed by a change of tab while the video plays, so the callback checks its reference
// before calling.
void ShopPopup::showAd(const char* placement, void (ShopPopup::*completion)(int)) {
    auto* ads = AdvertisingManager::instance();
    if (ads && ads->IsRewardedVideoAdAvailable()) {
        mq::Ref<ShopPopup> self(this);
        ads->ShowRewardedVideoAD(placement, [self, completion](int amount) {
            if (self) (self.get()->*completion)(amount);
        });
        return;
    }
    // Reached when no video is ready. Any answer to the popup closes it, and no reward or cooldown
    // follows.
    UiScreenHolder* h = holder();
    if (!_noAdPopup || !h) return;
    auto& popup = h->openPopup<NoAdPopup>(*_noAdPopup);
    mq::Ref<NoAdPopup> ref(&popup);
    popup.SetResult([ref](int) {
        if (ref) ref->ClosePopup();
    });
}

// The advert's own amount is ignored. The balance is noted before the claim and the reward is the
// difference afterwards: 1200 coins before and 1700 after are shown and logged as 500.
void ShopPopup::CbOnPrimaryNetworkAdComplete(int) {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    if (!c || !c->user) return;
    const int before = c->user->coins;
    mq::Ref<ShopPopup> self(this);
    ClaimAdvertReward(*this, requests_, model::advert_reward::kShopCoins, [self, before] {
        // The container and user are looked up again, since a backend reply can replace the user
        // object that was read before the claim.
        model::Container* c = self ? containerOf(mq::Ref<UiScreenHolder>(self->holder())) : nullptr;
        if (!c || !c->user) return;
        const int balance = c->user->coins, amount = balance - before;
        mq::Analytics::logEvent("CoinsEarned", {{"CoinAmount", std::to_string(amount)},
                                                {"Location", "ShopAd"},
                                                {"Balance after earning", std::to_string(balance)}});
        self->paid(ShareMessageContainer::Fill(Constants::REWARD_IAP_FREE_COINS, {std::to_string(amount)}),
                   kCoinPicture);
        mq::Analytics::logEvent("ShopAdWatched", {{"RewardType", "Coins"}});
    });
}

// Works like the coin claim but measures superbats: a count that goes from 3 to 5 is announced as
// 2.
void ShopPopup::CbOnPrimaryNetwork_SuperbatAdComplete(int) {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    if (!c || !c->user) return;
    const int before = c->user->superbat;
    mq::Ref<ShopPopup> self(this);
    ClaimAdvertReward(*this, requests_, model::advert_reward::kShopSuperbats, [self, before] {
        model::Container* c = self ? containerOf(mq::Ref<UiScreenHolder>(self->holder())) : nullptr;
        if (!c || !c->user) return;
        const int amount = c->user->superbat - before;
        self->paid(ShareMessageContainer::Fill(Constants::REWARD_IAP_FREE_SUP_BAT, {std::to_string(amount)}),
                   kBatPicture);
        mq::Analytics::logEvent("ShopAdWatched", {{"RewardType", "Superbats"}});
    });
}

// Saves first, so the new balance is kept before anything is shown. The event comes last and
// starts the cooldown even when congratulate has no popup to open.
void ShopPopup::paid(const std::string& message, const char* picture) {
    if (UiScreenHolder* h = holder()) h->SavePlayerData();
    congratulate(message, picture);
    OnFreeAdEvent().raise(buttonName);
}

void ShopPopup::congratulate(const std::string& message, const char* picture) {
    UiScreenHolder* h = holder();
    if (!h || !h->_rewardPopup) return;
    auto& popup = h->openPopup<PopupReward>(*h->_rewardPopup);
    mRewardPopup = &popup;
    popup.SetText(message);
    // If the named picture is not found, the popup keeps the image it already has.
    if (popup.coinImage)
        if (auto sprite = CardContainer::spriteNamed(picture)) popup.coinImage->setSprite(std::move(sprite));
    mq::Ref<PopupReward> ref(&popup);
    // The balance display is refreshed when the player answers the popup, not when it opens.
    popup.SetResult([ref](int) {
        CurrencyController::OnCurrencyUpdateEvent().raise();
        if (ref) ref->ClosePopup();
    });
}

// --- Shortage popups ----------------------------------------------------------------------

void PopupNotEnoughCoins::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, _MsgText, _ButtonText);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// The banner shown here is taken down in ClosePopupAbstarct, so the popup has to be closed through
// that method.
void PopupNotEnoughCoins::onStart() {
    Popup::onStart();
    mq::Analytics::logEvent("Not Enough Coins");
    if (auto* ads = AdvertisingManager::instance()) ads->ShowBannerAd(true);
}

void PopupNotEnoughCoins::SetDynamicText(const std::string& msgText, const std::string& buttonText) {
    if (_MsgText) _MsgText->setText(msgText);
    if (_ButtonText) _ButtonText->setText(buttonText);
}

// The tab is set before answering, because the opener may open the shop straight from the answer.
// The back key comes here too, with 0.
void PopupNotEnoughCoins::OnButtonClicked(int n) {
    UIScreenShop::CURR_SHOT_TAB_TYPE = UIScreenShop::SHOPTABTYPE::COIN;
    answer(n);
}

void PopupNotEnoughCoins::ClosePopupAbstarct() {
    ClosePopup();
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
}

void PopupOutofSuperBat::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// --- Cooldown -------------------------------------------------------------------------------

void CooldownTimer2::describe(mq::Fields& f) {
    MQ_FIELDS(f, ButtonID, txtCurrentTime, TimerPanel, FreePanel, watch, FreeAdButton);
}

void CooldownTimer2::onCreate() { CacheMyTimer(); }

// ButtonID selects one of three named timers owned by the clock. With no server time yet, or
// another ID, mMyTimer stays null and update keeps the button off.
void CooldownTimer2::CacheMyTimer() {
    TimeSynchronizer* clock = TimeSynchronizer::Instance();
    if (!clock || !clock->TimeStampReceivedFlag()) return;
    const char* name = ButtonID == "COIN"       ? TimeSynchronizer::TIMER_COOLDOWN_COIN
                       : ButtonID == "SUPERBAT" ? TimeSynchronizer::TIMER_COOLDOWN_SUPERBAT
                       : ButtonID == "CARD"     ? TimeSynchronizer::TIMER_COOLDOWN_CARD
                                                : nullptr;
    if (name) mMyTimer = clock->GetTimer(name);
}

// Updates at once, so the right face is there as soon as the object is shown.
void CooldownTimer2::onEnable() {
    listen(ShopPopup::OnFreeAdEvent(), [this](const std::string& b) { StartTimerNew(b); });
    listen(PopupCardPurchase::OnFreeAdEvent(), [this](const std::string& b) { StartTimerNew(b); });
    update();
}

// Only an idle timer is started, so an event that arrives during a cooldown does not lengthen it.
// Duration and direction are set before InitTimer and StartTimer; the duration is 3 * 3600 = 10800
// seconds.
void CooldownTimer2::StartTimerNew(const std::string&) {
    if (!mMyTimer || mMyTimer->State() != ETimerState::IDLE) return;
    mMyTimer->SetTotalDuration(kCooldownSeconds);
    mMyTimer->SetTimerCountDownState(ETimerType::COUNT_DOWN);
    mMyTimer->InitTimer();
    if (!mMyTimer->StartTimer()) mq::log::error("");
}

void CooldownTimer2::update() {
    TimeSynchronizer* clock = TimeSynchronizer::Instance();
    auto faces = [this](bool timer, bool free) {
        if (TimerPanel) TimerPanel->setActive(timer);
        if (FreePanel) FreePanel->setActive(free);
    };
    // Without a timer or the server's time nobody can tell whether the cooldown is over, so the
    // button is off, both faces are hidden and the dial is empty.
    if (!mMyTimer || !clock || !clock->TimeStampReceivedFlag()) {
        if (FreeAdButton) FreeAdButton->interactable = false;
        faces(false, false);
        if (watch) watch->fillAmount = 0;
        return;
    }
    switch (mMyTimer->State()) {
    case ETimerState::IDLE:
        if (FreeAdButton) FreeAdButton->interactable = true;
        faces(false, true);
        if (watch) watch->fillAmount = 0;
        break;
    case ETimerState::RUNNING: {
        faces(true, false);
        if (FreeAdButton) FreeAdButton->interactable = false;
        if (txtCurrentTime) txtCurrentTime->setText(mMyTimer->ShowDateTimeTickWithHors(uiDurationUnits()));
        // At least 1, so a timer with no duration cannot cause a division by zero.
        const int duration = std::max(1, mMyTimer->TotalDuration());
        // The cast makes this a float division; in integers the dial would stay at 0 until the
        // end. With 10800 seconds in total and 2700 from TimesInSec, the fill is 8100 / 10800 =
        // 0.75.
        if (watch) watch->fillAmount = static_cast<float>(duration - mMyTimer->TimesInSec()) / duration;
        break;
    }
    // Only resets the timer and the dial. The free face and the button come back at the next
    // update, which finds the timer idle.
    case ETimerState::COMPLETED:
        mMyTimer->SetTimerStateTimerToIdle();
        if (watch) watch->fillAmount = 0;
        break;
    }
}
