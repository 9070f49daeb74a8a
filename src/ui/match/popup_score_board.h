#pragma once
// The scorecard of an innings: every batsman in the order he came in with his dismissal,
// runs and balls; the total with overs and run rate, the extras and the fall of wickets;
// and the bowlers in the order they came on with overs, maidens, runs and wickets. Each
// innings is read from its own stored record, whichever side is batting now.

#include "ui/framework/popup.h"

#include <string>
#include <vector>

namespace mq {
class Object;
class Text;
} // namespace mq
class StateController;
struct InningData;
struct BatsmanScoreContainer;

class PopupScoreBoard : public Popup {
public:
    mq::Ref<mq::Text> txtTeamName, txtOverInfo, txtExtra, txtFallOfWickets;
    std::vector<mq::Ref<mq::Object>> battingRows, bowlingRows;
    mq::Ref<StateController> refStateController;
    /// The innings shown: 0 first, 1 second.
    int matchDetailsIndex = 0;

    /// The card of an exhibition innings (0 or 1); the live innings when none is stored.
    void UpdateExhibitinoMatchSummery(StateController& controller, int inningsIndex);
    void CbOnBtnclicked(int n) { answer(n); }
    /// How a batsman's innings ended, as the card writes it; empty while he is in.
    static std::string Dismissal(const BatsmanScoreContainer& record);

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};
