/*
 * Reads the customisation catalogue from its content table and answers questions about it against
 * a user's record: what is owned, locked, worn, listed or affordable. Items are addressed by kind,
 * class and index throughout, and two switches, boughtList and wornPair, map a kind to the user's
 * fields, so the ownership, kit bag and purchase functions all go through them. The catalogue is
 * only read here; changes land in the User passed in, and nothing is saved. Buying and wearing are
 * separate steps: recording a purchase does not put the item on, and wearing one does not check
 * that it is owned.
 */
#include "teams/model/customisation.h"

#include "foundation/json_parser.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

#include <algorithm>

MQ_RECORD_IMPL(model::CustomisationCatalogue)

namespace model {

// The first entry of the type wins, and both a missing list and an unmatched type give an empty
// string.
std::string CustomSquadContainer::GetSlogan(CustSlogans type) const {
    if (sloganContainer)
        for (const auto& s : *sloganContainer)
            if (s.sloganType == type) return textOr(s.slogan);
    return "";
}

// The loop has no early exit on purpose of the result: if entries 0 and 2 both name the texture,
// entry 2's colour replaces entry 0's. Stopping at the first match would change which colour is
// used.
Colour CustomShirtPatternContainer::jerseyLetteringColour(const std::string& textureName) const {
    Colour colour = defaultJerseyColor;
    if (jerseyColorData)
        for (const auto& entry : *jerseyColorData)
            if (entry.texName &&
                std::find(entry.texName->begin(), entry.texName->end(), textureName) != entry.texName->end())
                colour = entry.jeryseyColor;
    return colour;
}

// The pointer leads into this container's own list, so it holds only while that list is neither
// replaced nor resized.
const KitContainer* CustomKitContainer::GetKit(CustKitPattern type) const {
    if (kitContainer)
        for (const auto& kit : *kitContainer)
            if (kit.kitType == type) return &kit;
    return nullptr;
}

std::string CustomisationCatalogue::logoOf(int index, int itemClass) const {
    if (itemClass == static_cast<int>(ItemClass::PREMMIUM)) return squads.premium.GetLogo(index);
    if (itemClass == static_cast<int>(ItemClass::STANDARD)) return squads.standard.GetLogo(index);
    // Reached for any class other than the two above, including the -1 that wornItem gives for a
    // kind without a worn slot. An unknown index within a known class does not come here; it gives
    // an empty string.
    return squads.standard.GetLogo(0);
}

std::shared_ptr<CustomisationCatalogue> CustomisationCatalogue::load(const std::filesystem::path& contentRoot) {
    auto path = contentRoot / "tables/Customisation.json";
    auto text = parser::readTextFile(path);
    auto catalogue = std::make_shared<CustomisationCatalogue>();
    // The test for missing text must come first, since the parse dereferences it. On either
    // failure the partly filled catalogue is dropped, so callers get a fully parsed one or null.
    if (!text || !mq::fromJsonText(*text, *catalogue)) {
        mq::log::error("{}", parser::tableError(path, text, "a customisation catalogue"));
        return nullptr;
    }
    return catalogue;
}

// There are two levels of absence: a null pointer means the kind has no bought list at all, while
// a pointer to an unset list means this user has none yet. The pointer leads into the user's own
// record, which boughtListToFill relies on.
const List<CustomAppearancePattern>* boughtList(const User& user, CustomizationType kind) {
    switch (kind) {
    case CustomizationType::JERSEY:
        return &user.boughtjerseypattern;
    case CustomizationType::LOGO:
        return &user.boughtlogopattern;
    case CustomizationType::BAT:
        return &user.boughtbatpattern;
    case CustomizationType::BALL:
        return &user.boughtballpattern;
    case CustomizationType::FLAG:
        return &user.boughtflagpattern;
    case CustomizationType::BANNER:
        return &user.boughtsloganpattern;
    default:
        return nullptr;
    }
}

bool IsItemPurchased(const User& user, CustomizationType kind, int itemClass, int index) {
    auto list = boughtList(user, kind);
    if (!list || !*list) return false;
    for (const auto& entry : **list)
        if (entry.type == itemClass && entry.value == index) return true;
    return false;
}

bool isLocked(const User& user, CustomizationType kind, int itemClass, int index, bool defaultLock) {
    // Banners are never locked, whatever defaultLock or the bought list says.
    if (kind == CustomizationType::BANNER) return false;
    return defaultLock && !IsItemPurchased(user, kind, itemClass, index);
}

// Gives the exact opposite of isKitBagUnlocked, so the two must change together. An item of a kind
// without a bought list counts as not owned and keeps the bag locked. The bag's own DefaultLock
// plays no part.
bool isKitbagLocked(const User& user, const KitbagContainer& bag) {
    if (!bag._KitBagHolderContainerList) return false;
    for (const auto& item : *bag._KitBagHolderContainerList)
        if (!IsItemPurchased(user, item._CustomizationType, static_cast<int>(item._ItemClass), item.index)) return true;
    return false;
}

namespace {

// Depends on the enum order: JERSEY to BANNER must stay contiguous, with KITBAG and COUNT after
// them. These are also the kinds for which wornPair returns real pointers, so a kind added inside
// the range needs a case there, or wearKitBag would write through null.
bool wearable(CustomizationType kind) { return kind >= CustomizationType::JERSEY && kind <= CustomizationType::BANNER; }

template <class Item>
bool hasIndex(const List<Item>& list, int index) {
    return byIndex(list, index) != nullptr;
}

// Tests both classes explicitly instead of using ItemClasses::of, which falls back to standard and
// would accept a class such as SPECIAL.
template <class Catalogue, class Has>
bool inClass(const ItemClasses<Catalogue>& classes, int itemClass, Has has) {
    if (itemClass == static_cast<int>(ItemClass::STANDARD)) return has(classes.standard);
    if (itemClass == static_cast<int>(ItemClass::PREMMIUM)) return has(classes.premium);
    return false;
}

} // namespace

std::vector<CustomAppearancePattern>* boughtListToFill(User& user, CustomizationType kind) {
    // Casting away const is sound because the list belongs to the user, which is not const here.
    // It lets reading and filling share one switch.
    auto* list = const_cast<List<CustomAppearancePattern>*>(boughtList(user, kind));
    if (!list) return nullptr;
    if (!*list) list->emplace();
    return &**list;
}

void addBought(User& user, CustomizationType kind, CustomAppearancePattern pattern) {
    if (auto* list = boughtListToFill(user, kind)) list->push_back(pattern);
}

// The pointers lead into the user, so writing through them changes what is worn. The order is
// index first, then class.
std::pair<int*, int*> wornPair(User& user, CustomizationType kind) {
    switch (kind) {
    case CustomizationType::JERSEY:
        return {&user.jersey_pattern, &user.jersey_pattern_type};
    case CustomizationType::LOGO:
        return {&user.logo, &user.logo_type};
    case CustomizationType::BAT:
        return {&user.bat_pattern, &user.bat_pattern_type};
    case CustomizationType::BALL:
        return {&user.ball_pattern, &user.ball_pattern_type};
    case CustomizationType::FLAG:
        return {&user.flag, &user.flag_type};
    case CustomizationType::BANNER:
        return {&user.slogan, &user.slogan_type};
    default:
        return {nullptr, nullptr};
    }
}

std::pair<int, int> wornItem(const User& user, CustomizationType kind) {
    // The cast only serves to reuse the switch in wornPair; the values are copied out and the user
    // is not written to.
    auto pair = wornPair(const_cast<User&>(user), kind);
    if (!pair.first) return {-1, -1};
    return {*pair.first, *pair.second};
}

// One unowned item is enough to return false; a bag with an unset or empty list returns true.
bool isKitBagUnlocked(const User& user, const KitbagContainer& bag) {
    if (!bag._KitBagHolderContainerList) return true;
    for (const auto& item : *bag._KitBagHolderContainerList)
        if (!wearable(item._CustomizationType) ||
            !IsItemPurchased(user, item._CustomizationType, static_cast<int>(item._ItemClass), item.index))
            return false;
    return true;
}

bool isKitBagEquipped(const User& user, const KitbagContainer& bag) {
    if (!bag._KitBagHolderContainerList) return true;
    for (const auto& item : *bag._KitBagHolderContainerList) {
        if (!wearable(item._CustomizationType)) return false;
        auto [index, itemClass] = wornItem(user, item._CustomizationType);
        if (itemClass != static_cast<int>(item._ItemClass) || index != item.index) return false;
    }
    return true;
}

// Each kind has a single worn slot, so if a bag held standard bats 2 and 5, bat 5 would stay on
// and isKitBagEquipped would then return false at bat 2.
void wearKitBag(User& user, const KitbagContainer& bag) {
    if (!bag._KitBagHolderContainerList) return;
    for (const auto& item : *bag._KitBagHolderContainerList) {
        if (!wearable(item._CustomizationType)) continue;
        auto [index, itemClass] = wornPair(user, item._CustomizationType);
        *index = item.index;
        *itemClass = static_cast<int>(item._ItemClass);
    }
}

// The class goes before the index in the pattern built here, the reverse of the order in wornPair.
void recordKitBagPurchase(User& user, const KitbagContainer& bag) {
    if (!bag._KitBagHolderContainerList) return;
    for (const auto& item : *bag._KitBagHolderContainerList)
        if (wearable(item._CustomizationType))
            addBought(user, item._CustomizationType, {static_cast<int>(item._ItemClass), item.index});
}

// A kit bag's kind always gives false here; bags are looked up with kitBag instead.
bool catalogueHasItem(const CustomisationCatalogue& c, CustomizationType kind, int itemClass, int index) {
    switch (kind) {
    case CustomizationType::JERSEY:
        return inClass(c.jerseys, itemClass, [&](const auto& cat) { return hasIndex(cat.jerseyPattern, index); });
    case CustomizationType::LOGO:
        return inClass(c.squads, itemClass, [&](const auto& cat) { return hasIndex(cat.logoContainer, index); });
    case CustomizationType::BAT:
        return inClass(c.bats, itemClass, [&](const auto& cat) { return hasIndex(cat.batContainer, index); });
    case CustomizationType::BALL:
        return inClass(c.balls, itemClass, [&](const auto& cat) { return hasIndex(cat.ballContainer, index); });
    case CustomizationType::FLAG:
        return inClass(c.flags, itemClass, [&](const auto& cat) { return hasIndex(cat.flagContainer, index); });
    case CustomizationType::BANNER:
        return inClass(c.banners, itemClass,
                       [&](const auto& cat) { return atPosition(cat.bannerContainer, index) != nullptr; });
    default:
        return false;
    }
}

const KitbagContainer* kitBag(const CustomisationCatalogue& c, int itemClass, int index) {
    if (itemClass == static_cast<int>(ItemClass::STANDARD)) return byIndex(c.kitbags.standard.KitbagContainer, index);
    if (itemClass == static_cast<int>(ItemClass::PREMMIUM)) return byIndex(c.kitbags.premium.KitbagContainer, index);
    return nullptr;
}

namespace {

// The picture members are passed in because they differ by item type: a logo's card uses
// logoSprite where a bat's uses uiSprite.
template <class Item>
ItemView viewOf(const Item& item, Text Item::*sprite, Text Item::*preview) {
    ItemView v;
    v.index = item.Index;
    v.title = textOr(item.title);
    v.description = textOr(item.description);
    v.sprite = textOr(item.*sprite);
    // A null member pointer means the kind has no preview; it must not be applied to the item, so
    // the preview stays empty.
    if (preview) v.preview = textOr(item.*preview);
    v.costType = item.selectCostType;
    v.trPoints = item.TRPointsRequired;
    v.amount = item.Amount;
    v.defaultLock = item.DefaultLock;
    v.special = item._CharCustomizationSpecialTypeCost;
    return v;
}

template <class Item>
std::vector<ItemView> viewsOf(const List<Item>& list, Text Item::*sprite, Text Item::*preview) {
    std::vector<ItemView> views;
    if (list)
        for (const auto& item : *list) views.push_back(viewOf(item, sprite, preview));
    return views;
}

} // namespace

std::vector<ItemView> itemsOf(const CustomisationCatalogue& c, CustomizationType kind, int itemClass) {
    // This check has to precede the calls to of(), which would return the standard items for any
    // class that is not premium.
    if (itemClass != static_cast<int>(ItemClass::STANDARD) && itemClass != static_cast<int>(ItemClass::PREMMIUM))
        return {};
    const auto k = static_cast<ItemClass>(itemClass);
    const bool standard = k == ItemClass::STANDARD;
    std::vector<ItemView> views;
    switch (kind) {
    case CustomizationType::JERSEY:
        return viewsOf(c.jerseys.of(k).jerseyPattern, &JerseyContainer::uiSprite,
                       &JerseyContainer::jerseyTextureHigh_addr);
    case CustomizationType::LOGO:
        // The null needs its full member pointer type, because a bare nullptr would make template
        // deduction fail in viewsOf.
        views = viewsOf(c.squads.of(k).logoContainer, &LogoContainer::logoSprite,
                        static_cast<Text LogoContainer::*>(nullptr));
        // Logos and balls leave the switch by break to reach the adjustment for standard items at
        // the end; the other kinds return directly and keep their special value.
        break;
    case CustomizationType::BAT:
        return viewsOf(c.bats.of(k).batContainer, &BatContainer::uiSprite, &BatContainer::batTexture);
    case CustomizationType::BALL:
        views = viewsOf(c.balls.of(k).ballContainer, &BallContainer::uiSprite, &BallContainer::ballTexture);
        break;
    case CustomizationType::FLAG:
        return viewsOf(c.flags.of(k).flagContainer, &FlagContainer::uiSprite,
                       static_cast<Text FlagContainer::*>(nullptr));
    case CustomizationType::BANNER: {
        const auto& list = c.banners.of(k).bannerContainer;
        if (list)
            for (std::size_t p = 0; p < list->size(); ++p) {
                ItemView v;
                // The position serves as the index, matching the lookup in catalogueHasItem.
                // Reordering the authored list therefore changes which banner a stored index
                // means.
                v.index = static_cast<int>(p);
                v.sprite = textOr((*list)[p].uiSprite);
                views.push_back(std::move(v));
            }
        return views;
    }
    case CustomizationType::KITBAG: {
        const auto& list = c.kitbags.of(k).KitbagContainer;
        if (list)
            for (const auto& bag : *list) {
                ItemView v;
                v.index = bag.Index;
                v.title = textOr(bag.title);
                v.description = textOr(bag.description);
                v.sprite = textOr(bag.uiSprite);
                v.costType = bag.selectCostType;
                v.trPoints = bag.TRPointsRequired;
                v.amount = bag.Amount;
                v.defaultLock = bag.DefaultLock;
                v.special = bag._CharCustomizationSpecialTypeCost;
                views.push_back(std::move(v));
            }
        return views;
    }
    default:
        return {};
    }
    // Standard balls and logos always offer their price.
    if (standard)
        for (auto& v : views) v.special = CharCustomizationSpecialTypeCost::NONE;
    return views;
}

// Only compares, never deducts. With experience 40, 50 points required and too little cash, the
// answer is TR, and the cash gap shows only once experience reaches 50. Having exactly the cost is
// enough: cash 100 against a cost of 100 passes.
std::optional<BuyType> purchaseShortfall(const User& user, int trPointsRequired, CharCustomizationCost costType,
                                         int cost) {
    if (user.experience < trPointsRequired) return BuyType::TR;
    if (costType == CharCustomizationCost::CASH && user.cash < cost) return BuyType::CASH;
    if (costType == CharCustomizationCost::COIN && user.coins < cost) return BuyType::COIN;
    return std::nullopt;
}

} // namespace model
