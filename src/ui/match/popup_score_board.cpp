#include "ui/match/popup_score_board.h"

#include "foundation/card.h"
#include "foundation/constants.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "ui/match/match_teams.h"
#include "ui/match/popup_man_hatten.h"
#include "ui/match/popup_partner_ship.h"
#include "ui/match/popup_wagon_wheel.h"
#include "ui/match/popup_worm.h"

#include <algorithm>
#include <cstdio>

namespace {

void write(mq::Object& row, const char* name, const std::string& s) {
    if (mq::Object* o = row.find(name))
        if (auto* t = o->getComponent<mq::Text>()) t->setText(s);
}
void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
std::string nameOf(const std::vector<model::CardRef>& deck, int index) {
    return index >= 0 && index < static_cast<int>(deck.size()) && deck[index] ? deck[index]->name.value_or("") : "";
}

} // namespace

void PopupScoreBoard::describe(mq::Fields& f) {
    Popup::describe(f);
    f("txtTeamName", txtTeamName);
    f("txtOverInfo", txtOverInfo);
    f("txtExtra", txtExtra);
    f("txtFallOfWickets", txtFallOfWickets);
    f("battingRows", battingRows);
    f("bowlingRows", bowlingRows);
    f("firstInningButton", firstInningButton);
    f("secondInningButton", secondInningButton);
    f("fowRunHashColor", fowRunHashColor);
    f("fowOverHashColor", fowOverHashColor);
    f.operation("CbOnBtnclicked", [this](int n) { CbOnBtnclicked(n); });
    f.operation("CbOnDetailsBtnClicked", [this](int n) { CbOnDetailsBtnClicked(n); });
    f("popupManHatten", popupManHatten);
    f.operation("CbOnPopupManHattenClicked", [this] { CbOnPopupManHattenClicked(); });
    f("popupWagonWheel", popupWagonWheel);
    f("popupPartnerShip", popupPartnerShip);
    f("popupWORM", popupWORM);
    f.operation("CbOnWagonWheelClicked", [this] { CbOnWagonWheelClicked(); });
    f.operation("CbOnSpyderPopupClicked", [this] { CbOnSpyderPopupClicked(); });
    f.operation("CbOnPopupPartnerShipClicked", [this] { CbOnPopupPartnerShipClicked(); });
    f.operation("CbOnPopupWORMClicked", [this] { CbOnPopupWORMClicked(); });
}

std::string PopupScoreBoard::Dismissal(const BatsmanScoreContainer& r) {
    if (!r.isout) return "";
    // A run-out is nobody's wicket: no bowler is named.
    if (r.isRUNOUT) return r.catchFielderName.empty() ? "run out" : "run out (" + r.catchFielderName + ")";
    if (r.isLBWOUT) return "lbw b " + r.bowlerName;
    if (r.isOutByCatch) return "c " + r.catchFielderName + " b " + r.bowlerName;
    return "b " + r.bowlerName;
}

bool PopupScoreBoard::InningsRecord(StateController& c, int index, InningData& out) {
    if (index < 0 || index > 1) return false;
    const model::ExhibitionMatchData* saved =
        c.exhibitionMatchHandler ? c.exhibitionMatchHandler->exhibitionMatchData() : nullptr;
    // Each innings by its own record: at the break the sides may already have changed ends,
    // so the live score is read only for the innings that is being played.
    // A stored innings without batsmen is the empty place kept for one not yet begun.
    if (saved && index < static_cast<int>(saved->innings.size()) &&
        !saved->innings[index].batsmanContainerList.empty()) {
        out = saved->innings[index];
        return true;
    }
    const int live = Constants::INNING_INDEX == 0 ? 0 : 1;
    if (!c._GameData || index != live) return false;
    out = toInningData(*c._GameData, Constants::IS_BOWLING_MODE);
    return true;
}

std::string PopupScoreBoard::FallOfWickets(const InningData& innings) const {
    const std::string run = "<color=#" + fowRunHashColor + ">", over = "<color=#" + fowOverHashColor + ">";
    std::string fow;
    int k = 0;
    for (int out : innings.outBatsmanList) {
        if (out < 0 || out >= static_cast<int>(innings.batsmanContainerList.size())) continue;
        const BatsmanScoreContainer& r = innings.batsmanContainerList[out];
        if (!r.isout) continue;
        if (!fow.empty()) fow += run + ",  </color>";
        fow += run + std::to_string(++k) + "-" + std::to_string(r.runsInOvers) + "</color>" + over + " (" +
               EventsHandler::GetOverTextByBall(r.outInOver) + ")</color>";
    }
    return fow;
}

std::vector<int> PopupScoreBoard::GetSortedBowlerList(const std::vector<BowlerContainer>& bowlers) {
    const int n = static_cast<int>(bowlers.size());
    std::vector<int> a, b, order;
    for (int i = 0; i < n; ++i) {
        if (bowlers[i].wickets > 0) a.push_back(i);
        if (bowlers[i].GetEconomy() > 0) b.push_back(i);
    }
    auto eco = [&](int i) { return bowlers[i].GetEconomy(); };
    std::stable_sort(a.begin(), a.end(), [&](int x, int y) { return bowlers[x].wickets > bowlers[y].wickets; });
    std::stable_sort(a.begin(), a.end(), [&](int x, int y) { return eco(x) < eco(y); });
    std::stable_sort(b.begin(), b.end(), [&](int x, int y) { return eco(x) > eco(y); });
    std::reverse(b.begin(), b.end());
    auto listed = [&](int i) {
        return std::any_of(order.begin(), order.end(), [&](int j) {
            return j == i || (bowlers[i].cardIndex >= 0 && bowlers[j].cardIndex == bowlers[i].cardIndex);
        });
    };
    order = a;
    for (int i : b)
        if (!listed(i)) order.push_back(i);
    for (int i = 0; i < n; ++i)
        if (!listed(i)) order.push_back(i);
    return order;
}

void PopupScoreBoard::UpdateExhibitinoMatchSummery(StateController& c, int inningsIndex) {
    refStateController = &c;
    const int live = Constants::INNING_INDEX == 0 ? 0 : 1;
    InningData probe;
    const bool second = InningsRecord(c, 1, probe) &&
                        (probe.TeamRuns > 0 || probe.TotalChallengeBalls != probe.RemainingBalls || live == 1);
    if (firstInningButton) firstInningButton->setActive(second);
    if (secondInningButton) secondInningButton->setActive(second);
    CbOnDetailsBtnClicked(inningsIndex);
}

void PopupScoreBoard::CbOnDetailsBtnClicked(int inningsIndex) {
    matchDetailsIndex = inningsIndex;
    if (!refStateController) return;
    StateController& c = *refStateController;
    InningData innings;
    const bool known = c._GameData && InningsRecord(c, inningsIndex, innings);
    const Gamedata* live = c._GameData.get();
    const model::ExhibitionChallengeData* setup = live ? live->exhibitionChallengeData.get() : nullptr;
    static const std::vector<model::CardRef> none;
    const auto& mine = setup ? setup->myDeck : live ? live->userDeckList : none;
    const auto& theirs = setup ? setup->oppDeck : none;
    const auto& batting = innings.isBowlingMode ? theirs : mine;
    const auto& bowling = innings.isBowlingMode ? mine : theirs;

    const MatchTeams teams = MatchTeams::read(&c, c.container.get(), /*shortNames=*/false);
    std::string team = innings.isBowlingMode ? teams.opp.name : teams.own.name;
    if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && c.exhibitionMatchHandler)
        if (std::string stored = c.exhibitionMatchHandler->GetBattingTeamName(inningsIndex); !stored.empty())
            team = stored;
    setText(txtTeamName, (team.empty() ? std::string("BATTING") : team) + " INNINGS");

    // Batsmen in the order they came in, then the rest in batting order. An empty place
    // (-1, as before the openers of an innings are picked) lists nobody.
    const int batters = static_cast<int>(innings.batsmanContainerList.size());
    std::vector<int> order;
    for (int record : innings.onFieldBatsmanList)
        if (record >= 0 && record < batters && std::find(order.begin(), order.end(), record) == order.end())
            order.push_back(record);
    for (int i = 0; i < batters; ++i)
        if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
    for (int k = 0; k < static_cast<int>(battingRows.size()); ++k) {
        if (!battingRows[k]) continue;
        mq::Object& row = *battingRows[k];
        const bool listed = known && k < static_cast<int>(order.size());
        row.setActive(listed);
        if (!listed) continue;
        const BatsmanScoreContainer& r = innings.batsmanContainerList[order[k]];
        const int card = r.cardIndex >= 0 ? r.cardIndex : order[k];
        const bool striker = order[k] == innings.strikerBatsmanIndex;
        const bool atCrease = striker || order[k] == innings.nonStrikerBatsmanIndex;
        const bool batted = r.isout || r.ball > 0 || r.run > 0 || atCrease;
        write(row, "Name", nameOf(batting, card) + (striker && !r.isout ? " *" : ""));
        write(row, "Out", r.isout ? Dismissal(r) : atCrease ? "Not Out" : "Did Not Bat");
        write(row, "Runs", batted ? std::to_string(r.run) : "");
        write(row, "Balls", batted ? std::to_string(r.ball) : "");
    }

    if (!known) {
        setText(txtOverInfo, "");
        setText(txtExtra, "");
        setText(txtFallOfWickets, "");
    } else {
        const int bowled = innings.TotalChallengeBalls - innings.RemainingBalls;
        char rate[16];
        std::snprintf(rate, sizeof rate, "%.2f", bowled > 0 ? innings.TeamRuns * 6.0 / bowled : 0.0);
        setText(txtOverInfo, std::to_string(innings.TeamRuns) + "/" + std::to_string(innings.TeamWickets) + "  (" +
                                 EventsHandler::GetOverTextByBall(bowled) + " Overs, RR: " + rate + ")");
        // The innings' own extras: the live score's belong to whichever side bats now.
        setText(txtExtra, "<color=#" + fowOverHashColor + ">EXTRAS: </color><color=#" + fowRunHashColor + ">" +
                              std::to_string(innings._ExtraRun) + "</color>");
        const std::string fow = FallOfWickets(innings);
        setText(txtFallOfWickets, fow.empty() ? "" : "<color=#" + fowOverHashColor + ">FOW: </color>" + fow);
    }

    // Bowlers in the order they first came on.
    const int bowlerCount = static_cast<int>(innings.bowlerContainerList.size());
    std::vector<int> bowlers;
    for (int b : innings.bowlerIndexes)
        if (b >= 0 && b < bowlerCount && std::find(bowlers.begin(), bowlers.end(), b) == bowlers.end())
            bowlers.push_back(b);
    for (int j = 0; j < static_cast<int>(bowlingRows.size()); ++j) {
        if (!bowlingRows[j]) continue;
        mq::Object& row = *bowlingRows[j];
        const bool listed = known && j < static_cast<int>(bowlers.size());
        row.setActive(listed);
        if (!listed) continue;
        const BowlerContainer& b = innings.bowlerContainerList[bowlers[j]];
        write(row, "Name", nameOf(bowling, b.cardIndex >= 0 ? b.cardIndex : bowlers[j]));
        write(row, "Overs", EventsHandler::GetOverTextByBall(b.balls));
        write(row, "Maidens", std::to_string(b.maidenOvers));
        write(row, "Runs", std::to_string(b.runs));
        write(row, "Wickets", std::to_string(b.wickets));
        char economy[16] = "";
        if (b.GetEconomy() > 0) std::snprintf(economy, sizeof economy, "%.2f", b.GetEconomy());
        // Up to two decimals, as a card prints it: 4.50 reads 4.5, 6.00 reads 6.
        std::string e = economy;
        if (e.find('.') != std::string::npos) {
            while (e.back() == '0') e.pop_back();
            if (e.back() == '.') e.pop_back();
        }
        write(row, "Economy", e);
    }
}

int PopupScoreBoard::ChartInningsIndex() const {
    if (Constants::CURR_GAME_MODE != GameMode::EXHIBITION_MATCH || Constants::INNING_INDEX != 1 || !refStateController)
        return 0;
    InningData chase;
    if (!InningsRecord(*refStateController, 1, chase)) return 0;
    return chase.TeamRuns > 0 || chase.RemainingBalls != chase.TotalChallengeBalls ? 1 : 0;
}

void PopupScoreBoard::CbOnPopupManHattenClicked() {
    if (!popupManHatten || !refStateController) return;
    auto& chart = popupManHatten->instantiate<PopupManHatten>(object().parent());
    refPopupManHatten = &chart;
    chart.InitPopup(*refStateController, ChartInningsIndex());
    chart.SetResult([this](int) {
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
    card.*ref = &chart;
    init(chart);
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
