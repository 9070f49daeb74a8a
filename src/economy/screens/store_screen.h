#pragma once
// The store (state SHOP): a main page of tiles and a page per tab, some with sub-tabs. Its
// handlers build the carousels of each kind of offer from the store table; a product taken
// from a panel, a lock or a card popup comes back here as GrantProduct, which sends the
// product's grant with the receipt's order id, raises OnProductGranted on the reply and
// shows the congratulation. Every panel and lock forwards only its own product, so a take
// is granted once. Grants also run with the store hidden (locks, card popups, the advert
// removal offer): nothing here needs the screen to be open.

#include "economy/model/store_table.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class RectTransform;
class ScrollView;
class Template;
class Text;
struct Sprite;
} // namespace mq
class PopupPurchaseConfirm;
class PopupReward;
class UiScreenShopMenu;

/// The store's tabs: the main page and one page per tab, each opened by number.
class StoreScreenChange : public mq::Component {
public:
    mq::Ref<mq::Object> panel_Header, panel_Main;
    std::vector<mq::Ref<mq::Object>> panels;
    std::vector<mq::Ref<class StoreSubScreenChange>> storeSubScreens;

    bool IsStoreTabOpen() const { return mIsStoreTabOpen; }
    void OnClick_StoreTab(int panelId);
    /// Back to the main page, after the store's forced advert when the gate allows one.
    void OnClick_BackToStoreMain();
    void HandleOnAdComplete(int reward);
    void ToggleStoreMainPanel(bool state);
    /// The sub-tabs of a tab page; null when it has none.
    StoreSubScreenChange* subTabsOf(int panelId) const;
    void describe(mq::Fields& f) override;

private:
    bool mIsStoreTabOpen = false;
};

/// The sub-tabs of one tab page.
class StoreSubScreenChange : public mq::Component {
public:
    mq::Vec4 selectedColor{1}, deselectedColor{1}, selectedColor_Txt{1}, deselectedColor_Txt{1};
    std::vector<mq::Ref<mq::Image>> btnImages;
    std::vector<mq::Ref<mq::Text>> btnTxt;
    std::vector<mq::Ref<mq::Object>> subPanels;

    void OnClick_StoreSubTab(int subPanelId);
    void onCreate() override;
    void describe(mq::Fields& f) override;
};

/// A horizontal carousel moved by its two arrows: while an arrow is held the content runs
/// at `_AutoScrollScpeed` canvas units a second.
class StoreCarousel : public mq::Component {
public:
    mq::Ref<mq::ScrollView> _Scrollrect;
    mq::Ref<mq::RectTransform> _ContentTransform;
    float _AutoScrollScpeed = 600;
    int direction = 1;
    bool isBtnScrolling = false;
    float tempXpos = 0;

    void CbOnLeftPointerUp() { start(-1); }
    void CbOnRightPointerDown() { start(1); }
    void CbOnPointUp() { isBtnScrolling = false; }
    void update() override;
    void describe(mq::Fields& f) override;

private:
    void start(int towards);
};

/// One panel of a carousel or list: a picture, a title, a value and the take button with its
/// label. Each kind of offer fills the parts it has.
class StoreOfferPanel : public mq::Component {
public:
    mq::Ref<mq::Image> image, secondImage, thirdImage, cashImage;
    mq::Ref<mq::Text> txtTitle, txtPackValue, txtSecondValue, txtIAPPrice, txtMultiply;
    mq::Ref<mq::Button> button, Infobutton;
    mq::Ref<mq::Object> AdPanel;

    /// The take button's state: usable or not, and its label.
    void OnPurchaseCheck(bool purchasable, const std::string& text);
    void describe(mq::Fields& f) override;
};

class UiScreenShopMenu : public UIScreen {
public:
    using IAP_PRoducts = ::IAP_PRoducts;
    MQ_NESTED_ENUM(ShopTabType, CASH, CARDS_PACK, COINS, SPECIAL_OFFER)
    /// The take prompt of every product ("GET"), and the label of one owned ("OWNED").
    static constexpr const char* kTakePrompt = "@store_get";
    static constexpr const char* kOwned = "@store_owned";
    /// "You don't have enough cash", and the heading of its popup.
    static constexpr const char* kNotEnoughCash = "@store_short_of_cash";
    static constexpr const char* kNotEnoughCashTitle = "@store_short_title";
    /// Tabs of the store, as other screens open them.
    static constexpr int kCardsTab = 0, kCurrencyTab = 1, kGroundsTab = 2, kTournamentsTab = 3, kRemoveAdsTab = 4,
                         kShopTab = 5;

    static mq::StaticEvent<IAP_PRoducts>& OnProductGranted();
    /// Raised once the backend has raised the card of an instant upgrade: the open card popup
    /// shows its card at the top level.
    static mq::StaticEvent<>& OnInstantUpgrade();
    /// Raised by the tutorial hooks with the one object the menu tour's step lifts and the button
    /// that ends the step; the tour, which sits above the store, hears it.
    static mq::StaticEvent<mq::Ref<mq::Object>, mq::Ref<mq::Button>>& OnFtueDynamicObject();
    static std::string Analytics_ProductType, Analytics_ProductName;
    static bool setTabAsReq;
    static int mainTabIndex, subTabIndex, TAB_INDEX;

    mq::Ref<mq::Object> mainPanel, removeadbutton;
    std::vector<mq::Ref<mq::Object>> panels;
    const mq::Template* popupPurchaseConfirm = nullptr;
    const mq::Template* popupNotEnoughCoins = nullptr;
    const mq::Template* popupNoAds = nullptr;
    const mq::Template* openCardPack = nullptr;
    const mq::Template* popupAsiaCupPurchase2020 = nullptr;
    /// The content parents and panel templates, by kind of offer.
    mq::Ref<mq::Object> specialOfferParent, cashParent, coinParent, cardPackParent, removeAdsParent, stadiumParent,
        tournamentParent;
    const mq::Template* specialOfferPanel = nullptr;
    const mq::Template* cashPanel = nullptr;
    const mq::Template* coinPanel = nullptr;
    const mq::Template* cardPackPanel = nullptr;
    const mq::Template* removeAdsPanel = nullptr;
    const mq::Template* stadiumPanel = nullptr;
    const mq::Template* tournamentPanel = nullptr;

    /// The store's products (the shipped table).
    static const model::StoreTable& table();
    const std::vector<model::StadiumOfferContent>& StadiumOfferContents() const { return table().stadiumOfferContent; }
    const std::vector<model::TournamentOfferContent>& TournamentOfferContents() const {
        return table().tournamentOfferContents;
    }
    const std::vector<model::ClassicTeamsOfferContent>& ClassicTeamsOfferContents() const {
        return table().classicTeamsOfferContents;
    }

    /// The store of the holder's scene; null when the scene has none.
    static UiScreenShopMenu* of(const UiScreenHolder* holder);

    /// Asks for the coin shop page, on tab `shopTab` (a UIScreenShop::SHOPTABTYPE), at the store's next opening.
    static void requestShop(int shopTab);
    /// Takes a product through the product service.
    static void take(IAP_PRoducts product);
    /// The grant of a taken product: its request with the receipt's order id, then the
    /// congratulation. A product without a grant request sends nothing.
    void GrantProduct(IAP_PRoducts product);
    /// The grant of an instant upgrade taken for the card of that id.
    void GrantInstantUpgrade(IAP_PRoducts product, const std::string& cardId);
    /// The classic team's grant after its lock took the cash; `purchaseId` names the grant.
    void Post_ClassicTeam(ExhibitionCountry team, IAP_PRoducts product, const std::string& purchaseId);
    /// The standard congratulation of a kind with no grant request.
    void showPopup(IAP_PRoducts kind);
    void Error_OnConnectionErrorEvent(const std::string& message);
    void CloseAllPanels();
    void CbOnRemoveAds();
    /// Tab `main`, sub-tab `sub`, now (the holder's store tab events).
    void OpenTab(int main, int sub);
    /// The menu tour's store steps: the first card pack's button, the open confirmation's buy-now
    /// button and the open pack-opening popup's open button.
    void FtueDynamicObjectHandle_UiscreenShop_PackClick_2_1();
    void FtueDynamicObjectHandle_UiscreenShop_BuyNow_2_2();
    void FtueDynamicObjectHandle_UiscreenShop_PackNow_2_3();
    /// The tour's end, reached by opening its pack: the user record with the tour completed.
    void HanleFTUEComplete();
    bool mIsFTUEServerCallRunning = false;
    /// The classic-team grant's retry after a failure, and the lock's give-back when the player goes offline.
    std::function<void()> onClassicTeamRetry, onClassicTeamOffline;

    void OpenAbstart() override;
    void CloseAbstart() override;
    void InitScreen() override;
    void onCreate() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

    /// Analytics event of a granted product ("" for none).
    static std::string analyticsEventOf(IAP_PRoducts product);

protected:
    void onBackPressed() override { CbOnBackClicked(); }

private:
    void CbOnBackClicked();
    void OnApiResonse(provider::APIRESPONSE code);
    void OnIAPSuccess(IAP_PRoducts product);
    void ShowCongratsPopup(IAP_PRoducts product, bool special);
    void CbCoinIAPClose();
    void RefreshData();
    /// Sends the grant request of a product with the provider's purchase id.
    void sendGrant(IAP_PRoducts product, const std::string& purchaseId);

    BackendRequests requests_{*this, _UiScreeenHolder};
    IAP_PRoducts productid = IAP_PRoducts::CASH_25;
    mq::Ref<PopupReward> refRewardPopup;
    bool mBuilt = false;
    /// The advert removal taken from the offer popup after a forced advert, waiting for its receipt.
    bool mRemoveAdsTaking = false;
    /// The card whose instant upgrade is being granted.
    std::string mUpgradeCardId;
};
