/*
 * Answers questions about the match in play, such as the current cards, difficulty, bowling quota
 * and tournament kind, and runs two interruptions of the flow: the over-change advert and the
 * branded effect. The answers depend on Constants::CURR_GAME_MODE, with practice modes reading the
 * container and the others the match data, and they fall back to null, zero or false when a source
 * is absent. Both interruptions hand control back through a callback, the advert to
 * InitFunctionActionIngame and the effect to the function its caller supplied.
 */
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/ftue_lessons.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/presentation/effects/result_effects.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/tournaments/model/tournament_records.h"
#include "platform/core/task.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>
#include <cmath>

namespace {
// Any index outside the deck gives a null card, including the negative one held before a bowler is
// chosen, so callers must check the result.
model::CardRef at(const std::vector<model::CardRef>& deck, int index) {
    return index >= 0 && index < static_cast<int>(deck.size()) ? deck[index] : nullptr;
}
bool practice() {
    return Constants::CURR_GAME_MODE == GameMode::NetPractice || Constants::CURR_GAME_MODE == GameMode::FTUE;
}
} // namespace

// The striker's index is looked up in the batting deck; practice modes use their own container and
// never touch _GameData.
model::CardRef StateController::GetCurrentBatsmanCard() const {
    if (practice())
        return container && container->_NetPracticeDataContainer ? container->_NetPracticeDataContainer->_BatsmnaCard
                                                                 : nullptr;
    if (!_GameData || !_EventsHandler) return nullptr;
    return at(_EventsHandler->BattingDeck(), _GameData->strikerBatsmanIndex);
}

model::CardRef StateController::GetCurrentBowlerCard() const {
    if (practice())
        return container && container->_NetPracticeDataContainer ? container->_NetPracticeDataContainer->_BowlerCard
                                                                 : nullptr;
    if (!_GameData || !_EventsHandler) return nullptr;
    return at(_EventsHandler->FieldingDeck(), _GameData->oppBowlerIndex);
}

int StateController::GetCurrentDifficulty() const {
    switch (Constants::CURR_GAME_MODE) {
    case GameMode::EXHIBITION_MATCH:
        return _GameData && _GameData->exhibitionChallengeData
                   ? static_cast<int>(_GameData->exhibitionChallengeData->challangeDifficulty)
                   : 0;
    case GameMode::WAGER_MATCH:
        return Constants::CURR_BET_CHALLENGE_DIFFICULTY;
    case GameMode::FTUE: {
        // The first joystick lesson shows where the ball pitches, a little late, as in a medium match.
        const FtueLessons* lessons = FtueLessons::current();
        const bool joystick = Constants::GetCurrentGamePlayControlModeType() != Constants::GameplayControlType::SWIPE;
        return joystick && lessons && lessons->BallCounter() == 0 ? 1 : 0;
    }
    default:
        return 0;
    }
}

// Gives the most overs one bowler may have, not the overs given that the container entries count
// under a similar name. After the rain rule, 7 overs give 7 / 5 = 1.4, rounded up to 2. Otherwise
// the table entry for OVER_ID decides, and a missing table or entry gives 0.
int StateController::GetBowlinQuoata() const {
    if (!_GameData) return 0;
    const model::ExhibitionMatchData* running =
        exhibitionMatchHandler ? exhibitionMatchHandler->exhibitionMatchData() : nullptr;
    // Once the rain rule has had its say the match's overs are final: a fifth of them each.
    constexpr float kShareOfOvers = 5.0f;
    if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && running && running->_iSDLSAlraedyApply)
        return static_cast<int>(std::ceil(static_cast<float>(_GameData->TOTAL_OVERS) / kShareOfOvers));
    const auto* table = _EventsHandler ? _EventsHandler->bowlerSelectionData.get() : nullptr;
    const BowlerData* entry = table ? table->find(_GameData->OVER_ID) : nullptr;
    return entry ? entry->bowlingQuota : 0;
}

// True only for an exhibition match set up as a tournament whose current type is in the paid list.
// The trophy flow uses it to decide on the extra cutscene and the reward popup.
bool StateController::IsPaidTournamentPlaying() const {
    if (Constants::CURR_GAME_MODE != GameMode::EXHIBITION_MATCH || !container || !container->exhibitionData ||
        container->exhibitionData->_ExhibitionType != ExhibitionType::TOURNAMENT || !tournamentData ||
        !tournamentData->_PaidTournamentTypeList)
        return false;
    const auto& paid = *tournamentData->_PaidTournamentTypeList;
    return std::find(paid.begin(), paid.end(), container->_CurrTournamentType) != paid.end();
}

// The doubled remainder keeps the number in range for negative logos, because in C++ -1 % 6 is -1:
// adding 6 gives 5, hence "logos/std_5". Logo 7 wraps to std_1, and any logoType other than 1 uses
// the standard set.
std::string StateController::GetSpriteFromTeamName(int logo, int logoType) {
    constexpr int kPremiumLogos = 3, kStandardLogos = 6;
    if (logoType == 1) return "logos/prem_" + std::to_string(((logo % kPremiumLogos) + kPremiumLogos) % kPremiumLogos);
    return "logos/std_" + std::to_string(((logo % kStandardLogos) + kStandardLogos) % kStandardLogos);
}

bool StateController::IsEntryTypeCutScenePlaying(CutsceneType type) const {
    return std::find(_IsEntryTypeCutScene.begin(), _IsEntryTypeCutScene.end(), type) != _IsEntryTypeCutScene.end();
}

// The list names the stadiums without cheerleaders, so a missing list means they appear
// everywhere.
bool StateController::IsCheerLeaderCutScene() const {
    if (!tournamentData || !tournamentData->_NonCheerGirlCutScene) return true;
    const auto& without = *tournamentData->_NonCheerGirlCutScene;
    return std::find(without.begin(), without.end(), Constants::stadiumName) == without.end();
}

// True means this call has taken over starting the ball, either after the advert or at once when
// none is shown; a caller that started it as well would do so twice. False means nothing was
// started.
bool StateController::IsFirstBallAd() {
    const GameMode mode = Constants::CURR_GAME_MODE;
    if (!_GameData || !_GameData->isOverFirstBall) return false;
    // Each scored mode's over-change advert location.
    int location = 0;
    if (mode == GameMode::Score)
        location = 7;
    else if (mode == GameMode::EXHIBITION_MATCH)
        location = 17;
    else if (mode == GameMode::WAGER_MATCH)
        location = 10;
    else
        return false;
    // The advert can finish after the controller is gone, so the callback holds a Ref and checks
    // it instead of capturing this.
    mq::Ref<StateController> ref(this);
    const bool shown = presentation.showForcedAd && presentation.showForcedAd(location, [ref](int rewardAmount) {
        if (ref) ref->ContinueTaskAfterAd(rewardAmount);
    });
    if (!shown) InitFunctionActionIngame(true);
    return true;
}

void StateController::ContinueTaskAfterAd(int) { InitFunctionActionIngame(true); }

void StateController::InitFunctionActionIngame(bool playVfx) { ActionIngame::InitFunction(*this, playVfx); }

namespace {
// Input, the back button and the field radar go off and on together, so every call with true needs
// a later one with false, or the player stays locked out.
void brandedEffectHoldsInput(const MatchPresentation& presentation, bool holds) {
    if (mq::UiSystem::exists()) mq::UiSystem::current().setInputEnabled(!holds);
    UiScreenHolder::GLOBAL_HANDLE_BACK_BUTTON = !holds;
    if (presentation.showFieldRadar) presentation.showFieldRadar(!holds);
}
} // namespace

void StateController::RunKWBCoRountine(float delay, std::function<void(StateController&)> callback) {
    // The callback waits in a single member until the delay ends, so a second call before then
    // replaces the first one's callback.
    onKWBVfxFinishedCallback = std::move(callback);
    brandedEffectPlaying = true;
    brandedEffectHoldsInput(presentation, true);
    if (_VFXContainer) _VFXContainer->PlayKWBVfx(delay);
    run(afterBrandedEffect(delay));
}

mq::Task StateController::afterBrandedEffect(float delay) {
    co_await mq::seconds(delay);
    // The flag is cleared and input restored before the callback runs, so the callback may start
    // new work, even another branded effect, without having its hold undone here.
    brandedEffectPlaying = false;
    brandedEffectHoldsInput(presentation, false);
    if (onKWBVfxFinishedCallback) onKWBVfxFinishedCallback(*this);
}
