/*
 * Picks batsmen, bowlers, the keeper and catchers for a match, mostly where the computer has to
 * decide. Cards are named by their index in a deck, so an index means nothing without the deck it
 * was taken from: FieldingDeck supplies the bowling side's, and UpdateBowlerList must have
 * collected the bowlers' indexes from it before a table-based choice. UpdateAIBowlercardIndex then
 * narrows those indexes by bowler type, takes the best rated and falls back to looser rules when
 * nobody fits. Choices go into the shared Gamedata, whose on-field flags and current bowler index
 * limit the next choice.
 */
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/model/cup_event_models.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

#include <algorithm>

namespace {
bool isExhibition() { return Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH; }

bool isKeeperCard(const model::Card& card) {
    return card.cardtype == static_cast<int>(Constants::PlayingType::WK) ||
           card.bowlertype == static_cast<int>(BowlerType::WK);
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The deck getters return references, so "no deck" needs a vector that outlives the call; a local
// one would dangle.
const std::vector<model::CardRef>& noCards() {
    static const std::vector<model::CardRef> none;
    return none;
}
} // namespace

const std::vector<model::CardRef>& EventsHandler::FieldingDeck() const {
    const Gamedata& g = gameDataRef();
    if (isExhibition()) {
        if (!g.exhibitionChallengeData) return noCards();
        return Constants::IS_BOWLING_MODE ? g.exhibitionChallengeData->myDeck : g.exhibitionChallengeData->oppDeck;
    }
    const model::Container* container = _StateControllerRef ? _StateControllerRef->container.get() : nullptr;
    // A cup-event match is bowled by the opposing side's chosen bowlers.
    if (Constants::CURR_GAME_MODE == GameMode::VAZ)
        return container && container->_VazOppDataContaienr ? container->_VazOppDataContaienr->_BowlerCard : noCards();
    if (!container || !container->opponentResponse || !container->opponentResponse->opponent) return noCards();
    return container->opponentResponse->opponent->opponentDeck;
}

const std::vector<model::CardRef>& EventsHandler::BattingDeck() const {
    const Gamedata& g = gameDataRef();
    if (isExhibition() && g.exhibitionChallengeData)
        return Constants::IS_BOWLING_MODE ? g.exhibitionChallengeData->oppDeck : g.exhibitionChallengeData->myDeck;
    return g.userDeckList;
}

// Stores deck positions, not cards. Null slots are skipped without shifting later positions: a
// batsman, a bowler, a null and an all-rounder give {1, 3}.
void EventsHandler::UpdateBowlerList(const std::vector<model::CardRef>& deck) {
    Gamedata& g = gameDataRef();
    g.bowlerList.clear();
    for (int i = 0; i < static_cast<int>(deck.size()); ++i) {
        if (!deck[i]) continue;
        const int type = deck[i]->cardtype;
        if (type == static_cast<int>(Constants::PlayingType::BOWLER) ||
            type == static_cast<int>(Constants::PlayingType::ALLROUNDER))
            g.bowlerList.push_back(i);
    }
}

void EventsHandler::OpeningAIBatsmanSelection() {
    if (_StateControllerRef) AISelectNextOpeningBatsman(*_StateControllerRef);
}

void EventsHandler::AISelectNextOpeningBatsman(StateController&) { gameDataRef().UpdateStrikerIndex(0, 1); }

// Sends in the first batsman in list order who is neither out nor on the field, then flags him so
// that the next call passes him over.
void EventsHandler::AISelectNextBatsman(StateController&) {
    Gamedata& g = gameDataRef();
    int next = g.strikerBatsmanIndex;
    for (int i = 0; i < static_cast<int>(g.batsmanContainerList.size()); ++i) {
        const auto& record = g.batsmanContainerList[i];
        if (!record.isout && !record.isOnField) {
            next = i;
            break;
        }
    }
    // He takes the place of whichever of the two is out, at that batsman's end; after
    // an over's last ball the ends have already been swapped, so that may be either.
    if (g.nonStriker().isout && !g.striker().isout)
        g.UpdateNonStrikerIndex(next);
    else
        g.UpdateStrikerIndex(next);
    g.batsmanContainerList.at(next).isOnField = true;
}

// Without these flags AISelectNextBatsman could send in a batsman who is already at the crease.
void EventsHandler::UpdateStrikerNonStrikerOnField() {
    Gamedata& g = gameDataRef();
    g.striker().isOnField = true;
    g.nonStriker().isOnField = true;
}

// The priority list works as a set: candidates keep the order of bowlerList, whatever the order of
// the types. Indexes that don't fit the given deck are dropped.
std::vector<int> EventsHandler::GetBowlerListFromPrioriety(const std::vector<BowlerType>& priorietyList,
                                                           const std::vector<model::CardRef>& deck) const {
    std::vector<int> candidates;
    for (int index : gameDataRef().bowlerList) {
        if (index < 0 || index >= static_cast<int>(deck.size()) || !deck[index]) continue;
        const auto type = static_cast<BowlerType>(deck[index]->bowlertype);
        if (type == BowlerType::WK) continue;
        if (std::find(priorietyList.begin(), priorietyList.end(), type) != priorietyList.end())
            candidates.push_back(index);
    }
    return candidates;
}

// Returns the highest rated candidate who is not the current bowler, not in onFieldBowlerList and
// still below the quota, or -1. The comparison is strict, so with ratings 70, 85 and 85 the second
// card wins, and a card rated 0 is never chosen.
int EventsHandler::GetFinalbowlerFromList(const std::vector<model::CardRef>& deck, const std::vector<int>& bowlerList,
                                          int quota) const {
    const Gamedata& g = gameDataRef();
    int best = -1;
    int bestRating = 0;
    for (int index : bowlerList) {
        if (index < 0 || index >= static_cast<int>(deck.size()) || !deck[index]) continue;
        const int rating = deck[index]->bowling;
        if (rating > bestRating && index != g.oppBowlerIndex && !contains(g.onFieldBowlerList, index) &&
            g.bowlerContainerList.at(index).bowlingQuota < quota) {
            best = index;
            bestRating = rating;
        }
    }
    return best;
}

// Last resort when the table gives nobody. It walks the whole deck from the end, not just
// bowlerList, so a batsman may be made to bowl; only the current bowler, keepers and null slots
// are ruled out.
int EventsHandler::GetBowlerNonReleventToBowlerType(int bowlingQuota) const {
    const Gamedata& g = gameDataRef();
    const auto& deck = FieldingDeck();
    auto lastEligible = [&](bool needQuota) {
        for (int i = static_cast<int>(deck.size()) - 1; i >= 0; --i) {
            if (!deck[i] || i == g.oppBowlerIndex || isKeeperCard(*deck[i])) continue;
            if (needQuota && g.bowlerContainerList.at(i).bowlingQuota >= bowlingQuota) continue;
            return i;
        }
        return -1;
    };
    // In an exhibition the overs are counted: prefer a bowler who has overs left.
    if (isExhibition()) {
        if (int withQuota = lastEligible(true); withQuota >= 0) return withQuota;
    }
    return lastEligible(false);
}

void EventsHandler::UpdateAIBowlercardIndex() {
    Gamedata& g = gameDataRef();
    int key = 10;
    int overIndex = 0;
    if (isExhibition()) {
        key = g.OVER_ID;
        // Completed overs of the innings, used as the table row. With OVER_ID 5 and 18 balls left,
        // (30 - 18) / 6 gives 2, the third row. The lower bound of 0 also keeps the later
        // conversion to an unsigned index valid.
        overIndex = std::max(0, (g.OVER_ID * 6 - g.RemainingBalls) / 6);
    }
    const BowlerData* entry = bowlerSelectionData ? bowlerSelectionData->find(key) : nullptr;
    const int quota = entry ? entry->bowlingQuota : 0;
    const auto& deck = FieldingDeck();
    // Once the list is as long as the list of bowlers, the rotation starts afresh; otherwise
    // GetFinalbowlerFromList could end up rejecting every candidate.
    if (g.onFieldBowlerList.size() >= g.bowlerList.size()) g.onFieldBowlerList.clear();

    int chosen = -1;
    const DataByPitch* pitch = nullptr;
    if (entry)
        for (const auto& byPitch : entry->dataByPitch)
            if (byPitch.pitchType == Constants::PITCH_TYPE) pitch = &byPitch;
    if (!entry || !pitch) mq::log::error("No computer bowler table for {} overs on this pitch", key);
    if (pitch && !pitch->prorietyByOver.empty()) {
        // An over beyond the table takes its last row.
        const auto& row = pitch->prorietyByOver[std::min<std::size_t>(overIndex, pitch->prorietyByOver.size() - 1)];
        // The second priority list is tried only if the first yields no eligible bowler.
        chosen = GetFinalbowlerFromList(deck, GetBowlerListFromPrioriety(row.priorietyList_1, deck), quota);
        if (chosen < 0)
            chosen = GetFinalbowlerFromList(deck, GetBowlerListFromPrioriety(row.priorietyList_2, deck), quota);
    }
    if (chosen < 0) chosen = GetBowlerNonReleventToBowlerType(quota);
    if (chosen < 0) {
        mq::log::error("The fielding side has no bowler other than the current one");
        return;
    }
    g.UpdateBowlerIndex(chosen);
    // Saving comes after UpdateBowlerIndex, so the choice has already been made when the match is
    // written.
    if (isExhibition() && saveRunningMatch) saveRunningMatch(false);
}

// Only an exhibition in which the user's side bowls asks the user; everywhere else the computer
// picks.
void EventsHandler::GotoBowlerSelection() {
    if (!_StateControllerRef) return;
    const bool userChooses = isExhibition() && Constants::IS_BOWLING_MODE;
    _StateControllerRef->RequestSubState(userChooses ? SubState::GameDecision_SelectBowler
                                                     : SubState::GameDecision_SelectAIBowler);
}

// A keeper once found is remembered, and later calls return him without looking at the deck. A
// failed search is not remembered, so the next call searches again.
int EventsHandler::GetOppenentTeamWkIndex() {
    if (_WicketKeeperIndex >= 0) return _WicketKeeperIndex;
    const auto& deck = Constants::IS_BOWLING_MODE ? gameDataRef().userDeckList : FieldingDeck();
    for (int i = 0; i < static_cast<int>(deck.size()); ++i)
        if (deck[i] && deck[i]->bowlertype == static_cast<int>(BowlerType::WK)) return _WicketKeeperIndex = i;
    mq::log::debug("_WicketKeeperIndex is not ther in team ");
    return -1;
}

// Draws again while the number is the current bowler's, so a catch is never given to the bowler
// himself.
int EventsHandler::GetRandomFielderCatchIndex() const {
    auto& random = world().random();
    int index = random.range(0, kPlayersInSide);
    while (index == gameDataRef().oppBowlerIndex) index = random.range(0, kPlayersInSide);
    return index;
}

std::string EventsHandler::GetFielderRandomName() const {
    const auto& deck = FieldingDeck();
    const int index = GetRandomFielderCatchIndex();
    // The draw doesn't depend on the deck's size, so a short deck or a null slot gives an empty
    // name.
    if (index >= static_cast<int>(deck.size()) || !deck[index]) return {};
    return textOr(deck[index]->name);
}
