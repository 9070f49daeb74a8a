// The home screen's event banners: which timed modes are live.

#include "foundation/container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/competition_windows.h"
#include "ui/menus/main_menu.h"

// Works out one flag for each position of the authored priority list and raises the event last, so
// that listeners read a finished map. League and score follow their windows and are not live
// without a container; the other four named modes are live at all times, and anything else is not.
void UIScreenMainMenu::UpdateDynamicEventData() {
    const model::Container* c = containerOf(_UiScreeenHolder);
    for (int k = 0; k < static_cast<int>(dynaminModePriority.size()); ++k) {
        bool live = false;
        switch (dynaminModePriority[k]) {
        case DynaminMode::LEAGUE:
            live = c && competition::IsLeagueStarted(*c);
            break;
        case DynaminMode::SCORE:
            live = c && competition::IsScoreStarted(*c);
            break;
        case DynaminMode::TOURNAMENT:
        case DynaminMode::SCENARIOS:
        case DynaminMode::EXHIBITION:
        case DynaminMode::WAGER:
            live = true;
            break;
        default:
            break;
        }
        dynamicEventActive[k] = live;
    }
    EventCheckCompletion();
}
