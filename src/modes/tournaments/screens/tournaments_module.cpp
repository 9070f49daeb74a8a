/*
 * Enters the tournament screens, popups and helper components in the shared component registry,
 * each under a string key equal to its class name.
 */
#include "modes/tournaments/screens/tournaments_module.h"

#include "modes/tournaments/screens/tournament_pack_lock.h"
#include "modes/tournaments/screens/tournament_results.h"
#include "modes/tournaments/screens/tournament_screens.h"
#include "platform/scene/component_registry.h"

void registerTournamentsModule() {
    // Taken by reference, so the entries go into the shared registry and not into a copy that is
    // lost on return.
    auto& r = mq::ComponentRegistry::shared();
    // The compiler does not check the key against the type: renaming a class leaves its string as
    // it was, and lookups by the new name would then miss.
    r.add<UIScreenTournamentSelect>("UIScreenTournamentSelect");
    r.add<UIScreenTournamentCreate>("UIScreenTournamentCreate");
    r.add<UIScreenTournamentsMain>("UIScreenTournamentsMain");
    r.add<UIScreenTournamentStanding>("UIScreenTournamentStanding");
    r.add<UIScreenTournamentFixture>("UIScreenTournamentFixture");
    r.add<UIScreenTournamentPlayOff>("UIScreenTournamentPlayOff");
    r.add<TournamentPlayOffSlotScript>("TournamentPlayOffSlotScript");
    r.add<UIScreenTournamentStats>("UIScreenTournamentStats");
    r.add<UIScreenTournamentTrophy>("UIScreenTournamentTrophy");
    r.add<TournamentNewsPopup>("TournamentNewsPopup");
    r.add<PopupWorldCup>("PopupWorldCup");
    r.add<PopupSimulateMatch>("PopupSimulateMatch");
    r.add<TournamentEditSquad>("TournamentEditSquad");
    r.add<PopupAsiaCupRewardClaim2020>("PopupAsiaCupRewardClaim2020");
    r.add<TournamentRewardClaimOpener>("TournamentRewardClaimOpener");
    r.add<TournamentPackSelectionHandler>("TournamentPackSelectionHandler");
}
