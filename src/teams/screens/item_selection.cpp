/*
 * Fills the tabs of the customisation screen with cards from the catalogue and turns taps into
 * previews and selections. Spawn builds the cards once, then setClassBody shows one class and
 * brings the worn marks and locks in line with the user model, again on later enables for the
 * lists that keep the base onEnable. A tap marks and previews the item even when it is locked, but
 * OnSelect is raised only for an unlocked one. The kinds differ by overriding steps: jerseys load
 * their art in coroutines, banners have no locks, and a kit bag previews through the ball, bat and
 * jersey lists.
 */
#include "teams/screens/item_selection.h"

#include "foundation/container.h"
#include "online/content/remote_asset_helper.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "teams/screens/customisation_screen.h"
#include "teams/screens/item_card.h"
#include "teams/screens/preview_player.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"

namespace {

// The class numbers double as indexes into ContentPanelparent and items_, so the order of the
// panels has to follow the enum.
constexpr int kStandard = static_cast<int>(ItemClass::STANDARD);
constexpr int kPremium = static_cast<int>(ItemClass::PREMMIUM);
constexpr int kSpecial = static_cast<int>(ItemClass::SPECIAL);
constexpr int kClassBodies = 3;

// Guards the indexing of items_, and cardsOf, which would take any other class for standard. Check
// it before calling either with a class from outside.
bool buyable(int itemClass) { return itemClass == kStandard || itemClass == kPremium; }

/// The catalogue names of each kind's two classes.
const char* catalogueName(CustomizationType kind, int itemClass) {
    const bool premium = itemClass == kPremium;
    switch (kind) {
    case CustomizationType::JERSEY:
        return premium ? "PremiumJerseyContainer" : "StandardJerseyContainer";
    case CustomizationType::LOGO:
        return premium ? "PremiumSquadContainer" : "StandardSquadContainer";
    case CustomizationType::BAT:
        return premium ? "PremiumBatContainer" : "StandardBatContainer";
    case CustomizationType::BALL:
        return premium ? "PremiumBallContainer" : "StandardBallContainer";
    case CustomizationType::FLAG:
        return premium ? "PremiumFlagContainer" : "StandardFlagContainer";
    case CustomizationType::BANNER:
        return premium ? "PremiumBannerContainer" : "StandardBannerContainer";
    default:
        return premium ? "PremiumKitBagContainer" : "StandardKitBagContainer";
    }
}

} // namespace

// Read once, on first use. If loading fails, an empty catalogue takes its place for the rest of
// the run, so the lists come up without cards and callers need no null check.
const model::CustomisationCatalogue& customisationCatalogue() {
    static const std::shared_ptr<model::CustomisationCatalogue> catalogue = [] {
        auto read = model::CustomisationCatalogue::load(mq::Assets::shared().root());
        return read ? read : std::make_shared<model::CustomisationCatalogue>();
    }();
    return *catalogue;
}

void CustomItemSelection::describe(mq::Fields& f) {
    f("ContentPanelparent", ContentPanelparent);
    f("cardTemplate", cardTemplate);
    f("_UiScreeenHolder", _UiScreeenHolder);
    f("playerCustomHandler", playerCustomHandler);
}

// Looked up on each call and null when any link is missing. Callers then treat items locked by
// default as locked and nothing as worn.
model::User* CustomItemSelection::user() const {
    auto* holder = _UiScreeenHolder ? _UiScreeenHolder->Container_Ref() : nullptr;
    return holder && holder->user ? holder->user.get() : nullptr;
}

// wornItem gives the index first and the class second; the tab opens on the class of the worn
// item.
int CustomItemSelection::openingClass() const {
    model::User* u = user();
    return u ? model::wornItem(*u, kind()).second : kStandard;
}

void CustomItemSelection::onStart() {
    Spawn();
    setClassBody(openingClass());
}

// Before Spawn there are no cards to refresh, and onStart does the first refresh itself. Later
// enables go back to the worn item's class, which also drops a mark left on a locked item that was
// only tried.
void CustomItemSelection::onEnable() {
    if (built_) setClassBody(openingClass());
}

std::vector<mq::Ref<CustomInfoPanel>>& CustomItemSelection::cardsOf(int itemClass) {
    return itemClass == kPremium ? PremiumList : StandardList;
}

// Matches the catalogue's own index, not the position in the list. The pointer leads into items_,
// so it must not be kept across a Spawn, which refills that list.
const model::ItemView* CustomItemSelection::item(int itemClass, int index) const {
    if (!buyable(itemClass)) return nullptr;
    for (const auto& view : items_[itemClass])
        if (view.index == index) return &view;
    return nullptr;
}

std::string CustomItemSelection::getName(const model::CustomAppearancePattern& pattern) const {
    return buyable(pattern.type) ? catalogueName(kind(), pattern.type) : "";
}

std::shared_ptr<mq::Sprite> CustomItemSelection::getSprite(int index, int itemClass) const {
    const auto* view = item(itemClass, index);
    return view ? CardContainer::spriteNamed(view->sprite) : nullptr;
}

// Returns null when the template or the panel for the class is missing, and Spawn then skips the
// item. The card starts out locked; the caller settles its real state.
CustomInfoPanel* CustomItemSelection::buildCard(int itemClass, const model::ItemView& view) {
    if (!cardTemplate || itemClass >= static_cast<int>(ContentPanelparent.size()) || !ContentPanelparent[itemClass])
        return nullptr;
    auto& card = cardTemplate->instantiate<CustomInfoPanel>(ContentPanelparent[itemClass].get());
    card.object().setLocalScale(mq::Vec3(1));
    card.UpdateSprite(CardContainer::spriteNamed(view.sprite));
    card.type_index = itemClass;
    card.value_index = view.index;
    card.isLocked = true;
    card.title = view.title;
    if (card.titleText) card.titleText->setText(view.title);
    card.description = view.description;
    card._MyContainerObject = view;
    if (auto* button = card.object().getComponent<mq::Button>()) {
        mq::Ref<CustomItemSelection> self(this);
        const int index = view.index;
        // The index and class are captured by value, because view belongs to a list that may be
        // refilled; the Ref covers a tap that comes after this list is gone.
        button->onClick(*this, [self, index, itemClass] {
            if (self) self->CbOnClicked(index, itemClass);
        });
    }
    cardsOf(itemClass).emplace_back(&card);
    return &card;
}

// Only items locked by default get a price and can end up locked. Such an item that the user owns
// is given its price too, then has its button hidden again; one that is free from the start goes
// straight to hidden. Overrides call this first and then adjust the cards it made.
void CustomItemSelection::Spawn() {
    StandardList.clear();
    PremiumList.clear();
    const auto& c = customisationCatalogue();
    model::User* u = user();
    for (int k : {kStandard, kPremium}) {
        items_[k] = model::itemsOf(c, kind(), k);
        for (const auto& view : items_[k]) {
            CustomInfoPanel* card = buildCard(k, view);
            if (!card) continue;
            bool locked = false;
            if (view.defaultLock) {
                card->updateLockStatus(true);
                card->updateBuyValues(view.trPoints, static_cast<int>(view.costType), view.amount,
                                      static_cast<int>(view.special));
                // With no user nothing counts as purchased, so the item stays locked.
                locked = !(u && model::IsItemPurchased(*u, kind(), k, view.index));
            }
            card->isLocked = locked;
            if (!locked) card->updateLockStatus(false);
        }
    }
    built_ = true;
}

void CustomItemSelection::showBody(int itemClass) {
    for (int c = 0; c < kClassBodies && c < static_cast<int>(ContentPanelparent.size()); ++c) {
        mq::Object* container = ContentPanelparent[c].get();
        // The object to switch is two levels above the panel that holds the cards. A class without
        // that depth of parents is left as it is.
        mq::Object* body = container && container->parent() ? container->parent()->parent() : nullptr;
        if (body) body->setActive(c == itemClass);
    }
}

// Goes through both classes, though one body shows at most, so the hidden one is already right
// when it is switched to. Lock states are worked out afresh from the user model, which is how a
// purchase recorded there reaches the cards.
void CustomItemSelection::setClassBody(int itemClass) {
    showBody(itemClass);
    model::User* u = user();
    for (int c : {kStandard, kPremium}) {
        if (c >= static_cast<int>(ContentPanelparent.size()) || !ContentPanelparent[c]) continue;
        // Without a user the pair is -1, -1, and class -1 matches neither list, so no card is
        // marked worn.
        const auto [wornIndex, wornClass] = u ? model::wornItem(*u, kind()) : std::pair{-1, -1};
        for (auto* child : ContentPanelparent[c]->children()) {
            auto* card = child->getComponent<CustomInfoPanel>();
            if (!card) continue;
            // Indexes are matched within a class: if standard item 3 is worn, premium item 3 must
            // not be marked.
            const bool worn = card->value_index == wornIndex && c == wornClass;
            if (worn)
                if (const auto* view = item(c, card->value_index)) preview(c, *view);
            card->UpdateSelectedImage(worn);
            const bool locked = card->_MyContainerObject.defaultLock &&
                                !(u && model::IsItemPurchased(*u, kind(), c, card->value_index));
            card->isLocked = locked;
            // An open buy panel stands in for the unlock button; the card shows the button again
            // itself once the panel has slid down.
            card->updateLockStatus(locked && !card->isbuyPanelOpen);
        }
    }
}

// Moves the mark within one class only; cards of the other class are not touched.
void CustomItemSelection::markClicked(int index, int itemClass) {
    for (auto& card : cardsOf(itemClass))
        if (card) card->UpdateSelectedImage(card->value_index == index);
}

// An index with no card counts as not locked.
bool CustomItemSelection::clickedLocked(int index, int itemClass) {
    for (auto& card : cardsOf(itemClass))
        if (card && card->value_index == index) return card->isLocked;
    return false;
}

// The order matters: the unlock event comes first so that open buy panels close on every tap, even
// for a class that is not buyable. Marking and preview come before the lock check, which lets the
// player try a locked item on without selecting it.
void CustomItemSelection::CbOnClicked(int index, int itemClass) {
    if (auto* event = unlockEvent()) event->raise();
    if (!buyable(itemClass)) return;
    markClicked(index, itemClass);
    if (const auto* view = item(itemClass, index)) preview(itemClass, *view);
    if (clickedLocked(index, itemClass)) return;
    OnSelect.raise(index, itemClass);
}

// The ball, bat, flag and logo lists.

mq::StaticEvent<>& CustomBallSelection::onballselectUnlock() {
    static mq::StaticEvent<> event;
    return event;
}

void CustomBallSelection::preview(int, const model::ItemView& item) {
    if (playerCustomHandler) playerCustomHandler->UpdateBallPattern(item.preview);
}

// Takes class, then index, the reverse of CbOnClicked and OnSelect. Both are ints, so a swapped
// call still compiles. Applykitto3d uses this to show a bag's ball without marking a card or
// selecting it.
void CustomBallSelection::UpdateballPattern(int itemClass, int index) {
    if (const auto* view = item(itemClass, index)) preview(itemClass, *view);
}

mq::StaticEvent<>& CustomBatSelection::onBatselectUnlock() {
    static mq::StaticEvent<> event;
    return event;
}

void CustomBatSelection::preview(int, const model::ItemView& item) {
    if (playerCustomHandler) playerCustomHandler->UpdateBatPattern(item.preview);
}

void CustomBatSelection::UpdateBatpattern(int itemClass, int index) {
    if (const auto* view = item(itemClass, index)) preview(itemClass, *view);
}

void CustomBatSelection::Spawn() {
    CustomItemSelection::Spawn();
    // An owned standard bat that was locked by default shows before the first locked one
    // built before it; the card list keeps catalogue order.
    model::User* u = user();
    // With A free, B and C locked and D bought, firstLocked is 1 and D moves to place 1, giving A
    // D B C. If E is bought as well, it also goes to place 1: A E D B C. The list position serves
    // as a sibling index, which relies on the panel holding just these cards in the order they
    // were built.
    int firstLocked = -1;
    for (int position = 0; position < static_cast<int>(StandardList.size()); ++position) {
        auto& card = StandardList[static_cast<std::size_t>(position)];
        if (!card) continue;
        if (card->isLocked) {
            if (firstLocked < 0) firstLocked = position;
        } else if (card->_MyContainerObject.defaultLock && u &&
                   model::IsItemPurchased(*u, kind(), kStandard, card->value_index) && firstLocked >= 0) {
            card->object().setSiblingIndex(firstLocked);
        }
    }
}

mq::StaticEvent<>& CustomFlagSelection::onFlagsSelectUnlock() {
    static mq::StaticEvent<> event;
    return event;
}

mq::StaticEvent<>& CustomSquadSelection::onLogoSelectUnlock() {
    static mq::StaticEvent<> event;
    return event;
}

// Banners.

void CustomBannerSelection::Spawn() {
    CustomItemSelection::Spawn();
    for (auto* list : {&StandardList, &PremiumList})
        for (auto& card : *list)
            if (card) {
                card->isLocked = false;
                card->updateLockStatus(false);
            }
}

// Switches the visible class and leaves marks and locks alone, since the base version would work
// the locks out again and undo what Spawn cleared.
void CustomBannerSelection::setClassBody(int itemClass) { showBody(itemClass); }

void CustomBannerSelection::onEnable() {}

// Raises no unlock event and shows no preview; with every card unlocked, each tap on a buyable
// class selects.
void CustomBannerSelection::CbOnClicked(int index, int itemClass) {
    if (!buyable(itemClass)) return;
    markClicked(index, itemClass);
    OnSelect.raise(index, itemClass);
}

// Jerseys.

mq::StaticEvent<>& CustomKitSelection::onJerseyselectUnlock() {
    static mq::StaticEvent<> event;
    return event;
}

// The result goes through a shared pointer so that the loader's callback still has somewhere valid
// to write if it runs late. It is cleared first, so an empty address or a failed load leaves null.
// The address is taken by value because a reference could dangle once the coroutine is suspended.
mq::Task CustomKitSelection::loadJersey(std::string address, std::shared_ptr<const void*> out) {
    *out = nullptr;
    if (address.empty()) co_return;
    AssetReference reference{PlayerCustomizationHandler::kJerseyKind, std::move(address)};
    if (RemoteAssetHelper::_instance()) {
        RemoteAssetHelper::AssetResult result = [out](const void* asset) { *out = asset; };
        co_await RemoteAssetHelper::LoadAssetAsync(reference, std::move(result), false);
    } else {
        // Without the remote helper the art is looked up among the local assets, with no wait.
        std::string error;
        *out = mq::Assets::shared().find(reference.kind, reference.key, &error);
    }
}

// Starts the refresh and may return before it is done: marks and locks of the cards after the worn
// one wait for its art.
void CustomKitSelection::setClassBody(int itemClass) { run(refresh(itemClass)); }

mq::Task CustomKitSelection::refresh(int itemClass) {
    showBody(itemClass);
    for (int c : {kStandard, kPremium}) {
        if (c >= static_cast<int>(ContentPanelparent.size()) || !ContentPanelparent[c]) continue;
        // The children are copied into Refs first, because the wait below lets other code run,
        // which may add or destroy cards while the loop is under way.
        std::vector<mq::Ref<CustomInfoPanel>> cards;
        for (auto* child : ContentPanelparent[c]->children())
            if (auto* card = child->getComponent<CustomInfoPanel>()) cards.emplace_back(card);
        for (auto& card : cards) {
            if (!card) continue;
            model::User* u = user();
            const auto [wornIndex, wornClass] = u ? model::wornItem(*u, kind()) : std::pair{-1, -1};
            if (card->value_index == wornIndex && c == wornClass) {
                const auto* view = item(c, wornIndex);
                auto loaded = std::make_shared<const void*>(nullptr);
                // Named first: a temporary inside a co_await is not safe with every compiler.
                std::string address = view ? view->preview : std::string();
                co_await loadJersey(address, loaded);
                // The card may have been destroyed during the wait.
                if (!card) continue;
                if (playerCustomHandler) playerCustomHandler->UpdateJerseyPattern(*loaded);
                card->UpdateSelectedImage(true);
            } else {
                card->UpdateSelectedImage(false);
            }
            // Fetched again after the wait: the earlier pointer may be stale, and a purchase made
            // meanwhile should count.
            u = user();
            const bool locked = card->_MyContainerObject.defaultLock &&
                                !(u && model::IsItemPurchased(*u, kind(), c, card->value_index));
            card->isLocked = locked;
            card->updateLockStatus(locked && !card->isbuyPanelOpen);
        }
    }
    co_return;
}

void CustomKitSelection::CbOnClicked(int index, int itemClass) { run(CbOnClickedCo(index, itemClass)); }

// The mark moves at once, while the preview and OnSelect wait for the art. The lock is read after
// the load, so an item unlocked in the meantime is selected.
mq::Task CustomKitSelection::CbOnClickedCo(int index, int itemClass) {
    onJerseyselectUnlock().raise();
    if (!buyable(itemClass)) co_return;
    markClicked(index, itemClass);
    const auto* view = item(itemClass, index);
    auto loaded = std::make_shared<const void*>(nullptr);
    std::string address = view ? view->preview : std::string();
    co_await loadJersey(address, loaded);
    if (playerCustomHandler) playerCustomHandler->UpdateJerseyPattern(*loaded);
    if (clickedLocked(index, itemClass)) co_return;
    OnSelect.raise(index, itemClass);
}

// Changes the preview only, with no mark and no selection; the order is class, then index.
void CustomKitSelection::Update3DjerseyPattern(int itemClass, int index) {
    if (!buyable(itemClass)) return;
    const auto* view = item(itemClass, index);
    auto loaded = std::make_shared<const void*>(nullptr);
    mq::Ref<CustomKitSelection> self(this);
    // Returns at once; the art goes on when it arrives.
    std::string address = view ? view->preview : std::string();
    // Everything is passed as a parameter and nothing captured: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement.
    run([](mq::Ref<CustomKitSelection> self, std::string address, std::shared_ptr<const void*> loaded) -> mq::Task {
        co_await self->loadJersey(address, loaded);
        if (self && self->playerCustomHandler) self->playerCustomHandler->UpdateJerseyPattern(*loaded);
    }(self, address, loaded));
}

// Kit bags.

mq::StaticEvent<>& CustomKitBagSelection::onKitbagselectUnlock() {
    static mq::StaticEvent<> event;
    return event;
}

// Enabling the tab again refreshes nothing here, so it does not put the worn bag's items back on
// the preview.
void CustomKitBagSelection::onEnable() {}

void CustomKitBagSelection::Spawn() {
    CustomItemSelection::Spawn();
    for (int k : {kStandard, kPremium})
        for (auto& card : cardsOf(k)) {
            if (!card) continue;
            // Replaces the base's verdict, as a bag has its own rule for being unlocked. Only
            // hiding is done here; setClassBody, which onStart runs next, shows the button on the
            // locked ones.
            const bool locked = card->_MyContainerObject.defaultLock && !IsMyKitBagUnlocked(k, card->value_index);
            card->isLocked = locked;
            if (!locked) card->updateLockStatus(false);
        }
}

// A bag the catalogue lacks, or a missing user, counts as locked.
bool CustomKitBagSelection::IsMyKitBagUnlocked(int itemClass, int index) const {
    const auto* bag = model::kitBag(customisationCatalogue(), itemClass, index);
    model::User* u = user();
    return bag && u && model::isKitBagUnlocked(*u, *bag);
}

bool CustomKitBagSelection::IsMyKitBagEquipped(int itemClass, int index) const {
    const auto* bag = model::kitBag(customisationCatalogue(), itemClass, index);
    model::User* u = user();
    return bag && u && model::isKitBagEquipped(*u, *bag);
}

// Dresses the preview with the bag's items and leaves the user model alone, so it also serves for
// trying on a locked bag. Each list looks the item up among its own, so a ball or bat list that
// has not spawned yet shows nothing new. The jersey may arrive after this returns.
void CustomKitBagSelection::Applykitto3d(int itemClass, int index) {
    const auto* bag = model::kitBag(customisationCatalogue(), itemClass, index);
    auto* screen = _UIScreenCharacterCustomization.get();
    if (!bag || !screen || !bag->_KitBagHolderContainerList) return;
    for (const auto& held : *bag->_KitBagHolderContainerList) {
        const int heldClass = static_cast<int>(held._ItemClass);
        switch (held._CustomizationType) {
        case CustomizationType::BALL:
            if (screen->custBallSelection) screen->custBallSelection->UpdateballPattern(heldClass, held.index);
            break;
        case CustomizationType::BAT:
            if (screen->custBatSelection) screen->custBatSelection->UpdateBatpattern(heldClass, held.index);
            break;
        case CustomizationType::JERSEY:
            if (screen->custKitSelection) screen->custKitSelection->Update3DjerseyPattern(heldClass, held.index);
            break;
        // Held items of other kinds are passed over.
        default:
            break;
        }
    }
}

void CustomKitBagSelection::UpdateUsermodelWithCurrentKit(int itemClass, int index) {
    const auto* bag = model::kitBag(customisationCatalogue(), itemClass, index);
    if (model::User* u = user(); bag && u) model::wearKitBag(*u, *bag);
}

// Writes to the user model only. The cards learn of the purchase from the screen's report or from
// the next setClassBody.
void CustomKitBagSelection::UpdatePurchaseInuserModel(int itemClass, int index) {
    mq::log::info("UpdatePurchaseInuserModel Kit {}  {}", mq::enumName(static_cast<ItemClass>(itemClass)), index);
    const auto* bag = model::kitBag(customisationCatalogue(), itemClass, index);
    if (model::User* u = user(); bag && u) model::recordKitBagPurchase(*u, *bag);
}

void CustomKitBagSelection::setClassBody(int itemClass) {
    showBody(itemClass);
    for (int c : {kStandard, kPremium}) {
        if (c >= static_cast<int>(ContentPanelparent.size()) || !ContentPanelparent[c]) continue;
        for (auto* child : ContentPanelparent[c]->children()) {
            auto* card = child->getComponent<CustomInfoPanel>();
            if (!card) continue;
            // Being unlocked is asked first, so a locked bag is never marked as worn or put on the
            // preview.
            if (IsMyKitBagUnlocked(c, card->value_index)) {
                card->updateLockStatus(false);
                card->isLocked = false;
                const bool worn = IsMyKitBagEquipped(c, card->value_index);
                card->UpdateSelectedImage(worn);
                if (worn) Applykitto3d(c, card->value_index);
            } else {
                card->isLocked = true;
                card->updateLockStatus(!card->isbuyPanelOpen);
                card->UpdateSelectedImage(false);
            }
        }
    }
}

void CustomKitBagSelection::CbOnClicked(int index, int itemClass) {
    onKitbagselectUnlock().raise();
    if (!buyable(itemClass)) return;
    markClicked(index, itemClass);
    Applykitto3d(itemClass, index);
    if (clickedLocked(index, itemClass)) return;
    // The bag is written to the user model before OnSelect, so listeners already find its items
    // worn. A locked bag has returned by now, leaving only the preview changed.
    UpdateUsermodelWithCurrentKit(itemClass, index);
    OnSelect.raise(index, itemClass);
}
