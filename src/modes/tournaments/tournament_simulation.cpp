/*
 * Decides a fixture by numbers alone and credits the result to players. SimulateTournamnetnMatch
 * runs two innings, each built on the strength difference from GetPointDiff, then settles the
 * scores so that one side wins, and hands the totals to updateStats. The members carry state
 * between steps: GetPointDiff leaves both squads behind for the statistics, and GetRuns leaves the
 * percentage that getFour and getSix work from. Calls therefore have to keep their order.
 */
#include "modes/tournaments/tournament_simulation.h"

#include "foundation/container.h"
#include "platform/core/log.h"
#include "platform/scene/assets.h"
#include "teams/model/team_data.h"

#include <algorithm>

namespace tournaments {

using Fixture = model::MatchData_IPLTOURNAMENT;
using Side = ExhibitionTournamentClubTeams;

std::shared_ptr<const model::TornamentDataHolderScriptable> asset() {
    static std::shared_ptr<const model::TornamentDataHolderScriptable> loaded;
    static std::filesystem::path root;
    // Loads again when the content root changes. A failed load leaves the pointer null, so the
    // next call tries once more.
    if (!loaded || root != mq::Assets::shared().root()) {
        root = mq::Assets::shared().root();
        loaded = model::TornamentDataHolderScriptable::load(root);
    }
    return loaded;
}

// No file name, an unreadable sheet and a sheet without usable ids all end in the same logged,
// empty list.
std::vector<std::string> sheetIds(const model::TornamentDataHolderScriptable& asset, Side side) {
    const std::string file = asset.GetJsonFile(side);
    const auto text = file.empty() ? std::nullopt : model::readSheet(mq::Assets::shared().root(), file);
    const auto ids = text ? model::sheetCardIds(*text) : std::nullopt;
    if (!ids) {
        mq::log::error("The squad sheet of tournament side {} does not read", mq::enumName(side));
        return {};
    }
    return *ids;
}

// Asset, holder and random source are kept as references and must outlive the simulator.
TournamentSimulator::TournamentSimulator(const model::TornamentDataHolderScriptable& asset, model::Container& holder,
                                         mq::Random& random)
    : asset_(asset), holder_(holder), random_(random) {}

std::vector<model::CardRef> TournamentSimulator::GetCards(const std::vector<std::string>& ids,
                                                          std::size_t count) const {
    std::vector<model::CardRef> cards;
    // The limit is on ids, not on cards found: an id without a card leaves the squad one short and
    // is not made up from further down the sheet.
    for (std::size_t k = 0; k < ids.size() && k < count; ++k)
        if (auto card = holder_.GetCardByIdWithoutClone(ids[k])) cards.push_back(card);
    return cards;
}

std::vector<model::CardRef> TournamentSimulator::GetClubCardListFromJson(Side side) const {
    return GetCards(sheetIds(asset_, side), 11);
}

// Mean batting of the best six minus mean bowling of the best five, cut toward zero: 812.5 against
// 790 gives 22. It also replaces battingcard and bowlingcard, which the match reads after its
// second innings.
int TournamentSimulator::GetPointDiff(Side batting, Side bowling) {
    battingcard = GetClubCardListFromJson(batting);
    bowlingcard = GetClubCardListFromJson(bowling);
    // Sorting works on copies, so the members stay in sheet order.
    std::vector<model::CardRef> bat = battingcard, bowl = bowlingcard;
    std::stable_sort(bat.begin(), bat.end(), [](const auto& a, const auto& b) { return a->batting > b->batting; });
    std::stable_sort(bowl.begin(), bowl.end(), [](const auto& a, const auto& b) { return a->bowling > b->bowling; });
    auto mean = [](const std::vector<model::CardRef>& cards, std::size_t n, int model::Card::*field) {
        // A short squad is averaged over the cards it has, and an empty one gives 0 without a
        // division by zero.
        n = std::min(n, cards.size());
        if (n == 0) return 0.0;
        double sum = 0;
        for (std::size_t k = 0; k < n; ++k) sum += (*cards[k]).*field;
        return sum / static_cast<double>(n);
    };
    return static_cast<int>(mean(bat, 6, &model::Card::batting) - mean(bowl, 5, &model::Card::bowling));
}

TournamentSimulator::Innings TournamentSimulator::innings(Side batting, Side bowling, int overs) {
    const int d = GetPointDiff(batting, bowling);
    const int w = asset_.GetWickets(d, overs);
    const float rr = asset_.GetRunrate(d, overs);
    Innings out;
    // The addend can push the table's value out of range, so the sum is held between 0 and 10.
    out.wickets = std::clamp(w + asset_.GetRandmNumberForSimalation(random_), 0, 10);
    const int a = asset_.GetRandmNumberForSimalation(random_);
    // Overs are lost only by a side that is all out. With 20 overs, 10 wickets and a reduction of
    // 2, 18 are batted; at a run rate of 7.5 and an addend of 1 that makes 153 runs off 108 balls.
    const int batted = out.wickets == 10 ? overs - asset_.GetOverReduce(overs, random_) : overs;
    out.runs = std::max(0, static_cast<int>((rr + static_cast<float>(a)) * static_cast<float>(batted)));
    out.balls = 6 * batted;
    return out;
}

void TournamentSimulator::SimulateTournamnetnMatch(Fixture& f, int overs) {
    // A draw of 51 or more sends team 1 in first.
    const bool homeFirst = random_.range(0, 100) >= 51;
    const Side first = homeFirst ? f._CLUB_Team_1 : f._CLUB_Team_2;
    const Side second = homeFirst ? f._CLUB_Team_2 : f._CLUB_Team_1;
    Innings one = innings(first, second, overs);
    f._FirstInningTeam = first;
    f._Inning1_Run = one.runs;
    f._Inning1_Ball = one.balls;
    f._Inning1_Wicket = one.wickets;
    // Has to be the last strength calculation before the statistics: it leaves the chasing side in
    // battingcard and the side that batted first in bowlingcard.
    Innings two = innings(second, first, overs);
    const int target = one.runs + 1;
    Side winner = first;
    // After 150 in the first innings the target is 151, so a chase worked out at 163 is recorded
    // as 151.
    if (two.runs >= target) {
        // A chase that gets home stops at the target, and a side all out has not got home.
        two.runs = target;
        two.wickets = std::min(two.wickets, 9);
        winner = second;
    } else if (two.runs == one.runs) {
        // A level score becomes a defeat by one run: 150 against 150 is recorded as 150 against
        // 149.
        two.runs = std::max(0, two.runs - 1);
    }
    // Level at nought cannot be lowered below 0: the side batting first is given the run instead.
    if (two.runs == one.runs) f._Inning1_Run = ++one.runs;
    f._Inning2_Run = two.runs;
    f._Inning2_Ball = two.balls;
    f._Inning2_Wicket = two.wickets;
    f._CurrPlayStatus = Fixture::PlayStatus::PLAYED;
    f._WinnerTeam = winner;
    f._IsMatchTie = false;
    // The squads kept by the second strength difference: the chasing side bats.
    const std::vector<model::CardRef>& squad1 = homeFirst ? bowlingcard : battingcard;
    // Innings are in batting order, statistics in team order. When team 1 batted first, team 2
    // chased, so its cards are in battingcard and its runs in the second innings.
    const std::vector<model::CardRef>& squad2 = homeFirst ? battingcard : bowlingcard;
    const int runs1 = homeFirst ? f._Inning1_Run : f._Inning2_Run;
    const int runs2 = homeFirst ? f._Inning2_Run : f._Inning1_Run;
    const int wickets1 = homeFirst ? f._Inning1_Wicket : f._Inning2_Wicket;
    const int wickets2 = homeFirst ? f._Inning2_Wicket : f._Inning1_Wicket;
    const std::vector<model::CardRef> a = squad1, b = squad2;
    updateStats(runs1, wickets1, runs2, wickets2, a, b);
}

// Draws a percentage and returns that part of the runs still in the pool: 50 of a pool of 150
// gives 75. The draw stays in randomPercentage for getFour and getSix.
int TournamentSimulator::GetRuns(int pool, const model::Card& card) {
    const int start = minRange + (card.batting / 1000) * (midRange - minRange);
    const int p = random_.range(start, maxRange);
    startRange = start;
    randomPercentage = p;
    const int share = static_cast<int>(static_cast<float>(p) / 100.0f * static_cast<float>(pool));
    return share > 0 ? share : 0;
}

// Here the draw counts in tenths: 5 with 8 wickets left gives 4. It overwrites randomPercentage
// too, so fours and sixes must be worked out before a bowler is served.
int TournamentSimulator::GetWickets(int pool, const model::Card& card) {
    const int start = wicketMinRange + (card.bowling / 1000) * (wicketMidRange - wicketMinRange);
    const int p = random_.range(start, wicketMaxRange);
    wicketStartRange = start;
    randomPercentage = p;
    const int share = static_cast<int>(static_cast<float>(p) / 10.0f * static_cast<float>(pool));
    return share > 0 ? share : 0;
}

// Expects the draw of the GetRuns call that produced `runs`. With a draw of 50, 80 runs and a
// table value of 60, 50 percent is 40, 60 percent of that is 24, which makes 6 fours.
int TournamentSimulator::getFour(int runs) {
    if (randomPercentage <= 0) {
        mq::log::debug("RANDOM NUMBER 0");
        return 0;
    }
    const float f = asset_.getRandomFourSix(random_).four;
    return static_cast<int>(static_cast<float>(randomPercentage * runs) / 100.0f * f / 100.0f) / 4;
}

int TournamentSimulator::getSix(int runs) {
    if (randomPercentage <= 0) {
        mq::log::debug("RANDOM NUMBER 0");
        return 0;
    }
    // A fresh draw from the table, separate from the one getFour made for the same player.
    const float s = asset_.getRandomFourSix(random_).six;
    return static_cast<int>(static_cast<float>(randomPercentage * runs) / 100.0f * s / 100.0f) / 6;
}

void TournamentSimulator::updateStats(int runsA, int wicketsA, int runsB, int wicketsB,
                                      const std::vector<model::CardRef>& squadA,
                                      const std::vector<model::CardRef>& squadB) {
    // The target is the holder's current tournament. Without one loaded nothing is counted, and a
    // league whose statistics were not set up is passed over.
    const TournamentType type = holder_._CurrTournamentType;
    if (model::isLeagueForm(type) && holder_._Curr_TornamentData_IPLTOURNAMENT) {
        if (holder_._Curr_TornamentData_IPLTOURNAMENT->_IsStatInitiated)
            addStats(*holder_._Curr_TornamentData_IPLTOURNAMENT, runsA, wicketsA, runsB, wicketsB, squadA, squadB);
    } else if (model::isCupForm(type) && holder_._Curr_Tournament_WorldCup) {
        addStats(*holder_._Curr_Tournament_WorldCup, runsA, wicketsA, runsB, wicketsB, squadA, squadB);
    }
}

template <class T>
void TournamentSimulator::addStats(T& t, int runsA, int wicketsA, int runsB, int wicketsB,
                                   const std::vector<model::CardRef>& a, const std::vector<model::CardRef>& b) {
    if (!t.MostRuns || !t.MostWickets) return;
    auto& runs = *t.MostRuns;
    auto& fours = *t.MostFours;
    auto& sixes = *t.MostSixes;
    int poolA = runsA, poolB = runsB;
    auto idAt = [](const std::vector<model::CardRef>& squad, int j) -> const model::Card* {
        return j < static_cast<int>(squad.size()) && squad[static_cast<std::size_t>(j)]
                   ? squad[static_cast<std::size_t>(j)].get()
                   : nullptr;
    };
    // GetRuns must come first, since it sets the percentage the other two use. Fours and sixes are
    // found by the index of the runs row, so the three lists have to keep the same player order.
    auto serveRuns = [&](std::size_t i, const model::Card& card, int& pool) {
        const int s = GetRuns(pool, card);
        runs[i].stat += s;
        if (i < fours.size()) fours[i].stat += getFour(s);
        if (i < sixes.size()) sixes[i].stat += getSix(s);
        pool -= s;
    };
    // Rows are served in list order from a shrinking pool: a 50 percent draw from 150 takes 75,
    // and 40 percent after it takes 30 of the remaining 75. What is left at the end goes to
    // nobody.
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (int j = 0; j < TeamPlayerCount; ++j) {
            if (const model::Card* c = idAt(a, j); c && c->id == runs[i].id) serveRuns(i, *c, poolA);
            if (const model::Card* c = idAt(b, j); c && c->id == runs[i].id) serveRuns(i, *c, poolB);
        }
    // A side's bowlers take the other side's wickets.
    int wicketPoolA = wicketsA, wicketPoolB = wicketsB;
    for (auto& row : *t.MostWickets)
        for (int j = 0; j < TeamPlayerCount; ++j) {
            if (const model::Card* c = idAt(a, j); c && c->id == row.id) {
                // wicketPoolB holds the wickets side B lost, so the bowlers of side A draw on it.
                const int s = GetWickets(wicketPoolB, *c);
                row.stat += s;
                wicketPoolB -= s;
            }
            if (const model::Card* c = idAt(b, j); c && c->id == row.id) {
                const int s = GetWickets(wicketPoolA, *c);
                row.stat += s;
                wicketPoolA -= s;
            }
        }
}

} // namespace tournaments
