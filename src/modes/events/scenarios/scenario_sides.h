#pragma once
// The two sides of a scenario challenge, as the challenge screen publishes them for the
// match scene: the flags and names of a scenario match come from here. They keep their
// values after the screen closes, until the process state is reset.

#include "foundation/game_enums.h"

struct ScenarioSides {
    static ExhibitionCountry& _Scenario_User_Country();
    static ExhibitionCountry& _Scenario_Opp_Country();
};
