#pragma once
// The end of a scenario match: which objectives it cleared, the three posts that record
// them (result, stage progress, event status), the won or lost panel with the stars and
// rewards, the double reward for an advert, the scorecard and the way home.

#include "online/model/progression_models.h"
#include "platform/core/task.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <optional>
#include <vector>

namespace mq {
class Image;
class Object;
struct SpriteAsset;
class Template;
class Text;
} // namespace mq
class StateController;
class Popup;

class UIScreenProgressionResult : public UIScreen {
public:
    mq::Ref<mq::Object> _Parent_Game_Win, _Parent_Game_Lose;
    const mq::SpriteAsset *_ActiveStar = nullptr, *_DeActiveStar = nullptr;
    mq::Ref<mq::Text> _Text_PerfectBonus, _Text_Win_Title;
    std::vector<mq::Ref<mq::Text>> _List_Text_PrimaryObjective_Text, _List_First_Secondary_Objective_Text,
        _List_Second_Secondary_Objective_Text, _List_BattingPerformance_Text;
    std::vector<mq::Ref<mq::Object>> _List_Button_2X;
    std::vector<mq::Ref<mq::Image>> _Image_Primary_Star, _Image_First_Secondary_Star, _Image_Second_Secondary_Star;
    mq::Ref<mq::Object> _PostingText;
    const mq::Template* popupScoreBoard = nullptr;
    const mq::Template* popup2xConfirm = nullptr;
    const mq::Template* _noAdPopup = nullptr;

    bool mIsPrimariyObjectiveCompleteed = false, mIsFirstSecondaryObjectiveCompleteed = false,
         mIsSecondSecondaryObjectiveCompleteed = false;
    int mCurrBattingReward = 0, mCurrPerfectBonusReward = 0;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void OnContinueButtonClicked();
    void CbOnSummeryClicked();
    void CbOn2XcoinCliked();
    void CbOnShareButtonClicked();
    void Show2XConfirmationPopup();
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {}

private:
    mq::Task StartPost();
    void postProgressionResult();
    void postStages();
    void postStatus();
    void UpdateData();
    void OnShow2XAds();
    void CbOnIs2xAdComplete();
    void Post2XCoins();
    void ShowNoInternetPopup(std::function<void()> again);
    /// Leaves for the offline menu, the user's own lists put back first.
    void goOffline();
    /// The objectives this match cleared that the challenge had not: the stars it adds.
    int GetProgression_Curr_StarsGained() const;
    /// The event's stars with this match's.
    int GetProgression_TotalStar() const;
    int GetProgression_Percentage() const;
    void HandleOnApiCallResponse(provider::APIRESPONSE code);

    mq::Ref<StateController> refStateController;
    model::UserProgressionChallenge mOrgChallengeStatus;
    /// The result as first sent: a retry sends the same id, so that it is paid once.
    std::optional<model::PostProgressionResultRequest> mResult;
    /// The progress and the star totals of this match, made once with the result.
    std::optional<model::PostUserProgressionStage> mStages;
    std::optional<model::PostUserProgressionStatus> mStatus;
    bool mIsPerformaceRewardPostCAll = false, mWaitingForVideo = false, mDoubled = false;
    mq::Ref<Popup> popup_;
    BackendRequests requests_{*this, _UiScreeenHolder};
};
