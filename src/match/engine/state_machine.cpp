/*
 * Runs the match's states: each update performs the current state's actions, then tests its
 * transitions, and MatchStates wires the states together. Sub-state changes pass through
 * BaseSetSubStateTransition, which also drops the per-frame task.
 */
#include "match/engine/state_machine.h"

#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"

bool DecisionGameDecisionComplete::Decide(StateController& controller) { return controller._IsGameDecisionCompleted; }

bool DecisionGameDecisionGameOver::Decide(StateController& controller) {
    return controller._GameData && controller._GameData->isGameOver;
}

void Actions::Act(StateController& controller) {
    if (!currUpdateDelegate) return;
    // A task may request a sub-state, which clears currUpdateDelegate; without the copy, the
    // function would be destroyed while still running.
    CurrUpdateDelegate task = currUpdateDelegate;
    task(controller);
}

void Actions::SetSubStateTransition(SubState value, StateController& controller) {
    BaseSetSubStateTransition(controller, value);
}

void Actions::BaseSetSubStateTransition(StateController& controller, SubState value) {
    States* current = controller.CurrentState();
    SubState previous = current ? current->_CurrSubState : SubState::None;
    OnSubStateChangedEvent().raise(previous, value);
    // The state is fetched again because a listener may have switched it. If a listener requested
    // another sub-state, that one was stored first and this value now replaces it.
    if (States* now = controller.CurrentState()) now->_CurrSubState = value;
    // An action must install its new per-frame task after this call, or it is wiped here.
    currUpdateDelegate = nullptr;
}

Actions::OnSubStateChanged& Actions::OnSubStateChangedEvent() {
    static OnSubStateChanged event;
    return event;
}

void States::UpdateState(StateController& controller) {
    DoActions(controller);
    CheckTransitions(controller);
}

void States::DoActions(StateController& controller) {
    for (auto& action : actions) action->Act(controller);
}

// The loop does not stop at a decision that holds: later transitions are still tested, in list
// order. A null decision takes falseState.
void States::CheckTransitions(StateController& controller) {
    for (auto& transition : transitions) {
        bool decided = transition.decision && transition.decision->Decide(controller);
        controller.TransitionToState(decided ? transition.trueState : transition.falseState);
    }
}

MatchStates::MatchStates(std::unique_ptr<Actions> preGame, std::unique_ptr<Actions> inGame,
                         std::unique_ptr<Actions> gameDecision)
    : initState(std::make_unique<States>(IngameState::PreGame)),
      inGameState(std::make_unique<States>(IngameState::InGame)),
      gameDecisionState(std::make_unique<States>(IngameState::GameDecision)),
      _GameOverState(std::make_unique<States>(IngameState::GameOver)),
      remainState(std::make_unique<States>(IngameState::PreGame)) {
    initState->actions.push_back(std::move(preGame));
    inGameState->actions.push_back(std::move(inGame));
    gameDecisionState->actions.push_back(std::move(gameDecision));
    // remainState is a marker for staying put and gets no actions or transitions.
    States* stay = remainState.get();
    // The transitions keep raw pointers to the decision members, so this object must stay at its
    // address while they are in use.
    initState->transitions.push_back({&preGameDecision, inGameState.get(), stay});
    inGameState->transitions.push_back({&inGameDecision, gameDecisionState.get(), stay});
    gameDecisionState->transitions.push_back({&gameOverDecision, _GameOverState.get(), stay});
    gameDecisionState->transitions.push_back({&completeDecision, inGameState.get(), stay});
}
