/*
 * Runs the card popup, where a player views a card, upgrades it with coins or through the store,
 * or sells it. The popup remembers the card's id and looks the card up again for each step,
 * because a server reply can replace the user's lists. A coin upgrade is posted at once, while a
 * sale first posts the user data and then the sale itself. Both carry a purchase id that is kept
 * until the server accepts, so a retry repeats the same purchase. Every raise ends in showRaise,
 * and closing goes through answer, which tells the opener how the popup ended.
 */
#include "teams/screens/card_info_popup.h"

#include "economy/screens/store_screen.h"
#include "economy/store/iap_handler.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "economy/model/store_prices.h"
#include "foundation/app_pause.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "online/analytics/match_analytics_stats.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "online/social/games_service_ids.h"
#include "online/social/google_play_games.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/device/analytics.h"
#include "platform/device/store.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "teams/model/squad_points_logic.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/card_container.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <algorithm>

namespace {

// Answers of the shortage popup: 2 is the number its SHOP button is enabled under, 3 is the choice
// that leads to an advert.
constexpr int kShortageShop = 2, kShortageAdvert = 3;

std::string tierName(int tier) { return std::string(mq::enumName(static_cast<Constants::TierType>(tier))); }
std::string roleName(int role) { return std::string(mq::enumName(static_cast<Constants::PlayingType>(role))); }

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// Relies on the order of the button's children: child 0 is the face for a card at its top level,
// and the others make up the normal face. With three children and capped true, child 0 shows,
// children 1 and 2 hide, and the button stops responding.
void showFaces(mq::Button* button, bool capped) {
    if (!button) return;
    button->interactable = !capped;
    mq::Object& o = button->object();
    for (int i = 0; i < o.childCount(); ++i) o.child(i)->setActive(i == 0 ? capped : !capped);
}

// Copies the entries, so the shared dictionary can be cleared for the next event.
mq::AnalyticsParameters parameters(const std::map<std::string, std::string>& d) { return {d.begin(), d.end()}; }

} // namespace

// The small popups.

void PopUpSell::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void popUpSellCardNotification::describe(mq::Fields& f) {
    Popup::describe(f);
    f("textCoins", textCoins);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// Closes itself before it answers, so the result handler in CbOnInstantUpgradeButtonClicked has no
// closing to do, unlike the handlers of the sale and shortage popups.
void PopupInstantPurchaseCard::OnButtonClicked(int buttonNumber) {
    ClosePopup();
    answer(buttonNumber);
}

void PopupInstantPurchaseCard::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// The card information popup.

void PopupCardInfo::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_CardTemplate", _CardTemplate);
    f("_CardParent", _CardParent);
    f("_NameText", _NameText);
    f("_BattingText", _BattingText);
    f("_BowlingText", _BowlingText);
    f("_HandTypeText", _HandTypeText);
    f("_SellCostText", _SellCostText);
    f("_UpgradeCostText", _UpgradeCostText);
    f("_SellLabelText", _SellLabelText);
    f("_SellCoinImage", _SellCoinImage);
    f("_UpgradeButton", _UpgradeButton);
    f("_SellButton", _SellButton);
    f("_InstantUpgradeButton", _InstantUpgradeButton);
    f("_CancelButton", _CancelButton);
    mq::readColor(f, "_ActiveColor", _ActiveColor);
    mq::readColor(f, "_DisabledColor", _DisabledColor);
    f("_PopUpSellTemplate", _PopUpSellTemplate);
    f("_SellNotificationTemplate", _SellNotificationTemplate);
    f("_InstantPurchaseTemplate", _InstantPurchaseTemplate);
    f("_RequirementTemplate", _RequirementTemplate);
    f("_NoAdPopupTemplate", _NoAdPopupTemplate);
    f("coinAdReward", coinAdReward);
    f("cashAdReward", cashAdReward);
    f.operation("CbOnUpgradeButtonClicked", [this] { CbOnUpgradeButtonClicked(); });
    f.operation("CbOnInstantUpgradeButtonClicked", [this] { CbOnInstantUpgradeButtonClicked(); });
    f.operation("CbOnSellButtonClicked", [this] { CbOnSellButtonClicked(); });
    f.operation("OnCancelButtonClicked", [this] { OnCancelButtonClicked(); });
}

void PopupCardInfo::onCreate() {
    Popup::onCreate();
    // Without a template or parent mCardWidget stays empty, which is why its later uses test it
    // first.
    if (!_CardTemplate || !_CardParent) return;
    auto& widget = _CardTemplate->instantiate<CardContainer>(_CardParent.get());
    if (auto* rect = widget.object().getComponent<mq::RectTransform>()) {
        rect->setAnchors(mq::Vec2(0.5f), mq::Vec2(0.5f));
        rect->setAnchoredPosition(mq::Vec2(0));
    }
    widget.object().setLocalScale(mq::Vec3(1));
    mCardWidget = mq::Ref<CardContainer>(&widget);
}

void PopupCardInfo::onEnable() {
    Popup::onEnable();
    // One flag shared by all card containers: it is on while this popup is enabled and onDisable
    // turns it off again.
    CardContainer::_ShowBackCard = true;
    listen(interruptHandler::OnAppplicationPauseEvent(), [this](bool paused) {
        // Only going into the background matters here. With both flags cleared, a later cancel
        // answers kDone straight away instead of posting.
        if (!paused || !mContainer) return;
        mContainer->UpdateModelCards({});
        isUpgradebuttonClicked = isSellButtonClicked = false;
    });
    // The instant upgrade taken here: its receipt goes to the store's grant, once.
    listen(MQVIAP::IAPHandler::purchaseSuccessfull(), [this](const std::string& id) {
        // The receipt event also reports purchases begun elsewhere, so only the id noted in
        // CbOnInstantUpgradeButtonClicked is accepted.
        if (mTakingUpgrade.empty() || id != mTakingUpgrade) return;
        // Cleared before the grant, so a second event with the same id is ignored.
        mTakingUpgrade.clear();
        model::CardRef c = card();
        const auto* upgrade = c ? MQVIAP::IAPHandler::table().instantUpgrade(c->tier) : nullptr;
        auto* store = UiScreenShopMenu::of(_UiScreenHolderRef.get());
        if (upgrade && store) store->GrantInstantUpgrade(upgrade->product(), mCardId);
    });
    listen(MQVIAP::IAPHandler::purchaseNotCompleted(), [this](const std::string& id) {
        // Drops the noted id, so that a later receipt for the same product is not taken as the
        // answer to this attempt.
        if (id == mTakingUpgrade) mTakingUpgrade.clear();
    });
    listen(UiScreenShopMenu::OnInstantUpgrade(), [this] { InstantUpgradeCard(); });
}

void PopupCardInfo::onDisable() {
    CardContainer::_ShowBackCard = false;
    Popup::onDisable();
}

// Finds the shown card by id in the current lists, the deck before the reserve. Keeping a CardRef
// instead could leave the popup with a card from a user that has since been replaced. The result
// is null when the card is in neither list, as after a completed sale, so callers must check it.
model::CardRef PopupCardInfo::card() const {
    if (!mContainer || !mContainer->user) return nullptr;
    for (const auto* list : {&mContainer->user->userDeck, &mContainer->user->userInventory})
        for (const auto& c : *list)
            if (c && c->id.value_or("") == mCardId) return c;
    return nullptr;
}

void PopupCardInfo::SetCardInfopopup(const model::CardRef& shown, model::Container* container, bool isfromPlaying11) {
    // The container and id must be set before writeTexts and showCap, since both reach the card
    // through card(). The level stored here is the starting point from which showRaise measures a
    // raise.
    mContainer = mq::Ref<model::Container>(container);
    mCardId = shown ? shown->id.value_or("") : "";
    mShownLevel = shown ? shown->level : 0;
    isFromPlaying11 = isfromPlaying11;
    if (mCardWidget && _UiScreenHolderRef && shown) _UiScreenHolderRef->SetCard(*mCardWidget, shown);
    writeTexts();
    // A card opened from the playing eleven cannot be sold: the button is off and its price, label
    // and coin take the disabled colour. CbOnSellButtonClicked checks the same flag again.
    if (_SellButton) _SellButton->interactable = !isfromPlaying11;
    const mq::Vec4 sellColour = isfromPlaying11 ? _DisabledColor : _ActiveColor;
    if (_SellCoinImage) _SellCoinImage->color = sellColour;
    if (_SellCostText) _SellCostText->color = sellColour;
    if (_SellLabelText) _SellLabelText->color = sellColour;
    showCap();
    const int flips = PlayerPrefsPlus::GetInt(kCardFlipKey, 0);
    // The count is stored before the flip starts, so an opening counts even if the popup closes
    // halfway through. Once it reaches kFlipDemonstrations it is neither raised nor acted on.
    if (flips < kFlipDemonstrations) {
        PlayerPrefs::setInt(kCardFlipKey, flips + 1);
        run(flipDemonstration());
    }
}

mq::Task PopupCardInfo::flipDemonstration() {
    if (!mCardWidget) co_return;
    mCardWidget->CbOnShopcardClicked();
    co_await mq::seconds(kFlipShownSeconds);
    // The widget may have gone during the wait, so it is tested again before the second click
    // turns the card back.
    if (mCardWidget) mCardWidget->CbOnShopcardClicked();
    co_await mq::seconds(kFlipBackSeconds);
}

void PopupCardInfo::writeTexts() {
    model::CardRef c = card();
    if (!c) return;
    setText(_NameText, c->name.value_or(""));
    setText(_BattingText, uiFormat("card_batting_stat", c->batting));
    setText(_BowlingText, uiFormat("card_bowling_stat", c->bowling));
    const std::string type = _UiScreenHolderRef ? _UiScreenHolderRef->GetCardTypeText(*c) : std::string();
    // Any bathand other than 0 is right-handed.
    setText(_HandTypeText, uiText(c->bathand != 0 ? "card_right_handed" : "card_left_handed") + " " + type);
    setText(_SellCostText, std::to_string(c->sellcost));
    setText(_UpgradeCostText, std::to_string(c->upgradecost));
}

void PopupCardInfo::showCap() {
    model::CardRef c = card();
    // A card that cannot be found counts as capped, so both upgrade buttons are shut off rather
    // than acting on nothing.
    const bool capped = !c || c->level >= c->maxupgradelevel;
    showFaces(_UpgradeButton.get(), capped);
    showFaces(_InstantUpgradeButton.get(), capped);
    if (_InstantUpgradeButton) _InstantUpgradeButton->interactable = !capped;
}

// Upgrades.

void PopupCardInfo::CbOnUpgradeButtonClicked() {
    model::CardRef c = card();
    CurrencyController* money = mContainer ? mContainer->currencyController.get() : nullptr;
    // A non-empty mUpgradeId means that an upgrade is still unanswered. Ignoring the tap keeps a
    // quick double tap from starting a second purchase.
    if (!c || !money || c->level >= c->maxupgradelevel || !mUpgradeId.empty()) return;
    // Having exactly the cost is enough: with 500 coins a cost of 500 goes ahead and a cost of 501
    // opens the shortage popup.
    if (money->GetCoins() < c->upgradecost) {
        showCoinShortage();
        return;
    }
    // The backend takes the coins and raises the card; the id names the upgrade, so that a
    // retry after a lost reply is charged once.
    mUpgradeId = mq::Store::newPurchaseId();
    postUpgrade();
}

// Sends the upgrade named by mUpgradeId. It serves both the first attempt and each retry and makes
// no id of its own, so the id must already be set.
void PopupCardInfo::postUpgrade() {
    model::Container* c = mContainer ? &*mContainer : nullptr;
    if (!c || !c->user || mUpgradeId.empty()) return;
    model::CardUpgradeRequest request;
    request.userid = c->user->id;
    request.cardid = mCardId;
    // The reply can arrive after the popup has gone; the reference then tests false and the reply
    // is dropped.
    mq::Ref<PopupCardInfo> self(this);
    requests_.send(
        [request, id = mUpgradeId](provider::UserProvider& p) {
            p.purchaseId = id;
            p.upgradeCard(request);
        },
        [self](provider::APIRESPONSE code) {
            if (!self) return;
            if (code == provider::APIRESPONSE::SUCCESS) {
                // Frees the button for the next upgrade, which will get a new id.
                self->mUpgradeId.clear();
                self->showRaise();
            } else if (code == provider::APIRESPONSE::FAILURE) {
                self->upgradeFailed();
            }
        });
}

void PopupCardInfo::upgradeFailed() {
    const provider::UserProvider* sent = requests_.provider();
    // Refused (the card is at its top level, or the coins short, on the backend's record): the
    // same request cannot pass, so the player is told and nothing was spent.
    if (sent && provider::UserProvider::refusedForGood(sent->failedStatus())) {
        mUpgradeId.clear();
        requests_.showConnectionPopup(ConnectionRetry::told(kUpgradeRefused));
        return;
    }
    // The id is kept on this path, so the retry through postUpgrade names the same upgrade.
    requests_.showConnectionPopup(answersOnFailure(&PopupCardInfo::postUpgrade));
}

// Shows a raise that the user's data already holds, whether it was paid with coins or through the
// store. It compares the card's level with mShownLevel, so a call without a new raise does nothing
// and logs nothing twice.
void PopupCardInfo::showRaise() {
    model::CardRef c = card();
    if (!c || c->level <= mShownLevel) return;
    // One event a level raised, with the cost of the level it was raised from.
    if (_UiScreenHolderRef) {
        const model::CardRef listed = mContainer ? mContainer->GetCardByIdWithoutClone(mCardId) : nullptr;
        auto& d = _UiScreenHolderRef->analyticsDictionary;
        // From mShownLevel 3 to level 5 this logs two events, for levels 3 and 4.
        for (int level = mShownLevel; level < c->level; ++level) {
            d.clear();
            d["CardTier"] = tierName(c->tier);
            d["CardLevel"] = std::to_string(level);
            // The cost is worked out from the listed card's upgradecost, its percentage and the
            // level in the loop, so each event gets its own figure. Without a listed card, all
            // events carry the current upgradecost of the raised card.
            d["CoinsSpent"] =
                std::to_string(listed ? model::Container::GetFinalPercentValue(listed->upgradecost, level,
                                                                               listed->upgradecostincreasepercent)
                                      : c->upgradecost);
            d["CardType"] = roleName(c->cardtype);
            mq::Analytics::logEvent("CardUpgraded", parameters(d));
        }
    }
    // Moved up only after the loop, which needs the old value as its start.
    mShownLevel = c->level;
    if (c->level == c->maxupgradelevel)
        if (auto* games = GoogleAchievements::Instance())
            games->showAchievement(GPGSIds::achievement_card_at_top_level);
    showCap();
    writeTexts();
    if (_UiScreenHolderRef) _UiScreenHolderRef->SavePlayerData();
    if (mCardWidget) mCardWidget->SetcardWithAnimation(c, nullptr, nullptr, false, true);
    // Makes OnCancelButtonClicked post the changes before it closes.
    isUpgradebuttonClicked = true;
    SquadPointAction::actionSquadPoint()();
    CurrencyController::OnCurrencyUpdateEvent().raise();
}

void PopupCardInfo::CbOnInstantUpgradeButtonClicked() {
    if (!_InstantPurchaseTemplate || !_UiScreenHolderRef) return;
    auto& popup = _UiScreenHolderRef->openPopup<PopupInstantPurchaseCard>(*_InstantPurchaseTemplate);
    // Confirmed, the tier's upgrade is taken through the store; its grant raises the card.
    mq::Ref<PopupCardInfo> self(this);
    popup.SetResult([self](int answer) {
        // Only answer 1 confirms. The card is looked up now and not when the popup opened, so the
        // product matches its present tier.
        if (!self || answer != 1) return;
        model::CardRef c = self->card();
        const auto* upgrade = c ? MQVIAP::IAPHandler::table().instantUpgrade(c->tier) : nullptr;
        auto* service = MQVIAP::IAPHandler::Instance_();
        if (!upgrade || !service) return;
        // Noted before BuyProduct, so that the listeners set in onEnable recognise the outcome
        // even if it is reported during that call.
        self->mTakingUpgrade = upgrade->iapIDString;
        service->BuyProduct(upgrade->iapIDString, MQVIAP::IAPHandler::table().titleOf(upgrade->product()));
    });
}

// Called through the store screen's OnInstantUpgrade event, once the grant has been made.
void PopupCardInfo::InstantUpgradeCard() { showRaise(); }

void PopupCardInfo::showCoinShortage() {
    mq::Analytics::logEvent("NotEnoughCoins");
    if (!_RequirementTemplate || !_UiScreenHolderRef) return;
    auto& popup = _UiScreenHolderRef->openPopup<PopupWagerRequirement>(*_RequirementTemplate);
    popup.SetTitleText("You don't have enough coins");
    popup.EnableButton(1, "OK", false, true);
    popup.EnableButton(2, "SHOP", true, true);
    popup.EnableAdButton(true, false, coinAdReward);
    popup.UpdateNotEnoughCurrencyTitle();
    // Makes the advert's claim below use the coin reason rather than the cash one.
    isVideoAdCash = false;
    mq::Ref<PopupCardInfo> self(this);
    mq::Ref<PopupWagerRequirement> opened(&popup);
    popup.SetResult([self, opened](int result) {
        // The shortage popup is closed whatever was chosen, and even when this popup has gone.
        if (opened) opened->ClosePopupAbstarct();
        if (!self) return;
        if (result == kShortageShop) {
            // Leaving for the shop is the opener's task; this popup only reports kStore.
            self->answer(kStore);
        } else if (result == kShortageAdvert) {
            auto* ads = AdvertisingManager::instance();
            if (ads && ads->IsRewardedVideoAdAvailable()) {
                ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, [self](int) {
                    // An advert can outlast this popup, so the reference is tested again before
                    // the reward is claimed.
                    if (!self) return;
                    const auto reason =
                        self->isVideoAdCash ? model::advert_reward::kCardCash : model::advert_reward::kCardCoins;
                    ClaimAdvertReward(*self, self->requests_, reason, [self] {
                        if (self && self->_UiScreenHolderRef) self->_UiScreenHolderRef->SavePlayerData();
                        CurrencyController::OnCurrencyUpdateEvent().raise();
                    });
                });
            } else if (self->_NoAdPopupTemplate && self->_UiScreenHolderRef) {
                // With no advert ready the player gets a notice instead, and no reward is claimed.
                auto& none = self->_UiScreenHolderRef->openPopup<NoAdPopup>(*self->_NoAdPopupTemplate);
                mq::Ref<NoAdPopup> noAd(&none);
                none.SetResult([noAd](int) {
                    if (noAd) noAd->ClosePopupAbstarct();
                });
            }
        }
    });
}

// The sale.

void PopupCardInfo::CbOnSellButtonClicked() {
    if (isFromPlaying11 || !_PopUpSellTemplate || !_UiScreenHolderRef) return;
    auto& popup = _UiScreenHolderRef->openPopup<PopUpSell>(*_PopUpSellTemplate);
    mq::Ref<PopupCardInfo> self(this);
    mq::Ref<PopUpSell> opened(&popup);
    popup.SetResult([self, opened](int result) {
        if (opened) opened->ClosePopupAbstarct();
        // Any answer but 1 leaves the card unsold.
        if (self && result == 1) self->sell();
    });
}

// Prepares the sale and starts the posting; the card itself is not removed here. The order is
// sell, postChanges, postServerData, postSale, onPosted, and the sale's id and card id are kept in
// members so that the later steps and their retries can use them.
void PopupCardInfo::sell() {
    model::CardRef c = card();
    model::User* user = mContainer && mContainer->user ? mContainer->user.get() : nullptr;
    CurrencyController* money = mContainer ? mContainer->currencyController.get() : nullptr;
    if (!c || !user || !money) return;
    // Only a reserve card can be sold: one of the eleven never leaves it this way.
    auto at = std::find(user->userInventory.begin(), user->userInventory.end(), c);
    // card() searches the deck as well, so a deck card gets this far and is stopped here, before
    // any event is logged or any id made.
    if (at == user->userInventory.end()) return;
    if (_UiScreenHolderRef) {
        auto& d = _UiScreenHolderRef->analyticsDictionary;
        // The dictionary is shared between events; without clearing, keys left by an earlier one
        // would be sent along.
        d.clear();
        d["CardTier"] = tierName(c->tier);
        d["CardLevel"] = std::to_string(c->level);
        d["CoinsEarned"] = std::to_string(c->sellcost);
        d["CardType"] = roleName(c->cardtype);
        mq::Analytics::logEvent("CardSold", parameters(d));
    }
    if (auto* games = GoogleAchievements::Instance()) {
        games->showAchievement(GPGSIds::achievement_first_card_sold);
        // The count is read before this sale is added to it below, so stored counts from 0 to
        // kTenSales - 1 each send one step, and later sales send none.
        if (PlayerPrefsPlus::GetInt(kSellCountKey, 0) < kTenSales)
            games->incrementAchievement(GPGSIds::achievement_ten_cards_sold, 1);
    }
    PlayerPrefs::setInt(kSellCountKey, PlayerPrefsPlus::GetInt(kSellCountKey, 0) + 1);
    // The backend pays the sale: the card leaves the reserve when its reply replaces the user.
    mSaleCoinsPending = _SellCostText ? _SellCostText->shown() : std::to_string(c->sellcost);
    mSaleCardId = textOr(c->id);
    // A non-empty mSaleId is also the sign by which postServerData knows that a sale has to
    // follow.
    mSaleId = mq::Store::newPurchaseId();
    isSellButtonClicked = true;
    postChanges();
}

// Sends the pending sale after the user data has been accepted. As a retry target it repeats only
// the sale, with the same id and card, and it does nothing when no sale is pending.
void PopupCardInfo::postSale() {
    model::Container* c = mContainer ? &*mContainer : nullptr;
    if (!c || !c->user || mSaleId.empty()) return;
    model::SellCardRequest request;
    request.userid = c->user->id;
    request.cardid = mSaleCardId;
    mq::Ref<PopupCardInfo> self(this);
    ConnectionRetry retry = answersOnFailure(&PopupCardInfo::postSale);
    requests_.send(
        [request, id = mSaleId](provider::UserProvider& p) {
            p.purchaseId = id;
            p.sellCard(request);
        },
        [self](provider::APIRESPONSE code) {
            // Any other code leaves mSaleId set, so a retry can send the sale again; the dialogue
            // for a failure comes from the retry object handed to send.
            if (!self || code != provider::APIRESPONSE::SUCCESS) return;
            // From here a further post of the user data is not followed by this sale again.
            self->mSaleId.clear();
            self->isUpgradebuttonClicked = self->isSellButtonClicked = false;
            if (self->_UiScreenHolderRef && self->mContainer && self->mContainer->currencyController) {
                auto& d = self->_UiScreenHolderRef->analyticsDictionary;
                d.clear();
                // Must be read before onPosted, which empties mSaleCoinsPending.
                d["CoinAmount"] = self->mSaleCoinsPending;
                d["Location"] = "Card Sold";
                // Read after the reply has come, so it is the balance following the sale.
                d["Balance after earning"] = std::to_string(self->mContainer->currencyController->GetCoins());
                mq::Analytics::logEvent("CoinsEarned", parameters(d));
            }
            self->onPosted();
        },
        std::move(retry));
}

// Posting.

ConnectionRetry PopupCardInfo::answersOnFailure(void (PopupCardInfo::*again)()) {
    mq::Ref<PopupCardInfo> self(this);
    ConnectionRetry retry{Constants::serverConnectionError};
    retry.retry = [self, again] {
        if (self) (self.get()->*again)();
    };
    retry.offline = [self] {
        if (self) self->answer(kOffline);
    };
    retry.back = [] {};
    return retry;
}

void PopupCardInfo::OnCancelButtonClicked() {
    // With nothing to post the popup ends at once; otherwise kDone is answered only after the
    // server has accepted the changes.
    if (isUpgradebuttonClicked || isSellButtonClicked)
        postChanges();
    else
        answer(kDone);
}

void PopupCardInfo::postChanges() { run(postServerData()); }

// Posts the user's data after a short wait under the loading spinner. It runs as a coroutine, so
// the members it uses are tested again after the wait.
mq::Task PopupCardInfo::postServerData() {
    if (_UiScreenHolderRef) _UiScreenHolderRef->ActivateLoadingSpinner();
    co_await mq::seconds(kPostDelaySeconds);
    if (_UiScreenHolderRef) _UiScreenHolderRef->DeActivateLoadingSpinner();
    if (!mContainer) co_return;
    // Must come before postUserData, so that the posted data holds the current card lists.
    mContainer->WriteCardLists();
    // The changes are on the device already: a retry only posts again.
    ConnectionRetry retry = answersOnFailure(&PopupCardInfo::postChanges);
    requests_.postUserData(
        [this](provider::APIRESPONSE code) {
            if (code != provider::APIRESPONSE::SUCCESS) return;
            // An upgrade made before the sale is on the backend now; the sale follows.
            if (!mSaleId.empty()) return postSale();
            isUpgradebuttonClicked = isSellButtonClicked = false;
            onPosted();
        },
        std::move(retry));
}

// Ends the popup after a successful post. The amount is taken out before answer, because the
// opener may close the popup in response and the notification still needs the figure.
void PopupCardInfo::onPosted() {
    const std::string coins = std::move(mSaleCoinsPending);
    // A moved-from string has no guaranteed content, so it is cleared explicitly; otherwise a
    // later post could announce this sale again.
    mSaleCoinsPending.clear();
    answer(kDone);
    // No amount means that only upgrades were posted, and then neither the notification nor the
    // sound follows.
    if (coins.empty() || !_SellNotificationTemplate || !_UiScreenHolderRef) return;
    // The notification outlives this popup, which its opener closes now.
    auto& note = _UiScreenHolderRef->openPopup<popUpSellCardNotification>(*_SellNotificationTemplate);
    if (note.textCoins) note.textCoins->setText(uiFormat("card_sold_coins", coins));
    mq::Ref<popUpSellCardNotification> opened(&note);
    note.SetResult([opened](int) {
        if (opened) opened->ClosePopupAbstarct();
    });
    if (auto* audio = AudioHandler::SharedInstance()) audio->PlaySFxSound(SFXSoundNames::CHARMING_SFX);
}
