/*
 * Moves tournaments between their save slots and the holder, and turns their results into text.
 * Reads go through readSlot, which answers nothing for a slot that cannot be used; loadSlot puts
 * the record in the holder and notes its slot, and saveCurrent later writes to that noted slot, so
 * a load has to come before a save. Line-ups are kept apart from the tournaments, in one squad
 * record per type with an entry per slot, which is read, changed and written back whole.
 */
#include "modes/tournaments/tournament_session.h"

#include "foundation/constants.h"
#include "foundation/player_prefs_plus.h"
#include "platform/core/log.h"
#include "platform/ui/text/translations.h"

#include <algorithm>
#include <set>

namespace tournaments {

namespace {
int typeIndex(TournamentType t) { return static_cast<int>(t); }

// An idle slot, a failed read and a record without fixtures all give nullopt, so callers have a
// single case to test.
template <class T>
std::optional<T> readSlot(TournamentType type, int slot) {
    if (!Constants::IsTournamnentplaying(typeIndex(type), slot)) return std::nullopt;
    auto t = Constants::GetTournament<T>(typeIndex(type), slot);
    // A file that reads but holds no fixtures is as damaged as one that does not read.
    if (t && (!t->_MatchDataList || t->_MatchDataList->empty())) return std::nullopt;
    return t;
}

model::VAZ_TournamentSqaudClass freshSquads() {
    model::VAZ_TournamentSqaudClass s;
    for (int k = 0; k < kSlots; ++k) s._VAZ_TournamentSqaudClassContainerList->push_back({k, {}});
    return s;
}

// Falls back to fresh entries when nothing is saved, the read fails or the list is missing.
// Callers may therefore dereference the list without a check.
model::VAZ_TournamentSqaudClass readSquads(TournamentType type) {
    auto s = Constants::IsTournamnent_Sqaud_Saved(typeIndex(type))
                 ? Constants::GetTournament_Squad<model::VAZ_TournamentSqaudClass>(typeIndex(type))
                 : std::nullopt;
    if (!s || !s->_VAZ_TournamentSqaudClassContainerList) return freshSquads();
    return *s;
}

// Finds the slot's entry or appends an empty one. The reference points into the list of `s`, so it
// is valid while `s` lives and until the list grows again; callers change the entry and then save
// the whole record.
model::VAZ_TournamentSqaudClassContainer& entryOf(model::VAZ_TournamentSqaudClass& s, int slot) {
    auto& list = *s._VAZ_TournamentSqaudClassContainerList;
    for (auto& e : list)
        if (e._TournamentId == slot) return e;
    list.push_back({slot, {}});
    return list.back();
}
} // namespace

// Reads the whole tournament instead of asking for the flag alone, so a damaged file counts as
// free and createTournament can take its slot.
bool slotUsed(TournamentType type, int slot) {
    if (model::isLeagueForm(type)) return readSlot<model::TornamentData_IPLTOURNAMENT>(type, slot).has_value();
    if (model::isCupForm(type)) return readSlot<model::TornamentData_WC2019>(type, slot).has_value();
    return false;
}

std::vector<int> usedSlots(TournamentType type) {
    std::vector<int> used;
    for (int k = 0; k < kSlots; ++k)
        if (slotUsed(type, k)) used.push_back(k);
    return used;
}

// The type is set before the read and stays set when the read fails; the record and the slot
// indexes change only on success.
bool loadSlot(model::Container& c, TournamentType type, int slot) {
    c._CurrTournamentType = type;
    if (model::isLeagueForm(type)) {
        auto t = readSlot<model::TornamentData_IPLTOURNAMENT>(type, slot);
        if (!t) return false;
        c._Curr_TornamentData_IPLTOURNAMENT = std::make_shared<model::TornamentData_IPLTOURNAMENT>(std::move(*t));
    } else if (model::isCupForm(type)) {
        auto t = readSlot<model::TornamentData_WC2019>(type, slot);
        if (!t) return false;
        c._Curr_Tournament_WorldCup = std::make_shared<model::TornamentData_WC2019>(std::move(*t));
    } else {
        return false;
    }
    if (!c._TournamentDataContainer_Ref)
        c._TournamentDataContainer_Ref = std::make_shared<model::TournamentDataContainer>();
    // Tournament and match share one slot number. saveCurrent takes its target from the first of
    // these two.
    c._TournamentDataContainer_Ref->_Tournament_Save_Index = slot;
    c._TournamentDataContainer_Ref->_TournamentMatch_Save_Index = slot;
    return true;
}

// Without a data container the slot is 0. When visitCurrent finds no loaded tournament the lambda
// does not run, and `saved` stays false.
bool saveCurrent(model::Container& c) {
    const int slot = c._TournamentDataContainer_Ref ? c._TournamentDataContainer_Ref->_Tournament_Save_Index : 0;
    bool saved = false;
    visitCurrent(c, [&](auto& t) { saved = Constants::SaveTournament(typeIndex(c._CurrTournamentType), slot, t); });
    return saved;
}

std::optional<model::ExhibitionMatchData> savedMatch(TournamentType type, int slot) {
    if (!Constants::IsTournamnent_Match_Playing(typeIndex(type), slot)) return std::nullopt;
    auto m = Constants::GetTournament_Match<model::ExhibitionMatchData>(typeIndex(type), slot);
    // A match that reads but has no innings counts as absent, as a tournament without fixtures
    // does.
    if (m && m->innings.empty()) return std::nullopt;
    return m;
}

int createTournament(model::Container& c, TournamentType type, Side side, int overs, model::FixtureSimulator& sim) {
    const auto a = asset();
    if (!a) return -1;
    int slot = -1;
    // Stops at the first free slot: with 0 and 2 used, the loop ends with slot 1.
    for (int k = 0; k < kSlots && slot < 0; ++k)
        if (!slotUsed(type, k)) slot = k;
    if (slot < 0) return -1;
    // Takes the cloned template by value and returns it filled, so the asset's own template is
    // left as it was for the next tournament.
    auto make = [&](auto t, const List<model::TournamentStatPlayerData>& bats,
                    const List<model::TournamentStatPlayerData>& bowls) {
        t.initStatData(bats, bowls);
        t.InitTournament(side, overs);
        return t;
    };
    // May be null, in which case the league forms start from the empty list `none`. The cup forms
    // take their lists straight from the asset.
    const model::StatPlayerListForTournament* stats = a->GetStatPlayerListForTournament(type);
    const List<model::TournamentStatPlayerData> none = std::vector<model::TournamentStatPlayerData>{};
    bool saved = false;
    switch (type) {
    case TournamentType::VAZ_Round_Robin:
    case TournamentType::VAZ_2020:
    case TournamentType::PSL_2020: {
        const auto& templ = type == TournamentType::VAZ_Round_Robin ? a->_TornamentData_IPLTOURNAMENT
                            : type == TournamentType::VAZ_2020      ? a->_TornamentData_IPLTOURNAMENT_2020
                                                                    : a->_TornamentData_PSL2020;
        auto t = make(templ.Clone(), stats ? stats->_TournamentStatBatsmanList : none,
                      stats ? stats->_TournamentStatBowlerList : none);
        saved = Constants::SaveTournament(typeIndex(type), slot, t);
        break;
    }
    case TournamentType::WC_2019:
        saved = Constants::SaveTournament(
            typeIndex(type), slot,
            make(a->_TornamentData_WC2019.Clone(), a->TournamentStatBatsmanList, a->TournamentStatBowlerList));
        break;
    case TournamentType::ASIA_CUP_2020:
        saved =
            Constants::SaveTournament(typeIndex(type), slot,
                                      make(a->_TornamentData_ASIACUP2020.Clone(), a->_AsiacupTournamentStatBatsmanList,
                                           a->_AsiacupTournamentStatBowlerList));
        break;
    default:
        return -1;
    }
    mq::log::debug("{}", saved ? "Save Success 1" : "Save fail");
    // The new tournament has to be in the holder before it is advanced: TournamentSimulator adds
    // its statistics to the holder's current tournament, not to a record passed to it.
    if (!saved || !loadSlot(c, type, slot)) return -1;
    visitCurrent(c, [&](auto& t) { t.SimulateNextMatches(sim, -1); });
    saved = saveCurrent(c);
    mq::log::debug("{}", saved ? "Save Success 2" : "Save fail");
    // The first save already filled the slot. Deleting it keeps a tournament that was not advanced
    // from occupying one of the three places.
    if (!saved) {
        Constants::DeleteTournament(typeIndex(type), slot);
        return -1;
    }
    // The preference outlives the tournament, since deleteSlot does not touch it, so a flag left
    // by an earlier league in this slot is cleared here. The cup form needs no such step, as its
    // flag is part of the new record.
    if (model::isLeagueForm(type)) PlayerPrefsPlus::StoreData(newsPreference(slot), 0);
    return slot;
}

void deleteSlot(TournamentType type, int slot) {
    Constants::DeleteTournament(typeIndex(type), slot);
    if (Constants::IsTournamnent_Match_Playing(typeIndex(type), slot))
        Constants::DeleteTournament_Match(typeIndex(type), slot);
    // The entry stays but its list is emptied. LoadSquad then finds no eleven and takes the
    // sheet's first eleven, so a new tournament in this slot does not inherit the old line-up.
    auto squads = readSquads(type);
    for (auto& e : *squads._VAZ_TournamentSqaudClassContainerList)
        if (e._TournamentId == slot) e._SquadList = std::vector<std::string>{};
    Constants::SaveTournament_Squad(typeIndex(type), squads);
}

std::vector<model::CardRef> sheetCards(const model::Container& c, Side side, int count) {
    std::vector<model::CardRef> cards;
    const auto a = asset();
    if (!a) return cards;
    for (const std::string& id : sheetIds(*a, side)) {
        // Counts cards found, not ids read, so an id without a card uses up no place. For ids A,
        // X, B with X unknown and a count of 2, the result is A and B.
        if (count >= 0 && static_cast<int>(cards.size()) >= count) break;
        if (auto card = c.GetCardByIdWithoutClone(id)) cards.push_back(card);
    }
    return cards;
}

std::vector<model::CardRef> LoadSquad(const model::Container& c, TournamentType type, int slot, Side side,
                                      std::vector<model::CardRef>* bench) {
    const std::vector<model::CardRef> all = sheetCards(c, side);
    auto squads = readSquads(type);
    auto& entry = entryOf(squads, slot);
    // Looks only among the side's sheet, which is how a saved id of another side drops out.
    auto byId = [&](const std::string& id) -> model::CardRef {
        for (const auto& card : all)
            if (card->id == id) return card;
        return nullptr;
    };
    std::vector<model::CardRef> eleven;
    std::set<std::string> seen;
    for (const std::string& id : entry._SquadList.value_or(std::vector<std::string>{}))
        if (auto card = byId(id); card && seen.insert(id).second) eleven.push_back(card);
    // Both sizes are needed. Twelve saved ids with one foreign give 11 cards, yet the list is
    // still rejected for its own size. With no saved list `eleven` is empty, and the first test
    // ends the condition before the dereference.
    if (eleven.size() != 11 || entry._SquadList->size() != 11) {
        // Missing, short, repeated or foreign: the side's first eleven.
        eleven.assign(all.begin(), all.begin() + std::min<std::ptrdiff_t>(11, static_cast<std::ptrdiff_t>(all.size())));
        entry._SquadList = std::vector<std::string>{};
        for (const auto& card : eleven) entry._SquadList->push_back(card->id.value_or(""));
        Constants::SaveTournament_Squad(typeIndex(type), squads);
    }
    // The eleven were picked from `all`, so comparing pointers is enough to tell who is left over.
    // The bench keeps the sheet's order.
    if (bench) {
        bench->clear();
        for (const auto& card : all)
            if (std::find(eleven.begin(), eleven.end(), card) == eleven.end()) bench->push_back(card);
    }
    return eleven;
}

// Replaces this slot's entry and leaves those of the type's other slots as read. A null card is
// stored as an empty id, so the cards after it keep their positions.
void SaveSquadOnDisk(TournamentType type, int slot, const std::vector<model::CardRef>& eleven) {
    auto squads = readSquads(type);
    auto& entry = entryOf(squads, slot);
    entry._SquadList = std::vector<std::string>{};
    for (const auto& card : eleven) entry._SquadList->push_back(card ? card->id.value_or("") : "");
    Constants::SaveTournament_Squad(typeIndex(type), squads);
}

// Slots count from 0 and the preferences from 1; a slot other than 1 or 2 gets the first
// preference.
const char* newsPreference(int slot) {
    return slot == 1   ? Constants::PLAYER_PREF_TOURNAMENT_2
           : slot == 2 ? Constants::PLAYER_PREF_TOURNAMENT_3
                       : Constants::PLAYER_PREF_TOURNAMENT_1;
}

// `slot` matters for the league form alone. The cup form answers from the loaded record, and false
// when none is loaded.
bool newsPending(model::Container& c, int slot) {
    if (model::isLeagueForm(c._CurrTournamentType)) return PlayerPrefsPlus::GetInt(newsPreference(slot), 0) != 0;
    return model::isCupForm(c._CurrTournamentType) && c._Curr_Tournament_WorldCup &&
           c._Curr_Tournament_WorldCup->_ShowNewspopup;
}

void setNewsPending(model::Container& c, int slot, bool pending) {
    if (model::isLeagueForm(c._CurrTournamentType)) {
        PlayerPrefsPlus::StoreData(newsPreference(slot), pending ? 1 : 0);
    } else if (model::isCupForm(c._CurrTournamentType) && c._Curr_Tournament_WorldCup) {
        // The flag lives in the record, so the whole tournament is saved, into the slot noted by
        // loadSlot and not the one passed in.
        c._Curr_Tournament_WorldCup->_ShowNewspopup = pending;
        saveCurrent(c);
    }
}

// A side without team data is shown by its enum name, so the text is not left blank.
std::string sideName(const model::TornamentDataHolderScriptable& a, Side side, bool inLanguage) {
    const model::TournaMentTeamData* t = a.GetTournaMentTeamData(side);
    const std::string name = t ? textOr(t->name) : std::string(mq::enumName(side));
    return inLanguage ? mq::Translations::shared().words(name, "sent_") : name;
}

std::string phrase(std::string_view key, std::string_view english, const std::vector<std::string>& values) {
    mq::Translations& tr = mq::Translations::shared();
    std::string text = tr.has(key) ? tr.get(key) : std::string(english);
    // Values are placed by mark and not by position, so a translation may put {1} before {0}. Just
    // the first occurrence of a mark is filled, and a value without a mark is dropped.
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::string mark = "{" + std::to_string(k) + "}";
        if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), values[k]);
    }
    return text;
}

std::string resultText(const model::TornamentDataHolderScriptable& a, const Fixture& f, bool withMargin) {
    // Ties come first because the code below takes a winner for granted: whatever is not a win for
    // team 1 is read as a win for team 2.
    if (f._IsMatchTie)
        return phrase("tournament_result_tied", "{0} tied with {1}",
                      {sideName(a, f._CLUB_Team_1), sideName(a, f._CLUB_Team_2)});
    const bool oneWon = f._WinnerTeam == f._CLUB_Team_1;
    const std::string winner = sideName(a, oneWon ? f._CLUB_Team_1 : f._CLUB_Team_2);
    const std::string loser = sideName(a, oneWon ? f._CLUB_Team_2 : f._CLUB_Team_1);
    if (!withMargin) return phrase("tournament_result_beat", "{0} beat {1}", {winner, loser});
    // A side that batted first wins by runs, a side that chased wins by wickets.
    if (f._WinnerTeam == f._FirstInningTeam)
        return phrase("tournament_result_runs", "{0} beat {1} by {2} Runs ",
                      {winner, loser, std::to_string(f.GetByRuns())});
    return phrase("tournament_result_wickets", "{0} beat {1} by {2} Wickets ",
                  {winner, loser, std::to_string(f.GetByWicket())});
}

std::string hubTitle(TournamentType type) {
    switch (type) {
    case TournamentType::WC_2019:
        return "KWB WORLD CUP";
    case TournamentType::ASIA_CUP_2020:
        return "KWB CONTINENTAL CUP";
    case TournamentType::PSL_2020:
        return "PPL 2020";
    default:
        return "KWB PREMIER LEAGUE";
    }
}

} // namespace tournaments
