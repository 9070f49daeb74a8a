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
class Template;
class Text;
} // namespace mq
class StateController;
struct InningData;
struct BatsmanScoreContainer;
struct BowlerContainer;

class PopupScoreBoard : public Popup {
public:
    mq::Ref<mq::Text> txtTeamName, txtOverInfo, txtExtra, txtFallOfWickets;
    std::vector<mq::Ref<mq::Object>> battingRows, bowlingRows;
    /// The buttons that switch between the innings; the second shows once it has begun.
    mq::Ref<mq::Object> firstInningButton, secondInningButton;
    /// Colour codes (hexadecimal, as after "<color=#") of scores and of overs in the
    /// fall-of-wickets and extras texts.
    std::string fowRunHashColor = "FFFFFF", fowOverHashColor = "F5C542";
    mq::Ref<StateController> refStateController;
    /// The charts, opened over the card; each closed when it answers. The wagon wheel and
    /// the spider are two views of one popup.
    const mq::Template* popupManHatten = nullptr;
    const mq::Template* popupWagonWheel = nullptr;
    const mq::Template* popupPartnerShip = nullptr;
    const mq::Template* popupWORM = nullptr;
    mq::Ref<Popup> refPopupManHatten, refPopupWagonWheel, refPopupPartnerShip, refPopupWORM;
    /// The innings shown: 0 first, 1 second.
    int matchDetailsIndex = 0;

    /// The card of an exhibition innings (0 or 1); the live innings when none is stored.
    void UpdateExhibitinoMatchSummery(StateController& controller, int inningsIndex);
    void CbOnBtnclicked(int n) { answer(n); }
    void CbOnPopupManHattenClicked();
    void CbOnWagonWheelClicked();
    void CbOnSpyderPopupClicked();
    void CbOnPopupPartnerShipClicked();
    void CbOnPopupWORMClicked();
    /// The innings the charts show: the second once an exhibition's chase has begun.
    int ChartInningsIndex() const;
    /// Shows the card of innings `index` of the match the popup was filled from.
    void CbOnDetailsBtnClicked(int index);
    /// The record of innings `index`: the stored one when the match keeps it, else the live
    /// innings when it is that one; false when the innings has not begun.
    static bool InningsRecord(StateController& controller, int index, InningData& out);
    /// The fall-of-wickets text of an innings: "1-18 (1.5),  2-26 (2.3)", coloured.
    std::string FallOfWickets(const InningData& innings) const;
    /// Bowlers for a summary: wicket-takers by economy, then the others by economy, then those
    /// who have not conceded (record indexes).
    static std::vector<int> GetSortedBowlerList(const std::vector<BowlerContainer>& bowlers);
    /// How a batsman's innings ended, as the card writes it; empty while he is in.
    static std::string Dismissal(const BatsmanScoreContainer& record);

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};
