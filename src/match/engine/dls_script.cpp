/*
 * Carries the rain rule from the draw to the revised target. CheckForDlsRandomApply_Start writes
 * the draw into the match data, HandleAppliedDRS compares it with the over reached and stores the
 * due event, and PlayDls acts on that stored event, so it must be called after it. A real
 * interruption starts a timed wait that update counts down; the panel buttons then lead through
 * ApplyDLMethod to the end of the stop. The rain's look follows two shared fields,
 * mStartRainRandom and rainStartSize, which showRain applies to the particles.
 */
#include "match/engine/dls_script.h"

#include "platform/scene/assets.h"

#include "foundation/constants.h"
#include "foundation/timer_utility.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/particles.h"
#include "platform/ui/text/number_format.h"
#include "platform/ui/text/translations.h"

#include <algorithm>
#include <cmath>

namespace {
// Particle start sizes: a drizzle while the rain comes, a downpour while it stops play.
constexpr float kLightRain = 0.3f;
constexpr float kHeavyRain = 1.0f;
// Upper limit of the drop size for rain that passes without cutting the innings.
constexpr float kPassingRainMax = 0.5f;
// Rain is not drawn for matches this short.
constexpr int kNoRainLengths[] = {2, 5, 10};
} // namespace

std::shared_ptr<const RainRuleTables> DLSScript::sharedTables() {
    // The tables are expanded once from the content folder and shared by every match scene.
    static std::filesystem::path root;
    static std::shared_ptr<const RainRuleTables> loaded;
    // A failed load leaves the pointer null, so the next call tries again. A changed content
    // folder also reloads, while components that hold the old pointer keep their tables.
    if (!loaded || root != mq::Assets::shared().root()) {
        root = mq::Assets::shared().root();
        auto read = RainRuleTables::load(root);
        loaded = read ? std::make_shared<const RainRuleTables>(std::move(*read)) : nullptr;
        if (!loaded) mq::log::error("The rain rule tables under {} could not be read", root.string());
    }
    return loaded;
}

void DLSScript::onCreate() {
    // A controller or tables set beforehand are kept.
    if (!_StateController) _StateController = mq::Ref<StateController>(object().getComponent<StateController>());
    if (!tables) tables = sharedTables();
    panels = {};
}

void DLSScript::onEnable() {
    subStateChanges_ = Actions::OnSubStateChangedEvent().subscribe(
        *this, [this](SubState previous, SubState current) { onSubStateChanged(previous, current); });
}

// A result that is not null also guarantees the controller and its exhibition handler, and the
// callers rely on that when they use them without a test. _GameData and _EventsHandler still need
// their own tests.
model::ExhibitionMatchData* DLSScript::matchData() const {
    if (!_StateController || !_StateController->exhibitionMatchHandler) return nullptr;
    return _StateController->exhibitionMatchHandler->exhibitionMatchData();
}

// Tries the hook, then the controller, and with neither calls `then` at once, so the flow goes on
// even when nothing can play the cut-scene.
void DLSScript::cutscene(CutsceneType type, std::function<void()> then) {
    if (playEventCutscene)
        playEventCutscene(type, std::move(then));
    else if (_StateController)
        _StateController->PlayCutscene(type, std::move(then));
    else
        then();
}

void DLSScript::describe(mq::Fields& f) { f("_RainParticleSystem", _RainParticleSystem); }

void DLSScript::startRain(float size) {
    mStartRainRandom = true;
    rainStartSize = size;
    showRain();
}

void DLSScript::stopRain() {
    mStartRainRandom = false;
    rainStartSize = 0;
    showRain();
}

void DLSScript::showRain() {
    if (!_RainParticleSystem) return;
    // The authored size is kept before the first write. Otherwise each call would scale a size
    // already scaled: at 0.3, an authored 2 would become 0.6 and then 0.18.
    if (!heaviestDrops_) heaviestDrops_ = _RainParticleSystem->startSize;
    _RainParticleSystem->startSize = *heaviestDrops_ * rainStartSize;
    mq::Object& rain = _RainParticleSystem->object();
    if (rain.activeSelf() != mStartRainRandom) rain.setActive(mStartRainRandom);
}

void DLSScript::CheckForDlsRandomApply_Start(bool reumeMatch_) {
    model::ExhibitionMatchData* md = matchData();
    if (!md || !_StateController->_GameData) return;
    const Gamedata& g = *_StateController->_GameData;
    const bool shortMatch =
        std::find(std::begin(kNoRainLengths), std::end(kNoRainLengths), g.OVER_ID) != std::end(kNoRainLengths);
    // Setting _iSDLSAlraedyApply here switches the rule off, because HandleAppliedDRS reports no
    // event while it is set.
    if (Constants::CURR_GAME_MODE != GameMode::EXHIBITION_MATCH || Constants::STADIUM_TIME != StadiumTime::RAINY ||
        reumeMatch_ || shortMatch) {
        md->_iSDLSAlraedyApply = true;
        return;
    }
    if (md->_iSDLSAlraedyApply) return;
    if (!tables) {
        mq::log::error("The rain rule has no tables; no rain this match");
        md->_iSDLSAlraedyApply = true;
        return;
    }
    // The innings index also selects the entry in _DLSProbConrainerList, so it is held to 0 or 1
    // and checked against the list's size below.
    const int innings = std::clamp(Constants::INNING_INDEX, 0, 1);
    const auto& holders = innings == 0 ? tables->_DLS1stInnOverHolderList : tables->_DLS2ndInnOverHolderList;
    const DLSOverHolder* holder = nullptr;
    for (const auto& h : holders)
        if (h.OVER_ID == g.OVER_ID) {
            holder = &h;
            break;
        }
    if (!holder || innings >= static_cast<int>(tables->_DLSProbConrainerList.size())) {
        mq::log::error("No rain ranges for a {}-over match", g.OVER_ID);
        md->_iSDLSAlraedyApply = true;
        return;
    }
    auto& random = world().random();
    // Decides whether the rain interrupts the innings; without it there is only the thunder and
    // rain that passes.
    md->_Is_Main_DLS_Apply = tables->_DLSProbConrainerList[innings].DLS >= random.range(0, 100);
    md->_Is_Rain_DLS_Apply = true;
    md->_DLS_Rain_OverIndex = random.range(holder->_DLSOverRandom._Min, holder->_DLSOverRandom._Max);
    // The draw is the number of overs lost: 5 drawn in a 20-over match leaves 15. Only a second
    // innings uses this figure, since a first innings ends at the over it has reached.
    md->_DL_ReducedOver = g.OVER_ID - random.range(holder->_DLSOverRecuction._Min, holder->_DLSOverRecuction._Max);
}

DLSScript::DRSCutsceneTYpe DLSScript::HandleAppliedDRS() {
    // Cleared first, so that an early return cannot leave an older event for PlayDls to repeat.
    _DRSCutsceneTYpe = DRSCutsceneTYpe::NONE;
    model::ExhibitionMatchData* md = matchData();
    if (Constants::CURR_GAME_MODE != GameMode::EXHIBITION_MATCH || !md || md->_iSDLSAlraedyApply ||
        !_StateController->_EventsHandler)
        return _DRSCutsceneTYpe;
    // With a rain index of 5, the thunder is due at 30 balls (30 / 6 = 5) and the interruption at
    // 36 (36 / 6 = 6).
    const int over = _StateController->_EventsHandler->GetOverIndex();
    if (over == md->_DLS_Rain_OverIndex)
        _DRSCutsceneTYpe = DRSCutsceneTYpe::THUNDER_STORM;
    else if (over == md->_DLS_Rain_OverIndex + 1 && md->_Is_Main_DLS_Apply)
        _DRSCutsceneTYpe = DRSCutsceneTYpe::DLS_CUTSCENE;
    return _DRSCutsceneTYpe;
}

void DLSScript::PlayDls() {
    mq::Ref<StateController> controller = _StateController;
    switch (_DRSCutsceneTYpe) {
    case DRSCutsceneTYpe::THUNDER_STORM:
        startRain(kLightRain);
        cutscene(CutsceneType::EVENT_DLSTHUNDERSTORM, [controller] {
            if (controller) controller->RequestSubState(SubState::INGAME_TAPTOCONTINUE);
        });
        break;
    case DRSCutsceneTYpe::DLS_CUTSCENE:
        // Raised before the cut-scene starts; CbOnokStatusButtonOkCliked raises the matching
        // false.
        OnPlayStoppedByRain().raise(true);
        cutscene(CutsceneType::EVENT_DLS_MAIN, [this] {
            // Continue stays disabled until endWait, while the advert and cash buttons offer ways
            // to shorten the wait.
            panels.continueEnabled = false;
            panels.watchEnabled = panels.payEnabled = true;
            panels.waitShown = true;
            panels.statusShown = false;
            // Without tables the counter starts at 0, so the wait can end on the next update.
            mAdTimerCounter = tables ? tables->_StopTimer : 0;
            mStartTimer = true;
        });
        break;
    case DRSCutsceneTYpe::NONE:
        break;
    }
}

void DLSScript::update() {
    if (!mStartTimer) return;
    mAdTimerCounter -= world().clock().deltaTime();
    // The fallback of 1 keeps the division for the fill from dividing by zero.
    const float wait = tables && tables->_StopTimer > 0 ? tables->_StopTimer : 1;
    // Rounded up, so 2.3 seconds left counts as 3. The counter can fall below zero while something
    // holds the wait open, hence the lower limit of 0.
    panels.timerText = TimerUtility::GetFormattedTime(std::max(0, static_cast<int>(std::ceil(mAdTimerCounter))));
    panels.fill = std::clamp(mAdTimerCounter / wait, 0.0f, 1.0f);
    const bool popupOpen = isPopupOpen && isPopupOpen();
    // An open popup, a running post or an advert delays the end even after the time is up, so the
    // panel does not change underneath them.
    if (mAdTimerCounter <= 0 && !popupOpen && !_IsApiCallRunning && !_AdIswatching) endWait();
}

// Shared end of the wait for the timer, the advert and the payment. Clearing mStartTimer stops
// update from counting on.
void DLSScript::endWait() {
    panels.continueEnabled = true;
    panels.watchEnabled = panels.payEnabled = false;
    mStartTimer = false;
    mAdTimerCounter = 0;
    panels.timerText = TimerUtility::GetFormattedTime(0);
    panels.fill = 0;
}

void DLSScript::CbOnAdUI_WatchADCliked() {
    if (!isRewardedAdAvailable || !isRewardedAdAvailable() || !showRewardedAd) {
        if (showMessage) showMessage("NO ADS", "No ads available,Please try later");
        return;
    }
    panels.watchEnabled = false;
    _AdIswatching = true;
    showRewardedAd([this] {
        _AdIswatching = false;
        endWait();
    });
}

void DLSScript::CbOnAdUI_PaycashCliked() {
    // A balance equal to the price is enough. A missing getCash counts as too little cash.
    const int price = tables ? tables->_CashApunt : 0;
    if (!getCash || getCash() < price) {
        if (showMessage) showMessage("KWB", "Not Enough Cash");
        return;
    }
    if (deductCash) deductCash(price);
    if (!postUserData) {
        endWait();
        return;
    }
    // Set before the call, because a callback that runs at once would clear the flag first and the
    // wait would then be held for good.
    _IsApiCallRunning = true;
    postUserData([this](bool succeeded) {
        // A failed post must not hold the wait for ever: the error popup holds it instead.
        _IsApiCallRunning = false;
        if (succeeded) endWait();
    });
}

void DLSScript::CbOnAdUI_Continue() {
    // The target is applied first, so that the status text is ready when its panel appears.
    ApplyDLMethod();
    panels.waitShown = false;
    panels.statusShown = true;
}

void DLSScript::CbonSkipAdClicked() {
    // Stops the countdown, so that update cannot call endWait after the wait panel has gone.
    mStartTimer = false;
    CbOnAdUI_Continue();
}

void DLSScript::ApplyDLMethod() {
    model::ExhibitionMatchData* md = matchData();
    if (!md || !tables || !_StateController->_EventsHandler) return;
    Gamedata& g = *_StateController->_GameData;
    EventsHandler& events = *_StateController->_EventsHandler;
    ExhibitionMatchHandler& handler = *_StateController->exhibitionMatchHandler;
    const auto& selection = tables->selection;
    // Taken before the innings' totals are rewritten below, so it describes the innings as played
    // so far.
    const int bowled = events.GetCurrentBall();
    int reducedOvers = 0;
    int revised = 0;
    if (Constants::INNING_INDEX == 0) {
        reducedOvers = events.GetOverIndex();
        const int t = selection.GetFirstInningTarget(g.TeamRuns, static_cast<int>(g.TeamWickets), bowled, g.OVER_ID);
        // A target that is not above the score is replaced by the score plus 10: with 48 runs and
        // a computed 45, it becomes 58.
        revised = t > g.TeamRuns ? t : g.TeamRuns + 10;
        g.TOTAL_OVERS = reducedOvers;
        g.TotalChallengeBalls = g.TOTAL_OVERS * 6;
        g.TotalChallengeRuns = revised;
        // The first innings' total becomes one less than the revised target.
        g.TeamRuns = revised - 1;
        // With 6 overs completed, this is 6 * 6 - 36 = 0, so the first innings has no balls left.
        g.RemainingBalls = g.TotalChallengeBalls - bowled;
        handler.UpdateDLSData(revised, reducedOvers, 0);
    } else {
        reducedOvers = md->_DL_ReducedOver;
        // The saved first-innings score is preferred; the current challenge total stands in when
        // no innings is stored.
        const int firstInnings = md->innings.empty() ? g.TotalChallengeRuns : md->innings[0].TeamRuns;
        const int t = selection.GetSecondInningTarget(firstInnings, events.GetOverIndex(),
                                                      static_cast<int>(g.TeamWickets), reducedOvers, g.OVER_ID);
        g.TOTAL_OVERS = reducedOvers;
        g.TotalChallengeBalls = g.TOTAL_OVERS * 6;
        // An innings cut to 15 overs has 90 balls, so after 48 balls 42 remain.
        g.RemainingBalls = g.TotalChallengeBalls - bowled;
        revised = t > g.TeamRuns ? t : g.TeamRuns + 10;
        g.TotalChallengeRuns = revised - 1;
        handler.UpdateDLSData(revised, reducedOvers, 1);
        events.UpdateHUDEvent();
    }
    // Comes after both branches, so that the handler sees the revised overs, balls and runs.
    handler.UpdateCurrentState(*_StateController, false);
    _DlsStatusText = mq::formatText(mq::Translations::shared().get("rain_reduced_target"), reducedOvers, revised);
}

mq::StaticEvent<bool>& DLSScript::OnPlayStoppedByRain() {
    static mq::StaticEvent<bool> event;
    return event;
}

void DLSScript::CbOnokStatusButtonOkCliked() {
    panels.waitShown = panels.statusShown = false;
    OnPlayStoppedByRain().raise(false);
    mq::Ref<StateController> controller = _StateController;
    // In the second innings play resumes after a cut-scene. In the first the innings is over, so
    // the state's first transition is triggered instead.
    if (Constants::INNING_INDEX != 0) {
        stopRain();
        cutscene(CutsceneType::EVENT_PLAYER11_ENTRY, [this, controller] {
            // The rain must be off before this sub state is requested, or onSubStateChanged would
            // go on adjusting it.
            stopRain();
            if (controller) controller->RequestSubState(SubState::INGAME_TAPTOCONTINUE);
        });
        return;
    }
    if (!controller) return;
    controller->mIsDLSCompleted = true;
    States* state = controller->CurrentState();
    if (state && !state->transitions.empty() && state->transitions.front().decision)
        state->transitions.front().decision->_ChangeState = true;
}

void DLSScript::onSubStateChanged(SubState, SubState current) {
    if (current != SubState::INGAME_TAPTOCONTINUE || !mStartRainRandom) return;
    model::ExhibitionMatchData* md = matchData();
    if (!md || !_StateController->_EventsHandler) return;
    const int ball = _StateController->_EventsHandler->GetCurrentBall();
    // Converts the rain over into balls: index 5 gives 30. Passing rain then stops at the first
    // tap-to-continue after ball 36.
    const int rainStart = md->_DLS_Rain_OverIndex * 6;
    if (ball > rainStart + 6 && !md->_Is_Main_DLS_Apply) {
        stopRain();
        return;
    }
    if (md->_Is_Main_DLS_Apply) {
        // The division is in whole overs, so the size goes from light to heavy in one step: 4
        // balls after the start gives 0, and 6 balls gives 1.
        const float t = std::clamp(static_cast<float>((ball - rainStart) / 6), 0.0f, 1.0f);
        rainStartSize = kLightRain + (kHeavyRain - kLightRain) * t;
    } else {
        // Passing rain gets a new random size each time this sub state is entered, so its strength
        // varies between balls.
        rainStartSize = world().random().range(kLightRain, kPassingRainMax);
    }
    showRain();
}
