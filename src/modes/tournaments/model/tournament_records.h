#pragma once
// Offline tournaments: fixtures, points-table rows, statistics, team records, the
// two saved-tournament forms, the tournament data asset with its look-ups, and the
// save files (three slots per type). Enumeration values are stored in saves: keep them.

#include "foundation/colour.h"
#include "foundation/game_enums.h"
#include "foundation/record_types.h"
#include "modes/tournaments/model/tournament_form.h"
#include "platform/core/enum.h"
#include "platform/core/random.h"
#include "platform/core/record.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace model {

/// Types 0, 3 and 4 are league-form tournaments, 1 and 2 cup-form; anything else is neither.
inline bool isLeagueForm(TournamentType type) {
    return type == TournamentType::VAZ_Round_Robin || type == TournamentType::PSL_2020 ||
           type == TournamentType::VAZ_2020;
}
inline bool isCupForm(TournamentType type) {
    return type == TournamentType::WC_2019 || type == TournamentType::ASIA_CUP_2020;
}

/// One fixture of either form. `name` is "TBD" or "A vs B", `_Id` is "A_B".
struct MatchData_IPLTOURNAMENT {
    MQ_NESTED_ENUM(PlayStatus, PLAYED, NOT_PLAYED, PLAYING)

    Text name;
    Text _Id;
    TeamTypes _TeamTypes = TeamTypes::CLUB;
    ExhibitionTournamentClubTeams _CLUB_Team_1 = ExhibitionTournamentClubTeams::VAZ_DELHI;
    ExhibitionTournamentClubTeams _CLUB_Team_2 = ExhibitionTournamentClubTeams::VAZ_DELHI;
    SceneName _Stadium = SceneName::Generic_Day;
    StadiumTime StadiumTime_ = StadiumTime::DAY;
    StadiumType StadiumType_ = StadiumType::DHARAMSHALA;
    bool _IsUserMatch = false;
    bool _IsHomeMatch = false;
    bool _IsTBD = true;
    bool _IsElimanatorMatch = false;
    PlayStatus _CurrPlayStatus = PlayStatus::NOT_PLAYED;
    ExhibitionTournamentClubTeams _WinnerTeam = ExhibitionTournamentClubTeams::VAZ_DELHI;
    bool _IsMatchTie = false;
    ExhibitionTournamentClubTeams _FirstInningTeam = ExhibitionTournamentClubTeams::VAZ_DELHI;
    int _Inning1_Run = 0;
    int _Inning1_Ball = 0;
    int _Inning1_Wicket = 0;
    int _Inning2_Run = 0;
    int _Inning2_Ball = 0;
    int _Inning2_Wicket = 0;
    ExhibitionTournamentClubTeams GetUserTeam() const { return _IsHomeMatch ? _CLUB_Team_1 : _CLUB_Team_2; }
    ExhibitionTournamentClubTeams GetOppTeam() const { return _IsHomeMatch ? _CLUB_Team_2 : _CLUB_Team_1; }
    ExhibitionTournamentClubTeams GetLoserTeam() const {
        return _WinnerTeam == _CLUB_Team_1 ? _CLUB_Team_2 : _CLUB_Team_1;
    }
    /// The margin when the side batting first won.
    int GetByRuns() const { return _Inning1_Run - _Inning2_Run; }
    /// The margin when the chasing side won.
    int GetByWicket() const { return 10 - _Inning2_Wicket; }
    MQ_RECORD(MatchData_IPLTOURNAMENT, name, _Id, _TeamTypes, _CLUB_Team_1, _CLUB_Team_2, _Stadium, StadiumTime_,
              StadiumType_, _IsUserMatch, _IsHomeMatch, _IsTBD, _IsElimanatorMatch, _CurrPlayStatus, _WinnerTeam,
              _IsMatchTie, _FirstInningTeam, _Inning1_Run, _Inning1_Ball, _Inning1_Wicket, _Inning2_Run, _Inning2_Ball,
              _Inning2_Wicket)
};

/// A points-table row; points are 2 a win and 1 a tie.
struct TournamentDoubleRoundRobinTableData {
    ExhibitionTournamentClubTeams TeamName = ExhibitionTournamentClubTeams::VAZ_DELHI;
    int _Played = 0;
    int _Win = 0;
    int _Tie = 0;
    float _NetRunRate = 0;
    int _Point() const { return 2 * _Win + _Tie; }
    int _Lose() const { return _Played - _Win - _Tie; }
    void ResetMe() { _Played = _Win = _Tie = 0, _NetRunRate = 0; }
    MQ_RECORD(TournamentDoubleRoundRobinTableData, TeamName, _Played, _Win, _Tie, _NetRunRate)
};

/// A statistic of one card; ordering puts the larger stat first.
struct StatsData {
    Text id;
    int stat = 0;
    const Text& ID() const { return id; }
    int STAT() const { return stat; }
    /// 1 when this stat is smaller than the other's, -1 when larger, 0 when equal.
    int CompareTo(const StatsData& other) const { return stat < other.stat ? 1 : stat > other.stat ? -1 : 0; }
    MQ_RECORD(StatsData, id, stat)
};

/// One player of the user's side, written when a user match ends.
struct UserStatData {
    Text id;
    int runs = 0;
    int wickets = 0;
    int fours = 0;
    int sixes = 0;
    MQ_RECORD(UserStatData, id, runs, wickets, fours, sixes)
};

struct TournamentStatPlayerData {
    Text name;
    Text id;
    MQ_RECORD(TournamentStatPlayerData, name, id)
};

struct StatPlayerListForTournament {
    Text name;
    TournamentType _TournamentType = TournamentType::VAZ_Round_Robin;
    List<TournamentStatPlayerData> _TournamentStatBatsmanList = std::vector<TournamentStatPlayerData>{};
    List<TournamentStatPlayerData> _TournamentStatBowlerList = std::vector<TournamentStatPlayerData>{};
    MQ_RECORD(StatPlayerListForTournament, name, _TournamentType, _TournamentStatBatsmanList, _TournamentStatBowlerList)
};

/// One tournament side, authored. jsonFile names its squad sheet under content/; the jerseys are texture names.
struct TournaMentTeamData {
    Text display;
    Text name;
    ExhibitionTournamentClubTeams clubType = ExhibitionTournamentClubTeams::VAZ_DELHI;
    Text jsonFile;
    Text clubFlag;
    Text abbname;
    SceneName _SceneName = SceneName::Generic_Day;
    Text _VenueName;
    Text _NewsUI;
    Text jersey_addr;
    Text lowendjersey_addr;
    MQ_RECORD(TournaMentTeamData, display, name, clubType, jsonFile, clubFlag, abbname, _SceneName, _VenueName, _NewsUI,
              jersey_addr, lowendjersey_addr)
};

/// The sides the user may pick for a type.
struct TournamentTeamContainer {
    Text name;
    TournamentType tournamentType = TournamentType::VAZ_Round_Robin;
    List<ExhibitionTournamentClubTeams> tournamentClubTeams;
    MQ_RECORD(TournamentTeamContainer, name, tournamentType, tournamentClubTeams)
};

struct BangloreJerseyContainer {
    Text _AwayHighJersey_addr;
    Text _AwayLowJersey_addr;
    Text _GreenHomeHighJersey_addr;
    Text _GreenHomeLowJersey_addr;
    MQ_RECORD(BangloreJerseyContainer, _AwayHighJersey_addr, _AwayLowJersey_addr, _GreenHomeHighJersey_addr,
              _GreenHomeLowJersey_addr)
};

struct TournamMentNameContainer {
    Text _Heading;
    TournamentType _TournamentType = TournamentType::VAZ_Round_Robin;
    Text _NewsHeadingText;
    Text _NewsFourSixHeadingText;
    Text _NewsTrophySprite;
    Text _WinnnigJersey;
    Text WinningBat;
    int _CoinAmount = 0;
    Text _RewardTrophySpriteAmount;
    Text _RewardHeadingSprite;
    MQ_RECORD(TournamMentNameContainer, _Heading, _TournamentType, _NewsHeadingText, _NewsFourSixHeadingText,
              _NewsTrophySprite, _WinnnigJersey, WinningBat, _CoinAmount, _RewardTrophySpriteAmount,
              _RewardHeadingSprite)
};

struct WorldCupOTData {
    Text playerName;
    Text teamName;
    Text quote;
    MQ_RECORD(WorldCupOTData, playerName, teamName, quote)
};

struct TournamentFixtureData {
    Text _Matchtime;
    Text _MatchVenue;
    Text _teamA;
    Text _teamB;
    Text _teamAScore;
    Text _teamBScore;
    Text _matchResult;
    Text _teamAImage;
    Text _teamBImage;
    MQ_RECORD(TournamentFixtureData, _Matchtime, _MatchVenue, _teamA, _teamB, _teamAScore, _teamBScore, _matchResult,
              _teamAImage, _teamBImage)
};

/// The current selection: the two team records and the save slot of the open tournament.
struct TournamentDataContainer {
    Maybe<TournaMentTeamData> _TournamentUserTeam;
    Maybe<TournaMentTeamData> _TournamentOppTeam;
    int _Tournament_Save_Index = 0;
    int _TournamentMatch_Save_Index = 0;
    MQ_RECORD(TournamentDataContainer, _TournamentUserTeam, _TournamentOppTeam, _Tournament_Save_Index,
              _TournamentMatch_Save_Index)
};

/// The playing eleven (card ids in order) of one save slot.
struct VAZ_TournamentSqaudClassContainer {
    int _TournamentId = 0;
    List<std::string> _SquadList = std::vector<std::string>{};
    MQ_RECORD(VAZ_TournamentSqaudClassContainer, _TournamentId, _SquadList)
};

/// The user's line-ups of one tournament type, one entry per slot.
struct VAZ_TournamentSqaudClass {
    List<VAZ_TournamentSqaudClassContainer> _VAZ_TournamentSqaudClassContainerList =
        std::vector<VAZ_TournamentSqaudClassContainer>{};
    MQ_RECORD(VAZ_TournamentSqaudClass, _VAZ_TournamentSqaudClassContainerList)
};

/// A league-form tournament (types 0, 3 and 4) as saved.
struct TornamentData_IPLTOURNAMENT : TournamentForm<TornamentData_IPLTOURNAMENT, false> {
    Text _Id;
    TournamentType _TournamentType = TournamentType::VAZ_Round_Robin;
    TeamTypes _TeamTypes = TeamTypes::CLUB;
    ExhibitionTournamentClubTeams _User_CLUB = ExhibitionTournamentClubTeams::VAZ_DELHI;
    int _Over = 20;
    List<MatchData_IPLTOURNAMENT> _MatchDataList = std::vector<MatchData_IPLTOURNAMENT>{};
    List<ExhibitionTournamentClubTeams> _ExhibitionTournamentClubTeamsList =
        std::vector<ExhibitionTournamentClubTeams>{};
    List<TournamentDoubleRoundRobinTableData> _TournamentDoubleRoundRobinTableDataList =
        std::vector<TournamentDoubleRoundRobinTableData>{};
    List<StatsData> MostRuns;
    List<StatsData> MostWickets;
    List<StatsData> MostFours;
    List<StatsData> MostSixes;
    List<UserStatData> UserTeamList;
    bool _IsStatInitiated = false;
    List<ExhibitionTournamentClubTeams> _Top4Teams;
    MQ_RECORD(TornamentData_IPLTOURNAMENT, _Id, _TournamentType, _TeamTypes, _User_CLUB, _Over, _MatchDataList,
              _ExhibitionTournamentClubTeamsList, _TournamentDoubleRoundRobinTableDataList, MostRuns, MostWickets,
              MostFours, MostSixes, UserTeamList, _IsStatInitiated, _Top4Teams)
};

/// A cup-form tournament (types 1 and 2) as saved.
struct TornamentData_WC2019 : TournamentForm<TornamentData_WC2019, true> {
    Text _Id;
    TournamentType _TournamentType = TournamentType::VAZ_Round_Robin;
    TeamTypes _TeamTypes = TeamTypes::CLUB;
    ExhibitionTournamentClubTeams _User_CLUB = ExhibitionTournamentClubTeams::VAZ_DELHI;
    int _Over = 0;
    SceneName stadiumName = SceneName::Generic_Day;
    List<MatchData_IPLTOURNAMENT> _MatchDataList = std::vector<MatchData_IPLTOURNAMENT>{};
    List<ExhibitionTournamentClubTeams> _ExhibitionTournamentClubTeamsList =
        std::vector<ExhibitionTournamentClubTeams>{};
    List<TournamentDoubleRoundRobinTableData> _TournamentDoubleRoundRobinTableDataList =
        std::vector<TournamentDoubleRoundRobinTableData>{};
    List<StatsData> MostRuns;
    List<StatsData> MostWickets;
    List<StatsData> MostFours;
    List<StatsData> MostSixes;
    List<UserStatData> UserTeamList;
    bool _ShowNewspopup = false;
    List<ExhibitionTournamentClubTeams> _Top4Teams;
    MQ_RECORD(TornamentData_WC2019, _Id, _TournamentType, _TeamTypes, _User_CLUB, _Over, stadiumName, _MatchDataList,
              _ExhibitionTournamentClubTeamsList, _TournamentDoubleRoundRobinTableDataList, MostRuns, MostWickets,
              MostFours, MostSixes, UserTeamList, _ShowNewspopup, _Top4Teams)
};

/// Wickets lost for a strength difference above `_PP`.
struct Simulation_Wickets_Container {
    Text name;
    float _PP = 0;
    int _Wicket = 0;
    MQ_RECORD(Simulation_Wickets_Container, name, _PP, _Wicket)
};
/// The wicket table of one match length, `_PP` descending.
struct Simulation_Wickets_Over {
    Text name;
    int _Over = 0;
    List<::model::Simulation_Wickets_Container> Simulation_Wickets_Container;
    MQ_RECORD(Simulation_Wickets_Over, name, _Over, Simulation_Wickets_Container)
};
/// The run rate at strength difference `_PP`.
struct Simulation_RUNRATE_Container {
    Text name;
    int _PP = 0;
    float _Runrate = 0;
    MQ_RECORD(Simulation_RUNRATE_Container, name, _PP, _Runrate)
};
struct Simulation_RUNRATE_Over {
    Text name;
    int _Over = 0;
    List<Simulation_RUNRATE_Container> _Simulation_RUNRATE_Container;
    MQ_RECORD(Simulation_RUNRATE_Over, name, _Over, _Simulation_RUNRATE_Container)
};
/// Overs lost by a side that is all out: from `_MinReduce` up to `_MaxReduce`, the upper end excluded.
struct Simulation_Over_Reduce {
    Text name;
    int _Over = 0;
    int _MinReduce = 0;
    int _MaxReduce = 0;
    MQ_RECORD(Simulation_Over_Reduce, name, _Over, _MinReduce, _MaxReduce)
};
/// Percentages of a player's runs scored in fours and in sixes.
struct STATFOURSIXRANDOM {
    Text name;
    float four = 0;
    float six = 0;
    MQ_RECORD(STATFOURSIXRANDOM, name, four, six)
};

/// One tab of the tournament list: what unlocking the type asks for.
struct TournamentRequireInfo {
    int tr_points = 0;
    int cost = 0;
    int cash = 0;
    Text tour_image;
    TournamentType tournamentType = TournamentType::VAZ_Round_Robin;
    bool isPremium = false;
    MQ_RECORD(TournamentRequireInfo, tr_points, cost, cash, tour_image, tournamentType, isPremium)
};

MQ_ENUM(TrophyType, Bronze, Silver, Gold, None)
/// One entry of the trophy cabinet.
struct TrophyData {
    Text trophyName;
    Text trophyImage;
    TournamentType tournamentType = TournamentType::COUNT;
    TrophyType trophyType = TrophyType::None;
    MQ_RECORD(TrophyData, trophyName, trophyImage, tournamentType, trophyType)
};

/// The authored tournament data (content/tables/Tournaments.json). The fixture
/// templates are built by the tournament generators; this holds the rest.
struct TornamentDataHolderScriptable {
    List<TournamentTeamContainer> tournamentTeamContainers;
    List<TournaMentTeamData> _TournaMentTeamDataList;
    List<TournamMentNameContainer> _TournamMentNameContainerList;
    Colour _RoundColor;
    Colour _PlayOffColor;
    Colour _FinalColor;
    List<TournamentStatPlayerData> TournamentStatBatsmanList;
    List<TournamentStatPlayerData> TournamentStatBowlerList;
    List<TournamentStatPlayerData> _AsiacupTournamentStatBatsmanList;
    List<TournamentStatPlayerData> _AsiacupTournamentStatBowlerList;
    List<StatPlayerListForTournament> _StatPlayerListForTournament;
    List<SceneName> _NonCheerGirlCutScene;
    int _SiumlationCoinCost = 1000;
    int _SiumlationCashCost = 2;
    List<TournamentType> _PaidTournamentTypeList;
    Maybe<BangloreJerseyContainer> _BangloreJerseyContainer;
    List<Simulation_Wickets_Over> _Simulation_Wickets_OverList;
    List<Simulation_RUNRATE_Over> _Simulation_RUNRATE_OverList;
    List<Simulation_Over_Reduce> _Simulation_Over_ReduceList;
    List<int> _Random5ForRunRate;
    List<STATFOURSIXRANDOM> statFourSixRandomList;
    List<TournamentRequireInfo> tournamentRequireInfos;
    List<TrophyData> trophyData;
    List<WorldCupOTData> worldCupOTDataList;
    MQ_RECORD(TornamentDataHolderScriptable, tournamentTeamContainers, _TournaMentTeamDataList,
              _TournamMentNameContainerList, _RoundColor, _PlayOffColor, _FinalColor, TournamentStatBatsmanList,
              TournamentStatBowlerList, _AsiacupTournamentStatBatsmanList, _AsiacupTournamentStatBowlerList,
              _StatPlayerListForTournament, _NonCheerGirlCutScene, _SiumlationCoinCost, _SiumlationCashCost,
              _PaidTournamentTypeList, _BangloreJerseyContainer, _Simulation_Wickets_OverList,
              _Simulation_RUNRATE_OverList, _Simulation_Over_ReduceList, _Random5ForRunRate, statFourSixRandomList,
              tournamentRequireInfos, trophyData, worldCupOTDataList)

    // The five templates, built by the generators when the asset loads (not authored).
    TornamentData_IPLTOURNAMENT _TornamentData_IPLTOURNAMENT;
    TornamentData_IPLTOURNAMENT _TornamentData_IPLTOURNAMENT_2020;
    TornamentData_IPLTOURNAMENT _TornamentData_PSL2020;
    TornamentData_WC2019 _TornamentData_WC2019;
    TornamentData_WC2019 _TornamentData_ASIACUP2020;

    // Generators: the circle method over a side order, return legs for the league form, then
    // the knock-out placeholders.
    MatchData_IPLTOURNAMENT GetMatchData(ExhibitionTournamentClubTeams home, ExhibitionTournamentClubTeams away,
                                         bool placeholder) const;
    void FIllName();
    static bool IsMatchAlreadyInList(const std::vector<MatchData_IPLTOURNAMENT>& list,
                                     ExhibitionTournamentClubTeams home, ExhibitionTournamentClubTeams away);
    void FillVAZTournamentMatches();
    void FillVAZ2020TournamentMatches();
    void FillPSLTournamentMatches();
    void Fill_WC_2019_TournamentMatches();
    void FillASIA_CUP_2020_TurnamentMatches();
    /// Every generator, then each fixture's home ground and time where the type plays at home grounds.
    void buildTemplates();

    // Simulation look-ups; the differences are clamped to -500..500.
    int GetWickets(int difference, int overs) const;
    float GetRunrate(int difference, int overs) const;
    int GetOverReduce(int overs, mq::Random& random) const;
    int GetRandmNumberForSimalation(mq::Random& random) const;
    int GetCumalativeProbIndex(const std::vector<float>& weights, mq::Random& random) const;
    const STATFOURSIXRANDOM& getRandomFourSix(mq::Random& random) const;
    const TournamentRequireInfo* GetRequireInfo(TournamentType type) const;
    bool IsPaidTournament(TournamentType type) const;

    const TournaMentTeamData* GetTournaMentTeamData(ExhibitionTournamentClubTeams side) const;
    std::string GetJsonFile(ExhibitionTournamentClubTeams side) const;
    std::string GetCountryFlag(ExhibitionTournamentClubTeams side) const;
    std::string GetSpriteFromTeam(ExhibitionTournamentClubTeams side) const { return GetCountryFlag(side); }
    std::string GetNewsSpriteFromTeam(ExhibitionTournamentClubTeams side) const;
    SceneName GetStadiumScene(ExhibitionTournamentClubTeams side) const;
    /// The jersey for a graphics level (0, 1: low texture; 2, 3: high).
    std::string GetJerseyTexture(ExhibitionTournamentClubTeams side, int quality) const;
    const TournamMentNameContainer* GetTournamnetNameContainer(TournamentType type) const;
    std::string GetTournamnetName(TournamentType type) const;
    const StatPlayerListForTournament* GetStatPlayerListForTournament(TournamentType type) const;
    bool IsCheerGirlCutscene(SceneName stadium) const;
    /// The colour of a fixture's round label; a fixture not in the list counts as the last one.
    Colour GetRoundColor(const MatchData_IPLTOURNAMENT* fixture, const std::vector<MatchData_IPLTOURNAMENT>& list,
                         TournamentType type) const;
    std::optional<std::string> GetPlayerOfTheTournament(const TornamentData_IPLTOURNAMENT& tournament) const;
    std::optional<std::string> GetPlayerOfTheTournament(const TornamentData_WC2019& tournament) const;
    /// The kit of the special kit side for a fixture. `earlier` is the kit chosen before in
    /// this run; `draw` gives a uniform integer in [0, 100).
    std::string GetBangloreJersey(const TornamentData_IPLTOURNAMENT& tournament, int fixtureIndex,
                                  const std::optional<std::string>& earlier, int quality,
                                  const std::function<int()>& draw) const;
    bool SimulateTournament() const { return false; }

    static std::shared_ptr<TornamentDataHolderScriptable> load(const std::filesystem::path& contentRoot);
};

} // namespace model
