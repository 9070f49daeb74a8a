#pragma once
// The popup through which the player picks his own side's players during a match: the
// opening pair (striker first), the next batsman after a wicket, the opening bowler and
// the bowler of each new over. It writes the choice into the live score and then
// answers; the match screen closes it and moves the match on. The back key does nothing.

#include "ui/framework/popup.h"
#include "ui/match/ui_screen_hud.h"

#include <vector>

namespace mq {
class Button;
class Object;
class Text;
} // namespace mq
namespace model {
class Container;
}
class StateController;
struct BatsmanScoreContainer;

class PopupSelectPlayer : public Popup {
public:
    static constexpr int kRows = 11;

    /// The list's rows, in display order; a row's position is the index its tap passes.
    std::vector<mq::Ref<mq::Object>> rows;
    mq::Ref<mq::Text> heading;
    mq::Ref<mq::Button> btnContinue;
    /// The headings of the next bowler's figures.
    mq::Ref<mq::Object> figuresHeading;
    mq::Vec4 selectedColor{1}, deselectedColor{1}, unselectedColor{1}, selectedTextColor{1}, deselectedTextColor{1},
        outColor{1}, onfieldColor{1};

    PlayerUIType uiType = PlayerUIType::OPENING_BATSMAN;
    mq::Ref<StateController> refStateController;
    model::Container* containerRef = nullptr;
    /// The batting list's entries (deck positions of cards) in display order.
    std::vector<int> batsmanContainer;
    /// The deck position of each row of a bowler list.
    std::vector<int> bowlerRows;
    int currentSelectedIndex = -1, strikerIndex = -1, nonStrikerIndex = -1, tempIndex = 0;
    /// A cup chase's wickets down at its start and wickets it may use: the batsmen above
    /// wicketsStart in the line-up count as dismissed.
    int wicketsStart = 0, wicketsEnd = 0;

    void Initilize(StateController& controller, PlayerUIType type);
    /// Before a score-mode match: the pair that opens, from the data holder's batting list,
    /// kept in the data holder for the match.
    void ShowScoreModePlayerSelection(model::Container& container, PlayerUIType type);
    /// A row was tapped; index is its position in the list.
    void OnButtonClicked(int index);
    /// The continue button: commits the choice and answers with index.
    void CbOnBtnClicked(int index);
    /// Whether a row can be picked now.
    bool selectable(int row) const;
    /// The over limit of one bowler in this match.
    static int BowlerLimit(const StateController& controller);
    /// Whether the match is a cup chase.
    static bool cupChase();

    void ClosePopupAbstarct() override { ClosePopup(); }
    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}

private:
    void fillBatting();
    void fillPlain();
    void fillBowling(bool next);
    void paint();
    void commit();
    std::vector<bool> selectable_;
};
