#pragma once
// The customisation screen: seven tabs (jersey, logo, bat, ball, flag, banner, kit bag),
// each with its item list and three class buttons, and the player who shows what is
// tapped and turns when dragged. Wearing an available item posts the user record;
// buying a locked one tests the TR points and then the item's currency, takes the
// price, saves the record, and once the backend has it adds the item, tells the
// player and posts the custom appearance.
//
// A failed save of a purchase is retried as a whole (save, then the item), or the price
// is given back when the player goes offline instead. A failed post of the appearance is
// sent again, or kept to be sent after the next login.

#include "platform/core/math.h"
#include "platform/core/static_event.h"
#include "teams/model/customisation.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <optional>
#include <vector>

namespace mq {
class Button;
class Camera;
class Image;
class Template;
class Text;
struct Sprite;
} // namespace mq
namespace provider {
class UserProvider;
}
class ConnectionPopupScript;
class CustomBallSelection;
class CustomBannerSelection;
class CustomBatSelection;
class CustomFlagSelection;
class CustomItemSelection;
class CustomKitBagSelection;
class CustomKitSelection;
class CustomSquadSelection;
class PlayerCustomizationHandler;
class PopupReward;
class PopupWagerRequirement;

/// A tab header: one look while selected, another while not.
struct HeaderSelection {
    mq::Ref<mq::Object> Selected, NotSelected;
};

class UIScreenCharacterCustomization : public UIScreen {
public:
    using onBuyUpdateDelegate = mq::StaticEvent<int, int>;
    /// Raised with (item class, item index) once a bought item was added to the user.
    static onBuyUpdateDelegate& onBuyUpdateEvent();

    /// The English of the "purchase_added" text, which the popup shows in the language in force.
    static constexpr const char* kPurchaseAdded = "YOUR PURCHASE HAS BEEN ADDED";
    static constexpr int kAdvertCoins = 250, kAdvertCash = 1;
    static constexpr float kDefaultRotationSpeed = 10;

    std::vector<HeaderSelection> headerBtns;
    std::vector<mq::Ref<mq::Button>> ClassBtns;
    std::vector<mq::Ref<mq::Text>> HeaderText;
    std::vector<mq::Ref<mq::Object>> bodyContents;
    std::shared_ptr<mq::Sprite> selectedSprite;
    mq::Vec4 selColor{1}, deselectColor{1}, selTextColor{1}, deselectTextColor{1};
    int selType = 0;
    mq::Ref<PlayerCustomizationHandler> playerCustomizationHandler;
    /// Where the preview camera's picture shows; a drag on it turns the player.
    mq::Ref<mq::Image> previewImage;
    mq::Ref<CustomBatSelection> custBatSelection;
    mq::Ref<CustomBallSelection> custBallSelection;
    mq::Ref<CustomSquadSelection> custSquadSelection;
    mq::Ref<CustomKitSelection> custKitSelection;
    mq::Ref<CustomFlagSelection> custFlagSelection;
    mq::Ref<CustomBannerSelection> custBannerSelection;
    mq::Ref<CustomKitBagSelection> CustomKitBagSelection_;
    const mq::Template* _PopupWagerRequirementTemplate = nullptr;
    mq::Ref<PopupWagerRequirement> mPopupWagerRequirementRef;
    mq::Ref<PopupReward> refPopUpReward;
    BuyType _buy_type = BuyType::TR;
    int item_type = 0, value = 0;
    std::shared_ptr<mq::Sprite> customizationSprite;
    mq::Vec3 initialPos{0}, dragPos{0};
    float playerRotationSpeed = kDefaultRotationSpeed;
    std::optional<model::CustomAppearancePattern> customAppearance;

    void CbOnTapClicked(int tab);
    void CbOnClassTapClicked(int itemClass);
    /// 0 pointer down, 1 drag, 2 pointer up on the preview.
    void OnPlayerScreenDrag(int phase);
    void cbOnBackClicked();
    void addIntoInventory(const model::CustomAppearancePattern& pattern);
    void CbPopupWagerRequirementDelegate(int result);
    void CbOnVideoAdShow();
    void onBuyClickEvent(int trPoints, int costType, int cost, int itemClass, int itemIndex,
                         std::shared_ptr<mq::Sprite> sprite);
    /// The wearing of an item of a tab (index, class).
    void OnItemSelection(CustomizationType tab, int index, int itemClass);
    /// The wearing of an item of each list (index, class).
    void OnJerseyPatternSelection(int index, int itemClass) {
        OnItemSelection(CustomizationType::JERSEY, index, itemClass);
    }
    void OnLogoSelection(int index, int itemClass) { OnItemSelection(CustomizationType::LOGO, index, itemClass); }
    void OnBatSelection(int index, int itemClass) { OnItemSelection(CustomizationType::BAT, index, itemClass); }
    void OnBallSelection(int index, int itemClass) { OnItemSelection(CustomizationType::BALL, index, itemClass); }
    void OnFlagSelection(int index, int itemClass) { OnItemSelection(CustomizationType::FLAG, index, itemClass); }
    void OnBannerSelection(int index, int itemClass) { OnItemSelection(CustomizationType::BANNER, index, itemClass); }
    void OnKitBagSelection(int index, int itemClass) { OnItemSelection(CustomizationType::KITBAG, index, itemClass); }
    /// The list of a tab; null for a tab that has none.
    CustomItemSelection* selection(int tab) const;

    void OpenAbstart() override;
    void CloseAbstart() override;
    void InitScreen() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override;

private:
    /// What a failed request retries, and what going offline keeps.
    enum class Pending { Nothing, Equip, PurchaseSave, Appearance };
    void Updatecharacter();
    void ShowPopupWagerRequirement(BuyType kind);
    void postPurchaseSave();
    /// The user record with the item being bought in its bought list (a kit bag's items).
    model::User withPurchase(model::User user) const;
    void OnBuyApiResponse(int code);
    /// Gives back the price taken for a purchase that the backend did not keep.
    void givePriceBack();
    void OnAdBuyResponse(int code);
    void OnApiResponse(int code);
    void ShowPurchasePopup();
    void postCustomAppearance();
    void postUser(BackendRequests::Reaction reaction);
    /// The connection popup's answers: retry `again`, or go offline.
    ConnectionRetry retrying(std::function<void()> again);
    void CbOnVideoAdFinished();
    void goOffline();
    model::User* user() const;

    BackendRequests requests_{*this, _UiScreeenHolder};
    /// Where the pointer on the preview is, in canvas units.
    mq::Vec2 pointer_{0};
    Pending pending_ = Pending::Nothing;
    /// The price taken for the purchase being saved: given back when the player goes offline.
    CharCustomizationCost paidIn_ = CharCustomizationCost::NONE;
    int paid_ = 0;
    /// The items of the purchase whose appearance post is under way, by kind.
    std::vector<std::pair<CustomizationType, model::CustomAppearancePattern>> bought_;
};
