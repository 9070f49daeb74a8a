#pragma once
// The league screen: a player not yet in the running league sees its entry panel (the prizes
// of the whole league and the join button); a registered player sees the ladder of block
// rewards, one slot per block with a star for each win inside it, the wins, matches and
// losses turning over, the time left, and the next match. After a won league match the
// newest star grows in, and a block just completed ticks over with confetti.

#include "foundation/application_config.h"
#include "modes/online/screens/reward_claim_popup.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/task.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mq {
class CanvasGroup;
class Image;
class ScrollView;
class Template;
class Text;
struct Sprite;
} // namespace mq
class Timer;
class UIScreenLeague;
namespace model {
struct User;
}

/// One block of the league's ladder.
class LeagueRewardSlotScript : public mq::Component {
public:
    MQ_NESTED_ENUM(RewardType, Card, Coin, SuperBat, Cash)
    MQ_NESTED_ENUM(RewardStatus, NOT_CLAIMED, CLAIMED, CURRENT_ACTIVE)

    RewardType _CurrRewardType = RewardType::Coin;
    RewardStatus _CurrRewardStatus = RewardStatus::NOT_CLAIMED;
    mq::Ref<mq::CanvasGroup> _GlowImage;
    std::vector<mq::Ref<mq::Object>> _StarobJectList;
    mq::Ref<mq::Text> _RewardStatustext, _Rewardtext;
    mq::Ref<mq::Image> _LockImage;
    mq::Ref<mq::Object> _Image_RewardType_Card, _Image_RewardType_Coin, _Image_RewardType_Superbat,
        _Image_RewardType_Cash;
    std::shared_ptr<mq::Sprite> _TickSprite, _EmpttStar;
    const mq::Template* _FakeCardContainerTemplate = nullptr;
    mq::Ref<mq::Object> mFakeCardContainerTemplate;
    mq::Ref<UIScreenLeague> mUIScreenLeagueRef;
    model::ApplicationConfig::Blockreward mMyReward;
    mq::Vec2 deltaSize{194, 297};

    void InitRewardSlot(UIScreenLeague& uiscreenleageRef, const model::ApplicationConfig::Blockreward& reward,
                        std::shared_ptr<mq::Sprite> _cardBackSide);
    void UpdateRewardSlot(RewardStatus rewardStatus, RewardType rewardType);
    void SetRewardText();
    void SetStar(int totalStar, int activateStar);
    mq::CanvasGroup* GetGlowObject() const { return _GlowImage.get(); }
    mq::Object* GetStarObject(int index) const;
    mq::Object* GetTickObject() const;

    void onCreate() override;
    void describe(mq::Fields& f) override;

private:
    std::vector<std::shared_ptr<mq::Sprite>> litStars_;
};

class UIScreenLeague : public UIScreen {
public:
    using LeagueRewardDataContainer = ::LeagueRewardDataContainer;
    static constexpr const char* LEAGUE_WON_ANIMATION_PREF_KEY = "LEAGUE_WON_ANIMATION_PREF_KEY";
    static inline bool Open_League_LeaderBoard = true;

    mq::Ref<mq::Object> _ReawrdParent;
    const mq::Template* _LeagueRewardSlotScriptTemplateRef = nullptr;
    std::vector<mq::Ref<LeagueRewardSlotScript>> mLeague_Main_Screen_LeagueRewardSlotScriptList;
    mq::Ref<mq::Text> _Text_Reward_CoinTotal, _Text_Reward_CardTotal, _Text_Reward_SuperBatTotal,
        _Text_Reward_cashTotal, _Time_Text, _Text_Matches_Won;
    mq::Ref<mq::CanvasGroup> _Text_Matches_Won_CanvasGroup;
    mq::Ref<mq::ScrollView> _MainScreenScrollRect;
    mq::Ref<Timer> mLeagueTimer;
    std::vector<model::ApplicationConfig::Blockreward> mCurrRewardList;
    bool mStopBackButton = false, mIsWebCallRunning = false, mStopTimerUpdate = false;
    mq::Ref<mq::Object> _MainLeagueScreenParent, _EntryLeagueScreenParent, _LeagueCompletedScreenParent;
    mq::Ref<mq::Text> _EnrtyScreen_SuperBatext, _EnrtyScreen_cashText, _EnrtyScreen_CoinText, _EnrtyScreen_TimerTitle,
        _EnrtyScreen_TimerText, _EnrtyScreen_EntryAmt_Text;
    const mq::Template* _PopNotEnoughCoinsTemplate = nullptr;
    mq::Ref<Popup> mPopNotEnoughCoins;
    bool mIsEntryLeagueScreenIsOpen = false;
    LeagueRewardDataContainer mCurrLeagueRewardDataContainer, mCurrLeague_Win_RewardDataContainer;
    int _CurrNoofWin = 0;
    int mMatchStatusTextCounter = 0;
    mq::Ref<mq::Text> _Text_LegueCompleted_MatchesPlayed, _Text_LegueCompleted_MatchesWon,
        _Text_LegueCompleted_MatchesLost;
    const mq::Template* _TickConfettiObjectTemplate = nullptr;
    const mq::Template* _popupOpponentSearching = nullptr;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override;

    bool IsPlayerAlreadyRegistered() const;
    bool IsValidCoinAvaiable(int entryFees) const;
    bool IsAllMatchesPlayed() const;
    int IsRewardSetCompleted() const;
    mq::Object* GetStarObject(int starIndex) const;
    /// The league difficulty of the next match from the streak counters (and kept for the next).
    static int LeagueDifficulty(float squadPoints);
    /// The join button's caption: the entry fee after the word, none when the league is free.
    static std::string JoinCaption(int entryFee);

    void CbonBackButtonClicked() { ChangeScreenWitoutLoading(UIScreenState::MAIN_MENU); }
    void CbonNextMatchButtonClicked();
    void CbOnEntryLeaguePlayButtonClicked();

    /// The slots' states and stars for the wins in `_CurrNoofWin`, and the ladder's scroll.
    void UpdateRewardSlot();
    /// The totals of the blocks the wins reached.
    void UpdateMainRewardPanel();

    void update() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {
        if (!mStopBackButton) ChangeScreenWitoutLoading(UIScreenState::MAIN_MENU);
    }

private:
    const model::User* user() const;
    void UpdateLeagueRewardDataContainer();
    void InitEntryleagueElement();
    void InitMainLeagueScreen();
    void OpenLegueScreenPanel();
    void handleLeagueEnter();
    void OpenLegueEntryPanel();
    void ShowLeagueCompletedScreen();
    void showPanels(bool league, bool entry, bool completed);
    void pulseNextStar(bool on);
    void LeagueTimeUpdater();
    void setInput(bool on);
    mq::Task WaitforLeagueEnd();
    mq::Task MatchTextTask();
    mq::Task HandlerewardAnimation(bool blockDone);
    mq::Task scaleTo(mq::Object* object, float to, float seconds);
    mq::Task fadeTo(mq::CanvasGroup* group, float to, float seconds);
    void showErrorPopup();

    BackendRequests requests_{*this, _UiScreeenHolder};
};
