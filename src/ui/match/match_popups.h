#pragma once
// The match screen's own popups: the confirmation of leaving a match, and the pause menu
// of exhibition matches (the two sides with their scores, resume and quit).

#include "ui/framework/popup.h"

#include <string>

namespace mq {
class Image;
class Object;
class Template;
class Text;
} // namespace mq
class StateController;

/// Leaving a match: 0 stay, 1 give the match up (the match screen also reads 2 main menu).
class ExitMatchPopup : public Popup {
public:
    mq::Ref<mq::Object> loseTrText;

    void OnButtonClicked(int n) { answer(n); }
    /// Shows or hides the warning that leaving costs TR points.
    void ToggleText(bool on);
    void HideTRPointInAsia() { ToggleText(false); }

    void onStart() override;
    void ClosePopupAbstarct() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// The exhibition's pause menu: 0 resume, 1 quit confirmed, 6 quit into offline play.
class PopupExhibitionPause : public Popup {
public:
    std::string ourTeamTitle = "YOUR TEAM", oppTeamTitle = "OPPONENT TEAM";
    mq::Ref<mq::Text> heading, leftTitle, leftName, leftScore, rightTitle, rightName, rightScore, targetText;
    mq::Ref<mq::Image> leftFlag, rightFlag;
    const mq::Template* exitMatchPopup = nullptr;
    mq::Ref<StateController> refStateController;
    mq::Ref<Popup> refExitPopup;
    /// Settings taken from the settings popup, read by the match screen on resume.
    bool mIsControlModeChanged = false;
    int mCurrControlType = 0, mCurrGameplayControlType = 0;

    void AttchStateController(StateController& controller);
    void UpdateHUD();
    void CbCloseButtonClicked() { answer(0); }
    /// Quit: asks first; leaving answers 1.
    void CbOnMainMenuClicked();
    void OnButtonClicked(int n) { answer(n); }
    /// A side's score as "runs / wickets (overs)".
    static std::string ScoreText(int runs, int wickets, int ballsBowled);

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// The result over the winning cut-scene: the winner and the margin, then (in an
/// exhibition) the player of the match.
class PopupWinningAndManOfTheMatch : public Popup {
public:
    mq::Ref<StateController> refStateController;
    mq::Ref<mq::Object> _Parent_Winning, _Parent_MOM;
    mq::Ref<mq::Text> _Text_WinningText, _Text_MOM;

    void ShowWinningText(StateController& controller);
    void ShowManofThematch(const std::string& name);
    void OnButtonClicked(int n) { answer(n); }
    /// The winner's line: "<side> won by <margin> Runs|Wickets" in an exhibition.
    static std::string WinningText(StateController& controller);

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};
