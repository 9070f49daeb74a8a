/*
 * Works out which two national sides are playing from the global game mode and the global team
 * selections. sideCountries chooses the source by mode: the scenario's own record, the cup
 * selection, the score-chase selection, or else the controller's exhibition set-up. Cup teams go
 * through a fixed switch, while score-chase sides are matched by spelling. Nothing is kept between
 * calls, so an answer holds only until the mode or a selection changes.
 */
#include "match/engine/match_sides.h"

#include "foundation/constants.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/scenarios/scenario_sides.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "platform/core/enum.h"

#include <cctype>
#include <string>
#include <string_view>

namespace match {

namespace {

/// A name without its underscores, in capitals: the two country lists spell their sides differently.
std::string plainName(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != '_') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Both names are reduced by plainName before they are compared, so Sri_Lanka and SRILANKA would
// match. A side without a counterpart comes back empty.
std::optional<ExhibitionCountry> scoreCountry(Countries side) {
    const std::string want = plainName(mq::enumName(side));
    for (ExhibitionCountry c : mq::enumValues<ExhibitionCountry>())
        if (plainName(mq::enumName(c)) == want) return c;
    return std::nullopt;
}

} // namespace

ExhibitionCountry cupCountry(VAZTeams team) {
    switch (team) {
    case VAZTeams::Afghanistan:
        return ExhibitionCountry::Afghanistan;
    case VAZTeams::Bangladesh:
        return ExhibitionCountry::Bangladesh;
    case VAZTeams::Pakistan:
        return ExhibitionCountry::Pakistan;
    case VAZTeams::Sri_Lanka:
        return ExhibitionCountry::Sri_Lanka;
    case VAZTeams::Hong_Kong:
        return ExhibitionCountry::Hong_Kong;
    // Both leave the switch for the shared return, so no selection also gives a valid country.
    case VAZTeams::India:
    case VAZTeams::NONE:
        break;
    }
    return ExhibitionCountry::India;
}

SideCountries sideCountries(const StateController* controller) {
    switch (Constants::CURR_GAME_MODE) {
    case GameMode::SCENARIO:
        // A scenario's sides are the challenge's, whatever the last exhibition set up.
        return {ScenarioSides::_Scenario_User_Country(), ScenarioSides::_Scenario_Opp_Country()};
    case GameMode::ASIA_CUP_2018:
        return {cupCountry(Constants::SELECTED_VAZ_HOME_TEAM), cupCountry(Constants::SELECTED_VAZ_RIVAL_TAEM)};
    case GameMode::Score:
        return {scoreCountry(Constants::SELECTED_HOME_COUNTRY), scoreCountry(Constants::SELECTED_RIVAL_COUNTRY)};
    default:
        break;
    }
    // Without a controller, its data or an exhibition set-up, both sides stay empty.
    if (controller && controller->_GameData && controller->_GameData->exhibitionChallengeData) {
        const auto& setUp = *controller->_GameData->exhibitionChallengeData;
        return {setUp.ourCountryType, setUp.oppCountryType};
    }
    return {};
}

} // namespace match
