#include "ui/menus/menus_module.h"

#include "economy/screens/daily_reward.h"
#include "modes/online/screens/exhibition_result.h"
#include "modes/online/screens/exhibition_setup.h"
#include "modes/online/screens/saved_match.h"
#include "modes/online/screens/saved_match_panel.h"
#include "platform/scene/component_registry.h"
#include "teams/model/squad_points_logic.h"
#include "teams/screens/card_info_popup.h"
#include "teams/screens/duplicate_cards.h"
#include "teams/screens/squad_screen.h"
#include "teams/screens/team_carousel.h"
#include "teams/sheets/team_sheet_downloader.h"
#include "ui/menus/confirm_bet_popup.h"
#include "ui/menus/event_banners.h"
#include "ui/menus/game_setting.h"
#include "ui/menus/language_selection.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/match_selection.h"
#include "ui/menus/menu_bar.h"
#include "ui/menus/menu_popups.h"
#include "ui/menus/net_practice.h"
#include "ui/menus/play_screen.h"
#include "ui/menus/seasonal_popups.h"
#include "ui/menus/sound_settings.h"
#include "ui/menus/stadium_selection.h"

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
    r.add<UIMenuHUD>("UIMenuHUD");
    r.add<PopupGameSetting>("PopupGameSetting");
    r.add<GameSettingControl>("GameSettingControl");
    r.add<PopupGraphicSetting>("PopupGraphicSetting");
    r.add<PopupDailyReward>("PopupDailyReward");
    r.add<DailyRewardSlot>("DailyRewardSlot");
    r.add<PopupMatchChoose>("PopupMatchChoose");
    r.add<UIScreenOfflineMainMenu>("UIScreenOfflineMainMenu");
    r.add<UIScreenExhibitionMatch>("UIScreenExhibitionMatch");
    r.add<UIScreenExhibitionResult>("UIScreenExhibitionResult");
    r.add<PopupExhibitionMatchConflict>("PopupExhibitionMatchConflict");
    r.add<UIExhibitionMatchOverPanel>("UIExhibitionMatchOverPanel");
    r.add<SquadPointsLogic>("SquadPointsLogic");
    r.add<CountryTeamChanger>("CountryTeamChanger");
    r.add<ClubTeamChanger>("ClubTeamChanger");
    r.add<UIScreenStadiumSelection>("UIScreenStadiumSelection");
    r.add<StadiumPrefab>("StadiumPrefab");
    r.add<PopupConfirmBet>("PopupConfirmBet");
    r.add<MainMenuExhibitionHandler>("MainMenuExhibitionHandler");
    r.add<DisplayExihitionData>("DisplayExihitionData");
    r.add<TeamSheetDownloader>("TeamSheetDownloader");
    r.add<UIScreenAssetUpdate>("UIScreenAssetUpdate");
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
    r.add<PopupDiwali>("PopupDiwali");
    r.add<PopupChristmas>("PopupChristmas");
    r.add<UIScreenManageCard>("UIScreenManageCard");
    r.add<Playing11Script>("Playing11Script");
    r.add<ManageCardInventory>("ManageCardInventory");
    r.add<PageScript>("PageScript");
    r.add<SquadRulePopup>("SquadRulePopup");
    r.add<PopupCardInfo>("PopupCardInfo");
    r.add<PopUpSell>("PopUpSell");
    r.add<popUpSellCardNotification>("popUpSellCardNotification");
    r.add<PopupInstantPurchaseCard>("PopupInstantPurchaseCard");
    r.add<DuplicateCardUiscreen>("DuplicateCardUiscreen");
    r.add<DuplicateCardSlot>("DuplicateCardSlot");
}
