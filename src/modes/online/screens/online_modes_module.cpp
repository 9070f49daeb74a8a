#include "modes/online/screens/online_modes_module.h"

#include "modes/online/screens/exhibition_result.h"
#include "modes/online/screens/exhibition_setup.h"
#include "modes/online/screens/opponent_search.h"
#include "modes/online/screens/saved_match.h"
#include "modes/online/screens/saved_match_panel.h"
#include "modes/online/screens/wager_bet_popup.h"
#include "platform/scene/component_registry.h"

void registerOnlineModesModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<UIScreenExhibitionMatch>("UIScreenExhibitionMatch");
    r.add<UIExhibitionMatchOverPanel>("UIExhibitionMatchOverPanel");
    r.add<UIScreenExhibitionResult>("UIScreenExhibitionResult");
    r.add<PopupExhibitionMatchConflict>("PopupExhibitionMatchConflict");
    r.add<MainMenuExhibitionHandler>("MainMenuExhibitionHandler");
    r.add<DisplayExihitionData>("DisplayExihitionData");
    r.add<PopupWagerSystem>("PopupWagerSystem");
    r.add<WagerSlotScript>("WagerSlotScript");
    r.add<OpponentSearchingPopup>("OpponentSearchingPopup");
    r.add<UIScreenOpponentFinding>("UIScreenOpponentFinding");
}
