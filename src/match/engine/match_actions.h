#pragma once
// The code of the in-game and game-decision states: one delivery from the
// before-delivery pause to the ball's result, and everything that follows a ball,
// from its scoring to the next batsman, the next bowler, the end of an innings and
// the end of the match. The cut-scenes and the match screen's choices that these
// flows wait for are reached through MatchPresentation, which their owners wire; a
// match with nothing wired (a headless run) has its cut-scenes end at once and lets
// the computer make the choices that the screen would offer the player.

#include "foundation/game_enums.h"
#include "match/engine/match_presentation.h"
#include "match/engine/state_machine.h"
#include "modes/online/model/game_events.h"
#include "modes/online/model/score_records.h"
#include "platform/core/static_event.h"

#include <functional>
#include <vector>

/// An action with the per-frame timer of its sub-states: it fires once when more time
/// than the wait has passed, so a wait of 0 fires on the next frame.
class TimedActions : public Actions {
public:
    void SetTimer(float seconds) {
        mTimeCounter = 0;
        mMaxTimer = seconds;
        mStartTimer = true;
    }
    /// One tick of the frame's time; true when the timer fires.
    bool IsTimerReached(float deltaSeconds) {
        if (!mStartTimer) return false;
        mTimeCounter += deltaSeconds;
        if (!(mMaxTimer < mTimeCounter)) return false;
        mStartTimer = false;
        return true;
    }

    float mTimeCounter = 0;
    float mMaxTimer = 0;
    bool mStartTimer = false;
};

/// From a freshly loaded match scene to the first delivery.
class ActionPreGame : public Actions {
public:
    void SetSubStateTransition(SubState value, StateController& controller) override;
    void PreGameInitDelegate(StateController& controller);
    /// The opening bowler: the player's when he bowls, else the computer's.
    void PickOpeningBowler(StateController& controller);
    /// Without an opening cut-scene chain: the openers, the bowler, and the first delivery.
    void OpenWithoutCutscenes(StateController& controller);

private:
    void leave(StateController& controller);
};

/// One delivery.
class ActionIngame : public TimedActions {
public:
    void SetSubStateTransition(SubState value, StateController& controller) override;
    /// The delivery's start: the rain rule at an over's start, else the tap to continue.
    static void InitFunction(StateController& controller, bool playVfx);
    void OnBeforeDeliveryCutSceneEnd(StateController& controller) { InitFunction(controller, false); }
    /// The first candidate that passed, NONE at a match scene's first delivery or when none did.
    CutsceneType GetBeforeDeliveryCutScenec(StateController& controller);
    /// The country asset's candidates, in order, that pass their chance and their condition.
    std::vector<CutsceneType> GetBeforeDeliveryCutScenelist(StateController& controller);
};

/// The ball's result and its follow-ups.
class ActionGameDecision : public TimedActions {
public:
    void SetSubStateTransition(SubState value, StateController& controller) override;

    static mq::StaticEvent<GameEvents>& onFourSixEvent();
    static mq::StaticEvent<>& onChellangeComplete();
    static mq::StaticEvent<>& OnGameWin();
    static mq::StaticEvent<>& OnGameLost();
    /// A cut-scene starts; the match screen hides its pre-match panels and answers some kinds.
    static mq::StaticEvent<CutsceneType>& OnCutscenePlay();
    /// A cut-scene of the opening chain (or another main kind) has ended.
    static mq::StaticEvent<MainCutsceneType, CutsceneType>& OnStartUpMatchCutsceneEnded();
    /// The match screen shows the panel of a pre-match step.
    static mq::StaticEvent<CutsceneUIType>& OnCutsceneUiShown();
    /// The pre-match cut-scenes are over, and the players are about to be shown in kit.
    static mq::StaticEvent<>& OnCutsceneFinished();
    static mq::StaticEvent<>& UpdatePlayerTexture();
    /// The stadium's flags: all in one country's flag, all in one cup side's, shown or hidden.
    static mq::StaticEvent<Countries>& UpdateCountryFlag();
    static mq::StaticEvent<VAZTeams>& UpdateVAZFlag();
    static mq::StaticEvent<bool>& EnableFlags();
    /// The player asked to skip the cut-scene that plays.
    static mq::StaticEvent<>& OnCutsceneSkipClicked();

    void ValidateResult(StateController& controller);
    void HandleBonusObjectiveVfx(StateController& controller);
    void OnOutInExhibitiob(StateController& controller);
    void PlayOutCutscene(StateController& controller);
    void CbOnBatsmanWalkinFinished(StateController& controller);
    void ValidateExhibitionMatchResult(StateController& controller);
    void UpdateExhibitionMatchState(StateController& controller);
    void UpdateExhibitionResultStatus(StateController& controller);
    /// The match's end after the second innings' scoreboard: the trophy's celebration when
    /// one was earned, else the result screen.
    void ExhibitionMatchResult(StateController& controller);
    void OnChallengeValidationGameOver(bool pass, bool fail, StateController& controller);

    /// The winning cut-scene and what follows it: in an exhibition the handshake (a paid
    /// tournament's), the player of the match and the forced advert after the second innings,
    /// then the innings scoreboard; elsewhere the advert, then the game over.
    void PlayWinningCutScene(StateController& controller);
    void CbOnWinningCutScenePlayed(StateController& controller);
    void CbOnHandShhakeCutScenePlayed(StateController& controller);
    void CbOnManOfTheMatchCutScenePlayed(StateController& controller);
    /// The forced advert over the result; its end is picked up by the per-frame task.
    void ShowManOftheMatchAd(StateController& controller);
    void CbGameDecision_WinningCutSceneDelegate(StateController& controller);
    void OnMaoftheMatchAdCompleted(StateController& controller);
    void OnGameDecision_WinningCutSceneComplete(StateController& controller);

    /// Picks the exhibition's player of the match: a run is a point and a wicket ten,
    /// over both innings; ties go to the player met first. While his cut-scene plays,
    /// IS_BOWLING_MODE tells whose side he is on (the earlier value is kept to restore).
    void SetManOfTheMatchContiner(StateController& controller);
    void ChangeMatchWinnigJersey_OnEndMatchWinning();

    /// The innings index remembered at the innings scoreboard.
    int exhibitionPrevOverIndex = 0;
    ManOfTheMatchContainer _ManOfTheMatchContainer;
    bool mTemp_IS_BOWLING_MODE = false;

private:
    // The entry work of each sub-state, one function a sub-state.
    void enterInit(StateController& controller);
    void enterValidateResult(StateController& controller);
    void enterRunVfx(StateController& controller);
    void enterExtraVfx(StateController& controller);
    void enterBonusObjective(StateController& controller);
    void enterOutVfx(StateController& controller);
    void enterSelectBatsman(StateController& controller);
    void enterSelectAIBatsman(StateController& controller);
    void enterSelectBowler(StateController& controller);
    void enterSelectAIBowler(StateController& controller);
    void enterBatsmanWalkingIn(StateController& controller);
    void enterShowBatsmanCard(StateController& controller);
    void enterShowBowlerCard(StateController& controller);
    void enterHawkEye(StateController& controller);
    void enterChallengeValidation(StateController& controller);
    void enterInningsScoreboard(StateController& controller);
    void enterInningsResult(StateController& controller);
    void enterReplay(StateController& controller);
    void enterWinningCutScene(StateController& controller);
    void enterTrophy(StateController& controller);
    void enterRetryGame(StateController& controller);

    void handleChallengeValidation(StateController& controller);
    void afterWicketCelebration(StateController& controller, bool askReplay);
    void afterBall(StateController& controller);
};

/// The machine of a match scene with these actions.
std::unique_ptr<MatchStates> makeMatchStates();
