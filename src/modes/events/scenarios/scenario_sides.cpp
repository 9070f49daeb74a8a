/*
 * Keeps one process-wide Sides value and hands out mutable references to its members, so writers
 * and readers share it.
 */
#include "modes/events/scenarios/scenario_sides.h"

#include "platform/core/reset.h"

namespace {
struct Sides {
    ExhibitionCountry user = ExhibitionCountry::India;
    ExhibitionCountry opp = ExhibitionCountry::Australia;
    SceneName stadium = SceneName::LORDS_BAKE;
};
Sides& sides() {
    static Sides s;
    // The static makes the reset hook register once, on first access, however often sides() runs.
    static const bool registered = mq::onProcessReset([] { s = {}; });
    (void)registered;
    return s;
}
} // namespace

ExhibitionCountry& ScenarioSides::_Scenario_User_Country() { return sides().user; }
ExhibitionCountry& ScenarioSides::_Scenario_Opp_Country() { return sides().opp; }
SceneName& ScenarioSides::_Scenario_CurrStadium() { return sides().stadium; }
