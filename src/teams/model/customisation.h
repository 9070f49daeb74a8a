#pragma once
// The customisation catalogue: jerseys, squad logos and slogans, bats, balls, flags,
// banners and kit bags, each in a standard and a premium catalogue, with prices and
// lock rules; the kit colours; the exhibition kits; the face props; two confirmation
// texts. Authored content (content/tables/Customisation.json), read-only.

#include "foundation/colour.h"
#include "foundation/record_types.h"
#include "foundation/user.h"
#include "platform/core/enum.h"
#include "platform/core/record.h"
#include "teams/model/team_data.h"

#include <filesystem>
#include <memory>

MQ_ENUM(CustomizationType, JERSEY, LOGO, BAT, BALL, FLAG, BANNER, KITBAG, COUNT = 99)
MQ_ENUM(ItemClass, STANDARD, PREMMIUM, SPECIAL, COUNT)
MQ_ENUM(CharCustomizationCost, NONE, COIN, CASH, COUNT)
MQ_ENUM(CharCustomizationSpecialTypeCost, NONE, ASIA_CUP_2020_WINNER, PSL_CUP_2020_WINNER, VAZ_CUP_2020_WINNER,
        KIT_PURCHASE)
MQ_ENUM(BuyType, TR, COIN, CASH)
MQ_ENUM(CustKitPattern, COLOR_1, COLOR_2, COLOR_3, COLOR_4, COLOR_5, COLOR_6)
MQ_ENUM(CustSlogans, SLOGAN_1, SLOGAN_2, SLOGAN_3, SLOGAN_4, SLOGAN_5, SLOGAN_6)
MQ_ENUM(CustomPopupLocations, NONE, EXHIBITION_NEW_MATCH, COINS_2x)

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

struct MessageContainer {
    Text messageTitle;
    CustomPopupLocations customPopupLocation = CustomPopupLocations::NONE;
    Text messageString;
    Text btnYesString;
    Text btnNoString;
    MQ_RECORD(MessageContainer, messageTitle, customPopupLocation, messageString, btnYesString, btnNoString)
};
/// The lists of one item kind, by class.
template <class Item>
struct ItemCatalogue {
    List<Item> standard;
    List<Item> premium;
    MQ_RECORD(ItemCatalogue, standard, premium)

    const List<Item>& of(ItemClass itemClass) const { return itemClass == ItemClass::PREMMIUM ? premium : standard; }
    /// The first item with that Index in the class's list; null when none.
    const Item* byIndex(ItemClass itemClass, int index) const {
        const auto& list = of(itemClass);
        if (!list) return nullptr;
        for (const auto& item : *list)
            if (item.Index == index) return &item;
        return nullptr;
    }
};

struct CustomisationCatalogue {
    ItemCatalogue<BallContainer> balls;
    ItemCatalogue<BatContainer> bats;
    ItemCatalogue<FlagContainer> flags;
    ItemCatalogue<LogoContainer> logos;
    ItemCatalogue<JerseyContainer> jerseys;
    List<BannerContainer> standardBanners;
    List<BannerContainer> premiumBanners;
    List<KitbagContainer> kitbags;
    List<KitContainer> kitContainer;
    List<SloganContainer> sloganContainer;
    Colour defaultJerseyColor;
    List<JerseyColorData> jerseyColorData;
    List<ExhibitionContainer> exhibitionContainer;
    List<CountryContainer> coutryPropContainer;
    List<ClubContainer> clubPropContainer;
    List<PropContainer> _userProps;
    List<PropContainer> _oppoProps;
    List<MessageContainer> messageContainers;
    MQ_RECORD(CustomisationCatalogue, balls, bats, flags, logos, jerseys, standardBanners, premiumBanners, kitbags,
              kitContainer, sloganContainer, defaultJerseyColor, jerseyColorData, exhibitionContainer,
              coutryPropContainer, clubPropContainer, _userProps, _oppoProps, messageContainers)

    // Look-ups by Index (by position for banners and slogans); "" when nothing matches.
    std::string GetBallSprite(ItemClass c, int index) const {
        return pick(balls.byIndex(c, index), &BallContainer::uiSprite);
    }
    std::string GetBallTexture(ItemClass c, int index) const {
        return pick(balls.byIndex(c, index), &BallContainer::ballTexture);
    }
    std::string GetBatSprite(ItemClass c, int index) const {
        return pick(bats.byIndex(c, index), &BatContainer::uiSprite);
    }
    std::string GetBatTexture(ItemClass c, int index) const {
        return pick(bats.byIndex(c, index), &BatContainer::batTexture);
    }
    std::string GetFlagSprite(ItemClass c, int index) const {
        return pick(flags.byIndex(c, index), &FlagContainer::uiSprite);
    }
    std::string GetFlagTexture(ItemClass c, int index) const {
        return pick(flags.byIndex(c, index), &FlagContainer::flagTexture);
    }
    std::string GetLogo(ItemClass c, int index) const {
        return pick(logos.byIndex(c, index), &LogoContainer::logoSprite);
    }
    std::string GetJerseySprites(ItemClass c, int index) const {
        return pick(jerseys.byIndex(c, index), &JerseyContainer::uiSprite);
    }
    std::string GetHighJerseyTexture(ItemClass c, int index) const {
        return pick(jerseys.byIndex(c, index), &JerseyContainer::jerseyTextureHigh_addr);
    }
    std::string GetLowJerseyTexture(ItemClass c, int index) const {
        return pick(jerseys.byIndex(c, index), &JerseyContainer::jerseyTextureLow_addr);
    }
    std::string GetBannerSprite(ItemClass c, int position) const {
        return pick(banner(c, position), &BannerContainer::uiSprite);
    }
    std::string GetBannerTexture(ItemClass c, int position) const {
        return pick(banner(c, position), &BannerContainer::bannerTexture);
    }
    std::string GetKitBagSprite(int index) const;
    std::string GetSlogan(int position) const;
    std::string GetSlogan(CustSlogans type) const;
    const KitContainer* GetKit(CustKitPattern type) const;

    /// The first message of that location; an empty one (location NONE) when none.
    MessageContainer GetMessage(CustomPopupLocations location) const;
    /// The lettering colour of a jersey texture: the last matching entry wins over the default.
    Colour jerseyLetteringColour(const std::string& textureName) const;
    /// The logo of a worn (index, class) pair: premium or standard, any other class standard logo 0.
    const LogoContainer* logoOf(int index, int itemClass) const;

    static std::shared_ptr<CustomisationCatalogue> load(const std::filesystem::path& contentRoot);

private:
    template <class Item>
    static std::string pick(const Item* item, Text Item::*member) {
        return item ? textOr((*item).*member) : "";
    }
    const BannerContainer* banner(ItemClass c, int position) const {
        const auto& list = c == ItemClass::PREMMIUM ? premiumBanners : standardBanners;
        if (!list || position < 0 || position >= static_cast<int>(list->size())) return nullptr;
        return &(*list)[static_cast<std::size_t>(position)];
    }
};

/// The user's bought list of an item kind (none for kit bags).
const List<CustomAppearancePattern>* boughtList(const User& user, CustomizationType kind);
/// Owned when the kind's bought list holds an entry of that class and index.
bool IsItemPurchased(const User& user, CustomizationType kind, int itemClass, int index);
/// Locked when DefaultLock is set and the item is not owned.
bool isLocked(const User& user, CustomizationType kind, int itemClass, int index, bool defaultLock);
/// A kit bag is locked while any item it holds is not owned; an empty bag counts as owned.
bool isKitbagLocked(const User& user, const KitbagContainer& bag);

} // namespace model
