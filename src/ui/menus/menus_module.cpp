/*
 * Fills the shared component registry with the menu components, so that a name written in a scene
 * or layout file leads to the class that implements it.
 */
#include "ui/menus/menus_module.h"

#include "platform/scene/component_registry.h"
#include "ui/menus/competition_buttons.h"
#include "ui/menus/confirm_bet_popup.h"
#include "ui/menus/event_banners.h"
#include "ui/menus/game_setting.h"
#include "ui/menus/language_selection.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/match_selection.h"
#include "ui/menus/menu_bar.h"
#include "ui/menus/menu_popups.h"
#include "ui/menus/menu_tutorial.h"
#include "ui/menus/net_practice.h"
#include "ui/menus/play_screen.h"
#include "ui/menus/seasonal_popups.h"
#include "ui/menus/social_popups.h"
#include "ui/menus/sound_settings.h"
#include "ui/menus/stadium_selection.h"
#include "ui/menus/store_locks.h"

// Each class is listed under its own name. The string is what the content files refer to, so it
// must stay as it is when a class is renamed, odd spellings such as UIScreenLanguageSceen
// included, unless those files change too. A name has to be registered before a file that uses it
// is read.
void registerMenusModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<PopupLanguageSelection>("PopupLanguageSelection");
    r.add<GameSettingAudio>("GameSettingAudio");
    r.add<PopupAudioSetting>("PopupAudioSetting");
    r.add<PopupPermissionHandle>("PopupPermissionHandle");
    r.add<UIScreenLanguageSceen>("UIScreenLanguageSceen");
    r.add<CommonLanguagePopup>("CommonLanguagePopup");
    r.add<SelectLanguage>("SelectLanguage");
    r.add<UIScreenMainMenu>("UIScreenMainMenu");
    r.add<UpdateLeagueButton>("UpdateLeagueButton");
    r.add<UpdateScoreButton>("UpdateScoreButton");
    r.add<FacebookConnectPopup>("FacebookConnectPopup");
    r.add<PopupCloudSaveConflict>("PopupCloudSaveConflict");
    r.add<PopupLeagueNotEnoughCoins>("PopupLeagueNotEnoughCoins");
    r.add<UIMenuHUD>("UIMenuHUD");
    // The tour and its steps belong together: MenuFTUE looks for a MenuFtueSlotScript on each
    // object its list names, and an entry whose object has none is reported and dropped.
    r.add<MenuFTUE>("MenuFTUE");
    r.add<MenuFtueSlotScript>("MenuFtueSlotScript");
    r.add<PopupGameSetting>("PopupGameSetting");
    r.add<GameSettingControl>("GameSettingControl");
    r.add<PopupGraphicSetting>("PopupGraphicSetting");
    r.add<PopupMatchChoose>("PopupMatchChoose");
    r.add<UIScreenOfflineMainMenu>("UIScreenOfflineMainMenu");
    r.add<UIScreenStadiumSelection>("UIScreenStadiumSelection");
    r.add<StadiumPrefab>("StadiumPrefab");
    r.add<PopupConfirmBet>("PopupConfirmBet");
    // The screen and the popup each hold the practice pages as a member and pass the fields on to
    // them, so the chooser itself has no entry here.
    r.add<UiScreenNetPracticeMenu>("UiScreenNetPracticeMenu");
    r.add<PopupNetPractice>("PopupNetPractice");
    r.add<UIScreenMainMenuPlay>("UIScreenMainMenuPlay");
    r.add<UIScreenMatchSelection>("UIScreenMatchSelection");
    r.add<DisplayPlayActiveEvent>("DisplayPlayActiveEvent");
    r.add<DisplayHomeActiveEvent>("DisplayHomeActiveEvent");
    r.add<PopupRateUs>("PopupRateUs");
    r.add<PopupNewsScript>("PopupNewsScript");
    r.add<PopupCredit>("PopupCredit");
    r.add<NewtagScript>("NewtagScript");
    r.add<MarketingPopup>("MarketingPopup");
    r.add<GiftingPopup>("GiftingPopup");
    r.add<StadiumPackSelectionHandler>("StadiumPackSelectionHandler");
    r.add<ClassicTeamPackSelectionHandler>("ClassicTeamPackSelectionHandler");
    r.add<PopupDiwali>("PopupDiwali");
    r.add<PopupChristmas>("PopupChristmas");
}
