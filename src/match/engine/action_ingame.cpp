/*
 * Steps a match through the sub-states around one ball: an optional cut-scene before the delivery,
 * the wait for a tap, a short pause on the pitch, and the recording of the result. Sub-states
 * mostly chain by requesting the next one from the switch, while timed or played steps continue
 * from a delegate or callback. Leaving play altogether is done by setting _ChangeState on the
 * current state's first transition. The ball's result travels in currBallGameEvent, which has to
 * be set before INGAME_SetBallResult is requested.
 */
#include "foundation/constants.h"
#include "match/engine/dls_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/presentation/effects/result_effects.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "teams/model/team_data.h"

#include <algorithm>
#include <initializer_list>

namespace {
/// The pause between the tap and the run-up, in seconds.
constexpr float kShowPitchSeconds = 0.1f;

// Net practice and FTUE do not count as scored, so they skip the game data copy made at the tap.
bool scored(GameMode mode) { return mode != GameMode::NetPractice && mode != GameMode::FTUE; }

/// The last n balls all had one of these results; false with fewer than n balls bowled.
bool lastBallsIn(const Gamedata& g, int n, std::initializer_list<GameEvents> results) {
    const std::vector<GameEvents> last = g.GetPreviousBallEvent(n);
    if (static_cast<int>(last.size()) < n) return false;
    return std::all_of(last.begin(), last.end(),
                       [&](GameEvents e) { return std::find(results.begin(), results.end(), e) != results.end(); });
}

/// The required rate above which the chasing side talks strategy before a ball.
constexpr float kStrategicDiscussionRate = 10.0f;
} // namespace

CutsceneType ActionIngame::GetBeforeDeliveryCutScenec(StateController& controller) {
    // The first call on a controller yields no scene and only sets the flag; candidates are drawn
    // from the second call on.
    if (!controller.mIsFirsstInitCalled) {
        controller.mIsFirsstInitCalled = true;
        return CutsceneType::NONE;
    }
    const std::vector<CutsceneType> candidates = GetBeforeDeliveryCutScenelist(controller);
    for (CutsceneType t : candidates) mq::log::debug("Before-delivery cut-scene candidate {}", mq::enumName(t));
    // When several scenes qualify the first wins, so the order of the country data's list is also
    // their priority.
    return candidates.empty() ? CutsceneType::NONE : candidates.front();
}

std::vector<CutsceneType> ActionIngame::GetBeforeDeliveryCutScenelist(StateController& controller) {
    std::vector<CutsceneType> out;
    if (!controller.countryData || !controller.countryData->_BeforeTheDeliveryCutscene || !controller._GameData)
        return out;
    const Gamedata& g = *controller._GameData;
    using E = GameEvents;
    for (CutsceneType t : *controller.countryData->_BeforeTheDeliveryCutscene) {
        const int r = controller.world().random().range(0, 100);
        // Each scene gets its own draw, made before its match condition is looked at. The chance
        // must be strictly greater: a scene at 30 passes on a draw of 29 and fails on 30, and one
        // at 0 never passes.
        if (!(controller.countryData->GetProbabiltyOfCutscene(t) > static_cast<float>(r))) continue;
        bool holds = false;
        switch (t) {
        case CutsceneType::EVENT_65_DUGOUT_CHEER_54:
            // A SIX followed by a FOUR qualifies; a FOUR followed by a ONE does not.
            holds = controller.IsCheerLeaderCutScene() && lastBallsIn(g, 2, {E::FOUR, E::SIX});
            break;
        case CutsceneType::EVENT_67_DUGOUT_TENSE_55:
            holds = controller.IsCheerLeaderCutScene() &&
                    lastBallsIn(g, 3, {E::DOT, E::OUT, E::OUT_BOWLED, E::OUT_CAUGHT, E::OUT_RUNOUT});
            break;
        case CutsceneType::EVENT_70_STRATEGIC_DISCUSSION_58: {
            const int bowled = controller._EventsHandler ? controller._EventsHandler->GetCurrentBalls() : 0;
            const int share = g.TotalChallengeBalls == 0 ? 0 : bowled / g.TotalChallengeBalls;
            holds = Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && Constants::INNING_INDEX == 1 &&
                    (g.GetRequiredRunRunRate() > kStrategicDiscussionRate || share >= 1);
            break;
        }
        case CutsceneType::EVENT_74_ENCOURAGE_CUTSCENE_62:
        case CutsceneType::EVENT_80_SHOT_PRACTICE_68:
        case CutsceneType::EVENT_90_TAPPING_A_BAT_ON_PITCH_78:
        case CutsceneType::EVENT_91_LOOKING_AROUND_PITCH_79:
            // Only the latest ball counts here, so these scenes cannot qualify before a ball has
            // been bowled.
            holds = lastBallsIn(g, 1, {E::DOT, E::MISS});
            break;
        case CutsceneType::EVENT_86_SINGLE_PLAYER_DRINK_BREAK_74:
            holds = lastBallsIn(g, 3, {E::DOT, E::ONE, E::TWO});
            break;
        case CutsceneType::EVENT_96_BATSMAN_GETTING_READY_TO_BAT_84:
            holds = true;
            break;
        // A scene listed in the data without a case here is never chosen, whatever its
        // probability.
        default:
            break;
        }
        if (holds) out.push_back(t);
    }
    return out;
}

void ActionIngame::InitFunction(StateController& controller, bool playVfx) {
    EventsHandler* events = controller._EventsHandler.get();
    DLSScript* rain = controller._DLSScript.get();
    // The tests run left to right, so HandleAppliedDRS is called only on the last ball of an over
    // and with a rain script present. Any answer but NONE sends play to the DLS calculation
    // instead of the tap.
    if (events && controller._GameData && events->IsOverLastBall() && rain &&
        rain->HandleAppliedDRS() != DLSScript::DRSCutsceneTYpe::NONE) {
        controller.RequestSubState(SubState::INGAME_DLSCalculation);
        return;
    }
    // No callback is passed, and the tap sub-state is requested right after the effect is started
    // rather than from its end.
    if (playVfx) controller.RunKWBCoRountine(StateController::kBrandedEffectSeconds, nullptr);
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
            // Breaking here keeps the before-delivery request below from being made, so the
            // flagged transition is the only way on.
            controller.CurrentState()->transitions.front().decision->_ChangeState = true;
            break;
        }
        controller.RequestSubState(SubState::Ingame_BeforNextdelivery);
        break;
    case SubState::Ingame_BeforNextdelivery: {
        // Picked before the advert test, so the first call's flag is used up even when an advert
        // makes this case leave early without requesting a sub-state.
        const CutsceneType cutscene = GetBeforeDeliveryCutScenec(controller);
        if (controller.IsFirstBallAd()) break;
        // Net practice goes straight to the tap even when a scene was picked.
        if (cutscene == CutsceneType::NONE || Constants::CURR_GAME_MODE == GameMode::NetPractice) {
            InitFunction(controller, true);
            break;
        }
        mq::Ref<StateController> ref(&controller);
        controller.PlayCutscene(cutscene, [this, ref] {
            if (ref) OnBeforeDeliveryCutSceneEnd(*ref);
        });
        break;
    }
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
        // The last ball's card or word goes as the next one is set up.
        match::EndResultEffects(controller.world());
        SetTimer(kShowPitchSeconds);
        // The switch runs once per transition, so the wait is left to this delegate, which adds
        // nothing until the timer is reached. A bowling user then goes to INGAME_SetPitch;
        // otherwise the bowling starts directly.
        currUpdateDelegate = [this](StateController& c) {
            if (!IsTimerReached(c.world().clock().deltaTime())) return;
            c.RequestSubState(StateController::IsUserBowling() ? SubState::INGAME_SetPitch
                                                               : SubState::INGAME_StartBowling);
        };
        break;
    case SubState::INGAME_OUT:
        // Unlike a miss or a wide, an out leaves currBallGameEvent as it stands, so a specific
        // kind such as OUT_BOWLED is not overwritten.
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
        // The event is fired before the wide fact and the no-ball flag are read for the free hit
        // below.
        controller.FireCurrentBallEvent(controller.currBallGameEvent, false);
        const bool wide = controller._EventsHandler && controller._EventsHandler->facts.isBallWide;
        // The argument is true only for a ball that is neither a no-ball nor a wide. A wide counts
        // from either the handler's fact or the event itself, so a WIDE event passes false even
        // when the handler is absent.
        g.UpdateFreeHit(!g.IsNoBall && !wide && controller.currBallGameEvent != GameEvents::WIDE);
        if (States* state = controller.CurrentState(); state && !state->transitions.empty())
            state->transitions.front().decision->_ChangeState = true;
        break;
    }
    default:
        break;
    }
}
