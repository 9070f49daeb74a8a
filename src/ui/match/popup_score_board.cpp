/*
 * Shows an innings as a batting card and then a bowling card, reached from a summary panel, and
 * opens charts over them. CbOnDetailsBtnClicked stores the chosen innings in matchDetailsIndex and
 * fills the batting card; CbOnDetailsContinueClicked uses detailsPanelIndex to move on to the
 * bowling card and then back to the summary. Both get their figures through cardInnings, which
 * picks the scenario's data, a stored record or the live match. The charts take the controller and
 * the innings chosen by ChartInningsIndex. The sorting helpers return indices into an innings'
 * lists and leave the lists as they are.
 */
#include "ui/match/popup_score_board.h"

#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/record_types.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_text.h"
#include "ui/match/popup_man_hatten.h"
#include "ui/match/popup_partner_ship.h"
#include "ui/match/popup_wagon_wheel.h"
#include "ui/match/popup_worm.h"
#include "ui/match/scenario_scorecard.h"
#include "ui/match/scorecard_rows.h"

#include <algorithm>
#include <cstdlib>

namespace {

void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}
void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

constexpr mq::Vec4 kWhite{1, 1, 1, 1};

} // namespace

void PopupScoreBoard::describe(mq::Fields& f) {
    Popup::describe(f);
    f("background", background);
    f("firstInning", firstInning);
    f("secondInning", secondInning);
    f("matchSummery", matchSummery);
    f("matchDetails", matchDetails);
    f("bowlerDetails", bowlerDetails);
    f("summaryInfoPanel", summaryInfoPanel);
    f("scoreCardInfoPanel", scoreCardInfoPanel);
    f("bowlerInfoPanel", bowlerInfoPanel);
    f("firstInningLHS", firstInningLHS);
    f("firstInningRHS", firstInningRHS);
    f("secondInningLHS", secondInningLHS);
    f("secondInningRHS", secondInningRHS);
    f("txtFirstInningTeamName", txtFirstInningTeamName);
    f("txtSecondInningTeamName", txtSecondInningTeamName);
    f("txtFirstInningOverInfo", txtFirstInningOverInfo);
    f("txtSecondInningOverInfo", txtSecondInningOverInfo);
    f("txtFirstInningHeader", txtFirstInningHeader);
    f("batSprite", batSprite);
    f("ballSprite", ballSprite);
    f("scoreCardParent", scoreCardParent);
    f("bowlerCardParent", bowlerCardParent);
    f("txtTeamName", txtTeamName);
    f("txtOverInfo", txtOverInfo);
    f("txtFOWTitle", txtFOWTitle);
    f("txtFallOfWickets", txtFallOfWickets);
    f("txtExtra", txtExtra);
    f("txtBowlerTeam", txtBowlerTeam);
    f("fowRunHashColor", fowRunHashColor);
    f("fowOverHashColor", fowOverHashColor);
    f("_AllButtonObject", _AllButtonObject);
    f("_ScenarioContinuebutton", _ScenarioContinuebutton);
    f("popupManHatten", popupManHatten);
    f.operation("CbOnBtnclicked", [this](int n) { CbOnBtnclicked(n); });
    f.operation("CbOnDetailsBtnClicked", [this](int n) { CbOnDetailsBtnClicked(n); });
    f.operation("CbOnDetailsContinueClicked", [this] { CbOnDetailsContinueClicked(); });
    f.operation("CbOnPopupManHattenClicked", [this] { CbOnPopupManHattenClicked(); });
    f("popupWagonWheel", popupWagonWheel);
    f("popupPartnerShip", popupPartnerShip);
    f("popupWORM", popupWORM);
    f.operation("CbOnWagonWheelClicked", [this] { CbOnWagonWheelClicked(); });
    f.operation("CbOnSpyderPopupClicked", [this] { CbOnSpyderPopupClicked(); });
    f.operation("CbOnPopupPartnerShipClicked", [this] { CbOnPopupPartnerShipClicked(); });
    f.operation("CbOnPopupWORMClicked", [this] { CbOnPopupWORMClicked(); });
}

void PopupScoreBoard::onCreate() {
    Popup::onCreate();
    // Either sign is enough, the game mode or the screen in front. The two sets of buttons are
    // then shown one in place of the other.
    const bool scenario = Constants::CURR_GAME_MODE == GameMode::SCENARIO ||
                          UIScreen::currentScreen == UIScreenState::SCENARIO_MAIN_CHALLENEG;
    show(_AllButtonObject, !scenario);
    show(_ScenarioContinuebutton, scenario);
    show(matchSummery, true);
    show(matchDetails, false);
    show(bowlerDetails, false);
}

// A mode that is not listed falls into None, for which cardInnings finds no record outside a
// scenario scorecard, so the cards stay blank.
PopupScoreBoard::ModeGroup PopupScoreBoard::CurrentModeGroup() {
    switch (Constants::CURR_GAME_MODE) {
    case GameMode::EXHIBITION_MATCH:
        return ModeGroup::Exhibition;
    case GameMode::WAGER_MATCH:
    case GameMode::LEAGUE:
    case GameMode::ASIA_CUP_2018:
    case GameMode::SCENARIO:
        return ModeGroup::Wager;
    case GameMode::Score:
    case GameMode::VAZ:
        return ModeGroup::Score;
    default:
        return ModeGroup::None;
    }
}

// Looks in the stored match first and in the live state second. On false, out is left as it was,
// so callers must not read it.
bool PopupScoreBoard::InningsRecord(StateController& c, int index, InningData& out) {
    if (index < 0 || index > 1) return false;
    const model::ExhibitionMatchData* saved =
        c.exhibitionMatchHandler ? c.exhibitionMatchHandler->exhibitionMatchData() : nullptr;
    // Each innings by its own record: at the break the sides may already have changed ends,
    // so the live score is read only for the innings that is being played.
    // A stored innings without batsmen is the empty place kept for one not yet begun.
    if (saved && index < static_cast<int>(saved->innings.size()) &&
        !saved->innings[index].batsmanContainerList.empty()) {
        // A filled stored record wins even for the innings in progress; fillBattingCard makes up
        // for that by taking the rows of a live innings from the running match.
        out = saved->innings[index];
        return true;
    }
    // Any index other than 0 counts as the second innings. Asking for innings 1 while the first is
    // being played, with nothing stored for it, therefore fails.
    const int live = Constants::INNING_INDEX == 0 ? 0 : 1;
    if (!c._GameData || index != live) return false;
    out = toInningData(*c._GameData, Constants::IS_BOWLING_MODE);
    return true;
}

bool PopupScoreBoard::cardInnings(InningData& out) const {
    // Tested ahead of the controller, because a scenario's scorecard is filled from its own
    // screen's data and needs no running match.
    if (mIsFromScenarioScorebaord && mUiScreenScenarioChallenge) {
        const auto& innings = mUiScreenScenarioChallenge->_ScenarioInnginData;
        if (matchDetailsIndex < 0 || matchDetailsIndex >= static_cast<int>(innings.size())) return false;
        out = innings[matchDetailsIndex];
        return true;
    }
    // fillBattingCard relies on this test: outside the scenario case it uses the controller
    // without checking it again.
    if (!refStateController || !refStateController->_GameData) return false;
    StateController& c = *refStateController;
    switch (CurrentModeGroup()) {
    case ModeGroup::Exhibition:
        return InningsRecord(c, matchDetailsIndex, out);
    case ModeGroup::Wager:
    case ModeGroup::Score:
        // These modes show the live state whatever matchDetailsIndex says.
        out = toInningData(*c._GameData, Constants::IS_BOWLING_MODE);
        return true;
    case ModeGroup::None:
        return false;
    }
    return false;
}

// Builds one line of coloured entries: a first wicket that fell at 23 reads "1-23", followed by
// the over in brackets in the second colour.
std::string PopupScoreBoard::FallOfWickets(const InningData& innings) const {
    const std::string run = "<color=#" + fowRunHashColor + ">", over = "<color=#" + fowOverHashColor + ">";
    std::string fow;
    int k = 0;
    // The list's order gives the numbering. An index out of range or a batsman not marked out is
    // skipped without using up a number, so the count has no gaps.
    for (int out : innings.outBatsmanList) {
        if (out < 0 || out >= static_cast<int>(innings.batsmanContainerList.size())) continue;
        const BatsmanScoreContainer& r = innings.batsmanContainerList[out];
        if (!r.isout) continue;
        if (!fow.empty()) fow += run + ",  </color>";
        // outInOver is passed on as a count of balls, which GetOverTextByBall turns into overs.
        fow += run + std::to_string(++k) + "-" + std::to_string(r.runsInOvers) + "</color>" + over + " (" +
               EventsHandler::GetOverTextByBall(r.outInOver) + ")</color>";
    }
    return fow;
}

// Ranks the wicket-takers first, then the others who have conceded runs, then the rest. Take 3
// wickets at an economy of 8, 1 wicket at 5, and none at 4, for bowlers 0, 1 and 2: the result is
// 1, 0, 2.
std::vector<int> PopupScoreBoard::GetSortedBowlerList(const std::vector<BowlerContainer>& bowlers) {
    const int n = static_cast<int>(bowlers.size());
    std::vector<int> a, b, order;
    for (int i = 0; i < n; ++i) {
        if (bowlers[i].wickets > 0) a.push_back(i);
        if (bowlers[i].GetEconomy() > 0) b.push_back(i);
    }
    auto eco = [&](int i) { return bowlers[i].GetEconomy(); };
    std::stable_sort(a.begin(), a.end(), [&](int x, int y) { return bowlers[x].wickets > bowlers[y].wickets; });
    // This second stable sort decides the order; the one by wickets before it survives only as the
    // tie-break between equal economies. Swapping the two would make wickets count first.
    std::stable_sort(a.begin(), a.end(), [&](int x, int y) { return eco(x) < eco(y); });
    std::stable_sort(b.begin(), b.end(), [&](int x, int y) { return eco(x) > eco(y); });
    // The result runs from the lowest economy up. Reversing also turns ties round: bowlers 2 and
    // 4, level on economy, come out as 4, 2.
    std::reverse(b.begin(), b.end());
    // Two records with the same card count as one bowler, so the later one is not added. Records
    // without a card index are matched by position only.
    auto listed = [&](int i) {
        return std::any_of(order.begin(), order.end(), [&](int j) {
            return j == i || (bowlers[i].cardIndex >= 0 && bowlers[j].cardIndex == bowlers[i].cardIndex);
        });
    };
    order = a;
    for (int i : b)
        if (!listed(i)) order.push_back(i);
    // The rest have no wicket and nothing against them: those who have bowled come before those
    // who have not, so that the man on now is not crowded out of the summary.
    for (bool bowled : {true, false})
        for (int i = 0; i < n; ++i)
            if ((bowlers[i].balls > 0) == bowled && !listed(i)) order.push_back(i);
    return order;
}

// Lists those who have batted, highest score first. Sorting is stable over BattingOrder, so of two
// men on 10 the one who came in earlier stands first.
std::vector<int> PopupScoreBoard::GetSortedBatsmanList(const InningData& innings) {
    const auto& batsmen = innings.batsmanContainerList;
    const int batters = static_cast<int>(batsmen.size());
    std::vector<int> order;
    for (int i : BattingOrder(innings)) {
        // Being out is accepted as well as being in the on-field list, so a dismissed man is kept
        // even if that list does not name him.
        const bool cameIn = std::find(innings.onFieldBatsmanList.begin(), innings.onFieldBatsmanList.end(), i) !=
                            innings.onFieldBatsmanList.end();
        if (i < batters && (cameIn || batsmen[i].isout)) order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return batsmen[x].run > batsmen[y].run; });
    return order;
}

std::vector<int> PopupScoreBoard::BattingOrder(const InningData& innings) {
    // Batsmen in the order they came in, then the rest in card order. An empty place (-1, as
    // before the openers of an innings are picked) lists nobody.
    const int batters = static_cast<int>(innings.batsmanContainerList.size());
    // Each record ends up here exactly once. With five batsmen and an on-field list of 2, 0, -1,
    // 2, the order is 2, 0, 1, 3, 4.
    std::vector<int> order;
    auto listed = [&](int i) { return std::find(order.begin(), order.end(), i) != order.end(); };
    for (int record : innings.onFieldBatsmanList)
        if (record >= 0 && record < batters && !listed(record)) order.push_back(record);
    for (int i = 0; i < batters; ++i)
        if (!listed(i)) order.push_back(i);
    return order;
}

// The card fillers only append rows, so the parent is emptied before each filling. Old rows can
// still exist when the new ones are made in the same call, which is why they must be switched off
// as well as destroyed.
void PopupScoreBoard::clearRows(const mq::Ref<mq::Object>& parent) {
    if (!parent) return;
    for (mq::Object* row : parent->children()) {
        // Gone from the list at once; the object itself goes at the end of the frame.
        row->setActive(false);
        row->destroy();
    }
}

void PopupScoreBoard::CbOnDetailsBtnClicked(int index) {
    // Back to the first step, so that the next press of continue opens the bowling card.
    // matchDetailsIndex must be set before cardInnings is called, since that is where it looks.
    detailsPanelIndex = 0;
    matchDetailsIndex = index;
    show(matchSummery, false);
    show(matchDetails, true);
    show(bowlerDetails, false);
    clearRows(scoreCardParent);
    InningData innings;
    if (!cardInnings(innings)) {
        // The old rows are already gone; blanking the labels keeps the previous innings' name and
        // totals from standing over an empty card.
        for (const auto* t : {&txtTeamName, &txtOverInfo, &txtFallOfWickets, &txtExtra}) setText(*t, "");
        return;
    }
    fillBattingCard(innings);
}

void PopupScoreBoard::CbOnDetailsContinueClicked() {
    // The first press sees 0 and opens the bowling card; the second sees 1 and returns to the
    // summary. The counter goes back to 0 when an innings is chosen again.
    if (detailsPanelIndex++ == 0) {
        show(matchDetails, false);
        clearRows(scoreCardParent);
        show(bowlerDetails, true);
        clearRows(bowlerCardParent);
        if (!mIsFromScenarioScorebaord && CurrentModeGroup() != ModeGroup::Exhibition)
            setText(txtFirstInningHeader, "@scorecard");
        // The record is fetched afresh for the same matchDetailsIndex, not kept from the batting
        // card.
        InningData innings;
        if (cardInnings(innings))
            fillBowlingCard(innings);
        else
            setText(txtBowlerTeam, "");
        return;
    }
    show(bowlerDetails, false);
    show(matchSummery, true);
    clearRows(bowlerCardParent);
}

// Needs mUiScreenScenarioChallenge to be set; fillBattingCard checks that before handing over.
void PopupScoreBoard::fillScenarioBattingCard(const InningData& innings) {
    const model::Team1bat* side = mUiScreenScenarioChallenge->battingSide(matchDetailsIndex);
    // The ball count is held as text. A missing side gives 0, and so does text that does not start
    // with a number.
    const int balls = side ? std::atoi(textOr(side->teamballs).c_str()) : 0;
    setText(txtOverInfo, "(" + EventsHandler::GetOverTextByBall(balls) + " Overs )");
    setText(txtTeamName, Updatetitleteamname(innings, matchDetailsIndex, /*card=*/true));
    setText(txtFallOfWickets, "");
    setText(txtExtra, "");
    if (!scoreCardParent || !scoreCardInfoPanel) return;
    const Decks decks = decksOf(innings, matchDetailsIndex);
    ScoreCardcardInfoPanel* last = nullptr;
    for (int i : BattingOrder(innings)) {
        const BatsmanScoreContainer& r = innings.batsmanContainerList[i];
        // A record without a card index of its own stands for the card at the same position. If
        // the deck has no such card, the batsman gets no row.
        const model::Card* card = decks.batsman(r.cardIndex >= 0 ? r.cardIndex : i);
        if (!card) continue;
        auto& row = scoreCardInfoPanel->instantiate<ScoreCardcardInfoPanel>(scoreCardParent.get());
        // No controller is passed, as these rows do not belong to a running match.
        row.UpdateInfo(*card, r, cardTypeIcon(*card), cardTierIcon(*card), nullptr);
        if (!r.isout) {
            // Among those not out, only the two at the wicket are shown as not out; the others are
            // labelled as not having batted and their five figures are blanked.
            const bool atCrease = i == innings.strikerBatsmanIndex || i == innings.nonStrikerBatsmanIndex;
            row.UpdateStrikerText(uiText(atCrease ? "not_out" : "did_not_bat"));
            if (!atCrease)
                for (const auto* t : {&row.txtRuns, &row.txtBalls, &row.txt4s, &row.txt6s, &row.txtStrikerRate})
                    setText(*t, "");
        }
        last = &row;
    }
    // last is the last row really made, which need not be the last batsman in the order, because
    // those without a card are skipped.
    if (last) last->ToggleLightingSpr(false);
}

void PopupScoreBoard::fillBattingCard(const InningData& innings) {
    if (mIsFromScenarioScorebaord && mUiScreenScenarioChallenge) {
        fillScenarioBattingCard(innings);
        return;
    }
    // Reached only after cardInnings has succeeded, which outside the scenario case means that the
    // controller is there.
    StateController& c = *refStateController;
    const ModeGroup group = CurrentModeGroup();
    if (group != ModeGroup::Exhibition) setText(txtFirstInningHeader, "@scorecard");
    const bool score = group == ModeGroup::Score;
    // Set both ways, so labels hidden for a Score mode come back when the card is next filled for
    // another.
    for (const auto* t : {&txtOverInfo, &txtFOWTitle, &txtFallOfWickets})
        if (*t) (*t)->object().setActive(!score);
    const bool wager = group == ModeGroup::Wager;
    // With as many balls left as the innings has in all, none has been used up, so a fixed line of
    // no overs and a run rate of "00" stands in for OverLine.
    if (innings.TotalChallengeBalls == innings.RemainingBalls)
        setText(txtOverInfo, uiFormat(wager ? "scorecard_overs_rr_wager" : "scorecard_overs_rr",
                                      EventsHandler::GetOverTextByBall(0), "00"));
    else
        setText(txtOverInfo, OverLine(innings, wager));
    setText(txtTeamName, Updatetitleteamname(innings, matchDetailsIndex, /*card=*/true));
    if (!score) {
        setText(txtFallOfWickets, FallOfWickets(innings));
        // The innings' own extras: the live score's belong to whichever side bats now.
        setText(txtExtra, "<color=#" + fowOverHashColor + ">" + uiText("scorecard_extras") + "</color><color=#" +
                              fowRunHashColor + ">" + std::to_string(innings._ExtraRun) + "</color>");
    }

    if (!scoreCardParent || !scoreCardInfoPanel) return;
    const Decks decks = decksOf(innings, matchDetailsIndex);
    // The live record of the innings being played, so that the row can mark the striker.
    const bool live = c._GameData && innings.isBowlingMode == Constants::IS_BOWLING_MODE &&
                      (group != ModeGroup::Exhibition || matchDetailsIndex == (Constants::INNING_INDEX == 0 ? 0 : 1));
    const std::vector<int> order = BattingOrder(innings);
    ScoreCardcardInfoPanel* last = nullptr;
    for (int i : order) {
        // Rows of the innings in progress read the running record at the same index. If the live
        // list is shorter, the row falls back to the record passed in.
        const BatsmanScoreContainer& r = live && i < static_cast<int>(c._GameData->batsmanContainerList.size())
                                             ? c._GameData->batsmanContainerList[i]
                                             : innings.batsmanContainerList[i];
        const model::Card* card = decks.batsman(r.cardIndex >= 0 ? r.cardIndex : i);
        if (!card) continue;
        auto& row = scoreCardInfoPanel->instantiate<ScoreCardcardInfoPanel>(scoreCardParent.get());
        // The controller goes to the row only for the innings in progress, so a finished one marks
        // no striker.
        row.UpdateInfo(*card, r, cardTypeIcon(*card), cardTierIcon(*card), live ? &c : nullptr);
        if (!r.isout) {
            const bool atCrease = i == innings.strikerBatsmanIndex || i == innings.nonStrikerBatsmanIndex;
            row.UpdateStrikerText(uiText(atCrease ? "not_out" : "did_not_bat"));
            // A batsman who has not been in has no figures to show.
            if (!atCrease)
                for (const auto* t : {&row.txtRuns, &row.txtBalls, &row.txt4s, &row.txt6s, &row.txtStrikerRate})
                    setText(*t, "");
        }
        last = &row;
    }
    if (last) last->ToggleLightingSpr(false);
}

void PopupScoreBoard::fillBowlingCard(const InningData& innings) {
    const Decks decks = decksOf(innings, matchDetailsIndex);
    // Written before the templates are checked, so the side is named even when no rows can be
    // made.
    setText(txtBowlerTeam, uiFormat("scorecard_bowling_side", decks.bowlingName));
    if (!bowlerCardParent || !bowlerInfoPanel) return;
    const int count = static_cast<int>(innings.bowlerContainerList.size());
    std::vector<int> bowlers;
    // Keeps the order of first appearance and drops repeats and bad indices: 3, 4, 3, 5 gives
    // three rows, for 3, 4 and 5.
    for (int b : innings.bowlerIndexes)
        if (b >= 0 && b < count && std::find(bowlers.begin(), bowlers.end(), b) == bowlers.end()) bowlers.push_back(b);
    for (int b : bowlers) {
        const BowlerContainer& figures = innings.bowlerContainerList[b];
        const model::Card* card = decks.bowler(figures.cardIndex >= 0 ? figures.cardIndex : b);
        if (!card) continue;
        auto& row = bowlerInfoPanel->instantiate<BowlerSelectionPanelInfo>(bowlerCardParent.get());
        // Two overloads fill one row: this call sets up the card's side of it, the next writes the
        // bowling rating and the figures.
        row.UpdateInfo(*card, kWhite, kWhite, cardTypeIcon(*card), cardTierIcon(*card));
        row.UpdateInfo(std::to_string(card->bowling), EventsHandler::GetOverTextByBall(figures.balls),
                       std::to_string(figures.maidenOvers), std::to_string(figures.runs),
                       std::to_string(figures.wickets), BowlerSelectionPanelInfo::Economy(figures.GetEconomy()));
    }
}

// Charts stay with the first innings until the second has something to draw, and outside the
// exhibition they use index 0.
int PopupScoreBoard::ChartInningsIndex() const {
    if (Constants::CURR_GAME_MODE != GameMode::EXHIBITION_MATCH || Constants::INNING_INDEX != 1 || !refStateController)
        return 0;
    InningData chase;
    if (!InningsRecord(*refStateController, 1, chase)) return 0;
    // With 120 of 120 balls left and no runs the answer is 0. One ball used, or a run scored with
    // all 120 left, as off a wide, makes it 1.
    return chase.TeamRuns > 0 || chase.RemainingBalls != chase.TotalChallengeBalls ? 1 : 0;
}

void PopupScoreBoard::CbOnPopupManHattenClicked() {
    if (!popupManHatten || !refStateController) return;
    auto& chart = popupManHatten->instantiate<PopupManHatten>(object().parent());
    refPopupManHatten = &chart;
    chart.InitPopup(*refStateController, ChartInningsIndex());
    chart.SetResult([this](int) {
        // Closing goes through the reference, so it must come before the reference is cleared; the
        // other way round the chart would stay open.
        if (refPopupManHatten) refPopupManHatten->ClosePopupAbstarct();
        refPopupManHatten = nullptr;
    });
}

namespace {

/// Opens a chart over the scorecard and closes it when it answers.
template <class P, class Init>
void openChart(PopupScoreBoard& card, const mq::Template* chartTemplate, mq::Ref<Popup> PopupScoreBoard::*ref,
               Init init) {
    if (!chartTemplate) return;
    auto& chart = chartTemplate->instantiate<P>(card.object().parent());
    // The pointer to member lets one helper serve charts that are stored in different fields of
    // the scorecard.
    card.*ref = &chart;
    // Runs before openChart returns, so the callers' lambdas may use the scorecard and the
    // controller they have just checked.
    init(chart);
    // The callback holds references that it tests, not bare pointers, so it copes with a scorecard
    // that has gone before the chart answers. It closes the chart it was made for, whatever the
    // field refers to by then.
    chart.SetResult([self = mq::Ref<PopupScoreBoard>(&card), ref, shown = mq::Ref<Popup>(&chart)](int) {
        if (shown) shown->ClosePopupAbstarct();
        if (self) self.get()->*ref = nullptr;
    });
}

} // namespace

void PopupScoreBoard::CbOnWagonWheelClicked() {
    if (!refStateController) return;
    openChart<PopupWagonWheel>(
        *this, popupWagonWheel, &PopupScoreBoard::refPopupWagonWheel,
        [this](PopupWagonWheel& p) { p.InitPopup(*refStateController, false, ChartInningsIndex()); });
}

// Uses the same popup, template and reference as the wagon wheel; only the flag given to InitPopup
// differs.
void PopupScoreBoard::CbOnSpyderPopupClicked() {
    if (!refStateController) return;
    openChart<PopupWagonWheel>(
        *this, popupWagonWheel, &PopupScoreBoard::refPopupWagonWheel,
        [this](PopupWagonWheel& p) { p.InitPopup(*refStateController, true, ChartInningsIndex()); });
}

void PopupScoreBoard::CbOnPopupPartnerShipClicked() {
    if (!refStateController) return;
    openChart<PopupPartnerShip>(*this, popupPartnerShip, &PopupScoreBoard::refPopupPartnerShip,
                                [this](PopupPartnerShip& p) { p.InitPopup(*refStateController, ChartInningsIndex()); });
}

void PopupScoreBoard::CbOnPopupWORMClicked() {
    if (!refStateController) return;
    openChart<PopupWORM>(*this, popupWORM, &PopupScoreBoard::refPopupWORM,
                         [this](PopupWORM& p) { p.InitPopup(*refStateController, ChartInningsIndex()); });
}
