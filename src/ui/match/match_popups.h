#pragma once
// The match screen's own popups: the confirmation of leaving a match and the result over
// the winning cut-scene. The pause menus are in pause_menus.h.

#include "ui/framework/popup.h"
#include "ui/match/pause_menus.h"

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
    mq::Ref<mq::Text> questionText;

    void OnButtonClicked(int n) { answer(n); }
    /// Says what leaving does in the mode in force: an exhibition is kept for RESUME,
    /// every other match ends where it stands.
    void ShowLeaveOutcome(bool kept);
    /// Shows or hides the warning that leaving costs TR points.
    void ToggleText(bool on);
    void HideTRPointInAsia() { ToggleText(false); }

    void onStart() override;
    void ClosePopupAbstarct() override;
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
