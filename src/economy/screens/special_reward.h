#pragma once
// The special reward (state SPECIALOFFER_ADS): a track of up to four rewards, each a card
// pack unlocked by a number of rewarded videos watched anywhere in the game within a window
// that the backend keeps. The bar fills with the videos counted; a reward reached is claimed
// from the backend, which deals its cards, and the pack opens. When a window is over and
// nothing is left to claim, the screen asks for the next one.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Template;
class Text;
struct Sprite;
} // namespace mq
namespace model {
struct Specialreward;
struct SpecialRewardResponse;
} // namespace model
class Timer;
class UiScreenSpecialReward;

/// One reward of the track.
class SpecialrewardSlotScript : public mq::Component {
public:
    MQ_NESTED_ENUM(SpecialrewardSlotStatus, CLAIMED, NOT_ACHIVED, READY_TO_CLAIM)

    mq::Ref<mq::Text> _Text_AdCountHeadingText, _Text_AdCountBottomText;
    mq::Ref<mq::Object> _Claimed, _NotClaimed, _Glow;
    /// The lock on a pack not yet reached: gone once the pack can be claimed.
    mq::Ref<mq::Object> _Lock;
    mq::Ref<mq::Button> _CardButton;
    mq::Ref<mq::Image> _Marker, _CardImage;
    mq::Vec4 _White_Color{1}, _Blue_Color{1};

    int mMyAdCount = 0, mMyId = 0, mMyPackId = 0;
    SpecialrewardSlotStatus mCurrSpecialrewardSlotStatus = SpecialrewardSlotStatus::NOT_ACHIVED;

    void InitSlot(UiScreenSpecialReward& screen, int adCount, int id);
    void SetRewardSlot(SpecialrewardSlotStatus status);
    void CbOnCardClicked();
    void describe(mq::Fields& f) override;

private:
    mq::Ref<UiScreenSpecialReward> mUiScreenSpecialRewardRef;
};

/// How the track works, and how far it is.
class SpecialrewardInfopopup : public Popup {
public:
    mq::Ref<mq::Text> _TextADsWatched, _TextHeading;
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// What a reward's pack holds: the card back of each tier and how many.
class SpecialRewardCardInfoPopup : public Popup {
public:
    mq::Ref<mq::Object> _CardParent;
    void SetPopupreward(const model::Specialreward& reward);
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

class UiScreenSpecialReward : public UIScreen {
public:
    MQ_NESTED_ENUM(SpecialRewardAPICallType, SPECIAL_REWARD_DATA, SPECIAL_REWARD_TIMER, SPECIAL_REWARD_CLAIM,
                   SPECIAL_REWARD_ADCOUNT)
    static constexpr float kCallDelay = 0.1f, kAfterTimerSeconds = 2, kEndWaitSeconds = 5;
    /// Real seconds more that a new window waits at most for the server clock to pass its start.
    static constexpr int kStartCatchUpSeconds = 3;
    static constexpr int kDaySeconds = 86400;
    /// A claim shows all its cards up to this many; more are cut to the best five by sell value.
    static constexpr int kShownCards = 5;

    mq::Ref<mq::Object> _SlotParent, _LoadingBG;
    const mq::Template* _SlotTemplate = nullptr;
    const mq::Template* _InfoPopupTemplate = nullptr;
    const mq::Template* _CardInfoPopupTemplate = nullptr;
    const mq::Template* openCardPack = nullptr;
    const mq::Template* popupNoAds = nullptr;
    mq::Ref<mq::Text> _Time_text, _Ad_text;
    mq::Ref<mq::Image> _Image_Filler;
    mq::Ref<mq::Button> _VideoAd;
    /// The pack look of each reward, and the card picture of each look.
    std::vector<int> _RewardPackId;
    std::vector<std::string> _PackCardSprites;

    int mCurrAdWatchEdCount = 0;
    bool mIsSpecialRewarDataFetch = false;
    int mCurrSpecialRewardType_ = 0;
    SpecialRewardAPICallType _CurrSpecialRewardAPICallType = SpecialRewardAPICallType::SPECIAL_REWARD_DATA;

    /// Videos watched: the backend's count, clamped to the track, and those counted since.
    int watched() const;
    int trackLength() const;
    bool IsRewardTimerSet() const;
    bool IsRewardLive() const;
    bool IsAllAdWatched() const;
    bool IsAllRewardClaimed() const;
    bool IsRewardClaimedPending() const;
    static int GetSecondsFromDays(int days) { return days * kDaySeconds; }

    void CbOnBAckButtonCliked();
    void CbOnVideoAdButtonClikced();
    void CbOnInfoClicked();
    void ClaimMyreward(int index);
    void ShowCardinfoPopup(int index);
    /// The track as the backend's record has it: its rewards, the videos watched and the clock
    /// of its window.
    void ShowRecord();
    std::shared_ptr<mq::Sprite> packSprite(int packId) const;

    void OpenAbstart() override;
    void CloseAbstart() override;
    void InitScreen() override;
    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override;

private:
    const model::SpecialRewardResponse* record() const;
    void takeCount();
    void SpawnReward();
    void UpdateReward();
    void HandlerewardTimer();
    void SetInBuiltTimer();
    void RewardTimeUpdater();
    mq::Task WaitforRewardEnd();
    mq::Task startAfterTimer();
    /// The server clock has passed the window's start.
    bool windowBegun() const;
    void fetch();
    void setTimer();
    void postCount();
    void claim();
    void showCards();
    void showConnectionError();
    void notice(const std::string& heading, const std::string& message);

    BackendRequests requests_{*this, _UiScreeenHolder};
    std::vector<mq::Ref<SpecialrewardSlotScript>> mSpecialrewardSlotScriptList;
    mq::Ref<Timer> mSpecialRewardTimer;
    bool mEndWaiting = false;
};
