#pragma once
// The scorecard of a match, in three views that the player walks through: a summary of
// each innings (its total, overs and run rate, the four top batsmen and the four leading
// bowlers) with the chart buttons; the batting card of one innings (every batsman in the
// order he came in with his dismissal and figures, the fall of wickets and the extras); and
// its bowling card (every bowler in the order he came on). Each innings is read from its
// own stored record, whichever side is batting now; outside an exhibition the live score
// is the one innings.

#include "platform/core/math.h"
#include "ui/framework/popup.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Object;
class Template;
class Text;
struct Sprite;
} // namespace mq
namespace model {
class Container;
struct Card;
} // namespace model
class StateController;
struct InningData;
struct ScenarioScorecard;
struct BatsmanScoreContainer;
struct BowlerContainer;

class PopupScoreBoard : public Popup {
public:
    /// Which record the cards read and how their titles read, by the kind of match.
    enum class ModeGroup { Exhibition, Wager, Score, None };

    mq::Ref<mq::Object> background, firstInning, secondInning, matchSummery, matchDetails, bowlerDetails;
    /// Rows: one summary line, one batting-card batsman, one bowling-card bowler.
    const mq::Template* summaryInfoPanel = nullptr;
    const mq::Template* scoreCardInfoPanel = nullptr;
    const mq::Template* bowlerInfoPanel = nullptr;
    /// Batsmen (left) and bowlers (right) of each summary block.
    mq::Ref<mq::Object> firstInningLHS, firstInningRHS, secondInningLHS, secondInningRHS;
    mq::Ref<mq::Text> txtFirstInningTeamName, txtSecondInningTeamName, txtFirstInningOverInfo, txtSecondInningOverInfo,
        txtFirstInningHeader;
    /// Sprite names of the summary's batsman and bowler rows.
    std::string batSprite = "ui/bat", ballSprite = "ui/ball";
    mq::Ref<mq::Object> scoreCardParent, bowlerCardParent;
    mq::Ref<mq::Text> txtTeamName, txtOverInfo, txtFOWTitle, txtFallOfWickets, txtExtra, txtBowlerTeam;
    /// Colour codes (hexadecimal, as after "<color=#") of scores and of overs in the
    /// fall-of-wickets and extras texts.
    std::string fowRunHashColor = "FFFFFF", fowOverHashColor = "F5C542";
    mq::Ref<StateController> refStateController;
    /// The chart buttons; the continue button of a flow without charts.
    mq::Ref<mq::Object> _AllButtonObject, _ScenarioContinuebutton;
    /// The charts, opened over the card; each closed when it answers. The wagon wheel and
    /// the spider are two views of one popup.
    const mq::Template* popupManHatten = nullptr;
    const mq::Template* popupWagonWheel = nullptr;
    const mq::Template* popupPartnerShip = nullptr;
    const mq::Template* popupWORM = nullptr;
    mq::Ref<Popup> refPopupManHatten, refPopupWagonWheel, refPopupPartnerShip, refPopupWORM;
    /// The innings shown in the cards: 0 first, 1 second.
    int matchDetailsIndex = 0;
    /// Continue presses since the batting card opened: 0 shows the bowling card, then back.
    int detailsPanelIndex = 0;
    /// Opened from the scenario challenge screen: its position is shown, whatever the mode.
    bool mIsFromScenarioScorebaord = false;
    std::shared_ptr<const ScenarioScorecard> mUiScreenScenarioChallenge;
    /// The card catalogue that the position's card ids are looked up in.
    mq::Ref<model::Container> mScenarioContainer;

    /// The summary of an exhibition: the first innings, and the second once it is the one played.
    void UpdateExhibitinoMatchSummery(StateController& controller, bool showBackground);
    /// The summary of a scenario position, from the challenge screen's record of it.
    void UpdateScenarioScoreCardMatchSummery(std::shared_ptr<const ScenarioScorecard> screen);
    /// The summary of the live innings of a wager-like match.
    void UpdateWagerMatchSummery(StateController& controller);
    void UpdateScoreMatchSummery(StateController& controller) { UpdateWagerMatchSummery(controller); }
    void CbOnBtnclicked(int n) { answer(n); }
    /// Opens the batting card of innings `index`.
    void CbOnDetailsBtnClicked(int index);
    /// Batting card, then bowling card, then the summary again.
    void CbOnDetailsContinueClicked();
    void CbOnPopupManHattenClicked();
    void CbOnWagonWheelClicked();
    void CbOnSpyderPopupClicked();
    void CbOnPopupPartnerShipClicked();
    void CbOnPopupWORMClicked();
    /// The innings the charts show: the second once an exhibition's chase has begun.
    int ChartInningsIndex() const;
    /// The record of innings `index`: the stored one when the match keeps it, else the live
    /// innings when it is that one; false when the innings has not begun.
    static bool InningsRecord(StateController& controller, int index, InningData& out);
    static ModeGroup CurrentModeGroup();
    /// The fall-of-wickets text of an innings: "1-18 (1.5),  2-26 (2.3)", coloured.
    std::string FallOfWickets(const InningData& innings) const;
    /// Bowlers for a summary: wicket-takers by economy, then the others by economy, then those
    /// who have not conceded (record indexes).
    static std::vector<int> GetSortedBowlerList(const std::vector<BowlerContainer>& bowlers);
    /// Batsmen for a summary: those who came in, by runs, most first, equal runs in the order
    /// they came in (record indexes). Those yet to bat have no figures to rank.
    static std::vector<int> GetSortedBatsmanList(const InningData& innings);
    /// The batting card's order: those who came in, in that order, then the rest in card order.
    static std::vector<int> BattingOrder(const InningData& innings);
    /// "(5.0 Overs, RR: 8.20)" of an exhibition innings; the wager form has no space after the comma.
    static std::string OverLine(const InningData& innings, bool wager);

    void ClosePopupAbstarct() override { ClosePopup(); }
    void onCreate() override;
    void describe(mq::Fields& f) override;

protected:
    /// The scorecard is left by its buttons only.
    void OnBackKeyPressed() override {}

private:
    /// The cards and the names of the two sides of an innings.
    struct Decks {
        const std::vector<std::shared_ptr<model::Card>>* batting = nullptr;
        const std::vector<std::shared_ptr<model::Card>>* bowling = nullptr;
        std::string battingName, bowlingName;
        const model::Card* batsman(int index) const { return at(batting, index); }
        const model::Card* bowler(int index) const { return at(bowling, index); }
        static const model::Card* at(const std::vector<std::shared_ptr<model::Card>>* deck, int index);
    };
    /// The innings shown in the cards, or false.
    bool cardInnings(InningData& out) const;
    Decks decksOf(const InningData& innings, int inningsIndex) const;
    /// The scenario position's cards of innings `index`: its batsmen, and its bowlers with a card.
    Decks scenarioDecks(int index) const;
    mutable std::vector<std::shared_ptr<model::Card>> mScenarioBatting, mScenarioBowling;
    /// "NAME 41/2", with the D/L mark on the innings it was applied to.
    std::string Updatetitleteamname(const InningData& innings, int inningsIndex, bool card) const;
    void Updatetitleoverinfo(const InningData* first, const InningData* second);
    void fillSummaryBlock(const InningData& innings, int inningsIndex, bool checkFilled);
    void fillBattingCard(const InningData& innings);
    void fillScenarioBattingCard(const InningData& innings);
    void fillBowlingCard(const InningData& innings);
    void clearRows(const mq::Ref<mq::Object>& parent);
};
