#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/matchmaking_reply.h"
#include "teams/model/team_data.h"

namespace {

const char* const kGuestSide = "GUEST";
// The innings titles' stand-ins for a player without a name.
const char* const kGuestInnings = "GUE";
const char* const kUserInnings = "USER";

// Turns an absent text into an empty string, so callers need to test for emptiness only.
std::string text(const Text& t) { return t.value_or(""); }

const model::User* userOf(const model::Container* c) { return c && c->user ? c->user.get() : nullptr; }

// The returned pointer refers into the container's response, so it is valid only as long as that
// response is neither replaced nor destroyed.
const model::MatchMakingOpponentResponse::Opponent* opponentOf(const model::Container* c) {
    return c && c->opponentResponse && c->opponentResponse->opponent ? &*c->opponentResponse->opponent : nullptr;
}

// Here and in the functions below, opponent set to true selects the other side and false the
// user's own.
const model::TournaMentTeamData* tournamentSide(const model::Container* c, bool opponent) {
    if (!c || !c->_TournamentDataContainer_Ref) return nullptr;
    const auto& side = opponent ? c->_TournamentDataContainer_Ref->_TournamentOppTeam
                                : c->_TournamentDataContainer_Ref->_TournamentUserTeam;
    return side ? &*side : nullptr;
}

std::string userName(const model::Container* c) {
    const model::User* user = userOf(c);
    return user ? text(user->username) : "";
}

std::string opponentName(const model::Container* c) {
    const auto* opponent = opponentOf(c);
    return opponent ? text(opponent->username) : "";
}

// An absent name and an empty one get the same fallback, because text() has already merged the two
// cases.
std::string orElse(std::string name, const char* fallback) { return name.empty() ? fallback : name; }

// The team table's name wins, even when it is empty; the built-in list serves only when the tables
// or the row are missing.
std::string countryName(ExhibitionCountry country) {
    auto tables = model::TeamTables::shared();
    const model::ExhibitionCountryData* row = tables ? tables->countries.find(country) : nullptr;
    return row ? text(row->name) : Constants::GetExhibitionCountryName(static_cast<int>(country));
}

} // namespace

// A tournament is tested first because its sides come from the tournament container, whatever the
// global mode flags say. A missing side gives an empty name here, not the guest name.
std::string ExhibitionMatchHandler::SideName(const model::ExhibitionChallengeData* setup,
                                             const model::Container* container, bool opponent) {
    if (setup && setup->_ExhibitionType == ExhibitionType::TOURNAMENT) {
        const model::TournaMentTeamData* side = tournamentSide(container, opponent);
        return side ? text(side->name) : "";
    }
    if (Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER) {
        if (!setup) return "";
        // The country flag is global, whereas the innings titles read isCountryTypeMatch from the
        // setup.
        if (Constants::IS_EXHIBITION_COUNTRY)
            return Constants::GetExhibitionCountryName(
                static_cast<int>(opponent ? setup->oppCountryType : setup->ourCountryType));
        return Constants::GetExhibitionclubName(static_cast<int>(opponent ? setup->oppClubType : setup->ourClubType));
    }
    // Reached for a match between two players; no setup is needed, as both names come from the
    // container.
    return orElse(opponent ? opponentName(container) : userName(container), kGuestSide);
}

std::string ExhibitionMatchHandler::SideFlag(const model::ExhibitionChallengeData* setup,
                                             const model::Container* container, bool opponent) {
    if (setup && setup->_ExhibitionType == ExhibitionType::TOURNAMENT) {
        const model::TournaMentTeamData* side = tournamentSide(container, opponent);
        return side ? text(side->clubFlag) : "";
    }
    if (Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER) {
        auto tables = model::TeamTables::shared();
        if (!setup || !tables) return "";
        if (Constants::IS_EXHIBITION_COUNTRY)
            return tables->countries.GetCountryFlag(opponent ? setup->oppCountryType : setup->ourCountryType);
        return tables->clubs.GetCountryFlag(opponent ? setup->oppClubType : setup->ourClubType);
    }
    // Player logos are not looked up in the team tables: the sprite is derived from the logo and
    // its type.
    if (opponent) {
        const auto* o = opponentOf(container);
        return o ? StateController::GetSpriteFromTeamName(o->logo, o->logo_type) : "";
    }
    const model::User* user = userOf(container);
    return user ? StateController::GetSpriteFromTeamName(user->logo, user->logo_type) : "";
}

// Any index other than 0 means the second innings. The result points into the snapshot, and the
// next UpdateCurrentState replaces the list it points into, so it must not be kept.
const InningData* ExhibitionMatchHandler::storedInnings(int inningsIndex) const {
    if (inningsIndex != 0) return GetSecondInningData();
    return snapshot_ && !snapshot_->innings.empty() ? &snapshot_->innings[0] : nullptr;
}

// The role comes from the stored innings, not from the current global mode, so the title of the
// first innings stays right after the sides have changed over.
std::string ExhibitionMatchHandler::GetBattingTeamName(int inningsIndex) const {
    const InningData* innings = storedInnings(inningsIndex);
    const model::ExhibitionChallengeData* d = setup();
    if (!innings || !d) return "";
    // The user bowled in this innings: the opponent batted.
    const bool oppBats = innings->isBowlingMode;
    const model::Container* c = container();
    if (d->_ExhibitionType == ExhibitionType::TOURNAMENT) {
        const model::TournaMentTeamData* side = tournamentSide(c, oppBats);
        return side ? text(side->name) : "";
    }
    if (d->isPvPMatch) return oppBats ? orElse(opponentName(c), kGuestInnings) : orElse(userName(c), kUserInnings);
    if (d->isCountryTypeMatch) return countryName(oppBats ? d->oppCountryType : d->ourCountryType);
    return Constants::GetExhibitionclubName(static_cast<int>(oppBats ? d->oppClubType : d->ourClubType));
}

// The mirror of GetBattingTeamName, and the two must stay opposite. With isBowlingMode true for
// innings 0, this gives the user's side and the other gives the opponent's.
std::string ExhibitionMatchHandler::GetBowlingTeamName(int inningsIndex) const {
    const InningData* innings = storedInnings(inningsIndex);
    const model::ExhibitionChallengeData* d = setup();
    if (!innings || !d) return "";
    const bool userBowls = innings->isBowlingMode;
    const model::Container* c = container();
    if (d->_ExhibitionType == ExhibitionType::TOURNAMENT) {
        // The helper asks for the opponent, hence the negation: when the user bowls, false selects
        // his own side.
        const model::TournaMentTeamData* side = tournamentSide(c, !userBowls);
        return side ? text(side->name) : "";
    }
    if (d->isPvPMatch) return userBowls ? orElse(userName(c), kUserInnings) : orElse(opponentName(c), kGuestInnings);
    if (d->isCountryTypeMatch) return countryName(userBowls ? d->ourCountryType : d->oppCountryType);
    return Constants::GetExhibitionclubName(static_cast<int>(userBowls ? d->ourClubType : d->oppClubType));
}
