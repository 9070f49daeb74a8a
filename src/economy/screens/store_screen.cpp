/*
 * Runs the store screen: it builds the offer handlers' panels, switches pages, tabs and sub-tabs,
 * has the backend grant what was paid for and shows the reward. A purchase leaves through take()
 * to the product service; its receipt leads to GrantProduct, sendGrant posts it, and OnApiResonse
 * congratulates or raises the upgrade events before the take is closed with EndGrant. The
 * backend's answer is a bare code, so productid, mUpgradeCardId and mIsFTUEServerCallRunning must
 * be set before a request goes out. A tab asked for from elsewhere waits in the static tab fields
 * until OpenAbstart uses it.
 */
#include "economy/screens/store_screen.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "economy/screens/card_packs.h"
#include "economy/screens/coin_shop.h"
#include "economy/screens/store_offers.h"
#include "economy/store/iap_handler.h"
#include "foundation/application_config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/scene_loading.h"
#include "ui/framework/ui_screen_holder.h"

using MQVIAP::IAPHandler;
using Share = ShareMessageContainer::ShareLocation;

// These two describe the purchase under way and are read when a receipt arrives, so whoever starts
// a purchase must fill them first; otherwise the success event repeats the previous names, or "NA"
// at the start.
std::string UiScreenShopMenu::Analytics_ProductType = "NA";
std::string UiScreenShopMenu::Analytics_ProductName = "NA";
// A one-shot request: requestShop sets it, the next OpenAbstart clears it, and the two tab indices
// below are read there just while it is set.
bool UiScreenShopMenu::setTabAsReq = false;
int UiScreenShopMenu::mainTabIndex = 0;
int UiScreenShopMenu::subTabIndex = 0;
int UiScreenShopMenu::TAB_INDEX = 0;

namespace {

// The values CbOnBackClicked raises with MainMenuTransitionEvent: kStoreTab when back stays inside
// the store, kHomeTab when it leaves for the menu.
constexpr int kHomeTab = 0, kStoreTab = 3;

bool isOneOf(UIScreenState state, std::initializer_list<UIScreenState> states) {
    for (auto s : states)
        if (s == state) return true;
    return false;
}

// `kind` is the number of an IAP_PRoducts value, so these ranges depend on the enum's numbering: 5
// gives SHOP_SPECIAL_OFFER, 9 gives SHOP_COIN, and 15 or a negative number falls through to
// DEFAULT_MESSAGE. Adding a product in the middle of the enum shifts the ranges.
Share shareLocationOf(int kind) {
    if (kind >= 0 && kind <= 3) return Share::SHOP_CASH;
    if (kind >= 4 && kind <= 7) return Share::SHOP_SPECIAL_OFFER;
    if (kind >= 8 && kind <= 11) return Share::SHOP_COIN;
    if (kind == 12) return Share::SHOP_REMOVE_ADS;
    if (kind == 13) return Share::SHOP_COIN_VIDEO_ADS;
    if (kind == 14) return Share::SHOP_CASH_VIDEO_ADS;
    return Share::DEFAULT_MESSAGE;
}

// A missing container or ad server counts as adverts not removed, so the remove-ads button stays
// as it is until the data says otherwise.
bool adsRemoved(const model::Container* c) { return c && c->adServer && c->adServer->isPurchased; }

} // namespace

// --- Tabs ---------------------------------------------------------------------------------

void StoreScreenChange::describe(mq::Fields& f) {
    MQ_FIELDS(f, panel_Header, panel_Main, panels, storeSubScreens);
    f.operation("OnClick_StoreTab", [this](int id) { OnClick_StoreTab(id); });
    f.operation("OnClick_BackToStoreMain", [this] { OnClick_BackToStoreMain(); });
}

// Gives null for an index outside `panels` or for an empty slot, so OpenTab can pass a requested
// index without checking it.
StoreSubScreenChange* StoreScreenChange::subTabsOf(int panelId) const {
    if (panelId < 0 || panelId >= static_cast<int>(panels.size()) || !panels[panelId]) return nullptr;
    return panels[panelId]->getComponentInChildren<StoreSubScreenChange>(true);
}

// Shows the panel at `panelId` in place of the header and main page. An index that matches no
// panel leaves them all hidden.
void StoreScreenChange::OnClick_StoreTab(int panelId) {
    mIsStoreTabOpen = true;
    ToggleStoreMainPanel(false);
    for (int i = 0; i < static_cast<int>(panels.size()); ++i)
        if (panels[i]) panels[i]->setActive(i == panelId);
    // The reset reaches the sub-tabs of every listed tab, not just the one opening, so a
    // particular sub-tab has to be chosen after this call, as OpenTab does.
    for (auto& sub : storeSubScreens)
        if (sub) sub->OnClick_StoreSubTab(0);
}

// Returns to the main page, after a forced advert if one is due. The page then changes in the
// advert's callback rather than here, and the callback holds a Ref that it checks because the
// screen may be gone by the time the advert ends.
void StoreScreenChange::OnClick_BackToStoreMain() {
    mq::Ref<StoreScreenChange> self(this);
    auto* ads = AdvertisingManager::instance();
    if (ads && ads->CanShowForcedAd()) {
        ads->ShowMiscellaneousForcedAds(
            [self](int reward) {
                if (self) self->HandleOnAdComplete(reward);
            },
            Miscellaneous::SHOP_ON_BACK);
        return;
    }
    HandleOnAdComplete(0);
}

// The one place that restores the main page. The advert's reward is ignored, so OpenAbstart can
// call it with 0 to reset the pages without showing an advert.
void StoreScreenChange::HandleOnAdComplete(int) {
    mIsStoreTabOpen = false;
    ToggleStoreMainPanel(true);
    for (auto& panel : panels)
        if (panel) panel->setActive(false);
}

void StoreScreenChange::ToggleStoreMainPanel(bool state) {
    if (panel_Header) panel_Header->setActive(state);
    if (panel_Main) panel_Main->setActive(state);
}

void StoreSubScreenChange::describe(mq::Fields& f) {
    MQ_FIELDS(f, btnImages, btnTxt, subPanels);
    mq::readColor(f, "selectedColor", selectedColor);
    mq::readColor(f, "deselectedColor", deselectedColor);
    mq::readColor(f, "selectedColor_Txt", selectedColor_Txt);
    mq::readColor(f, "deselectedColor_Txt", deselectedColor_Txt);
    f.operation("OnClick_StoreSubTab", [this](int id) { OnClick_StoreSubTab(id); });
}

void StoreSubScreenChange::onCreate() { OnClick_StoreSubTab(0); }

// Entry i of subPanels, btnImages and btnTxt belongs to the same sub-tab, so the three lists must
// be authored in the same order. Each is walked by its own length, so a shorter list or an empty
// slot does no harm. An index that matches nothing hides the panels and colours the buttons as
// deselected.
void StoreSubScreenChange::OnClick_StoreSubTab(int subPanelId) {
    for (int i = 0; i < static_cast<int>(subPanels.size()); ++i)
        if (subPanels[i]) subPanels[i]->setActive(i == subPanelId);
    for (int i = 0; i < static_cast<int>(btnImages.size()); ++i)
        if (btnImages[i]) btnImages[i]->color = i == subPanelId ? selectedColor : deselectedColor;
    for (int i = 0; i < static_cast<int>(btnTxt.size()); ++i)
        if (btnTxt[i]) btnTxt[i]->color = i == subPanelId ? selectedColor_Txt : deselectedColor_Txt;
}

// --- Carousel and panels ------------------------------------------------------------------

void StoreCarousel::describe(mq::Fields& f) {
    MQ_FIELDS(f, _Scrollrect, _ContentTransform, _AutoScrollScpeed);
    f.operation("CbOnLeftPointerUp", [this] { CbOnLeftPointerUp(); });
    f.operation("CbOnRightPointerDown", [this] { CbOnRightPointerDown(); });
    f.operation("CbOnPointUp", [this] { CbOnPointUp(); });
}

// Stops the scroll view's own movement first, so leftover momentum does not add to the button's
// scrolling. The sign of `towards` sets the direction that update() applies.
void StoreCarousel::start(int towards) {
    if (_Scrollrect) _Scrollrect->stopMovement();
    isBtnScrolling = true;
    direction = towards;
}

// Moves the content while a button is held, scaled by frame time so the speed does not depend on
// the frame rate: a speed of 500, a frame of 0.02 s and direction -1 shift it by -10. The vertical
// position is kept.
void StoreCarousel::update() {
    if (!isBtnScrolling || !_ContentTransform) return;
    tempXpos = _AutoScrollScpeed * world().clock().deltaTime() * static_cast<float>(direction);
    mq::Vec2 at = _ContentTransform->anchoredPosition();
    _ContentTransform->setAnchoredPosition({at.x + tempXpos, at.y});
}

void StoreOfferPanel::describe(mq::Fields& f) {
    MQ_FIELDS(f, image, secondImage, thirdImage, cashImage, txtTitle, txtPackValue, txtSecondValue, txtIAPPrice,
              txtMultiply, button, Infobutton, AdPanel);
}

void StoreOfferPanel::OnPurchaseCheck(bool purchasable, const std::string& text) {
    if (button) button->interactable = purchasable;
    if (txtIAPPrice) txtIAPPrice->setText(text);
}

// --- The store ----------------------------------------------------------------------------

mq::StaticEvent<IAP_PRoducts>& UiScreenShopMenu::OnProductGranted() {
    // A static inside the function is built on the first call, so code that subscribes during
    // start-up cannot reach the event before it exists. The two events below work the same way.
    static mq::StaticEvent<IAP_PRoducts> event;
    return event;
}

mq::StaticEvent<>& UiScreenShopMenu::OnInstantUpgrade() {
    static mq::StaticEvent<> event;
    return event;
}

mq::StaticEvent<mq::Ref<mq::Object>, mq::Ref<mq::Button>>& UiScreenShopMenu::OnFtueDynamicObject() {
    static mq::StaticEvent<mq::Ref<mq::Object>, mq::Ref<mq::Button>> event;
    return event;
}

const model::StoreTable& UiScreenShopMenu::table() { return IAPHandler::table(); }

// Null without a holder, without a screen registered for SHOP, or when that screen is of another
// class; callers must check.
UiScreenShopMenu* UiScreenShopMenu::of(const UiScreenHolder* holder) {
    if (!holder) return nullptr;
    return dynamic_cast<UiScreenShopMenu*>(holder->screen(UIScreenState::SHOP));
}

void UiScreenShopMenu::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, mainPanel, removeadbutton, panels, popupPurchaseConfirm, popupNotEnoughCoins, popupNoAds, openCardPack,
              popupAsiaCupPurchase2020, specialOfferParent, cashParent, coinParent, cardPackParent, removeAdsParent,
              stadiumParent, tournamentParent, specialOfferPanel, cashPanel, coinPanel, cardPackPanel, removeAdsPanel,
              stadiumPanel, tournamentPanel);
    f.operation("CbOnBackClicked", [this] { CbOnBackClicked(); });
    f.operation("CbOnRemoveAds", [this] { CbOnRemoveAds(); });
    f.operation("FtueDynamicObjectHandle_UiscreenShop_PackClick_2_1",
                [this] { FtueDynamicObjectHandle_UiscreenShop_PackClick_2_1(); });
    f.operation("FtueDynamicObjectHandle_UiscreenShop_BuyNow_2_2",
                [this] { FtueDynamicObjectHandle_UiscreenShop_BuyNow_2_2(); });
    f.operation("FtueDynamicObjectHandle_UiscreenShop_PackNow_2_3",
                [this] { FtueDynamicObjectHandle_UiscreenShop_PackNow_2_3(); });
}

// Records where the store should open but does not open it. The caller's tab goes to
// UIScreenShop's own tab type, while this screen goes to kShopTab and its first sub-tab.
void UiScreenShopMenu::requestShop(int shopTab) {
    UIScreenShop::CURR_SHOT_TAB_TYPE = static_cast<UIScreenShop::SHOPTABTYPE>(shopTab);
    setTabAsReq = true;
    mainTabIndex = kShopTab;
    subTabIndex = 0;
}

// Starts the purchase and returns; the outcome arrives through the IAPHandler events. A product
// with no identifier in the table is dropped here, and then no event follows.
void UiScreenShopMenu::take(IAP_PRoducts product) {
    auto* service = IAPHandler::Instance_();
    const std::string id = table().identifierOf(product);
    if (!service || id.empty()) return;
    service->BuyProduct(id, table().titleOf(product));
}

void UiScreenShopMenu::InitScreen() {
    if (_UiScreeenHolder) _UiScreeenHolder->uiScreenShopMenu = this;
    // The holder gets its pointer to the store even when the panels are not built. Stopping for
    // offline mode or the in-game scene leaves mBuilt false, so a later call can still build them;
    // once it is true, a further call cannot add a second set of panels.
    if (Constants::IS_OFFLINE_MODE_ACTIVATED || SceneHandler::CURRSCENENAME == SceneName::InGame || mBuilt) return;
    mBuilt = true;
    struct Kind {
        StoreOfferHandler* handler;
        mq::Object* parent;
        const mq::Template* panel;
    };
    // Each row joins a handler on this object with the parent and template for its panels. A row
    // lacking one of the three is skipped, so a layout without that kind of offer still loads.
    const Kind kinds[] = {
        {get<SpecialOfferHandler>(), specialOfferParent.get(), specialOfferPanel},
        {get<CashPackHandler>(), cashParent.get(), cashPanel},
        {get<CoinPackHandler>(), coinParent.get(), coinPanel},
        {get<CardPackhandler>(), cardPackParent.get(), cardPackPanel},
        {get<RemoveAdsHandler>(), removeAdsParent.get(), removeAdsPanel},
        {get<StadiumPackHandler>(), stadiumParent.get(), stadiumPanel},
        {get<TournamentPackHandler>(), tournamentParent.get(), tournamentPanel},
    };
    for (const auto& kind : kinds)
        if (kind.handler && kind.parent && kind.panel) {
            // Set before InitHandler so that the handler already knows its store while it builds
            // its panels.
            kind.handler->uiScreenShop = this;
            kind.handler->InitHandler(kind.parent, kind.panel);
        }
}

void UiScreenShopMenu::onCreate() {
    UIScreen::onCreate();
    // The offer popup comes after a forced advert, with the store hidden: the store takes the
    // product and grants that take itself, whatever page it is on.
    listenAlways(UiScreenHolder::OnRemoveAdsOfferTaken, [this] {
        // Raised before take(), so a receipt that arrives during the call is already recognised as
        // this one's.
        mRemoveAdsTaking = true;
        take(IAP_PRoducts::REMOVE_ADS);
    });
    listenAlways(IAPHandler::purchaseSuccessfull(), [this](const std::string& id) {
        // The flag and the identifier must both match. A remove-ads receipt from a purchase
        // started by the store's own handler finds the flag down and is left to that handler, so
        // it is not granted from here as well.
        if (!mRemoveAdsTaking || id != table().identifierOf(IAP_PRoducts::REMOVE_ADS)) return;
        mRemoveAdsTaking = false;
        GrantProduct(IAP_PRoducts::REMOVE_ADS);
    });
    // The flag drops whichever product failed. Left up after a cancelled take, it would make this
    // listener claim a later remove-ads receipt that someone else started.
    listenAlways(IAPHandler::purchaseNotCompleted(), [this](const std::string&) { mRemoveAdsTaking = false; });
}

void UiScreenShopMenu::onEnable() {
    UIScreen::onEnable();
    listen(IAPHandler::purchaseSuccessfull(), [this](const std::string&) {
        if (!_UiScreeenHolder) return;
        auto& d = _UiScreeenHolder->analyticsDictionary;
        // The dictionary belongs to the holder and is reused between events, so old keys must go
        // or they would be logged with this one.
        d.clear();
        d["ProductType"] = Analytics_ProductType;
        d["ProductName"] = Analytics_ProductName;
        mq::Analytics::logEvent("ShopPurchaseSuccess", {d.begin(), d.end()});
    });
}

// The screen stays at alpha 0 while the pages are reset and the requested tab opens, so the player
// does not see the main page flash by. Alpha must be restored on the way out, so an early return
// added in between would leave the store invisible.
void UiScreenShopMenu::OpenAbstart() {
    Open();
    auto* group = get<mq::CanvasGroup>();
    if (group) group->alpha = 0;
    if (removeadbutton && adsRemoved(containerOf(_UiScreeenHolder))) removeadbutton->setActive(false);
    // Each opening starts from the main page, whatever page the store was left on.
    auto* tabs = get<StoreScreenChange>();
    if (tabs) tabs->HandleOnAdComplete(0);
    CloseAllPanels();
    if (mainPanel) mainPanel->setActive(true);
    if (setTabAsReq) {
        // Cleared before use, so one request steers one opening and the next starts from the main
        // page again.
        setTabAsReq = false;
        OpenTab(mainTabIndex, subTabIndex);
    }
    if (group) group->alpha = 1;
    RefreshData();
}

// The order matters: OnClick_StoreTab puts the sub-tabs back to the first, so choosing `sub`
// before it would be undone.
void UiScreenShopMenu::OpenTab(int main, int sub) {
    auto* tabs = get<StoreScreenChange>();
    if (!tabs) return;
    tabs->OnClick_StoreTab(main);
    // The sub-tabs of the tab that opened, not of another one.
    if (auto* subTabs = tabs->subTabsOf(main)) subTabs->OnClick_StoreSubTab(sub);
}

// Hands the tour the button it should point at. The panels are built at run time, so the target is
// looked up when asked for, and nothing is raised if no card pack panel with a button is found.
void UiScreenShopMenu::FtueDynamicObjectHandle_UiscreenShop_PackClick_2_1() {
    // The first card pack panel of its carousel.
    auto* offer = cardPackParent ? cardPackParent->getComponentInChildren<StoreOfferPanel>() : nullptr;
    if (offer && offer->button)
        OnFtueDynamicObject().raise(mq::Ref<mq::Object>(&offer->button->object()), offer->button);
}

// The reference exists just while the confirmation is open, so asking before it opens or after it
// closes raises nothing.
void UiScreenShopMenu::FtueDynamicObjectHandle_UiscreenShop_BuyNow_2_2() {
    auto* packs = get<CardPackhandler>();
    if (packs && packs->refPurchaseConfirm && packs->refPurchaseConfirm->_BuyNow)
        OnFtueDynamicObject().raise(mq::Ref<mq::Object>(&packs->refPurchaseConfirm->_BuyNow->object()),
                                    packs->refPurchaseConfirm->_BuyNow);
}

// btnOpen is a plain object here, unlike _BuyNow, so its Button component is looked up for the
// event.
void UiScreenShopMenu::FtueDynamicObjectHandle_UiscreenShop_PackNow_2_3() {
    auto* packs = get<CardPackhandler>();
    if (!packs || !packs->refOpenCardPack || !packs->refOpenCardPack->btnOpen) return;
    mq::Object& open = *packs->refOpenCardPack->btnOpen;
    OnFtueDynamicObject().raise(mq::Ref<mq::Object>(&open), mq::Ref<mq::Button>(open.getComponent<mq::Button>()));
}

void UiScreenShopMenu::HanleFTUEComplete() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->user) return;
    // Must be up before the request goes out: the tour's completion and an instant upgrade both
    // answer with SUCCESS, and this flag is how OnApiResonse tells them apart. A retry runs the
    // whole method again and sets the same values.
    mIsFTUEServerCallRunning = true;
    c->user->isftuecompleted = true;
    requests_.postUserData([this](provider::APIRESPONSE code) { OnApiResonse(code); },
                           {Constants::serverConnectionError, [this] { HanleFTUEComplete(); }, requests_.goOffline()});
}

void UiScreenShopMenu::RefreshData() {
    for (auto* handler : object().getComponents<StoreOfferHandler>()) handler->RefreshData();
}

void UiScreenShopMenu::CloseAbstart() { Close(); }

void UiScreenShopMenu::CloseAllPanels() {
    for (auto& panel : panels)
        if (panel) panel->setActive(false);
}

// Coming from a menu screen, back first closes an open tab and stays in the store; a second press
// goes home. Coming from a screen outside the list, it returns there at once, even with a tab
// open.
void UiScreenShopMenu::CbOnBackClicked() {
    auto* tabs = get<StoreScreenChange>();
    if (isOneOf(previousScreen, {UIScreenState::MAIN_MENU, UIScreenState::MANAGE_CARD, UIScreenState::EXTRAS,
                                 UIScreenState::PLAY, UIScreenState::SHOP})) {
        if (tabs && tabs->IsStoreTabOpen()) {
            tabs->OnClick_BackToStoreMain();
            UiScreenHolder::MainMenuTransitionEvent.raise(kStoreTab);
            return;
        }
        UiScreenHolder::MainMenuTransitionEvent.raise(kHomeTab);
        return;
    }
    ChangeScreenWitoutLoading(previousScreen);
}

void UiScreenShopMenu::CbOnRemoveAds() {
    if (_UiScreeenHolder) {
        auto& d = _UiScreeenHolder->analyticsDictionary;
        d.clear();
        // Filled before the handler starts the purchase, since the success listener in onEnable
        // logs these names when the receipt arrives.
        Analytics_ProductType = Analytics_ProductName = "RemoveAds";
        d["ProductType"] = Analytics_ProductType;
        d["ProductName"] = Analytics_ProductName;
        mq::Analytics::logEvent("ShopPurchaseInitiated", {d.begin(), d.end()});
    }
    if (auto* handler = get<RemoveAdsHandler>()) handler->CbOnBtnClicked();
}

// An empty result means the product has no event of its own, and OnIAPSuccess then logs nothing.
std::string UiScreenShopMenu::analyticsEventOf(IAP_PRoducts product) {
    using P = IAP_PRoducts;
    switch (product) {
    case P::CASH_25:
        return "25CashPurchaseSuccess";
    case P::CASH_60:
        return "60CashPurchaseSuccess";
    case P::CASH_175:
        return "175CashPurchaseSuccess";
    case P::CASH_400:
        return "400CashPurchaseSuccess";
    case P::STARTER_PACK:
        return "StarterPackPurchaseSuccess";
    // These three packs are counted together under one event.
    case P::BOOSETER_PACK:
    case P::ULTIMATE_PACK:
    case P::MORAQUIL_PACK:
        return "BoosterPackPurchaseSuccess";
    case P::REMOVE_ADS:
        return "RemoveAdsPurchaseSuccess";
    case P::TOURNAMENT_AISACUP:
        return "ASIA CUP";
    case P::TOURNAMENT_PSL:
        return "PPL CUP";
    case P::TOURNAMENT_VAZ_2020:
        return "VAZ 2020 CUP";
    default:
        break;
    }
    const int v = static_cast<int>(product);
    if (v >= static_cast<int>(P::STADIUM_CHENNAI) && v <= static_cast<int>(P::RUVANE_11))
        return "25CashPurchaseSuccess";
    return "";
}

void UiScreenShopMenu::GrantProduct(IAP_PRoducts product) {
    // Kept because the backend's answer does not name the product; OnApiResonse reads it to know
    // what was granted.
    productid = product;
    auto* service = IAPHandler::Instance_();
    sendGrant(product, service ? service->currentOrderId() : std::string());
}

void UiScreenShopMenu::GrantInstantUpgrade(IAP_PRoducts product, const std::string& cardId) {
    // Stored before GrantProduct because sendGrant reads it while building the request; with no
    // card id an upgrade is closed without being sent.
    mUpgradeCardId = cardId;
    GrantProduct(product);
}

// Here the caller supplies the purchase id instead of the service's current order. Retry and
// offline are passed to the onClassicTeam callbacks, so whoever set them decides what happens
// next.
void UiScreenShopMenu::Post_ClassicTeam(ExhibitionCountry team, IAP_PRoducts product, const std::string& purchaseId) {
    productid = product;
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->user) return;
    model::BuyClassicTeamIap request;
    request.userid = c->user->id;
    request.classicteam = std::string(mq::enumName(team));
    mq::Ref<UiScreenShopMenu> self(this);
    ConnectionRetry retry{Constants::serverConnectionError,
                          [self] {
                              if (self && self->onClassicTeamRetry) self->onClassicTeamRetry();
                          },
                          [self] {
                              if (self && self->onClassicTeamOffline) self->onClassicTeamOffline();
                          }};
    requests_.send(
        [request, purchaseId](provider::UserProvider& p) {
            p.purchaseId = purchaseId;
            p.buyClassicteams(request);
        },
        [this](provider::APIRESPONSE code) { OnApiResonse(code); }, std::move(retry));
}

// Picks the backend request for the product and stores it in `call`, then sends it under the order
// id in one shared place. A new kind of product needs a branch here; without one `call` stays
// empty and the take is closed unsent. The range checks rely on related products standing together
// in the enum.
void UiScreenShopMenu::sendGrant(IAP_PRoducts product, const std::string& purchaseId) {
    using P = IAP_PRoducts;
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->user) return;
    const std::string userId = textOr(c->user->id);
    const int v = static_cast<int>(product);
    std::function<void(provider::UserProvider&)> call;
    if (v >= static_cast<int>(P::CASH_25) && v <= static_cast<int>(P::CASH_400)) {
        model::BuyCashRequest request;
        request.userid = userId;
        // The backend receives the enum's number itself, so renumbering IAP_PRoducts would change
        // which cash pack is asked for.
        request.id = v;
        call = [request](provider::UserProvider& p) { p.buyCash(request); };
    } else if (product == P::STARTER_PACK) {
        call = [userId](provider::UserProvider& p) { p.buySpecialStarterOfferPack(userId); };
    } else if (product == P::BOOSETER_PACK) {
        call = [userId](provider::UserProvider& p) { p.buySpecialBoosterOfferPack(userId); };
    } else if (product == P::ULTIMATE_PACK) {
        call = [userId](provider::UserProvider& p) { p.buySpecialUltimateOfferPack(userId); };
    } else if (product == P::MORAQUIL_PACK) {
        call = [userId](provider::UserProvider& p) { p.buySpecialMoraquilOfferPack(userId); };
    } else if (product == P::REMOVE_ADS) {
        call = [userId](provider::UserProvider& p) { p.buyRemoveAds(userId); };
    } else if (v >= static_cast<int>(P::STADIUM_CHENNAI) && v <= static_cast<int>(P::STADIUM_KOLKATA)) {
        // The stadium's name for the backend comes from the store table. If no row has this
        // product, `call` stays empty and nothing is sent.
        for (const auto& offer : table().stadiumOfferContent)
            if (offer.product() == product) {
                model::BuyStadiumIap request;
                request.userid = userId;
                request.stadium = offer.stadiumType;
                call = [request](provider::UserProvider& p) { p.buyStadiums(request); };
            }
    } else if (product == P::TOURNAMENT_AISACUP || product == P::TOURNAMENT_PSL || product == P::TOURNAMENT_VAZ_2020) {
        for (const auto& offer : table().tournamentOfferContents)
            if (offer.product() == product) {
                model::BuyTournamentIap request;
                request.userid = userId;
                request.tournament = offer.tournamentType;
                call = [request](provider::UserProvider& p) { p.buyTournament(request); };
            }
    } else if (v >= static_cast<int>(P::CARD_COMMON) && v <= static_cast<int>(P::CARD_UNCOMMON)) {
        // The backend raises the card named by the popup that took the upgrade.
        if (!mUpgradeCardId.empty()) {
            model::InstantUpgradePurchase request;
            request.userid = userId;
            request.cardid = mUpgradeCardId;
            request.product = table().identifierOf(product);
            call = [request](provider::UserProvider& p) { p.buyInstantUpgrade(request); };
        }
    }
    if (!call) {
        // With nothing to send no answer will come, so the take is closed here rather than left
        // open in the service.
        if (auto* service = IAPHandler::Instance_()) service->EndGrant();
        return;
    }
    // The player has paid for this take: a failed grant keeps its receipt, and the popup's
    // retry sends it again with the same order id, which the backend grants once however
    // often it arrives. Going offline gives the take up.
    mq::Ref<UiScreenShopMenu> self(this);
    ConnectionRetry failed{Constants::serverConnectionError,
                           [self, product, purchaseId] {
                               if (!self) return;
                               // Set again because another grant may have replaced it while the
                               // retry popup was open. The product and order id are captured by
                               // value, so the retry repeats this take and not the service's
                               // current one.
                               self->productid = product;
                               self->sendGrant(product, purchaseId);
                           },
                           [offline = requests_.goOffline()] {
                               // Ends the take without going through `self`, so it is closed even
                               // if the store screen is gone.
                               if (auto* service = IAPHandler::Instance_()) service->EndGrant();
                               offline();
                           }};
    requests_.send(
        [call, purchaseId](provider::UserProvider& p) {
            // Set on the provider just before the call, so that the request goes out with this
            // take's order id.
            p.purchaseId = purchaseId;
            call(p);
        },
        [this](provider::APIRESPONSE code) {
            // A failure is held back because OnApiResonse would answer it with EndGrant, closing
            // the take that the retry popup still needs.
            if (code != provider::APIRESPONSE::FAILURE) OnApiResonse(code);
        },
        std::move(failed));
}

// Receives the answers to the tour's completion, the grants and the classic team purchase. SUCCESS
// has two meanings, told apart by the tour flag; the codes named for a kind of product lead to the
// congratulation popup, and codes not listed are ignored.
void UiScreenShopMenu::OnApiResonse(provider::APIRESPONSE code) {
    using R = provider::APIRESPONSE;
    switch (code) {
    case R::SUCCESS:
        if (mIsFTUEServerCallRunning) {
            // The tour's completion: the tour and its held input end here.
            mIsFTUEServerCallRunning = false;
            if (_UiScreeenHolder && _UiScreeenHolder->_MenuFtueObject)
                _UiScreeenHolder->_MenuFtueObject->setActive(false);
            if (auto* audio = AudioHandler::SharedInstance(); audio && audio->_EventSystem)
                audio->_EventSystem->setInputEnabled(true);
            break;
        }
        // An instant upgrade's grant: no congratulation of its own.
        if (auto* service = IAPHandler::Instance_()) service->EndGrant();
        // Cleared so that a later upgrade cannot reuse this card. It comes before the events
        // because a listener might start another upgrade, whose card id would be wiped if this ran
        // afterwards.
        mUpgradeCardId.clear();
        OnInstantUpgrade().raise();
        OnProductGranted().raise(productid);
        break;
    case R::SPECIALOFFERSUCCESS:
    case R::BUYCASHSUCCESS:
    case R::REMOVEADSUCCESS:
    case R::BUY_STADIUM_SUCCESS:
    case R::BUY_CLASSICTEAM_SUCCESS:
    case R::BUY_TOURNAMENT_SUCCESS:
        OnIAPSuccess(productid);
        break;
    case R::FAILURE:
        if (auto* service = IAPHandler::Instance_()) service->EndGrant();
        break;
    default:
        break;
    }
}

void UiScreenShopMenu::OnIAPSuccess(IAP_PRoducts product) {
    const std::string event = analyticsEventOf(product);
    if (!event.empty()) mq::Analytics::logEvent(event);
    const int v = static_cast<int>(product);
    // The products from STARTER_PACK to MORAQUIL_PACK count as special offers, whose popup shows a
    // cash and a coin value instead of a single amount.
    ShowCongratsPopup(product, v >= static_cast<int>(IAP_PRoducts::STARTER_PACK) &&
                                   v <= static_cast<int>(IAP_PRoducts::MORAQUIL_PACK));
    if (auto* service = IAPHandler::Instance_()) service->EndGrant();
}

void UiScreenShopMenu::ShowCongratsPopup(IAP_PRoducts product, bool special) {
    // Raised ahead of the popup and outside its check, so listeners learn of the grant even when
    // there is no reward popup to show.
    OnProductGranted().raise(product);
    model::IapCongratsMsg message;
    bool found = false;
    // The first message for the product wins. With no match the popup still opens, with the
    // default message's contents.
    for (const auto& m : table().iapCongratsMessages)
        if (!found && m.product() == product) {
            message = m;
            found = true;
        }
    if (_UiScreeenHolder && _UiScreeenHolder->_rewardPopup) {
        auto& popup = _UiScreeenHolder->openPopup<PopupReward>(*_UiScreeenHolder->_rewardPopup);
        // Remembered so that CbCoinIAPClose can close this popup, whichever button answers it.
        refRewardPopup = &popup;
        popup.productID = table().identifierOf(product);
        popup.SetResult([this](int) { CbCoinIAPClose(); });
        auto sprite = message.sprite.empty() ? nullptr : CardContainer::spriteNamed(message.sprite);
        const int kind = found ? static_cast<int>(message.product()) : 0;
        if (special) {
            SpecialOfferValues values;
            // An offer missing from the table leaves the values at their defaults.
            if (const auto* offer = table().specialOffer(product)) {
                values.cashValue = offer->cashValue;
                values.coinValue = offer->coinValue;
            }
            popup.SetTextSpecialOffer(message.message, sprite, values, Share::SHOP_SPECIAL_OFFER);
        } else {
            popup.SetText(message.message, sprite, std::to_string(message.amount), shareLocationOf(kind));
            if (!message.showAmount && popup.txtPrice) popup.txtPrice->object().setActive(false);
        }
        if (found && message.product() == IAP_PRoducts::REMOVE_ADS) popup.SetOnRemoveAds();
    }
    if (_UiScreeenHolder && _UiScreeenHolder->MenuHUD) CurrencyController::OnCurrencyUpdateEvent().raise();
}

// Shows a reward without a store product being granted: unlike ShowCongratsPopup it does not raise
// OnProductGranted, set a product id or treat special offers apart. The currency update is raised
// even if no popup could open.
void UiScreenShopMenu::showPopup(IAP_PRoducts kind) {
    model::IapCongratsMsg message;
    bool found = false;
    for (const auto& m : table().iapCongratsMessages)
        if (!found && m.product() == kind) {
            message = m;
            found = true;
        }
    if (_UiScreeenHolder && _UiScreeenHolder->_rewardPopup) {
        auto& popup = _UiScreeenHolder->openPopup<PopupReward>(*_UiScreeenHolder->_rewardPopup);
        refRewardPopup = &popup;
        popup.SetResult([this](int) { CbCoinIAPClose(); });
        auto sprite = message.sprite.empty() ? nullptr : CardContainer::spriteNamed(message.sprite);
        popup.SetText(message.message, sprite, std::to_string(message.amount),
                      shareLocationOf(found ? static_cast<int>(message.product()) : 0));
        if (!message.showAmount && popup.txtPrice) popup.txtPrice->object().setActive(false);
    }
    CurrencyController::OnCurrencyUpdateEvent().raise();
}

void UiScreenShopMenu::CbCoinIAPClose() {
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    if (refRewardPopup) refRewardPopup->ClosePopup();
    // Emptied so that a second close finds nothing to act on.
    refRewardPopup = nullptr;
    // Checked again here because the reward just closed may have been remove ads, and the button
    // should go without waiting for the next opening.
    if (removeadbutton && adsRemoved(containerOf(_UiScreeenHolder))) removeadbutton->setActive(false);
}

void UiScreenShopMenu::Error_OnConnectionErrorEvent(const std::string& message) {
    requests_.showConnectionPopup(ConnectionRetry::dismissable(message));
}
