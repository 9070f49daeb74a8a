/*
 * Handles what follows a delivery: raising its event, choosing the bowler for an over, picking
 * cutscenes for extras, detecting milestones and showing the result effect. The choices read
 * currBallGameEvent, _GameData and the facts in _EventsHandler, so these must already describe the
 * ball when a helper is asked. CopyGameData takes a snapshot into _GameDataCopy; RetryLastBall
 * restores it, and the milestone tests compare it with the live data. A bowled ball runs as a
 * timed task that requests the miss or out sub-state.
 */
#include "foundation/constants.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/presentation/effects/result_effects.h"
#include "platform/core/reset.h"
#include "platform/scene/template.h"
#include "platform/ui/text/translations.h"

#include "platform/core/task.h"

#include <algorithm>
#include <cctype>

bool StateController::IsUserBowling() { return Constants::IS_BOWLING_MODE; }

// The event is raised before it joins the list, so a listener called by the raise does not yet
// find this ball's event there.
void StateController::FireCurrentBallEvent(GameEvents event, bool isOverFirstBall) {
    currBallEvent().raise(event, isOverFirstBall, _GameData->IsNoBall);
    _GameData->_AllBallgameventsList_.push_back(event);
}

void StateController::CopyGameData() { _GameDataCopy = _GameData ? _GameData->Clone() : nullptr; }

void StateController::RetryLastBall() {
    if (!_GameDataCopy) return;
    // Cloning again, rather than handing over the snapshot, keeps _GameDataCopy untouched by later
    // play, so the same ball can be retried more than once.
    _GameData = _GameDataCopy->Clone();
    if (_EventsHandler) _EventsHandler->UpdateHUDEvent();
    // DecisionGameDecisionComplete reads this flag, which lets the machine leave the game decision
    // for the in-game state.
    _IsGameDecisionCompleted = true;
}

bool StateController::IsResumedMatch() const {
    return _GameData && _GameData->exhibitionChallengeData && _GameData->exhibitionChallengeData->isRunningGameFound;
}

// Returns true when the present bowler stays on, false when the handler was due to pick another.
// He stays with 0 balls or an unfinished over: 4 or 9 balls keep him, while 6 or 12 do not. An
// index outside the list also leads to a new pick.
bool StateController::UpdateBowlerIndexInExhibition() {
    const Gamedata& g = *_GameData;
    const bool midOver =
        g.oppBowlerIndex >= 0 && g.oppBowlerIndex < static_cast<int>(g.bowlerContainerList.size()) &&
        (g.bowlerContainerList[g.oppBowlerIndex].balls == 0 || g.bowlerContainerList[g.oppBowlerIndex].balls % 6 != 0);
    if (!g.onFieldBowlerList.empty() && midOver) return true;
    if (_EventsHandler) _EventsHandler->UpdateAIBowlercardIndex();
    return false;
}

// Compares the overs already handed out with the number of the over in progress. At ball 13 that
// is 13 / 6 + 1 = 3, so two overs given means a bowler is needed, and three means he has been
// counted. Without data or a handler the answer is yes.
bool StateController::NeedsBowlerForOver() const {
    if (!_GameData || !_EventsHandler) return true;
    int given = 0;
    for (const auto& bowler : _GameData->bowlerContainerList) given += bowler.bowlingQuota;
    return given < _EventsHandler->GetCurrentBall() / 6 + 1;
}

// Here bowlingQuota counts overs given to the bowler, the sum NeedsBowlerForOver relies on. Call
// it once per over and after oppBowlerIndex is settled, or the over goes to the wrong bowler; an
// index outside the list counts nothing.
void StateController::countBowlersOver() {
    Gamedata& g = *_GameData;
    if (g.oppBowlerIndex < 0 || g.oppBowlerIndex >= static_cast<int>(g.bowlerContainerList.size())) return;
    g.bowlerContainerList[g.oppBowlerIndex].bowlingQuota += 1;
    if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && exhibitionMatchHandler)
        exhibitionMatchHandler->UpdateCurrentState(*this, false);
}

void StateController::GetNextBowerCardInExhibition() {
    const bool exhibition = Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH;
    // A resumed match keeps the bowler already on for this over: he has been counted.
    if (exhibition && !NeedsBowlerForOver()) return;
    if (!IsUserBowling()) {
        if (exhibition)
            UpdateBowlerIndexInExhibition();
        else if (_EventsHandler)
            _EventsHandler->UpdateAIBowlercardIndex();
    }
    countBowlersOver();
}

void StateController::GetNextBowlerCard(bool fromStart_) {
    Gamedata& g = *_GameData;
    const bool exhibition = Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH;
    if (exhibition && !NeedsBowlerForOver()) return;
    const int deckSize = _EventsHandler ? static_cast<int>(_EventsHandler->FieldingDeck().size()) : kPlayersInSide;
    // An exhibition match ignores fromStart_ and picks here only when no bowler has been set yet;
    // the other modes also pick afresh from the start.
    if ((fromStart_ && !exhibition) || g.oppBowlerIndex < 0) g.UpdateBowlerIndex(deckSize - 1);
    countBowlersOver();
}

// Without a cutscene player onEnd runs at once, inside this call, so a flow chained on the end of
// a cutscene still goes on. A null onEnd is allowed.
void StateController::PlayCutscene(CutsceneType type, std::function<void()> onEnd) {
    if (presentation.playCutscene)
        presentation.playCutscene(type, std::move(onEnd));
    else if (onEnd)
        onEnd();
}

void StateController::StopCutscene() {
    if (presentation.stopCutscene) presentation.stopCutscene();
}

// A leg-before is left out here although its event counts as a wicket, so IsFourSixOutevent is
// false for it too.
bool StateController::IsOutGameEvent(GameEvents e) const {
    return isWicketEvent(e) && !(_EventsHandler && _EventsHandler->facts.isLBWOut);
}

bool StateController::IsFourSixOutevent(GameEvents e) const {
    return e == GameEvents::FOUR || e == GameEvents::SIX || IsOutGameEvent(e);
}

// A no ball qualifies whether or not a shot was played; a wide qualifies only without one.
bool StateController::IsExtraCutSceneCondition() const {
    const bool noBall = _GameData->IsNoBall;
    const bool wide = _EventsHandler && _EventsHandler->facts.isBallWide;
    const bool shot = _EventsHandler && _EventsHandler->facts.isShotPlayed;
    return (noBall || wide || currBallGameEvent == GameEvents::WIDE) && (noBall || !shot);
}

// The order of the tests sets the priority: a run-out beats everything, then a no ball, then a
// wide. A no ball that goes for four without a shot gives NOBALL_BYSE_BOUNDRY_FOUR. Whatever
// matches no case ends as UMPIRE_WIDE, so ask IsExtraCutSceneCondition first.
CutsceneType StateController::GetExtraCutsceneType() const {
    const GameEvents e = currBallGameEvent;
    const bool noBall = _GameData->IsNoBall;
    const bool wide = _EventsHandler && _EventsHandler->facts.isBallWide;
    // DOT, WIDE and MISS never count as byes, even with no shot played: a no ball with DOT gives
    // NOBALL_NORMALBALL.
    const bool noShot = !(_EventsHandler && _EventsHandler->facts.isShotPlayed) && e != GameEvents::DOT &&
                        e != GameEvents::WIDE && e != GameEvents::MISS;
    if (e == GameEvents::OUT_RUNOUT) return noBall ? CutsceneType::NOBALL_OUT : CutsceneType::NORMALBALL_OUT;
    if (noBall) {
        if (e == GameEvents::FOUR)
            return noShot ? CutsceneType::NOBALL_BYSE_BOUNDRY_FOUR : CutsceneType::NOBALL_NORMALBALL_BOUNDRY_FOUR;
        if (e == GameEvents::SIX)
            return noShot ? CutsceneType::NOBALL_BYSE_BOUNDRY_SIX : CutsceneType::NOBALL_NORMALBALL_BOUNDRY_SIX;
        return noShot ? CutsceneType::NOBALL_BYSE_NORMAL : CutsceneType::NOBALL_NORMALBALL;
    }
    if (e != GameEvents::WIDE && wide && noShot) {
        if (e == GameEvents::SIX) return CutsceneType::WIDE_BYSE_BOUNDRY_SIX;
        if (e == GameEvents::FOUR) return CutsceneType::WIDE_BYSE_BOUNDRY_FOUR;
        return CutsceneType::WIDE_BYSE_NORMAL_BALL;
    }
    return CutsceneType::UMPIRE_WIDE;
}

namespace {
// Returns the index of the first batsman who reached the next multiple of step since the snapshot,
// or -1. With step 50, going from 48 to 52 passes (0 + 50), while 50 to 54 does not, since the
// next mark is 100. Going from 98 to 102 passes for step 50 as well as for step 100. A batsman
// absent from the snapshot starts from 0.
int milestone(const Gamedata* before, const Gamedata& now, int step) {
    if (!before) return -1;
    for (int i = 0; i < static_cast<int>(now.batsmanContainerList.size()); ++i) {
        const int old =
            i < static_cast<int>(before->batsmanContainerList.size()) ? before->batsmanContainerList[i].run : 0;
        if (now.batsmanContainerList[i].run >= (old / step) * step + step) return i;
    }
    return -1;
}

// Balls flagged as played by the other partner are skipped, so a ball listed under both batsmen
// with the flag on one entry adds its runs once.
int partnershipRuns(const Gamedata& g, int id) {
    int runs = 0;
    for (const auto& batsman : g.batsmanContainerList)
        for (const auto& ball : batsman._BatsmanBallEventContainerList)
            if (ball._PartnerShipId == id && !ball._IsBallPlayedByOtherPartner) runs += runsOfEvent(ball._GameEvents);
    return runs;
}
} // namespace

int StateController::IsHundredCelebration() const { return milestone(_GameDataCopy.get(), *_GameData, 100); }
int StateController::Is50Celebration() const { return milestone(_GameDataCopy.get(), *_GameData, 50); }

// The wicket count serves as the partnership's id. A stand going from 97 to 101 passes the mark of
// 100; one going from 100 to 104 must wait for 200.
bool StateController::IsPartnerShipCelebration() const {
    if (!_GameDataCopy) return false;
    const int before = partnershipRuns(*_GameDataCopy, static_cast<int>(_GameDataCopy->TeamWickets));
    const int now = partnershipRuns(*_GameData, static_cast<int>(_GameData->TeamWickets));
    return now >= (before / 100) * 100 + 100;
}

namespace {
// How long the bowled ball is shown before the flow goes on, in seconds.
constexpr float kBowledPause = 0.5f;
constexpr float kNetPracticeBowledPause = 2.0f;
constexpr float kBowledCelebration = 1.5f;
} // namespace

// Returns true only if it took the ball as bowled. A ball still going to the bat, or any state
// other than the throw, is refused, so a second call after the sub-state has moved on does
// nothing. On a no ball or free hit the result is DOT; net practice ignores both.
bool StateController::OnBowled() {
    const bool goingToBat = presentation.isBallGoingToBat && presentation.isBallGoingToBat();
    if (goingToBat || !mCurrentState || mCurrentState->_MyStateName != IngameState::InGame ||
        mCurrentState->_CurrSubState != SubState::INGAME_ThrowBall)
        return false;
    const bool netPractice = Constants::CURR_GAME_MODE == GameMode::NetPractice;
    const bool notOut = !netPractice && _GameData && (_GameData->IsNoBall || _GameData->IsFreeHit);
    currBallGameEvent = notOut ? GameEvents::DOT : GameEvents::OUT_BOWLED;
    run(bowled(notOut));
    return true;
}

mq::Task StateController::bowled(bool notOut) {
    const bool netPractice = Constants::CURR_GAME_MODE == GameMode::NetPractice;
    if (presentation.resetBall) presentation.resetBall(netPractice);
    co_await mq::seconds(netPractice ? kNetPracticeBowledPause : kBowledPause);
    if (notOut) {
        RequestSubState(SubState::INGAME_MISS);
    } else {
        // Listeners receive the same length that the task then waits, so the celebration fits
        // before the out sub-state. Outside net practice that request comes 0.5 + 1.5 = 2 seconds
        // after the ball is bowled.
        OnDelayBeforeBowledOut().raise(kBowledCelebration);
        co_await mq::seconds(kBowledCelebration);
        RequestSubState(SubState::INGAME_OUT);
    }
    if (presentation.resetBall) presentation.resetBall(true);
    co_await mq::nextFrame();
}

float StateController::_SIX_DISTANCE = 0;
namespace {
// The variable exists for its initializer, which registers the reset at start-up; without it the
// static distance would survive a process reset.
const bool kSixDistanceResets = mq::onProcessReset([] { StateController::_SIX_DISTANCE = 0; });
} // namespace

// Ones, twos and threes get an effect of their own before the result card. The particle word is
// the fallback, made only when the card was not played and a prefab is set.
void StateController::PlayVfx() {
    if (!_VFXContainer) return;
    const GameEvents event = currBallGameEvent;
    if (event == GameEvents::ONE || event == GameEvents::TWO || event == GameEvents::THREE)
        _VFXContainer->PlayVFX(event, kResultEffectSeconds);
    // A leg-before is scored as a catch with its own flag: its card says out, not caught.
    const bool legBefore = event == GameEvents::OUT_CAUGHT && _EventsHandler && _EventsHandler->facts.isLBWOut;
    const GameEvents shown = legBefore ? GameEvents::OUT : event;
    if (_VFXContainer->PlayDynamicVFX(shown, _SIX_DISTANCE, kResultEffectSeconds) || !_ParticlePrefab) return;
    auto& word = _ParticlePrefab->instantiate<match::ParticleCricket>(nullptr);
    word.object().setPosition({0, 1, 0});
    word.ShowParticle(ResultWord(event), kResultEffectSeconds);
}

std::string StateController::ResultWord(GameEvents event) {
    // The word is the result's name, in the language in force when it has words for it.
    std::string key = "word_" + std::string(mq::enumName(event));
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return mq::Translations::shared().has(key) ? "@" + key : std::string(mq::enumName(event));
}
