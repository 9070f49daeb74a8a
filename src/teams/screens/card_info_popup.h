#pragma once
// The information popup of one of the player's own cards: the card, its ratings, hand and
// role, and three ways to change it: one level up for coins, every level at once (granted
// by the store), and a sale for coins. The backend makes each change (charging the upgrade
// from its own record of the card, paying the sale) and the popup shows its reply; the
// record is posted once more when the popup closes after an upgrade.
//
// The popup keeps the card's id, not the card: a reply replaces every card of the user, so
// each use finds the live card again.

#include "foundation/card.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"

#include <memory>
#include <string>

namespace mq {
class Button;
class Image;
class Object;
class Template;
class Text;
} // namespace mq
namespace model {
class Container;
}
namespace provider {
class UserProvider;
}

class CardContainer;
class ConnectionPopupScript;

/// Asks whether the card is to be sold: the confirming button answers 1, the other 0.
class PopUpSell : public Popup {
public:
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// Tells the coins a sale brought; its button answers 2, the back key 0.
class popUpSellCardNotification : public Popup {
public:
    static constexpr int kOk = 2;
    mq::Ref<mq::Text> textCoins;

    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// Asks whether the card is to be raised to its top level at once; 1 confirms. It closes
/// itself as it answers.
class PopupInstantPurchaseCard : public Popup {
public:
    void OnButtonClicked(int buttonNumber);
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { OnButtonClicked(0); }
};

class PopupCardInfo : public Popup {
public:
    /// Answers to the opener.
    static constexpr int kDone = 0, kStore = 4, kOffline = 5;
    /// How many openings on a device show the card's back.
    static constexpr int kFlipDemonstrations = 3;
    static constexpr float kFlipShownSeconds = 2, kFlipBackSeconds = 1;
    static constexpr float kPostDelaySeconds = 0.1f;
    static constexpr const char* kCardFlipKey = "CARDFLIP";
    static constexpr const char* kSellCountKey = "SELLCARDCOUNT";
    /// Told when the backend refuses an upgrade that the device thought it could make.
    static constexpr const char* kUpgradeRefused = "The server could not make this upgrade, and no coins were spent. "
                                                   "Your coins or this card may have changed on another device.";
    /// Sales after which the ten-sales achievement stops counting.
    static constexpr int kTenSales = 10;

    // Authored.
    const mq::Template* _CardTemplate = nullptr;
    mq::Ref<mq::Object> _CardParent;
    mq::Ref<mq::Text> _NameText, _BattingText, _BowlingText, _HandTypeText, _SellCostText, _UpgradeCostText,
        _SellLabelText;
    mq::Ref<mq::Image> _SellCoinImage;
    mq::Ref<mq::Button> _UpgradeButton, _SellButton, _InstantUpgradeButton, _CancelButton;
    mq::Vec4 _ActiveColor{1}, _DisabledColor{1};
    const mq::Template* _PopUpSellTemplate = nullptr;
    const mq::Template* _SellNotificationTemplate = nullptr;
    const mq::Template* _InstantPurchaseTemplate = nullptr;
    const mq::Template* _RequirementTemplate = nullptr;
    const mq::Template* _NoAdPopupTemplate = nullptr;
    int coinAdReward = 10;
    int cashAdReward = 10;

    mq::Ref<CardContainer> mCardWidget;
    mq::Ref<model::Container> mContainer;
    bool isUpgradebuttonClicked = false, isSellButtonClicked = false, isVideoAdCash = false;
    bool isFromPlaying11 = false;

    /// Shows the card; one of the eleven cannot be sold.
    void SetCardInfopopup(const model::CardRef& card, model::Container* container, bool isfromPlaying11);
    /// The live card shown, found by its id in the user's lists; null once it has left them.
    model::CardRef card() const;

    void CbOnUpgradeButtonClicked();
    void CbOnInstantUpgradeButtonClicked();
    void CbOnSellButtonClicked();
    void OnCancelButtonClicked();
    /// The store's grant of the instant upgrade has raised the card to the top: shown here.
    void InstantUpgradeCard();
    mq::Button* GetupgradeButton() const { return _UpgradeButton.get(); }
    mq::Button* GetCancelButton() const { return _CancelButton.get(); }

    void ClosePopupAbstarct() override { ClosePopup(); }
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { OnCancelButtonClicked(); }

private:
    void writeTexts();
    void showCap();
    void postUpgrade();
    /// A failed upgrade: a refusal is told, any other failure may be sent again.
    void upgradeFailed();
    /// Shows the levels that a reply raised the card by: the events, the achievement at the
    /// top, the texts and the counting widget, and the squad points.
    void showRaise();
    void showCoinShortage();
    void sell();
    void postChanges();
    /// The connection popup's answers to a failed request of this popup: the retry calls
    /// `again`, which sends it once more under the same id; going offline answers kOffline.
    ConnectionRetry answersOnFailure(void (PopupCardInfo::*again)());
    void postSale();
    mq::Task postServerData();
    void onPosted();
    mq::Task flipDemonstration();
    std::string mCardId;
    /// The level that the popup last showed for the card.
    int mShownLevel = 0;
    /// The id that names the coin upgrade waiting for the backend; empty when none.
    std::string mUpgradeId;
    /// The identifier of the instant upgrade this popup is taking, until its receipt.
    std::string mTakingUpgrade;
    /// The coins text of a sale whose post has not been acknowledged yet; empty when none.
    std::string mSaleCoinsPending;
    /// The card on sale and the id that names the sale, kept so that a retry is paid once.
    std::string mSaleCardId, mSaleId;
    BackendRequests requests_{*this, _UiScreenHolderRef};
};
