/*
 * Runs the match selection screen, where each choice leads to a mode and the score button follows
 * a competition window. Opening the screen sets the button's label once from the container, and
 * from then on each frame's update reads the shared score timer and redraws it. When the timer
 * completes, a short task waits and then decides the button's state again. mIsScoreLive tells
 * whether the timer counts to the window's end or to its start, and mIsScoreClaimRewardPending
 * keeps the claim label from being overwritten by the count-down.
 */
#include "ui/menus/match_selection.h"

#include "foundation/api_response.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "foundation/user.h"
#include "modes/online/screens/reward_claim_popup.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/menus/competition_claim.h"
#include "ui/menus/competition_windows.h"
#include "ui/menus/forced_advert.h"

#include <cmath>

namespace {
constexpr float kRequestDelaySeconds = 0.1f;

/// Whole seconds from the present on the server clock to a moment, the fraction dropped.
int secondsUntil(long long moment) {
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    const double now = clock ? clock->RealTimeStamp() : 0;
    // With a moment of 100, a clock at 97.4 gives 2 and a clock at 100.6 gives 0; a moment further
    // in the past gives a negative number.
    return static_cast<int>(std::trunc(static_cast<double>(moment) - now));
}

// Takes the timer out of whatever state it was in, then sets the length and the direction before
// it is initialised and started, so that the run begins with the new values.
void restartCountDown(Timer& timer, int seconds) {
    timer.SetTimerStateTimerToIdle();
    timer.SetTotalDuration(seconds);
    timer.SetTimerCountDownState(ETimerType::COUNT_DOWN);
    timer.InitTimer();
    timer.StartTimer();
}
} // namespace

void UIScreenMatchSelection::describe(mq::Fields& f) {
    UIScreen::describe(f);
    exhibition.describe(f);
    MQ_FIELDS(f, _ScoreButton, _ScoreTimerButtonText);
    f("PopupRewardClaim", popupRewardClaim);
    f.operation("CbOnBackClicked", [this] { CbOnBackClicked(); });
    f.operation("CbOnContinueClicked", [this] { CbOnContinueClicked(); });
    f.operation("CbOnExhibitionSelection", [this] { CbOnExhibitionSelection(); });
    f.operation("CbOnWagerSelection", [this] { CbOnWagerSelection(); });
    f.operation("CbOnScoreModeSelection", [this] { CbOnScoreModeSelection(); });
}

// Offline the timer is not looked up here, so mScoreTimer stays as it was and InitScreen starts no
// count-down.
void UIScreenMatchSelection::InitScreen() {
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED) UpdateScoreTimer();
}

void UIScreenMatchSelection::OpenAbstart() {
    Open();
    UpdateScoreButtonData();
}

void UIScreenMatchSelection::update() {
    UIScreen::update();
    ScoreTimeUpdater();
}

void UIScreenMatchSelection::CbOnBackClicked() { ChangeScreenWitoutLoading(UIScreen::previousScreen); }

void UIScreenMatchSelection::CbOnExhibitionSelection() {
    // The rest runs as a continuation after the advert step, by which time the screen may be gone;
    // hence the checked reference. The mode flags are set there and not before, so they change
    // together with the move to the next step.
    afterForcedAdvert(&AdvertisingManager::ShowExhibitionForcedAds, ExhibitionAdLocation::MODE_SELECTED,
                      [self = mq::Ref<UIScreenMatchSelection>(this)] {
                          if (!self) return;
                          Constants::IS_BOWLING_MODE = false;
                          self->exhibition.ShowMatchChoosePopup(*self);
                      });
}

void UIScreenMatchSelection::CbOnWagerSelection() {
    afterForcedAdvert(&AdvertisingManager::ShowWagerForcedAds, WagerAdLocation::MODE_SELECTED,
                      [self = mq::Ref<UIScreenMatchSelection>(this)] {
                          if (!self) return;
                          Constants::IS_BOWLING_MODE = false;
                          Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
                          self->ChangeScreenWitoutLoading(UIScreenState::STADIUM_SELECTION);
                      });
}

void UIScreenMatchSelection::CbOnScoreModeSelection() {
    Constants::IS_BOWLING_MODE = false;
    Constants::CURR_GAME_MODE = GameMode::Score;
    // A due reward comes before the board: the claim task runs instead of the screen change. Both
    // paths have already set the mode to Score.
    if (!competition::ClaimDue(requests_.container(), false)) {
        ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_LEAGUE_WEEKLY);
        return;
    }
    run(claimReward());
}

// The score button.

void UIScreenMatchSelection::setScoreButton(bool interactable, const std::string& label) {
    // The button leads to the weekly board; it is pressed only in a scene that holds one.
    const bool boardOpen = _UiScreeenHolder && _UiScreeenHolder->screen(UIScreenState::LEADERBOARD_LEAGUE_WEEKLY);
    // Both conditions must hold: a caller asking for a pressable button still gets a dead one
    // where the holder has no weekly board.
    if (_ScoreButton) _ScoreButton->interactable = interactable && boardOpen;
    // A tile that leads nowhere yet is shown locked, with no count-down of a window it cannot enter.
    if (_ScoreTimerButtonText)
        if (mq::Object* chip = _ScoreTimerButtonText->object().parent()) chip->setActive(boardOpen);
    if (_ScoreButton)
        if (mq::Object* lock = _ScoreButton->object().find("Lock")) lock->setActive(!boardOpen);
    // This runs each frame through ScoreTimeUpdater, so the text is set only when the label
    // differs from the one it was last given.
    if (_ScoreTimerButtonText && _ScoreTimerButtonText->source() != label) _ScoreTimerButtonText->setText(label);
}

void UIScreenMatchSelection::UpdateScoreTimer() {
    TimeSynchronizer* clock = TimeSynchronizer::Instance();
    const model::Container* c = requests_.container();
    mScoreTimer = mq::Ref<Timer>(clock ? clock->GetTimer(TimeSynchronizer::TIMER_SCORE) : nullptr);
    if (!mScoreTimer || !c) return;
    const competition::Window window = competition::scoreWindow(*c);
    const bool live = window.live(competition::serverNow());
    // A count-down already under way is not restarted; only the live flag is brought up to date,
    // since ScoreTimeUpdater picks its label and its next task by it.
    if (mScoreTimer->State() == ETimerState::RUNNING) {
        mIsScoreLive = live;
        return;
    }
    mIsScoreLive = live;
    // For a window from 1000 to 2000, a clock at 1500 counts 500 seconds to the end and a clock at
    // 900 counts 100 seconds to the start. At 2100 the window is over and the timer is left alone.
    if (live)
        restartCountDown(*mScoreTimer, secondsUntil(window.end));
    else if (window.end > competition::serverNow())
        restartCountDown(*mScoreTimer, secondsUntil(window.start));
}

// A pending reward outranks a running league, so it is tested first. Offline, or without a
// container, the button falls through to the ended label and cannot be pressed.
void UIScreenMatchSelection::UpdateScoreButtonData() {
    mIsScoreClaimRewardPending = false;
    const model::Container* c = requests_.container();
    const bool online = !Constants::IS_OFFLINE_MODE_ACTIVATED && c;
    if (online && competition::IsScoreRewardClaimPending(*c)) {
        setScoreButton(true, kClaimReward);
        mIsScoreClaimRewardPending = true;
    } else if (online && competition::IsLeagueStarted(*c)) {
        setScoreButton(true, kLeagueStarted);
    } else {
        setScoreButton(false, kLeagueEnded);
    }
}

void UIScreenMatchSelection::ScoreTimeUpdater() {
    if (const TimeSynchronizer* clock = TimeSynchronizer::Instance()) {
        // Until the server's time has arrived the count-down has nothing sound to show, so these
        // two states win over the timer and leave its state untouched for a later frame.
        if (!clock->TimeStampReceivedFlag()) {
            setScoreButton(false, kNoInternet);
            return;
        }
        if (clock->TimeStampWebCallRunning()) {
            setScoreButton(false, kLoadingTime);
            return;
        }
    }
    if (!mScoreTimer) return;
    switch (mScoreTimer->State()) {
    case ETimerState::COMPLETED:
        // Set to idle at once, so that this case runs a single time per count-down; left as
        // completed, it would start another task on each frame of the wait.
        mScoreTimer->SetTimerStateTimerToIdle();
        setScoreButton(false, kLeagueEnded);
        // The flag still describes the count-down that just finished: live means the window has
        // ended, otherwise it is about to start.
        run(mIsScoreLive ? afterWindowEnded() : afterCountDownToStart());
        break;
    case ETimerState::RUNNING: {
        const int remaining = mScoreTimer->TimesInSec();
        // While a reward waits, only the wording changes and the button stays pressable, as
        // UpdateScoreButtonData left it.
        if (mIsScoreClaimRewardPending) {
            if (_ScoreTimerButtonText && _ScoreTimerButtonText->source() != kClaimRewardRunning)
                _ScoreTimerButtonText->setText(kClaimRewardRunning);
        } else if (remaining <= 0) {
            setScoreButton(false, kLoadingTime);
        } else {
            // The button can be pressed during the window; before it, the same tile shows the time
            // to the start and stays dead.
            setScoreButton(mIsScoreLive, uiFormat(mIsScoreLive ? kEndsIn : kStartsIn,
                                                  mScoreTimer->ShowDateTimeTick(uiDurationUnits())));
        }
        break;
    }
    // An idle timer draws nothing, so the label last set stays, for instance during the wait after
    // a count-down.
    case ETimerState::IDLE:
        break;
    }
}

mq::Task UIScreenMatchSelection::afterWindowEnded() {
    co_await mq::seconds(kAfterCountDownSeconds);
    UpdateScoreButtonData();
}

mq::Task UIScreenMatchSelection::afterCountDownToStart() {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) co_return;
    setScoreButton(false, kLeagueStarting);
    co_await mq::seconds(kAfterCountDownSeconds);
    // The timer goes first: it is idle by now, so a window that has opened sets mIsScoreLive and
    // starts the count to its end before the label is chosen.
    UpdateScoreTimer();
    UpdateScoreButtonData();
}

// The score competition's reward claim.

mq::Task UIScreenMatchSelection::claimReward() {
    // Once the popup closes, the button follows the windows again.
    return competition::ClaimWeekReward(requests_, kRequestDelaySeconds, false, popupRewardClaim,
                                        [self = mq::Ref<UIScreenMatchSelection>(this)] {
                                            if (self) self->UpdateScoreButtonData();
                                        });
}
