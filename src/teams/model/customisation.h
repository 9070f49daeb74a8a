#pragma once
// The customisation catalogue: jerseys, squad logos and slogans, bats, balls, flags,
// banners and kit bags, each in a standard and a premium catalogue, with prices and
// lock rules; the kit colours; the exhibition kits; the face props. Authored content
// (content/tables/Customisation.json), read-only. (The confirmation texts beside them
// are the interface framework's CustomMessageContainer.)

#include "foundation/colour.h"
#include "foundation/record_types.h"
#include "foundation/user.h"
#include "platform/core/enum.h"
#include "platform/core/record.h"
#include "teams/model/team_data.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

MQ_ENUM(CustomizationType, JERSEY, LOGO, BAT, BALL, FLAG, BANNER, KITBAG, COUNT = 99)
MQ_ENUM(ItemClass, STANDARD, PREMMIUM, SPECIAL, COUNT)
MQ_ENUM(CharCustomizationCost, NONE, COIN, CASH, COUNT)
MQ_ENUM(CharCustomizationSpecialTypeCost, NONE, ASIA_CUP_2020_WINNER, PSL_CUP_2020_WINNER, VAZ_CUP_2020_WINNER,
        KIT_PURCHASE)
MQ_ENUM(BuyType, TR, COIN, CASH)
MQ_ENUM(CustKitPattern, COLOR_1, COLOR_2, COLOR_3, COLOR_4, COLOR_5, COLOR_6)
MQ_ENUM(CustSlogans, SLOGAN_1, SLOGAN_2, SLOGAN_3, SLOGAN_4, SLOGAN_5, SLOGAN_6)

namespace model {

/// One item of a customisation catalogue. Locked when DefaultLock is set and it is not owned.
struct BallContainer {
    Text name;
    Text title;
    Text description;
    Text uiSprite;
    Text ballTexture;
    CharCustomizationCost selectCostType = CharCustomizationCost::COIN;
    int TRPointsRequired = 0;
    int Amount = 0;
    bool DefaultLock = false;
    int Index = 0;
    CharCustomizationSpecialTypeCost _CharCustomizationSpecialTypeCost = CharCustomizationSpecialTypeCost::NONE;
    MQ_RECORD(BallContainer, name, title, description, uiSprite, ballTexture, selectCostType, TRPointsRequired, Amount,
              DefaultLock, Index, _CharCustomizationSpecialTypeCost)
};

struct BatContainer {
    Text name;
    Text title;
    Text description;
    Text uiSprite;
    Text batTexture;
    CharCustomizationCost selectCostType = CharCustomizationCost::COIN;
    int TRPointsRequired = 0;
    int Amount = 0;
    bool DefaultLock = false;
    int Index = 0;
    CharCustomizationSpecialTypeCost _CharCustomizationSpecialTypeCost = CharCustomizationSpecialTypeCost::NONE;
    MQ_RECORD(BatContainer, name, title, description, uiSprite, batTexture, selectCostType, TRPointsRequired, Amount,
              DefaultLock, Index, _CharCustomizationSpecialTypeCost)
};

struct FlagContainer {
    Text name;
    Text title;
    Text description;
    Text uiSprite;
    Text flagTexture;
    CharCustomizationCost selectCostType = CharCustomizationCost::COIN;
    int TRPointsRequired = 0;
    int Amount = 0;
    bool DefaultLock = false;
    int Index = 0;
    CharCustomizationSpecialTypeCost _CharCustomizationSpecialTypeCost = CharCustomizationSpecialTypeCost::NONE;
    MQ_RECORD(FlagContainer, name, title, description, uiSprite, flagTexture, selectCostType, TRPointsRequired, Amount,
              DefaultLock, Index, _CharCustomizationSpecialTypeCost)
};

struct LogoContainer {
    Text name;
    Text title;
    Text description;
    Text uiSprite;
    Text logoSprite;
    CharCustomizationCost selectCostType = CharCustomizationCost::COIN;
    int TRPointsRequired = 0;
    int Amount = 0;
    bool DefaultLock = false;
    int Index = 0;
    CharCustomizationSpecialTypeCost _CharCustomizationSpecialTypeCost = CharCustomizationSpecialTypeCost::NONE;
    MQ_RECORD(LogoContainer, name, title, description, uiSprite, logoSprite, selectCostType, TRPointsRequired, Amount,
              DefaultLock, Index, _CharCustomizationSpecialTypeCost)
};

struct JerseyContainer {
    Text name;
    Text title;
    Text description;
    Text uiSprite;
    Text jerseyTextureHigh_addr;
    Text jerseyTextureLow_addr;
    CharCustomizationCost selectCostType = CharCustomizationCost::COIN;
    int TRPointsRequired = 0;
    int Amount = 0;
    bool DefaultLock = false;
    int Index = 0;
    CharCustomizationSpecialTypeCost _CharCustomizationSpecialTypeCost = CharCustomizationSpecialTypeCost::NONE;
    MQ_RECORD(JerseyContainer, name, title, description, uiSprite, jerseyTextureHigh_addr, jerseyTextureLow_addr,
              selectCostType, TRPointsRequired, Amount, DefaultLock, Index, _CharCustomizationSpecialTypeCost)
};

/// A banner is identified by its position in its catalogue.
struct BannerContainer {
    Text name;
    Text title;
    Text description;
    Text uiSprite;
    Text bannerTexture;
    CharCustomizationCost selectCostType = CharCustomizationCost::COIN;
    int TRPointsRequired = 0;
    int Amount = 0;
    bool DefaultLock = false;
    MQ_RECORD(BannerContainer, name, title, description, uiSprite, bannerTexture, selectCostType, TRPointsRequired,
              Amount, DefaultLock)
};

/// An item inside a kit bag: its kind, class and Index (a banner's position).
struct KitBagHolderContainer {
    Text name;
    CustomizationType _CustomizationType = CustomizationType::JERSEY;
    ItemClass _ItemClass = ItemClass::STANDARD;
    int index = 0;
    MQ_RECORD(KitBagHolderContainer, name, _CustomizationType, _ItemClass, index)
};

struct KitbagContainer {
    Text name;
    Text title;
    Text description;
    Text uiSprite;
    CharCustomizationCost selectCostType = CharCustomizationCost::COIN;
    int TRPointsRequired = 0;
    int Amount = 0;
    bool DefaultLock = false;
    int Index = 0;
    CharCustomizationSpecialTypeCost _CharCustomizationSpecialTypeCost = CharCustomizationSpecialTypeCost::NONE;
    List<KitBagHolderContainer> _KitBagHolderContainerList = std::vector<KitBagHolderContainer>{};
    MQ_RECORD(KitbagContainer, name, title, description, uiSprite, selectCostType, TRPointsRequired, Amount,
              DefaultLock, Index, _CharCustomizationSpecialTypeCost, _KitBagHolderContainerList)
};

struct KitContainer {
    CustKitPattern kitType = CustKitPattern::COLOR_1;
    Text uiSprite;
    Colour gloveColor;
    Colour helmateColor;
    Colour padColor;
    Colour shoeColor;
    MQ_RECORD(KitContainer, kitType, uiSprite, gloveColor, helmateColor, padColor, shoeColor)
};

struct JerseyColorData {
    Text name;
    List<std::string> texName;
    Colour jeryseyColor;
    MQ_RECORD(JerseyColorData, name, texName, jeryseyColor)
};

struct SloganContainer {
    CustSlogans sloganType = CustSlogans::SLOGAN_1;
    Text slogan;
    MQ_RECORD(SloganContainer, sloganType, slogan)
};

/// The first item whose Index is `index`; null when none.
template <class Item>
const Item* byIndex(const List<Item>& list, int index) {
    if (list)
        for (const auto& item : *list)
            if (item.Index == index) return &item;
    return nullptr;
}
/// The item at a position; null outside the list.
template <class Item>
const Item* atPosition(const List<Item>& list, int position) {
    if (!list || position < 0 || position >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<std::size_t>(position)];
}
/// A text member of an item, "" when there is no item.
template <class Item>
std::string textOf(const Item* item, Text Item::*member) {
    return item ? textOr(item->*member) : "";
}

struct CustomBallContainer {
    List<BallContainer> ballContainer;
    MQ_RECORD(CustomBallContainer, ballContainer)
    const List<BallContainer>& BallContianer() const { return ballContainer; }
    std::string GetBallSprite(int index) const {
        return textOf(byIndex(ballContainer, index), &BallContainer::uiSprite);
    }
    std::string GetBallTexture(int index) const {
        return textOf(byIndex(ballContainer, index), &BallContainer::ballTexture);
    }
};

struct CustomBatContainer {
    List<BatContainer> batContainer;
    MQ_RECORD(CustomBatContainer, batContainer)
    const List<BatContainer>& BatContianer() const { return batContainer; }
    void BatContianer(List<BatContainer> list) { batContainer = std::move(list); }
    std::string GetUISprite(int index) const { return textOf(byIndex(batContainer, index), &BatContainer::uiSprite); }
    std::string GetTexture(int index) const { return textOf(byIndex(batContainer, index), &BatContainer::batTexture); }
};

struct CustomFlagContainer {
    List<FlagContainer> flagContainer;
    MQ_RECORD(CustomFlagContainer, flagContainer)
    const List<FlagContainer>& FlagContianer() const { return flagContainer; }
    std::string GetFlagSprite(int index) const {
        return textOf(byIndex(flagContainer, index), &FlagContainer::uiSprite);
    }
    std::string GetFlagTexture(int index) const {
        return textOf(byIndex(flagContainer, index), &FlagContainer::flagTexture);
    }
};

/// Banners are found by their position in the list.
struct CustomBannerContainer {
    List<BannerContainer> bannerContainer;
    MQ_RECORD(CustomBannerContainer, bannerContainer)
    const List<BannerContainer>& BannerContianer() const { return bannerContainer; }
    std::string GetBannerSprite(int position) const {
        return textOf(atPosition(bannerContainer, position), &BannerContainer::uiSprite);
    }
    std::string GetBannerTexture(int position) const {
        return textOf(atPosition(bannerContainer, position), &BannerContainer::bannerTexture);
    }
};

/// Squad logos (by Index) and slogans (by position or type).
struct CustomSquadContainer {
    List<LogoContainer> logoContainer;
    List<SloganContainer> sloganContainer;
    MQ_RECORD(CustomSquadContainer, logoContainer, sloganContainer)
    const List<LogoContainer>& SquadPatterns() const { return logoContainer; }
    const List<SloganContainer>& Slogans() const { return sloganContainer; }
    std::string GetLogo(int index) const { return textOf(byIndex(logoContainer, index), &LogoContainer::logoSprite); }
    std::string GetSlogan(int position) const {
        return textOf(atPosition(sloganContainer, position), &SloganContainer::slogan);
    }
    std::string GetSlogan(CustSlogans type) const;
};

struct CustomShirtPatternContainer {
    List<JerseyContainer> jerseyPattern;
    Colour defaultJerseyColor;
    List<model::JerseyColorData> jerseyColorData;
    MQ_RECORD(CustomShirtPatternContainer, jerseyPattern, defaultJerseyColor, jerseyColorData)
    const List<JerseyContainer>& JerseyPattern() const { return jerseyPattern; }
    void JerseyPattern(List<JerseyContainer> list) { jerseyPattern = std::move(list); }
    void setJerseyPattern(List<JerseyContainer> list) { jerseyPattern = std::move(list); }
    std::string GetJerseySprites(int index) const {
        return textOf(byIndex(jerseyPattern, index), &JerseyContainer::uiSprite);
    }
    std::string GetJerseyTexture(int index) const { return GetHighJerseyTexture(index); }
    std::string GetHighJerseyTexture(int index) const {
        return textOf(byIndex(jerseyPattern, index), &JerseyContainer::jerseyTextureHigh_addr);
    }
    std::string GetLowJerseyTexture(int index) const {
        return textOf(byIndex(jerseyPattern, index), &JerseyContainer::jerseyTextureLow_addr);
    }
    const Colour& DefaultJeryseyColor() const { return defaultJerseyColor; }
    const List<model::JerseyColorData>& JerseyColorData() const { return jerseyColorData; }
    /// The lettering colour of a jersey texture: the last entry naming it wins over the default.
    Colour jerseyLetteringColour(const std::string& textureName) const;
};

struct CustomKitBagContainer {
    List<::model::KitbagContainer> KitbagContainer;
    MQ_RECORD(CustomKitBagContainer, KitbagContainer)
    std::string GetKitBagSprite(int index) const {
        return textOf(byIndex(KitbagContainer, index), &::model::KitbagContainer::uiSprite);
    }
};

/// Kit colour sets, by position or by pattern (the first of that pattern).
struct CustomKitContainer {
    List<::model::KitContainer> kitContainer;
    MQ_RECORD(CustomKitContainer, kitContainer)
    const List<::model::KitContainer>& KitContainer() const { return kitContainer; }
    std::string GetUISprite(int position) const {
        return textOf(atPosition(kitContainer, position), &::model::KitContainer::uiSprite);
    }
    std::string GetUISprite(CustKitPattern type) const {
        return textOf(GetKit(type), &::model::KitContainer::uiSprite);
    }
    Colour GetGloveColor(CustKitPattern type) const { return colourOf(type, &::model::KitContainer::gloveColor); }
    Colour GetHelmateColor(CustKitPattern type) const { return colourOf(type, &::model::KitContainer::helmateColor); }
    Colour GetPadColor(CustKitPattern type) const { return colourOf(type, &::model::KitContainer::padColor); }
    Colour GetShoeColor(CustKitPattern type) const { return colourOf(type, &::model::KitContainer::shoeColor); }
    const ::model::KitContainer* GetKit(CustKitPattern type) const;

private:
    Colour colourOf(CustKitPattern type, Colour(::model::KitContainer::*member)) const {
        const auto* kit = GetKit(type);
        return kit ? kit->*member : Colour{};
    }
};

/// The kits of the exhibition sides, by position.
struct CustomExhibitionContainer {
    List<ExhibitionContainer> exhibitionContainer;
    MQ_RECORD(CustomExhibitionContainer, exhibitionContainer)
    const List<ExhibitionContainer>& ExhibitionContianer() const { return exhibitionContainer; }
    ExhibitionCountry GetTeamName(int position) const {
        const auto* team = atPosition(exhibitionContainer, position);
        return team ? team->team_name : ExhibitionCountry::India;
    }
    std::string GetjerseyHighTexture(int position) const {
        return textOf(atPosition(exhibitionContainer, position), &ExhibitionContainer::jerseyHighTexture_addr);
    }
    std::string GetjerseyLowTexture(int position) const {
        return textOf(atPosition(exhibitionContainer, position), &ExhibitionContainer::jerseylowTexture_addr);
    }
    std::string GetFlagTexture(int position) const {
        return textOf(atPosition(exhibitionContainer, position), &ExhibitionContainer::FlagTexture);
    }
    std::string GetLogo(int position) const {
        return textOf(atPosition(exhibitionContainer, position), &ExhibitionContainer::logo);
    }
};

/// Face-prop chances per exhibition country and club, and for the two sides of a match between users.
struct CustomPropContainer {
    List<CountryContainer> coutryPropContainer;
    List<ClubContainer> clubPropContainer;
    List<PropContainer> _userProps;
    List<PropContainer> _oppoProps;
    MQ_RECORD(CustomPropContainer, coutryPropContainer, clubPropContainer, _userProps, _oppoProps)
    const List<CountryContainer>& CountryProps() const { return coutryPropContainer; }
    const List<ClubContainer>& ClubProps() const { return clubPropContainer; }
    const List<PropContainer>& UserProps() const { return _userProps; }
    const List<PropContainer>& OpponentProps() const { return _oppoProps; }
};

/// A standard and a premium catalogue of one kind of item.
template <class Catalogue>
struct ItemClasses {
    Catalogue standard;
    Catalogue premium;
    MQ_RECORD(ItemClasses, standard, premium)
    const Catalogue& of(ItemClass itemClass) const { return itemClass == ItemClass::PREMMIUM ? premium : standard; }
};

/// Every customisation catalogue, as shipped in one table.
struct CustomisationCatalogue {
    ItemClasses<CustomBallContainer> balls;
    ItemClasses<CustomBatContainer> bats;
    ItemClasses<CustomFlagContainer> flags;
    ItemClasses<CustomSquadContainer> squads;
    ItemClasses<CustomShirtPatternContainer> jerseys;
    ItemClasses<CustomBannerContainer> banners;
    ItemClasses<CustomKitBagContainer> kitbags;
    CustomKitContainer kits;
    CustomExhibitionContainer exhibition;
    CustomPropContainer props;
    MQ_RECORD(CustomisationCatalogue, balls, bats, flags, squads, jerseys, banners, kitbags, kits, exhibition, props)

    /// The logo of a worn (index, class) pair: premium or standard, any other class standard logo 0.
    std::string logoOf(int index, int itemClass) const;

    static std::shared_ptr<CustomisationCatalogue> load(const std::filesystem::path& contentRoot);
};

/// The user's bought list of an item kind (none for kit bags).
const List<CustomAppearancePattern>* boughtList(const User& user, CustomizationType kind);
/// Owned when the kind's bought list holds an entry of that class and index.
bool IsItemPurchased(const User& user, CustomizationType kind, int itemClass, int index);
/// Locked when DefaultLock is set and the item is not owned.
bool isLocked(const User& user, CustomizationType kind, int itemClass, int index, bool defaultLock);
/// A kit bag is locked while any item it holds is not owned; an empty bag counts as owned.
bool isKitbagLocked(const User& user, const KitbagContainer& bag);

/// The bought list of a kind to add to, made when the user has none; null for kit bags.
std::vector<CustomAppearancePattern>* boughtListToFill(User& user, CustomizationType kind);
/// Adds an owned item to its kind's bought list (a repeat is added again); a kit bag's kind adds nothing.
void addBought(User& user, CustomizationType kind, CustomAppearancePattern pattern);
/// The worn pair (index, class) of a kind; both null for kit bags.
std::pair<int*, int*> wornPair(User& user, CustomizationType kind);
/// The worn (index, class) of a kind; (-1, -1) for kit bags.
std::pair<int, int> wornItem(const User& user, CustomizationType kind);

/// Owned when every item of the bag is; an item of a kind outside jersey to banner never is.
bool isKitBagUnlocked(const User& user, const KitbagContainer& bag);
/// Worn when every item of the bag is worn; an item of a kind outside jersey to banner never is.
bool isKitBagEquipped(const User& user, const KitbagContainer& bag);
/// Wears every item of the bag; kinds outside jersey to banner are skipped.
void wearKitBag(User& user, const KitbagContainer& bag);
/// Adds every item of the bag to its bought list, repeats included; the bag itself gets no entry.
void recordKitBagPurchase(User& user, const KitbagContainer& bag);

/// Whether a catalogue has the item of this kind, class (standard or premium) and index
/// (for a banner, its position).
bool catalogueHasItem(const CustomisationCatalogue& catalogue, CustomizationType kind, int itemClass, int index);
/// The bag of that class and Index; null when there is none.
const KitbagContainer* kitBag(const CustomisationCatalogue& catalogue, int itemClass, int index);

/// One item of a kind and class as its card shows it: picture, texts, price and lock, and
/// the address its preview wears (none for logos, flags, banners and bags).
struct ItemView {
    int index = 0;
    std::string title, description, sprite, preview;
    CharCustomizationCost costType = CharCustomizationCost::NONE;
    int trPoints = 0;
    int amount = 0;
    bool defaultLock = false;
    CharCustomizationSpecialTypeCost special = CharCustomizationSpecialTypeCost::NONE;
};
/// The items of a kind and class (standard or premium) in catalogue order. A banner's index
/// is its position, and it has no price, texts or lock; standard balls and logos always
/// carry no special way of winning them.
std::vector<ItemView> itemsOf(const CustomisationCatalogue& catalogue, CustomizationType kind, int itemClass);

/// What a purchase lacks: the TR points first, then the item's one currency. None when it
/// can be paid (also for an item with no price).
std::optional<BuyType> purchaseShortfall(const User& user, int trPointsRequired, CharCustomizationCost costType,
                                         int cost);

} // namespace model
