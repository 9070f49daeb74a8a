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
    // The score tile's labels, in the language in force.
    static constexpr const char* kClaimReward = "@competition_claim_reward";
    static constexpr const char* kLeagueStarted = "@competition_league_started";
    static constexpr const char* kLeagueEnded = "@competition_league_ended";
    static constexpr const char* kLeagueStarting = "@competition_league_starting";
    static constexpr const char* kNoInternet = "@no_internet";
    static constexpr const char* kLoadingTime = "@competition_loading_time";
    static constexpr const char* kClaimRewardRunning = "@competition_claim_reward_caps";
    /// The count-downs, with the time left in place of {0}.
    static constexpr const char* kEndsIn = "competition_ends_in_time";
    static constexpr const char* kStartsIn = "competition_starts_in_time";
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
