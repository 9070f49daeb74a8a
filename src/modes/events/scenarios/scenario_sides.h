#pragma once
// The two sides and the ground of a scenario challenge, as the challenge screen publishes
// them for the match scene: the flags, names, kits and stadium of a scenario match come
// from here. They keep their values after the screen closes, until the process state is
// reset.

#include "foundation/game_enums.h"

struct ScenarioSides {
    static ExhibitionCountry& _Scenario_User_Country();
    static ExhibitionCountry& _Scenario_Opp_Country();
    /// The stadium scene that the loader opens for a scenario match.
    static SceneName& _Scenario_CurrStadium();
};
