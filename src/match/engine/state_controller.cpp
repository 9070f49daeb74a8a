/*
 * Runs the match as a machine with one current state. onCreate supplies a machine if none is
 * installed and finds the neighbouring components; InitStatecOntroller then starts a delayed task
 * that enters the first state and lets update run. Every transition sets the current state first,
 * then resets what belongs to the new state and asks its first action for the Init sub-state.
 * Installing another machine halts updates until the start-up has run again.
 */
#include "match/engine/state_controller.h"
#include "match/presentation/effects/result_effects.h"
#include "platform/scene/template.h"

#include "foundation/container.h"
#include "foundation/debug_overrides.h"
#include "match/engine/dls_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "platform/core/fields.h"
#include "platform/core/task.h"
#include "platform/core/world.h"

namespace {
/// The wait between the match screen opening and the pre-game state starting, in seconds.
constexpr float kStartUpDelaySeconds = 2.0f;

} // namespace

// The event is built on first use and shared by all controllers, since it belongs to the class and
// not to one match. The other event accessors work the same way.
StateController::currBallDelegate& StateController::currBallEvent() {
    static currBallDelegate event;
    return event;
}
StateController::OnCricketGameDelegate& StateController::OnCricketGameDelegateEvent() {
    static OnCricketGameDelegate event;
    return event;
}
StateController::OnShotPlayedDebug& StateController::OnShotPlayedDebugEvent() {
    static OnShotPlayedDebug event;
    return event;
}

void StateController::FireShotDebugEvent() {
    if (!OnShotPlayedDebugEvent().empty()) OnShotPlayedDebugEvent().raise(*this, _ShowGridBattingDebugUI);
}

mq::StaticEvent<float>& StateController::OnDelayBeforeBowledOut() {
    static mq::StaticEvent<float> event;
    return event;
}

void StateController::onCreate() {
    // A machine already installed through UseStates is kept.
    if (!states_)
        UseStates(std::make_unique<MatchStates>(std::make_unique<Actions>(), std::make_unique<Actions>(),
                                                std::make_unique<Actions>()));
    // In a match scene the scorer, the saved-match handler and the rain rule sit beside the
    // controller and the data holder lives on the lasting object; a test wires its own.
    if (!_EventsHandler) _EventsHandler = mq::Ref<EventsHandler>(object().getComponent<EventsHandler>());
    if (!exhibitionMatchHandler)
        exhibitionMatchHandler = mq::Ref<ExhibitionMatchHandler>(object().getComponent<ExhibitionMatchHandler>());
    if (!_DLSScript) _DLSScript = mq::Ref<DLSScript>(object().getComponent<DLSScript>());
    if (!_DEBUG_EDITOR_CONTAINER_REF)
        _DEBUG_EDITOR_CONTAINER_REF = mq::Ref<DebugEditorContainer>(object().getComponent<DebugEditorContainer>());
    if (_DEBUG_EDITOR_CONTAINER_REF && !_DEBUG_EDITOR_CONTAINER_REF->_StateControllerRef)
        _DEBUG_EDITOR_CONTAINER_REF->_StateControllerRef = this;
    if (!container) container = mq::Ref<model::Container>(world().findComponent<model::Container>(true));
}

void StateController::describe(mq::Fields& f) {
    f("_VFXContainer", _VFXContainer);
    f("_ParticlePrefab", _ParticlePrefab);
    // A match scene runs the match's own three states; a bare controller (a test's) runs inert ones.
    bool matchStates = false;
    f("matchStates", matchStates);
    if (matchStates) UseStates(makeMatchStates());
}

// The raw state pointers are borrowed from states_, so all of them must be set again whenever it
// is replaced; the old states are destroyed by the move.
void StateController::UseStates(std::unique_ptr<MatchStates> states) {
    states_ = std::move(states);
    initState = states_->initState.get();
    remainState = states_->remainState.get();
    _GameOverState = states_->_GameOverState.get();
    mCurrentState = initState;
    mIsGameLoaded = false;
}

void StateController::update() {
    if (!mIsGameLoaded || mCurrentState == _GameOverState) return;
    mCurrentState->UpdateState(*this);
}

void StateController::InitStatecOntroller() { run(startUp()); }

mq::Task StateController::startUp() {
    co_await mq::seconds(kStartUpDelaySeconds);
    // The state is entered before the flag is set, so update never runs a state whose entry work
    // has not been done.
    TransitionToState(initState);
    mIsGameLoaded = true;
}

void StateController::TransitionToState(States* nextState) {
    // remainState is only a marker for staying put. A transition to the state already current is
    // not filtered out and repeats its entry work.
    if (!nextState || nextState == remainState) return;
    mCurrentState = nextState;
    HandleStateChange(nextState);
}

void StateController::HandleStateChange(States* nextState) {
    switch (nextState->_MyStateName) {
    case IngameState::GameDecision:
        _IsGameDecisionCompleted = false;
        break;
    case IngameState::InGame:
        // The old result must be saved before it is cleared: after a six, the next delivery starts
        // with the six as last and COUNT as current.
        lastBallGameEvent = currBallGameEvent;
        currBallGameEvent = GameEvents::COUNT;
        break;
    default:
        break;
    }
    // The request goes to mCurrentState, which TransitionToState has already changed. Game over
    // gets no Init, and update stops there too.
    if (nextState->_MyStateName != IngameState::GameOver) RequestSubState(SubState::Init);
}

void StateController::RequestSubState(SubState value) {
    if (!mCurrentState) return;
    if (Actions* action = mCurrentState->firstAction()) action->SetSubStateTransition(value, *this);
}
