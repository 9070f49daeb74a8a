// Choosing batsmen and bowlers: the selection popup over the selection cut-scene, and
// what happens once it has written the choice.

#include "ui/match/ui_screen_hud.h"

#include "foundation/constants.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/popup_select_player.h"

namespace {

bool exhibition() { return Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH; }

} // namespace

// Does nothing when the popup asset, the screen holder or the controller is not there, so no
// handler will run either. The handler is a member pointer called later with the popup's result,
// which ties this screen's lifetime to the open popup.
void UIScreenHUD::openSelection(PlayerUIType type, void (UIScreenHUD::*handler)(int)) {
    StateController* c = controller();
    if (!popupPlayerSelect || !_UiScreeenHolder || !c) return;
    // The choice is made over the field alone: a pre-match panel still up (the ground's
    // conditions, whose cut-scene the choice cuts short) would show behind the popup.
    HideAllPanels();
    // The toss may have turned the sides round since the strip was last written.
    UpdateHud();
    // Kept so that closeSelection can close this popup from within the handler.
    refPopupSelectPlayer = &_UiScreeenHolder->openPopup<PopupSelectPlayer>(*popupPlayerSelect);
    refPopupSelectPlayer->Initilize(*c, type);
    refPopupSelectPlayer->SetResult([this, handler](int result) { (this->*handler)(result); });
}

void UIScreenHUD::ShowOpeningBatsmanSelection() {
    openSelection(PlayerUIType::OPENING_BATSMAN, &UIScreenHUD::CbOnOpeningBatsmanSelectio);
}
void UIScreenHUD::ShowSelectUpcomingBatsman() {
    openSelection(PlayerUIType::NEXT_BATSMAN, &UIScreenHUD::CbOnNextBatsmanSelection);
}
void UIScreenHUD::ShowSelectOpeningBowler() {
    openSelection(PlayerUIType::OPENING_BOWLER, &UIScreenHUD::CbOnOpeningBolwerSelection);
}
void UIScreenHUD::ShowSelectNextBowler() { openSelection(PlayerUIType::NEXT_BOWLER, &UIScreenHUD::CbOnBowlerSelction); }
// Opens the same kind of popup as ShowSelectNextBowler; the difference is the handler, which plays
// the entry cut-scene instead of showing the bowler's card.
void UIScreenHUD::ShowExhibitionRunningMatchNextBowler() {
    openSelection(PlayerUIType::NEXT_BOWLER, &UIScreenHUD::CbOnExhibitionNextBowlerSelection);
}

// Must run before a handler starts its own cut-scene: StopCutscene called afterwards would stop
// the new one.
void UIScreenHUD::closeSelection() {
    if (StateController* c = controller()) c->StopCutscene();
    if (refPopupSelectPlayer) refPopupSelectPlayer->ClosePopupAbstarct();
}

void UIScreenHUD::saveRunningMatch() {
    StateController* c = controller();
    if (exhibition() && c && c->exhibitionMatchHandler) c->exhibitionMatchHandler->UpdateCurrentState(*c, false);
}

void UIScreenHUD::playEntryCutscene() {
    StateController* c = controller();
    if (!c) return;
    const bool paid = c->IsPaidTournamentPlaying();
    // The side matters in a paid tournament alone: there a bowling user gets the 99 scene and a
    // batting user the 98 one, while other matches share one entry scene.
    const CutsceneType entry = !paid ? CutsceneType::PLAYERS_ENTRY_CUTSCENE
                               : StateController::IsUserBowling()
                                   ? CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBowling_99
                                   : CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBatting_98;
    c->PlayCutscene(entry, nullptr);
}

// The result is ignored, as the popup has already written the choice. UpdateHud comes last because
// it leaves a row blank for a batsman whose isOnField is not set.
void UIScreenHUD::CbOnOpeningBatsmanSelectio(int) {
    closeSelection();
    if (StateController* c = controller(); c && c->_EventsHandler) c->_EventsHandler->UpdateStrikerNonStrikerOnField();
    playEntryCutscene();
    UpdateHud();
}

void UIScreenHUD::CbOnNextBatsmanSelection(int) {
    saveRunningMatch();
    closeSelection();
    StateController* c = controller();
    // Before play the new batsman comes in with the entry cut-scene; in any other sub-state he
    // walks in as part of the match flow.
    if (c && c->CurrentSubState() == SubState::PREGAME_NextBatsman)
        playEntryCutscene();
    else
        moveTo(SubState::GameDecision_BatsmanWalkingIn);
    UpdateHud();
}

void UIScreenHUD::CbOnOpeningBolwerSelection(int) {
    saveRunningMatch();
    closeSelection();
    moveTo(SubState::PREGAME_OpeningAIBatsman);
    UpdateHud();
}

void UIScreenHUD::CbOnBowlerSelction(int) {
    saveRunningMatch();
    closeSelection();
    moveTo(SubState::GameDecision_ShowBowlerCard);
    UpdateHud();
}

// Unlike CbOnBowlerSelction, this neither stores the running match nor moves the sub-state itself.
void UIScreenHUD::CbOnExhibitionNextBowlerSelection(int) {
    closeSelection();
    playEntryCutscene();
    UpdateHud();
}

void UIScreenHUD::SelectAIBatsman() {
    // Waiting for the end of the frame keeps the sub-state change out of the call that asked for
    // it.
    run(atEndOfFrame([this] { moveTo(SubState::GameDecision_SelectAIBatsman); }));
}
