/*
 * Turns a scenario's scorecard record, whose figures are text, into the numeric innings that the
 * scorecard uses. FillInningData stores the record, decides from the first batting side's name
 * whether the user batted first, and builds one or two innings. The two list builders return the
 * players' figures and also add totals and indices to the InningData passed to them, so each
 * innings needs a fresh one.
 */
#include "ui/match/scenario_scorecard.h"

#include "foundation/record_types.h"

#include <cstdlib>

namespace {

// Length of each batting list; lines past the eleventh are not read.
constexpr int kPlayersInSide = 11;

// Absent text counts as 0, and so does text that does not begin with a number, because atoi
// returns 0 for it.
int number(const Text& text) { return text ? std::atoi(text->c_str()) : 0; }

// Both builders also write into `innings` while filling its lists, so it is passed to them and
// returned only at the end. Without bowling lines the bowler list is left empty.
InningData inningsOf(const model::Team1bat& side, const std::vector<model::Player2>* bowlers) {
    InningData innings;
    innings.TeamRuns = number(side.teamruns);
    innings.TeamWickets = static_cast<std::uint32_t>(number(side.teamwickets));
    innings.RemainingBalls = number(side.teamballs);
    innings.batsmanContainerList = ScenarioScorecard::GetBatsmanScoreContainerList(side, innings);
    if (bowlers) innings.bowlerContainerList = ScenarioScorecard::GetBowlerContainerList(*bowlers, innings);
    return innings;
}

} // namespace

// Any index but 0 means the second innings. The pointer leads into the stored scorecard and is
// good only until FillInningData replaces that.
const model::Team1bat* ScenarioScorecard::battingSide(int innings) const {
    const auto& side = innings == 0 ? scorecard.team1bat : scorecard.team2bat;
    return side ? &*side : nullptr;
}

const std::vector<model::Player2>* ScenarioScorecard::bowlingLines(int innings) const {
    // The bowling block and its list of players can each be absent, which is why there are two
    // tests and a double dereference. team1ball goes with team1bat: it holds the bowlers of the
    // first innings.
    const auto& lines = innings == 0 ? (scorecard.team1ball ? &scorecard.team1ball->players : nullptr)
                                     : (scorecard.team2ball ? &scorecard.team2ball->players : nullptr);
    return lines && *lines ? &**lines : nullptr;
}

void ScenarioScorecard::FillInningData(const model::Scorecard& card, const std::string& userTeam) {
    // Stored before anything else, because battingSide and bowlingLines read the member and not
    // the argument.
    scorecard = card;
    _ScenarioInnginData.clear();
    const model::Team1bat* first = battingSide(0);
    // Without a first batting side this is false, and the second innings is still looked for.
    mIsFirstInning = first && textOr(first->teamname) == userTeam;
    if (first) _ScenarioInnginData.push_back(inningsOf(*first, bowlingLines(0)));
    // When the user's side batted first the list ends here, even if the record has a second side.
    if (mIsFirstInning) return;
    if (const model::Team1bat* second = battingSide(1))
        _ScenarioInnginData.push_back(inningsOf(*second, bowlingLines(1)));
}

std::vector<BatsmanScoreContainer> ScenarioScorecard::GetBatsmanScoreContainerList(const model::Team1bat& side,
                                                                                   InningData& innings) {
    // There are always eleven records, each with its own position as cardIndex, so batsmen yet to
    // come in have an entry too.
    std::vector<BatsmanScoreContainer> records(kPlayersInSide);
    for (int i = 0; i < kPlayersInSide; ++i) records[i].cardIndex = i;
    // Both start at 0 and stay there if no line is marked as being at the crease.
    innings.strikerBatsmanIndex = innings.nonStrikerBatsmanIndex = 0;
    const std::vector<model::Player> none;
    const std::vector<model::Player>& lines = side.players ? *side.players : none;
    for (int i = 0; i < static_cast<int>(lines.size()) && i < kPlayersInSide; ++i) {
        const model::Player& line = lines[i];
        BatsmanScoreContainer& r = records[i];
        const auto status = static_cast<ScenarioBatsmanStatus>(line.batsmanstatus);
        // Skipped before the figures are read, so the record keeps its default figures and adds
        // nothing to the boundary totals.
        if (status == ScenarioBatsmanStatus::DidnotBat) {
            r.isOnField = false;
            continue;
        }
        r.ball = number(line.ballsfaced);
        r.run = number(line.runsscored);
        r.numberOfFours = number(line.fourhit);
        r.numberOfSixes = number(line.sixhit);
        innings.numOfFours += r.numberOfFours;
        innings.numOfSixes += r.numberOfSixes;
        switch (status) {
        case ScenarioBatsmanStatus::Bowled:
        case ScenarioBatsmanStatus::LBW:
            r.isout = true;
            r.isLBWOUT = status == ScenarioBatsmanStatus::LBW;
            r.bowlerName = textOr(line.wickettaker1name);
            break;
        // The first wicket taker is copied as the bowler and the second as the fielder, for
        // catches and run-outs alike; the flags tell the two apart.
        case ScenarioBatsmanStatus::Caught:
        case ScenarioBatsmanStatus::RunOut:
            r.isout = true;
            r.isOutByCatch = status == ScenarioBatsmanStatus::Caught;
            r.isRUNOUT = status == ScenarioBatsmanStatus::RunOut;
            r.bowlerName = textOr(line.wickettaker1name);
            r.catchFielderName = textOr(line.wickettaker2name);
            break;
        case ScenarioBatsmanStatus::NotOutOnStrike:
            innings.strikerBatsmanIndex = i;
            break;
        case ScenarioBatsmanStatus::NotOutOffStrike:
            innings.nonStrikerBatsmanIndex = i;
            break;
        default:
            // Any other status: figures only, not among those who came in.
            continue;
        }
        // Reached by dismissed batsmen as well as those at the crease, so the list holds all who
        // came in and not just the current pair.
        r.isOnField = true;
        innings.onFieldBatsmanList.push_back(i);
    }
    return records;
}

std::vector<BowlerContainer> ScenarioScorecard::GetBowlerContainerList(const std::vector<model::Player2>& lines,
                                                                       InningData& innings) {
    std::vector<BowlerContainer> kept;
    // Only bowlerIndexes is cleared; onFieldBowlerList is appended to, which suits the new
    // InningData that inningsOf passes.
    innings.bowlerIndexes.clear();
    for (const model::Player2& line : lines) {
        if (textOr(line.cardid).empty()) continue;
        BowlerContainer b;
        b.wickets = number(line.wicketstaken);
        // The line counts overs and the record counts balls: "4" becomes 24.
        b.balls = number(line.oversbowled) * 6;
        b.runs = number(line.runsgiven);
        b.maidenOvers = number(line.maidenovers);
        // Kept in order, so that the innings' bowlers name the kept figures whatever lines
        // before them had no card.
        const int place = static_cast<int>(kept.size());
        // For three lines of which the second has no card, the kept bowlers get 0 and 1, so the
        // third line is place 1 and not 2.
        b.cardIndex = place;
        kept.push_back(b);
        innings.onFieldBowlerList.push_back(place);
        innings.bowlerIndexes.push_back(place);
    }
    return kept;
}
