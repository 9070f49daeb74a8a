/*
 * Lists the cards on sale by tier and sells one of them through a popup. CardCatlougue copies the
 * user's on-sale cards into tier lists, fills a scroll view from the chosen list and opens
 * PopupCardPurchase for a card. The popup checks that the card is still on sale, takes coins or a
 * watched advert, posts the purchase and, on success, saves, counts and congratulates. Its Result
 * goes back to the list, which rebuilds itself, turns to the coin shop or leaves for the offline
 * menu. InitCardCatlougue has to run before the tier lists hold anything, and SetCard before a
 * purchase can be made.
 */
#include "economy/screens/card_store.h"

#include "economy/screens/coin_shop.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/card_art.h"
#include "economy/model/currency_controller.h"
#include "economy/model/store_prices.h"
#include "economy/store/iap_handler.h"
#include "foundation/card.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "online/social/games_service_ids.h"
#include "online/social/google_play_games.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/device/store.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <algorithm>

namespace {

using Tier = Constants::TierType;

// Reads a sprite asset field and hands back the shared sprite inside it. A field that sets nothing
// gives null, which lets the caller keep the sprite it has.
std::shared_ptr<mq::Sprite> spriteField(mq::Fields& f, std::string_view name) {
    const mq::SpriteAsset* sprite = nullptr;
    f(name, sprite);
    return sprite ? sprite->sprite : nullptr;
}

/// The card of that id in a list; null when it is not there.
std::vector<model::CardRef>::iterator findCard(std::vector<model::CardRef>& list, const std::string& id) {
    // Null entries are passed over. A miss is list.end(), so the result has to be compared with
    // that before it is dereferenced.
    return std::find_if(list.begin(), list.end(), [&](const model::CardRef& c) { return c && textOr(c->id) == id; });
}

} // namespace

// The purchase popup.

PopupCardPurchase::onFreeAdWatchedCard& PopupCardPurchase::OnFreeAdEvent() {
    // One event for all purchase popups, created on the first call, so listeners can subscribe
    // while no popup exists.
    static onFreeAdWatchedCard event;
    return event;
}

int PopupCardPurchase::priceOf(int tier) { return model::storeCardPrice(tier); }

void PopupCardPurchase::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_PurchaseCurrencyType", _PurchaseCurrencyType);
    f("cardTemplate", cardTemplate);
    f("cardParent", cardParent);
    f("nameText", nameText);
    f("handText", handText);
    f("battingText", battingText);
    f("bowlingText", bowlingText);
    f("priceText", priceText);
    f("currencyIcon", currencyIcon);
    f("buyButton", buyButton);
    f("advertButton", advertButton);
    f("noAdPopupTemplate", noAdPopupTemplate);
    f("rewardPopupTemplate", rewardPopupTemplate);
    f("notEnoughCoinsTemplate", notEnoughCoinsTemplate);
    f.operation("CbOnCoinPurchaseClicked", [this] { CbOnCoinPurchaseClicked(); });
    f.operation("CbOnWatchVideoAdButtonClicked", [this] { CbOnWatchVideoAdButtonClicked(); });
    f.operation("CbOnCloseButtonClicked", [this] { CbOnCloseButtonClicked(); });
    f.operation("CBResult", [this](int index) { CBResult(index); });
}

void PopupCardPurchase::onCreate() {
    Popup::onCreate();
    // The card widget is built early, and SetCard later fills this same one.
    widget();
}

void PopupCardPurchase::onEnable() {
    // While it is open, the popup reports what the product service took.
    listen(MQVIAP::IAPHandler::purchaseSuccessfullWithInfo(),
           [this](const std::string& type, const std::string& name, const std::string& tier) {
               if (!mUiScreenHolderRef) return;
               auto& d = mUiScreenHolderRef->analyticsDictionary;
               // The dictionary belongs to the holder and is shared between events, so it is
               // emptied first. Otherwise keys of an earlier event would be sent with this one.
               d.clear();
               d["ProductType"] = type;
               d["ProductName"] = name;
               d["CardTier"] = tier;
               mq::Analytics::logEvent("ProductPurchased", {d.begin(), d.end()});
           });
}

// Creates the card widget on the first call and returns the same one afterwards. The result is
// null when the template or the parent is not set, so callers have to test it.
CardContainer* PopupCardPurchase::widget() {
    if (cardWidget) return cardWidget.get();
    if (!cardTemplate || !cardParent) return nullptr;
    auto& widget = cardTemplate->instantiate<CardContainer>(cardParent.get());
    if (auto* rect = widget.object().getComponent<mq::RectTransform>()) {
        // Anchors on the parent's two opposite corners with no size difference make the card fill
        // its parent, whatever size that has.
        rect->setAnchors({0, 0}, {1, 1});
        rect->setSizeDelta({0, 0});
        rect->setAnchoredPosition({0, 0});
    }
    widget.object().setLocalScale(mq::Vec3(1));
    cardWidget = &widget;
    return &widget;
}

void PopupCardPurchase::onStart() {
    const auto art = CardContainer::cardArt();
    if (!currencyIcon || !art) return;
    const bool cash = _PurchaseCurrencyType == Constants::CurrencyType::PREMIUM;
    currencyIcon->setSprite(
        CardContainer::spriteNamed(textOr(cash ? art->_PremiumGameCurrencyIcon : art->_IngameCurrencyIcon)));
}

// Keeps the card and the holder for the purchase steps, then fills the texts and the widget. Both
// are stored before the null test, so after a null card offered() returns null and the two buy
// buttons do nothing. Without a tier object the card is shown with no slider sprite.
void PopupCardPurchase::SetCard(UiScreenHolder& holder, const std::shared_ptr<model::Card>& card,
                                const model::TierSpriteScriptabelObject* tierObject) {
    mMycard = card;
    mUiScreenHolderRef = mq::Ref<UiScreenHolder>(&holder);
    if (!card) return;
    if (nameText) nameText->setText(textOr(card->name));
    // A bathand other than 0 reads as right-handed, and the card's type text follows after a
    // space.
    if (handText)
        handText->setText(uiText(card->bathand != 0 ? "card_right_handed" : "card_left_handed") + " " +
                          holder.GetCardTypeText(*card));
    if (battingText) battingText->setText(uiFormat("store_batting", card->batting));
    if (bowlingText) bowlingText->setText(uiFormat("lineup_bowling", card->bowling));
    // The price comes from the tier alone. This one stored value is shown, compared with the
    // balance and logged, so the three cannot differ.
    mCardGameCoinCost = priceOf(card->tier);
    if (priceText) priceText->setText(std::to_string(mCardGameCoinCost));
    if (CardContainer* shown = widget()) {
        std::shared_ptr<mq::Sprite> slider =
            tierObject ? CardContainer::spriteNamed(textOr(tierObject->_TierSliderBgSprite)) : nullptr;
        shown->Setcard(card, holder.GetCardSprite(*card), slider, false);
    }
}

// Looks the card up by id in the user's present on-sale list, because the list may have changed
// since the popup opened. Null means that it cannot be bought now. The pointer is owned by that
// list and should not be kept.
model::Card* PopupCardPurchase::offered() const {
    auto* holder = containerOf(mUiScreenHolderRef);
    if (!holder || !holder->user || !mMycard) return nullptr;
    auto& onSale = holder->user->userIapInventory;
    auto it = findCard(onSale, textOr(mMycard->id));
    return it == onSale.end() ? nullptr : it->get();
}

void PopupCardPurchase::CbOnCoinPurchaseClicked() {
    auto* holder = containerOf(mUiScreenHolderRef);
    // granted_ stops a second purchase after success, and a purchase id that is not empty means
    // one is still under way.
    if (granted_ || !purchaseId_.empty() || !holder || !holder->user || !offered()) return;
    auto* currency = holder->currencyController.get();
    // The currency controller's balance comes first, and the user's own number serves when there
    // is no controller.
    const int coins = currency ? currency->GetCoins() : holder->user->coins;
    // A balance equal to the price is enough: with a price of 500, 500 coins go on to buy and 499
    // open the popup below.
    if (coins < mCardGameCoinCost) {
        mq::Analytics::logEvent("NotEnoughCoins");
        if (!notEnoughCoinsTemplate || !mUiScreenHolderRef) return;
        auto& popup = mUiScreenHolderRef->openPopup<PopupNotEnoughCoins>(*notEnoughCoinsTemplate);
        popup.SetDynamicText("YOU DON'T HAVE ENOUGH COINS TO PURCHASE THIS CARD.", "GET MORE COINS");
        mq::Ref<PopupNotEnoughCoins> opened(&popup);
        mq::Ref<PopupCardPurchase> self(this);
        // Any answer closes the small popup. Answer 1 also ends this one with MORE_COINS, which
        // makes the list open the coin shop. Both are held as references because either may be
        // gone when the answer comes.
        popup.SetResult([opened, self](int answer) {
            if (opened) opened->ClosePopupAbstarct();
            if (self && answer == 1) self->answer(static_cast<int>(Result::MORE_COINS));
        });
        return;
    }
    buy(false);
}

// Starts a rewarded advert and buys without coins when its callback comes. When no advert is
// available, a notice is opened instead and nothing is bought.
void PopupCardPurchase::CbOnWatchVideoAdButtonClicked() {
    if (granted_ || !purchaseId_.empty() || !offered()) return;
    auto* ads = AdvertisingManager::instance();
    if (ads && ads->IsRewardedVideoAdAvailable()) {
        mq::Ref<PopupCardPurchase> self(this);
        ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_1_COMMONCARD_ID, [self](int) {
            // Tested again because time passes while the advert plays: the popup may be gone, or
            // another purchase may have started or finished.
            if (self && !self->granted_ && self->purchaseId_.empty()) self->buy(true);
        });
        return;
    }
    if (!noAdPopupTemplate) return;
    mq::Object* parent = &object();
    // The notice goes under the screen holder if there is one, otherwise under this popup.
    if (mUiScreenHolderRef) parent = &mUiScreenHolderRef->object();
    auto& popup = noAdPopupTemplate->instantiate<NoAdPopup>(parent);
    mq::Ref<NoAdPopup> ref(&popup);
    popup.SetResult([ref](int) {
        if (ref) ref->ClosePopupAbstarct();
    });
}

// Starts a new purchase under a new id. Both members are set before postPurchase, which reads
// them, and a retry calls postPurchase directly so that the id stays the same.
void PopupCardPurchase::buy(bool advert) {
    byAdvert_ = advert;
    purchaseId_ = mq::Store::newPurchaseId();
    postPurchase();
}

void PopupCardPurchase::postPurchase() {
    auto* holder = containerOf(mUiScreenHolderRef);
    if (!holder || !holder->user || !mMycard) return;
    // The request is built from the members on each attempt, so a retry sends the same user, card
    // and payment kind.
    model::StoreCardPurchase purchase;
    purchase.userid = holder->user->id;
    purchase.cardid = mMycard->id;
    purchase.advert = byAdvert_;
    mq::Ref<PopupCardPurchase> self(this);
    // The purchase keeps its id: a retry is paid once.
    ConnectionRetry answers{Constants::serverConnectionError,
                            [self] {
                                if (self) self->postPurchase();
                            },
                            [self] {
                                if (self) self->answer(static_cast<int>(Result::OFFLINE));
                            }};
    // The request and its id are captured by value because they are used after the delay, when
    // this call's locals may be gone.
    run(requests_.sendAfter(
        kPostDelay,
        [purchase, id = purchaseId_](provider::UserProvider& p) {
            p.purchaseId = id;
            p.buyStoreCard(purchase);
        },
        [this](provider::APIRESPONSE code) { onBought(static_cast<int>(code)); }, std::move(answers)));
}

// Finishes a purchase that the server accepted; any other code is left alone here. The state is
// settled first, then the data is saved, then listeners and counters are told, and the
// congratulation comes last because its answer ends the popup.
void PopupCardPurchase::onBought(int code) {
    if (static_cast<provider::APIRESPONSE>(code) != provider::APIRESPONSE::SUCCESS) return;
    auto* holder = containerOf(mUiScreenHolderRef);
    if (!holder || !holder->user || !mMycard) return;
    purchaseId_.clear();
    // Set together with the clearing of the id: the id no longer blocks the buy handlers, so this
    // flag has to do it from now on.
    granted_ = true;
    if (buyButton) buyButton->interactable = false;
    if (advertButton) advertButton->interactable = false;
    // The squad screen marks it new until the player has looked at it.
    holder->AddNewCardId(textOr(mMycard->id));
    if (mUiScreenHolderRef) mUiScreenHolderRef->SavePlayerData();
    // Raised after the save, so that listeners react to a purchase that is already recorded.
    CurrencyController::OnCurrencyUpdateEvent().raise();
    // A card paid for with an advert raises the free-card event. The coin log is for the other
    // case, as no coins were spent on an advert.
    if (byAdvert_) {
        OnFreeAdEvent().raise(kFreeCard);
    } else if (mUiScreenHolderRef) {
        auto& parameters = mUiScreenHolderRef->analyticsDictionary;
        parameters.clear();
        parameters["CoinAmount"] = std::to_string(mCardGameCoinCost);
        parameters["Location"] = "Card Purchased";
        parameters["Balance after earning"] = std::to_string(holder->user->coins);
        mq::Analytics::logEvent("CoinsSpent", {parameters.begin(), parameters.end()});
    }

    // The counters live in the stored preferences and go on counting without an achievements
    // instance; just the calls to it are skipped.
    auto* achievements = GoogleAchievements::Instance();
    const int total = PlayerPrefsPlus::GetInt(kTotalPurchasedKey, 0) + 1;
    PlayerPrefsPlus::StoreData(kTotalPurchasedKey, total);
    const bool legendary = mMycard->tier == static_cast<int>(Tier::LEGENDARY);
    // The stored flag makes this a one-time step, so a second legendary card does not report the
    // first-legendary achievement again.
    if (legendary && PlayerPrefsPlus::GetInt(kFirstLegendaryKey, 0) == 0) {
        PlayerPrefsPlus::StoreData(kFirstLegendaryKey, 1);
        if (achievements) achievements->showAchievement(GPGSIds::achievement_first_legendary_bought);
    }
    // The total has this purchase in it already. The one that brings it to kEleven still adds a
    // step, and the next adds none, though the stored total keeps growing.
    if (total <= kEleven && achievements) achievements->incrementAchievement(GPGSIds::achievement_new_squad_bought, 1);
    if (legendary) {
        // Legendary cards have a count of their own, with the same limit, beside the total above.
        const int legends = PlayerPrefsPlus::GetInt(kLegendCountKey, 0) + 1;
        PlayerPrefsPlus::StoreData(kLegendCountKey, legends);
        if (legends <= kEleven && achievements)
            achievements->incrementAchievement(GPGSIds::achievement_eleven_legendary_bought, 1);
    }
    congratulate();
}

// Needs mMycard to be set, which onBought has checked before it calls this. The popup's own reward
// template is preferred, and the holder's is used when there is none.
void PopupCardPurchase::congratulate() {
    const mq::Template* rewardTemplate =
        rewardPopupTemplate ? rewardPopupTemplate : (mUiScreenHolderRef ? mUiScreenHolderRef->_rewardPopup : nullptr);
    if (!rewardTemplate || !mUiScreenHolderRef) return;
    auto& popup = mUiScreenHolderRef->openPopup<PopupReward>(*rewardTemplate);
    // Stored so that the result callback can close the reward popup before this one answers.
    rewardPopup_ = &popup;
    mq::Ref<PopupCardPurchase> self(this);
    popup.SetResult([self](int result) {
        // Results other than 0 leave both popups open.
        if (!self || result != 0) return;
        if (self->rewardPopup_) self->rewardPopup_->ClosePopupAbstarct();
        // DONE tells the list to rebuild itself and close this popup.
        self->answer(static_cast<int>(Result::DONE));
    });
    popup.SetText("Congratulation You Got " + textOr(mMycard->name) + " Card !!",
                  PopupReward::ShareLocation::SHOP_CARD);
    if (auto* audio = AudioHandler::SharedInstance()) audio->PlaySFxSound(SFXSoundNames::CHARMING_SFX);
}

// The list.

void CardCatlougue::describe(mq::Fields& f) {
    f("_TierButtonParent", _TierButtonParent);
    f("_UiScreenHolderRef", _UiScreenHolderRef);
    // Assigned only when the field gave a sprite, so an absent field does not clear the present
    // one.
    if (auto s = spriteField(f, "_TierButtonSelectedSprite")) _TierButtonSelectedSprite = s;
    f("_LoopScrollRect", _LoopScrollRect);
    f("_PopupCardPurchaseTemplate", _PopupCardPurchaseTemplate);
    f("cardTemplate", cardTemplate);
    f.operation("CbOnTieButtonCliked", [this](std::string type) { CbOnTieButtonCliked(type); });
}

// Points at the user's own on-sale list, not a copy, so it shows changes at once. Null without a
// holder or a user, which callers have to test.
const std::vector<std::shared_ptr<model::Card>>* CardCatlougue::tempAllCcard() const {
    auto* holder = containerOf(_UiScreenHolderRef);
    return holder && holder->user ? &holder->user->userIapInventory : nullptr;
}

void CardCatlougue::InitCardCatlougue() {
    InitCardDictionary();
    // Emptied first so that a second call does not collect the same buttons twice. Children
    // without an image are left out.
    _TierButtonList.clear();
    if (_TierButtonParent)
        for (auto* child : _TierButtonParent->children())
            if (auto* image = child->getComponent<mq::Image>()) _TierButtonList.emplace_back(image);
}

// Sorts the on-sale cards into one list per tier. Each tier from COMMON to LEGENDARY gets an entry
// first, even if it stays empty, and a card with a tier outside that range goes into no list. The
// lists are copies, so this has to run again after the on-sale cards change.
void CardCatlougue::InitCardDictionary() {
    _TierDictionList.clear();
    for (int tier = static_cast<int>(Tier::COMMON); tier <= static_cast<int>(Tier::LEGENDARY); ++tier)
        _TierDictionList[tier] = {};
    if (const auto* onSale = tempAllCcard())
        for (const auto& card : *onSale)
            if (card && _TierDictionList.count(card->tier)) _TierDictionList[card->tier].push_back(card);
}

// Chooses the list to show by the name of the pressed button. Pressing the selected one again does
// nothing, unless _RefreshDisplay is set, which forces one rebuild and is then cleared.
void CardCatlougue::CbOnTieButtonCliked(const std::string& type) {
    if (_RefreshDisplay)
        _RefreshDisplay = false;
    else if (type == _CurrSelectedTier)
        return;
    _CurrSelectedTier = type;
    // Buttons are matched by their object name, which has to equal the type. A null override takes
    // the highlight off the others.
    for (auto& button : _TierButtonList)
        if (button) button->setOverrideSprite(button->object().name() == type ? _TierButtonSelectedSprite : nullptr);
    // Cleared first, so a type that is neither kAll nor a tier name shows an empty list instead of
    // the previous cards.
    mCurrcardList.clear();
    if (type == kAll) {
        // This takes the whole on-sale list, including cards whose tier has no list of its own.
        if (const auto* onSale = tempAllCcard()) mCurrcardList = *onSale;
    } else if (auto tier = mq::enumFromName<Tier>(type)) {
        mCurrcardList = _TierDictionList[static_cast<int>(*tier)];
    }
    fillList();
}

void CardCatlougue::fillList() {
    if (!_LoopScrollRect) return;
    const int cards = static_cast<int>(mCurrcardList.size());
    // Rounds up so that a part-filled last row is counted. With 4 cards in a row, 9 cards give (9
    // + 3) / 4 = 3 rows, and none give 3 / 4 = 0.
    const int rows = (cards + kCardsPerRow - 1) / kCardsPerRow;
    mq::Ref<CardCatlougue> self(this);
    _LoopScrollRect->setup(
        rows, kRowHeight, kRowGap,
        [self](mq::Object& content) -> mq::Object& {
            mq::Object& row = mq::Template::get("economy/store_card_row").instantiate(&content);
            if (self && self->cardTemplate)
                for (int i = 0; i < kCardsPerRow; ++i) {
                    auto& widget = self->cardTemplate->instantiate<CardContainer>(&row);
                    // Set while the row is being made, so that the cells have their agent before
                    // the second function gives them an index.
                    widget.mShopcardAgent = self.get();
                }
            return row;
        },
        [](mq::Object& row, int index) {
            int cell = 0;
            // Turns a row number into card indexes. With 4 cells, row 2 gives its cells 8, 9, 10
            // and 11. Children that are not cards do not use up a number.
            for (auto* child : row.children())
                if (auto* widget = child->getComponent<CardContainer>())
                    widget->ScrollCellIndex(index * kCardsPerRow + cell++);
        });
    // A new list starts at the top, not where the previous one was scrolled to.
    _LoopScrollRect->scrollTo(0);
}

// Shows the card at that index, or hides the cell when the index is past the end. With 9 cards in
// rows of 4, the last row asks for 8 to 11 and just the first cell stays visible. The active state
// is set both ways, so a cell hidden for one index comes back for another.
void CardCatlougue::SetMycard(CardContainer& widget, int index) {
    const bool shown = index >= 0 && index < static_cast<int>(mCurrcardList.size());
    widget.object().setActive(shown);
    if (!shown || !_UiScreenHolderRef) return;
    _UiScreenHolderRef->SetNormalCard(widget, mCurrcardList[static_cast<std::size_t>(index)], false);
}

void CardCatlougue::ShowCardPurchasePopup(const std::shared_ptr<model::Card>& card) {
    if (!_PopupCardPurchaseTemplate || !_UiScreenHolderRef || !card) return;
    auto& popup = _UiScreenHolderRef->openPopup<PopupCardPurchase>(*_PopupCardPurchaseTemplate);
    // Kept so that the result handler can close the popup later.
    mPopupCardPurchaseTemplateRef = &popup;
    const auto art = CardContainer::cardArt();
    // Without the art a null tier sprite is passed, which SetCard accepts.
    popup.SetCard(*_UiScreenHolderRef, card, art ? art->GetTierSprite(card->tier) : nullptr);
    mq::Ref<CardCatlougue> self(this);
    popup.SetResult([self](int result) {
        if (self) self->cbPopupCardPurchaseDelegate(result);
    });
}

// Acts on the popup's answer. The popup does not close itself on DONE, MORE_COINS or OFFLINE; that
// happens here, and the reference is dropped with it.
void CardCatlougue::cbPopupCardPurchaseDelegate(int result) {
    auto close = [this] {
        if (mPopupCardPurchaseTemplateRef) mPopupCardPurchaseTemplateRef->ClosePopupAbstarct();
        mPopupCardPurchaseTemplateRef = {};
    };
    switch (static_cast<PopupCardPurchase::Result>(result)) {
    case PopupCardPurchase::Result::DONE:
        // The tier lists are copies, so they are rebuilt before one is shown again.
        InitCardDictionary();
        // Without this the next call would return early, since the tier has not changed. If none
        // was chosen yet, kAll is used.
        _RefreshDisplay = true;
        CbOnTieButtonCliked(_CurrSelectedTier.empty() ? kAll : _CurrSelectedTier);
        close();
        break;
    case PopupCardPurchase::Result::MORE_COINS:
        // Looks for the shop screen among the parents and, when there is one, moves it to its
        // coins part.
        if (auto* shop = object().getComponentInParent<UIScreenShop>(true)) shop->onShopButtonClick("Coins");
        close();
        break;
    case PopupCardPurchase::Result::OFFLINE: {
        close();
        // The flag is set before the change of screen, so the offline menu loads with it already
        // on.
        Constants::IS_OFFLINE_MODE_ACTIVATED = true;
        auto* screen = _UiScreenHolderRef ? _UiScreenHolderRef->screen(UIScreen::currentScreen) : nullptr;
        if (screen) screen->ChangeScreenWithLoading(UIScreenState::OFFLINE_MAIN_MENU, SceneName::Menu);
        break;
    }
    default:
        break;
    }
}
