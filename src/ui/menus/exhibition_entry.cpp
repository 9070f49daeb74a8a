/*
 * Takes the player from the match chooser to an exhibition's set-up screen or back into a saved
 * match. ShowMatchChoosePopup hands the answer to OnMatchChosen, which either leaves for the offer
 * or the store, or writes the kind of match into Constants and calls SavedMatchCheck. That goes
 * straight to the set-up or, through ShowConflictPopup, asks first and then takes the
 * forced-advert step. The save file and the set-up screen both follow
 * Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER, so the flag must be set before either is looked up.
 */
#include "ui/menus/exhibition_entry.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/save_game_system.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "modes/online/screens/saved_match.h"
#include "platform/core/fields.h"
#include "platform/device/analytics.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/forced_advert.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/menu_bar.h"

#include <string>

namespace {

// Answers of the saved-match popup. They share their values with the chooser's kAgainstComputer
// and kAgainstPlayer but have nothing to do with them.
constexpr int kResume = 0, kNewMatch = 1;
constexpr int kStoreTab = 3;

const char* currentSave() {
    return Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER ? Constants::EXHIBITION_MATCH_DATA_FILE
                                                       : Constants::EXHIBITION_MATCH_PvP_DATA_FILE;
}

UIScreenState setUpScreen() {
    return Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER ? UIScreenState::EXHIBITION_MATCH
                                                       : UIScreenState::EXHIBITION_OPPONENT_FIND;
}

UIMenuHUD* menuBar(UIScreen& screen) {
    return screen._UiScreeenHolder ? dynamic_cast<UIMenuHUD*>(screen._UiScreeenHolder->MenuHUD.get()) : nullptr;
}

} // namespace

void ExhibitionEntry::describe(mq::Fields& f) {
    f("PopupMatchChoose", popupMatchChoose);
    f("PopupExhibitionMatchConflict", popupMatchConflict);
}

void ExhibitionEntry::ShowMatchChoosePopup(UIScreen& screen) {
    // A live refPopupMatchChoose means the chooser is already open, so a second tap opens no
    // second one.
    if (!popupMatchChoose || !screen._UiScreeenHolder || refPopupMatchChoose) return;
    auto& popup = screen._UiScreeenHolder->openPopup<PopupMatchChoose>(*popupMatchChoose);
    refPopupMatchChoose = mq::Ref<PopupMatchChoose>(&popup);
    // Closed with nothing chosen, the player is back on the tab he came from: the bar names
    // no section any more.
    popup.OnDismissed = [this, self = mq::Ref<UIScreen>(&screen)] {
        refPopupMatchChoose = {};
        if (!self) return;
        if (auto* bar = menuBar(*self)) bar->setSelectedSectionName("");
    };
    popup.SetResult([this, self = mq::Ref<UIScreen>(&screen)](int answer) {
        if (!self) return;
        if (refPopupMatchChoose) refPopupMatchChoose->ClosePopupAbstarct();
        refPopupMatchChoose = {};
        OnMatchChosen(*self, answer);
    });
}

void ExhibitionEntry::OnMatchChosen(UIScreen& screen, int answer) {
    if (answer == kSpecialOffer) {
        if (auto* bar = menuBar(screen)) bar->selectedSectionName = "SPECIAL OFFER";
        mq::Analytics::logEvent("SPECIAL REWARDS BUTTON");
        screen.ChangeScreenWitoutLoading(UIScreenState::SPECIALOFFER_ADS);
        return;
    }
    // Both store answers open the same tab; without a menu bar they do nothing.
    if (answer == kStoreBooster || answer == kStoreCash) {
        if (auto* bar = menuBar(screen)) bar->onTabClick(kStoreTab);
        return;
    }
    // An exhibition chosen here is a plain one, never an earlier fixture or cup match.
    Constants::IS_ASIA_2018_EVENT = false;
    if (model::Container* c = containerOf(screen._UiScreeenHolder)) {
        if (!c->exhibitionData) c->exhibitionData = std::make_shared<model::ExhibitionChallengeData>();
        c->exhibitionData->_ExhibitionType = ExhibitionType::NORMAL;
    }
    // Answer 0 gives true, and any other value that gets this far gives false. SavedMatchCheck
    // reads the flag through currentSave and setUpScreen, so it has to come after this line.
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = answer == kAgainstComputer;
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    SavedMatchCheck(screen);
}

void ExhibitionEntry::SavedMatchCheck(UIScreen& screen) {
    // Without the conflict template the question cannot be asked: the set-up opens and the save is
    // left as it is.
    if (SaveGameSystem::DoesSaveGameExist(currentSave()) && popupMatchConflict) {
        ShowConflictPopup(screen);
        return;
    }
    screen.ChangeScreenWitoutLoading(setUpScreen());
}

void ExhibitionEntry::ShowConflictPopup(UIScreen& screen) {
    const std::string save = currentSave();
    // Tested again because this method is public and can be reached without SavedMatchCheck.
    if (!SaveGameSystem::DoesSaveGameExist(save) || !screen._UiScreeenHolder || !popupMatchConflict) {
        screen.ChangeScreenWitoutLoading(setUpScreen());
        return;
    }
    auto& popup = screen._UiScreeenHolder->openPopup<PopupExhibitionMatchConflict>(*popupMatchConflict);
    refPopupMatchConflict = mq::Ref<Popup>(&popup);
    // A save that exists but does not load still gets the question, only without the details of
    // its match.
    if (auto snapshot = SaveGameSystem::LoadGame<model::ExhibitionMatchData>(save))
        popup.UpdateExhibitionData(*snapshot);
    // The save's name is captured by value, so a new match deletes the file the question was about
    // even if the flag in Constants changes while the popup or the advert is up.
    popup.SetResult([this, self = mq::Ref<UIScreen>(&screen), save](int answer) {
        if (!self) return;
        if (refPopupMatchConflict) refPopupMatchConflict->ClosePopupAbstarct();
        refPopupMatchConflict = {};
        // Any other answer just closes the popup and keeps the save.
        if (answer != kResume && answer != kNewMatch) return;
        index = answer;
        afterForcedAdvert(&AdvertisingManager::ShowExhibitionForcedAds,
                          index == kNewMatch ? ExhibitionAdLocation::PLAYER_MODE : ExhibitionAdLocation::MATCH_RESUME,
                          [this, self, save] {
                              if (!self) return;
                              if (index == kNewMatch) {
                                  // Deleted only here, after the advert step, so the save is still
                                  // there for as long as the new match has not really begun.
                                  SaveGameSystem::DeleteSaveGame(save);
                                  self->ChangeScreenWitoutLoading(setUpScreen());
                              } else {
                                  // OnMatchChosen is not the only way to this popup, so the
                                  // resumed match sets its mode itself, before the scene change.
                                  Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
                                  self->ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame);
                              }
                          });
    });
}
