#pragma once
// The scenario mode's menu screens: the event list with its tabs, trophies and
// registration; the stage map with its pages of shields and the stage reward popup; the
// challenge screen with the position, the objectives, the eleven, the energy meter and
// the start of the match.

#include "modes/events/model/scenario_models.h"
#include "modes/events/scenarios/scenario_rules.h"
#include "online/model/progression_models.h"
#include "platform/core/task.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Object;
struct SpriteAsset;
class Template;
class Text;
class RectTransform;
} // namespace mq
class CardContainer;
namespace model {
class Container;
}
class PopupWagerRequirement;
class PopupScoreBoard;
class UiScreenScenario;
class UiScreenScenario_Stages;
class UiScreenScenarioChallenge;
struct ScenarioScorecard;

/// One event of the list: its name and year, and what registering asks or the stars won.
class ScenarioEventSlot : public mq::Component {
public:
    MQ_NESTED_ENUM(ScenarioEventSlot_Status, LOCKED, UNLOCKED)

    mq::Ref<mq::Text> _Text_Heading_Name, _Text_Heading_Year;
    mq::Ref<mq::Object> _Lock_Object_Text_Parent, _Lock_Object_Parent, _UnLock_Object_Parent;
    mq::Ref<mq::Text> _Text_Lock_Requirement_TR, _Text_Lock_Requirement_Coin, _Text_UnLock_Star, _Text_UnLock_Perc;
    mq::Ref<mq::Image> _Image_Lock_Requirement_Currency;
    const mq::SpriteAsset *_CurrencyIcon = nullptr, *_CashIcon = nullptr;

    model::ProgressionEvent _MyEventData;
    std::optional<model::ProgressionEventStatus> _MyStatusData;
    mq::Ref<UiScreenScenario> mUiScreenScenario;

    ScenarioEventSlot_Status sMy_ScenarioEventSlot_Status() const { return _My_ScenarioEventSlot_Status; }
    void InitMySlot(const model::ProgressionEvent& event, const model::ProgressionEventStatus* status,
                    UiScreenScenario& screen);
    /// Shows the tile under `tab` (0 ALL, 1 ONGOING, 2 NEW, 3 COMPLETED) or hides it.
    void OnScenarioTabClicked(int tab);
    void CbOnTabCliked();
    void describe(mq::Fields& f) override;

private:
    ScenarioEventSlot_Status _My_ScenarioEventSlot_Status = ScenarioEventSlot_Status::LOCKED;
};

/// The scenario events, filtered by tab, with the user's trophies; registers for a locked
/// event that the user can pay for and opens an event's stage map.
class UiScreenScenario : public UIScreen {
public:
    MQ_NESTED_ENUM(EVENTTABTYPE, ALL, ONGOING, NEW, COMPLETED)

    const mq::Template* _ScenarioEventSlotTemplate = nullptr;
    const mq::Template* _PopupWagerRequirementTemplate = nullptr;
    mq::Ref<mq::Object> _Contentparent, _TabParent;
    const mq::SpriteAsset* _overridetabSprite = nullptr;
    int _GoldTophyThreshold = 90, _SilverTophyThreshold = 75, _BronzeTophyThreshold = 60;
    mq::Ref<mq::Text> _Text_Gold_Trophy, _Text_Silver_Trophy, _Text_Bronze_Trophy;

    EVENTTABTYPE mCurrTabType = EVENTTABTYPE::ALL;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override;
    void OnEventTabClicked(ScenarioEventSlot& slot);
    void CBOnTabButtonClicked(const std::string& tabName);
    void CbOnBackbuttonCliked();
    void describe(mq::Fields& f) override;

    /// The trophies of these statuses: gold, silver and bronze by the thresholds.
    struct Trophies {
        int gold = 0, silver = 0, bronze = 0;
    };
    Trophies countTrophies(const std::vector<model::ProgressionEventStatus>& statuses) const;

protected:
    void onBackPressed() override;

private:
    void UpdateSlot();
    /// The gold, silver and bronze trophies of the registered events.
    void UpdatedataOfScreen(const std::vector<model::ProgressionEventStatus>& statuses);
    void UpdateTab();
    /// The first status record of the event, or null.
    const model::ProgressionEventStatus* GetStatusbyEventId(const Text& eventid) const;
    /// The stage progress of the event fetched in this scene, the last if several; null when none.
    std::shared_ptr<model::UserProgressionStageResponse> GetUserProgressionStageResponse(const Text& eventid) const;
    bool IsEventStageAlreadyContain(const Text& eventid) const {
        return GetUserProgressionStageResponse(eventid) != nullptr;
    }
    void OnEventregisterPostCallresponse(provider::APIRESPONSE code, const std::string& eventId);
    void OngetProgressionUserStagesPostCallresponse(provider::APIRESPONSE code);
    void SetCurrentEventData(const ScenarioEventSlot& slot);
    void StartEventregisterPostCall();
    void StartEventsStagePostCall();
    void ShowPopupWagerRequirement(bool tr, bool coins, bool cash);
    void HandleOnAdComplete();
    std::shared_ptr<model::ProgressionEventsBaseResponse> events() const;

    bool mIsInitcalled = false;
    std::vector<mq::Ref<ScenarioEventSlot>> _ScenarioEventSlotList;
    /// The tiles that show an event of the last list.
    std::size_t mFilledTiles = 0;
    std::vector<mq::Ref<mq::Button>> _TabButtonObjectList;
    mq::Ref<ScenarioEventSlot> mCurrScenarioEventSlot;
    bool mIsEventRegisterPostCall = false, mIsEventsStagePostCall = false;
    mq::Ref<PopupWagerRequirement> mPopupWagerRequirementRef;
    BackendRequests requests_{*this, _UiScreeenHolder};
};

/// One challenge of a stage page: locked, active (glowing) or completed with its stars.
class ScenarioStageShieldSlot : public mq::Component {
public:
    MQ_NESTED_ENUM(SlotStatus, LOCK, ACTIVE, COMPLETED)

    mq::Ref<mq::Object> _LockObject_Parent, _ActiveObject_Parent, _CompletedObject_Parent, _GlowObejctParent;
    std::vector<mq::Ref<mq::Image>> _ActiveSheildlStarList;
    mq::Ref<mq::Text> _ActiveSheild_Leve_Text, _LockSheild_Leve_Text, _Active_Leve_Text;
    const mq::SpriteAsset *_ActiveStarSprite = nullptr, *_DeActiveStarSprite = nullptr;
    mq::Ref<mq::Button> _ShieldButton;

    SlotStatus _MyStatus = SlotStatus::LOCK;
    model::UserProgressionChallenge _MyChalllenege;
    mq::Ref<UiScreenScenario_Stages> mUiScreenScenario_Stages;

    void SetMySlot(const model::UserProgressionChallenge& challenge, bool isCurrentActive,
                   UiScreenScenario_Stages& screen);
    void CbOnShieldTabClicked();
    void describe(mq::Fields& f) override;
};

/// The stages of the current event as pages of shields joined by lines behind the cleared
/// ones; pages with arrows, opens the stage reward and, on a shield, its challenge.
class UiScreenScenario_Stages : public UIScreen {
public:
    static constexpr const char* mLineObjectname = "ConnectorLine";
    static constexpr int mStagePoolSize = 3;

    mq::Vec2 _NormalShieldSize{180, 225}, _BigShieldSize{240, 300};
    mq::Ref<mq::Object> _StageParent;
    mq::Ref<mq::Object> _PrevStageArrowParent, _NextStageArrowParent;
    mq::Ref<mq::Text> _PrevStageArrowText, _NextStageArrowText, _Text_StagesUnLockCount, _Text_BigHeading;
    mq::Ref<mq::Object> _SheldPoolParent, _LinePoolParent;
    int _ShieldPoolSize = 15, _LinePoolSize = 12;
    const mq::Template* _Pf_ScenarioStageShieldSlot = nullptr;
    const mq::Template* _Pf_LevelConeectorTemplate = nullptr;
    const mq::Template* _PopupScenarioStageRewarTemplate = nullptr;
    float _PaddindSpaceStageSlot = 50, _SpacingBeeweenStageSlot = 50;

    std::shared_ptr<model::UserProgressionStageResponse> _CurrUserProgressionStageResponse;

    int CurrStageIndex() const { return mCurrStageIndex; }
    bool IsLoopScroll() const { return mIsLoopScroll; }
    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override;
    void OnStageArrowCliked(int dir);
    void CbOnStageRewardButtonClicked();
    void CbOnBackbuttonCliked();
    void OnShieldCliked(ScenarioStageShieldSlot& shield);
    /// Takes the data holder's stage progress again as the progress shown.
    void InitStgaeJSON();
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { CbOnBackbuttonCliked(); }

private:
    int GetCurrentStageIndexByUnlockstatus();
    void InitStages();
    void SetNormalPage();
    void SetLoopPages();
    void SetStagePage(mq::Object& page, int stage);
    void SetSizeandPositinOfShield(mq::Object& page, int stage);
    void SpwanLines(mq::Object& page, int stage);
    void UpdateArrowText();
    void UpdateArrowButtonStatus();
    void setStripX(float x);
    float stripX() const;
    float stripWidth() const;
    void PlayStageTween(int dir);
    mq::Task PlayContentTween(float from, float to);
    void OnStageTweenComplete();
    void StartEventsChallengePostCall();
    mq::Object* takeShield();
    mq::Object* takeLine();
    void returnToPool(mq::Object& child);
    void setInput(bool on);
    int stageCount() const;

    int mCurrStageIndex = 0;
    scenario::ActiveChallenge mActive;
    bool mIsStageTwening = false, mIsLoopScroll = false;
    std::vector<mq::Ref<mq::Object>> _ScenarioStageShieldSlotPoolNotUsedList, _ConnectorLinePoolNotUsedList;
    mq::Ref<ScenarioStageShieldSlot> mCurrScenarioStageShieldSlot;
    BackendRequests requests_{*this, _UiScreeenHolder};
};

/// A stage's reward: coins, cash and cards, whether it is locked, claimable or claimed.
class PopupScenarioStageReward : public Popup {
public:
    mq::Vec3 _CardScale{0.5f, 0.5f, 1};
    mq::Ref<mq::Text> _Text_StagerewardText, _Text_Stage_Coin, _Text_Stage_Cash;
    const mq::Template* _CardTemplate = nullptr;
    mq::Ref<mq::Object> _CardParent;
    std::string _Text_NotAchived, _Text_Achived, _Text_Claimed;
    const mq::SpriteAsset *_Claim_Active_Sprite = nullptr, *_Claim_DeActive_Sprite = nullptr;
    mq::Ref<mq::Button> _Button_Claim;

    model::UserProgressionStageResponse::Stagerewards mCurrStagerewards;
    bool mIsrewardAchived = false;
    mq::Ref<UiScreenScenario_Stages> mUiScreenScenario_Stages;

    void Updaepopup(const model::UserProgressionStageResponse::Stagerewards& rewards, bool achieved,
                    UiScreenScenario_Stages& stages);
    void CbOnClaimButtonCliked();
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }

private:
    void UpdatepopupStatus();
    void InstatiateCard();
    void OnprogressionStageRewardsApiresponse(provider::APIRESPONSE code);
    static void UpdateStageresponse(model::Container& c,
                                    const std::shared_ptr<model::UserProgressionStageResponse>& progress);
    BackendRequests requests_{*this, _UiScreenHolderRef};
};

/// Out of energy: the countdown to the next point, and an advert for one.
class PopupScenarioEnergy : public Popup {
public:
    mq::Ref<mq::Text> _TimerText;
    mq::Ref<UiScreenScenarioChallenge> mUiScreenScenarioChallenge;

    void InitPopup(UiScreenScenarioChallenge& screen);
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void update() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// The challenge to play: the real match it recreates, its objectives with what is already
/// won, the event's progress, the eleven and the position's scorecard; and the energy meter,
/// whose point the play button spends before the match loads.
class UiScreenScenarioChallenge : public UIScreen {
public:
    mq::Ref<mq::Text> _Text_StageNumber, _Text_ChallengeNumber, _Text_ChallengeHeading;
    mq::Ref<mq::Text> _Text_TrophyPanel_Date, _Text_TrophyPanel_MatchHeading, _Text_TrophyPanel_SeriesHeading,
        _Text_TrophyPanel_Venue;
    mq::Ref<mq::Text> _Text_FlagPanel_HomeTeam, _Text_FlagPanel_AwayTeam;
    mq::Ref<mq::Image> _Image_FlagPanel_HomeTeam, _Image_FlagPanel_AwayTeam;
    mq::Ref<mq::Text> _Text_InfoPanel_Title;
    mq::Ref<mq::Text> _Text_ChallengePanel_Title, _Text_ChallengePanel_First_SecondaryObjective,
        _Text_ChallengePanel_Second_SecondaryObjective;
    mq::Ref<mq::Object> _Image_ChallengePanel_Tickmark_First_SecondaryObjective,
        _Image_ChallengePanel_Tickmark_Second_SecondaryObjective;
    std::vector<mq::Ref<mq::Image>> _StarImagelist;
    const mq::SpriteAsset *_ActiveStarSprite = nullptr, *_DeActiveStarSprite = nullptr;
    mq::Ref<mq::Text> _Text_TabPanel_StagePercentage, _Text_TabPanel_StageStar, _Text_TabPanel_TeamText;
    const mq::Template* _CardTemplate = nullptr;
    mq::Ref<mq::Object> _Grid1Parent, _Grid2Parent, _CardTeamDisplayParent;
    std::vector<mq::Ref<mq::Object>> _ParentOtherMainInfo;
    const mq::Template* popupScoreBoard = nullptr;
    // The energy meter.
    mq::Ref<mq::Object> _ParentEnergy;
    mq::Ref<mq::Text> _Text_Timer;
    mq::Ref<mq::Button> _Button_WatchAdEnergy;
    int _EnergyThresholdValueInSec = 60;
    const mq::Template* popupNoAds = nullptr;
    const mq::Template* _PopupScenarioEnergyTemplate = nullptr;

    /// Seconds to the next point, read by the energy popup.
    int _RemainingTime = 0;
    std::shared_ptr<const ScenarioScorecard> _ScenarioInnginData;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override;
    void CbonBackCliked();
    void CbOnViewTeamCliked();
    void CbOnViewScoreboardCliked();
    void CbOnViewShareButtonCliked();
    void CbOnPlaybuttonCliked();
    void CbOnWatchAdButtonClicked();
    /// An advert's point was earned: the energy request adds it.
    void OnSuccessFulladWatched();
    /// One refill tick of the meter.
    void UpdateEnergyValue();
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { CbonBackCliked(); }

private:
    void UpdateData();
    void InitEnergyBosster();
    void UpdateEnergyBosster();
    void CbOnForceadCompleted();
    void CbEnergyPopup(int answer);
    void ShowChallengeScreen();
    void ShowEnergyPopup();
    void StartEnegyDeductpostCall();
    void OnpostProgressionEnergyresponse(provider::APIRESPONSE code);
    void OnPlaySuccessfullPostcall();
    void startTimer();
    void stopTimer();
    void giveBackAdvertButton();

    std::vector<mq::Ref<mq::Image>> _EnergySlotList;
    std::vector<mq::Ref<CardContainer>> mManageTeam_Entry_Screen_CardContainer_List;
    std::int64_t mtempEnergyTimeStampBackUp = 0;
    bool mIsAdPostCall = false, mIsteamScreenOpen = false, mWaitingForVideo = false;
    mq::TaskHandle timer_;
    std::shared_ptr<model::ProgressionChallenge> mCurrPreogreesionChallenge;
    std::shared_ptr<model::UserProgressionChallenge> mMyChallengeUserStatus;
    mq::Ref<PopupScenarioEnergy> mPopupScenarioEnergyTemplateRef;
    BackendRequests requests_{*this, _UiScreeenHolder};
};
