/*
 * Turns the card catalogue and the saved card lists into playable cards, and turns them back into
 * lists for posting. The catalogue holds base values; deck, inventory and opponent cards are
 * clones raised to their saved level, so they have to be rebuilt whenever the catalogue or the
 * user is replaced, which installCatalogue() and setUser() do. The on-sale list is derived last,
 * from what the user does not own. New-card ids take a separate path through SaveGameSystem, with
 * a copy cached in memory.
 */
#include "foundation/container.h"

#include "economy/model/card_art.h"
#include "foundation/card_catalogue.h"
#include "foundation/constants.h"
#include "foundation/json_parser.h"
#include "foundation/save_game_system.h"
#include "modes/events/model/scenario_models.h"
#include "modes/online/model/matchmaking_reply.h"
#include "modes/tournaments/model/tournament_records.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "teams/model/squad_point_model.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace model {

namespace {

constexpr int kOpponentElevenSize = 11;
// An upper bound on the work of GetRandomNewCard(), which can come back empty even when an unowned
// card exists.
constexpr int kNewCardDraws = 50;
/// The text of `imageurl` that marks a card never offered for sale.
constexpr const char* kSpecialImage = "1";

/// x grown `steps` times by percent, in 32-bit float, truncated once.
int grow(int value, int percent, int steps) {
    const float p = static_cast<float>(percent) / 100.0f;
    float x = static_cast<float>(value);
    // Fractions are carried between steps: 15 at 10 percent for 2 steps goes 15, 16.5, 18.15 and
    // gives 18. Truncating at each step would give 17.
    for (int i = 0; i < steps; ++i) x = x + p * x;
    return static_cast<int>(x);
}

} // namespace

/// The saved list of new-card ids.
struct NewCardIds {
    std::vector<std::string> ids;
    MQ_RECORD(NewCardIds, ids)
};
} // namespace model

#include "platform/core/record_json.h"
MQ_RECORD_IMPL(model::NewCardIds)

namespace model {

Container::Container() : _TournamentDataContainer_Ref(std::make_shared<TournamentDataContainer>()) {}

// Works on a clone, so raising the level leaves the catalogue's base values alone. The tier comes
// from the catalogue, not from the entry. An unknown id gives null, which callers leave out.
CardRef Container::levelledCopy(const Deck& entry) const {
    CardRef card = GetCardById(textOr(entry.cid));
    if (!card) return nullptr;
    card->level = entry.level;
    UpdateCardValuesWithLevel(*card);
    return card;
}

// Rebuilds the index by id. emplace() keeps the first card when an id occurs twice, and cards
// without an id cannot be looked up.
void Container::UpdateCards() {
    if (!rootCard) return;
    rootCard->dictCards.clear();
    if (rootCard->cards)
        for (const auto& card : *rootCard->cards)
            if (card && card->id) rootCard->dictCards.emplace(*card->id, card);
    updateDeck();
}

// Discards the card objects and builds them again from the saved lists, so changes to userDeck or
// userInventory are lost unless WriteCardLists() ran first.
void Container::updateDeck() {
    if (!user) return;
    user->userDeck.clear();
    user->userInventory.clear();
    if (user->deck)
        for (const auto& entry : *user->deck)
            if (auto card = levelledCopy(entry)) user->userDeck.push_back(std::move(card));
    if (user->inventory)
        for (const auto& entry : *user->inventory)
            if (auto card = levelledCopy(entry)) user->userInventory.push_back(std::move(card));
    rebuildOnSale();
}

// Needs a user, and needs both owned lists filled beforehand; run earlier, it would offer cards
// the user already has.
void Container::rebuildOnSale() {
    user->userIapInventory.clear();
    if (!rootCard || !rootCard->cards) return;
    std::set<std::string> owned;
    for (const auto* list : {&user->userDeck, &user->userInventory})
        for (const auto& card : *list) owned.insert(textOr(card->id));
    for (const auto& card : *rootCard->cards)
        if (card && !owned.count(textOr(card->id)) && !IsSpecialCard(*card))
            user->userIapInventory.push_back(card->Clone());
}

void Container::setUser(Shared<User> replacement) {
    user = std::move(replacement);
    updateDeck();
}

// Replaces both saved lists by what the card objects hold now. An entry that updateDeck() skipped
// for an unknown id is therefore no longer in them afterwards.
void Container::WriteCardLists() {
    if (!user) return;
    auto& inventory = user->inventory.emplace();
    auto& deck = user->deck.emplace();
    for (const auto& card : user->userInventory) inventory.push_back({card->level, card->tier, card->id});
    for (const auto& card : user->userDeck) deck.push_back({card->level, card->tier, card->id});
    user->inventorycount = static_cast<int>(user->userInventory.size());
}

void Container::UpdateModelCards(provider::OnApiCallResponse apiResonse_) {
    if (!user) return;
    WriteCardLists();
    if (!createUserProvider) {
        mq::log::error("no backend client to post the user with");
        if (apiResonse_) apiResonse_(provider::APIRESPONSE::FAILURE);
        return;
    }
    // Held in a member so that the client outlives this call while the post may still be running;
    // the next call replaces it.
    userProvider = createUserProvider();
    userProvider->postUserData(std::move(apiResonse_));
}

void Container::autoArrangeDeck() {
    if (!user) return;
    auto& deck = user->deck.emplace();
    for (const auto& card : user->userDeck) deck.push_back({card->level, card->tier, card->id});
}

// Entries with unknown ids are skipped, so the deck can end up with fewer than eleven cards, which
// IsValidoppenentGet() then rejects.
void Container::updateOpponentCards() {
    if (!opponentResponse || !opponentResponse->opponent) return;
    auto& opponent = *opponentResponse->opponent;
    opponent.opponentDeck.clear();
    if (!opponent.deck) return;
    for (const auto& entry : *opponent.deck)
        if (auto card = levelledCopy({entry.level, entry.tier, entry.cid})) opponent.opponentDeck.push_back(card);
}

bool Container::IsValidoppenentGet() {
    if (opponentResponse && opponentResponse->opponent &&
        static_cast<int>(opponentResponse->opponent->opponentDeck.size()) == kOpponentElevenSize)
        return true;
    mq::log::error("Invalid  Oppenent Find ");
    return false;
}

// Expects base values: a second call on the same card would apply the growth again. Level 1 or
// lower changes nothing.
void Container::UpdateCardValuesWithLevel(Card& card) const {
    const int steps = card.level - 1;
    if (steps <= 0) return;
    card.upgradecost = grow(card.upgradecost, card.upgradecostincreasepercent, steps);
    card.sellcost = grow(card.sellcost, card.sellcostincreasepercent, steps);
    card.batting = grow(card.batting, card.battingupgradepercent, steps);
    card.bowling = grow(card.bowling, card.bowlingupgradepercent, steps);
    // Attributes grow one level at a time because a grown value may enter another band. Each step
    // truncates: 15 in a 10 percent band becomes 16, then 17.
    for (int i = 0; i < steps; ++i)
        for (int* attribute : {&card.power, &card.loft, &card.ground, &card.unorthodox, &card.shotaccuracy,
                               &card.shottime, &card.bowltechnique, &card.bowlspinswing, &card.bowlpace})
            *attribute = GetFinalNewCardAttribute(*attribute);
}

// Both ends of a band are inclusive and the first match wins. A value outside the bands stays as
// it is.
int Container::GetFinalNewCardAttribute(int attribute) const {
    if (_SquadPointData && _SquadPointData->_CardAttributePercentContainerList)
        for (const auto& band : *_SquadPointData->_CardAttributePercentContainerList)
            if (band._MinAttribute <= attribute && attribute <= band._MaxAttribute)
                return attribute + static_cast<int>((band._Perc / 100.0f) * static_cast<float>(attribute));
    return attribute;
}

int Container::GetFinalPercentValue(int baseVal_, int level, int percent) {
    return level >= 2 ? grow(baseVal_, percent, level - 1) : baseVal_;
}

// Goes back to level 1 by fixed amounts, not percentages: a level 4 card with cost 650 and
// deltalevelcost 50 returns to 500. It does not undo UpdateCardValuesWithLevel().
void Container::UpdateCardValuesWithDeltacalculation(Card& card) {
    const int steps = card.level - 1;
    card.cost -= steps * card.deltalevelcost;
    card.sellcost -= steps * card.deltalevelsellcost;
    card.batting -= steps * card.deltalevelbatting;
    card.bowling -= steps * card.deltalevelbowling;
    card.level = 1;
}

bool Container::IsSpecialCard(const Card& card) { return card.imageurl && *card.imageurl == kSpecialImage; }

// Returns the catalogue's own card, so a change to it shows in later clones; GetCardById() is for
// cards that will be altered.
CardRef Container::GetCardByIdWithoutClone(const std::string& cardId) const {
    if (rootCard) {
        auto it = rootCard->dictCards.find(cardId);
        if (it != rootCard->dictCards.end()) return it->second;
    }
    mq::log::error("card {} is not in the catalogue", cardId);
    return nullptr;
}

CardRef Container::GetCardById(const std::string& cardId) const {
    auto card = GetCardByIdWithoutClone(cardId);
    return card ? card->Clone() : nullptr;
}

// The draws are independent, so the result can hold the same card twice, and null entries too.
std::vector<CardRef> Container::getRandomCards(int count) {
    std::vector<CardRef> cards;
    for (int i = 0; i < count; ++i) cards.push_back(GetRandomNewCard());
    return cards;
}

CardRef Container::GetRandomNewCard() {
    if (!rootCard || !rootCard->cards || rootCard->cards->empty()) return nullptr;
    const auto& cards = *rootCard->cards;
    std::set<std::string> owned;
    if (user)
        for (const auto* list : {&user->userDeck, &user->userInventory})
            for (const auto& card : *list) owned.insert(textOr(card->id));
    CardRef found;
    for (int draw = 0; draw < kNewCardDraws; ++draw) {
        const auto& card = cards[static_cast<std::size_t>(world().random().range(0, static_cast<int>(cards.size())))];
        // Later hits replace earlier ones, so the last unowned card drawn is returned, or null
        // after 50 misses.
        if (card && !owned.count(textOr(card->id))) found = card;
    }
    return found;
}

bool Container::SaveNewCardId(const std::vector<std::string>& cardlist_) {
    return SaveGameSystem::SaveGame(NewCardIds{cardlist_}, Constants::NEWCARDSAVEGAMEKEY);
}

std::optional<std::vector<std::string>> Container::GetNewCardId() {
    auto saved = SaveGameSystem::LoadGame<NewCardIds>(Constants::NEWCARDSAVEGAMEKEY);
    if (!saved) return std::nullopt;
    return std::move(saved->ids);
}

// The separate flag records that the save was read even if it held nothing, so an absent save is
// not loaded on each call. The reference gives direct access to the cached list.
std::optional<std::vector<std::string>>& Container::NewCardIdList() {
    if (!newCardIdsRead_) {
        newCardIds_ = GetNewCardId();
        newCardIdsRead_ = true;
    }
    return newCardIds_;
}

// An id already present is not added again, but the list is still written.
void Container::AddNewCardId(const std::string& id) {
    auto& ids = NewCardIdList();
    if (!ids) ids.emplace();
    if (std::find(ids->begin(), ids->end(), id) == ids->end()) ids->push_back(id);
    SaveNewCardId(*ids);
}

SceneName Container::GetCurrentScenraioScene() const {
    if (progressionChallenge && progressionChallenge->matchtime) {
        if (*progressionChallenge->matchtime == "day") return SceneName::Generic_Day;
        if (*progressionChallenge->matchtime == "night") return SceneName::Generic_Night;
    }
    return SceneName::LORDS_BAKE;
}

// Changes no member here; the result takes effect once it is passed to installCatalogue().
Shared<RootCard> Container::loadCatalogue(const std::filesystem::path& contentRoot) {
    return loadCardCatalogue(contentRoot);
}

void Container::installCatalogue(Shared<RootCard> catalogue) {
    rootCard = std::move(catalogue);
    UpdateCards();
}

} // namespace model
