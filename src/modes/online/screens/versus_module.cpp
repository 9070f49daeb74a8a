/*
 * Enters five screen classes in the shared component registry, each under a string equal to its
 * class name. The string does not follow a renamed class, so the two have to be changed together.
 */
#include "modes/online/screens/versus_module.h"

#include "modes/online/screens/exhibition_opponent.h"
#include "modes/online/screens/match_making.h"
#include "modes/online/screens/score_mode.h"
#include "modes/online/screens/score_mode_result.h"
#include "modes/online/screens/wager_result.h"
#include "platform/scene/component_registry.h"

void registerVersusModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<UIScreenMatchMaking>("UIScreenMatchMaking");
    r.add<UIScreenExhibitionOpponentFinding>("UIScreenExhibitionOpponentFinding");
    r.add<UIScreenWagerResult>("UIScreenWagerResult");
    r.add<UIScreenScoreMode>("UIScreenScoreMode");
    r.add<UIScreenScoreModeResultScene>("UIScreenScoreModeResultScene");
}
