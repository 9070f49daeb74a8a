/*
 * Adds eight scenario types to the shared component registry, pairing each class with a string key
 * spelled like the class. The key is a separate literal, so renaming a class leaves the old key in
 * place until it is edited too.
 */
#include "modes/events/scenarios/screens/scenarios_module.h"

#include "modes/events/scenarios/screens/scenario_result.h"
#include "modes/events/scenarios/screens/scenario_screens.h"
#include "platform/scene/component_registry.h"

void registerScenariosModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<UiScreenScenario>("UiScreenScenario");
    r.add<ScenarioEventSlot>("ScenarioEventSlot");
    r.add<UiScreenScenario_Stages>("UiScreenScenario_Stages");
    r.add<ScenarioStageShieldSlot>("ScenarioStageShieldSlot");
    r.add<PopupScenarioStageReward>("PopupScenarioStageReward");
    r.add<UiScreenScenarioChallenge>("UiScreenScenarioChallenge");
    r.add<PopupScenarioEnergy>("PopupScenarioEnergy");
    r.add<UIScreenProgressionResult>("UIScreenProgressionResult");
}
