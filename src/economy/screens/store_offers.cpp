/*
 * Builds the store's offer panels from the shared price table and carries a press through to what
 * the player gets. Coins and card packs are paid from the user's cash: a confirm popup, a local
 * balance check, then a post to the backend under a purchase id. The other kinds go through
 * takeProduct to IAPHandler, whose result events come back to the handler that remembers the id.
 * The first coin and cash panels play a rewarded video instead. btnIndex carries the pressed offer
 * across popups and replies, and panels_ follows table order, so InitHandler has to run before
 * RefreshData has anything to mark. The popups at the end show what they are given and answer with
 * a number.
 */
#include "economy/screens/store_offers.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "economy/model/store_prices.h"
#include "economy/screens/card_packs.h"
#include "economy/screens/store_screen.h"
#include "economy/store/iap_handler.h"
#include "foundation/application_config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/device/store.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>

using MQVIAP::IAPHandler;
using R = provider::APIRESPONSE;

namespace {

const model::StoreTable& table() { return IAPHandler::table(); }

// An empty name keeps whatever picture the template came with.
void setSprite(mq::Image* image, const std::string& name) {
    if (image && !name.empty()) image->setSprite(CardContainer::spriteNamed(name));
}
// Null is accepted, so the fill code can write a text that a given template leaves out.
void setText(mq::Text* text, const std::string& value) {
    if (text) text->setText(value);
}
void show(mq::Object* object, bool on) {
    if (object) object->setActive(on);
}

// A missing list counts as owning nothing. The name must match an entry exactly.
bool owns(const List<std::string>& list, const std::string& name) {
    return list && std::find(list->begin(), list->end(), name) != list->end();
}

// The event carries the type and name that initiated() last recorded, so that call has to come
// before the outcome of a purchase is logged. Without a holder nothing is logged.
void logShop(UiScreenHolder* holder, const char* event,
             std::initializer_list<std::pair<const char*, std::string>> more) {
    if (!holder) return;
    auto& d = holder->analyticsDictionary;
    // The dictionary belongs to the holder and is reused, so it is emptied first. Otherwise the
    // FailReason of a failed purchase would still be there in the next success event.
    d.clear();
    d["ProductType"] = UiScreenShopMenu::Analytics_ProductType;
    d["ProductName"] = UiScreenShopMenu::Analytics_ProductName;
    for (const auto& [key, value] : more) d[key] = value;
    mq::Analytics::logEvent(event, {d.begin(), d.end()});
}

// Records the product in the shop's static fields and logs the start. Later events of the same
// purchase read those fields again, which is why callers do this before opening a popup or taking
// the product.
void initiated(UiScreenHolder* holder, std::string type, std::string name) {
    UiScreenShopMenu::Analytics_ProductType = std::move(type);
    UiScreenShopMenu::Analytics_ProductName = std::move(name);
    logShop(holder, "ShopPurchaseInitiated", {});
}

// Serves both the store panel and the confirm popup, so the two show the same amount and price.
void fillCoinPanel(StoreOfferPanel& panel, const model::CoinOfferContent& offer) {
    setText(panel.txtPackValue.get(), std::to_string(offer.packValue));
    setSprite(panel.image.get(), offer.coinSprite);
    // The advert offer is recognised by its product, not its position. It shows the advert panel
    // in place of the cash icon and price; an offer with a cashValue of 5 shows the icon and "5".
    const bool advert = offer.product() == IAP_PRoducts::COIN_250;
    show(panel.AdPanel.get(), advert);
    if (panel.txtIAPPrice) show(&panel.txtIAPPrice->object(), !advert);
    if (panel.cashImage) show(&panel.cashImage->object(), !advert);
    if (!advert) setText(panel.txtIAPPrice.get(), std::to_string(offer.cashValue));
}

// Shared by the store panel and the confirm popup. The price shown is the same cashPrice that
// CbOnPurchaseConfirmResult later compares with the user's cash.
void fillCardPackPanel(StoreOfferPanel& panel, const model::CardsPackOfferContent& offer) {
    setText(panel.txtTitle.get(), offer.packName);
    setText(panel.txtMultiply.get(), offer.multiplicationValStr);
    setText(panel.txtIAPPrice.get(), std::to_string(offer.cashPrice));
    setSprite(panel.image.get(), offer.cardCover);
}

/// The not-enough-cash popup of the coin and card pack handlers: any answer closes it.
void showNotEnoughCash(UiScreenHolder* holder, const UiScreenShopMenu* store, int cashAdReward) {
    // Without the popup template the purchase simply ends here, as the caller has already logged
    // the failure.
    if (!holder || !store || !store->popupNotEnoughCoins) return;
    auto& popup = holder->openPopup<PopupWagerRequirement>(*store->popupNotEnoughCoins);
    mq::Ref<PopupWagerRequirement> ref(&popup);
    popup.SetResult([ref](int) {
        if (ref) ref->ClosePopup();
    });
    popup.SetTitleText(UiScreenShopMenu::kNotEnoughCash);
    popup.EnableButton(1, "@ok", true, true);
    popup.EnableButton(2, "@shop", false, false);
    popup.EnableAdButton(false, true, cashAdReward);
    popup.notEnoughCointitle = UiScreenShopMenu::kNotEnoughCashTitle;
    popup.UpdateNotEnoughCurrencyTitle();
}

} // namespace

// --- Shared ---------------------------------------------------------------------------------

void StoreOfferHandler::describe(mq::Fields& f) { MQ_FIELDS(f, uiScreenShop); }

// Null when the handler has no shop screen, so callers test the result before opening a popup.
UiScreenHolder* StoreOfferHandler::holder() const {
    return uiScreenShop ? uiScreenShop->_UiScreeenHolder.get() : nullptr;
}

// Purchase results are broadcast with the product's store id and every enabled handler of this
// kind hears them, so each one has to pick out its own. Derived handlers that override this must
// call it, or their takes are never answered.
void StoreOfferHandler::onEnable() {
    if (*enabledEvent() != 0) mq::Analytics::logEvent(enabledEvent());
    listen(IAPHandler::purchaseSuccessfull(), [this](const std::string& id) {
        // A handler waiting for one id ignores a success for another, and one that waits for
        // nothing ignores them all.
        if (taking_.empty() || id != taking_) return;
        // Cleared before the grant, so a second success event with the same id finds nothing
        // pending and does not grant again.
        taking_.clear();
        onTaken(takingProduct_);
    });
    listen(IAPHandler::purchaseNotCompleted(), [this](const std::string& id) {
        // Dropping the id ends the wait; the handler then ignores results until the next
        // takeProduct.
        if (id == taking_) taking_.clear();
    });
}

// Starts a store purchase and remembers it. The outcome arrives later through the listeners set in
// onEnable, not as a return value.
void StoreOfferHandler::takeProduct(IAP_PRoducts product) {
    auto* service = IAPHandler::Instance_();
    const std::string id = table().identifierOf(product);
    // A product with no identifier in the table starts nothing and leaves the pending id as it
    // was.
    if (!service || id.empty()) return;
    // Set before BuyProduct, so that a result raised during that call would already find its id.
    taking_ = id;
    takingProduct_ = product;
    service->BuyProduct(id, table().titleOf(product));
}

void StoreOfferHandler::onTaken(IAP_PRoducts product) {
    if (uiScreenShop) uiScreenShop->GrantProduct(product);
}

// Makes one panel under the parent and wires its main button. The template is dereferenced
// unchecked, so callers must pass one; the returned pointer is never null.
StoreOfferPanel* StoreOfferHandler::makePanel(mq::Object* parent, const mq::Template* panel,
                                              std::function<void()> press) {
    auto& made = panel->instantiate<StoreOfferPanel>(parent);
    // Gives the panel a local scale of 1, whatever scale the template was authored with.
    made.object().setLocalScale(mq::Vec3(1));
    if (made.button) made.button->onClick(*this, std::move(press));
    // Appended in creation order, so panels_[i] belongs to offer i. The refresh methods and the
    // hiding of the advert button both index by that. Nothing is cleared here, so a second
    // InitHandler would add its panels after the first set.
    panels_.emplace_back(&made);
    return &made;
}

// --- Coins ----------------------------------------------------------------------------------

void CoinPackHandler::InitHandler(mq::Object* parent, const mq::Template* panel) {
    const auto& offers = table().coinOfferConent;
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
        // The press is chosen by position while fillCoinPanel chooses the look by product, so
        // COIN_250 has to stay first in the table for the two to agree. The index is captured by
        // value and stays right after the loop.
        auto* made = makePanel(parent, panel, [this, i] {
            if (i == 0)
                CbOnVideoAdShow();
            else
                CbOnBtnClicked(i);
        });
        fillCoinPanel(*made, offers[i]);
    }
}

// Begins a coin purchase. No cash is checked or spent until the popup is answered.
void CoinPackHandler::CbOnBtnClicked(int index) {
    const auto& offers = table().coinOfferConent;
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    isAdShown = false;
    // The popup answers with just a result number, so the chosen offer is kept here for the
    // confirm, post and success steps.
    btnIndex = index;
    initiated(holder(), "Coins", std::to_string(offers[index].packValue));
    if (!uiScreenShop || !uiScreenShop->popupPurchaseConfirm || !holder()) return;
    auto& popup = holder()->openPopup<PopupPurchaseConfirm>(*uiScreenShop->popupPurchaseConfirm);
    mq::Ref<PopupPurchaseConfirm> ref(&popup);
    popup.SetResult([this, ref](int result) {
        if (ref) ref->ClosePopup();
        CbOnConfirmPurchase(result);
    });
    popup.ShowCoinOffer(offers[index]);
}

void CoinPackHandler::CbOnConfirmPurchase(int result) {
    // Result 0 is the confirm button; any other answer drops the purchase without logging a
    // failure.
    if (result != 0) return;
    // at() throws on a bad index, but btnIndex was range checked by the press that opened the
    // popup.
    const auto& offer = table().coinOfferConent.at(btnIndex);
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    if (!c || !c->user || !c->currencyController) return;
    // Having exactly the price is enough: 10 cash buys an offer of 10, while 9 leads to the
    // not-enough popup and nothing is posted.
    if (c->user->cash < offer.cashValue) {
        logShop(holder(), "ShopPurchaseFailed", {{"FailReason", "ConditionFail"}});
        showNotEnoughCash(holder(), uiScreenShop.get(), 1);
        return;
    }
    // Cleared before paying, so onPosted announces the bought offer and not the advert one.
    isAdShown = false;
    // Made once for each confirmed purchase, outside postCoins, because postCoins is also what a
    // retry runs.
    purchaseId_ = mq::Store::newPurchaseId();
    postCoins();
}

void CoinPackHandler::postCoins() {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    if (!c || !c->user) return;
    model::BuyCoinsRequest buy;
    buy.userid = c->user->id;
    // The backend is told the position in the coin table, not the amount or price, so reordering
    // the table changes what a request means.
    buy.id = btnIndex;
    // The retry may be pressed much later, so it holds a Ref and does nothing if the handler has
    // gone by then.
    mq::Ref<CoinPackHandler> self(this);
    // The purchase keeps its id: a retry is charged and paid once.
    requests_.send(
        [buy, id = purchaseId_](provider::UserProvider& p) {
            // The id is put on the provider right before the request is made, so the two go
            // together on every attempt.
            p.purchaseId = id;
            p.buyCoins(buy);
        },
        [this](R code) { onPosted(code); },
        {Constants::serverConnectionError,
         [self] {
             if (self) self->postCoins();
         },
         requests_.goOffline()});
}

// Plays the rewarded video of the first coin panel. With no video ready it logs the failure and
// hides that panel's button, so the player cannot press it again in vain.
void CoinPackHandler::CbOnVideoAdShow() {
    auto* ads = AdvertisingManager::instance();
    if (!ads || !ads->IsRewardedVideoAdAvailable()) {
        if (holder()) mq::Analytics::logEvent("ShopAdFailed", {{"RewardType", "COIN"}});
        if (!panels_.empty() && panels_[0] && panels_[0]->button) panels_[0]->button->object().setActive(false);
        return;
    }
    mq::Ref<CoinPackHandler> self(this);
    ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, [self](int) {
        if (!self) return;
        mq::Analytics::logEvent("ShopAdWatched", {{"RewardType", "COIN"}});
        // A video does not set btnIndex, which may still point at an earlier press. This flag
        // makes onPosted announce COIN_250 instead.
        self->isAdShown = true;
        // Watching the video does not pay by itself: the coins are claimed through the advert
        // reward, and its completion joins the same ending as a paid purchase.
        ClaimAdvertReward(*self, self->requests_, model::advert_reward::kStoreCoins, [self] {
            if (self) self->onPosted(R::SUCCESS);
        });
    });
}

// Common ending of paid and advert coins. Codes other than FAILURE and SUCCESS are ignored here.
void CoinPackHandler::onPosted(R code) {
    if (code == R::FAILURE) {
        logShop(holder(), "ShopPurchaseFailed", {{"FailReason", "ServerFail"}});
        return;
    }
    if (code != R::SUCCESS) return;
    // Raised before the shop check, so currency displays are told even when there is no shop
    // screen left to show the popup.
    CurrencyController::OnCurrencyUpdateEvent().raise();
    if (!uiScreenShop) return;
    logShop(holder(), "ShopPurchaseSuccess", {});
    const auto& offers = table().coinOfferConent;
    // With btnIndex 2 and no video the popup shows the product of offers[2]; after a video it
    // shows COIN_250 whatever the index. An index outside the table also falls back to COIN_250.
    uiScreenShop->showPopup(isAdShown || btnIndex < 0 || btnIndex >= static_cast<int>(offers.size())
                                ? IAP_PRoducts::COIN_250
                                : offers[btnIndex].product());
}

// --- Cash -----------------------------------------------------------------------------------

void CashPackHandler::InitHandler(mq::Object* parent, const mq::Template* panel) {
    const auto& offers = table().cashOfferContent;
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
        // As with coins, position 0 plays the video, so CASH_1 has to stay first in the table.
        auto* made = makePanel(parent, panel, [this, i] {
            if (i == 0)
                CbOnVideoAdShow();
            else
                CbOnBtnClicked(i);
        });
        const auto& offer = offers[i];
        setText(made->txtPackValue.get(), std::to_string(offer.packValue));
        setSprite(made->image.get(), offer.cashSprite);
        const bool advert = offer.product() == IAP_PRoducts::CASH_1;
        show(made->AdPanel.get(), advert);
        if (made->txtIAPPrice) show(&made->txtIAPPrice->object(), !advert);
        // Paid offers show a prompt, not a number, because cash is taken through the store service
        // and not priced in game currency.
        if (!advert) setText(made->txtIAPPrice.get(), UiScreenShopMenu::kTakePrompt);
    }
}

void CashPackHandler::CbOnBtnClicked(int index) {
    const auto& offers = table().cashOfferContent;
    // Starts at 1 because offer 0 belongs to the video and must not reach the store service.
    if (index < 1 || index >= static_cast<int>(offers.size())) return;
    btnIndex = index;
    initiated(holder(), "Cash", std::to_string(offers[index].packValue));
    takeProduct(offers[index].product());
}

// Same path as the coin video, but the claim names the cash reward and the ending shows CASH_1
// directly, with no use of btnIndex.
void CashPackHandler::CbOnVideoAdShow() {
    auto* ads = AdvertisingManager::instance();
    if (!ads || !ads->IsRewardedVideoAdAvailable()) {
        mq::Analytics::logEvent("ShopAdFailed", {{"RewardType", "CASH"}});
        if (!panels_.empty() && panels_[0] && panels_[0]->button) panels_[0]->button->object().setActive(false);
        return;
    }
    mq::Ref<CashPackHandler> self(this);
    ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, [self](int) {
        if (!self) return;
        mq::Analytics::logEvent("ShopAdWatched", {{"RewardType", "CASH"}});
        ClaimAdvertReward(*self, self->requests_, model::advert_reward::kStoreCash, [self] {
            // Raised outside the check on self: the reward has been claimed by now, so listeners
            // are told even if this handler is gone.
            CurrencyController::OnCurrencyUpdateEvent().raise();
            if (self && self->uiScreenShop) self->uiScreenShop->showPopup(IAP_PRoducts::CASH_1);
        });
    });
}

// --- Card packs -----------------------------------------------------------------------------

void CardPackhandler::InitHandler(mq::Object* parent, const mq::Template* panel) {
    const auto& offers = table().cardsPackOfferConent;
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
        auto* made = makePanel(parent, panel, [this, i] { CbOnBtnClicked(i); });
        fillCardPackPanel(*made, offers[i]);
        // The info button is optional in the template and is wired apart from the buy button that
        // makePanel handles.
        if (made->Infobutton) made->Infobutton->onClick(*this, [this, i] { showInfo(i); });
    }
}

// Begins a card pack purchase, which follows the coin steps: remember the index, log, confirm,
// check cash, post.
void CardPackhandler::CbOnBtnClicked(int index) {
    const auto& offers = table().cardsPackOfferConent;
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    btnIndex = index;
    initiated(holder(), "CardsPack", offers[index].packName);
    if (!uiScreenShop || !uiScreenShop->popupPurchaseConfirm || !holder()) return;
    auto& popup = holder()->openPopup<PopupPurchaseConfirm>(*uiScreenShop->popupPurchaseConfirm);
    mq::Ref<PopupPurchaseConfirm> ref(&popup);
    refPurchaseConfirm = ref;
    popup.SetResult([this, ref](int result) {
        if (ref) ref->ClosePopup();
        CbOnPurchaseConfirmResult(result);
    });
    popup.ShowCardPackInforOffer(offers[index]);
}

void CardPackhandler::CbOnPurchaseConfirmResult(int result) {
    if (result != 0) return;
    const auto& offer = table().cardsPackOfferConent.at(btnIndex);
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    if (!c || !c->user) return;
    // Checked before an id is made, so a refused purchase never reaches the backend. Cash equal to
    // the price passes.
    if (c->user->cash < offer.cashPrice) {
        logShop(holder(), "ShopPurchaseFailed", {{"FailReason", "ConditionFail"}});
        showNotEnoughCash(holder(), uiScreenShop.get(), 1);
        return;
    }
    purchaseId_ = mq::Store::newPurchaseId();
    PostCardPackServerData();
}

// Sends the pack purchase, and is also the retry. An empty purchase id means that nothing is
// waiting to be paid, since a finished purchase clears it, so such a call sends nothing.
void CardPackhandler::PostCardPackServerData() {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    if (!c || !c->user || purchaseId_.empty()) return;
    model::CardPackRequest request;
    // The pack is named by its position in the card pack table, so the table order is part of the
    // request.
    request.packType = btnIndex;
    request.userId = c->user->id;
    mIsCardOpenrequest = true;
    mq::Ref<CardPackhandler> self(this);
    ConnectionRetry retry{Constants::serverConnectionError,
                          [self] {
                              if (self) self->PostCardPackServerData();
                          },
                          requests_.goOffline()};
    requests_.send(
        [request, id = purchaseId_](provider::UserProvider& p) {
            // The id is captured by value, so this request keeps its own id whatever happens to
            // the member afterwards.
            p.purchaseId = id;
            p.buyCardPack(request);
        },
        [this](R code) { OnApiResonse(code); }, std::move(retry));
}

// A pack purchase reports success with its own code, BUYCARDPACKSUCCESS. Plain SUCCESS and other
// codes fall through without effect.
void CardPackhandler::OnApiResonse(R code) {
    if (code == R::FAILURE) {
        logShop(holder(), "ShopPurchaseFailed", {{"FailReason", "ServerFail"}});
        return;
    }
    if (code != R::BUYCARDPACKSUCCESS) return;
    logShop(holder(), "ShopPurchaseSuccess", {});
    mIsCardOpenrequest = false;
    // The purchase is finished, so its id must not be sent again; the next confirmation makes a
    // new one.
    purchaseId_.clear();
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    if (c && c->buyCardPackResponse && c->buyCardPackResponse->cardjsonobject)
        ShowCards(*c->buyCardPackResponse->cardjsonobject);
}

// Turns the card ids of the reply into cards and opens the pack popup with them.
void CardPackhandler::ShowCards(const std::vector<std::string>& ids) {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    if (!c || !uiScreenShop || !uiScreenShop->openCardPack || !holder()) return;
    std::vector<std::shared_ptr<model::Card>> cards;
    // Ids that the card dictionary does not know are left out: five ids with one unknown open a
    // pack of four cards.
    for (const auto& id : ids)
        if (c->rootCard && c->rootCard->dictCards.count(id)) cards.push_back(c->GetCardById(id));
    auto& popup = holder()->openPopup<PopupOpenCardPack>(*uiScreenShop->openCardPack);
    mq::Ref<PopupOpenCardPack> ref(&popup);
    refOpenCardPack = ref;
    popup.SetResult([this, ref](int) {
        if (ref) ref->ClosePopup();
        // Opening the pack is the menu tour's last step.
        if (holder() && holder()->ISMenuFTUEON_New() && uiScreenShop) uiScreenShop->HanleFTUEComplete();
    });
    popup.InitCards(cards, btnIndex);
}

void CardPackhandler::showInfo(int index) {
    const auto& offers = table().cardsPackOfferConent;
    if (holder() && index >= 0 && index < static_cast<int>(offers.size()))
        holder()->showGenericPopup(offers[index].info, index);
}

// --- Special offers -------------------------------------------------------------------------

void SpecialOfferHandler::InitHandler(mq::Object* parent, const mq::Template* panel) {
    const auto& offers = table().specialOfferContent;
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
        auto* made = makePanel(parent, panel, [this, i] { CbOnBtnClicked(i); });
        const auto& offer = offers[i];
        setText(made->txtTitle.get(), offer.packName);
        setText(made->txtPackValue.get(), std::to_string(offer.coinValue));
        setText(made->txtSecondValue.get(), std::to_string(offer.cashValue));
        setText(made->txtIAPPrice.get(), UiScreenShopMenu::kTakePrompt);
        // The multiplier is the number of tier entries, not a stored value: three entries show
        // "x3".
        setText(made->txtMultiply.get(), "x" + std::to_string(offer.tierTypes.size()));
        setSprite(made->image.get(), offer.coinSprite);
        setSprite(made->secondImage.get(), offer.cashSprite);
        setSprite(made->thirdImage.get(), offer.cardsSprite);
    }
}

// Takes the offer through the store service, with no cash check or confirm popup of its own.
void SpecialOfferHandler::CbOnBtnClicked(int index) {
    const auto& offers = table().specialOfferContent;
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    btnIndex = index;
    initiated(holder(), "SpecialOffer", offers[index].iapType);
    takeProduct(offers[index].product());
}

// --- Advert removal -------------------------------------------------------------------------

void RemoveAdsHandler::InitHandler(mq::Object* parent, const mq::Template* panel) {
    for (const auto& offer : table().removeAdsContent) {
        // The press goes to the shop screen and not straight to takeProduct.
        auto* made = makePanel(parent, panel, [this] {
            if (uiScreenShop) uiScreenShop->CbOnRemoveAds();
        });
        setText(made->txtTitle.get(), offer.packName);
        setSprite(made->image.get(), offer.sprite);
    }
    // Comes after the loop because it marks the panels already in panels_.
    RefreshData();
}

// Reads the advert record afresh and marks every panel, so it can be called again after a grant.
void RemoveAdsHandler::RefreshData() {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    // A missing advert record counts as not bought.
    const bool removed = c && c->adServer && c->adServer->isPurchased;
    for (auto& panel : panels_)
        if (panel) panel->OnPurchaseCheck(!removed, removed ? UiScreenShopMenu::kOwned : UiScreenShopMenu::kTakePrompt);
}

void RemoveAdsHandler::CbOnBtnClicked() { takeProduct(IAP_PRoducts::REMOVE_ADS); }

// The base call sets up the purchase listeners; without it a take from this handler would get no
// answer.
void RemoveAdsHandler::onEnable() {
    StoreOfferHandler::onEnable();
    listen(UiScreenShopMenu::OnProductGranted(), [this](IAP_PRoducts product) {
        // These panels show the state of one product, so grants of others need no redraw.
        if (product == IAP_PRoducts::REMOVE_ADS) RefreshData();
    });
}

// --- Grounds --------------------------------------------------------------------------------

void StadiumPackHandler::InitHandler(mq::Object* parent, const mq::Template* panel) {
    const auto& offers = table().stadiumOfferContent;
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
        auto* made = makePanel(parent, panel, [this, i] { CbOnBtnClicked(i); });
        setText(made->txtTitle.get(), offers[i].stadiumName);
        setSprite(made->image.get(), offers[i].stadiumSprite);
    }
    RefreshData();
}

// Pairs panels with offers by position and stops at the shorter list. Without a user record every
// ground shows as not owned.
void StadiumPackHandler::RefreshData() {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    const auto& offers = table().stadiumOfferContent;
    for (std::size_t i = 0; i < panels_.size() && i < offers.size(); ++i) {
        const bool owned = c && c->user && owns(c->user->stadiumsiap, offers[i].stadiumType);
        if (panels_[i])
            panels_[i]->OnPurchaseCheck(!owned, owned ? UiScreenShopMenu::kOwned : UiScreenShopMenu::kTakePrompt);
    }
}

void StadiumPackHandler::CbOnBtnClicked(int index) {
    const auto& offers = table().stadiumOfferContent;
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    btnIndex = index;
    takeProduct(offers[index].product());
}

void StadiumPackHandler::onEnable() {
    StoreOfferHandler::onEnable();
    // Redraws on any grant, since the list of owned grounds is read again in full anyway.
    listen(UiScreenShopMenu::OnProductGranted(), [this](IAP_PRoducts) { RefreshData(); });
}

// --- Tournaments ----------------------------------------------------------------------------

void TournamentPackHandler::InitHandler(mq::Object* parent, const mq::Template* panel) {
    const auto& offers = table().tournamentOfferContents;
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
        auto* made = makePanel(parent, panel, [this, i] { CbOnBtnClicked(i); });
        setText(made->txtTitle.get(), offers[i].tournamentName);
        setSprite(made->image.get(), offers[i].tournamentSprite);
    }
    RefreshData();
}

// The order of the tests decides the label. A placeholder is never on sale, ownership comes next,
// and only then the free tournament: an owned VAZ_2020 shows the owned label, not the free one.
void TournamentPackHandler::RefreshData() {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    const auto& offers = table().tournamentOfferContents;
    for (std::size_t i = 0; i < panels_.size() && i < offers.size(); ++i) {
        if (!panels_[i]) continue;
        const auto& offer = offers[i];
        if (offer.product() == IAP_PRoducts::TOURNAMENT_DUMMY)
            panels_[i]->OnPurchaseCheck(false, "@coming_soon");
        else if (c && c->user && owns(c->user->tournamentiap, offer.tournamentType))
            panels_[i]->OnPurchaseCheck(false, UiScreenShopMenu::kOwned);
        else if (offer.tournamentType == "VAZ_2020")
            panels_[i]->OnPurchaseCheck(true, "@store_free");
        else
            panels_[i]->OnPurchaseCheck(true, UiScreenShopMenu::kTakePrompt);
    }
}

// Opens the tournament's own popup first; the product is taken after it answers.
void TournamentPackHandler::CbOnBtnClicked(int index) {
    const auto& offers = table().tournamentOfferContents;
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    btnIndex = index;
    if (!uiScreenShop || !uiScreenShop->popupAsiaCupPurchase2020 || !holder()) return;
    auto& popup = holder()->openPopup<PopupAsiaCupPurchase2020>(*uiScreenShop->popupAsiaCupPurchase2020);
    mq::Ref<PopupAsiaCupPurchase2020> ref(&popup);
    popup.SetResult([this, ref](int result) {
        if (ref) ref->ClosePopup();
        PurchaseTournament(result);
    });
    // A name that matches no TournamentType becomes COUNT, for which SetPurchasePopup changes
    // nothing.
    popup.SetPurchasePopup(
        mq::enumFromName<TournamentType>(offers[index].tournamentType).value_or(TournamentType::COUNT));
}

void TournamentPackHandler::PurchaseTournament(int result) {
    // Here 1 means buy, unlike the coin and card pack confirm popup, where 0 does.
    if (result != 1) return;
    takeProduct(table().tournamentOfferContents.at(btnIndex).product());
}

void TournamentPackHandler::onEnable() {
    StoreOfferHandler::onEnable();
    // The owned list may have changed with any grant, so every label is worked out again.
    listen(UiScreenShopMenu::OnProductGranted(), [this](IAP_PRoducts) { RefreshData(); });
}

// --- Popups ---------------------------------------------------------------------------------

void PopupShopReward::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, txtSpecailOfferMsg, txtCashMsg, txtCoinMsg, txtCardPackMsg, txtRemoveAdsMsg);
    // Authored as two lists side by side: the kinds, and the face of each.
    std::vector<int> kinds;
    std::vector<mq::Ref<mq::Object>> faces;
    f("packTypes", kinds);
    f("packContents", faces);
    // With no authored kinds the existing items stay, so describing the popup without that data
    // does not wipe them. Otherwise the lists are paired up to the shorter one: three kinds and
    // two faces give two items.
    if (!kinds.empty()) {
        packItems.clear();
        for (std::size_t i = 0; i < kinds.size() && i < faces.size(); ++i) packItems.push_back({kinds[i], faces[i]});
    }
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// Shows the face of one kind and hides the rest.
void PopupShopReward::Init(int kind) {
    packType = kind;
    const Item* shown = nullptr;
    for (const auto& item : packItems)
        if (item.packType == kind) {
            shown = &item;
            break;
        }
    // Compared by address, not kind, so if two items share a kind just the first is shown. An
    // unknown kind matches none and hides every face.
    for (const auto& item : packItems)
        if (item.content) item.content->setActive(&item == shown);
}

void PopupPurchaseConfirm::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, coinPackInfoPanel, cardPackInfoPanel, _BuyNow);
    f.operation("CbOnBtnclicked", [this](int n) { CbOnBtnclicked(n); });
}

// Turns on the coin half and does not touch the card half, so an opened popup should get one of
// the two Show calls.
void PopupPurchaseConfirm::ShowCoinOffer(const model::CoinOfferContent& offer) {
    if (!coinPackInfoPanel) return;
    coinPackInfoPanel->object().setActive(true);
    fillCoinPanel(*coinPackInfoPanel, offer);
}

void PopupPurchaseConfirm::ShowCardPackInforOffer(const model::CardsPackOfferContent& offer) {
    if (!cardPackInfoPanel) return;
    cardPackInfoPanel->object().setActive(true);
    fillCardPackPanel(*cardPackInfoPanel, offer);
}

void PopupStadiumPurchase::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupAsiaCupPurchase2020::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, _Image_Main, _purchaseBtn, _purchaseText, _thanksText);
    // The assets are read into locals because the popup keeps their sprites, not the assets. A
    // field that is absent leaves the sprite already held.
    const mq::SpriteAsset *asia = nullptr, *ppl = nullptr, *vaz = nullptr;
    f("_AsiaCupRewardImage", asia);
    f("_PPLCupRewardImage", ppl);
    f("_VAZ2020RewardCupRewardImage", vaz);
    if (asia) _AsiaCupRewardImage = asia->sprite;
    if (ppl) _PPLCupRewardImage = ppl->sprite;
    if (vaz) _VAZ2020RewardCupRewardImage = vaz->sprite;
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// Dresses the popup for one tournament. An unlisted type keeps the picture and texts as authored.
void PopupAsiaCupPurchase2020::SetPurchasePopup(TournamentType type) {
    switch (type) {
    case TournamentType::ASIA_CUP_2020:
        if (_Image_Main) _Image_Main->setSprite(_AsiaCupRewardImage);
        break;
    case TournamentType::PSL_2020:
        if (_Image_Main) _Image_Main->setSprite(_PPLCupRewardImage);
        break;
    case TournamentType::VAZ_2020:
        if (_Image_Main) _Image_Main->setSprite(_VAZ2020RewardCupRewardImage);
        // This tournament is not for sale, so its buy button is disabled and the texts turn into a
        // thank-you.
        if (_purchaseBtn) _purchaseBtn->interactable = false;
        setText(_purchaseText.get(), "AWESOME");
        setText(_thanksText.get(), "THANKS");
        break;
    default:
        break;
    }
}
