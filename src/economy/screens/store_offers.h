#pragma once
// The store's handlers, one per kind of offer: each builds its panels from the store table
// under its content parent and answers their presses. Coins are bought with cash on the
// device and posted; card packs are bought from the backend, which takes the cash and deals
// the cards; every other offer is taken through the product service and granted by the
// store. A handler, panel or lock forwards only the take it started and only its own product.

#include "economy/model/store_table.h"
#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Object;
class Template;
class Text;
struct Sprite;
} // namespace mq
class PopupOpenCardPack;
class PopupPurchaseConfirm;
class StoreOfferPanel;
class UiScreenShopMenu;

/// What every handler shares: the store screen it sits on and the take it is waiting for.
class StoreOfferHandler : public mq::Component {
public:
    mq::Ref<UiScreenShopMenu> uiScreenShop;
    int btnIndex = -1;

    /// Builds the panels once; the store calls it when it is first set up.
    virtual void InitHandler(mq::Object*, const mq::Template*) {}
    /// The owned states, at each opening of the store.
    virtual void RefreshData() {}
    void onEnable() override;
    void describe(mq::Fields& f) override;

    /// Takes `product`; its receipt comes back to `onTaken` (and nowhere else).
    void takeProduct(IAP_PRoducts product);

protected:
    /// The analytics event logged each time the handler is enabled ("" for none).
    virtual const char* enabledEvent() const { return ""; }
    /// A panel of `panel` under `parent`, its button bound to `press`.
    StoreOfferPanel* makePanel(mq::Object* parent, const mq::Template* panel, std::function<void()> press);
    virtual void onTaken(IAP_PRoducts product);
    virtual UiScreenHolder* holder() const;
    std::vector<mq::Ref<StoreOfferPanel>> panels_;

private:
    std::string taking_;
    IAP_PRoducts takingProduct_ = IAP_PRoducts::CASH_25;
};

class CoinPackHandler : public StoreOfferHandler {
public:
    const char* enabledEvent() const override { return "CoinShop"; }
    int videoAdRewardCoin = 250;
    bool isAdShown = false;

    void InitHandler(mq::Object* parent, const mq::Template* panel) override;
    void CbOnBtnClicked(int index);
    void CbOnVideoAdShow();

private:
    void CbOnConfirmPurchase(int result);
    /// Has the backend sell the offer at btnIndex under purchaseId_.
    void postCoins();
    void onPosted(provider::APIRESPONSE code);
    BackendRequests requests_{*this, [this] { return holder(); }};
    std::string purchaseId_;
};

class CashPackHandler : public StoreOfferHandler {
public:
    const char* enabledEvent() const override { return "CashShop"; }
    int videoAdCashReward = 1;

    void InitHandler(mq::Object* parent, const mq::Template* panel) override;
    void CbOnBtnClicked(int index);
    void CbOnVideoAdShow();

private:
    BackendRequests requests_{*this, [this] { return holder(); }};
};

class CardPackhandler : public StoreOfferHandler {
public:
    const char* enabledEvent() const override { return "CardShop"; }
    /// A card-pack request is running (or failed and waits for its retry).
    bool mIsCardOpenrequest = false;

    void InitHandler(mq::Object* parent, const mq::Template* panel) override;
    void CbOnBtnClicked(int index);
    void showInfo(int index);
    /// The pack's request; a retry sends it again under the same id, so it is paid once.
    void PostCardPackServerData();
    /// The open confirmation and pack-opening popups; empty once closed.
    mq::Ref<PopupPurchaseConfirm> refPurchaseConfirm;
    mq::Ref<PopupOpenCardPack> refOpenCardPack;

private:
    void CbOnPurchaseConfirmResult(int result);
    void OnApiResonse(provider::APIRESPONSE code);
    void ShowCards(const std::vector<std::string>& ids);
    BackendRequests requests_{*this, [this] { return holder(); }};
    /// The id of the pack being bought, kept until its success.
    std::string purchaseId_;
};

class SpecialOfferHandler : public StoreOfferHandler {
public:
    const char* enabledEvent() const override { return "SpecialOfferShop"; }
    void InitHandler(mq::Object* parent, const mq::Template* panel) override;
    void CbOnBtnClicked(int index);
};

class RemoveAdsHandler : public StoreOfferHandler {
public:
    void InitHandler(mq::Object* parent, const mq::Template* panel) override;
    void RefreshData() override;
    void CbOnBtnClicked();
    void onEnable() override;
};

class StadiumPackHandler : public StoreOfferHandler {
public:
    void InitHandler(mq::Object* parent, const mq::Template* panel) override;
    void RefreshData() override;
    void CbOnBtnClicked(int index);
    void onEnable() override;
};

class TournamentPackHandler : public StoreOfferHandler {
public:
    void InitHandler(mq::Object* parent, const mq::Template* panel) override;
    void RefreshData() override;
    void CbOnBtnClicked(int index);
    void onEnable() override;

private:
    void PurchaseTournament(int result);
};

/// The confirmation of a coin pack or card pack bought with cash: 0 buys, anything else cancels.
class PopupPurchaseConfirm : public Popup {
public:
    mq::Ref<StoreOfferPanel> coinPackInfoPanel, cardPackInfoPanel;
    mq::Ref<mq::Button> _BuyNow;

    void ShowCoinOffer(const model::CoinOfferContent& offer);
    void ShowCardPackInforOffer(const model::CardsPackOfferContent& offer);
    void CbOnBtnclicked(int index) { answer(index); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}
};

/// The reward of a store purchase, one authored face per kind of pack: `Init` shows the face of
/// the kind given and hides the others. Its messages are authored with the faces.
class PopupShopReward : public Popup {
public:
    struct Item {
        int packType = 0;
        mq::Ref<mq::Object> content;
    };
    std::vector<Item> packItems;
    mq::Ref<mq::Text> txtSpecailOfferMsg, txtCashMsg, txtCoinMsg, txtCardPackMsg, txtRemoveAdsMsg;
    int packType = 0;

    void Init(int kind);
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}
};

/// A confirmation whose texts are authored: a button reports its number, the back key 0.
class PopupStadiumPurchase : public Popup {
public:
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

class PopupClassicTeamPurchase : public PopupStadiumPurchase {};

/// What a paid tournament pack rewards, with its purchase button (answer 1).
class PopupAsiaCupPurchase2020 : public Popup {
public:
    std::shared_ptr<mq::Sprite> _AsiaCupRewardImage, _PPLCupRewardImage, _VAZ2020RewardCupRewardImage;
    mq::Ref<mq::Image> _Image_Main;
    mq::Ref<mq::Button> _purchaseBtn;
    mq::Ref<mq::Text> _purchaseText, _thanksText;

    void SetPurchasePopup(TournamentType type);
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};
