/*
 * Draws the user's eleven and card counts, opens the card, rule and line-up popups, and saves and
 * posts the user's cards. InitScreen has to succeed first: until it sets mInitialised, opening
 * refreshes nothing and closing posts nothing. Opening and the card popup's answer both refresh in
 * one order: the inventory's dictionary and tier filter, then the strip, then the counts and the
 * entry view. The back, line-up, inventory, customisation and duplicate buttons may pass through
 * an advert before they act.
 */
#include "teams/screens/squad_screen.h"

#include "economy/screens/coin_shop.h"
#include "economy/screens/store_screen.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/card_art.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "online/social/games_service_ids.h"
#include "online/social/google_play_games.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "teams/model/playing_eleven.h"
#include "teams/model/squad_points_logic.h"
#include "teams/screens/card_info_popup.h"
#include "ui/framework/card_container.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/popup_change_line_up.h"

#include <algorithm>

bool UIScreenManageCard::POST_PENDING = false;

namespace {

// Entries 0 to 5 of the eleven go into the first grid, the rest into the second.
constexpr int kEntryFirstGrid = 6;
// These are positions in the menu bar, passed to MainMenuTransitionEvent, so they must follow the
// order of its tabs.
constexpr int kStoreTab = 3, kSquadTab = 2, kHomeTab = 0;

void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}

bool isTopTier(int tier) {
    return tier == static_cast<int>(Constants::TierType::EPIC) ||
           tier == static_cast<int>(Constants::TierType::LEGENDARY);
}

// A list that was never filled counts as empty. One item in any of the five lists is enough to
// make this false and hide the customisation mark.
bool noItemBought(const model::User& user) {
    auto none = [](const auto& list) { return !list || list->empty(); };
    return none(user.boughtballpattern) && none(user.boughtbatpattern) && none(user.boughtflagpattern) &&
           none(user.boughtjerseypattern) && none(user.boughtlogopattern);
}

} // namespace

void SquadRulePopup::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void UIScreenManageCard::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _Playing11ScriptRef, _ManageCardInventoryRef, _FakeParent, _ChangeLineUppopup, _CardInfoPopupTemplate,
              _SquadRulePopupTemplate, _CardTemplateWithoutDrag, _InventoryCardCounText, _AllTier_NewObjectTag,
              _ManageTeam_Entry_Screen_GridMainScreenParent_1, _ManageTeam_Entry_Screen_GridMainScreenParent_2,
              _DuplicateCardIcon, _DuplicateCardIconCustomization, _MoreCoinsButton);
    // The new-card marks of the tier buttons: "TIER:path" each.
    if (const std::string* text = f.text("_NewTagTierObjectList")) {
        // The described list replaces the earlier marks instead of adding to them.
        _NewTagTierObjectList.clear();
        for (auto item : mq::Fields::splitList(*text)) {
            // The first colon splits the entry: "EPIC:Tabs/Mark" gives the tier EPIC and the path
            // Tabs/Mark. A missing colon, an unknown tier name and a path without an object all
            // end in the same error, and only that entry is dropped.
            const auto colon = item.find(':');
            auto tier = colon == std::string_view::npos ? std::nullopt
                                                        : mq::enumFromName<Constants::TierType>(item.substr(0, colon));
            mq::Object* mark = tier ? f.object(item.substr(colon + 1)) : nullptr;
            if (!mark) {
                f.error("_NewTagTierObjectList", "an entry is not \"TIER:path\"");
                continue;
            }
            _NewTagTierObjectList.push_back({static_cast<int>(*tier), mq::Ref<mq::Object>(mark)});
        }
    }
    f.operation("CbOnBackButtonClicked", [this] { CbOnBackButtonClicked(); });
    f.operation("CbOnChnageLineupButtonClicked", [this] { CbOnChnageLineupButtonClicked(); });
    f.operation("CbOnInventoryButtonCliked", [this] { CbOnInventoryButtonCliked(); });
    f.operation("CbOnCharCustomizationClicked", [this] { CbOnCharCustomizationClicked(); });
    f.operation("CbOnDuplicateCardButtonClicked", [this] { CbOnDuplicateCardButtonClicked(); });
    f.operation("CbOnMoreCoinsButtonClicked", [this] { CbOnMoreCoinsButtonClicked(); });
    f.operation("ShowSquadRulePopup", [this] { ShowSquadRulePopup(); });
}

// Set-up, opening and closing.

void UIScreenManageCard::InitScreen() {
    // Each early return here leaves mInitialised false, which is what later keeps OpenAbstart and
    // CloseAbstart from working on a half-made screen.
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    if (!_UiScreeenHolder) return;
    _CardContainer = mq::Ref<model::Container>(_UiScreeenHolder->Container_Ref());
    if (!_CardContainer) {
        mq::log::error("_CardContainer Is Null ");
        return;
    }
    if (_ManageCardInventoryRef) _ManageCardInventoryRef->InitCardDictionary();
    if (_Playing11ScriptRef) _Playing11ScriptRef->Init();
    if (_ManageCardInventoryRef) _ManageCardInventoryRef->Init();
    buildEntryView();
    // Looks cards up in the inventory's tier dictionary, so it comes after InitCardDictionary.
    UpdateNewTagOnTier();
    mInitialised = true;
}

// Call this once only: each call adds new cells to the grids and to the widget list without
// removing earlier ones. InitScreen does so before the first drawing.
void UIScreenManageCard::buildEntryView() {
    if (!_CardTemplateWithoutDrag || !_CardContainer || !_CardContainer->user) return;
    for (int i = 0; i < squad::kElevenSize; ++i) {
        mq::Object* grid = i < kEntryFirstGrid ? _ManageTeam_Entry_Screen_GridMainScreenParent_1.get()
                                               : _ManageTeam_Entry_Screen_GridMainScreenParent_2.get();
        if (!grid) continue;
        // A cell that holds the card widget and takes its touch.
        mq::Object& cell = _CardTemplateWithoutDrag->instantiate(grid);
        cell.setLocalScale(mq::Vec3(1));
        auto* widget = cell.getComponentInChildren<CardContainer>(true);
        if (!widget) continue;
        if (auto* button = cell.getComponent<mq::Button>()) {
            // Drops whatever listeners came with the template, so a tap does only what is set
            // below.
            button->clearListeners();
            mq::Ref<CardContainer> self(widget);
            button->onClick(*this, [this, self] {
                // The widget's card serves only for its id. The tap looks up the current card by
                // that id, and if the user no longer has it, ShowCardInfoPopup gets null and opens
                // nothing.
                if (self && self->_MyCard) ShowCardInfoPopup(liveCard(self->_MyCard->id.value_or("")), true);
            });
        }
        // The order of this list matters: drawEntryView pairs widget i with card i of the eleven.
        mManageTeam_Entry_Screen_CardContainer_List.emplace_back(widget);
    }
    drawEntryView();
}

void UIScreenManageCard::drawEntryView() {
    model::Container* c = container();
    if (!c || !c->user || !_UiScreeenHolder) return;
    const auto& deck = c->user->userDeck;
    for (std::size_t i = 0; i < mManageTeam_Entry_Screen_CardContainer_List.size(); ++i) {
        auto& widget = mManageTeam_Entry_Screen_CardContainer_List[i];
        if (!widget) continue;
        // A shorter eleven leaves the widgets past its end hidden rather than showing old cards.
        if (mq::Object* cell = widget->object().parent()) cell->setActive(i < deck.size());
        // The range is tested again because deck[i] exists only below deck.size(). With nine
        // cards, widgets 0 to 8 are drawn and 9 and 10 stay hidden.
        if (i < deck.size()) _UiScreeenHolder->SetNormalCard(*widget, deck[i], false);
    }
}

// The number shown is the eleven plus the reserves, so 11 and 14 cards read 25. The duplicates are
// not in it and only switch their own mark.
void UIScreenManageCard::drawCounts() {
    model::Container* c = container();
    if (!c || !c->user) return;
    const model::User& user = *c->user;
    if (_InventoryCardCounText)
        _InventoryCardCounText->setText(std::to_string(user.userDeck.size() + user.userInventory.size()));
    show(_DuplicateCardIcon, user.duplicatecardinventory && !user.duplicatecardinventory->empty());
    show(_DuplicateCardIconCustomization, noItemBought(user));
}

void UIScreenManageCard::OpenAbstart() {
    Open();
    // The first brackets fetch the action, the second run it.
    SquadPointAction::actionSquadPoint()();
    if (_UiScreeenHolder && _UiScreeenHolder->MenuHUD)
        mq::Analytics::logEvent("InventoryClicked",
                                {{"InventoryClicked", _UiScreeenHolder->MenuHUD->getSelectedTabName()}});
    if (!mInitialised) return;
    // The flag goes up before the inventory is redrawn and comes down only after the strip has
    // been updated; refreshAfterPopup keeps the same order.
    if (_Playing11ScriptRef) _Playing11ScriptRef->_RefreshDisplay = true;
    if (_ManageCardInventoryRef) {
        _ManageCardInventoryRef->InitCardDictionary();
        // Opening goes back to the unfiltered list, whereas refreshAfterPopup keeps the tier the
        // user had chosen.
        _ManageCardInventoryRef->CbOnTieButtonCliked(ManageCardInventory::kAll);
    }
    if (_Playing11ScriptRef) {
        _Playing11ScriptRef->UpdateCardInfo();
        _Playing11ScriptRef->_RefreshDisplay = false;
    }
    drawCounts();
    // The eleven may have changed anywhere since the last opening (a reply, the other view).
    drawEntryView();
    UpdateNewTagOnTier();
    if (POST_PENDING) postUser();
}

void UIScreenManageCard::CloseAbstart() {
    if (mInitialised) {
        // Leaving for the store posts too, so that the store's next grant reply cannot
        // overwrite a changed eleven; only the exit step and the achievement wait.
        if (mTempNextScreenHolder != UIScreenState::SHOP) {
            OnExitAnimationStarted();
            // squadtypecount is what UpdateModelCards last counted on this object. It is 0 until
            // that has run, so opening and closing the view alone shows no achievement.
            if (squadtypecount == squad::kElevenSize)
                if (auto* games = GoogleAchievements::Instance())
                    games->showAchievement(GPGSIds::achievement_eleven_epic_or_legendary);
        }
        postUser();
    }
    Close();
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    // RemovemyCardFromNewIdList changes the id list only in memory; closing is the point at which
    // it is handed over for saving.
    if (model::Container* c = container())
        if (auto& ids = c->NewCardIdList()) c->SaveNewCardId(*ids);
}

// The reply handler captures nothing and writes only the static flag, so it does not matter
// whether this view is still there when the reply comes. A success also clears a failure left by
// an earlier post.
void UIScreenManageCard::postUser() {
    // Silent: no spinner, no popup. A failure is only noted, and posted again at the next opening.
    requests_.postUserData([](provider::APIRESPONSE code) { POST_PENDING = code != provider::APIRESPONSE::SUCCESS; },
                           {}, BackendRequests::Spinner::None);
}

// Searches the eleven, then the reserves, and gives the first match. Look a card up again after a
// request rather than keeping the result, since a reply replaces the cards.
model::CardRef UIScreenManageCard::liveCard(const std::string& id) const {
    model::Container* c = container();
    if (!c || !c->user) return nullptr;
    for (const auto* list : {&c->user->userDeck, &c->user->userInventory})
        for (const auto& card : *list)
            if (card && card->id.value_or("") == id) return card;
    return nullptr;
}

// Saving the eleven.

void UIScreenManageCard::UpdateModelCards() {
    model::Container* c = container();
    if (!c || !c->user) return;
    model::User& user = *c->user;
    // emplace starts a fresh, empty list, so cards that have left the inventory do not linger; the
    // deck below is rebuilt in the same way and keeps the order of the eleven.
    auto& inventory = user.inventory.emplace();
    for (const auto& card : user.userInventory) inventory.push_back({card->level, card->tier, card->id});
    auto& deck = user.deck.emplace();
    squadtypecount = 0;
    int legendary = 0;
    for (const auto& card : user.userDeck) {
        deck.push_back({card->level, card->tier, card->id});
        if (isTopTier(card->tier)) ++squadtypecount;
        if (card->tier == static_cast<int>(Constants::TierType::LEGENDARY)) ++legendary;
    }
    // Without the test for an empty eleven, 0 == 0 would count as a squad made up wholly of top
    // cards.
    const bool allTop = !user.userDeck.empty() && squadtypecount == static_cast<int>(user.userDeck.size());
    user.inventorycount = static_cast<int>(user.userInventory.size());
    // Saving comes after both lists and inventorycount are filled, since it is these fields that
    // carry the changed squad.
    if (_UiScreeenHolder) _UiScreeenHolder->SavePlayerData();
    auto* games = GoogleAchievements::Instance();
    // The stored key goes from 0 to 1 here, so this branch runs once and not at every later save.
    // The call in CloseAbstart does not consult the key.
    if (allTop && PlayerPrefsPlus::GetInt(Constants::KEY_SQUAD_EPIC_LEGENDARY, 0) == 0) {
        PlayerPrefs::setInt(Constants::KEY_SQUAD_EPIC_LEGENDARY, 1);
        if (games) games->showAchievement(GPGSIds::achievement_eleven_epic_or_legendary);
    }
    if (legendary >= 5 && games) games->incrementAchievement(GPGSIds::achievement_five_legendary_in_squad, 1);
}

// New cards.

bool UIScreenManageCard::IsMyCardIsNewCard(const std::string& id) const {
    model::Container* c = container();
    if (!c) return false;
    const auto& ids = c->NewCardIdList();
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// Removes every occurrence of the id. The marks on the tier buttons stay as they were until
// UpdateNewTagOnTier runs.
void UIScreenManageCard::RemovemyCardFromNewIdList(const std::string& id) {
    model::Container* c = container();
    if (!c) return;
    auto& ids = c->NewCardIdList();
    if (ids) ids->erase(std::remove(ids->begin(), ids->end(), id), ids->end());
}

void UIScreenManageCard::UpdateNewTagOnTier() {
    model::Container* c = container();
    if (!c) return;
    const auto& ids = c->NewCardIdList();
    // No list at all leaves the marks untouched, while an empty list goes on and hides them.
    if (!ids) return;
    show(_AllTier_NewObjectTag, !ids->empty());
    // A tier's mark needs a new card inside that tier's group, but the mark for all tiers needs
    // only a non-empty id list. A new id that is in no group therefore lights the general mark and
    // none of these.
    for (auto& tag : _NewTagTierObjectList) {
        bool any = false;
        if (_ManageCardInventoryRef) {
            auto found = _ManageCardInventoryRef->TierDictionList().find(tag._TierType);
            if (found != _ManageCardInventoryRef->TierDictionList().end())
                for (const auto& card : found->second)
                    if (card && std::find(ids->begin(), ids->end(), card->id.value_or("")) != ids->end()) any = true;
        }
        show(tag._Object, any);
    }
}

// Popups.

void UIScreenManageCard::ShowCardInfoPopup(const model::CardRef& card, bool isfromplaying11) {
    if (!_CardInfoPopupTemplate || !_UiScreeenHolder || !card) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupCardInfo>(*_CardInfoPopupTemplate);
    mPopupcardInfo = mq::Ref<PopupCardInfo>(&popup);
    popup.SetCardInfopopup(card, container(), isfromplaying11);
    // The answer may come after the screen or the popup has gone, so both are held as references
    // that are tested before use.
    mq::Ref<UIScreenManageCard> self(this);
    mq::Ref<PopupCardInfo> opened(&popup);
    popup.SetResult([self, opened](int code) {
        if (!self) return;
        // The refresh runs for each answer, even one that matches no branch below and leaves the
        // popup open, so the views behind it show the cards as they are now.
        self->refreshAfterPopup();
        if (code == kInfoDone || code == kInfoClosed) {
            if (opened) opened->ClosePopupAbstarct();
        } else if (code == kInfoStore) {
            if (opened) opened->ClosePopupAbstarct();
            // The wanted tab is requested before the transition starts, so that the store already
            // has it when it opens.
            UiScreenShopMenu::requestShop(static_cast<int>(UIScreenShop::SHOPTABTYPE::COIN));
            UiScreenHolder::MainMenuTransitionEvent(kStoreTab);
        } else if (code == kInfoOffline) {
            if (opened) opened->ClosePopupAbstarct();
            Constants::IS_OFFLINE_MODE_ACTIVATED = true;
            self->ChangeScreenWithLoading(UIScreenState::OFFLINE_MAIN_MENU, SceneName::Menu);
        }
        // refreshAfterPopup does not touch the new-card marks, so they are brought up to date
        // here.
        self->UpdateNewTagOnTier();
    });
}

void UIScreenManageCard::refreshAfterPopup() {
    if (_Playing11ScriptRef) _Playing11ScriptRef->_RefreshDisplay = true;
    if (_ManageCardInventoryRef) {
        _ManageCardInventoryRef->InitCardDictionary();
        _ManageCardInventoryRef->CbOnTieButtonCliked(_ManageCardInventoryRef->CurrSelectedTier());
    }
    if (_Playing11ScriptRef) {
        _Playing11ScriptRef->UpdateCardInfo();
        _Playing11ScriptRef->_RefreshDisplay = false;
    }
    drawCounts();
    drawEntryView();
}

void UIScreenManageCard::ShowSquadRulePopup() {
    if (!_SquadRulePopupTemplate || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<SquadRulePopup>(*_SquadRulePopupTemplate);
    mSquadRulePopupRef = mq::Ref<SquadRulePopup>(&popup);
    mq::Ref<SquadRulePopup> opened(&popup);
    popup.SetResult([opened](int) {
        if (opened) opened->ClosePopupAbstarct();
    });
}

void UIScreenManageCard::openLineUpPopup() {
    // The container is tested here because it is dereferenced below to make the buttons.
    if (!_ChangeLineUppopup || !_UiScreeenHolder || !container()) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupChangeLineUp>(*_ChangeLineUppopup);
    mPopupChangeLineUpRef = mq::Ref<PopupChangeLineUp>(&popup);
    popup.isOpponentTeam = false;
    popup.InstantiateButton(*container());
    mq::Ref<UIScreenManageCard> self(this);
    mq::Ref<PopupChangeLineUp> opened(&popup);
    popup.SetResult([self, opened](int) {
        // If the screen has gone, nothing more is done, not even closing the popup. Otherwise the
        // strip and the entry view are both redrawn, as a new order shows in each.
        if (!self) return;
        if (self->_Playing11ScriptRef) self->_Playing11ScriptRef->UpdateCardInfo();
        if (opened) opened->ClosePopupAbstarct();
        self->drawEntryView();
    });
}

mq::Task UIScreenManageCard::lineUpAfterAdvert() {
    co_await mq::realSeconds(kLineUpAfterAdvertSeconds);
    openLineUpPopup();
}

// Buttons.

void UIScreenManageCard::throughAdvertGate(int location, std::function<void()> action) {
    auto* ads = AdvertisingManager::instance();
    if (!ads || !ads->CanShowForcedAd()) {
        action();
        return;
    }
    mq::Ref<UIScreenManageCard> self(this);
    ads->ShowMySqadForcedAds(
        [self, action = std::move(action)](int) {
            // The actions capture a bare this, so the test of self is what keeps them from running
            // on a destroyed screen. The callback's number is ignored: the action runs whatever it
            // says.
            if (self) action();
        },
        static_cast<MySquadAdLocation>(location));
}

void UIScreenManageCard::CbOnBackButtonClicked() {
    if (_UiScreeenHolder && _UiScreeenHolder->ISMenuFTUEON_New()) {
        backButtonFunction();
        return;
    }
    throughAdvertGate(static_cast<int>(MySquadAdLocation::BACK_BUTTON), [this] { backButtonFunction(); });
}

// The advert is asked about here as well, because the popup should open at once when there is
// none; the short wait in lineUpAfterAdvert is meant only for the way back from an advert.
void UIScreenManageCard::CbOnChnageLineupButtonClicked() {
    auto* ads = AdvertisingManager::instance();
    if (!ads || !ads->CanShowForcedAd()) {
        openLineUpPopup();
        return;
    }
    throughAdvertGate(static_cast<int>(MySquadAdLocation::CHANGE_LINEUP), [this] { run(lineUpAfterAdvert()); });
}

void UIScreenManageCard::CbOnInventoryButtonCliked() {
    throughAdvertGate(static_cast<int>(MySquadAdLocation::INVENTORY), [this] {
        // The section name is set inside the action, so it changes together with the screen and
        // not while an advert is still showing.
        if (_UiScreeenHolder && _UiScreeenHolder->MenuHUD)
            _UiScreeenHolder->MenuHUD->setSelectedSectionName("INVENTORY");
        ChangeScreenWitoutLoading(UIScreenState::INEVTORY);
    });
}

void UIScreenManageCard::CbOnCharCustomizationClicked() {
    throughAdvertGate(static_cast<int>(MySquadAdLocation::CUSTOMIZE), [this] {
        if (_UiScreeenHolder && _UiScreeenHolder->MenuHUD)
            _UiScreeenHolder->MenuHUD->setSelectedSectionName("CUSTOMIZE");
        ChangeScreenWitoutLoading(UIScreenState::CHARCTER_CUSTOMIZATION);
    });
}

void UIScreenManageCard::CbOnDuplicateCardButtonClicked() {
    throughAdvertGate(static_cast<int>(MySquadAdLocation::DUPLICATE_CARD), [this] {
        if (_UiScreeenHolder && _UiScreeenHolder->MenuHUD)
            _UiScreeenHolder->MenuHUD->setSelectedSectionName("DUPLICATE CARD");
        ChangeScreenWitoutLoading(UIScreenState::DUPLICATE_CARD);
    });
}

void UIScreenManageCard::CbOnMoreCoinsButtonClicked() {
    mq::Analytics::logEvent("Card Shop");
    // Taps are ignored while the store is already open or a transition is playing, so a second tap
    // cannot start another one. The event above is logged either way.
    if (UIScreen::currentScreen != UIScreenState::SHOP && !IsTransistAnimationPlaying()) {
        UiScreenShopMenu::requestShop(static_cast<int>(UIScreenShop::SHOPTABTYPE::CARDS));
        UiScreenHolder::MainMenuTransitionEvent(kStoreTab);
    }
}

// _ScreeName tells which of the two views this object is. The squad view goes home. The editor
// returns to the squad tab if the menu bar's current screen is MANAGE_CARD, and otherwise changes
// to MY_SQUAD. Under any other name nothing happens.
void UIScreenManageCard::backButtonFunction() {
    if (_ScreeName == UIScreenState::MANAGE_CARD) {
        UiScreenHolder::MainMenuTransitionEvent(kHomeTab);
    } else if (_ScreeName == UIScreenState::INEVTORY) {
        const bool fromTab = _UiScreeenHolder && _UiScreeenHolder->MenuHUD &&
                             _UiScreeenHolder->MenuHUD->MainMenuScreenName == UIScreenState::MANAGE_CARD;
        if (fromTab)
            UiScreenHolder::MainMenuTransitionEvent(kSquadTab);
        else
            ChangeScreenWitoutLoading(UIScreenState::MY_SQUAD);
    }
}

// Differs from the button on the screen: when no advert is due, or ISMenuFTUEON_New() holds, it
// goes home from either view. Only after an advert does backButtonFunction choose the target by
// view.
void UIScreenManageCard::onBackPressed() {
    auto* ads = AdvertisingManager::instance();
    if (ads) ads->DestroyBannerAd();
    if (!ads || !ads->CanShowForcedAd() || (_UiScreeenHolder && _UiScreeenHolder->ISMenuFTUEON_New())) {
        UiScreenHolder::MainMenuTransitionEvent(kHomeTab);
        return;
    }
    throughAdvertGate(static_cast<int>(MySquadAdLocation::BACK_BUTTON), [this] { backButtonFunction(); });
}
