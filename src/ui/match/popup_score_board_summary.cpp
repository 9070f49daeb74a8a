// The scorecard's summary view: a block for each innings with its title, its over line,
// the four top batsmen and the four leading bowlers.
#include "ui/match/popup_score_board.h"

#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/record_types.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/match_teams.h"
#include "ui/match/scenario_scorecard.h"
#include "ui/match/scorecard_rows.h"

#include <cstdio>
#include <cstdlib>

namespace {

/// Rows of each side of a summary block.
constexpr int kSummaryRows = 4;

void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}
void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
// A missing parent counts as empty, so a block that lacks one column is judged by the other alone.
bool hasRows(const mq::Ref<mq::Object>& parent) { return parent && parent->childCount() > 0; }

/// A run rate with two decimals and no digit before the point below 1 (".50").
std::string rateText(float rate) {
    // Searching back from position 0 tests only the start of the text: 0.5 prints as "0.50" and
    // loses its zero, while 10.5 stays "10.50". The test comes after the rounding, so 0.999 is
    // already "1.00" and keeps its digit.
    char text[24];
    std::snprintf(text, sizeof text, "%.2f", rate);
    std::string s = text;
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    return s;
}

} // namespace

// The pointer is borrowed from the deck and holds only while the deck keeps the card. A missing
// deck, an index outside it or an empty slot gives null, so callers can pass a record's index
// unchecked and skip the row when nothing comes back.
const model::Card* PopupScoreBoard::Decks::at(const std::vector<std::shared_ptr<model::Card>>* deck, int index) {
    if (!deck || index < 0 || index >= static_cast<int>(deck->size())) return nullptr;
    return (*deck)[index].get();
}

// The result points into the two mutable card lists, which each call clears and fills again, so
// decks kept from an earlier call would then show the cards of the newer innings. Do not hold the
// decks of both innings at once. The position's record must be set, as it is read without a test;
// decksOf checks that first.
PopupScoreBoard::Decks PopupScoreBoard::scenarioDecks(int index) const {
    Decks d;
    const ScenarioScorecard& s = *mUiScreenScenarioChallenge;
    const model::Container* c = mScenarioContainer.get();
    mScenarioBatting.clear();
    mScenarioBowling.clear();
    if (const model::Team1bat* side = s.battingSide(index)) {
        d.battingName = textOr(side->teamname);
        // A line without a card id, or with no catalogue to look it up in, still takes a null
        // slot, so the batsmen after it stay at the positions of their own lines.
        if (side->players)
            for (const auto& line : *side->players)
                mScenarioBatting.push_back(c && line.cardid ? c->GetCardById(*line.cardid) : nullptr);
    }
    if (const model::Team1bat* other = s.battingSide(index == 0 ? 1 : 0)) d.bowlingName = textOr(other->teamname);
    if (const auto* lines = s.bowlingLines(index))
        for (const auto& line : *lines)
            if (!textOr(line.cardid).empty()) mScenarioBowling.push_back(c ? c->GetCardById(*line.cardid) : nullptr);
    d.batting = &mScenarioBatting;
    d.bowling = &mScenarioBowling;
    return d;
}

// Without a controller or its game data the decks are null and the names empty, so the summary
// shows no rows rather than failing. Outside a scenario the decks point into the live match data,
// so the result is for use at once and not for keeping.
PopupScoreBoard::Decks PopupScoreBoard::decksOf(const InningData& innings, int inningsIndex) const {
    if (mIsFromScenarioScorebaord && mUiScreenScenarioChallenge) return scenarioDecks(inningsIndex);
    Decks d;
    if (!refStateController || !refStateController->_GameData) return d;
    const StateController& c = *refStateController;
    const Gamedata& g = *c._GameData;
    if (CurrentModeGroup() == ModeGroup::Exhibition) {
        // An innings that the user bowled was batted by the opponent's cards.
        const model::ExhibitionChallengeData* setup = g.exhibitionChallengeData.get();
        // The side comes from the innings' own record and not from the current mode, so an innings
        // the user bowled keeps the opponent's batsmen after the sides have changed over.
        const bool userBowled = innings.isBowlingMode;
        if (setup) {
            d.batting = userBowled ? &setup->oppDeck : &setup->myDeck;
            d.bowling = userBowled ? &setup->myDeck : &setup->oppDeck;
        } else if (c._EventsHandler) {
            d.batting = &c._EventsHandler->BattingDeck();
            d.bowling = &c._EventsHandler->FieldingDeck();
        }
        d.battingName = uiWords(ExhibitionMatchHandler::SideName(setup, c.container.get(), userBowled));
        d.bowlingName = uiWords(ExhibitionMatchHandler::SideName(setup, c.container.get(), !userBowled));
        return d;
    }
    // Elsewhere the user always bats against the opponent's bowlers.
    d.batting = &g.userDeckList;
    if (c._EventsHandler) d.bowling = &c._EventsHandler->FieldingDeck();
    const MatchTeams teams = MatchTeams::read(&c, c.container.get(), /*shortNames=*/false);
    d.battingName = teams.own.name.empty() ? "GUEST" : teams.own.name;
    d.bowlingName = teams.opp.name.empty() ? "GUEST" : teams.opp.name;
    return d;
}

std::string PopupScoreBoard::OverLine(const InningData& innings, bool wager) {
    // Balls bowled are not stored but derived: an innings of 120 balls with 90 remaining has had
    // 30, which is five overs.
    const int bowled = innings.TotalChallengeBalls - innings.RemainingBalls;
    return uiFormat(wager ? "scorecard_overs_rr_wager" : "scorecard_overs_rr", EventsHandler::GetOverTextByBall(bowled),
                    rateText(innings.GetCurrentRunRate(true)));
}

std::string PopupScoreBoard::Updatetitleteamname(const InningData& innings, int inningsIndex, bool card) const {
    std::string title = decksOf(innings, inningsIndex).battingName + " " + std::to_string(innings.TeamRuns) + "/" +
                        std::to_string(innings.TeamWickets);
    if (CurrentModeGroup() != ModeGroup::Exhibition || !refStateController ||
        !refStateController->exhibitionMatchHandler)
        return title;
    const model::ExhibitionMatchData* saved = refStateController->exhibitionMatchHandler->exhibitionMatchData();
    if (saved && saved->_IS_DLS_Calculation_Apply) {
        // The batting card wants the exact innings. The summary only tells the first block from
        // the second, so a saved index of 0 marks the first and any other value the second.
        const bool applied = card ? saved->_DL_Apply_InningIndex == inningsIndex
                                  : (saved->_DL_Apply_InningIndex == 0) == (inningsIndex == 0);
        if (applied) title += " (D/L) ";
    }
    return title;
}

// A null innings leaves its line as it stands, which lets fillSummaryBlock pass just the one it is
// filling. The scenario branch ignores both arguments and writes both lines from the position's
// record.
void PopupScoreBoard::Updatetitleoverinfo(const InningData* first, const InningData* second) {
    if (mIsFromScenarioScorebaord && mUiScreenScenarioChallenge) {
        const ScenarioScorecard& s = *mUiScreenScenarioChallenge;
        auto line = [&](int index) {
            const model::Team1bat* side = s.battingSide(index);
            // The ball count is held as text, and atoi gives 0 when that does not begin with a
            // number. A side that is missing from the record gets an empty line.
            return side ? uiFormat("scorecard_overs",
                                   EventsHandler::GetOverTextByBall(std::atoi(textOr(side->teamballs).c_str())))
                        : std::string();
        };
        setText(txtFirstInningOverInfo, line(0));
        setText(txtSecondInningOverInfo, s.mIsFirstInning ? std::string() : line(1));
        return;
    }
    switch (CurrentModeGroup()) {
    case ModeGroup::Exhibition:
        if (first) setText(txtFirstInningOverInfo, OverLine(*first, false));
        if (second) setText(txtSecondInningOverInfo, OverLine(*second, false));
        break;
    case ModeGroup::Wager:
        if (first) setText(txtFirstInningOverInfo, OverLine(*first, true));
        break;
    case ModeGroup::Score:
        if (txtFirstInningOverInfo) txtFirstInningOverInfo->object().setActive(false);
        break;
    case ModeGroup::None:
        break;
    }
}

void PopupScoreBoard::fillSummaryBlock(const InningData& innings, int inningsIndex, bool checkFilled) {
    const bool first = inningsIndex == 0;
    const mq::Ref<mq::Object>& lhs = first ? firstInningLHS : secondInningLHS;
    const mq::Ref<mq::Object>& rhs = first ? firstInningRHS : secondInningRHS;
    // Rows are only added here, never cleared. With checkFilled set, a block that has a row on
    // either side is left as it is, title and over line included, so opening the summary again
    // does not repeat its rows.
    if (checkFilled && (hasRows(lhs) || hasRows(rhs))) return;
    setText(first ? txtFirstInningTeamName : txtSecondInningTeamName,
            Updatetitleteamname(innings, inningsIndex, /*card=*/false));
    Updatetitleoverinfo(first ? &innings : nullptr, first ? nullptr : &innings);
    if (!summaryInfoPanel) return;
    const Decks decks = decksOf(innings, inningsIndex);

    SummeryInfoPanel* last = nullptr;
    int shown = 0;
    for (int i : GetSortedBatsmanList(innings)) {
        if (shown == kSummaryRows || !lhs) break;
        const BatsmanScoreContainer& r = innings.batsmanContainerList[i];
        // A negative cardIndex means that the record names no card, and its own place in the list
        // is used. Only rows really made are counted, so a missing card lets the next in the
        // ranking move up: if the second of five has none, the first, third, fourth and fifth are
        // shown.
        const model::Card* card = decks.batsman(r.cardIndex >= 0 ? r.cardIndex : i);
        if (!card) continue;
        auto& row = summaryInfoPanel->instantiate<SummeryInfoPanel>(lhs.get());
        row.UpdateInformation(*card, cardTierIcon(*card), r, CardContainer::spriteNamed(batSprite));
        last = &row;
        ++shown;
    }
    // Which row is last is known only after the loop, since cards may be missing. The pointer
    // stays null when no row was made.
    if (last) last->ToggleSeperator(false);

    last = nullptr;
    shown = 0;
    for (int i : GetSortedBowlerList(innings.bowlerContainerList)) {
        if (shown == kSummaryRows || !rhs) break;
        const BowlerContainer& b = innings.bowlerContainerList[i];
        const model::Card* card = decks.bowler(b.cardIndex >= 0 ? b.cardIndex : i);
        if (!card) continue;
        auto& row = summaryInfoPanel->instantiate<SummeryInfoPanel>(rhs.get());
        row.UpdateInformation(*card, cardTierIcon(*card), b, CardContainer::spriteNamed(ballSprite));
        last = &row;
        ++shown;
    }
    if (last) last->ToggleSeperator(false);
}

// The controller is stored before a block is filled because the decks and the D/L mark are read
// through it. Without a chase to show, the second block is hidden and the first is set to height
// 0, keeping its horizontal place.
void PopupScoreBoard::UpdateExhibitinoMatchSummery(StateController& controller, bool showBackground) {
    refStateController = &controller;
    show(background, showBackground);
    InningData first, second;
    if (InningsRecord(controller, 0, first)) fillSummaryBlock(first, 0, /*checkFilled=*/true);
    // The chase's block once it is the innings being played and has begun: at the break the
    // sides may have changed over before the first ball of it.
    const bool chase = Constants::INNING_INDEX == 1 && ChartInningsIndex() == 1 && InningsRecord(controller, 1, second);
    if (chase) {
        fillSummaryBlock(second, 1, /*checkFilled=*/true);
        show(secondInning, true);
        return;
    }
    if (firstInning)
        if (auto* rt = firstInning->getComponent<mq::RectTransform>())
            rt->setAnchoredPosition({rt->anchoredPosition().x, 0});
    show(secondInning, false);
}

// The record must not be null, as it is read below. It is stored with the flag and the catalogue
// before a block is filled: decksOf and the over lines test the first two to choose the scenario,
// and would otherwise read the live match.
void PopupScoreBoard::UpdateScenarioScoreCardMatchSummery(std::shared_ptr<const ScenarioScorecard> screen) {
    mUiScreenScenarioChallenge = std::move(screen);
    mIsFromScenarioScorebaord = true;
    mScenarioContainer = containerOf(_UiScreenHolderRef);
    if (!mScenarioContainer) mScenarioContainer = world().findComponent<model::Container>(true);
    show(background, true);
    const ScenarioScorecard& s = *mUiScreenScenarioChallenge;
    if (!s._ScenarioInnginData.empty()) fillSummaryBlock(s._ScenarioInnginData[0], 0, /*checkFilled=*/true);
    // A position in its first innings shows one block even if the record holds two. The size test
    // also keeps entry 1 from being read when it does not exist.
    if (s.mIsFirstInning || s._ScenarioInnginData.size() < 2) {
        if (firstInning)
            if (auto* rt = firstInning->getComponent<mq::RectTransform>())
                rt->setAnchoredPosition({rt->anchoredPosition().x, 0});
        show(secondInning, false);
        return;
    }
    fillSummaryBlock(s._ScenarioInnginData[1], 1, /*checkFilled=*/true);
    show(secondInning, true);
}

void PopupScoreBoard::UpdateWagerMatchSummery(StateController& controller) {
    setText(txtFirstInningHeader, "@scorecard");
    refStateController = &controller;
    if (!controller._GameData) return;
    // The live figures are put into the same form as a stored innings, so the same routine fills
    // the block. Index 0 sends them to the first block, the only one this view shows.
    const InningData live = toInningData(*controller._GameData, Constants::IS_BOWLING_MODE);
    fillSummaryBlock(live, 0, /*checkFilled=*/false);
    if (firstInning)
        if (auto* rt = firstInning->getComponent<mq::RectTransform>())
            rt->setAnchoredPosition({rt->anchoredPosition().x, 0});
    show(secondInning, false);
}
