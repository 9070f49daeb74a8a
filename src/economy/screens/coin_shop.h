#pragma once
// The coin shop, the store's last page: coin and superbat packs as chests, each taken
// through the product service (which adds them on the device, then the shop posts the
// user), a free chest of coins or superbats for a rewarded video, and the store's card
// list. A free chest cools down for three hours on a timer of the server clock, across
// restarts too.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/static_event.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class ScrollView;
class Template;
class Text;
struct Sprite;
} // namespace mq
class CardCatlougue;
class PopupReward;
class Timer;
class UiScreenHolder;

class UIScreenShop : public mq::Component {
public:
    MQ_NESTED_ENUM(SHOPTABTYPE, COIN, SUPERBAT, CARDS)
    /// The tab shown at the next opening.
    static SHOPTABTYPE CURR_SHOT_TAB_TYPE;
    /// Where the superbat tab puts its chests.
    static constexpr float kSuperbatContentX = 104;

    std::vector<mq::Ref<mq::Button>> shopButton;
    const mq::Template* coinBag = nullptr;
    std::vector<const mq::Template*> coinChest;
    const mq::Template* superbatFreeChest = nullptr;
    std::vector<const mq::Template*> superbatPaidChest;
    mq::Ref<mq::Object> scrollviewContent;
    mq::Ref<mq::ScrollView> scrollview;
    std::shared_ptr<mq::Sprite> _TierButtonSelectedSprite, _TierButtonDeSelectedSprite;
    mq::Ref<CardCatlougue> _CardCatlougue;
    mq::Ref<mq::Object> _CardScrollShopParent, _OtherScrollShopParent;

    void OpenTab(SHOPTABTYPE tab);
    void onShopButtonClick(const std::string& name);
    void CbOnPurchaseSuccess(const std::string& product);
    UiScreenHolder* holder() const;

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    /// Has the backend pay the pack of the running order; a retry sends the same order.
    void postPack(const std::string& product, const std::string& orderId);
    void OnApiResonse(provider::APIRESPONSE code);
    BackendRequests requests_{*this, [this] { return holder(); }};
    bool mCardsReady = false;
};

/// A chest of the coin shop: a pack to take, or the free reward of a rewarded video.
class ShopPopup : public mq::Component {
public:
    using onFreeAdWatched = mq::StaticEvent<std::string>;
    /// Raised with the free button's name after a free reward was granted.
    static onFreeAdWatched& OnFreeAdEvent();

    const mq::Template* _noAdPopup = nullptr;
    std::string buttonName;

    void OnFreeVideoButtonClicked(const std::string& name);
    void ShowPrimaryNetworkAd();
    void ShowPrimaryNetworkSuperbatAd();
    /// An earned advert's completions: the backend pays the reward, whatever amount the advert reports.
    void CbOnPrimaryNetworkAdComplete(int amount);
    void CbOnPrimaryNetwork_SuperbatAdComplete(int amount);
    /// The pack chests' buttons: each takes its pack through the product service.
    void buyPack(int index);

    void describe(mq::Fields& f) override;

private:
    UiScreenHolder* holder() const;
    void showAd(const char* placement, void (ShopPopup::*completion)(int));
    /// The congratulation of a free reward, with the picture of what it gave.
    void congratulate(const std::string& message, const char* picture);
    /// A free reward the backend paid: saved, congratulated, and its cooldown started.
    void paid(const std::string& message, const char* picture);
    BackendRequests requests_{*this, [this] { return holder(); }};
    mq::Ref<PopupReward> mRewardPopup;
};

/// Coins are missing: a message and a button label chosen by the opener, and a banner advert
/// while it is open. Any of its buttons makes the coin shop open on its coins next time.
class PopupNotEnoughCoins : public Popup {
public:
    mq::Ref<mq::Text> _MsgText, _ButtonText;

    void SetDynamicText(const std::string& msgText, const std::string& buttonText);
    void OnButtonClicked(int n);
    void ClosePopupAbstarct() override;
    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { OnButtonClicked(0); }
};

/// The match's superbats are missing: its texts and buttons are authored.
class PopupOutofSuperBat : public Popup {
public:
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// Beside a free-advert button: three hours of cooldown on its server-clock timer after a
/// free video, with the time left and a filling dial in place of the free face.
class CooldownTimer2 : public mq::Component {
public:
    static constexpr int kCooldownSeconds = 3 * 3600;

    std::string ButtonID;
    mq::Ref<mq::Text> txtCurrentTime;
    mq::Ref<mq::Object> TimerPanel, FreePanel;
    mq::Ref<mq::Image> watch;
    mq::Ref<mq::Button> FreeAdButton;

    void StartTimerNew(const std::string& button);
    void onCreate() override;
    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    void CacheMyTimer();
    mq::Ref<Timer> mMyTimer;
};
