/*
 * Runs the pre-game as a chain of sub states. Once the game is loaded, PreGameInitDelegate
 * requests the first visible step, and SetSubStateTransition does the entry work of each one after
 * it. A step hands over to a presentation hook or a cut-scene callback; where an optional hook is
 * unset, it requests the next sub state itself or takes the path without cut-scenes. The chain
 * ends when leave flags the first transition of the current state.
 */
#include "foundation/constants.h"
#include "foundation/player_prefs_plus.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "ui/framework/scene_loading.h"

namespace {
bool exhibition() { return Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH; }
} // namespace

// Lets the current state end by setting the flag on its first transition's decision. With no
// current state or an empty transition list nothing happens.
void ActionPreGame::leave(StateController& c) {
    if (States* state = c.CurrentState(); state && !state->transitions.empty())
        state->transitions.front().decision->_ChangeState = true;
}

void ActionPreGame::PreGameInitDelegate(StateController& c) {
    // This runs as the update delegate, so returning early simply means trying again until loading
    // has finished.
    if (!c.mIsGameLoaded) return;
    c.mIsPregame_Init_Statcalled = true;
    const GameMode mode = Constants::CURR_GAME_MODE;
    // These two modes skip the pre-game screens. The loading flag has to be set here, because the
    // sub states that otherwise set it are not requested.
    if (mode == GameMode::NetPractice || mode == GameMode::FTUE) {
        UIScreenSceneLoading::IS_STATECONTROLLER_INITIATED = true;
        currUpdateDelegate = nullptr;
        leave(c);
        return;
    }
    // Written before the popup opens, so that an interrupted first match does not show it again.
    if (PlayerPrefs::getInt(Constants::PLAYER_PEF_HELP_UI_2019) == 0) {
        PlayerPrefs::setInt(Constants::PLAYER_PEF_HELP_UI_2019, 1);
        c.RequestSubState(SubState::PREGAME_FTUE_UI);
    } else {
        c.RequestSubState(SubState::PREGAME_SHOW_INDIVIDUAL_STADIUM_VIEW);
    }
}

void ActionPreGame::SetSubStateTransition(SubState value, StateController& c) {
    BaseSetSubStateTransition(c, value);
    // The cut-scene callback can run after this call has returned, so it holds a Ref and tests it
    // instead of using `c`.
    mq::Ref<StateController> ref(&c);
    switch (value) {
    case SubState::Init:
        currUpdateDelegate = [this](StateController& s) { PreGameInitDelegate(s); };
        break;
    case SubState::PREGAME_FTUE_UI:
        // The loading overlay goes once the pre-game shows something.
        UIScreenSceneLoading::IS_STATECONTROLLER_INITIATED = true;
        if (c.presentation.showHelpPopup)
            c.presentation.showHelpPopup();
        else
            c.RequestSubState(SubState::PREGAME_SHOW_INDIVIDUAL_STADIUM_VIEW);
        break;
    case SubState::PREGAME_SHOW_INDIVIDUAL_STADIUM_VIEW:
        UIScreenSceneLoading::IS_STATECONTROLLER_INITIATED = true;
        c.PlayCutscene(c.presentation.stadiumCutscene, [ref] {
            if (ref) ref->RequestSubState(SubState::PREGAME_SHOW_STADIUM_VIEW);
        });
        break;
    case SubState::PREGAME_SHOW_STADIUM_VIEW:
        UIScreenSceneLoading::IS_STATECONTROLLER_INITIATED = true;
        c.isCutsceneShowing = true;
        if (c.presentation.playOpeningChain)
            c.presentation.playOpeningChain();
        else
            OpenWithoutCutscenes(c);
        break;
    case SubState::PREGAME_OpeningAIBatsman: {
        Gamedata& g = *c._GameData;
        // A resumed match keeps its batsmen; only one who is out is replaced, at his end.
        const bool atCrease = g.strikerBatsmanIndex >= 0 && g.nonStrikerBatsmanIndex >= 0;
        if (c.IsResumedMatch() && atCrease) {
            if (g.striker().isout || g.nonStriker().isout) c._EventsHandler->AISelectNextBatsman(c);
        } else {
            // A resumed match also comes here when either index is still negative, since there is
            // no complete pair to keep.
            c._EventsHandler->OpeningAIBatsmanSelection();
        }
        // Called after the selection, so that the handler sees the batsmen just settled.
        if (exhibition() && c.exhibitionMatchHandler) c.exhibitionMatchHandler->UpdateCurrentState(c, false);
        c.PlayCutscene(CutsceneType::PLAYERS_ENTRY_CUTSCENE, nullptr);
        break;
    }
    case SubState::PREGAME_ShowOpeningBatsmanCardUI:
        if (c.presentation.showPlayerCard)
            c.presentation.showPlayerCard(false);
        else
            c.RequestSubState(SubState::PREGAME_ShowOpeningBatsmanNonStrikerCardUI);
        break;
    case SubState::PREGAME_ShowOpeningBatsmanNonStrikerCardUI:
        if (c.presentation.showPlayerCard)
            c.presentation.showPlayerCard(false);
        else
            c.RequestSubState(SubState::PREGAME_ShowOpeningBowlerCardUI);
        break;
    case SubState::PREGAME_ShowOpeningBowlerCardUI:
        // The bowler is picked before the card hook runs or the state is left, so both find the
        // choice made.
        PickOpeningBowler(c);
        if (c.presentation.showPlayerCard)
            c.presentation.showPlayerCard(true);
        else
            leave(c);
        break;
    default:
        break;
    }
}

// Picks for whichever side bowls. In a scenario where the user does not bowl, nothing is picked
// here.
void ActionPreGame::PickOpeningBowler(StateController& c) {
    if (StateController::IsUserBowling())
        c.GetNextBowlerCard(true);
    else if (Constants::CURR_GAME_MODE != GameMode::SCENARIO)
        c.GetNextBowerCardInExhibition();
}

// Settles the batsmen, and a missing bowler when the computer bats, without the opening chain,
// then goes on to the first batsman's card.
void ActionPreGame::OpenWithoutCutscenes(StateController& c) {
    Gamedata& g = *c._GameData;
    const bool computerBats = exhibition() && StateController::IsUserBowling();
    // With no screen to choose from, the computer picks the user's bowler too.
    if (computerBats && c.NeedsBowlerForOver()) c._EventsHandler->UpdateAIBowlercardIndex();
    if (computerBats) {
        c.RequestSubState(SubState::PREGAME_OpeningAIBatsman);
    } else if (!c.IsResumedMatch() || g.strikerBatsmanIndex < 0 || g.nonStrikerBatsmanIndex < 0) {
        // A new match, or a resumed one without a complete pair, opens with positions 0 and 1.
        g.UpdateStrikerIndex(0, 1);
    } else if (g.striker().isout || g.nonStriker().isout) {
        c._EventsHandler->AISelectNextBatsman(c);
    }
    c.RequestSubState(SubState::PREGAME_ShowOpeningBatsmanCardUI);
}
