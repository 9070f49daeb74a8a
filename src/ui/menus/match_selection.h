#pragma once
// The match selection screen: the exhibition, the wager match and the score competition.
// The score button counts down to the start or the end of the competition's window, or
// offers the reward of the last one.

#include "platform/core/task.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"
#include "ui/menus/exhibition_entry.h"

#include <memory>
#include <string>

namespace mq {
class Button;
class Template;
class Text;
} // namespace mq
class Timer;

class UIScreenMatchSelection : public UIScreen {
public:
    static constexpr const char* kClaimReward = "Claim Reward";
    static constexpr const char* kLeagueStarted = " League Started ";
    static constexpr const char* kLeagueEnded = " League Ended ";
    static constexpr const char* kLeagueStarting = " League Starting ";
    static constexpr const char* kNoInternet = "@no_internet";
    static constexpr const char* kLoadingTime = "LOADING TIME";
    static constexpr const char* kClaimRewardRunning = "CLAIM REWARD";
    static constexpr const char* kEndsIn = " Ends in ";
    static constexpr const char* kStartsIn = " Starts in ";
    /// Seconds of game time between a count-down's end and the button's next state.
    static constexpr float kAfterCountDownSeconds = 3;

    ExhibitionEntry exhibition;
    mq::Ref<mq::Button> _ScoreButton;
    mq::Ref<mq::Text> _ScoreTimerButtonText;
    mq::Ref<Timer> mScoreTimer;
    /// The reward of a finished week of the score chase.
    const mq::Template* popupRewardClaim = nullptr;
    bool mIsScoreLive = false;
    bool mIsScoreClaimRewardPending = false;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }

    void UpdateScoreTimer();
    void UpdateScoreButtonData();
    void ScoreTimeUpdater();

    void CbOnBackClicked();
    void CbOnContinueClicked() {}
    void CbOnExhibitionSelection();
    void CbOnWagerSelection();
    void CbOnScoreModeSelection();

    void update() override;
    void describe(mq::Fields& f) override;

protected:
    /// The back key has no effect here; the back button leads back.
    void onBackPressed() override {}

private:
    void setScoreButton(bool interactable, const std::string& label);
    mq::Task afterWindowEnded();
    mq::Task afterCountDownToStart();
    mq::Task claimReward();

    BackendRequests requests_{*this, _UiScreeenHolder};
};
