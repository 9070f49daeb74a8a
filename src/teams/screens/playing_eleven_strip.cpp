/*
 * Draws the user's deck into a fixed row of slots and lets a reserve card be dropped on one of
 * them. A slot keeps the card it was last drawn with, so clicks and drops use that card's id to
 * find the live entry in the user's lists before they act. A drop is first tried against the
 * composition rule on a list of roles; it then either swaps the two entries or brings up the rule
 * bubble. Init() must have made the slots before UpdateCardInfo() has anything to fill. The squad
 * screen supplies the user, the holder and the refresh after a drop.
 */
#include "economy/model/card_art.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "online/analytics/match_analytics_stats.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/tween.h"
#include "teams/model/playing_eleven.h"
#include "teams/model/squad_points_logic.h"
#include "teams/screens/squad_screen.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/popup_change_line_up.h"

#include <algorithm>

namespace {

// How long a dragged slot takes to scale back to full size after a drop.
constexpr float kSlotSettleSeconds = 0.1f;
/// The strip's id for the information bubble, which a second request from it hides again.
constexpr int kRuleInfoId = 1000002;

// Gives the first match and skips null entries; -1 means that no card in the list has the id, so
// callers must test it before indexing.
int positionOf(const std::vector<model::CardRef>& cards, const std::string& id) {
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i] && cards[i]->id.value_or("") == id) return static_cast<int>(i);
    return -1;
}

std::string roleName(int role) { return std::string(mq::enumName(static_cast<Constants::PlayingType>(role))); }

} // namespace

void Playing11Script::describe(mq::Fields& f) {
    f("_UiScreenMangeCardRef", _UiScreenMangeCardRef);
    f("_ButtonParent", _ButtonParent);
    f("_ButtonTemplate", _ButtonTemplate);
    f("RuleInfo", RuleInfo);
    f.operation("CbOnSquadRuleBuutonClicked", [this] { CbOnSquadRuleBuutonClicked(); });
}

// Looked up anew on each call because a reply can replace the user; don't store the pointer across
// calls. Null while the squad screen, its container or the user is absent.
model::User* Playing11Script::user() const {
    model::Container* c = _UiScreenMangeCardRef ? _UiScreenMangeCardRef->container() : nullptr;
    return c && c->user ? c->user.get() : nullptr;
}

void Playing11Script::Init() {
    // The test for an empty array makes a repeated call harmless: without it a second Init() would
    // add another full row of slots.
    if (!_ButtonTemplate || !_ButtonParent || !mPlaying11ButtonContainerArray.empty()) return;
    for (int i = 0; i < kSlots; ++i) {
        auto& slot = _ButtonTemplate->instantiate<Playing11ButtonContainer>(_ButtonParent.get());
        slot.object().setLocalScale(mq::Vec3(1));
        // The slot number is captured by value, so each button keeps its own index after the loop
        // has ended.
        if (auto* button = slot.object().getComponent<mq::Button>())
            button->onClick(*this, [this, i] { OnPlayin11ButtonClicked(i); });
        mPlaying11ButtonContainerArray.emplace_back(&slot);
    }
}

void Playing11Script::UpdateCardInfo() {
    model::User* u = user();
    UiScreenHolder* holder = _UiScreenMangeCardRef ? _UiScreenMangeCardRef->_UiScreeenHolder.get() : nullptr;
    if (!u || !holder) return;
    const auto* art = holder->TierSpriteContainerScriprableObjectContainer_();
    // Bounded by kSlots and by the slots made so far; a deck shorter than the row leaves the
    // remaining slots as they were last drawn.
    for (int i = 0; i < kSlots && i < static_cast<int>(mPlaying11ButtonContainerArray.size()); ++i) {
        auto& slot = mPlaying11ButtonContainerArray[i];
        if (!slot || i >= static_cast<int>(u->userDeck.size())) continue;
        const model::CardRef& card = u->userDeck[i];
        // Without the art container the card is still set, with null for both icons. The last
        // argument is true for the final slot alone.
        slot->Setcard(card, art ? CardContainer::spriteNamed(art->GetTierIconSprite(card->tier)) : nullptr,
                      art ? CardContainer::spriteNamed(art->GetCardTypeIconSprite(card->cardtype)) : nullptr,
                      i == kSlots - 1);
    }
}

void Playing11Script::OnPlayin11ButtonClicked(int index) {
    if (index < 0 || index >= static_cast<int>(mPlaying11ButtonContainerArray.size())) return;
    auto& slot = mPlaying11ButtonContainerArray[index];
    model::User* u = user();
    if (!slot || !slot->_MyCard || !u || !_UiScreenMangeCardRef) return;
    // The live card of that id, not the one the slot was last drawn with.
    const int at = positionOf(u->userDeck, slot->_MyCard->id.value_or(""));
    if (at >= 0) _UiScreenMangeCardRef->ShowCardInfoPopup(u->userDeck[at], true);
}

// While the menu tutorial is on and GetButtonForFtue() has chosen a slot, that slot's index is
// returned whatever button is passed in. Otherwise the button is matched by the id of its card,
// not by object identity; -1 when it has no slot component, no card or no match.
int Playing11Script::GetButtonIndex(const mq::Object& button) const {
    if (_UiScreenMangeCardRef && _UiScreenMangeCardRef->_UiScreeenHolder &&
        _UiScreenMangeCardRef->_UiScreeenHolder->ISMenuFTUEON_New() && mFtueIndex >= 0)
        return mFtueIndex;
    const auto* target = button.getComponent<Playing11ButtonContainer>();
    if (!target || !target->_MyCard) return -1;
    const std::string id = target->_MyCard->id.value_or("");
    for (int i = 0; i < static_cast<int>(mPlaying11ButtonContainerArray.size()); ++i) {
        const auto& slot = mPlaying11ButtonContainerArray[i];
        if (slot && slot->_MyCard && slot->_MyCard->id.value_or("") == id) return i;
    }
    return -1;
}

// Besides returning the slot, this stores its index in mFtueIndex, which GetButtonIndex() then
// answers with during the tutorial. An index out of range gives null and leaves the stored one
// unchanged.
Playing11ButtonContainer* Playing11Script::GetButtonForFtue() {
    if (mFtueIndexButton < 0 || mFtueIndexButton >= static_cast<int>(mPlaying11ButtonContainerArray.size()))
        return nullptr;
    mFtueIndex = mFtueIndexButton;
    return mPlaying11ButtonContainerArray[mFtueIndexButton].get();
}

// Tries the exchange on a copy of the roles, so neither the deck nor the inventory changes. If
// slot 3 has cardtype 2 and the new card has 1, only roles[3] becomes 1 and the whole list is then
// judged. A null deck card counts as role -1; a missing user or a bad index is refused.
bool Playing11Script::IsCardValidInPlaying11(int playin11Card, const model::Card& inventcard) const {
    model::User* u = user();
    if (!u) return false;
    std::vector<int> roles;
    for (const auto& card : u->userDeck) roles.push_back(card ? card->cardtype : -1);
    if (playin11Card < 0 || playin11Card >= static_cast<int>(roles.size())) return false;
    roles[playin11Card] = inventcard.cardtype;
    return squad::obeysCompositionRule(roles);
}

void Playing11Script::OnCardDrop(mq::Object& buttonCard, mq::Object& invectoryCard) {
    // Settles the dragged slot before any check below can return, so a drop that comes to nothing
    // doesn't leave it at its drag scale.
    if (_CurrselectedDragButtonIndex >= 0 &&
        _CurrselectedDragButtonIndex < static_cast<int>(mPlaying11ButtonContainerArray.size()))
        if (auto& slot = mPlaying11ButtonContainerArray[_CurrselectedDragButtonIndex]; slot && slot->_cardparent)
            mq::tween::scale(*slot->_cardparent, mq::Vec3(1), kSlotSettleSeconds);

    model::User* u = user();
    const auto* slot = buttonCard.getComponent<Playing11ButtonContainer>();
    const auto* widget = invectoryCard.getComponentInChildren<CardContainer>(true);
    if (!u || !slot || !slot->_MyCard || !widget || !widget->_MyCard || !_UiScreenMangeCardRef) return;
    // Both ids are copied as strings, since reserveId is needed again at the end, after the lists
    // have changed and the screen has been refreshed.
    const std::string deckId = slot->_MyCard->id.value_or("");
    const std::string reserveId = widget->_MyCard->id.value_or("");
    const int deckAt = positionOf(u->userDeck, deckId);
    const int reserveAt = positionOf(u->userInventory, reserveId);
    // A card that left its list since it was drawn (a reply replaced the user): nothing to swap.
    if (deckAt < 0 || reserveAt < 0) return;

    // Copies, not references into the lists: after the swap these two still name the cards as they
    // stood before the drop, while the same positions hold each other's card.
    const model::CardRef formerDeck = u->userDeck[deckAt], dropped = u->userInventory[reserveAt];
    // The rule is checked before anything moves, so a refused card leaves both lists as they were
    // and needs no undoing.
    if (IsCardValidInPlaying11(deckAt, *dropped))
        std::swap(u->userDeck[deckAt], u->userInventory[reserveAt]);
    else
        CbOnSquadRuleBuutonClicked();
    // Raised after the lists are settled, so a listener that reads the user's deck finds the final
    // eleven.
    SquadPointAction::actionSquadPoint()();

    const model::Card& nowReserve = *u->userInventory[reserveAt];
    const model::Card& nowDeck = *u->userDeck[deckAt];
    mq::Analytics::logEvent("CardSwapped");
    MatchAnalyticsStats stats;
    if (UiScreenHolder* holder = _UiScreenMangeCardRef->_UiScreeenHolder.get()) {
        auto& d = holder->analyticsDictionary;
        // The dictionary belongs to the holder and outlives this call; without the clear, entries
        // left from earlier use would go out with this event.
        d.clear();
        d["SquadCardTierRemoved"] = stats.GetCardTier(nowReserve.tier);
        d["InventoryCardTierAdded"] = stats.GetCardTier(nowDeck.tier);
        d["Squad card batting power"] = std::to_string(formerDeck->batting);
        d["Squad card bowling power"] = std::to_string(formerDeck->bowling);
        d["Squad card type"] = roleName(formerDeck->cardtype);
        d["inventory card batting power"] = std::to_string(dropped->batting);
        d["inventory card bowling power"] = std::to_string(dropped->bowling);
        d["inventory card type"] = roleName(dropped->cardtype);
        mq::Analytics::logEvent("CardSwapped", mq::AnalyticsParameters(d.begin(), d.end()));
    }

    // The refresh has to follow the swap, because it works from the user's lists and would
    // otherwise run on the old order.
    _UiScreenMangeCardRef->UpdateModelCards();
    if (_UiScreenMangeCardRef->_ManageCardInventoryRef)
        _UiScreenMangeCardRef->_ManageCardInventoryRef->InitCardDictionary();
    _RefreshDisplay = true;
    if (_UiScreenMangeCardRef->IsMyCardIsNewCard(reserveId)) {
        // The id is removed before the tier tags are updated, so that the update no longer finds
        // this card among the new ones.
        _UiScreenMangeCardRef->RemovemyCardFromNewIdList(reserveId);
        _UiScreenMangeCardRef->UpdateNewTagOnTier();
    }
}

// Serves both the rule button and a drop that breaks the composition rule; without a holder it
// does nothing.
void Playing11Script::CbOnSquadRuleBuutonClicked() {
    if (UiScreenHolder* holder = _UiScreenMangeCardRef ? _UiScreenMangeCardRef->_UiScreeenHolder.get() : nullptr)
        holder->showGenericPopup(RuleInfo, kRuleInfoId);
}
