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
constexpr int kQualityHigh = 2;
/// Draws at or below this keep the special side in its normal jersey.
constexpr int kNormalJerseyDraw = 50;

template <class L, class F>
auto findFirst(const L& list, F&& matches) -> decltype(&list->front()) {
    if (!list) return nullptr;
    for (const auto& entry : *list)
        if (matches(entry)) return &entry;
    return nullptr;
}

template <class T>
std::optional<std::string> playerOfTheTournament(const T& t) {
    int runs = 0, wickets = 0;
    if (t._MatchDataList)
        for (const auto& m : *t._MatchDataList)
            if (m._CurrPlayStatus == MatchData_IPLTOURNAMENT::PlayStatus::PLAYED) {
                runs += m._Inning1_Run + m._Inning2_Run;
                wickets += m._Inning1_Wicket + m._Inning2_Wicket;
            }
    const int k = wickets == 0 ? 0 : static_cast<int>(static_cast<double>(runs) / wickets);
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
    for (const auto& id : order)
        if (score[id] > score[best]) best = id;
    return best;
}
} // namespace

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
bool TornamentDataHolderScriptable::IsCheerGirlCutscene(SceneName stadium) const {
    return !findFirst(_NonCheerGirlCutScene, [&](SceneName s) { return s == stadium; });
}

Colour TornamentDataHolderScriptable::GetRoundColor(const MatchData_IPLTOURNAMENT* fixture,
                                                    const std::vector<MatchData_IPLTOURNAMENT>& list,
                                                    TournamentType type) const {
    const int n = static_cast<int>(list.size());
    int i = n - 1;
    for (int k = 0; k < n; ++k)
        if (&list[static_cast<std::size_t>(k)] == fixture) i = k;
    const Colour white;
    auto cup = [&](int finalIndex) {
        if (i < finalIndex - 2) return _RoundColor;
        if (i < finalIndex) return _PlayOffColor;
        if (i == finalIndex) return _FinalColor;
        return white;
    };
    if (type == TournamentType::WC_2019) return cup(47);
    if (type == TournamentType::ASIA_CUP_2020) return cup(17);
    if (isLeagueForm(type)) {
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
    if (fixture._CLUB_Team_2 == side) return textOr(high ? kits._AwayHighJersey_addr : kits._AwayLowJersey_addr);
    int first = -1;
    for (std::size_t k = 0; k < fixtures.size() && first < 0; ++k)
        if (fixtures[k]._CLUB_Team_1 == side || fixtures[k]._CLUB_Team_2 == side) first = static_cast<int>(k);
    if (fixtureIndex == first) return normal;
    if (earlier) return *earlier;
    return draw() <= kNormalJerseyDraw ? normal
                                       : textOr(high ? kits._GreenHomeHighJersey_addr : kits._GreenHomeLowJersey_addr);
}

std::shared_ptr<TornamentDataHolderScriptable> TornamentDataHolderScriptable::load(const std::filesystem::path& root) {
    auto path = root / "tables/Tournaments.json";
    auto text = parser::readTextFile(path);
    auto data = std::make_shared<TornamentDataHolderScriptable>();
    if (!text || !mq::fromJsonText(*text, *data)) {
        mq::log::error("{}", parser::tableError(path, text, "tournament data"));
        return nullptr;
    }
    return data;
}

} // namespace model
