/*
 * Works out the name and the flag or logo of both sides from the game mode. Online modes take them
 * from the two user records, the cup and the scenario from the selected teams, and an exhibition
 * from its setup, which branches again by kind of match. Two tables read from the content folder
 * supply badges and abbreviations, and they are cached here between calls. Missing data leads to
 * empty strings, or to a guest name in a match between two players, so a caller gets a usable pair
 * of sides in any mode.
 */
#include "ui/match/match_teams.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/json_parser.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/events/scenarios/scenario_sides.h"
#include "modes/online/model/matchmaking_reply.h"
#include "modes/tournaments/model/tournament_records.h"
#include "platform/core/log.h"
#include "platform/scene/assets.h"
#include "teams/model/team_data.h"
#include "ui/framework/ui_text.h"
#include "ui/match/ui_screen_hud.h"

#include <memory>

namespace {

// Reloads when the content root changes, which replaces the old tables; a pointer from an earlier
// call should therefore not be kept across such a change. The result is null if the load gives
// nothing, and the next call then tries again, so users of the pointer test it first.
const model::TeamTables* teamTables() {
    static std::shared_ptr<model::TeamTables> tables;
    static std::filesystem::path loadedFrom;
    const std::filesystem::path root = mq::Assets::shared().root();
    if (!tables || loadedFrom != root) {
        tables = model::TeamTables::load(root);
        loadedFrom = root;
    }
    return tables.get();
}

/// The cup's team table (badges, sheets, kits), read once per content folder.
const model::VAZTeamDataContainer* cupTeams() {
    static std::shared_ptr<model::VAZTeamDataContainer> table;
    static std::filesystem::path loadedFrom;
    const std::filesystem::path root = mq::Assets::shared().root();
    if (!table || loadedFrom != root) {
        table = std::make_shared<model::VAZTeamDataContainer>();
        auto json = parser::readTextFile(root / "tables/VazTeams.json");
        // A failed read is logged but the table stays in place, and the root is recorded below all
        // the same. The error is thus logged once per root rather than on each call, and the
        // function never returns null, which is why read() uses the result without a test.
        if (!json || !mq::fromJsonText(*json, *table)) mq::log::error("tables/VazTeams.json: cannot be read");
        loadedFrom = root;
    }
    return table.get();
}

std::string text(const Text& t) { return t.value_or(""); }

std::string cut(const std::string& name, bool shortName) { return shortName ? UIScreenHUD::ShortName(name) : name; }

} // namespace

const model::TeamTables* MatchTeams::Tables() { return teamTables(); }

std::string MatchTeams::LogoSprite(int logo, int logoType) {
    return StateController::GetSpriteFromTeamName(logo, logoType);
}

// Both pointers may be null. The sides start out empty and a case fills in what it can find, so a
// mode without a case here returns empty names and flags.
MatchTeams MatchTeams::read(const StateController* controller, const model::Container* container, bool shortNames) {
    MatchTeams teams;
    const model::User* user = container && container->user ? container->user.get() : nullptr;
    const auto* opponent = container && container->opponentResponse && container->opponentResponse->opponent
                               ? &*container->opponentResponse->opponent
                               : nullptr;
    const std::string userName = user ? text(user->username) : "";
    const std::string oppName = opponent ? text(opponent->username) : "";
    const GameMode mode = Constants::CURR_GAME_MODE;
    const model::ExhibitionChallengeData* setup = nullptr;
    // The setup in the running game's data comes first; the container's is the fallback when there
    // is no controller, no game data or no setup in it.
    if (controller && controller->_GameData) setup = controller->_GameData->exhibitionChallengeData.get();
    if (!setup && container && container->exhibitionData) setup = container->exhibitionData.get();

    switch (mode) {
    case GameMode::Score:
    case GameMode::WAGER_MATCH:
    case GameMode::LEAGUE:
        teams.own = {cut(userName, shortNames), user ? LogoSprite(user->logo, user->logo_type) : ""};
        teams.opp = {cut(oppName, shortNames), opponent ? LogoSprite(opponent->logo, opponent->logo_type) : ""};
        break;
    case GameMode::ASIA_CUP_2018: {
        const int home = static_cast<int>(Constants::state().SELECTED_VAZ_HOME_TEAM);
        const int rival = static_cast<int>(Constants::state().SELECTED_VAZ_RIVAL_TAEM);
        // The cup has its own abbreviations, so the short form is looked up by team number instead
        // of being cut from the full name.
        teams.own.name = shortNames ? Constants::GetVAZAbbrivation(home) : uiWords(Constants::GetVAZTeamName(home));
        teams.opp.name = shortNames ? Constants::GetVAZAbbrivation(rival) : uiWords(Constants::GetVAZTeamName(rival));
        // Each side's badge from the cup's own table.
        const model::VAZTeamDataContainer* cup = cupTeams();
        teams.own.flag = text(cup->GetSpriteFromTeam(static_cast<VAZTeams>(home)));
        teams.opp.flag = text(cup->GetSpriteFromTeam(static_cast<VAZTeams>(rival)));
        break;
    }
    case GameMode::SCENARIO: {
        // The challenge's sides, as its screen published them.
        const model::TeamTables* tables = teamTables();
        auto side = [&](ExhibitionCountry country) {
            Side s;
            const model::ExhibitionCountryData* row = tables ? tables->countries.find(country) : nullptr;
            // The full name comes from the constants and survives missing tables. The abbreviation
            // needs the country's row, so without one the short name is empty.
            s.name = shortNames ? (row ? text(row->abbrivationName) : "")
                                : uiWords(Constants::GetExhibitionCountryName(static_cast<int>(country)));
            s.flag = tables ? tables->countries.GetCountryFlag(country) : "";
            return s;
        };
        teams.own = side(ScenarioSides::_Scenario_User_Country());
        teams.opp = side(ScenarioSides::_Scenario_Opp_Country());
        break;
    }
    case GameMode::EXHIBITION_MATCH: {
        // Without a setup there is no telling which kind of exhibition this is, so both sides stay
        // empty.
        if (!setup) break;
        const model::TeamTables* tables = teamTables();
        // The type alone is not enough: without the tournament's data the match falls through to
        // the branches below and is named by the other flags of its setup. Inside, the two teams
        // are filled independently, so a missing one leaves just its own side empty.
        if (setup->_ExhibitionType == ExhibitionType::TOURNAMENT && container &&
            container->_TournamentDataContainer_Ref) {
            const auto& t = *container->_TournamentDataContainer_Ref;
            if (t._TournamentUserTeam)
                teams.own = {shortNames ? text(t._TournamentUserTeam->abbname) : text(t._TournamentUserTeam->name),
                             text(t._TournamentUserTeam->clubFlag)};
            if (t._TournamentOppTeam)
                teams.opp = {shortNames ? text(t._TournamentOppTeam->abbname) : text(t._TournamentOppTeam->name),
                             text(t._TournamentOppTeam->clubFlag)};
        } else if (setup->isPvPMatch) {
            auto named = [&](const std::string& n) {
                // An unnamed player still needs a label here. The short form is written out, so it
                // does not pass through cut().
                return n.empty() ? std::string(shortNames ? "GUE" : "GUEST") : cut(n, shortNames);
            };
            teams.own = {named(userName), user ? LogoSprite(user->logo, user->logo_type) : ""};
            teams.opp = {named(oppName), opponent ? LogoSprite(opponent->logo, opponent->logo_type) : ""};
        } else if (setup->isCountryTypeMatch) {
            auto side = [&](ExhibitionCountry country) {
                Side s;
                const model::ExhibitionCountryData* row = tables ? tables->countries.find(country) : nullptr;
                s.name = shortNames ? (row ? text(row->abbrivationName) : "")
                                    : uiWords(Constants::GetExhibitionCountryName(static_cast<int>(country)));
                s.flag = tables ? tables->countries.GetCountryFlag(country) : "";
                return s;
            };
            teams.own = side(setup->ourCountryType);
            teams.opp = side(setup->oppCountryType);
        } else {
            auto side = [&](ExhibitionClubTeams club) {
                Side s;
                // Unlike a country, a club gets its short name by cutting the full one; the table
                // serves only for the flag, and a missing table leaves the name unharmed.
                s.name = cut(Constants::GetExhibitionclubName(static_cast<int>(club)), shortNames);
                s.flag = tables ? tables->clubs.GetCountryFlag(club) : "";
                return s;
            };
            teams.own = side(setup->ourClubType);
            teams.opp = side(setup->oppClubType);
        }
        break;
    }
    default:
        break;
    }
    return teams;
}
