#pragma once
// The parts of the match machine: a state (States) holds its actions, which do the
// work of its sub-states, and its transitions, whose decisions say when to leave it.
// Requests for a sub-state go to the first action of the current state; every change
// is broadcast on Actions::OnSubStateChangedEvent before the new value is stored, and
// a request made inside that broadcast runs to its end first.

#include "match/engine/sub_state.h"
#include "platform/core/static_event.h"

#include <functional>
#include <memory>
#include <vector>

class StateController;
class States;

/// A test that leaves a state. `_ChangeState` is a one-shot flag that other parts set.
class Decision {
public:
    virtual ~Decision() = default;
    virtual bool Decide(StateController& controller) = 0;
    bool _ChangeState = false;

protected:
    /// The flag's value; a set flag is consumed.
    bool consumeChangeState() { return std::exchange(_ChangeState, false); }
};

/// Leaves the pre-game state once its flag has been set.
class DecisionPreGame : public Decision {
public:
    bool Decide(StateController&) override { return consumeChangeState(); }
    bool IsInitCompleted(StateController&) { return consumeChangeState(); }
};

/// Leaves the in-game state once its flag has been set.
class DecisionInGame : public Decision {
public:
    bool Decide(StateController&) override { return consumeChangeState(); }
    bool ChangeState(StateController&) { return consumeChangeState(); }
};

/// True while the ball has been dealt with (StateController::_IsGameDecisionCompleted); not consumed.
class DecisionGameDecisionComplete : public Decision {
public:
    bool Decide(StateController& controller) override;
};

/// True once the match is decided (Gamedata::isGameOver); not consumed.
class DecisionGameDecisionGameOver : public Decision {
public:
    bool Decide(StateController& controller) override;
};

/// A state's test and where it leads either way.
struct Transitions {
    Decision* decision = nullptr;
    States* trueState = nullptr;
    States* falseState = nullptr;
};

/// The code of a state. The concrete actions turn each sub-state request into its
/// entry work; the per-frame task of the current sub-state runs from Act.
class Actions {
public:
    using CurrUpdateDelegate = std::function<void(StateController&)>;
    using OnSubStateChanged = mq::StaticEvent<SubState /*prevstate_*/, SubState /*currstate_*/>;

    virtual ~Actions() = default;

    /// Runs the installed per-frame task, through a copy, so that a task that replaces
    /// itself finishes its own call.
    virtual void Act(StateController& controller);
    /// Asks for a sub-state: the broadcast, the store and then the entry work of it.
    virtual void SetSubStateTransition(SubState value, StateController& controller);
    /// Broadcasts (old, new), stores the new value in the current state and clears the per-frame task.
    void BaseSetSubStateTransition(StateController& controller, SubState value);

    /// Every sub-state change of the match, raised before the new value is stored.
    static OnSubStateChanged& OnSubStateChangedEvent();

    CurrUpdateDelegate currUpdateDelegate;
};

/// One of the four states of the match.
class States {
public:
    explicit States(IngameState name) : _MyStateName(name) {}

    /// The actions, then the transitions.
    void UpdateState(StateController& controller);
    void DoActions(StateController& controller);
    void CheckTransitions(StateController& controller);
    /// The action that receives every sub-state request; null for a state without actions.
    Actions* firstAction() const { return actions.empty() ? nullptr : actions.front().get(); }

    IngameState _MyStateName;
    std::vector<std::unique_ptr<Actions>> actions;
    std::vector<Transitions> transitions;
    SubState _CurrSubState = SubState::None;
};

/// The machine of one match scene, wired as the flows expect: pre-game and in-game
/// leave on their first transition's flag; the game decision goes to game over when
/// the match is decided and back to the in-game state when the ball is dealt with.
/// Built anew for every match scene.
struct MatchStates {
    std::unique_ptr<States> initState, inGameState, gameDecisionState, _GameOverState, remainState;
    DecisionPreGame preGameDecision;
    DecisionInGame inGameDecision;
    DecisionGameDecisionGameOver gameOverDecision;
    DecisionGameDecisionComplete completeDecision;

    /// The given actions become the first action of their state.
    MatchStates(std::unique_ptr<Actions> preGame, std::unique_ptr<Actions> inGame,
                std::unique_ptr<Actions> gameDecision);
};
