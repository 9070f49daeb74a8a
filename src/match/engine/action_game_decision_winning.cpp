/*
 * Plays out the end of a match as a chain in which each stage starts the next: the winning
 * cut-scene, for an exhibition the man-of-the-match scene with a hand shake before it in paid
 * tournaments, a forced advert, then the result. Cut-scenes hand over through callbacks. The
 * advert's callback only sets a flag on the controller, and the update delegate moves on once it
 * sees that flag.
 */
#include "foundation/card.h"
#include "foundation/constants.h"
#include "match/engine/events_handler.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "platform/core/log.h"

namespace {
bool exhibition() { return Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH; }
/// The exhibition's forced-advert place after the second innings.
constexpr int kSecondInningsCompleteAd = 19;
} // namespace

void ActionGameDecision::PlayWinningCutScene(StateController& c) {
    mq::log::info("Show Winning  Cutscene ");
    mq::Ref<StateController> ref(&c);
    const bool pass = c._EventsHandler->IsChallenegePass();
    // Both must start false, because the delegate moves on as soon as it finds both set, and
    // leftovers would end the sequence while the scenes still play.
    c._ManOftheMatchAdShowed = c._ManOftheMatchAdCompleted = false;
    // Installed first: a chain that ends at once moves on to a sub-state of its own.
    currUpdateDelegate = [this](StateController& s) { CbGameDecision_WinningCutSceneDelegate(s); };
    c.PlayCutscene(pass ? CutsceneType::EVENT_95_MATCH_WINNING_83 : CutsceneType::EVENT_95_MATCH_WINNING_BOLWING,
                   [this, ref] {
                       if (ref) CbOnWinningCutScenePlayed(*ref);
                   });
}

void ActionGameDecision::CbOnWinningCutScenePlayed(StateController& c) {
    if (exhibition()) {
        // Without a paid tournament the hand shake is skipped by calling its callback directly, so
        // the man-of-the-match scene still follows.
        if (!c.IsPaidTournamentPlaying()) {
            CbOnHandShhakeCutScenePlayed(c);
            return;
        }
        mq::Ref<StateController> ref(&c);
        c.PlayCutscene(CutsceneType::EVENT_109_Both_Team_Hand_Shake_96, [this, ref] {
            if (ref) CbOnHandShhakeCutScenePlayed(*ref);
        });
        return;
    }
    ShowManOftheMatchAd(c);
}

void ActionGameDecision::CbOnHandShhakeCutScenePlayed(StateController& c) {
    SetManOfTheMatchContiner(c);
    // His side is now the fielding side, and he is presented on a fielder's model.
    UpdatePlayerTexture().raise();
    // The hook and the card are both optional; if either is absent the scene plays without the
    // dressing step.
    if (c.presentation.dressManOfTheMatch && _ManOfTheMatchContainer._MOMCard)
        c.presentation.dressManOfTheMatch(*_ManOfTheMatchContainer._MOMCard);
    mq::Ref<StateController> ref(&c);
    c.PlayCutscene(CutsceneType::EVENT_94_MAN_OF_THE_MATCH_82, [this, ref] {
        if (ref) CbOnManOfTheMatchCutScenePlayed(*ref);
    });
}

void ActionGameDecision::CbOnManOfTheMatchCutScenePlayed(StateController& c) { ShowManOftheMatchAd(c); }

void ActionGameDecision::ShowManOftheMatchAd(StateController& c) {
    mq::Ref<StateController> ref(&c);
    const bool shown = c.presentation.showForcedAd && c.presentation.showForcedAd(kSecondInningsCompleteAd, [ref](int) {
        mq::log::info("ContinueTaskAfterAdManOftheMacth AdShowed");
        if (ref) ref->_ManOftheMatchAdCompleted = true;
    });
    // With no advert hook, or one that returns false, no completion will come, so the chain goes
    // on at once.
    if (!shown) {
        if (exhibition())
            OnMaoftheMatchAdCompleted(c);
        else
            OnGameDecision_WinningCutSceneComplete(c);
        return;
    }
    mq::log::info("ShowManOftheMatchAd AdShowed");
    c._ManOftheMatchAdShowed = true;
}

void ActionGameDecision::CbGameDecision_WinningCutSceneDelegate(StateController& c) {
    if (!c._ManOftheMatchAdShowed || !c._ManOftheMatchAdCompleted) return;
    // Cleared before moving on, so that a later update cannot run the completion twice.
    c._ManOftheMatchAdShowed = c._ManOftheMatchAdCompleted = false;
    if (exhibition())
        OnMaoftheMatchAdCompleted(c);
    else
        OnGameDecision_WinningCutSceneComplete(c);
}

void ActionGameDecision::OnMaoftheMatchAdCompleted(StateController& c) {
    ChangeMatchWinnigJersey_OnEndMatchWinning();
    UpdatePlayerTexture().raise();
    OnGameDecision_WinningCutSceneComplete(c);
}

void ActionGameDecision::OnGameDecision_WinningCutSceneComplete(StateController& c) {
    if (exhibition()) {
        c.RequestSubState(SubState::GameDecision_ExhibitionInningResultScoreboard);
        return;
    }
    // Outside exhibitions the pass and fail results are read separately and both are handed on.
    OnChallengeValidationGameOver(c._EventsHandler->IsChallenegePass(), c._EventsHandler->IsChallenegeFail(), c);
}
