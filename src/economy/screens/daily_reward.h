#pragma once
// The daily login reward: seven slots, one per day of a seven-day cycle, of which only the
// day being claimed can be pressed. Pressing it claims the day from the backend, which
// decides the day and pays it (coins, cash or a card), shows the congratulation popup, and
// then reports 0 to the opener; 1 means the player chose to play offline after a failed claim.

#include "platform/core/enum.h"
#include "platform/core/math.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Sprite;
class Template;
class Text;
} // namespace mq
class PopupDailyReward;
class PopupReward;
class UiScreenHolder;

/// One slot of the week.
class DailyRewardSlot : public mq::Component {
public:
    MQ_NESTED_ENUM(DailyRewardType, INGAME_CURRENCY, PREMIUM_CURRENCY, CARD)

    mq::Ref<PopupDailyReward> mPopupDailyRewardRef;
    mq::Ref<mq::Button> _SlotButton;
    DailyRewardType _DailyRewardType = DailyRewardType::INGAME_CURRENCY;
    mq::Ref<mq::Object> mImage_CardImageObject, mImage_HLImageObject, mImage_HLImageBGObject;
    mq::Ref<mq::Text> mText_Coin_AmountText, mText_Claim_AmountText;

    void OnButtonClicked();
    static int GetDayNumber(int slotId) { return slotId + 1; }

    void describe(mq::Fields& f) override;
};

class PopupDailyReward : public Popup {
public:
    MQ_NESTED_ENUM(RewardType, CLAIMED_REWARD, CURR_CLAIM, FUTURE_CLAIM, TOMMOROW)

    /// One day's reward.
    struct DailyRewardInfoHolder {
        DailyRewardSlot::DailyRewardType _DailyRewardType = DailyRewardSlot::DailyRewardType::INGAME_CURRENCY;
        int _Amount = 0;
        int _TierCard = 0;
        std::shared_ptr<mq::Sprite> _Sprite;
        mq::Ref<mq::Object> animatingObj;
    };

    std::vector<mq::Ref<DailyRewardSlot>> _DailyRewardSlotList;
    std::vector<DailyRewardInfoHolder> _DailyRewardInfoHolderList;
    mq::Ref<mq::Button> _ContinueButton;
    mq::Vec4 _TextSelected_Color{1}, _TextDeSelected_Color{1}, _TextClaimed_Color{1};
    std::shared_ptr<mq::Sprite> backgroundClaimedSprite, backgroundCurrentSprite, backgroundFutureSprite;
    int mCurrRewardId = -1;
    /// The day of the week that the backend paid, once its reply is in; 0 before.
    int mPaidDay = 0;
    /// The reserve's card ids before a card reward was asked for; what the reply adds to them is new.
    std::optional<std::vector<std::string>> mInventoryBefore;
    const mq::Template* _RewardPopupTemplate = nullptr;
    mq::Ref<PopupReward> mPoupRewardRef;

    /// What the player reads when the backend has today's reward as claimed already.
    static constexpr const char* kClaimedAlready =
        "Today's daily reward has been claimed already. Come back tomorrow for the next one!";

    /// The congratulation message of a day (1 to 7); empty for any other.
    static std::string MessageOfDay(int day);

    void UpdateRewardPanel(int rewardId, UiScreenHolder* screenHolder);
    void SetReward(DailyRewardSlot& slot, RewardType state, const DailyRewardInfoHolder& reward, int slotId);
    void OnButtonClicked(int n) { answer(n); }
    void GiveReward();
    void CbOnContinueButtonClicked();
    void ActivateContinueButton();
    void DeActivateContinueButton();
    void ClosePopupAbstarct() override { ClosePopup(); }

    void onCreate() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}

private:
    const DailyRewardInfoHolder* reward() const;
    mq::Task giveLater();
    /// The claim of the day (whose card, on a card day, is of `tier`), sent after a pause.
    mq::Task PostServerData(int tier);
    void OnApiResonse(provider::APIRESPONSE code);
    /// A failed claim: retry posts it again, play offline reports 1.
    ConnectionRetry claimRetry();
    /// The connection popup's answer (it is closed already): 1 plays offline, 0 posts the claim again.
    void CbConnectionErrorMethod(int result);
    void ShowResponsepopup();

    /// The id of the claim being made, kept until it is answered.
    std::string mClaimId;
    BackendRequests requests_{*this, _UiScreenHolderRef};
};
