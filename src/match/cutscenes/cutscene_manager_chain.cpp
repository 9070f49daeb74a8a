// The pre-match chain of the cut-scene director, and the markers of its pieces.

#include "foundation/constants.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/cutscenes/cutscene_object.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "platform/core/log.h"

namespace {
bool exhibition() { return Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH; }
/// A bowler has finished his over when his legal balls are a non-zero multiple of six.
bool overFinished(int balls) { return balls % 6 == 0; }
} // namespace

// The controller is stored before the first piece starts, because goTo, inPreGame and the
// selection steps reach the match only through refStateController. From here each piece's end
// leads into continueChain, which picks the next one.
void CutsceneManager::CutsceneStadiumView(StateController& controller) {
    refStateController = &controller;
    Constants::CURR_MAIN_CUTSCENE_TYPE = MainCutsceneType::START_UP_MATCH;
    PlayCutscene(CutsceneType::STADIUM_CUTSCENE);
}

// Without a controller the request is dropped silently, so callers need no check of their own but
// also can't tell whether the sub-state was asked for.
void CutsceneManager::goTo(SubState state) {
    if (refStateController) refStateController->RequestSubState(state);
}

// True only when both the controller and its current state exist, so a caller that has tested it
// may use CurrentState() without another null check, as DispatchOnStartCutsceneFinished does.
bool CutsceneManager::inPreGame() const {
    return refStateController && refStateController->CurrentState() &&
           refStateController->CurrentState()->_MyStateName == IngameState::PreGame;
}

// A paid tournament has an entry piece for each side the user can play; other matches share one. A
// new entry type must also be added to the cases of continueChain, or the chain would stop after
// it without ending the pre-game.
CutsceneType CutsceneManager::playersEntryType() const {
    if (refStateController && refStateController->IsPaidTournamentPlaying())
        return Constants::IS_BOWLING_MODE ? CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBowling_99
                                          : CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBatting_98;
    return CutsceneType::PLAYERS_ENTRY_CUTSCENE;
}

void CutsceneManager::playPlayersEntry() { PlayCutscene(playersEntryType()); }

// Maps a finished piece to the step after it. A type without a case, such as PLAYER_SELECTION,
// starts nothing here: the chain then waits for another call, for example from the match screen
// after a choice.
void CutsceneManager::continueChain(CutsceneType finished) {
    switch (finished) {
    case CutsceneType::STADIUM_CUTSCENE:
        PlayCutscene(CutsceneType::TEAM_LIST);
        break;
    case CutsceneType::TEAM_LIST:
        // An exhibition match gets this event later, from afterPitchView, once its toss and pitch
        // view have played.
        if (!exhibition()) ActionGameDecision::UpdatePlayerTexture().raise();
        switch (Constants::CURR_GAME_MODE) {
        case GameMode::EXHIBITION_MATCH:
            // Only the exhibition match can branch to the toss from here; the other modes go to
            // the opening choices or straight to the players' entry.
            HandleResumeMatchBehaviour();
            break;
        case GameMode::WAGER_MATCH:
        case GameMode::LEAGUE:
        case GameMode::ASIA_CUP_2018:
            playerSelectionChoice();
            break;
        default:
            playPlayersEntry();
            break;
        }
        break;
    case CutsceneType::TOSS_CUTSCENE:
        PlayCutscene(CutsceneType::PITCH_VIEW_CUTSCENE);
        break;
    case CutsceneType::PITCH_VIEW_CUTSCENE:
        afterPitchView();
        break;
    case CutsceneType::PLAYERS_ENTRY_CUTSCENE:
    case CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBatting_98:
    case CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBowling_99:
        OnPlayerEntryCutScenended();
        break;
    default:
        break;
    }
}

// Decides who makes the opening choices once the toss is known. The two events go out before the
// controller is checked, so listeners hear them even when no choice can follow.
void CutsceneManager::afterPitchView() {
    ActionGameDecision::UpdatePlayerTexture().raise();
    // The toss is reported as ended only here, after the pitch view that follows it. The pitch
    // view has its own report, raised by the PITCH_FINISHED marker.
    ActionGameDecision::OnStartUpMatchCutsceneEnded().raise(MainCutsceneType::EVENT, CutsceneType::TOSS_CUTSCENE);
    if (!screen) {
        computerOpens();
        return;
    }
    if (!refStateController || !refStateController->_GameData) return;
    Gamedata& g = *refStateController->_GameData;
    // The toss winner's user chooses first for his own side: a bowler when he bowls, an opening
    // batsman when he bats.
    if (Constants::isPlayerWonToss) {
        goTo(Constants::IS_BOWLING_MODE ? SubState::PREGAME_OpeningBowler : SubState::PREGAME_OpeningBatsman);
    } else if (Constants::IS_BOWLING_MODE) {
        // An index of -1 means that the place at the crease is not filled yet, so the computer's
        // batsmen are settled before the user's bowler.
        if (g.strikerBatsmanIndex == -1 || g.nonStrikerBatsmanIndex == -1) {
            goTo(SubState::PREGAME_OpeningAIBatsman);
        } else {
            if (refStateController->_EventsHandler && refStateController->_EventsHandler->IsOverLastBall())
                isBowlerAlreadySelected();
            if (!Constants::IS_EXHIBITION_RESUME_MATCH) goTo(SubState::PREGAME_OpeningBowler);
        }
    } else {
        goTo(SubState::PREGAME_OpeningBatsman);
    }
}

void CutsceneManager::computerOpens() {
    // Without a match screen nobody can choose: the computer picks the openers (and the
    // user's bowler), as the match does with no cut-scenes at all, and the players walk out.
    if (!refStateController || !refStateController->_GameData) return;
    StateController& c = *refStateController;
    Gamedata& g = *c._GameData;
    const bool computerBats = StateController::IsUserBowling();
    // The bowler is picked before the batsmen's sub-state is requested, because this branch
    // returns right after that request and has no later step for it.
    if (computerBats && c.NeedsBowlerForOver() && c._EventsHandler) c._EventsHandler->UpdateAIBowlercardIndex();
    if (computerBats) {
        goTo(SubState::PREGAME_OpeningAIBatsman);
        return;
    }
    // A fresh match, or a resumed one with an empty place, opens with deck indices 0 and 1. A
    // resumed match with both places filled keeps its pair, and the computer picks a batsman only
    // if one of the two is out.
    if (!c.IsResumedMatch() || g.strikerBatsmanIndex < 0 || g.nonStrikerBatsmanIndex < 0)
        g.UpdateStrikerIndex(0, 1);
    else if ((g.striker().isout || g.nonStriker().isout) && c._EventsHandler)
        c._EventsHandler->AISelectNextBatsman(c);
    playPlayersEntry();
}

// Sorts an exhibition match after its team list: a later innings without its batsmen goes to the
// selection, a new match to the toss, and a resumed one to whatever choice is still open before
// the players' entry.
void CutsceneManager::HandleResumeMatchBehaviour() {
    if (!refStateController || !refStateController->_GameData) return;
    StateController& c = *refStateController;
    Gamedata& g = *c._GameData;
    const bool batsmanMissing = g.strikerBatsmanIndex == -1 || g.nonStrikerBatsmanIndex == -1;
    // The first innings is left out on purpose: there, missing batsmen are normal before the toss,
    // and the check for a running game below must decide.
    if (Constants::INNING_INDEX != 0 && batsmanMissing) {
        playerSelectionChoice();
        return;
    }
    const bool running = g.exhibitionChallengeData && g.exhibitionChallengeData->isRunningGameFound;
    if (!running) {
        PlayCutscene(CutsceneType::TOSS_CUTSCENE);
        ActionGameDecision::OnStartUpMatchCutsceneEnded().raise(MainCutsceneType::EVENT,
                                                                CutsceneType::STADIUM_CUTSCENE);
        return;
    }
    if (!screen) {
        computerOpens();
        return;
    }
    EventsHandler* events = c._EventsHandler.get();
    const bool overEnded = events && events->IsOverLastBall();
    // The batsmen change ends after an over, so the one to check is the one who will face the next
    // ball. With striker 3 and non-striker 5, next is 5 when the over has ended and 3 when it has
    // not.
    const int next = overEnded ? g.nonStrikerBatsmanIndex : g.strikerBatsmanIndex;
    const bool nextOut =
        next >= 0 && next < static_cast<int>(g.batsmanContainerList.size()) && g.batsmanContainerList[next].isout;
    auto computerPicksBatsman = [&] {
        if (events) events->AISelectNextBatsman(c);
        if (exhibition() && c.exhibitionMatchHandler) c.exhibitionMatchHandler->UpdateCurrentState(c, false);
    };
    // The user needs a bowler for the new over, but a dismissed computer batsman is replaced
    // first, because isBowlerAlreadySelected may start the players' entry at once.
    if (overEnded && Constants::IS_BOWLING_MODE) {
        if (nextOut) computerPicksBatsman();
        isBowlerAlreadySelected();
        return;
    }
    if (nextOut) {
        if (!Constants::IS_BOWLING_MODE) {
            // The player picks the next batsman first; the match screen plays the entry after it.
            goTo(SubState::PREGAME_NextBatsman);
            return;
        }
        computerPicksBatsman();
    }
    playPlayersEntry();
}

// Asks for the choices that are still open and plays the players' entry when no bowler has to be
// chosen. A batting user always picks his openers first, so that branch never reaches the entry
// here.
void CutsceneManager::playerSelectionChoice() {
    if (!screen) {
        computerOpens();
        return;
    }
    if (!refStateController || !refStateController->_GameData) return;
    StateController& c = *refStateController;
    Gamedata& g = *c._GameData;
    if (!Constants::IS_BOWLING_MODE) {
        goTo(SubState::PREGAME_OpeningBatsman);
        return;
    }
    if (g.oppBowlerIndex == -1) {
        goTo(SubState::PREGAME_OpeningBowler);
        return;
    }
    bool firstRule = false;
    if (g.oppBowlerIndex == 0 && g.oppBowlerIndex < static_cast<int>(g.bowlerContainerList.size()) &&
        overFinished(g.bowlerContainerList[g.oppBowlerIndex].balls)) {
        goTo(SubState::PREGAME_OpeningBowler);
        firstRule = true;
    }
    if (g.strikerBatsmanIndex == -1 || g.nonStrikerBatsmanIndex == -1) {
        goTo(SubState::PREGAME_OpeningAIBatsman);
        if (exhibition() && c.exhibitionMatchHandler) c.exhibitionMatchHandler->UpdateCurrentState(c, false);
    }
    // Once the bowler's panel has been requested the entry is held back, since the players would
    // otherwise walk out while the user is still choosing.
    if (!firstRule) playPlayersEntry();
}

void CutsceneManager::isBowlerAlreadySelected() {
    if (!refStateController || !refStateController->_GameData) return;
    Gamedata& g = *refStateController->_GameData;
    const int index = g.oppBowlerIndex;
    // An index outside the list counts as a bowler with no balls, which leads to the players'
    // entry below instead of reading past the list.
    const int balls =
        index >= 0 && index < static_cast<int>(g.bowlerContainerList.size()) ? g.bowlerContainerList[index].balls : 0;
    // Zero needs its own test because 0 % 6 is also 0. A bowler with 0 or 8 balls goes on to the
    // entry; one with 12 has completed his over, and the next bowler must be chosen.
    if (balls == 0 || !overFinished(balls)) {
        playPlayersEntry();
        return;
    }
    if (!screen) {
        if (refStateController->_EventsHandler) refStateController->_EventsHandler->UpdateAIBowlercardIndex();
        playPlayersEntry();
        return;
    }
    PlayCutscene(CutsceneType::PLAYER_SELECTION);
    goTo(SubState::PREGAME_ExhibitionNextBowler);
}

// With both batsmen in place the players walk out. Otherwise only the computer's pick is
// requested, and the entry is not started from here.
void CutsceneManager::UpdateAIBatsman() {
    if (!refStateController || !refStateController->_GameData) return;
    StateController& c = *refStateController;
    Gamedata& g = *c._GameData;
    if (g.strikerBatsmanIndex != -1 && g.nonStrikerBatsmanIndex != -1) {
        playPlayersEntry();
        return;
    }
    goTo(SubState::PREGAME_OpeningAIBatsman);
    if (exhibition() && c.exhibitionMatchHandler) c.exhibitionMatchHandler->UpdateCurrentState(c, false);
}

// The holder is released first, so onMessage ignores a late marker of the entry piece. Listeners
// of OnStartUpMatchCutsceneEnded get MATCH_START_FINISHED twice on this path: here, and again from
// DispatchOnStartCutsceneFinished, when CURR_CUTSCENE_TYPE is already FINISHED.
void CutsceneManager::OnPlayerEntryCutScenended() {
    refCurrentCutsceneHolder.reset();
    Constants::CURR_CUTSCENE_TYPE = CutsceneType::MATCH_START_FINISHED;
    ActionGameDecision::OnStartUpMatchCutsceneEnded().raise(MainCutsceneType::EVENT,
                                                            CutsceneType::MATCH_START_FINISHED);
    if (exhibition() && refStateController && refStateController->exhibitionMatchHandler)
        refStateController->exhibitionMatchHandler->UpdateCurrentState(*refStateController, false);
    DispatchOnStartCutsceneFinished();
}

void CutsceneManager::DispatchOnStartCutsceneFinished() {
    Constants::CURR_CUTSCENE_TYPE = CutsceneType::FINISHED;
    ActionGameDecision::OnStartUpMatchCutsceneEnded().raise(MainCutsceneType::EVENT,
                                                            CutsceneType::MATCH_START_FINISHED);
    // Only the pre-game is ended here: a match that has already left it (its last player
    // card was answered while the players walked out) is not pushed on a second time.
    if (inPreGame()) {
        States* state = refStateController->CurrentState();
        // Marks the pre-game's first transition as decided before the sub-state is requested, so
        // that the state machine finds the way out of the pre-game open.
        if (!state->transitions.empty()) state->transitions.front().decision->_ChangeState = true;
        goTo(SubState::INGAME_CUTSCENE_FINISHED);
    }
    if (screen) screen->OnCutsceneFinished();
    ActionGameDecision::OnCutsceneFinished().raise();
}

void CutsceneManager::OnCbOnCutsceneObjectCallback_CUTSCENE_TEAM_NAMES() {
    if (screen) screen->UpdateTapToContinuePosition(exhibition() ? TapPosition::FOOTER_MIDDLE : TapPosition::FOOTER_UP);
    goTo(SubState::PREGAME_ShowMatchConditionTeamName);
}

// Turns a marker's text into a step of the match. CutsceneObject::onMarker has already paused the
// piece or reset its speed when the text arrives, so a Resume here takes effect. An unknown text
// does nothing.
void CutsceneManager::onMessage(std::string_view text) {
    if (!refCurrentCutsceneHolder) return;
    CutsceneObject* piece = playingObject();
    StateController* c = refStateController.get();
    const SubState now = c ? c->CurrentSubState() : SubState::None;
    if (text == "TOSS_UI") {
        // The player can call only when a screen is there to show the buttons; otherwise the
        // computer's choice runs and the piece is not paused.
        const bool playersCall = screen && c && c->exhibitionMatchHandler && c->exhibitionMatchHandler->IsPlayersCall();
        Constants::IS_PLAYER_CALLING_TOSS = playersCall;
        OnTossCutscene_IsPlayersCall().raise(playersCall);
        // Cleared before either side of the toss goes on, so the result of an earlier match cannot
        // reach afterPitchView.
        Constants::isPlayerWonToss = false;
        if (playersCall) {
            if (piece) piece->Pause();
            goTo(SubState::PREGAME_ShowTossUI);
        } else if (c && c->exhibitionMatchHandler) {
            c->exhibitionMatchHandler->AIChooseBattingBowling();
        }
    } else if (text == "BATTING_BOWLING_UI") {
        goTo(SubState::PREGAME_BATTING_BOWLING);
        // Without a match screen nobody answers the panel: the toss plays on.
        if (!screen && piece) piece->Resume();
    } else if (text == "MATCH_DETAILS_UI") {
        if (now != SubState::PREGAME_ShowMatchDetailsUI) goTo(SubState::PREGAME_ShowMatchDetailsUI);
    } else if (text == "CUTSCENE_PITCH_CONDITION") {
        goTo(SubState::PREGAME_ShowPitchCondition);
    } else if (text == "CUTSCENE_TEAM_NAMES") {
        OnCbOnCutsceneObjectCallback_CUTSCENE_TEAM_NAMES();
    } else if (text == "STRIKER_CARD") {
        // The same marker serves two moments: the opening batsman's card before the match, and the
        // card of a batsman who comes in during play.
        goTo(inPreGame() ? SubState::PREGAME_ShowOpeningBatsmanCardUI : SubState::GameDecision_ShowBatsManCard);
    } else if (text == "NONSTRIKER_CARD") {
        goTo(SubState::PREGAME_ShowOpeningBatsmanNonStrikerCardUI);
    } else if (text == "BOWLER_CARD") {
        // A bowler's card already shown during play is left alone rather than replaced by the
        // pre-game one.
        if (now != SubState::GameDecision_ShowBowlerCard) goTo(SubState::PREGAME_ShowOpeningBowlerCardUI);
    } else if (text == "CUTSCENE_BATSMAN_STATS") {
        if (screen) {
            screen->EnableSkipButton(true);
            screen->UpdateTapToContinuePosition(TapPosition::MIDDLE_CENTER);
        }
        goTo(SubState::GameDecision_ShowBatsmanStats);
    } else if (text == "CUTSCENE_BATSMAN_FIFTY") {
        if (screen && c) screen->ShowBatsmanCentury(c->Is50Celebration());
    } else if (text == "CUTSCENE_BATSMAN_HUNDRED") {
        if (screen && c) screen->ShowBatsmanCentury(c->IsHundredCelebration());
    } else if (text == "DRS_BATSMAN_DISCUESS") {
        // The skip button goes before the event, so the player can't skip past the discussion
        // while the review puts up its challenge panel.
        if (screen) screen->EnableSkipButton(false);
        OnDrsBatsmanDiscuss().raise();
    } else if (text == "PITCH_FINISHED") {
        ActionGameDecision::OnStartUpMatchCutsceneEnded().raise(MainCutsceneType::EVENT,
                                                                CutsceneType::PITCH_VIEW_CUTSCENE);
        DispatchOnStartCutsceneFinished();
    } else if (text == "PAUSE") {
        // The piece paused itself at this marker to wait for a tap. Without a screen no tap can
        // come, so it runs on.
        if (!screen && piece) piece->Resume();
    }
}
