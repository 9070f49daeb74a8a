#pragma once
// The bet of a wager match: one slot per row of the bet table. A tapped slot checks the
// player's TR points, then his coins or cash (with the stadium's entry), then the cards
// of its tier, and stops at the first rule he does not meet, which the requirement popup
// explains, offering a rewarded video or the store. A slot he can take writes the bet
// into Constants and answers 1; nothing is charged here. Answers: 0 closed, 1 bet taken,
// 2 the store for coins, 3 the squad, 4 the store for cash.

#include "modes/online/model/wager_bets.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Sprite;
class Template;
class Text;
} // namespace mq
namespace model {
class Container;
}
class PopupWagerRequirement;
class PopupWagerSystem;

/// One slot of the bet popup.
class WagerSlotScript : public mq::Component {
public:
    mq::Ref<mq::Text> txtTR, txtBetAmount, txtWinAmount, txtCardCount;
    mq::Ref<mq::Image> betCurrencyImage, tierImage;
    std::shared_ptr<mq::Sprite> coinSprite, cashSprite, adSprite;
    /// The coin-stack pictures, the first shown for `_ImageCount` 1.
    std::vector<mq::Ref<mq::Object>> coinStacks;
    mq::Ref<mq::Button> slotButton;

    void SetSlot(const model::BetContainer& row, PopupWagerSystem& popup);
    void CbOnSlotButtonClicked();
    const model::BetContainer& row() const { return row_; }

    void describe(mq::Fields& f) override;

private:
    model::BetContainer row_;
    mq::Ref<PopupWagerSystem> popup_;
    bool wired_ = false;
};

class PopupWagerSystem : public Popup {
public:
    using BetType = ::BetType;

    const mq::Template* slotTemplate = nullptr;
    mq::Ref<mq::Object> slotParent;
    const mq::Template* requirementPopup = nullptr;
    const mq::Template* noAdPopup = nullptr;
    /// What the requirement popup's video grants.
    int coinAdReward = 250;
    int cashAdReward = 1;

    /// The rows offered, in table order; the shipped table unless set before the popup starts.
    std::vector<model::BetContainer> bets;
    std::vector<mq::Ref<WagerSlotScript>> slots;

    void OnSlotClicked(const model::BetContainer& row);
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }

    void onCreate() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }

private:
    void buildSlots();
    void showRequirement();
    void onRequirementAnswer(int answer);
    void playRewardedVideo(bool cash);
    void showNoAdvert();
    void acceptBet(const model::BetContainer& row, BetType type);
    void offerFreeBet();
    model::Container* container() const;

    model::BetContainer lastRow_;
    bool mIngameCondition = false, mPremiumcoinCondtion = false, mTrCondition = false, mCardCondition = false;
    mq::Ref<PopupWagerRequirement> requirement_;
    mq::Ref<Popup> noAdvert_;
    BackendRequests requests_{*this, _UiScreenHolderRef};
};
