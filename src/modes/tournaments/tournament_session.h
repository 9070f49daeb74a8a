#pragma once
// The tournament that the screens work on: the data holder's current tournament of the
// current type, its three save slots, its creation and deletion, the line-ups of a type,
// and the flag that asks the hub for the end-of-tournament news. Damaged files count as
// absent: a tournament, a match or a squad file that does not read leaves an empty slot
// or a clean start, never a crash.

#include "foundation/card.h"
#include "foundation/container.h"
#include "modes/online/model/exhibition_match_data.h"
#include "modes/tournaments/model/tournament_records.h"
#include "modes/tournaments/tournament_simulation.h"

#include <optional>
#include <string>
#include <vector>

namespace tournaments {

constexpr int kSlots = 3;
using Side = ExhibitionTournamentClubTeams;
using Fixture = model::MatchData_IPLTOURNAMENT;

/// Calls `f` with the holder's current tournament of the current type (either form); false,
/// and nothing called, for a type of neither form or without one loaded.
template <class F>
bool visitCurrent(model::Container& c, F&& f) {
    const TournamentType type = c._CurrTournamentType;
    if (model::isLeagueForm(type) && c._Curr_TornamentData_IPLTOURNAMENT) {
        f(*c._Curr_TornamentData_IPLTOURNAMENT);
        return true;
    }
    if (model::isCupForm(type) && c._Curr_Tournament_WorldCup) {
        f(*c._Curr_Tournament_WorldCup);
        return true;
    }
    return false;
}

/// Whether slot `slot` of the type holds a tournament that reads.
bool slotUsed(TournamentType type, int slot);
/// The used slots of a type, in slot order.
std::vector<int> usedSlots(TournamentType type);
/// Loads the slot's tournament into the holder's current field of its form; false when it does not read.
bool loadSlot(model::Container& c, TournamentType type, int slot);
/// Saves the holder's current tournament in its slot.
bool saveCurrent(model::Container& c);
/// The running user match of the slot, when one is saved and reads.
std::optional<model::ExhibitionMatchData> savedMatch(TournamentType type, int slot);

/// Creates a tournament of the type for the side and overs in the first free slot: a copy of
/// the template with its statistics set up, saved, read back, advanced to the user's first
/// fixture and saved again. The slot, or -1 when every slot is used or the save failed.
int createTournament(model::Container& c, TournamentType type, Side side, int overs, model::FixtureSimulator& sim);
/// Deletes the slot's tournament, its running match, and empties its line-up.
void deleteSlot(TournamentType type, int slot);

/// The side's squad sheet as catalogue cards, the first `count` (all with -1).
std::vector<model::CardRef> sheetCards(const model::Container& c, Side side, int count = -1);
/// The slot's playing eleven of the type: the saved one when it is 11 distinct cards of the
/// side's sheet, else the sheet's first eleven (saved back). `bench` gets the rest of the sheet.
std::vector<model::CardRef> LoadSquad(const model::Container& c, TournamentType type, int slot, Side side,
                                      std::vector<model::CardRef>* bench = nullptr);
/// Saves the slot's eleven by card id.
void SaveSquadOnDisk(TournamentType type, int slot, const std::vector<model::CardRef>& eleven);

/// The league form keeps the news flag in a preference per slot, the cup form in the record.
bool newsPending(model::Container& c, int slot);
void setNewsPending(model::Container& c, int slot, bool pending);
const char* newsPreference(int slot);

/// A sentence in the language in force, its {0}, {1}... filled in; the English pattern where
/// no table is loaded.
std::string phrase(std::string_view key, std::string_view english, const std::vector<std::string>& values);
/// "<winner> beat <loser> by <margin> Runs / Wickets", or "<side 1> tied with <side 2>".
std::string resultText(const model::TornamentDataHolderScriptable& a, const Fixture& f, bool withMargin = true);
/// The side's display name, in the language in force unless asked for the English that a
/// saved match keeps.
std::string sideName(const model::TornamentDataHolderScriptable& a, Side side, bool inLanguage = true);

/// The screens' titles by type.
std::string hubTitle(TournamentType type);

} // namespace tournaments
