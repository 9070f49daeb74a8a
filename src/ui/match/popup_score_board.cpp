#include "ui/match/popup_score_board.h"

#include "foundation/card.h"
#include "foundation/constants.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/fields.h"
#include "platform/ui/text.h"
#include "ui/match/match_teams.h"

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
    f.operation("CbOnBtnclicked", [this](int n) { CbOnBtnclicked(n); });
}

std::string PopupScoreBoard::Dismissal(const BatsmanScoreContainer& r) {
    if (!r.isout) return "";
    // A run-out is nobody's wicket: no bowler is named.
    if (r.isRUNOUT) return r.catchFielderName.empty() ? "run out" : "run out (" + r.catchFielderName + ")";
    if (r.isLBWOUT) return "lbw b " + r.bowlerName;
    if (r.isOutByCatch) return "c " + r.catchFielderName + " b " + r.bowlerName;
    return "b " + r.bowlerName;
}

void PopupScoreBoard::UpdateExhibitinoMatchSummery(StateController& c, int inningsIndex) {
    refStateController = &c;
    matchDetailsIndex = inningsIndex;
    if (!c._GameData) return;
    const Gamedata& live = *c._GameData;
    const model::ExhibitionMatchData* saved =
        c.exhibitionMatchHandler ? c.exhibitionMatchHandler->exhibitionMatchData() : nullptr;
    // Each innings by its own record: at the break the sides may already have changed ends.
    InningData innings = saved && inningsIndex < static_cast<int>(saved->innings.size())
                             ? saved->innings[inningsIndex]
                             : toInningData(live, Constants::IS_BOWLING_MODE);
    const model::ExhibitionChallengeData* setup = live.exhibitionChallengeData.get();
    static const std::vector<model::CardRef> none;
    const auto& mine = setup ? setup->myDeck : live.userDeckList;
    const auto& theirs = setup ? setup->oppDeck : none;
    const auto& batting = innings.isBowlingMode ? theirs : mine;
    const auto& bowling = innings.isBowlingMode ? mine : theirs;

    const MatchTeams teams = MatchTeams::read(&c, c.container.get(), /*shortNames=*/false);
    const std::string team = innings.isBowlingMode ? teams.opp.name : teams.own.name;
    setText(txtTeamName, (team.empty() ? std::string("BATTING") : team) + " INNINGS");

    // Batsmen in the order they came in, then the rest in batting order.
    std::vector<int> order;
    for (int record : innings.onFieldBatsmanList)
        if (std::find(order.begin(), order.end(), record) == order.end()) order.push_back(record);
    for (int i = 0; i < static_cast<int>(innings.batsmanContainerList.size()); ++i)
        if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
    for (int k = 0; k < static_cast<int>(battingRows.size()); ++k) {
        if (!battingRows[k]) continue;
        mq::Object& row = *battingRows[k];
        const bool listed =
            k < static_cast<int>(order.size()) && order[k] < static_cast<int>(innings.batsmanContainerList.size());
        row.setActive(listed);
        if (!listed) continue;
        const BatsmanScoreContainer& r = innings.batsmanContainerList[order[k]];
        const int card = r.cardIndex >= 0 ? r.cardIndex : order[k];
        const bool atCrease = order[k] == innings.strikerBatsmanIndex || order[k] == innings.nonStrikerBatsmanIndex;
        const bool batted = r.isout || r.ball > 0 || r.run > 0 || atCrease;
        write(row, "Name", nameOf(batting, card));
        write(row, "Out", r.isout ? Dismissal(r) : atCrease ? "not out" : "did not bat");
        write(row, "Runs", batted ? std::to_string(r.run) : "");
        write(row, "Balls", batted ? std::to_string(r.ball) : "");
    }

    const int bowled = innings.TotalChallengeBalls - innings.RemainingBalls;
    char rate[16];
    std::snprintf(rate, sizeof rate, "%.2f", bowled > 0 ? innings.TeamRuns * 6.0 / bowled : 0.0);
    setText(txtOverInfo, std::to_string(innings.TeamRuns) + "/" + std::to_string(innings.TeamWickets) + "  (" +
                             EventsHandler::GetOverTextByBall(bowled) + " Overs, RR " + rate + ")");
    setText(txtExtra, "Extras " + std::to_string(innings._ExtraRun));
    std::string fow;
    int k = 0;
    for (int out : innings.outBatsmanList) {
        if (out < 0 || out >= static_cast<int>(innings.batsmanContainerList.size())) continue;
        const BatsmanScoreContainer& r = innings.batsmanContainerList[out];
        if (!r.isout) continue;
        if (!fow.empty()) fow += ",  ";
        fow += std::to_string(++k) + "-" + std::to_string(r.runsInOvers) + " (" +
               EventsHandler::GetOverTextByBall(r.outInOver) + ")";
    }
    setText(txtFallOfWickets, fow.empty() ? "" : "FOW: " + fow);

    // Bowlers in the order they first came on.
    std::vector<int> bowlers;
    for (int b : innings.bowlerIndexes)
        if (std::find(bowlers.begin(), bowlers.end(), b) == bowlers.end()) bowlers.push_back(b);
    for (int j = 0; j < static_cast<int>(bowlingRows.size()); ++j) {
        if (!bowlingRows[j]) continue;
        mq::Object& row = *bowlingRows[j];
        const bool listed =
            j < static_cast<int>(bowlers.size()) && bowlers[j] < static_cast<int>(innings.bowlerContainerList.size());
        row.setActive(listed);
        if (!listed) continue;
        const BowlerContainer& b = innings.bowlerContainerList[bowlers[j]];
        write(row, "Name", nameOf(bowling, b.cardIndex >= 0 ? b.cardIndex : bowlers[j]));
        write(row, "Overs", EventsHandler::GetOverTextByBall(b.balls));
        write(row, "Maidens", std::to_string(b.maidenOvers));
        write(row, "Runs", std::to_string(b.runs));
        write(row, "Wickets", std::to_string(b.wickets));
    }
}
