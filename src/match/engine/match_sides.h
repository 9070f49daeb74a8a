#pragma once
// The national sides of the running match, as each mode names them: a scenario challenge's
// two countries, a cup chase's, a score chase's, else the exhibition's set-up. The kits the
// sides wear are chosen from these, for the figures built on the field and for the dressing.

#include "foundation/game_enums.h"

#include <optional>

class StateController;

namespace match {

struct SideCountries {
    std::optional<ExhibitionCountry> user, opponent;

    /// The side in the field: the user's while he bowls, else his opponent's.
    std::optional<ExhibitionCountry> fielding(bool userBowls) const { return userBowls ? user : opponent; }
};

/// The countries of both sides for the mode in force; a side that no record names is left empty.
SideCountries sideCountries(const StateController* controller);

/// A cup chase's side as a national side; India for none.
ExhibitionCountry cupCountry(VAZTeams team);

} // namespace match
