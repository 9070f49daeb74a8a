#pragma once
// The store's cards: the list of every catalogue card the user can still buy, filtered by
// tier, and the purchase popup of one card, bought with coins or taken free for a
// rewarded video. A bought card moves from the cards on sale to the user's reserves and
// the user record is posted; the list is rebuilt from the user record when the popup
// closes. Cards are found by id at every step: a reply replaces every card object.

#include "foundation/constants.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/card_container.h"
#include "ui/framework/popup.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class RecyclingList;
class Template;
class Text;
struct Sprite;
} // namespace mq
namespace model {
struct Card;
struct TierSpriteScriptabelObject;
} // namespace model
class NoAdPopup;
class PopupReward;
class UiScreenHolder;

class PopupCardPurchase : public Popup {
public:
    using onFreeAdWatchedCard = mq::StaticEvent<std::string>;
    /// Raised with "cardfree" when a card was earned by a rewarded video.
    static onFreeAdWatchedCard& OnFreeAdEvent();

    MQ_NESTED_ENUM(Result, DONE, MORE_COINS = 4, OFFLINE = 5)
    static constexpr const char* kFreeCard = "cardfree";
    static constexpr const char* kTotalPurchasedKey = "KEY_IAP_TOTAL_PURCHASED_CARDS";
    static constexpr const char* kFirstLegendaryKey = "KEY_IAP_FIRST_LEGENDARY_CARD";
    static constexpr const char* kLegendCountKey = "KEY_11_LEGEND_CARD_PURCHASE";
    /// The squad achievements count up to an eleven.
    static constexpr int kEleven = 11;
    /// Seconds between the spinner and the post.
    static constexpr float kPostDelay = 0.1f;

    /// The coin price of a card of a tier.
    static int priceOf(int tier);

    /// The card offered, as it was when the popup opened (its id finds it afterwards).
    std::shared_ptr<model::Card> mMycard;
    mq::Ref<UiScreenHolder> mUiScreenHolderRef;
    int mCardGameCoinCost = -1;
    Constants::CurrencyType _PurchaseCurrencyType = Constants::CurrencyType::INGAME;
    const mq::Template* cardTemplate = nullptr;
    mq::Ref<mq::Object> cardParent;
    mq::Ref<CardContainer> cardWidget;
    mq::Ref<mq::Text> nameText, handText, battingText, bowlingText, priceText;
    mq::Ref<mq::Image> currencyIcon;
    mq::Ref<mq::Button> buyButton, advertButton;
    const mq::Template* noAdPopupTemplate = nullptr;
    const mq::Template* rewardPopupTemplate = nullptr;
    const mq::Template* notEnoughCoinsTemplate = nullptr;
    /// Whether the card has been granted (its buttons are then off).
    bool granted() const { return granted_; }

    void SetCard(UiScreenHolder& holder, const std::shared_ptr<model::Card>& card,
                 const model::TierSpriteScriptabelObject* tierObject);
    void CbOnCoinPurchaseClicked();
    void CbOnWatchVideoAdButtonClicked();
    void CbOnCloseButtonClicked() { answer(static_cast<int>(Result::DONE)); }
    void CBResult(int index) { answer(index); }

    void ClosePopupAbstarct() override { ClosePopup(); }
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}

private:
    /// The card widget, made the first time it is needed.
    CardContainer* widget();
    /// Has the backend sell the card, for its coins or for the advert just watched.
    void buy(bool advert);
    void postPurchase();
    /// The backend's reply: the card is the user's once it has replaced the user.
    void onBought(int code);
    void congratulate();
    model::Card* offered() const;

    BackendRequests requests_{*this, mUiScreenHolderRef};
    mq::Ref<PopupReward> rewardPopup_;
    bool granted_ = false;
    /// The purchase that the backend has not answered yet (empty when none) and how it is paid.
    std::string purchaseId_;
    bool byAdvert_ = false;
};

class CardCatlougue : public mq::Component, public ShopCardCellAgent {
public:
    static constexpr const char* kAll = "ALL";
    /// Cards in a row of the list, and a row's height and gap.
    static constexpr int kCardsPerRow = 5;
    static constexpr float kRowHeight = 440, kRowGap = 24;

    mq::Ref<mq::Object> _TierButtonParent;
    mq::Ref<UiScreenHolder> _UiScreenHolderRef;
    std::shared_ptr<mq::Sprite> _TierButtonSelectedSprite;
    std::string _CurrSelectedTier;
    std::vector<mq::Ref<mq::Image>> _TierButtonList;
    mq::Ref<mq::RecyclingList> _LoopScrollRect;
    /// The cards now shown.
    std::vector<std::shared_ptr<model::Card>> mCurrcardList;
    const mq::Template* _PopupCardPurchaseTemplate = nullptr;
    const mq::Template* cardTemplate = nullptr;
    mq::Ref<PopupCardPurchase> mPopupCardPurchaseTemplateRef;
    bool _RefreshDisplay = false;
    /// The cards on sale of each tier, as they were at the last rebuild.
    std::map<int, std::vector<std::shared_ptr<model::Card>>> _TierDictionList;

    void InitCardCatlougue();
    void InitCardDictionary();
    void CbOnTieButtonCliked(const std::string& type);
    void SetMycard(CardContainer& widget, int index) override;
    void ShowCardPurchasePopup(const std::shared_ptr<model::Card>& card) override;
    void cbPopupCardPurchaseDelegate(int result);
    /// The cards on sale (the user record's own list).
    const std::vector<std::shared_ptr<model::Card>>* tempAllCcard() const;

    void describe(mq::Fields& f) override;

private:
    void fillList();
};
