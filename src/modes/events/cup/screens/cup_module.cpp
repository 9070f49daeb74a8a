/*
 * Hands the shared component registry one entry per component class of the cup and live-event
 * screens, each under a string key spelled exactly like its class; it registers types only and
 * opens no screen, so it is plain start-up wiring.
 */
#include "modes/events/cup/screens/cup_module.h"

#include "modes/events/cup/screens/cup_result_screen.h"
#include "modes/events/cup/screens/cup_screen.h"
#include "platform/scene/component_registry.h"

void registerCupModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<UIScreenVAZMode>("UIScreenVAZMode");
    r.add<UiVAZMatchSelection>("UiVAZMatchSelection");
    r.add<UiVAZChallenge>("UiVAZChallenge");
    r.add<VAZChallengeSlot>("VAZChallengeSlot");
    r.add<UiVAZTeamSelection>("UiVAZTeamSelection");
    r.add<PopupAsiaCupReward>("PopupAsiaCupReward");
    r.add<PopupVAZIntro>("PopupVAZIntro");
    r.add<UiScreenLiveEventSelection>("UiScreenLiveEventSelection");
    r.add<UIIPLResultScreen>("UIIPLResultScreen");
    r.add<VAZResultViewTab>("VAZResultViewTab");
}
