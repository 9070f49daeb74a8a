#include "foundation/constants.h"
#include "match/engine/dls_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "platform/core/world.h"

namespace {
/// The pause between the tap and the run-up, in seconds.
constexpr float kShowPitchSeconds = 0.1f;

bool scored(GameMode mode) { return mode != GameMode::NetPractice && mode != GameMode::FTUE; }
} // namespace

void ActionIngame::InitFunction(StateController& controller, bool) {
    EventsHandler* events = controller._EventsHandler.get();
    DLSScript* rain = controller._DLSScript.get();
    if (events && controller._GameData && events->IsOverLastBall() && rain &&
        rain->HandleAppliedDRS() != DLSScript::DRSCutsceneTYpe::NONE) {
        controller.RequestSubState(SubState::INGAME_DLSCalculation);
        return;
    }
    controller.RequestSubState(SubState::INGAME_TAPTOCONTINUE);
}

void ActionIngame::SetSubStateTransition(SubState value, StateController& controller) {
    BaseSetSubStateTransition(controller, value);
    switch (value) {
    case SubState::Init:
        // A match resumed on the ball that ended its innings goes on to the innings break
        // or the result: no ball is bowled, and the game decision finds none to score.
        if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && controller._EventsHandler &&
            controller._GameData && controller._EventsHandler->IsExhibitionInningOver()) {
            controller.CurrentState()->transitions.front().decision->_ChangeState = true;
            break;
        }
        controller.RequestSubState(SubState::Ingame_BeforNextdelivery);
        break;
    case SubState::Ingame_BeforNextdelivery:
        // The first delivery of a match scene has no before-delivery cut-scene.
        controller.mIsFirsstInitCalled = true;
        InitFunction(controller, true);
        break;
    case SubState::INGAME_DLSCalculation:
        if (controller._DLSScript) controller._DLSScript->PlayDls();
        break;
    case SubState::INGAME_CUTSCENE_FINISHED:
        controller.RequestSubState(SubState::INGAME_TAPTOCONTINUE);
        break;
    case SubState::INGAME_TAPTOCONTINUE:
        if (scored(Constants::CURR_GAME_MODE)) controller.CopyGameData();
        break;
    case SubState::INGAME_ShowPitch:
        SetTimer(kShowPitchSeconds);
        currUpdateDelegate = [this](StateController& c) {
            if (!IsTimerReached(c.world().clock().deltaTime())) return;
            c.RequestSubState(StateController::IsUserBowling() ? SubState::INGAME_SetPitch
                                                               : SubState::INGAME_StartBowling);
        };
        break;
    case SubState::INGAME_OUT:
        controller.RequestSubState(SubState::INGAME_SetBallResult);
        break;
    case SubState::INGAME_MISS:
        controller.currBallGameEvent = GameEvents::MISS;
        controller.RequestSubState(SubState::INGAME_SetBallResult);
        break;
    case SubState::INGAME_WIDE:
        controller.currBallGameEvent = GameEvents::WIDE;
        controller.RequestSubState(SubState::INGAME_SetBallResult);
        break;
    case SubState::INGAME_SetBallResult: {
        Gamedata& g = *controller._GameData;
        controller.FireCurrentBallEvent(controller.currBallGameEvent, false);
        const bool wide = controller._EventsHandler && controller._EventsHandler->facts.isBallWide;
        g.UpdateFreeHit(!g.IsNoBall && !wide && controller.currBallGameEvent != GameEvents::WIDE);
        if (States* state = controller.CurrentState(); state && !state->transitions.empty())
            state->transitions.front().decision->_ChangeState = true;
        break;
    }
    default:
        break;
    }
}
