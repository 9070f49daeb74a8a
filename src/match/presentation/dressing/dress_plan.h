#pragma once
// What both sides wear in a match, by game mode: the jerseys of the batting and the
// fielding side, the match ball, the bats and the two sides' flags on the stadium, each
// as the address of its art. The user's and the opponent's customisation in the matches
// between users, the national kits against the computer, in the scenarios and in the
// cup's chases, and the
// clubs' kits in a tournament. The plan is worked out from plain inputs, so that the
// rules can be read (and tested) apart from the scene that wears them.

#include "foundation/game_enums.h"
#include "foundation/user.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace model {
struct CustomisationCatalogue;
struct TornamentDataHolderScriptable;
struct TornamentData_IPLTOURNAMENT;
} // namespace model

namespace match {

/// A customisation item as a user wears it: its Index and its class (0 standard, 1 premium, 2 special).
struct WornItem {
    int index = 0;
    int itemClass = 0;
};

/// The kit a user (or an opponent) chose.
struct WornKit {
    WornItem jersey, ball, bat, flag;
};

struct DressInputs {
    GameMode mode = GameMode::EXHIBITION_MATCH;
    /// The user's side fields and the opponent bats.
    bool userBowls = false;
    /// The exhibition is a tournament's match.
    bool tournament = false;
    bool vsComputer = true;
    bool offline = false;
    /// The graphics level, 0 low .. 3 ultra high.
    int quality = 1;
    ExhibitionCountry userCountry = ExhibitionCountry::India, opponentCountry = ExhibitionCountry::India;
    ExhibitionTournamentClubTeams userClub = ExhibitionTournamentClubTeams::VAZ_DELHI,
                                  opponentClub = ExhibitionTournamentClubTeams::VAZ_DELHI;
    WornKit user, opponent;
    std::vector<model::CustomAppearancePattern> boughtBats;
    /// The tournament being played, its run and the index of its fixture now (for the one
    /// club with a special kit set), and the special jersey chosen before in this run.
    TournamentType tournamentType = TournamentType::VAZ_Round_Robin;
    const model::TornamentData_IPLTOURNAMENT* tournamentRun = nullptr;
    int fixture = -1;
    std::optional<std::string> earlierSpecialJersey;
};

MQ_ENUM(DressPath, Nothing, Customisation, NationalKit, Tournament)

/// Art addresses; an empty one leaves what the scene wears as it is.
struct DressPlan {
    DressPath path = DressPath::Nothing;
    std::string battingJersey, fieldingJersey, ball, bat, ownFlag, otherFlag;
    /// The special kit's jersey worn in this match, to be kept for the run; empty when none.
    std::string specialJersey;
};

/// The plan of a dressing pass. `draw(n)` gives a uniform integer in [0, n).
DressPlan planDressing(const DressInputs& in, const model::CustomisationCatalogue& catalogue,
                       const model::TornamentDataHolderScriptable* tournaments, const std::function<int(int)>& draw);

/// The jersey's art for a worn jersey: premium for class 1, the standard catalogue for
/// every other class.
std::string jerseyOf(const model::CustomisationCatalogue& catalogue, WornItem jersey);

} // namespace match
