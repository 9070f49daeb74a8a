#pragma once
// The pause menus of the match screen, one a mode family: the exhibition's (the sides
// with their scores and the chase, settings, scorecard, paid simulation, leaving), the
// score mode's, and the one of wager, league, premier-league, cup-event and scenario
// matches. Each reports 0 resume, 1 leave for the main menu, 6 leave into offline play;
// the match screen applies the controls chosen in their settings on resume.

#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"

#include <functional>
#include <memory>
#include <string>

namespace mq {
class Button;
class Image;
class Object;
class Template;
class Text;
struct Sprite;
} // namespace mq
class StateController;
class ConnectionPopupScript;
class ExitMatchPopup;
class PopupPauseAutoplay;

/// What every pause menu shares: the settings visit, and leaving a match whose loss the
/// server must hear of.
class PauseMenuPopup : public Popup {
public:
    static constexpr int kResume = 0, kLeave = 1, kLeaveOffline = 6;

    const mq::Template* exitMatchPopup = nullptr;
    const mq::Template* popupGameSetting = nullptr;
    const mq::Template* popupScoreBoard = nullptr;
    const mq::Template* popupWagonWheel = nullptr;
    mq::Ref<ExitMatchPopup> refExitMatchPopup;
    mq::Ref<Popup> refPopupGameSetting, refPopupScoreBoard, refPopupWagonWheel;

    /// Settings taken from the settings popup, read by the match screen on resume.
    bool mIsControlModeChanged = false;
    int mCurrControlType = 0, mCurrGameplayControlType = 0;
    bool IsControlModeChanged() const { return mIsControlModeChanged; }
    int CurrControlType() const { return mCurrControlType; }
    int CurrGameplayControlType() const { return mCurrGameplayControlType; }

    /// The in-match settings: the controls chosen there wait here for the resume.
    void CbOnSetingClicked();
    /// Where the batsmen's runs of the first innings went, over the menu.
    void CbOnWagonWheelClicked();
    void CbCloseButtonClicked() { answer(kResume); }
    void OnButtonClicked(int n) { answer(n); }

    void ClosePopupAbstarct() override;
    void describe(mq::Fields& f) override;
    /// The connection popup that is open, if any.
    ConnectionPopupScript* connectionPopup() const { return requests_.connectionPopup(); }

protected:
    void OnBackKeyPressed() override { answer(kResume); }
    /// The match the menu was opened over.
    virtual StateController* pausedMatch() const = 0;

    /// Opens the leaving confirmation, with or without its TR-point warning; a confirmed
    /// leave goes on in `confirmed`.
    void askToLeave(bool warnTrPoint, std::function<void()> confirmed);
    /// Leaving once the confirmation is given: without a connection the connection popup,
    /// else 1 at once, or (when leaving costs a TR point) after the user record with one
    /// point less is saved. The point is taken once however often the post is retried.
    void leaveOnline(bool costsTrPoint);
    /// The scorecard of that innings over the menu, a moment of real time after an advert;
    /// marked as the pause's own unless it follows a simulation.
    void openScoreBoardLater(int innings, bool markPause);

private:
    void postLeave();
    void openLeaveConnectionError();
    /// Retry leaves again, play offline reports 6.
    ConnectionRetry leaveRetry();

    BackendRequests requests_{*this, _UiScreenHolderRef};

    bool mLeaveCostsTrPoint = false;
    bool mTrPointTaken = false;
};

/// The exhibition's pause menu.
class PopupExhibitionPause : public PauseMenuPopup {
public:
    static constexpr int kSimulated = 50, kSimulationOffline = 10;

    std::string ourTeamTitle = "@your_team", oppTeamTitle = "@opponent_team";
    mq::Ref<mq::Text> heading, leftTitle, leftName, leftScore, rightTitle, rightName, rightScore, targetText;
    mq::Ref<mq::Image> leftFlag, rightFlag;
    /// The paid simulation's button, and its popup.
    mq::Ref<mq::Button> autoplayButton;
    const mq::Template* popupAutoPlay = nullptr;
    mq::Ref<PopupPauseAutoplay> refPopupAutoPlay;
    const mq::Template* popupPartnerShip = nullptr;
    mq::Ref<Popup> refPopupPartnerShip;
    mq::Ref<StateController> refStateController;
    /// The two columns as shown (flag sprite names and names), for the simulation popup.
    std::string homeTeamSpr, homeTeamName, rivalTeamSpr, rivalTeamName;
    /// A simulation has run since the menu opened: striker and bowler may have changed.
    bool mIsSimulated = false;

    void AttchStateController(StateController& controller);
    /// The sides, their scores and the chase (UpdateInfo, then UpdateRunsInfo).
    void UpdateHUD();
    void UpdateInfo();
    void UpdateRunsInfo();
    /// Quit: asks first; leaving a match against another player's squad costs a TR point.
    void CbOnMainMenuClicked();
    void CbOnScoreBoardClicked();
    void CbOnAutoplayClicked();
    /// The stands of the first innings, over the menu.
    void CbOnPopupPartnerShipClicked();
    /// A side's score as "runs / wickets (overs)".
    static std::string ScoreText(int runs, int wickets, int ballsBowled);
    /// The simulation may be bought only online, before a delivery, outside the cup event.
    void UpdateAutoplayButton();

    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    StateController* pausedMatch() const override { return refStateController.get(); }

private:
    void CbOnAutoplayResult(int result);
};

/// The score mode's pause menu: the two sides, the score and the objective.
class PopupScorePause : public PauseMenuPopup {
public:
    std::string objective = "Score MOST runs with 1 wicket";
    mq::Ref<mq::Text> _Text_HomeTeamName, _Text_OppTeamName, _Text_CurrScore, _Text_Objective;
    mq::Ref<mq::Image> _HomeFlagImage, _OppFlagImage;
    mq::Ref<StateController> mStateController;

    void InitScore(StateController& controller);
    void CbOnBtnClicked(int n) { answer(n); }
    /// Quit: asks first (leaving costs nothing), then the score mode's advert gate.
    void CbOnMainMenuClicked();
    void CbOnScoreBoardClicked();

    void describe(mq::Fields& f) override;

protected:
    StateController* pausedMatch() const override { return mStateController.get(); }
};

/// The pause menu of wager, league, premier-league, cup-event and scenario matches: the
/// wager layout (the sides, the score and the objective) or the scenario layout (both
/// sides' scores and the challenge's three objectives with their stars).
class PopupWagerPause : public PauseMenuPopup {
public:
    mq::Ref<mq::Object> _WagerPauseParent, _ScenarioPauseParent;
    mq::Ref<mq::Image> _HomeFlagImage, _OppFlagImage;
    mq::Ref<mq::Text> _Text_HomeTeamName, _Text_OppTeamName, _Text_CurrScore, _Text_Objective;
    mq::Ref<mq::Object> scoreboardButton;
    std::string scoreObjective = "Score MOST runs with 1 wicket";
    mq::Ref<mq::Text> _Text_Scenario_UserTeamName, _Text_Scenario_OppTeamName, _Text_Scenario_UserTeamScore,
        _Text_Scenario_OppTeamScore;
    mq::Ref<mq::Image> _Image_Scenario_UserTeamFlag, _Image_Scenario_OppTeamFlag;
    mq::Ref<mq::Text> _Text_Scenario_PrimaryObejctive, _Text_Scenario_First_SecondaryObejctive,
        _Text_Scenario_Second_SecondaryObejctive;
    mq::Ref<mq::Image> _Image_PrimaryObjectiveStar, _Image_First_SecondaryObjectiveStar,
        _Image_Second_SecondaryObjectiveStar;
    std::shared_ptr<mq::Sprite> _Sprite_ActiveStar, _Sprite_DeActiveStar;
    mq::Ref<StateController> mStateController;

    /// Fills the wager layout, or (wagerLayout false, in scenario matches) the scenario one.
    void InitPopupWager(StateController& controller, bool wagerLayout);
    /// The cup event's wager layout: its two sides, the chase, no scorecard.
    void InitAsiaCup2018(StateController& controller);
    void CbOnMainMenuClicked();
    void CbOnScoreBoardClicked();
    /// The live score as "runs/wickets (overs)".
    static std::string CurrentScore(const StateController& controller, int wicketsDownBefore = 0);
    /// What is left of the chase: "Score R Runs in B Balls With W Wickets".
    static std::string ChaseObjective(const StateController& controller);

    void ClosePopupAbstarct() override;
    void describe(mq::Fields& f) override;

protected:
    StateController* pausedMatch() const override { return mStateController.get(); }

private:
    void fillScenario(StateController& controller);
    void showLayout(bool wager);
};

/// Registers the pause menus and the paid simulation's popup and button.
void registerPauseMenus();
