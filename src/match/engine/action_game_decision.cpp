/*
 * Decides what happens after a ball: scores and saves it, picks the cut-scenes and effects, then
 * moves to a new batsman, a new bowler, an innings result or the end of the game.
 * SetSubStateTransition looks up an entry handler for each sub-state, and a handler moves on by
 * requesting the next sub-state, by setting the completed flag, or by leaving that to a cut-scene
 * callback, a presentation hook or currUpdateDelegate, which waits on the timer. The usual path is
 * Init, ValidateResult, RunVFX or OUTVFX, ExtraVFX, BonusObjective and ChallengeValidation, with
 * wickets branching off after their celebration. The controller carries the state shared between
 * steps, while the Constants globals hold the mode, the innings index, the batting or bowling role
 * and the exhibition result.
 */
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/presentation/effects/result_effects.h"
#include "platform/core/log.h"
#include "platform/core/task.h"
#include "platform/core/world.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
GameMode mode() { return Constants::CURR_GAME_MODE; }
bool exhibition() { return mode() == GameMode::EXHIBITION_MATCH; }
bool vazChallenge() { return mode() == GameMode::VAZ && Constants::CURR_VAZ_SUB_MODE == VazSubGameMode::T20_CHALLENGE; }

// Waits of the challenge validation, in seconds.
constexpr float kPassWait = 0.5f, kFailWait = 0.1f, kVazPassWait = 5.0f, kVazFailWait = 3.5f;
constexpr int kHalfChance = 50;

// Only raises the flag and requests no sub-state; a caller that also needs one asks for it
// separately, as CbOnBatsmanWalkinFinished does.
void completed(StateController& c) { c._IsGameDecisionCompleted = true; }
// Does nothing outside an exhibition or without a handler. The false tells this save apart from
// the one at the change of innings, where UpdateExhibitionMatchState passes true.
void saveRunningMatch(StateController& c) {
    if (exhibition() && c.exhibitionMatchHandler) c.exhibitionMatchHandler->UpdateCurrentState(c, false);
}
bool challengeDecided(const EventsHandler& events) { return events.IsChallenegePass() || events.IsChallenegeFail(); }
/// The next over's bowler: the player's choice when he bowls, else the computer's.
void goToBowlerChange(StateController& c) {
    // Both conditions are needed for the player's own choice: a user who bowls in another mode
    // still gets the computer's pick.
    c.RequestSubState(StateController::IsUserBowling() && exhibition() ? SubState::GameDecision_SelectBowler
                                                                       : SubState::GameDecision_SelectAIBowler);
}
} // namespace

// This accessor and those below keep their event in a function-local static, so it is constructed
// at the first call and a subscriber in another translation unit cannot reach it before it exists.
// Every call returns the same event.
mq::StaticEvent<GameEvents>& ActionGameDecision::onFourSixEvent() {
    static mq::StaticEvent<GameEvents> event;
    return event;
}
mq::StaticEvent<>& ActionGameDecision::onChellangeComplete() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& ActionGameDecision::OnGameWin() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& ActionGameDecision::OnGameLost() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& ActionGameDecision::OnCutsceneFinished() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& ActionGameDecision::UpdatePlayerTexture() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<CutsceneType>& ActionGameDecision::OnCutscenePlay() {
    static mq::StaticEvent<CutsceneType> event;
    return event;
}
mq::StaticEvent<Countries>& ActionGameDecision::UpdateCountryFlag() {
    static mq::StaticEvent<Countries> event;
    return event;
}
mq::StaticEvent<VAZTeams>& ActionGameDecision::UpdateVAZFlag() {
    static mq::StaticEvent<VAZTeams> event;
    return event;
}
mq::StaticEvent<bool>& ActionGameDecision::EnableFlags() {
    static mq::StaticEvent<bool> event;
    return event;
}
mq::StaticEvent<MainCutsceneType, CutsceneType>& ActionGameDecision::OnStartUpMatchCutsceneEnded() {
    static mq::StaticEvent<MainCutsceneType, CutsceneType> event;
    return event;
}
mq::StaticEvent<CutsceneUIType>& ActionGameDecision::OnCutsceneUiShown() {
    static mq::StaticEvent<CutsceneUIType> event;
    return event;
}
mq::StaticEvent<>& ActionGameDecision::OnCutsceneSkipClicked() {
    static mq::StaticEvent<> event;
    return event;
}

// The base transition runs first, so a handler that requests a further sub-state does so after the
// base has dealt with this one. The table is built once, on the first call; a sub-state missing
// from it gets the base transition and nothing more, so a new one needs its own row here.
void ActionGameDecision::SetSubStateTransition(SubState value, StateController& c) {
    BaseSetSubStateTransition(c, value);
    using Entry = void (ActionGameDecision::*)(StateController&);
    static const std::unordered_map<SubState, Entry> entries = {
        {SubState::Init, &ActionGameDecision::enterInit},
        {SubState::GameDecision_ValidateResult, &ActionGameDecision::enterValidateResult},
        {SubState::GameDecision_RunVFX, &ActionGameDecision::enterRunVfx},
        {SubState::GameDecision_ExtraVFX, &ActionGameDecision::enterExtraVfx},
        {SubState::GameDecision_BonusObjective, &ActionGameDecision::enterBonusObjective},
        {SubState::GameDecision_OUTVFX, &ActionGameDecision::enterOutVfx},
        {SubState::GameDecision_SelectBatsman, &ActionGameDecision::enterSelectBatsman},
        {SubState::GameDecision_SelectAIBatsman, &ActionGameDecision::enterSelectAIBatsman},
        {SubState::GameDecision_SelectBowler, &ActionGameDecision::enterSelectBowler},
        {SubState::GameDecision_SelectAIBowler, &ActionGameDecision::enterSelectAIBowler},
        {SubState::GameDecision_BatsmanWalkingIn, &ActionGameDecision::enterBatsmanWalkingIn},
        {SubState::GameDecision_ShowBatsManCard, &ActionGameDecision::enterShowBatsmanCard},
        {SubState::GameDecision_ShowBowlerCard, &ActionGameDecision::enterShowBowlerCard},
        {SubState::GameDecision_HawkEye, &ActionGameDecision::enterHawkEye},
        {SubState::GameDecision_ChallengeValidation, &ActionGameDecision::enterChallengeValidation},
        {SubState::GameDecision_ExhibitionInningResultScoreboard, &ActionGameDecision::enterInningsScoreboard},
        {SubState::GameDecision_ExhibitionInningResult, &ActionGameDecision::enterInningsResult},
        {SubState::GameDecision_Replay, &ActionGameDecision::enterReplay},
        {SubState::GameDecision_WinningCutScene, &ActionGameDecision::enterWinningCutScene},
        {SubState::GameDecision_TROPHY, &ActionGameDecision::enterTrophy},
        {SubState::GameDecision_RetryGame, &ActionGameDecision::enterRetryGame},
    };
    if (auto entry = entries.find(value); entry != entries.end()) (this->*entry->second)(c);
}

void ActionGameDecision::enterInit(StateController& c) {
    // No ball to score: the paid simulation or the rain rule played on, or a resumed
    // innings was already over.
    const bool noBall = c.currBallGameEvent == GameEvents::COUNT;
    // Any one of the three flags is enough to bypass GameDecision_ValidateResult, and with it the
    // scoring call and the choice of celebration made there.
    c.RequestSubState(c.mIsAutoplayCompleted || c.mIsDLSCompleted || noBall ? SubState::GameDecision_ChallengeValidation
                                                                            : SubState::GameDecision_ValidateResult);
}

void ActionGameDecision::enterValidateResult(StateController& c) {
    // Copied before the calls below, so the boundary event raised at the end names the ball that
    // was handled even if they change currBallGameEvent. Scoring comes before ValidateResult
    // because that one saves the match and asks whether the innings is over.
    const GameEvents event = c.currBallGameEvent;
    if (mode() != GameMode::NetPractice && mode() != GameMode::FTUE)
        c._EventsHandler->HandleGameplayScoreEvents(event, false);
    ValidateResult(c);
    if (event == GameEvents::FOUR || event == GameEvents::SIX) onFourSixEvent().raise(event);
}

void ActionGameDecision::enterRunVfx(StateController& c) {
    c.PlayVfx();
    SetTimer(0);
    // The move to ExtraVFX is made from an update once the zero timer is reached, not from inside
    // this entry handler.
    currUpdateDelegate = [this](StateController& s) {
        if (!IsTimerReached(s.world().clock().deltaTime())) return;
        s.StopCutscene();
        s.RequestSubState(SubState::GameDecision_ExtraVFX);
    };
}

void ActionGameDecision::enterExtraVfx(StateController& c) {
    if (c.IsExtraCutSceneCondition()) {
        // The callback may run long after this handler has returned, so it captures a handle and
        // tests it instead of holding the reference c. The other cut-scene callbacks in this class
        // follow the same pattern.
        mq::Ref<StateController> ref(&c);
        c.PlayCutscene(c.GetExtraCutsceneType(), [ref] {
            if (ref) ref->RequestSubState(SubState::GameDecision_BonusObjective);
        });
    } else {
        c.RequestSubState(SubState::GameDecision_BonusObjective);
    }
}

// Net practice leaves the chain here: it has no challenge or innings to judge, so the ball is
// completed without passing through ChallengeValidation.
void ActionGameDecision::enterBonusObjective(StateController& c) {
    if (mode() == GameMode::NetPractice)
        completed(c);
    else
        HandleBonusObjectiveVfx(c);
}

void ActionGameDecision::enterOutVfx(StateController& c) {
    // The wicket's card, its celebration, the umpire and the fielders' celebration, then a zero wait.
    const GameEvents event = c.currBallGameEvent;
    c.PlayVfx();
    mq::Ref<StateController> ref(&c);
    // Built as nested callbacks so that each cut-scene starts only when the one before reports its
    // end. The innermost one sets the timer that the delegate below is waiting on; a step added to
    // this chain must still lead to that SetTimer call.
    auto celebrate = [this, ref] {
        if (!ref) return;
        ref->PlayCutscene(CutsceneType::UMPIRE_OUT, [this, ref] {
            if (!ref) return;
            const bool first = ref->world().random().range(0, 100) <= kHalfChance;
            ref->PlayCutscene(first ? CutsceneType::EVENT_88_GROUP_CELEBRATION_2_76
                                    : CutsceneType::EVENT_87_GROUP_CELEBRATION_1_75,
                              [this] { SetTimer(0); });
        });
    };
    // A duck, a bowled or a caught dismissal plays one more cut-scene ahead of the umpire, with
    // celebrate as its callback. OUT and OUT_RUNOUT start with the umpire at once.
    if (event == GameEvents::OUT_DUCK || event == GameEvents::OUT_BOWLED || event == GameEvents::OUT_CAUGHT) {
        const bool diary = c.world().random().range(0, 100) <= kHalfChance;
        // Remembered on the controller across balls: ValidateResult uses it up when the batsman
        // later hits boundaries in a row, and answers with the revenge cut-scene.
        if (diary) c.mIsDiaryCutscenPlayed = true;
        c.PlayCutscene(diary ? CutsceneType::EVENT_121_BowlerSledgingDiary_Tamsel_Sledging_Oskev_Withplayer_108
                             : CutsceneType::EVENT_93_BOWLED_CELEBRATION_81,
                       celebrate);
    } else {
        celebrate();
    }
    currUpdateDelegate = [this](StateController& s) {
        if (!IsTimerReached(s.world().clock().deltaTime())) return;
        s.StopCutscene();
        if (mode() == GameMode::NetPractice) {
            completed(s);
            return;
        }
        afterWicketCelebration(s, true);
    };
}

void ActionGameDecision::enterSelectBatsman(StateController& c) {
    // No callback is passed, because this cut-scene does not drive the flow. With the hook set,
    // nothing here requests the next sub-state, so the chooser has to bring the match on; without
    // it the computer picks and the batsman walks in directly.
    c.PlayCutscene(CutsceneType::PLAYER_SELECTION, nullptr);
    if (c.presentation.chooseNextBatsman) {
        c.presentation.chooseNextBatsman();
    } else {
        c._EventsHandler->AISelectNextBatsman(c);
        c.RequestSubState(SubState::GameDecision_BatsmanWalkingIn);
    }
}

void ActionGameDecision::enterSelectAIBatsman(StateController& c) {
    c._EventsHandler->AISelectNextBatsman(c);
    // Saved after the pick, so that the saved match is taken with the new batsman already
    // selected.
    saveRunningMatch(c);
    c.RequestSubState(SubState::GameDecision_BatsmanWalkingIn);
}

void ActionGameDecision::enterSelectBowler(StateController& c) {
    c.PlayCutscene(CutsceneType::PLAYER_SELECTION, nullptr);
    if (c.presentation.chooseNextBowler) {
        c.presentation.chooseNextBowler();
    } else {
        c._EventsHandler->UpdateAIBowlercardIndex();
        c.RequestSubState(SubState::GameDecision_ShowBowlerCard);
    }
}

void ActionGameDecision::enterSelectAIBowler(StateController& c) {
    c.RequestSubState(SubState::GameDecision_ShowBowlerCard);
}

void ActionGameDecision::enterBatsmanWalkingIn(StateController& c) {
    mq::Ref<StateController> ref(&c);
    c.PlayCutscene(CutsceneType::BATSMAN_WALKING_IN, [this, ref] {
        if (ref) CbOnBatsmanWalkinFinished(*ref);
    });
}

void ActionGameDecision::enterShowBatsmanCard(StateController& c) {
    if (c.presentation.showBatsmanCard)
        c.presentation.showBatsmanCard();
    else
        c.RequestSubState(SubState::GameDecision_ShowBowlerCard);
}

// On an over's last ball the decision completes only when the bowler's cut-scene ends, while
// GetNextBowerCardInExhibition is called as soon as that cut-scene has been requested. A wicket
// earlier in the over keeps the same bowler, so it completes at once.
void ActionGameDecision::enterShowBowlerCard(StateController& c) {
    if (c._EventsHandler->IsOverLastBall()) {
        mq::Ref<StateController> ref(&c);
        c.PlayCutscene(CutsceneType::EVENT_BOWLER_VIEW, [ref] {
            if (ref) completed(*ref);
        });
        c.GetNextBowerCardInExhibition();
    } else if (isWicketEvent(c.currBallGameEvent)) {
        completed(c);
    }
}

void ActionGameDecision::enterHawkEye(StateController& c) {
    // An empty callable takes the place of the previous delegate, so updates cannot advance the
    // match while the hawk-eye view is up.
    currUpdateDelegate = [](StateController&) {};
    if (c.presentation.showHawkEye)
        c.presentation.showHawkEye();
    else
        c._EventsHandler->GotoBowlerSelection();
}

void ActionGameDecision::enterChallengeValidation(StateController& c) {
    // Must be installed before handleChallengeValidation runs, since that call clears the delegate
    // again when the match goes on. In the opposite order the cleared delegate would come back and
    // judge a challenge that is still open.
    currUpdateDelegate = [this](StateController& s) {
        if (!IsTimerReached(s.world().clock().deltaTime())) return;
        const bool pass = s._EventsHandler->IsChallenegePass();
        const bool fail = s._EventsHandler->IsChallenegeFail();
        // A failed challenge takes this route as well as a passed one, but only in online wager
        // and league matches. The other modes go to OnChallengeValidationGameOver, which fires the
        // game-over events itself.
        const bool winningCutscene = (pass || fail) &&
                                     (mode() == GameMode::WAGER_MATCH || mode() == GameMode::LEAGUE) &&
                                     !Constants::IS_OFFLINE_MODE_ACTIVATED;
        if (winningCutscene)
            s.RequestSubState(SubState::GameDecision_WinningCutScene);
        else
            OnChallengeValidationGameOver(pass, fail, s);
    };
    handleChallengeValidation(c);
}

void ActionGameDecision::enterInningsScoreboard(StateController& c) {
    // Noted before UpdateExhibitionMatchState, which may switch the innings. enterInningsResult
    // reads this copy to learn which innings has just ended, 0 being the first.
    exhibitionPrevOverIndex = Constants::INNING_INDEX;
    UpdateExhibitionMatchState(c);
    c.PlayCutscene(CutsceneType::PLAYER_SELECTION, nullptr);
    if (c.presentation.showInningsScoreboard)
        c.presentation.showInningsScoreboard();
    else
        c.RequestSubState(SubState::GameDecision_ExhibitionInningResult);
}

void ActionGameDecision::enterInningsResult(StateController& c) {
    if (exhibitionPrevOverIndex != 0) {
        ExhibitionMatchResult(c);
    } else {
        // This scene's machine ends here: the second innings runs in the reloaded scene.
        c.StopMachine();
        if (c.presentation.relaunchScene) c.presentation.relaunchScene();
    }
}

void ActionGameDecision::enterReplay(StateController& c) {
    // The ball's card and word go before the replay plays under them.
    match::EndResultEffects(c.world());
    // Without a replay hook the end of the replay is reported at once, so the match continues
    // along the same path as after a real one.
    if (c.presentation.startReplay)
        c.presentation.startReplay();
    else
        c.OnReplayEnded();
}

void ActionGameDecision::enterWinningCutScene(StateController& c) { PlayWinningCutScene(c); }

void ActionGameDecision::enterTrophy(StateController& c) {
    mq::log::info("Show Trophy Cutscene ");
    c.PlayTrophyCutScene();
}

// Reached when a scenario is lost. OnChallengeValidationGameOver has already raised OnGameLost but
// left out the game-over event and isGameOver, so without a retry offer they are supplied here.
void ActionGameDecision::enterRetryGame(StateController& c) {
    if (c.presentation.showRetryOffer) {
        c.presentation.showRetryOffer();
    } else {
        c._EventsHandler->FireGameOVerEvent(GamePlayStatus::LOST);
        c._GameData->isGameOver = true;
    }
}

void ActionGameDecision::ValidateResult(StateController& c) {
    saveRunningMatch(c);
    // The ball that decides an exhibition ends it here, before the cut-scenes and scoreboards
    // that follow: its result is kept for the backend, and its save no longer offers it.
    if (exhibition() && Constants::INNING_INDEX != 0 && c.exhibitionMatchHandler &&
        c._EventsHandler->IsExhibitionInningOver()) {
        // The status goes first so that EXHIBITION_MATCH_WON already holds this match's outcome
        // when the handler ends the match. The test on INNING_INDEX keeps the end of a first
        // innings out of this branch.
        UpdateExhibitionResultStatus(c);
        c.exhibitionMatchHandler->EndMatch(c);
    }
    if (mode() == GameMode::NetPractice) {
        completed(c);
        return;
    }
    const GameEvents event = c.currBallGameEvent;
    if (c._BeforeUmpireCutscene == CutsceneType::NONE && c.IsExtraCutSceneCondition()) {
        c.RequestSubState(SubState::GameDecision_ExtraVFX);
        return;
    }
    mq::Ref<StateController> ref(&c);
    // Shared tail for the balls that reach the umpire, used directly or as the callback of an
    // earlier cut-scene. A third boundary in a row that is a four, in a paid tournament with no
    // milestone, runs: sledging, UMPIRE_FOUR, StopCutscene, then RunVFX. Events other than a four
    // or a six skip the signal and go to RunVFX immediately.
    auto umpire = [ref, event] {
        if (!ref) return;
        auto thenRun = [ref] {
            if (!ref) return;
            ref->StopCutscene();
            ref->RequestSubState(SubState::GameDecision_RunVFX);
        };
        if (event == GameEvents::SIX)
            ref->PlayCutscene(CutsceneType::UMPIRE_SIX, thenRun);
        else if (event == GameEvents::FOUR)
            ref->PlayCutscene(CutsceneType::UMPIRE_FOUR, thenRun);
        else
            thenRun();
    };
    switch (event) {
    case GameEvents::DOT:
    case GameEvents::MISS: {
        // In a paid tournament every third dot ball in a row gets the bowler's sledging.
        CutsceneType sledging = CutsceneType::NONE;
        const int dots = c._GameData->GetrepeatedBallEventCount({GameEvents::DOT, GameEvents::MISS});
        // The lower bound is there for a count of 0, because 0 % 3 is 0 too. Counts of 3 and 6
        // qualify, while 4 and 5 do not.
        if (c.IsPaidTournamentPlaying() && dots >= 3 && dots % 3 == 0)
            sledging = c.world().random().range(0, 2) == 0 ? CutsceneType::EVENT_119_Bowler_Sledge_Batsman_Quarrin_106
                                                           : CutsceneType::ASIA_CUP_BowlerSledging_89;
        // Stored even when it is NONE, so the choice made for an earlier ball does not linger on
        // the controller.
        c._BeforeUmpireCutscene = sledging;
        // A plain dot ball goes straight to ExtraVFX and so never enters RunVFX; only a sledged
        // one passes through the umpire callback.
        if (sledging == CutsceneType::NONE)
            c.RequestSubState(SubState::GameDecision_ExtraVFX);
        else
            c.PlayCutscene(sledging, umpire);
        break;
    }
    case GameEvents::OUT:
    case GameEvents::OUT_DUCK:
    case GameEvents::OUT_CAUGHT:
    case GameEvents::OUT_RUNOUT:
    case GameEvents::OUT_BOWLED:
        c.RequestSubState(SubState::GameDecision_OUTVFX);
        break;
    case GameEvents::FOUR:
    case GameEvents::SIX:
    case GameEvents::ONE:
    case GameEvents::TWO:
    case GameEvents::THREE: {
        // Boundaries in a row, this ball included (exactly three for the batsman's sledging).
        const int boundaries = c._GameData->GetrepeatedBallEventCount({GameEvents::FOUR, GameEvents::SIX});
        // The first match wins, so milestones outrank runs of boundaries, and a hundred outranks a
        // fifty; a negative result from either check means no milestone. The diary flag is
        // exchanged only once at least two boundaries have come in a row, so a single four leaves
        // it set. With the flag set and no milestone, the second boundary plays the revenge and
        // clears it, and a fourth in a row then draws one of the two reactions.
        CutsceneType celebration = CutsceneType::NONE;
        if (c.IsHundredCelebration() >= 0)
            celebration = CutsceneType::EVENT_69_FULL_CENTURY_2019_57;
        else if (c.Is50Celebration() >= 0)
            celebration = CutsceneType::EVENT_68_HALF_CENTURY_2019_56;
        else if (c.IsPartnerShipCelebration())
            celebration = CutsceneType::EVENT_71_PARTNERSHIP_CELEBRATION_59;
        else if (boundaries == 3 && c.IsPaidTournamentPlaying())
            celebration = CutsceneType::ASIA_CUP_BatsmanSledging_88;
        else if (boundaries >= 2 && std::exchange(c.mIsDiaryCutscenPlayed, false))
            celebration = CutsceneType::EVENT_117_Batsman_Revenge_Oskev_Tamsell_104;
        else if (boundaries >= 2)
            celebration = c.world().random().range(0, 2) == 1 ? CutsceneType::EVENT_76_BATSMAN_REACTION_2_64
                                                              : CutsceneType::EVENT_75_BATSMAN_REACTION_1_63;
        c._BeforeUmpireCutscene = celebration;
        if (celebration == CutsceneType::NONE)
            umpire();
        else
            c.PlayCutscene(celebration, umpire);
        break;
    }
    case GameEvents::WIDE:
        c.RequestSubState(SubState::GameDecision_ExtraVFX);
        break;
    default:
        break;
    }
}

void ActionGameDecision::HandleBonusObjectiveVfx(StateController& c) {
    const Gamedata& g = *c._GameData;
    EventsHandler& events = *c._EventsHandler;
    const GameEvents event = c.currBallGameEvent;
    // An exhibition has no challenge: its innings decides.
    const bool decided = exhibition() ? events.IsExhibitionInningOver() : challengeDecided(events);
    // A new batsman is needed only when a wicket fell and play continues. Every other outcome,
    // including a wicket that ends the innings or settles the challenge, goes to
    // ChallengeValidation.
    if (!isWicketEvent(event) || g.IsLastWicket() || g.IsMatchLastBall() || decided) {
        c.RequestSubState(SubState::GameDecision_ChallengeValidation);
        return;
    }
    if (mode() == GameMode::VAZ) {
        c.RequestSubState(SubState::GameDecision_ShowBatsManCard);
        return;
    }
    c.RequestSubState(StateController::IsUserBowling() ? SubState::GameDecision_SelectAIBatsman
                                                       : SubState::GameDecision_SelectBatsman);
}

// The replay is offered first, and the remaining branches are the ones
// StateController::OnReplayEnded takes once it has played. The two lists must stay in step, or a
// wicket would lead somewhere else depending on whether its replay was shown.
void ActionGameDecision::afterWicketCelebration(StateController& c, bool askReplay) {
    EventsHandler& events = *c._EventsHandler;
    const bool replay = c.presentation.replayRecorded && c.presentation.replayRecorded();
    if (askReplay && replay && c.IsFourSixOutevent(c.currBallGameEvent)) {
        c.RequestSubState(SubState::GameDecision_Replay);
    } else if (exhibition()) {
        OnOutInExhibitiob(c);
    } else if (challengeDecided(events)) {
        c.RequestSubState(SubState::GameDecision_ChallengeValidation);
    } else if (mode() == GameMode::VAZ) {
        c.RequestSubState(SubState::GameDecision_ShowBatsManCard);
    } else {
        PlayOutCutscene(c);
    }
}

void ActionGameDecision::OnOutInExhibitiob(StateController& c) {
    if (c._EventsHandler->IsExhibitionInningOver())
        ValidateExhibitionMatchResult(c);
    else
        PlayOutCutscene(c);
}

void ActionGameDecision::PlayOutCutscene(StateController& c) {
    mq::Ref<StateController> ref(&c);
    // The next batsman is requested only when this cut-scene ends. While the user bowls the
    // batting side belongs to the computer, hence the AI selection.
    c.PlayCutscene(c.currBallGameEvent == GameEvents::OUT_CAUGHT ? CutsceneType::CAUGHT : CutsceneType::BOWLED, [ref] {
        if (!ref) return;
        ref->RequestSubState(StateController::IsUserBowling() ? SubState::GameDecision_SelectAIBatsman
                                                              : SubState::GameDecision_SelectBatsman);
    });
}

void ActionGameDecision::CbOnBatsmanWalkinFinished(StateController& c) {
    // After a wicket on an over's last ball the bowler changes too, in every mode.
    if (c._EventsHandler->IsOverLastBall()) {
        if (exhibition() && c.presentation.wantsHawkEye && c.presentation.wantsHawkEye())
            c.RequestSubState(SubState::GameDecision_HawkEye);
        else
            goToBowlerChange(c);
        return;
    }
    // In mid-over the same bowler carries on, so the ball is finished here. Modes other than the
    // exhibition also stop at the tap-to-continue prompt before play resumes.
    completed(c);
    if (!exhibition()) c.RequestSubState(SubState::INGAME_TAPTOCONTINUE);
}

// Has two kinds of outcome. A decided challenge sets a timer and returns, leaving the delegate
// from enterChallengeValidation to act when it expires; an exhibition, or a challenge still open,
// clears the delegate and moves on immediately.
void ActionGameDecision::handleChallengeValidation(StateController& c) {
    EventsHandler& events = *c._EventsHandler;
    if (mode() == GameMode::FTUE) {
        completed(c);
        return;
    }
    if (exhibition()) {
        if (events.IsExhibitionInningOver()) {
            // Cleared because an exhibition is judged by its innings; otherwise the delegate would
            // go on to ask about a challenge.
            currUpdateDelegate = nullptr;
            ValidateExhibitionMatchResult(c);
            return;
        }
    } else {
        const bool pass = events.IsChallenegePass();
        const bool fail = events.IsChallenegeFail();
        using Extra = match::VFXContainer::EXTRAVFX;
        if (pass) {
            onChellangeComplete().raise();
            if (vazChallenge() && c._VFXContainer)
                c._VFXContainer->PlayEXTRAVFX(Extra::CHALLENGE_COMPLETE, kVazPassWait);
            // The wait equals the length given to the effect above, 5 seconds in the VAZ
            // challenge, so the result does not cut it short. Other modes play no effect here and
            // wait half a second.
            SetTimer(vazChallenge() ? kVazPassWait : kPassWait);
            return;
        }
        if (fail) {
            if (vazChallenge() && c._VFXContainer)
                c._VFXContainer->PlayEXTRAVFX(Extra::CHALLENGE_INCOMPLETE, kVazFailWait);
            SetTimer(vazChallenge() ? kVazFailWait : kFailWait);
            return;
        }
    }
    currUpdateDelegate = nullptr;
    afterBall(c);
}

// One step is chosen, in order of priority. A six on an over's last ball with a replay recorded
// goes to the replay first, and OnReplayEnded then handles the end of the over, so the bowler
// change is postponed and not lost.
void ActionGameDecision::afterBall(StateController& c) {
    EventsHandler& events = *c._EventsHandler;
    const bool replay = c.presentation.replayRecorded && c.presentation.replayRecorded();
    const bool overEnded = events.IsOverLastBall();
    if (replay && c.IsFourSixOutevent(c.currBallGameEvent))
        c.RequestSubState(SubState::GameDecision_Replay);
    else if (overEnded && c.presentation.wantsHawkEye && c.presentation.wantsHawkEye() &&
             c._GameData->bowler().balls > 0)
        c.RequestSubState(SubState::GameDecision_HawkEye);
    else if (overEnded)
        goToBowlerChange(c);
    else
        completed(c);
}

void ActionGameDecision::OnChallengeValidationGameOver(bool pass, bool fail, StateController& c) {
    // A lost scenario may still be retried, so isGameOver is left untouched and no game-over event
    // is fired until enterRetryGame.
    if (mode() == GameMode::SCENARIO && fail) {
        OnGameLost().raise();
        c.RequestSubState(SubState::GameDecision_RetryGame);
        return;
    }
    if (pass) {
        c._EventsHandler->FireGameOVerEvent(GamePlayStatus::WIN);
        // Set before OnGameWin is raised, so its listeners already find the game marked as over;
        // the loss below keeps the same order.
        c._GameData->isGameOver = true;
        OnGameWin().raise();
    } else if (fail) {
        c._EventsHandler->FireGameOVerEvent(GamePlayStatus::LOST);
        c._GameData->isGameOver = true;
        OnGameLost().raise();
    }
}

void ActionGameDecision::ValidateExhibitionMatchResult(StateController& c) {
    // Only an online second innings is settled here. A first innings, or any innings played
    // offline, goes to the scoreboard, whose entry handler updates the match state itself.
    if (Constants::INNING_INDEX != 0 && !Constants::IS_OFFLINE_MODE_ACTIVATED) {
        UpdateExhibitionMatchState(c);
        UpdateExhibitionResultStatus(c);
        if (c.exhibitionMatchHandler) c.exhibitionMatchHandler->OnTournamentMatchComplete();
        // The global stores the enum as an int, and it is valid here because
        // UpdateExhibitionResultStatus has just written it. A tie has no winner to celebrate, so
        // it is sent to the scoreboard.
        const bool tie = Constants::EXHIBITION_MATCH_WON == static_cast<int>(Constants::ExhibitionResultType::TIE);
        c.RequestSubState(tie ? SubState::GameDecision_ExhibitionInningResultScoreboard
                              : SubState::GameDecision_WinningCutScene);
        return;
    }
    c.RequestSubState(SubState::GameDecision_ExhibitionInningResultScoreboard);
}

// The status is computed again before it is read for the win check at the end. Only silver and
// gold lead to the trophy cut-scene; any other value shows the result panel, if there is a hook
// for it. The rating request follows a win on either path.
void ActionGameDecision::ExhibitionMatchResult(StateController& c) {
    UpdateExhibitionResultStatus(c);
    const TournamnetTrophyType trophy = c.IsTrophyEarnerd();
    if (trophy == TournamnetTrophyType::SILVER || trophy == TournamnetTrophyType::GOLD) {
        c.RequestSubState(SubState::GameDecision_TROPHY);
    } else {
        c.PlayCutscene(CutsceneType::PLAYER_SELECTION, nullptr);
        if (c.presentation.showExhibitionResult) c.presentation.showExhibitionResult();
    }
    const bool won = Constants::EXHIBITION_MATCH_WON == static_cast<int>(Constants::ExhibitionResultType::WIN);
    if (won && c.presentation.rateUsAfterWin) c.presentation.rateUsAfterWin();
}

// TeamRuns belongs to the side now batting, so the same score means opposite things for the two
// roles. At 150 against 149 the user wins when batting and loses when bowling; 149 against 149 is
// a tie for both. It does not check that the innings is over, so callers must do that first.
void ActionGameDecision::UpdateExhibitionResultStatus(StateController& c) {
    const Gamedata& g = *c._GameData;
    using R = Constants::ExhibitionResultType;
    R result;
    if (g.TeamRuns == g.TotalChallengeRuns)
        result = R::TIE;
    else if (StateController::IsUserBowling())
        result = g.TeamRuns > g.TotalChallengeRuns ? R::LOSE : R::WIN;
    else
        result = g.TeamRuns > g.TotalChallengeRuns ? R::WIN : R::LOSE;
    Constants::EXHIBITION_MATCH_WON = static_cast<int>(result);
}

void ActionGameDecision::UpdateExhibitionMatchState(StateController& c) {
    if (!c.exhibitionMatchHandler) return;
    if (Constants::INNING_INDEX != 0) {
        UpdateExhibitionResultStatus(c);
        c.exhibitionMatchHandler->EndMatch(c);
        return;
    }
    // The innings and the user's role change together, and the handler is updated last so that it
    // sees both changes. Calling it earlier would hand it the new innings with the old role, or
    // neither change.
    Gamedata::SwitchMatch();
    Constants::IS_BOWLING_MODE = !Constants::IS_BOWLING_MODE;
    c.exhibitionMatchHandler->UpdateCurrentState(c, true);
}

void StateController::OnReplayEnded() {
    // The cast of a null pointer gives null, so this covers both a missing state and a state whose
    // first action is another type. A replay that ends after the match has left the decision state
    // is therefore ignored.
    auto* action = dynamic_cast<ActionGameDecision*>(mCurrentState ? mCurrentState->firstAction() : nullptr);
    if (!action) return;
    if (IsOutGameEvent(currBallGameEvent)) {
        if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH)
            action->OnOutInExhibitiob(*this);
        else if (_EventsHandler->IsChallenegePass() || _EventsHandler->IsChallenegeFail())
            RequestSubState(SubState::GameDecision_ChallengeValidation);
        else if (Constants::CURR_GAME_MODE == GameMode::VAZ)
            RequestSubState(SubState::GameDecision_ShowBatsManCard);
        else
            action->PlayOutCutscene(*this);
        return;
    }
    // Not a wicket, so what remains is the end of the over, which the replay had put off; in
    // mid-over the ball is simply completed below.
    if (_EventsHandler->IsOverLastBall()) {
        if (presentation.wantsHawkEye && presentation.wantsHawkEye())
            RequestSubState(SubState::GameDecision_HawkEye);
        else
            RequestSubState(IsUserBowling() && Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH
                                ? SubState::GameDecision_SelectBowler
                                : SubState::GameDecision_SelectAIBowler);
        return;
    }
    _IsGameDecisionCompleted = true;
}

std::unique_ptr<MatchStates> makeMatchStates() {
    return std::make_unique<MatchStates>(std::make_unique<ActionPreGame>(), std::make_unique<ActionIngame>(),
                                         std::make_unique<ActionGameDecision>());
}

// Rates each player by runs plus ten points a wicket over the innings played and stores the best
// card, with whether it is the user's. The current role is kept before the early returns, so
// ChangeMatchWinnigJersey_OnEndMatchWinning restores a proper value even when no player could be
// chosen.
void ActionGameDecision::SetManOfTheMatchContiner(StateController& controller) {
    _ManOfTheMatchContainer = {};
    mTemp_IS_BOWLING_MODE = Constants::IS_BOWLING_MODE;
    const Gamedata* g = controller._GameData.get();
    ExhibitionMatchHandler* handler = controller.exhibitionMatchHandler.get();
    if (!g || !g->exhibitionChallengeData || !handler || !handler->exhibitionMatchData() ||
        handler->exhibitionMatchData()->innings.empty())
        return;
    const model::ExhibitionChallengeData& setup = *g->exhibitionChallengeData;
    constexpr int kPointsPerWicket = 10;

    // Points per card id, in the order the cards are first met.
    std::vector<std::pair<model::CardRef, int>> points;
    // Cards without an id are told apart by object.
    auto same = [](const model::CardRef& a, const model::CardRef& b) { return a == b || (a->id && a->id == b->id); };
    // Indices outside the deck and empty slots are ignored, so an incomplete scorecard adds
    // nothing. A card met before gets its points added to the existing entry: 45 runs in one
    // innings and a wicket in the other make 55, ahead of a lone 50.
    auto add = [&](const std::vector<model::CardRef>& deck, int index, int value) {
        if (index < 0 || index >= static_cast<int>(deck.size()) || !deck[index]) return;
        const model::CardRef& card = deck[index];
        auto it = std::find_if(points.begin(), points.end(), [&](const auto& p) { return same(p.first, card); });
        if (it == points.end())
            points.emplace_back(card, value);
        else
            it->second += value;
    };
    // In an innings where the user bowled, the opponents' deck batted and his own deck bowled;
    // card indices mean nothing without choosing the decks this way.
    auto count = [&](const InningData& innings) {
        const auto& batting = innings.isBowlingMode ? setup.oppDeck : setup.myDeck;
        const auto& bowling = innings.isBowlingMode ? setup.myDeck : setup.oppDeck;
        for (const BatsmanScoreContainer& b : innings.batsmanContainerList) add(batting, b.cardIndex, b.run);
        for (const BowlerContainer& b : innings.bowlerContainerList)
            add(bowling, b.cardIndex, b.wickets * kPointsPerWicket);
    };
    count(handler->GetFirstInningData());
    if (const InningData* second = handler->GetSecondInningData()) count(*second);
    if (points.empty()) return;

    auto best = points.begin();
    // The strict comparison leaves a tie with the card met first: of 40, 55 and 55 the first 55
    // wins. Within an innings batsmen are added before bowlers, and the first innings before the
    // second.
    for (auto it = points.begin(); it != points.end(); ++it)
        if (it->second > best->second) best = it;
    const model::CardRef& chosen = best->first;
    model::CardRef catalogued =
        controller.container ? controller.container->GetCardById(chosen->id.value_or("")) : nullptr;
    // The container's card is preferred, and the deck's own card stands in when the lookup finds
    // none or there is no container.
    _ManOfTheMatchContainer._MOMCard = catalogued ? catalogued : chosen;
    // Compared with the deck's card and not the catalogued one, because a card without an id can
    // be recognised only as the same object.
    _ManOfTheMatchContainer._IsUserPlayer =
        std::any_of(setup.myDeck.begin(), setup.myDeck.end(), [&](const auto& c) { return c && same(c, chosen); });
    mq::log::info("Player Name :- {} My Runs {}", chosen->name.value_or(""), best->second);

    // From here the global says whose side the winner is on, not who bowls. It has to be put back
    // with ChangeMatchWinnigJersey_OnEndMatchWinning before anything reads it as the innings role
    // again.
    Constants::IS_BOWLING_MODE = _ManOfTheMatchContainer._IsUserPlayer;
    mq::log::info("MAN OF THE MATCH IS :- {}", chosen->name.value_or(""));
}

// Valid only after SetManOfTheMatchContiner, which is where the value restored here was stored.
void ActionGameDecision::ChangeMatchWinnigJersey_OnEndMatchWinning() {
    Constants::IS_BOWLING_MODE = mTemp_IS_BOWLING_MODE;
}
