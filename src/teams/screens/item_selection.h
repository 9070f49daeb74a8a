#pragma once
// The item lists of the customisation screen, one per tab. A list builds one card per
// catalogue item of the standard and the premium class (once, when it first runs),
// shows the class body the screen asks for, marks the worn item, keeps every card's
// lock up to date with the user's bought list, previews a tapped item on the 3D player
// and reports the choice of an available item; buying goes through the card's buy
// button and the screen. Items go (index, class) in clicks, selection events and
// getSprite, and (class, index) in the previews.
//
// Each list also answers to its own names (SpawnBalls, getBallName, the ball card lists
// and catalogues, and so on); they lead to the shared members above.
//
// The jersey list waits for a jersey's art before it shows it; the kit-bag list owns,
// wears and buys a bag through the items it holds.

#include "platform/core/component.h"
#include "platform/core/static_event.h"
#include "platform/core/task.h"
#include "teams/model/customisation.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Template;
struct Sprite;
} // namespace mq
class CustomInfoPanel;
class PlayerCustomizationHandler;
class UIScreenCharacterCustomization;
class UiScreenHolder;

/// The customisation catalogue of the game, read once.
const model::CustomisationCatalogue& customisationCatalogue();

class CustomItemSelection : public mq::Component {
public:
    /// The card containers of the three classes (standard, premium, special); a class's body
    /// is the object two levels above its container.
    std::vector<mq::Ref<mq::Object>> ContentPanelparent;
    const mq::Template* cardTemplate = nullptr;
    mq::Ref<UiScreenHolder> _UiScreeenHolder;
    mq::Ref<PlayerCustomizationHandler> playerCustomHandler;
    /// The built cards of each class, in catalogue order; empty until the first build.
    std::vector<mq::Ref<CustomInfoPanel>> StandardList, PremiumList;
    /// The choice of an available item (index, class).
    mq::Event<int, int> OnSelect;

    virtual CustomizationType kind() const = 0;
    /// Builds both card lists.
    virtual void Spawn();
    /// Shows the body of a class, refreshes the marks and locks, previews the worn item.
    virtual void setClassBody(int itemClass);
    virtual void CbOnClicked(int index, int itemClass);
    /// The name of the catalogue of the pattern's class; "" for another class.
    std::string getName(const model::CustomAppearancePattern& pattern) const;
    /// The card picture of an item; null for another class.
    std::shared_ptr<mq::Sprite> getSprite(int index, int itemClass) const;
    /// The item of a class and index; null when there is none.
    const model::ItemView* item(int itemClass, int index) const;
    bool built() const { return built_; }

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    /// The list's static "an item was tapped" event (the banner list has none).
    virtual mq::Event<>* unlockEvent() { return nullptr; }
    /// Shows an item on the preview player (nothing for logos, flags and banners).
    virtual void preview(int /*itemClass*/, const model::ItemView& /*item*/) {}
    /// The class body the list opens on.
    virtual int openingClass() const;
    CustomInfoPanel* buildCard(int itemClass, const model::ItemView& view);
    std::vector<mq::Ref<CustomInfoPanel>>& cardsOf(int itemClass);
    void showBody(int itemClass);
    void markClicked(int index, int itemClass);
    /// The first card of the class with that index is locked.
    bool clickedLocked(int index, int itemClass);
    model::User* user() const;
    bool built_ = false;

private:
    std::vector<model::ItemView> items_[2];
};

class CustomBallSelection : public CustomItemSelection {
public:
    static mq::StaticEvent<>& onballselectUnlock();
    mq::Event<int, int>& OnBallSelect() { return OnSelect; }
    CustomizationType kind() const override { return CustomizationType::BALL; }
    void SpawnBalls() { Spawn(); }
    std::string getBallName(const model::CustomAppearancePattern& pattern) const { return getName(pattern); }
    std::vector<mq::Ref<CustomInfoPanel>>& StandardballInfoPanelList() { return StandardList; }
    std::vector<mq::Ref<CustomInfoPanel>>& PremiumballInfoPanelList() { return PremiumList; }
    const model::CustomBallContainer& StandardcustomBallSelction() const {
        return customisationCatalogue().balls.standard;
    }
    const model::CustomBallContainer& PremiumcustomBallSelction() const {
        return customisationCatalogue().balls.premium;
    }
    const model::CustomBallContainer& getStandardContainer() const { return StandardcustomBallSelction(); }
    const model::CustomBallContainer& getPremiumContainer() const { return PremiumcustomBallSelction(); }
    /// Previews ball `index` of a class (standard or premium).
    void UpdateballPattern(int itemClass, int index);

protected:
    mq::Event<>* unlockEvent() override { return &onballselectUnlock(); }
    void preview(int itemClass, const model::ItemView& item) override;
};

class CustomBatSelection : public CustomItemSelection {
public:
    static mq::StaticEvent<>& onBatselectUnlock();
    mq::Event<int, int>& OnBatSelect() { return OnSelect; }
    CustomizationType kind() const override { return CustomizationType::BAT; }
    void SpawnBatElements() { Spawn(); }
    void CbOnBtnClicked(int index, int itemClass) { CbOnClicked(index, itemClass); }
    std::string getBatName(const model::CustomAppearancePattern& pattern) const { return getName(pattern); }
    std::vector<mq::Ref<CustomInfoPanel>>& StandardbatInfoPanelList() { return StandardList; }
    std::vector<mq::Ref<CustomInfoPanel>>& PremiumbatInfoPanelList() { return PremiumList; }
    const model::CustomBatContainer& StandardcustomBatSelction() const {
        return customisationCatalogue().bats.standard;
    }
    const model::CustomBatContainer& PremiumcustomBatSelction() const { return customisationCatalogue().bats.premium; }
    void UpdateBatpattern(int itemClass, int index);
    /// Also moves an owned standard bat with a default lock before the first locked one.
    void Spawn() override;

protected:
    mq::Event<>* unlockEvent() override { return &onBatselectUnlock(); }
    void preview(int itemClass, const model::ItemView& item) override;
};

class CustomFlagSelection : public CustomItemSelection {
public:
    static mq::StaticEvent<>& onFlagsSelectUnlock();
    mq::Event<int, int>& OnFlagSelect() { return OnSelect; }
    CustomizationType kind() const override { return CustomizationType::FLAG; }
    void SpawnBalls() { Spawn(); }
    std::string getFlagName(const model::CustomAppearancePattern& pattern) const { return getName(pattern); }
    std::vector<mq::Ref<CustomInfoPanel>>& StandardFlagInfoPanelList() { return StandardList; }
    std::vector<mq::Ref<CustomInfoPanel>>& PremiumFlagInfoPanelList() { return PremiumList; }
    const model::CustomFlagContainer& StandardcustomFlagSelction() const {
        return customisationCatalogue().flags.standard;
    }
    const model::CustomFlagContainer& PremiumcustomFlagSelction() const {
        return customisationCatalogue().flags.premium;
    }

protected:
    mq::Event<>* unlockEvent() override { return &onFlagsSelectUnlock(); }
};

class CustomSquadSelection : public CustomItemSelection {
public:
    static mq::StaticEvent<>& onLogoSelectUnlock();
    mq::Event<int, int>& OnLogoSelect() { return OnSelect; }
    CustomizationType kind() const override { return CustomizationType::LOGO; }
    void SpawnPatternsElements() { Spawn(); }
    void CbOnLogoSelect(int index, int itemClass) { CbOnClicked(index, itemClass); }
    std::string getLogoName(const model::CustomAppearancePattern& pattern) const { return getName(pattern); }
    std::vector<mq::Ref<CustomInfoPanel>>& StandardlogoList() { return StandardList; }
    std::vector<mq::Ref<CustomInfoPanel>>& PremiumlogoList() { return PremiumList; }
    const model::CustomSquadContainer& StandardSquadContianer() const {
        return customisationCatalogue().squads.standard;
    }
    const model::CustomSquadContainer& PremiumSquadContianer() const { return customisationCatalogue().squads.premium; }

protected:
    mq::Event<>* unlockEvent() override { return &onLogoSelectUnlock(); }
};

/// Every banner is available: no price, no lock, no worn mark on a refresh.
class CustomBannerSelection : public CustomItemSelection {
public:
    mq::Event<int, int>& OnBannerSelect() { return OnSelect; }
    CustomizationType kind() const override { return CustomizationType::BANNER; }
    void SpawnBalls() { Spawn(); }
    std::string getBannerName(const model::CustomAppearancePattern& pattern) const { return getName(pattern); }
    std::vector<mq::Ref<CustomInfoPanel>>& StandardBannerInfoPanelList() { return StandardList; }
    std::vector<mq::Ref<CustomInfoPanel>>& PremiumBannerInfoPanelList() { return PremiumList; }
    const model::CustomBannerContainer& StandardcustomBannerSelction() const {
        return customisationCatalogue().banners.standard;
    }
    const model::CustomBannerContainer& PremiumcustomBannerSelction() const {
        return customisationCatalogue().banners.premium;
    }
    void Spawn() override;
    void setClassBody(int itemClass) override;
    void CbOnClicked(int index, int itemClass) override;
    void onEnable() override;

protected:
    int openingClass() const override { return static_cast<int>(ItemClass::STANDARD); }
};

/// Jerseys come through the content loader: a refresh marks the worn jersey once its art
/// has arrived, and a tap reports an available jersey once its art has arrived (or failed).
class CustomKitSelection : public CustomItemSelection {
public:
    static mq::StaticEvent<>& onJerseyselectUnlock();
    mq::Event<int, int>& OnJerseyPatternSelection() { return OnSelect; }
    CustomizationType kind() const override { return CustomizationType::JERSEY; }
    void SpawnJersey() { Spawn(); }
    std::string getJerseyName(const model::CustomAppearancePattern& pattern) const { return getName(pattern); }
    std::vector<mq::Ref<CustomInfoPanel>>& StandardjerseyInfoList() { return StandardList; }
    std::vector<mq::Ref<CustomInfoPanel>>& PremiumjerseyInfoList() { return PremiumList; }
    const model::CustomShirtPatternContainer& StandardJerseyContainer() const {
        return customisationCatalogue().jerseys.standard;
    }
    const model::CustomShirtPatternContainer& PremiumJerseyContainer() const {
        return customisationCatalogue().jerseys.premium;
    }
    void setClassBody(int itemClass) override;
    void CbOnClicked(int index, int itemClass) override;
    /// Starts loading jersey `index` of a class and previews it when it arrives.
    void Update3DjerseyPattern(int itemClass, int index);

protected:
    mq::Event<>* unlockEvent() override { return &onJerseyselectUnlock(); }

private:
    mq::Task refresh(int itemClass);
    mq::Task CbOnClickedCo(int index, int itemClass);
    /// Waits for a jersey's art; null when it cannot be loaded.
    mq::Task loadJersey(std::string address, std::shared_ptr<const void*> out);
};

/// A bag is owned while every item it holds is owned and worn while every item is worn;
/// it has no entry of its own. It opens on the premium class.
class CustomKitBagSelection : public CustomItemSelection {
public:
    static mq::StaticEvent<>& onKitbagselectUnlock();
    mq::Ref<UIScreenCharacterCustomization> _UIScreenCharacterCustomization;
    mq::Event<int, int>& OnKitbagSelect() { return OnSelect; }
    CustomizationType kind() const override { return CustomizationType::KITBAG; }
    void SpawnBalls() { Spawn(); }
    std::vector<mq::Ref<CustomInfoPanel>>& StandardKitbagInfoPanelList() { return StandardList; }
    std::vector<mq::Ref<CustomInfoPanel>>& PremiumKitbagInfoPanelList() { return PremiumList; }
    const model::CustomKitBagContainer& StandardcustomKitBagSelction() const {
        return customisationCatalogue().kitbags.standard;
    }
    const model::CustomKitBagContainer& PremiumcustomKitBagSelction() const {
        return customisationCatalogue().kitbags.premium;
    }
    const model::CustomKitBagContainer& getStandardContainer() const { return StandardcustomKitBagSelction(); }
    const model::CustomKitBagContainer& getPremiumContainer() const { return PremiumcustomKitBagSelction(); }
    /// The held item is the one of that class and index.
    static bool IsItemEquipped(int itemClass, int index, const model::KitBagHolderContainer& item) {
        return itemClass == static_cast<int>(item._ItemClass) && index == item.index;
    }

    void Spawn() override;
    void setClassBody(int itemClass) override;
    void CbOnClicked(int index, int itemClass) override;
    bool IsMyKitBagUnlocked(int itemClass, int index) const;
    bool IsMyKitBagEquipped(int itemClass, int index) const;
    void Applykitto3d(int itemClass, int index);
    void UpdateUsermodelWithCurrentKit(int itemClass, int index);
    /// Records every item of a bought bag as owned, repeats included.
    void UpdatePurchaseInuserModel(int itemClass, int index);
    void onEnable() override;

protected:
    mq::Event<>* unlockEvent() override { return &onKitbagselectUnlock(); }
    int openingClass() const override { return static_cast<int>(ItemClass::PREMMIUM); }
};
