// Gallery pages of the match screen: the display over a ground in the middle of an
// innings, each pre-match panel of the toss and the conditions, a player card, and the
// match screen's popups, all over the ground as the player sees them.

#include "foundation/constants.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_manager.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "playtest/gallery.h"
#include "playtest/gallery_hud_stage.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/match_popups.h"
#include "ui/match/popup_fielding_selection.h"
#include "ui/match/popup_score_board.h"
#include "ui/match/popup_select_player.h"
#include "ui/match/pre_match_panels.h"
#include "ui/match/ui_screen_hud.h"

#include <functional>
#include <tuple>

namespace playtest {

namespace {

// Registers pictures of the match screen with the gallery during static initialisation; each page
// is a folder, a name and a function that runs later to take the shot. The pages all go through
// hudPage, which stages a match part way through an innings, lets the page's fill step alter it,
// waits and shoots. Fill steps work through the static settings in Constants, the match data
// behind the controller, and calls on the screen or a popup. Settings and data are written before
// the call that displays them, and kSettleSeconds separates that last call from the shot.
constexpr double kSettleSeconds = 0.6;

// The order matters: showScreen() starts an innings of its own, so exhibition() and midInnings()
// must follow it, and InitHud() must follow them to show their figures. The page function keeps
// its own copy of fill, because it runs after the registering call has returned. The stage is a
// local of that function, so each shot gets a new one, and it lasts until the picture is taken.
template <class F>
GalleryPage hudPage(std::string folder, std::string name, F fill) {
    return {std::move(folder), std::move(name), [fill](GalleryShot& shot) {
                HudStage stage(shot);
                stage.showScreen();
                // The screen's start set a fresh innings up; the page's own takes its place.
                stage.match->exhibition();
                stage.match->midInnings();
                stage.hud->InitHud();
                fill(stage);
                shot.wait(kSettleSeconds);
                shot.shoot("");
            }};
}

// The lambda is called on the spot; registering is its side effect, and the returned value only
// gives the initialiser something to store. No stage or template is touched at this point, since
// that work sits inside the fill steps.
const bool registered = [] {
    addGalleryPage(hudPage("screens", "hud_batting", [](HudStage& s) {
        s.hud->EnableTapButton(true);
        s.hud->EnablePauseFunctionnality(true);
    }));
    addGalleryPage(hudPage("screens", "hud_bowling", [](HudStage& s) {
        // hudPage filled the display before this flag was set, so InitHud() runs a second time to
        // show the match from the bowling side.
        Constants::IS_BOWLING_MODE = true;
        s.hud->InitHud();
        s.hud->EnableTapButton(true);
        s.hud->EnablePauseFunctionnality(true);
    }));
    // The batting controls as the ball comes down, under each control: the dial with the stroke
    // buttons, and the swipe's loft switch, each with the defence button.
    addGalleryPage(hudPage("screens", "hud_batting_joystick", [](HudStage& s) {
        // The control type is set before the run-up is requested further down, because that
        // request makes the screen show its controls.
        Constants::SetCurrentGamePlayControlModeType(static_cast<int>(Constants::GameplayControlType::JOYSTICK));
        mq::Object& controls =
            mq::Template::get("match/batting_controls").instantiate(s.hud->_Button_Shot_Joystick.get());
        // The super bat button arrives with the batting controls but belongs in the display's own
        // slot for it. If either the button or the slot is not found, nothing is moved and the
        // page is still shot.
        if (mq::Object* superBat = controls.find("SuperBat"))
            if (mq::Object* place = s.hud->object().find("All/Hud/Buttons/SuperBat")) superBat->setParent(place, false);
        // The bowler runs in: the screen shows the controls itself.
        StateController& c = *s.match->controller;
        // The in-game state is made current before its sub state is requested. The defence button
        // is placed last, once the controls it sits beside are up.
        c.CurrentState(c.Machine().inGameState.get());
        c.RequestSubState(SubState::INGAME_StartBowling);
        s.hud->SetDefenceButtonPositon();
    }));
    addGalleryPage(hudPage("screens", "hud_batting_swipe", [](HudStage& s) {
        // Unlike the joystick page, this one instantiates no controls of its own and relies on the
        // control type and the same two state steps.
        Constants::SetCurrentGamePlayControlModeType(static_cast<int>(Constants::GameplayControlType::SWIPE));
        StateController& c = *s.match->controller;
        c.CurrentState(c.Machine().inGameState.get());
        c.RequestSubState(SubState::INGAME_StartBowling);
        s.hud->SetDefenceButtonPositon();
    }));
    addGalleryPage(hudPage("screens", "hud_toss_call", [](HudStage& s) {
        // The display's parent is switched off first, so that the panel stands alone over the
        // ground. The other panel pages begin the same way.
        s.hud->EnbaleHUDParent(false);
        s.hud->ShowTossSelectionUI();
    }));
    addGalleryPage(hudPage("screens", "hud_toss_won", [](HudStage& s) {
        s.hud->EnbaleHUDParent(false);
        Constants::isPlayerWonToss = true;
        s.hud->ShowBattingBowlingSelectionUI();
    }));
    addGalleryPage(hudPage("screens", "hud_toss_lost", [](HudStage& s) {
        s.hud->EnbaleHUDParent(false);
        Constants::isPlayerWonToss = false;
        // After a lost toss the choice is the other side's, so its outcome has to be set too
        // before the panel is shown: here the player bowls.
        Constants::IS_BOWLING_MODE = true;
        s.hud->ShowBattingBowlingSelectionUI();
    }));
    addGalleryPage(hudPage("screens", "hud_match_condition", [](HudStage& s) {
        s.hud->EnbaleHUDParent(false);
        s.hud->ShowMatchConditionAndTeamNames();
    }));
    // A wager's card: the stake in its own currency and the prize in coins.
    for (const auto& [name, coins, cash] :
         {std::tuple{"hud_match_condition_wager", 100, 0}, std::tuple{"hud_match_condition_wager_cash", 0, 5}})
        addGalleryPage(hudPage("screens", name, [coins, cash](HudStage& s) {
            // The amounts are captured by copy, as the list they come from is gone when the page
            // is shot. The coin page gets a stake of 100 coins and 0 cash, so the test below picks
            // a prize of 190; the cash page gets 0 coins and 5 cash, so it picks 1500. The cash
            // prize is 0 on both, which leaves the prize in coins.
            s.hud->EnbaleHUDParent(false);
            Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
            Constants::CURR_INGAME_BET_AMOUNT = coins;
            Constants::CURR_PREMIUM_BET_AMOUNT = cash;
            Constants::CURR_INGAME_BET_WIN_AMOUNT = coins != 0 ? 190 : 1500;
            Constants::CURR_PREMIUM_BET_WIN_AMOUNT = 0;
            s.hud->ShowMatchConditionAndTeamNames();
        }));
    addGalleryPage(hudPage("screens", "hud_pitch_condition", [](HudStage& s) {
        s.hud->EnbaleHUDParent(false);
        s.hud->ShowPitchCondition();
    }));
    addGalleryPage(hudPage("screens", "hud_squads", [](HudStage& s) {
        s.hud->EnbaleHUDParent(false);
        s.hud->ShowSquadDetaulsUI();
    }));
    addGalleryPage(hudPage("screens", "hud_match_details", [](HudStage& s) {
        s.hud->EnbaleHUDParent(false);
        s.hud->ShowMatchDetaulsUI();
    }));
    addGalleryPage(hudPage("screens", "hud_player_card", [](HudStage& s) {
        s.hud->EnbaleHUDParent(false);
        s.hud->ShowPlayerCard(false);
    }));
    addGalleryPage(hudPage("screens", "hud_player_card_bowler", [](HudStage& s) {
        s.hud->EnbaleHUDParent(false);
        // The argument alone separates this page from the one before: true asks for the bowler's
        // card, false for the batsman's.
        s.hud->ShowPlayerCard(true);
    }));
    addGalleryPage(hudPage("screens", "hud_skip_prompt", [](HudStage& s) {
        s.hud->EnbaleHUDParent(false);
        s.hud->EnableSkipButton(true);
    }));
    addGalleryPage(hudPage("popups", "hud_select_openers", [](HudStage& s) {
        auto& p = mq::Template::get("hud/select_player_popup").instantiate<PopupSelectPlayer>(&s.holder->object());
        // Both places at the crease are pointed back at batsman 0 before the popup is filled,
        // replacing the pair left by the innings in progress.
        s.match->controller->_GameData->UpdateStrikerIndex(0, 0);
        p.Initilize(*s.match->controller, PlayerUIType::OPENING_BATSMAN);
        // The striker, then the non-striker, among those who have not batted.
        p.OnButtonClicked(3);
        p.OnButtonClicked(4);
    }));
    addGalleryPage(hudPage("popups", "hud_select_next_batsman", [](HudStage& s) {
        auto& g = *s.match->controller->_GameData;
        // The first two batsmen are marked out, with their scores, before Initilize() reads the
        // match through the controller. The press on entry 4 comes afterwards, so the popup is
        // shown with a choice made.
        g.batsmanContainerList[0].isout = true;
        g.batsmanContainerList[0].run = 12;
        g.batsmanContainerList[0].ball = 9;
        g.batsmanContainerList[1].isout = true;
        g.batsmanContainerList[1].run = 4;
        g.batsmanContainerList[1].ball = 7;
        auto& p = mq::Template::get("hud/select_player_popup").instantiate<PopupSelectPlayer>(&s.holder->object());
        p.Initilize(*s.match->controller, PlayerUIType::NEXT_BATSMAN);
        p.OnButtonClicked(4);
    }));
    addGalleryPage(hudPage("popups", "hud_select_opening_bowler", [](HudStage& s) {
        Constants::IS_BOWLING_MODE = true;
        auto& p = mq::Template::get("hud/select_player_popup").instantiate<PopupSelectPlayer>(&s.holder->object());
        p.Initilize(*s.match->controller, PlayerUIType::OPENING_BOWLER);
        p.OnButtonClicked(8);
    }));
    // The field popup of a bowling side, with the next field chosen.
    addGalleryPage(hudPage("popups", "hud_field_change", [](HudStage& s) {
        Constants::IS_BOWLING_MODE = true;
        // The fielder manager belongs to an object in the shot's world, and the local is only a
        // reference to it, so it is still there for the popup when this step has returned.
        auto& fielders = s.shot.world.create("Fielders").addComponent<match::FielderManager>();
        auto& p =
            mq::Template::get("hud/fielding_selection_popup").instantiate<PopupFieldingSelction>(&s.holder->object());
        p.InitFieldingSelction(fielders, *s.match->controller);
        p.CbOnArrowClicked(1);
    }));
    addGalleryPage(hudPage("popups", "hud_select_next_bowler", [](HudStage& s) {
        Constants::IS_BOWLING_MODE = true;
        auto& p = mq::Template::get("hud/select_player_popup").instantiate<PopupSelectPlayer>(&s.holder->object());
        p.Initilize(*s.match->controller, PlayerUIType::NEXT_BOWLER);
        p.OnButtonClicked(6);
    }));
    addGalleryPage(hudPage("popups", "hud_pause", [](HudStage& s) {
        auto& p =
            mq::Template::get("hud/exhibition_pause_popup").instantiate<PopupExhibitionPause>(&s.holder->object());
        // The controller is attached first, since UpdateHUD() takes no arguments and has no other
        // source for the match here.
        p.AttchStateController(*s.match->controller);
        p.UpdateHUD();
    }));
    addGalleryPage(hudPage("popups", "hud_scorecard", [](HudStage& s) {
        auto& g = *s.match->controller->_GameData;
        // The record is emptied first, so that nothing midInnings() wrote for this batsman mixes
        // with the dismissal below. The second batsman's record is not emptied and keeps whatever
        // is not overwritten.
        g.batsmanContainerList[0] = {};
        g.batsmanContainerList[0].isout = true;
        g.batsmanContainerList[0].isOutByCatch = true;
        g.batsmanContainerList[0].catchFielderName = "Tom Reyes";
        g.batsmanContainerList[0].bowlerName = "Kyle Brandt";
        g.batsmanContainerList[0].run = 12;
        g.batsmanContainerList[0].ball = 9;
        g.batsmanContainerList[0].runsInOvers = 18;
        g.batsmanContainerList[0].outInOver = 11;
        g.batsmanContainerList[1].isout = true;
        g.batsmanContainerList[1].isRUNOUT = true;
        // A run-out has no catcher; the fielder's name goes into the same field a catch uses, and
        // the flag above tells the two apart. No bowler is named for it.
        g.batsmanContainerList[1].catchFielderName = "Sam Okafor";
        g.batsmanContainerList[1].run = 4;
        g.batsmanContainerList[1].ball = 7;
        g.batsmanContainerList[1].runsInOvers = 26;
        g.batsmanContainerList[1].outInOver = 15;
        // This list holds batsmen who are out, while the next holds those who have come in, out or
        // not: 0 and 1 are in both, 2 and 3 are still batting.
        g.outBatsmanList = {0, 1};
        g.onFieldBatsmanList = {0, 1, 2, 3};
        g._ExtraRun = 1;
        g.bowlerIndexes = {8, 9, 8};
        g.bowlerContainerList[9].balls = 9;
        g.bowlerContainerList[9].runs = 16;
        g.bowlerContainerList[9].wickets = 1;
        auto& p = mq::Template::get("hud/scoreboard_popup").instantiate<PopupScoreBoard>(&s.holder->object());
        p.UpdateExhibitinoMatchSummery(*s.match->controller, true);
    }));
    addGalleryPage(hudPage("popups", "hud_result", [](HudStage& s) {
        s.hud->EnbaleHUDParent(false);
        // The result and the target are both in place before ShowWinningPopup(), which is given
        // neither as an argument.
        Constants::EXHIBITION_MATCH_WON = 0;
        s.match->controller->_GameData->TotalChallengeRuns = 46;
        s.hud->ShowWinningPopup();
    }));
    addGalleryPage(hudPage("popups", "hud_player_of_the_match", [](HudStage& s) {
        s.hud->EnbaleHUDParent(false);
        s.hud->ShowWinningPopup();
        // The winning popup is reached through the screen, so ShowWinningPopup() has to come
        // first. If it leaves no popup, the name is skipped and the shot is still taken.
        if (s.hud->mPopupWinning) s.hud->mPopupWinning->ShowManofThematch("Dev Sharma");
    }));
    addGalleryPage(hudPage("popups", "hud_exit_match", [](HudStage& s) {
        mq::Template::get("hud/exit_match_popup").instantiate<ExitMatchPopup>(&s.holder->object());
    }));
    return true;
}();

} // namespace

} // namespace playtest
