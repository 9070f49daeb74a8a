/*
 * Gathers the registration of the match screen's component types in one call. Some types are added
 * here directly under a text name, while whole families are left to the register functions of
 * their own headers. The direct additions all go to the one shared registry.
 */
#include "ui/match/match_ui_module.h"

#include "platform/scene/component_registry.h"
#include "ui/match/hud_info_panels.h"
#include "ui/match/in_game_ftue.h"
#include "ui/match/inagame_card_display.h"
#include "ui/match/innings_summary.h"
#include "ui/match/light_blink.h"
#include "ui/match/match_details_viewer.h"
#include "ui/match/match_popups.h"
#include "ui/match/net_practice_hud.h"
#include "ui/match/pause_menus.h"
#include "ui/match/popup_change_line_up.h"
#include "ui/match/popup_fielding_selection.h"
#include "ui/match/popup_man_hatten.h"
#include "ui/match/popup_partner_ship.h"
#include "ui/match/popup_retry.h"
#include "ui/match/popup_score_board.h"
#include "ui/match/popup_select_player.h"
#include "ui/match/popup_wagon_wheel.h"
#include "ui/match/popup_worm.h"
#include "ui/match/pre_match_panels.h"
#include "ui/match/rain_panels.h"
#include "ui/match/replay_panel.h"
#include "ui/match/review_panels.h"
#include "ui/match/scorecard_rows.h"
#include "ui/match/tap_to_continue_position.h"
#include "ui/match/ui_screen_hud.h"

// A new component of the match screen needs an entry here or in one of the functions called below,
// or the registry will not know its name.
void registerMatchUiModule() {
    // Held by reference, so that the additions reach the shared registry itself and not a copy.
    auto& r = mq::ComponentRegistry::shared();
    // The text is the name that content files use for the type. It is independent of the class
    // name as far as the compiler is concerned: renaming a class, or tidying an odd spelling such
    // as ManahttenSlotScript, must not change the text unless the content changes with it.
    r.add<UIScreenHUD>("UIScreenHUD");
    r.add<ReplayPanel>("ReplayPanel");
    r.add<LightBlink>("LightBlink");
    r.add<UICutsceneToss>("UICutsceneToss");
    r.add<UIMatchConditionTeamName>("UIMatchConditionTeamName");
    r.add<UIPitchCondition>("UIPitchCondition");
    r.add<UIMatchSquads>("UIMatchSquads");
    r.add<PopupSelectPlayer>("PopupSelectPlayer");
    r.add<ExitMatchPopup>("ExitMatchPopup");
    r.add<PopupScoreBoard>("PopupScoreBoard");
    r.add<PopupRetry>("PopupRetry");
    r.add<PopupManHatten>("PopupManHatten");
    r.add<ManahttenSlotScript>("ManahttenSlotScript");
    r.add<PopupPartnerShip>("PopupPartnerShip");
    r.add<PopupWORM>("PopupWORM");
    r.add<PopupWagonWheel>("PopupWagonWheel");
    r.add<PopupWinningAndManOfTheMatch>("PopupWinningAndManOfTheMatch");
    r.add<PopupFieldingSelction>("PopupFieldingSelction");
    r.add<TapToContinuePosition>("TapToContinuePosition");
    registerReviewPanels();
    registerInfoPanels(r);
    registerMatchDetailsViewer();
    registerPauseMenus();
    registerLineUpPopup();
    registerRainPanels();
    registerCardDisplay();
    mq::ComponentRegistry::shared().add<NetPracticeHud>("NetPracticeHud");
    r.add<InGameFTUE>("InGameFTUE");
    registerScorecardRows();
    registerInningsSummary();
}
