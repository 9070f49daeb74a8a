/*
 * Answers lookups over the team tables read from Teams.json: squad sheet text, flags, stadium
 * scenes and cut-scene odds. Each lookup goes through findFirst, which scans an optional list in
 * authored order, and the public methods turn a miss into a default value or an empty optional.
 * Country sheets may come from a download before the built-in file, while club sheets come from
 * the content folder alone. TeamTables::shared keeps one loaded copy for the current content root,
 * and sheetCardIds turns a sheet's text into card ids.
 */
#include "teams/model/team_data.h"

#include "platform/scene/assets.h"

#include "foundation/json_parser.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::TeamTables)
MQ_RECORD_IMPL(model::ExhibitionCountryJsonFormat)
MQ_RECORD_IMPL(model::ExhibitionClubJsonFormat)

namespace model {

namespace {
// Stands in only for a cut-scene that has no entry; an entry whose _Perc is 0 still yields 0.
constexpr float kDefaultCutsceneChance = 20;

// The result points into the list itself, so it holds only while the tables live and the list is
// not changed. An absent list and a list without a match both give null, and of duplicate entries
// the earliest wins.
template <class L, class F>
auto findFirst(const L& list, F&& matches) -> decltype(&list->front()) {
    if (!list) return nullptr;
    for (const auto& entry : *list)
        if (matches(entry)) return &entry;
    return nullptr;
}
} // namespace

const ExhibitionCountryData* ExhibitionCountryDataContainer::find(ExhibitionCountry country) const {
    return findFirst(countryData, [&](const auto& c) { return c.countryType == country; });
}

std::optional<std::string> ExhibitionCountryDataContainer::GetJsonData(ExhibitionCountry country,
                                                                       const std::filesystem::path& contentRoot,
                                                                       const DownloadedSheet& downloaded) const {
    auto entry = find(country);
    if (!entry) return std::nullopt;
    // The choice depends on whether the caller passed a function, not on what it returns: when a
    // passed function has no sheet, the built-in file is next and publishedSheets is not asked.
    const DownloadedSheet& source = downloaded ? downloaded : publishedSheets;
    if (source && entry->jsonFilePath && !entry->jsonFilePath->empty()) {
        auto text = source(*entry->jsonFilePath);
        // An empty download counts as none, so it cannot hide the built-in sheet.
        if (text && !text->empty()) {
            mq::log::debug("getting from updated data");
            return text;
        }
    }
    if (!entry->jsonFile) return std::nullopt;
    mq::log::debug("getting from text data");
    return readSheet(contentRoot, *entry->jsonFile);
}

std::string ExhibitionCountryDataContainer::GetCountryFlag(ExhibitionCountry country) const {
    auto entry = find(country);
    return entry ? textOr(entry->countryFlag) : "";
}

ExhibitionCountry ExhibitionCountryDataContainer::GetExhibitionCountryType_For_Challege(const std::string& key) const {
    auto entry = findFirst(_ExhibitionCountryData_ForChallenge_Data,
                           [&](const auto& c) { return textOr(c._ForChallenge_Key) == key; });
    return entry ? entry->countryType : ExhibitionCountry::UAE;
}

CutsceneType ExhibitionCountryDataContainer::Get_StadiumCutScene(SceneName scene) const {
    // A scene listed under two entries takes the cut-scene of the earlier one.
    auto entry = findFirst(StadiumCutSceneContainerList, [&](const auto& c) {
        return c._SceneNameList &&
               std::find(c._SceneNameList->begin(), c._SceneNameList->end(), scene) != c._SceneNameList->end();
    });
    return entry ? entry->_CutsceneType : CutsceneType::EVENT_STADIUM_DHRAMSHALA;
}

SceneName ExhibitionCountryDataContainer::Get_Stadiumnames(StadiumTime time, StadiumType venue) const {
    // Two steps: the venue's entry, then the time of day inside it. Only the first entry for a
    // venue is searched, so a time held by a second entry for the same venue still gives
    // Generic_Day.
    auto entry = findFirst(_StadiumWeatherContainerList, [&](const auto& w) { return w._StadiumType == venue; });
    if (!entry) return SceneName::Generic_Day;
    auto scene =
        findFirst(entry->_StadiumWeather_StadiumContainer, [&](const auto& s) { return s._StadiumTime == time; });
    return scene ? scene->_SceneName : SceneName::Generic_Day;
}

float ExhibitionCountryDataContainer::GetProbabiltyOfCutscene(CutsceneType cutscene) const {
    auto entry =
        findFirst(_CutsceneTypePercentageContainer, [&](const auto& c) { return c._CutsceneType == cutscene; });
    return entry ? entry->_Perc : kDefaultCutsceneChance;
}

const ExhibitionClubData* ExhibitionClubDataContainer::find(ExhibitionClubTeams club) const {
    return findFirst(dataContiner, [&](const auto& c) { return c.clubType == club; });
}
std::optional<std::string> ExhibitionClubDataContainer::GetJsonFile(ExhibitionClubTeams club,
                                                                    const std::filesystem::path& contentRoot) const {
    auto entry = find(club);
    if (!entry || !entry->jsonFile) return std::nullopt;
    return readSheet(contentRoot, *entry->jsonFile);
}
std::string ExhibitionClubDataContainer::GetSpriteFromTeam(ExhibitionClubTeams club) const {
    auto entry = find(club);
    return entry ? textOr(entry->clubFlag) : "";
}

std::shared_ptr<TeamTables> TeamTables::load(const std::filesystem::path& contentRoot) {
    auto path = contentRoot / "tables/Teams.json";
    auto text = parser::readTextFile(path);
    auto tables = std::make_shared<TeamTables>();
    // A file that cannot be read and one that does not parse end alike, logged and null, so a
    // half-filled table never reaches the caller.
    if (!text || !mq::fromJsonText(*text, *tables)) {
        mq::log::error("{}", parser::tableError(path, text, "team tables"));
        return nullptr;
    }
    return tables;
}

std::optional<std::string> readSheet(const std::filesystem::path& contentRoot, const std::string& name) {
    // The name may carry a subfolder: "squads/x" reads tables/squads/x.json under the content
    // root.
    return parser::readTextFile(contentRoot / "tables" / (name + ".json"));
}

std::optional<std::vector<std::string>> sheetCardIds(const std::string& text) {
    ExhibitionClubJsonFormat sheet;
    // A sheet that parses but has no cardid list is treated like one that does not parse.
    if (!mq::fromJsonText(text, sheet) || !sheet.cardid) return std::nullopt;
    return *sheet.cardid;
}

std::shared_ptr<const TeamTables> TeamTables::shared() {
    static std::filesystem::path root;
    static std::shared_ptr<const TeamTables> tables;
    // Reads again when the content root has changed, and also after a failed load, because tables
    // is then still null. Callers holding the earlier pointer keep the old tables alive.
    if (!tables || root != mq::Assets::shared().root()) {
        root = mq::Assets::shared().root();
        tables = load(root);
    }
    return tables;
}

} // namespace model
