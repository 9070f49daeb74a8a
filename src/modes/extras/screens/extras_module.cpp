/*
 * Adds eight types to the shared component registry: the extras screen, the profile, and the match
 * history, statistics, games service and result views. Each key is a hand-written string equal to
 * the class name, so both must be changed together.
 */
#include "modes/extras/screens/extras_module.h"

#include "modes/extras/screens/extras_screen.h"
#include "modes/extras/screens/games_service_views.h"
#include "modes/extras/screens/idle_screens.h"
#include "modes/extras/screens/match_history.h"
#include "modes/extras/screens/player_stats.h"
#include "platform/scene/component_registry.h"

void registerExtrasModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<UIScreenExtras>("UIScreenExtras");
    r.add<UIExtraUserProfile>("UIExtraUserProfile");
    r.add<UIScreenMatchHistory>("UIScreenMatchHistory");
    r.add<MatchHistoryButtonContainer>("MatchHistoryButtonContainer");
    r.add<PopUpPlayerStats>("PopUpPlayerStats");
    r.add<PopupGamesServiceView>("PopupGamesServiceView");
    r.add<UIScreenPlayerStats>("UIScreenPlayerStats");
    r.add<UIScreenResultScene>("UIScreenResultScene");
}
