/*
 * Answers lookups in the tournament tables and builds the fixture lists that tournaments start
 * from. load reads the table file and then has buildTemplates generate five templates, each a
 * round robin followed by placeholder knock-outs. The Fill methods share generate, which makes
 * every fixture through GetMatchData. The remaining methods are read-only queries over optional
 * lists, most of them through findFirst, and give a neutral answer when a list or an entry is
 * absent. Random choices take their source from the caller.
 */
#include "modes/tournaments/model/tournament_records.h"

#include "foundation/json_parser.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <map>

MQ_RECORD_IMPL(model::MatchData_IPLTOURNAMENT)
MQ_RECORD_IMPL(model::TornamentData_IPLTOURNAMENT)
MQ_RECORD_IMPL(model::TornamentData_WC2019)
MQ_RECORD_IMPL(model::VAZ_TournamentSqaudClass)
MQ_RECORD_IMPL(model::TornamentDataHolderScriptable)
MQ_RECORD_IMPL(model::TournamentDataContainer)

namespace model {

namespace {
// Qualities from this value up use the high-detail jerseys, and those below use the low ones.
constexpr int kQualityHigh = 2;
/// Draws at or below this keep the special side in its normal jersey.
constexpr int kNormalJerseyDraw = 50;

// Gives a pointer into the list itself, or null when the list is absent or nothing matches. The
// pointer holds only while the list is not changed, and the earliest of several matches wins.
template <class L, class F>
auto findFirst(const L& list, F&& matches) -> decltype(&list->front()) {
    if (!list) return nullptr;
    for (const auto& entry : *list)
        if (matches(entry)) return &entry;
    return nullptr;
}

// Adds up points per player id over the runs, wickets and user lists, with a wicket worth the
// tournament's average runs per wicket. Without any row there is no winner.
template <class T>
std::optional<std::string> playerOfTheTournament(const T& t) {
    int runs = 0, wickets = 0;
    if (t._MatchDataList)
        for (const auto& m : *t._MatchDataList)
            if (m._CurrPlayStatus == MatchData_IPLTOURNAMENT::PlayStatus::PLAYED) {
                runs += m._Inning1_Run + m._Inning2_Run;
                wickets += m._Inning1_Wicket + m._Inning2_Wicket;
            }
    // The average is cut to a whole number: 3000 runs for 110 wickets make a wicket worth 27.
    // Before any wicket has fallen it is worth 0, which also avoids the division.
    const int k = wickets == 0 ? 0 : static_cast<int>(static_cast<double>(runs) / wickets);
    // The map sorts by id, so the order in which players first appear is kept apart; it settles
    // equal scores.
    std::vector<std::string> order;
    std::map<std::string, long long> score;
    auto add = [&](const Text& id, long long value) {
        const std::string& key = textOr(id);
        if (!score.count(key)) order.push_back(key);
        score[key] += value;
    };
    if (t.MostRuns)
        for (const auto& row : *t.MostRuns) add(row.id, row.stat);
    if (t.MostWickets)
        for (const auto& row : *t.MostWickets) add(row.id, static_cast<long long>(row.stat) * k);
    if (t.UserTeamList)
        for (const auto& row : *t.UserTeamList) {
            add(row.id, static_cast<long long>(row.wickets) * k);
            add(row.id, row.runs);
        }
    if (order.empty()) return std::nullopt;
    std::string best = order.front();
    // Only a strictly higher score replaces the leader, so of equal players the first one added
    // wins.
    for (const auto& id : order)
        if (score[id] > score[best]) best = id;
    return best;
}
} // namespace

// Null when the side has no record; the getters that follow turn that into an empty text or, for
// the stadium, Generic_Day.
const TournaMentTeamData*
TornamentDataHolderScriptable::GetTournaMentTeamData(ExhibitionTournamentClubTeams side) const {
    return findFirst(_TournaMentTeamDataList, [&](const auto& t) { return t.clubType == side; });
}
std::string TornamentDataHolderScriptable::GetJsonFile(ExhibitionTournamentClubTeams side) const {
    auto team = GetTournaMentTeamData(side);
    return team ? textOr(team->jsonFile) : "";
}
std::string TornamentDataHolderScriptable::GetCountryFlag(ExhibitionTournamentClubTeams side) const {
    auto team = GetTournaMentTeamData(side);
    return team ? textOr(team->clubFlag) : "";
}
std::string TornamentDataHolderScriptable::GetNewsSpriteFromTeam(ExhibitionTournamentClubTeams side) const {
    auto team = GetTournaMentTeamData(side);
    return team ? textOr(team->_NewsUI) : "";
}
SceneName TornamentDataHolderScriptable::GetStadiumScene(ExhibitionTournamentClubTeams side) const {
    auto team = GetTournaMentTeamData(side);
    return team ? team->_SceneName : SceneName::Generic_Day;
}
std::string TornamentDataHolderScriptable::GetJerseyTexture(ExhibitionTournamentClubTeams side, int quality) const {
    auto team = GetTournaMentTeamData(side);
    if (!team) return "";
    return textOr(quality >= kQualityHigh ? team->jersey_addr : team->lowendjersey_addr);
}
const TournamMentNameContainer* TornamentDataHolderScriptable::GetTournamnetNameContainer(TournamentType type) const {
    return findFirst(_TournamMentNameContainerList, [&](const auto& n) { return n._TournamentType == type; });
}
std::string TornamentDataHolderScriptable::GetTournamnetName(TournamentType type) const {
    auto names = GetTournamnetNameContainer(type);
    return names ? textOr(names->_Heading) : "";
}
const StatPlayerListForTournament*
TornamentDataHolderScriptable::GetStatPlayerListForTournament(TournamentType type) const {
    return findFirst(_StatPlayerListForTournament, [&](const auto& s) { return s._TournamentType == type; });
}
// The table lists the exceptions, so a stadium that is not in it has the cutscene, and so does
// every stadium when the list is absent.
bool TornamentDataHolderScriptable::IsCheerGirlCutscene(SceneName stadium) const {
    return !findFirst(_NonCheerGirlCutScene, [&](SceneName s) { return s == stadium; });
}

// Colours a fixture by its stage: league round, play-off or final. The fixture is matched by
// address, and one that is not in the list is treated as the last.
Colour TornamentDataHolderScriptable::GetRoundColor(const MatchData_IPLTOURNAMENT* fixture,
                                                    const std::vector<MatchData_IPLTOURNAMENT>& list,
                                                    TournamentType type) const {
    const int n = static_cast<int>(list.size());
    int i = n - 1;
    for (int k = 0; k < n; ++k)
        if (&list[static_cast<std::size_t>(k)] == fixture) i = k;
    const Colour white;
    // The two places before the final are the semi-finals, and anything after it is white.
    auto cup = [&](int finalIndex) {
        if (i < finalIndex - 2) return _RoundColor;
        if (i < finalIndex) return _PlayOffColor;
        if (i == finalIndex) return _FinalColor;
        return white;
    };
    // Ten sides meeting once fill indexes 0 to 44, the semi-finals are 45 and 46, and the final is
    // 47. Six sides in the same way end at 14 and have their final at 17. A change to the number
    // of sides in the templates must be carried over here.
    if (type == TournamentType::WC_2019) return cup(47);
    if (type == TournamentType::ASIA_CUP_2020) return cup(17);
    if (isLeagueForm(type)) {
        // Counts back from the end, with four knock-outs: of 60 fixtures, 0 to 55 are rounds, 56
        // to 58 play-offs and 59 the final. This works for any number of league sides.
        if (i <= n - 5) return _RoundColor;
        if (i <= n - 2) return _PlayOffColor;
        return _FinalColor;
    }
    return white;
}

std::optional<std::string>
TornamentDataHolderScriptable::GetPlayerOfTheTournament(const TornamentData_IPLTOURNAMENT& tournament) const {
    return playerOfTheTournament(tournament);
}
std::optional<std::string>
TornamentDataHolderScriptable::GetPlayerOfTheTournament(const TornamentData_WC2019& tournament) const {
    return playerOfTheTournament(tournament);
}

// Picks the jersey by the first rule that applies: normal in a knock-out, the away kit as second
// side, normal in the side's first fixture, then the earlier choice, and only then a draw. The
// method does not check that the side plays in the fixture; one without it is handled like a home
// match.
std::string TornamentDataHolderScriptable::GetBangloreJersey(const TornamentData_IPLTOURNAMENT& tournament,
                                                             int fixtureIndex,
                                                             const std::optional<std::string>& earlier, int quality,
                                                             const std::function<int()>& draw) const {
    constexpr auto side = ExhibitionTournamentClubTeams::VAZ_BANGLORE_2020;
    const std::string normal = GetJerseyTexture(side, quality);
    if (!tournament._MatchDataList || fixtureIndex < 0 ||
        fixtureIndex >= static_cast<int>(tournament._MatchDataList->size()))
        return normal;
    const auto& fixtures = *tournament._MatchDataList;
    const auto& fixture = fixtures[static_cast<std::size_t>(fixtureIndex)];
    const bool high = quality >= kQualityHigh;
    const BangloreJerseyContainer kits = _BangloreJerseyContainer.value_or(BangloreJerseyContainer{});
    if (fixture._IsElimanatorMatch) return normal;
    // Comes before the search for the first fixture, so an opening match away from home still uses
    // the away kit.
    if (fixture._CLUB_Team_2 == side) return textOr(high ? kits._AwayHighJersey_addr : kits._AwayLowJersey_addr);
    int first = -1;
    for (std::size_t k = 0; k < fixtures.size() && first < 0; ++k)
        if (fixtures[k]._CLUB_Team_1 == side || fixtures[k]._CLUB_Team_2 == side) first = static_cast<int>(k);
    if (fixtureIndex == first) return normal;
    // Returning a choice already made keeps the jersey the same when it is asked for again; draw
    // is then not called at all.
    if (earlier) return *earlier;
    // Draws up to and including 50 give the normal jersey, and 51 or more the green one.
    return draw() <= kNormalJerseyDraw ? normal
                                       : textOr(high ? kits._GreenHomeHighJersey_addr : kits._GreenHomeLowJersey_addr);
}

// Makes an unplayed fixture with the first side at home. Its id joins the two names in order, so
// the return leg has an id of its own, while placeholders made from the same pair share one.
MatchData_IPLTOURNAMENT TornamentDataHolderScriptable::GetMatchData(ExhibitionTournamentClubTeams home,
                                                                    ExhibitionTournamentClubTeams away,
                                                                    bool placeholder) const {
    MatchData_IPLTOURNAMENT f;
    const std::string a(mq::enumName(home)), b(mq::enumName(away));
    f._CLUB_Team_1 = home;
    f._CLUB_Team_2 = away;
    f._Id = a + "_" + b;
    f.name = placeholder ? std::string("TBD") : a + " vs " + b;
    f._CurrPlayStatus = MatchData_IPLTOURNAMENT::PlayStatus::NOT_PLAYED;
    // Holds for placeholders too; InitTournament marks the knock-outs when a tournament is
    // started.
    f._IsElimanatorMatch = false;
    f._TeamTypes = TeamTypes::CLUB;
    f._IsTBD = placeholder;
    // The user's side is read from this one template whichever tournament is being built.
    // InitTournament sets the user flags anew for the side actually chosen.
    const auto user = _TornamentData_IPLTOURNAMENT._User_CLUB;
    f._IsUserMatch = home == user || away == user;
    f._IsHomeMatch = home == user;
    return f;
}

// Renames every fixture of the first league template, including the knock-outs, whose TBD is
// replaced by the names of their placeholder sides.
void TornamentDataHolderScriptable::FIllName() {
    for (auto& f : _TornamentData_IPLTOURNAMENT.fixtures())
        f.name = std::string(mq::enumName(f._CLUB_Team_1)) + " VS " + std::string(mq::enumName(f._CLUB_Team_2));
}

// Home and away are compared in order, so a return leg does not count as already present.
bool TornamentDataHolderScriptable::IsMatchAlreadyInList(const std::vector<MatchData_IPLTOURNAMENT>& list,
                                                         ExhibitionTournamentClubTeams home,
                                                         ExhibitionTournamentClubTeams away) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& f) { return f._CLUB_Team_1 == home && f._CLUB_Team_2 == away; });
}

namespace {
using Side = ExhibitionTournamentClubTeams;

/// The circle method: n-1 rounds of n/2 pairs, the first side fixed and the rest rotating.
std::vector<std::pair<Side, Side>> roundRobin(std::vector<Side> order) {
    std::vector<std::pair<Side, Side>> pairs;
    const std::size_t n = order.size();
    // For four sides A B C D the rounds are A-D B-C, then A-C D-B, then A-B C-D: all six pairs
    // once. The number of sides must be even for every pair to come up. Writing round + 1 < n, and
    // not round < n - 1, keeps an empty list from wrapping the unsigned count.
    for (std::size_t round = 0; round + 1 < n; ++round) {
        for (std::size_t k = 0; k < n / 2; ++k) pairs.emplace_back(order[k], order[n - 1 - k]);
        // Moves the last side to the second place and shifts the others back by one, turning A B C
        // D into A D B C.
        std::rotate(order.begin() + 1, order.end() - 1, order.end());
    }
    return pairs;
}

// Both ends are included, so 0 to 7 gives eight sides. The callers depend on the numeric values of
// the enum: reordering its members would change who plays.
std::vector<Side> sides(int first, int last) {
    std::vector<Side> out;
    for (int k = first; k <= last; ++k) out.push_back(static_cast<Side>(k));
    return out;
}

// Builds a template in the order the index rules need: all league fixtures first, then the
// knock-outs. Eight sides with return legs and 4 knock-outs give 56 + 4 = 60 fixtures; ten sides
// without them and 3 knock-outs give 45 + 3 = 48.
template <class T>
T generate(const TornamentDataHolderScriptable& asset, TournamentType type, TeamTypes teams, Side user,
           const std::vector<Side>& order, bool returnLegs, int knockOuts, Side placeholder1, Side placeholder2,
           bool sideList) {
    T t;
    t._TournamentType = type;
    t._TeamTypes = teams;
    t._User_CLUB = user;
    // The lists are made present but empty, which differs from their being absent.
    t.MostRuns = t.MostWickets = t.MostFours = t.MostSixes = std::vector<StatsData>{};
    auto& list = t.fixtures();
    for (const auto& [home, away] : roundRobin(order)) list.push_back(asset.GetMatchData(home, away, false));
    if (returnLegs) {
        // The length is taken before the loop, because the loop itself lengthens the list; testing
        // against the live size would never end.
        const std::size_t firstLegs = list.size();
        for (std::size_t k = 0; k < firstLegs; ++k)
            list.push_back(asset.GetMatchData(list[k]._CLUB_Team_2, list[k]._CLUB_Team_1, false));
    }
    for (int k = 0; k < knockOuts; ++k) list.push_back(asset.GetMatchData(placeholder1, placeholder2, true));
    // Without this the side list stays empty until GetExhibitionTournamentClubTeamsList first
    // needs it.
    if (sideList) t.SetTournamentTeam();
    return t;
}

/// The venues of the home grounds: the day ground of a side's record, its stadium and its night ground.
struct HomeGround {
    // Serves as the key: buildTemplates compares it with the scene in the side's record, so each
    // day scene may stand in the table once only.
    SceneName day;
    StadiumType stadium;
    SceneName night;
};
constexpr HomeGround kHomeGrounds[] = {
    {SceneName::DELHI_DAY, StadiumType::DELHI, SceneName::DELHI_NIGHT},
    {SceneName::EDEN_DAY, StadiumType::EDEN_GARDEN, SceneName::EDEN_NIGHT},
    {SceneName::JAIPUR_DAY, StadiumType::JAIPUR, SceneName::JAIPUR_NIGHT},
    {SceneName::Wankhede_Day, StadiumType::WANKHEDE, SceneName::Wankhede_Night},
    {SceneName::HYDERABAD_DAY, StadiumType::HYDERABAD, SceneName::HYDERABAD_NIGHT},
    {SceneName::CHINNASWAMY_DAY, StadiumType::CHINNASWAMY, SceneName::CHINNASWAMY_NIGHT},
    {SceneName::MOHALI_DAY, StadiumType::MOHALI, SceneName::MOHALI_NIGHT},
    {SceneName::CHENNAI_DAY, StadiumType::CHENNAI, SceneName::CHENNAI_NIGHT},
};
} // namespace

void TornamentDataHolderScriptable::FillVAZTournamentMatches() {
    _TornamentData_IPLTOURNAMENT = {};
    // Set before generate runs, because GetMatchData reads the user's side from this very member.
    // The assignment that follows replaces the whole template.
    _TornamentData_IPLTOURNAMENT._User_CLUB = Side::VAZ_MUMBAI;
    _TornamentData_IPLTOURNAMENT =
        generate<TornamentData_IPLTOURNAMENT>(*this, TournamentType::VAZ_Round_Robin, TeamTypes::CLUB, Side::VAZ_MUMBAI,
                                              sides(0, 7), true, 4, Side::VAZ_KOLKATA, Side::VAZ_CHENNAI, false);
}
void TornamentDataHolderScriptable::FillVAZ2020TournamentMatches() {
    _TornamentData_IPLTOURNAMENT_2020 = generate<TornamentData_IPLTOURNAMENT>(
        *this, TournamentType::VAZ_2020, TeamTypes::CLUB, Side::VAZ_MUMBAI_2020, sides(30, 37), true, 4,
        Side::VAZ_PUNJAB_2020, Side::VAZ_MUMBAI_2020, true);
}
void TornamentDataHolderScriptable::FillPSLTournamentMatches() {
    // These sides are named one by one, so their pairing follows this order and not the values of
    // the enum.
    const std::vector<Side> order{Side::PSL_2020_Islamabad_United, Side::PSL_2020_Karachi_Kings,
                                  Side::PSL_2020_Lahore_Qalandars, Side::PSL_2020_Multan_Sultans,
                                  Side::PSL_2020_Peshawar_Zalmi,   Side::PSL_2020_Quetta_Gladiators};
    _TornamentData_PSL2020 = generate<TornamentData_IPLTOURNAMENT>(
        *this, TournamentType::PSL_2020, TeamTypes::CLUB, Side::PSL_2020_Islamabad_United, order, true, 4,
        Side::PSL_2020_Islamabad_United, Side::PSL_2020_Karachi_Kings, true);
}
void TornamentDataHolderScriptable::Fill_WC_2019_TournamentMatches() {
    _TornamentData_WC2019 =
        generate<TornamentData_WC2019>(*this, TournamentType::WC_2019, TeamTypes::COUNTRY, Side::WC_2019_India,
                                       sides(8, 17), false, 3, Side::VAZ_KOLKATA, Side::VAZ_CHENNAI, false);
}
void TornamentDataHolderScriptable::FillASIA_CUP_2020_TurnamentMatches() {
    const std::vector<Side> order{Side::ASIACUP_2020_AFGANISTAN, Side::ASIACUP_2020_BANGLADESH,
                                  Side::ASIACUP_2020_INDIA,      Side::ASIACUP_2020_PAKISTAN,
                                  Side::ASIACUP_2020_HONGKONG,   Side::ASIACUP_2020_SRILANKA};
    _TornamentData_ASIACUP2020 =
        generate<TornamentData_WC2019>(*this, TournamentType::ASIA_CUP_2020, TeamTypes::COUNTRY, Side::WC_2019_India,
                                       order, false, 3, Side::VAZ_KOLKATA, Side::VAZ_CHENNAI, false);
}

// Replaces all five templates. The team records must already be loaded, since the home grounds are
// looked up in them, and the first league comes first because its user side marks the user
// fixtures of the others.
void TornamentDataHolderScriptable::buildTemplates() {
    FillVAZTournamentMatches();
    FillVAZ2020TournamentMatches();
    FillPSLTournamentMatches();
    Fill_WC_2019_TournamentMatches();
    FillASIA_CUP_2020_TurnamentMatches();
    // The 2020 league plays at the home side's ground: evenings first, then afternoon and
    // night in turn, as the fixture list reads them.
    auto& list = _TornamentData_IPLTOURNAMENT_2020.fixtures();
    for (std::size_t i = 0; i < list.size(); ++i) {
        MatchData_IPLTOURNAMENT& f = list[i];
        const SceneName ground = GetStadiumScene(f._CLUB_Team_1);
        // Indexes 0 to 5 are at night, 6 by day, 7 at night and 8 by day; then 9 to 13 are at
        // night again and 14 is by day. An afternoon thus needs an even index in the last four of
        // its nine.
        const bool night = i % 9 <= 4 || i % 2 == 1;
        f.StadiumTime_ = night ? StadiumTime::NIGHT : StadiumTime::DAY;
        // A ground missing from the table leaves the fixture's stadium as it was, though its time
        // of day is already set. Knock-outs get the ground of their placeholder's first side.
        for (const HomeGround& h : kHomeGrounds)
            if (h.day == ground) {
                f._Stadium = night ? h.night : h.day;
                f.StadiumType_ = h.stadium;
            }
    }
}

// Expects the entries in falling order of _PP and takes the first one below the difference. With
// entries at 100, 0 and -600, a difference of 50 takes the second, and exactly 100 does so too, as
// the test is strict. An unknown number of overs, or no entry below, gives 0.
int TornamentDataHolderScriptable::GetWickets(int difference, int overs) const {
    const float x = static_cast<float>(std::clamp(difference, -500, 500));
    auto row = findFirst(_Simulation_Wickets_OverList, [&](const auto& r) { return r._Over == overs; });
    if (!row || !row->Simulation_Wickets_Container) return 0;
    for (const auto& e : *row->Simulation_Wickets_Container)
        if (e._PP < x) return e._Wicket;
    return 0;
}

// Finds its entry as GetWickets does, then draws a straight line between that entry and the one
// before it. With a rate of 9 at 100 and 7 at 0, a difference of 50 gives 9 + (-50 * -2) / -100 =
// 8.
float TornamentDataHolderScriptable::GetRunrate(int difference, int overs) const {
    const int x = std::clamp(difference, -500, 500);
    auto row = findFirst(_Simulation_RUNRATE_OverList, [&](const auto& r) { return r._Over == overs; });
    if (!row || !row->_Simulation_RUNRATE_Container) return 0;
    const auto& e = *row->_Simulation_RUNRATE_Container;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (!(e[i]._PP < x)) continue;
        // A difference above the highest entry has no upper neighbour, so the top rate is used as
        // it is.
        if (i == 0) return e[0]._Runrate;
        // The earlier entry failed the test and this one passed, so a._PP >= x > b._PP and the
        // divisor cannot be zero.
        const auto& a = e[i - 1];
        const auto& b = e[i];
        return a._Runrate +
               static_cast<float>(x - a._PP) * (b._Runrate - a._Runrate) / static_cast<float>(b._PP - a._PP);
    }
    return 0;
}

int TornamentDataHolderScriptable::GetOverReduce(int overs, mq::Random& random) const {
    auto row = findFirst(_Simulation_Over_ReduceList, [&](const auto& r) { return r._Over == overs; });
    return row ? random.range(row->_MinReduce, row->_MaxReduce) : 0;
}

// The list's size is passed as the upper bound, which relies on range leaving that bound out. An
// absent or empty list gives 0 without drawing.
int TornamentDataHolderScriptable::GetRandmNumberForSimalation(mq::Random& random) const {
    if (!_Random5ForRunRate || _Random5ForRunRate->empty()) return 0;
    return (
        *_Random5ForRunRate)[static_cast<std::size_t>(random.range(0, static_cast<int>(_Random5ForRunRate->size())))];
}

// Treats the weights as percentages and picks the first index whose running sum exceeds the draw.
// With 20, 30 and 50, a draw of 45 passes 20, stays under 50 and gives index 1. If the weights add
// up to less than 100, the draws left over fall to index 0.
int TornamentDataHolderScriptable::GetCumalativeProbIndex(const std::vector<float>& weights, mq::Random& random) const {
    const int r = random.range(0, 100);
    float sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (static_cast<float>(r) < sum) return static_cast<int>(i);
    }
    return 0;
}

// The fallback is static so that the returned reference stays valid; callers always get a record
// and need no null test.
const STATFOURSIXRANDOM& TornamentDataHolderScriptable::getRandomFourSix(mq::Random& random) const {
    static const STATFOURSIXRANDOM none;
    if (!statFourSixRandomList || statFourSixRandomList->empty()) return none;
    return (*statFourSixRandomList)[static_cast<std::size_t>(
        random.range(0, static_cast<int>(statFourSixRandomList->size())))];
}

const TournamentRequireInfo* TornamentDataHolderScriptable::GetRequireInfo(TournamentType type) const {
    return findFirst(tournamentRequireInfos, [&](const auto& r) { return r.tournamentType == type; });
}

bool TornamentDataHolderScriptable::IsPaidTournament(TournamentType type) const {
    return _PaidTournamentTypeList && std::find(_PaidTournamentTypeList->begin(), _PaidTournamentTypeList->end(),
                                                type) != _PaidTournamentTypeList->end();
}

// Gives null, after logging the reason, when the file cannot be read or parsed.
std::shared_ptr<TornamentDataHolderScriptable> TornamentDataHolderScriptable::load(const std::filesystem::path& root) {
    auto path = root / "tables/Tournaments.json";
    auto text = parser::readTextFile(path);
    auto data = std::make_shared<TornamentDataHolderScriptable>();
    if (!text || !mq::fromJsonText(*text, *data)) {
        mq::log::error("{}", parser::tableError(path, text, "tournament data"));
        return nullptr;
    }
    // Only after parsing, since the templates take their grounds from the team records just read.
    data->buildTemplates();
    return data;
}

} // namespace model
