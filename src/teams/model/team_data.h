#pragma once
// The country and club sides: display names, short codes, flags, squad sheets, and
// the venue and cut-scene tables that the match uses. Authored content
// (content/tables/Teams.json and the sheets under content/tables/squads/), read-only.

#include "foundation/card.h"
#include "foundation/game_enums.h"
#include "foundation/record_types.h"
#include "platform/core/enum.h"
#include "platform/core/record.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

MQ_ENUM(Props, ZUNA, TEKSIN, FRENCH, FULLGROWN, HAIR_1, HAIR_2, STUBBLE, CAPS, GOGGLES, CLEANSHAVE, COUNT)

namespace model {

/// One country side: `jsonFile` names its built-in squad sheet under content/tables/, `jsonFilePath` the name a
/// downloaded sheet is kept under.
struct ExhibitionCountryData {
    Text name;
    ExhibitionCountry countryType = ExhibitionCountry::India;
    Text jsonFile;
    Text jsonFilePath;
    Text countryFlag;
    Text abbrivationName;
    MQ_RECORD(ExhibitionCountryData, name, countryType, jsonFile, jsonFilePath, countryFlag, abbrivationName)
};

/// Maps a side key of the server's challenge data to a country.
struct ExhibitionCountryData_ForChallenge {
    Text name;
    Text _ForChallenge_Key;
    ExhibitionCountry countryType = ExhibitionCountry::India;
    Text abbrivationName;
    MQ_RECORD(ExhibitionCountryData_ForChallenge, name, _ForChallenge_Key, countryType, abbrivationName)
};

struct StadiumCutSceneContainer {
    Text name;
    List<SceneName> _SceneNameList;
    CutsceneType _CutsceneType = CutsceneType::EVENT_STADIUM_DHRAMSHALA;
    MQ_RECORD(StadiumCutSceneContainer, name, _SceneNameList, _CutsceneType)
};

struct StadiumWeather_StadiumContainer {
    Text name;
    SceneName _SceneName = SceneName::Generic_Day;
    StadiumTime _StadiumTime = StadiumTime::DAY;
    MQ_RECORD(StadiumWeather_StadiumContainer, name, _SceneName, _StadiumTime)
};

struct StadiumWeatherContainer {
    Text name;
    StadiumType _StadiumType = StadiumType::GENERIC;
    List<StadiumWeather_StadiumContainer> _StadiumWeather_StadiumContainer;
    MQ_RECORD(StadiumWeatherContainer, name, _StadiumType, _StadiumWeather_StadiumContainer)
};

struct CutsceneTypePercentageContainer {
    Text name;
    CutsceneType _CutsceneType = CutsceneType::NONE;
    float _Perc = 0;
    MQ_RECORD(CutsceneTypePercentageContainer, name, _CutsceneType, _Perc)
};

struct ExhibitionClubData {
    Text name;
    ExhibitionClubTeams clubType = ExhibitionClubTeams::DEL;
    Text jsonFile;
    Text clubFlag;
    Text abbrivationName;
    MQ_RECORD(ExhibitionClubData, name, clubType, jsonFile, clubFlag, abbrivationName)
};

/// A squad sheet: card ids in batting order; only "cardid" is read.
struct ExhibitionCountryJsonFormat {
    List<std::string> cardid;
    Text Captain;
    Text Vice;
    Text WicketKP;
    ExhibitionCountry countryName = ExhibitionCountry::India;
    MQ_RECORD(ExhibitionCountryJsonFormat, cardid, Captain, Vice, WicketKP, countryName)
};

struct ExhibitionClubJsonFormat {
    List<std::string> cardid;
    Text Captain;
    Text Vice;
    Text WicketKP;
    ExhibitionClubTeams countryName = ExhibitionClubTeams::DEL;
    MQ_RECORD(ExhibitionClubJsonFormat, cardid, Captain, Vice, WicketKP, countryName)
};

/// A face prop and its chance.
struct PropContainer {
    Props props = Props::ZUNA;
    float probablity = 0;
    MQ_RECORD(PropContainer, props, probablity)
};

struct ExhibitionDressAttHolder {
    ExhibitionCountry countryType = ExhibitionCountry::India;
    Text dressAtrr;
    MQ_RECORD(ExhibitionDressAttHolder, countryType, dressAtrr)
};

struct ExhibitionClubDressAttrHolder {
    ExhibitionClubTeams clubType = ExhibitionClubTeams::DEL;
    Text dressAtrr;
    MQ_RECORD(ExhibitionClubDressAttrHolder, clubType, dressAtrr)
};

struct CountryContainer {
    ExhibitionCountry _countriesType = ExhibitionCountry::India;
    List<PropContainer> probablity;
    MQ_RECORD(CountryContainer, _countriesType, probablity)
};

struct ClubContainer {
    ExhibitionClubTeams _clubType = ExhibitionClubTeams::DEL;
    List<PropContainer> probablity;
    MQ_RECORD(ClubContainer, _clubType, probablity)
};

struct ExhibitionContainer {
    Text name;
    ExhibitionCountry team_name = ExhibitionCountry::India;
    Text jerseyHighTexture_addr;
    Text jerseylowTexture_addr;
    Text FlagTexture;
    Text logo;
    MQ_RECORD(ExhibitionContainer, name, team_name, jerseyHighTexture_addr, jerseylowTexture_addr, FlagTexture, logo)
};

struct CountryJSONContainer {
    Text country;
    Countries _countries = Countries::AUSTRALIA;
    MQ_RECORD(CountryJSONContainer, country, _countries)
};
/// A score-mode country sheet resolved to catalogue cards, in sheet order.
struct CountryCardHolder {
    std::vector<CardRef> _Player_Card;
    Countries _countries = Countries::AUSTRALIA;
};

/// A downloaded sheet by its stored name; nothing when there is none (the team-sheet downloader answers).
using DownloadedSheet = std::function<std::optional<std::string>(const std::string& jsonFilePath)>;

struct ExhibitionCountryDataContainer {
    List<ExhibitionCountryData> countryData;
    List<ExhibitionCountryData_ForChallenge> _ExhibitionCountryData_ForChallenge_Data;
    List<StadiumCutSceneContainer> StadiumCutSceneContainerList;
    List<StadiumWeatherContainer> _StadiumWeatherContainerList = std::vector<StadiumWeatherContainer>{};
    List<CutsceneType> _BeforeTheDeliveryCutscene = std::vector<CutsceneType>{};
    List<CutsceneTypePercentageContainer> _CutsceneTypePercentageContainer =
        std::vector<CutsceneTypePercentageContainer>{};
    MQ_RECORD(ExhibitionCountryDataContainer, countryData, _ExhibitionCountryData_ForChallenge_Data,
              StadiumCutSceneContainerList, _StadiumWeatherContainerList, _BeforeTheDeliveryCutscene,
              _CutsceneTypePercentageContainer)

    /// The downloaded sheets that a caller naming none gets: set by the team-sheet downloader.
    static inline DownloadedSheet publishedSheets;

    const ExhibitionCountryData* find(ExhibitionCountry country) const;
    /// The sheet text: a non-empty download (`downloaded`, else the published sheets) wins, else the
    /// built-in sheet; nothing without either.
    std::optional<std::string> GetJsonData(ExhibitionCountry country, const std::filesystem::path& contentRoot,
                                           const DownloadedSheet& downloaded = {}) const;
    std::string GetCountryFlag(ExhibitionCountry country) const;
    /// Exact comparison; UAE when no key matches.
    ExhibitionCountry GetExhibitionCountryType_For_Challege(const std::string& ChallengeDataKey) const;
    /// EVENT_STADIUM_DHRAMSHALA when no entry lists the scene.
    CutsceneType Get_StadiumCutScene(SceneName scene) const;
    /// Generic_Day for a venue without an entry, or one without that time of day.
    SceneName Get_Stadiumnames(StadiumTime time, StadiumType venue) const;
    /// 20 when the cut-scene has no entry.
    float GetProbabiltyOfCutscene(CutsceneType cutscene) const;
};

struct ExhibitionClubDataContainer {
    List<ExhibitionClubData> dataContiner;
    MQ_RECORD(ExhibitionClubDataContainer, dataContiner)

    const ExhibitionClubData* find(ExhibitionClubTeams club) const;
    std::optional<std::string> GetJsonFile(ExhibitionClubTeams club, const std::filesystem::path& contentRoot) const;
    std::string GetSpriteFromTeam(ExhibitionClubTeams club) const;
    std::string GetCountryFlag(ExhibitionClubTeams club) const { return GetSpriteFromTeam(club); }
};

/// Both team assets, as content/tables/Teams.json holds them.
struct TeamTables {
    ExhibitionCountryDataContainer countries;
    ExhibitionClubDataContainer clubs;
    MQ_RECORD(TeamTables, countries, clubs)

    static std::shared_ptr<TeamTables> load(const std::filesystem::path& contentRoot);
    /// The tables of the game's content folder, read once (null, and logged, when they do not read).
    static std::shared_ptr<const TeamTables> shared();
};

/// A squad sheet's text, by its content name (tables/<name>.json); nothing when missing.
std::optional<std::string> readSheet(const std::filesystem::path& contentRoot, const std::string& name);
/// The card ids of a sheet text; nothing when it does not parse.
std::optional<std::vector<std::string>> sheetCardIds(const std::string& text);

} // namespace model
