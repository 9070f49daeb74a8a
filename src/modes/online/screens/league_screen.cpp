/*
 * Turns the user's league wins and the configured reward blocks into an entry panel, a reward
 * ladder and a completed panel. InitScreen copies the blocks, totals them and builds one slot per
 * block; OpenAbstart then picks the panel by comparing league ids. handleLeagueEnter takes the win
 * count into _CurrNoofWin, which the slots, totals, star lookups and reward animation read, so it
 * must be set before they run. A block's matchcount is a running total over the ladder, not the
 * size of that block, and the code relies on it rising. Backend replies come back in callbacks
 * that read the container afresh, while update() drives the countdown.
 */
#include "modes/online/screens/league_screen.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "foundation/user.h"
#include "modes/online/model/league_difficulty.h"
#include "modes/online/model/league_models.h"
#include "modes/online/screens/opponent_search.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <algorithm>

namespace {

// Delay handed to sendAfter ahead of both the join and the next match request.
constexpr float kStepDelay = 0.1f;
constexpr float kLeagueEndSeconds = 5;
// The next star grows to this scale in the reward animation, and the star just won shrinks from it
// back to 1.
constexpr float kStarScale = 1.35f;

// Writes only when the source string differs. LeagueTimeUpdater comes through here on every
// update, so an unchanged countdown does not set the text again. An empty reference is ignored.
void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text && text->source() != value) text->setText(value);
}

void show(const mq::Ref<mq::Object>& object, bool on) {
    if (object) object->setActive(on);
}

std::shared_ptr<mq::Sprite> spriteOf(mq::Fields& f, std::string_view name) {
    const mq::SpriteAsset* asset = nullptr;
    f(name, asset);
    return asset ? asset->sprite : nullptr;
}

} // namespace

// One slot.

void LeagueRewardSlotScript::describe(mq::Fields& f) {
    MQ_FIELDS(f, _GlowImage, _StarobJectList, _RewardStatustext, _Rewardtext, _LockImage, _Image_RewardType_Card,
              _Image_RewardType_Coin, _Image_RewardType_Superbat, _Image_RewardType_Cash, _FakeCardContainerTemplate,
              deltaSize);
    // The member is replaced only when a sprite was found, so a field without an asset leaves the
    // earlier value in place.
    if (auto s = spriteOf(f, "_TickSprite")) _TickSprite = s;
    if (auto s = spriteOf(f, "_EmpttStar")) _EmpttStar = s;
}

// Has to run before SetStar, which overwrites the sprites of unlit stars with _EmpttStar; recorded
// later, the lit look would be lost. A star without an image still gets a null entry, so that
// indices in litStars_ match those in _StarobJectList.
void LeagueRewardSlotScript::onCreate() {
    // Each star's own sprite is its lit look.
    litStars_.clear();
    for (auto& star : _StarobJectList) {
        auto* image = star ? star->getComponent<mq::Image>() : nullptr;
        litStars_.push_back(image ? image->sprite() : nullptr);
    }
}

void LeagueRewardSlotScript::InitRewardSlot(UIScreenLeague& uiscreenleageRef,
                                            const model::ApplicationConfig::Blockreward& reward,
                                            std::shared_ptr<mq::Sprite> _cardBackSide) {
    mUIScreenLeagueRef = mq::Ref<UIScreenLeague>(&uiscreenleageRef);
    // Kept ahead of the early return below: SetRewardText reads the amounts from this copy even
    // when the slot has no card back to build.
    mMyReward = reward;
    if (!_FakeCardContainerTemplate || !_Image_RewardType_Card) return;
    mq::Object& back = _FakeCardContainerTemplate->instantiate(_Image_RewardType_Card.get());
    if (auto* rect = back.getComponent<mq::RectTransform>()) {
        // Anchors at opposite corners with zero offset and zero size delta make the back fill the
        // card image, whatever size that has.
        rect->setAnchors({0, 0}, {1, 1});
        rect->setAnchoredPosition({0, 0});
        rect->setSizeDelta({0, 0});
    }
    if (auto* image = back.getComponent<mq::Image>()) image->setOverrideSprite(std::move(_cardBackSide));
    mFakeCardContainerTemplate = mq::Ref<mq::Object>(&back);
}

// Reads _CurrRewardType, so UpdateRewardSlot stores the type before calling it. SuperBat has no
// case and leaves the text as it was.
void LeagueRewardSlotScript::SetRewardText() {
    switch (_CurrRewardType) {
    case RewardType::Cash:
        setText(_Rewardtext, uiFormat("league_reward_cash", mMyReward.cash));
        break;
    case RewardType::Coin:
        setText(_Rewardtext, uiFormat("league_reward_coins", mMyReward.coins));
        break;
    case RewardType::Card:
        setText(_Rewardtext, "@league_reward_card");
        break;
    default:
        break;
    }
}

void LeagueRewardSlotScript::UpdateRewardSlot(RewardStatus rewardStatus, RewardType rewardType) {
    _CurrRewardType = rewardType;
    _CurrRewardStatus = rewardStatus;
    SetRewardText();
    // For Cash, Coin and Card exactly one of the three pictures ends up active. SuperBat leaves
    // all three untouched.
    if (rewardType != RewardType::SuperBat) {
        show(_Image_RewardType_Cash, rewardType == RewardType::Cash);
        show(_Image_RewardType_Coin, rewardType == RewardType::Coin);
        show(_Image_RewardType_Card, rewardType == RewardType::Card);
    }
    const bool claimed = rewardStatus == RewardStatus::CLAIMED;
    // One image serves as both lock and tick: hidden on the active block, the faded tick sprite on
    // a claimed one, and its plain look at full colour on a block still ahead. GetTickObject hands
    // out this same object for the animation.
    if (_LockImage) {
        _LockImage->object().setActive(rewardStatus != RewardStatus::CURRENT_ACTIVE);
        _LockImage->setOverrideSprite(claimed ? _TickSprite : nullptr);
        _LockImage->color = claimed ? mq::Vec4(1, 1, 1, 0.3f) : mq::Vec4(1);
    }
    if (_RewardStatustext) {
        UIScreen::UpdateLocalizeText(*_RewardStatustext, claimed ? "LGE_EARNED" : "LGE_REWARD", 50, 60, 60);
        _RewardStatustext->color = claimed ? mq::Vec4(0, 1, 0, 1) : mq::Vec4(1);
    }
    if (_GlowImage) _GlowImage->alpha = rewardStatus == RewardStatus::CURRENT_ACTIVE ? 1.f : 0.2f;
}

// totalStar is the number of wins this block needs, activateStar the wins that fall inside it. The
// latter may be negative (block not reached) or above totalStar (block passed): with 3 stars, -3
// lights none and 4 lights all three.
void LeagueRewardSlotScript::SetStar(int totalStar, int activateStar) {
    for (std::size_t a = 0; a < _StarobJectList.size(); ++a) {
        mq::Object* star = _StarobJectList[a].get();
        if (!star) continue;
        const int i = static_cast<int>(a);
        // Pulsing is switched off and the rotation reset on every star here, so pulseNextStar must
        // be called after the slots are updated, not before.
        if (auto* pulse = star->getComponent<UIRewardButtonAnimator>()) {
            pulse->time = 1;
            pulse->shakeValue = 10;
            pulse->setEnabled(false);
        }
        star->setLocalRotation(mq::kIdentity);
        star->setActive(i < totalStar);
        if (auto* image = star->getComponent<mq::Image>())
            image->setSprite(i < activateStar ? (a < litStars_.size() ? litStars_[a] : nullptr) : _EmpttStar);
        // The newest lit star keeps its current scale, because the reward animation sets and
        // animates that one itself. With activateStar 2, star index 1 is left alone and the others
        // return to 1.
        if (i != activateStar - 1) star->setLocalScale(mq::Vec3(1));
    }
}

mq::Object* LeagueRewardSlotScript::GetStarObject(int index) const {
    if (index < 0 || index >= static_cast<int>(_StarobJectList.size())) return nullptr;
    return _StarobJectList[static_cast<std::size_t>(index)].get();
}

mq::Object* LeagueRewardSlotScript::GetTickObject() const { return _LockImage ? &_LockImage->object() : nullptr; }

// The screen.

void UIScreenLeague::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _ReawrdParent, _LeagueRewardSlotScriptTemplateRef, _Text_Reward_CoinTotal, _Text_Reward_CardTotal,
              _Text_Reward_SuperBatTotal, _Text_Reward_cashTotal, _Time_Text, _Text_Matches_Won,
              _Text_Matches_Won_CanvasGroup, _MainScreenScrollRect, _MainLeagueScreenParent, _EntryLeagueScreenParent,
              _LeagueCompletedScreenParent, _EnrtyScreen_SuperBatext, _EnrtyScreen_cashText, _EnrtyScreen_CoinText,
              _EnrtyScreen_TimerTitle, _EnrtyScreen_TimerText, _EnrtyScreen_EntryAmt_Text, _PopNotEnoughCoinsTemplate,
              _Text_LegueCompleted_MatchesPlayed, _Text_LegueCompleted_MatchesWon, _Text_LegueCompleted_MatchesLost,
              _TickConfettiObjectTemplate, _popupOpponentSearching);
    f.operation("CbonBackButtonClicked", [this] { CbonBackButtonClicked(); });
    f.operation("CbonNextMatchButtonClicked", [this] { CbonNextMatchButtonClicked(); });
    f.operation("CbOnEntryLeaguePlayButtonClicked", [this] { CbOnEntryLeaguePlayButtonClicked(); });
}

// Null until both the container and its user exist. Callbacks and the text loop call this again
// instead of holding the pointer across a wait.
const model::User* UIScreenLeague::user() const {
    const model::Container* c = requests_.container();
    return c && c->user ? c->user.get() : nullptr;
}

void UIScreenLeague::InitScreen() {
    if (TimeSynchronizer* clock = TimeSynchronizer::Instance())
        mLeagueTimer = mq::Ref<Timer>(clock->GetTimer(TimeSynchronizer::TIMER_LEAGUE));
    // The timer reference is taken even in offline mode, but the reward list, totals and slots are
    // then left as they are.
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    const model::Container* c = requests_.container();
    // Cleared first, so a config without blocks gives an empty ladder instead of the previous one.
    mCurrRewardList.clear();
    if (c && c->appConfig && c->appConfig->leagueDetail && c->appConfig->leagueDetail->blockrewards)
        mCurrRewardList = *c->appConfig->leagueDetail->blockrewards;
    UpdateLeagueRewardDataContainer();
    UiScreenHolder::IS_LEAGUE_MATCH_PLAYING = false;
}

// Sums coins and cash over all blocks, won or not. The entry panel prints these totals, so they
// must be complete before InitEntryleagueElement runs.
void UIScreenLeague::UpdateLeagueRewardDataContainer() {
    mCurrLeagueRewardDataContainer = {};
    for (const auto& block : mCurrRewardList) {
        mCurrLeagueRewardDataContainer._TotalCoin += block.coins;
        mCurrLeagueRewardDataContainer._TotalCash += block.cash;
    }
    InitEntryleagueElement();
    InitMainLeagueScreen();
}

void UIScreenLeague::InitEntryleagueElement() {
    const model::Container* c = requests_.container();
    // Without league details the fee counts as 0, which gives the caption of a free league.
    const int fee = c && c->appConfig && c->appConfig->leagueDetail ? c->appConfig->leagueDetail->entryfees : 0;
    setText(_EnrtyScreen_EntryAmt_Text, JoinCaption(fee));
    setText(_EnrtyScreen_SuperBatext, uiFormat("league_superbats", mCurrLeagueRewardDataContainer._TotalSuperBat));
    setText(_EnrtyScreen_cashText, std::to_string(mCurrLeagueRewardDataContainer._TotalCash));
    setText(_EnrtyScreen_CoinText, std::to_string(mCurrLeagueRewardDataContainer._TotalCoin));
}

std::string UIScreenLeague::JoinCaption(int entryFee) {
    return entryFee > 0 ? uiFormat("league_join_fee", entryFee) : uiText("league_join");
}

void UIScreenLeague::InitMainLeagueScreen() {
    // Loops over a copy of the child list, so destroying a child cannot disturb the iteration.
    // Clearing the old slots first also lets this method run again without doubling the ladder.
    if (_ReawrdParent)
        for (mq::Object* child : std::vector<mq::Object*>(_ReawrdParent->children())) child->destroy();
    mLeague_Main_Screen_LeagueRewardSlotScriptList.clear();
    if (!_LeagueRewardSlotScriptTemplateRef || !_ReawrdParent) return;
    // Slots are added in block order, one for each. UpdateRewardSlot, GetStarObject and
    // HandlerewardAnimation depend on index i meaning the same block in both lists.
    for (const auto& block : mCurrRewardList) {
        auto& slot = _LeagueRewardSlotScriptTemplateRef->instantiate<LeagueRewardSlotScript>(_ReawrdParent.get());
        slot.InitRewardSlot(*this, block, nullptr);
        mLeague_Main_Screen_LeagueRewardSlotScriptList.emplace_back(&slot);
    }
    UpdateRewardSlot();
}

void UIScreenLeague::UpdateRewardSlot() {
    using Status = LeagueRewardSlotScript::RewardStatus;
    using Type = LeagueRewardSlotScript::RewardType;
    // Example with matchcounts 3, 7, 12 and 4 wins: block 0 is claimed; block 1 is active with 4
    // stars, 1 of them lit (4 - 3); block 2 is not claimed and gets 5 stars with -3 lit, which
    // means none.
    const int wins = _CurrNoofWin;
    int previous = 0, current = -1;
    for (std::size_t i = 0; i < mLeague_Main_Screen_LeagueRewardSlotScriptList.size() && i < mCurrRewardList.size();
         ++i) {
        auto* slot = mLeague_Main_Screen_LeagueRewardSlotScriptList[i].get();
        const auto& block = mCurrRewardList[i];
        Status status;
        // Wins at or past the previous block's total mean this block has been reached, so it is
        // either active or finished. With exactly 3 wins in the example, block 0 is claimed and
        // block 1 becomes active with no star lit.
        if (wins >= previous) {
            status = wins < block.matchcount ? Status::CURRENT_ACTIVE : Status::CLAIMED;
            if (status == Status::CURRENT_ACTIVE) current = static_cast<int>(i);
        } else {
            status = wins >= block.matchcount ? Status::CLAIMED : Status::NOT_CLAIMED;
        }
        Type type = Type::Coin;
        // Coins take precedence: cash is looked at only when the block has no coins. A block with
        // neither logs an error and is still drawn as a coin reward.
        if (block.coins < 1) {
            if (block.cash >= 1)
                type = Type::Cash;
            else
                mq::log::error("Reward Error");
        }
        if (slot) {
            slot->UpdateRewardSlot(status, type);
            slot->SetStar(block.matchcount - previous, wins - previous);
        }
        // Moved on even when the slot reference is empty, since the next block's star count is the
        // difference from this total.
        previous = block.matchcount;
    }
    float focus = 0;
    const int blocks = static_cast<int>(mCurrRewardList.size());
    // Fewer than four blocks stay at the start of the scroll. Otherwise the view keeps one block
    // before the active one: with 6 blocks and block 3 active, the position is (3 - 1) / (6 - 3),
    // about 0.67. Blocks 0 and 1 give 0, and wins equal to the last total give 1.
    if (blocks >= 4) {
        if (wins == mCurrRewardList.back().matchcount)
            focus = 1;
        else if (current - 1 <= 0)
            focus = 0;
        else
            focus = static_cast<float>(current - 1) / static_cast<float>(blocks - 3);
    }
    // Only the horizontal position changes; the current vertical one is passed back.
    if (_MainScreenScrollRect)
        _MainScreenScrollRect->setNormalizedPosition({focus, _MainScreenScrollRect->normalizedPosition().y});
}

void UIScreenLeague::UpdateMainRewardPanel() {
    mCurrLeague_Win_RewardDataContainer = {};
    for (const auto& block : mCurrRewardList) {
        // Stopping at the first block not reached is enough because the totals rise. With 3, 7, 12
        // and 7 wins, the first two blocks are added up.
        if (_CurrNoofWin < block.matchcount) break;
        mCurrLeague_Win_RewardDataContainer._TotalCoin += block.coins;
        mCurrLeague_Win_RewardDataContainer._TotalCash += block.cash;
    }
    setText(_Text_Reward_CoinTotal, std::to_string(mCurrLeague_Win_RewardDataContainer._TotalCoin));
    setText(_Text_Reward_SuperBatTotal, std::to_string(mCurrLeague_Win_RewardDataContainer._TotalSuperBat));
    setText(_Text_Reward_cashTotal, std::to_string(mCurrLeague_Win_RewardDataContainer._TotalCash));
    setText(_Text_Reward_CardTotal, std::to_string(mCurrLeague_Win_RewardDataContainer._RewardCards.size()));
}

// Having some league id is not enough: it must equal the configured one. A player who still
// carries the id of another league therefore gets the entry panel.
bool UIScreenLeague::IsPlayerAlreadyRegistered() const {
    const model::Container* c = requests_.container();
    if (!c || !c->user || !c->user->leagueid || !c->appConfig || !c->appConfig->leagueDetail) return false;
    return *c->user->leagueid == textOr(c->appConfig->leagueDetail->leagueid);
}

bool UIScreenLeague::IsValidCoinAvaiable(int entryFees) const {
    const model::User* me = user();
    return me && me->coins >= entryFees;
}

// Despite its name this tests wins, not matches played: true once the wins reach the last block's
// total. An empty ladder never counts as finished.
bool UIScreenLeague::IsAllMatchesPlayed() const {
    const model::User* me = user();
    return me && !mCurrRewardList.empty() && me->leaguematchwon >= mCurrRewardList.back().matchcount;
}

// Finds the block that the latest win completed exactly. With totals 3, 7, 12, 7 wins give 1,
// while 8 give -1 because they lie inside a block.
int UIScreenLeague::IsRewardSetCompleted() const {
    for (std::size_t i = 0; i < mCurrRewardList.size(); ++i)
        if (mCurrRewardList[i].matchcount == _CurrNoofWin) return static_cast<int>(i);
    return -1;
}

// starIndex counts stars from 1 across the whole ladder, so star n stands for the nth win. With
// totals 3, 7, 12, star 5 lies in block 1 at slot index 5 - 3 - 1 = 1. Zero or a number past the
// last total gives null, so there is no next star after the final win.
mq::Object* UIScreenLeague::GetStarObject(int starIndex) const {
    if (starIndex <= 0 || mCurrRewardList.empty() || starIndex > mCurrRewardList.back().matchcount) return nullptr;
    int previous = 0;
    for (std::size_t i = 0; i < mCurrRewardList.size(); ++i) {
        if (starIndex > previous && starIndex <= mCurrRewardList[i].matchcount) {
            if (i >= mLeague_Main_Screen_LeagueRewardSlotScriptList.size()) return nullptr;
            auto* slot = mLeague_Main_Screen_LeagueRewardSlotScriptList[i].get();
            return slot ? slot->GetStarObject(starIndex - previous - 1) : nullptr;
        }
        previous = mCurrRewardList[i].matchcount;
    }
    return nullptr;
}

void UIScreenLeague::showPanels(bool league, bool entry, bool completed) {
    show(_MainLeagueScreenParent, league);
    show(_EntryLeagueScreenParent, entry);
    show(_LeagueCompletedScreenParent, completed);
}

void UIScreenLeague::OpenAbstart() {
    Open();
    // CbonNextMatchButtonClicked halts the countdown; reopening the screen starts it again.
    mStopTimerUpdate = false;
    if (IsPlayerAlreadyRegistered())
        OpenLegueScreenPanel();
    else
        OpenLegueEntryPanel();
}

void UIScreenLeague::CloseAbstart() {
    // Closing ends the screen's tasks (with its object); the reward animation may be among
    // them, so the back key and the input come back here.
    mStopBackButton = false;
    setInput(true);
    showPanels(false, false, false);
    Close();
}

void UIScreenLeague::setInput(bool on) {
    if (_UiScreeenHolder && _UiScreeenHolder->_CurrEventSystem) _UiScreeenHolder->_CurrEventSystem->setInputEnabled(on);
}

void UIScreenLeague::OpenLegueEntryPanel() {
    mq::Analytics::logEvent("LeagueRegister");
    showPanels(false, true, false);
    // Tells LeagueTimeUpdater to write to the entry panel's timer texts until handleLeagueEnter
    // clears it.
    mIsEntryLeagueScreenIsOpen = true;
}

void UIScreenLeague::OpenLegueScreenPanel() {
    if (Open_League_LeaderBoard) {
        // The flag is static and starts out true, which sends a registered player to the
        // leaderboard first. It is cleared before the screen changes, so that the next opening
        // goes on to the ladder.
        Open_League_LeaderBoard = false;
        ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_LEAGUE_WEEKLY);
        return;
    }
    mq::Analytics::logEvent("LeagueMatch");
    auto* ads = AdvertisingManager::instance();
    if (ads && ads->CanShowForcedAd()) {
        // The ad can finish after this screen is gone, so the callback holds a checked reference
        // instead of a bare this. The result code is ignored: the league opens however the ad
        // ended.
        mq::Ref<UIScreenLeague> self(this);
        ads->ShowLeagueForcedAds(
            [self](int) {
                if (self) self->handleLeagueEnter();
            },
            LeagueAdLocation::LEAGUE_ENTER);
        return;
    }
    handleLeagueEnter();
}

void UIScreenLeague::handleLeagueEnter() {
    const model::User* me = user();
    if (_UiScreeenHolder) _UiScreeenHolder->analyticsDictionary.clear();
    mq::AnalyticsParameters parameters;
    if (me && me->leagueid) parameters.emplace_back("LeagueID", *me->leagueid);
    mq::Analytics::logEvent("LeagueScreen", parameters);
    // The win count shown is fixed here, with 0 when there is no user. Everything below works from
    // this value.
    _CurrNoofWin = me ? me->leaguematchwon : 0;
    mIsEntryLeagueScreenIsOpen = false;
    if (PlayerPrefsPlus::GetInt(LEAGUE_WON_ANIMATION_PREF_KEY, 0) == 1) {
        // The slots are put in their final state first; HandlerewardAnimation then sets the
        // finished block back to its earlier look and plays the change.
        UpdateRewardSlot();
        UpdateMainRewardPanel();
        // Reset before the animation starts, so closing the screen halfway does not replay it at
        // the next opening.
        PlayerPrefsPlus::StoreData(LEAGUE_WON_ANIMATION_PREF_KEY, 0);
        run(HandlerewardAnimation(IsRewardSetCompleted() >= 0));
        run(MatchTextTask());
        return;
    }
    showPanels(true, false, false);
    UpdateRewardSlot();
    UpdateMainRewardPanel();
    run(MatchTextTask());
    // These two steps come after UpdateRewardSlot, which turns every pulse off. The animated path
    // above leaves them to the end of HandlerewardAnimation.
    if (IsAllMatchesPlayed()) ShowLeagueCompletedScreen();
    pulseNextStar(true);
}

// Does nothing once the last star is won, as GetStarObject then returns null.
void UIScreenLeague::pulseNextStar(bool on) {
    if (mq::Object* star = GetStarObject(_CurrNoofWin + 1))
        if (auto* pulse = star->getComponent<UIRewardButtonAnimator>()) pulse->setEnabled(on);
}

void UIScreenLeague::ShowLeagueCompletedScreen() {
    const model::User* me = user();
    const int played = me ? me->leaguematchplayed : 0, won = me ? me->leaguematchwon : 0;
    setText(_Text_LegueCompleted_MatchesPlayed, uiFormat("league_completed_played", _CurrNoofWin, played));
    setText(_Text_LegueCompleted_MatchesWon, uiFormat("league_completed_won", _CurrNoofWin));
    // Losses are worked out here as matches played minus wins, whereas MatchTextTask shows the
    // user's own leaguematchlost.
    setText(_Text_LegueCompleted_MatchesLost, uiFormat("league_completed_lost", played - won));
    // Switched on by itself instead of through showPanels, so the ladder stays visible along with
    // it.
    show(_LeagueCompletedScreenParent, true);
}

// Moves in a straight line from the current alpha, one step per frame. The loop ends before
// reaching the exact target, so the last line sets it; a duration of 0 jumps straight there. A
// null group finishes at once. The pointer is used across frames, so the group must live until the
// fade is over.
mq::Task UIScreenLeague::fadeTo(mq::CanvasGroup* group, float to, float seconds) {
    if (!group) co_return;
    const float from = group->alpha;
    for (float t = 0; t < seconds; t += static_cast<float>(world().clock().deltaTime())) {
        group->alpha = from + (to - from) * (t / seconds);
        co_await mq::nextFrame();
    }
    group->alpha = to;
}

mq::Task UIScreenLeague::scaleTo(mq::Object* object, float to, float seconds) {
    if (!object) co_return;
    // The x scale stands for all three axes: every step writes a uniform scale.
    const float from = object->localScale().x;
    for (float t = 0; t < seconds; t += static_cast<float>(world().clock().deltaTime())) {
        object->setLocalScale(mq::Vec3(from + (to - from) * (t / seconds)));
        co_await mq::nextFrame();
    }
    object->setLocalScale(mq::Vec3(to));
}

mq::Task UIScreenLeague::MatchTextTask() {
    mMatchStatusTextCounter = 0;
    if (_Text_Matches_Won_CanvasGroup) _Text_Matches_Won_CanvasGroup->alpha = 0;
    // Runs until the screen's tasks end. Each text takes five seconds: 1 fading in, 2 shown, 1
    // fading out, 1 hidden. The text is swapped only while invisible, and the counter goes 0, 1,
    // 2, 0. Without a canvas group the fades return at once, but the waits still keep the loop
    // from spinning.
    for (;;) {
        const model::User* me = user();
        switch (mMatchStatusTextCounter) {
        case 0:
            setText(_Text_Matches_Won, uiFormat("league_matches_won", _CurrNoofWin));
            break;
        case 1:
            setText(_Text_Matches_Won, uiFormat("league_matches_played", me ? me->leaguematchplayed : 0));
            break;
        default:
            setText(_Text_Matches_Won, uiFormat("league_matches_lost", me ? me->leaguematchlost : 0));
            break;
        }
        mMatchStatusTextCounter = (mMatchStatusTextCounter + 1) % 3;
        co_await fadeTo(_Text_Matches_Won_CanvasGroup.get(), 1, 1);
        co_await mq::seconds(2);
        co_await fadeTo(_Text_Matches_Won_CanvasGroup.get(), 0, 1);
        co_await mq::seconds(1);
    }
}

mq::Task UIScreenLeague::HandlerewardAnimation(bool blockDone) {
    // star1 is the star just won and star2 the next one to win. Right after a block is finished
    // they sit in different slots: with totals 3 and 7 and 3 wins, star1 is the last of block 0
    // and star2 the first of block 1.
    mq::Object* star1 = GetStarObject(_CurrNoofWin);
    mq::Object* star2 = GetStarObject(_CurrNoofWin + 1);
    if (star1) star1->setLocalScale(mq::Vec3(kStarScale));
    if (star2) star2->setLocalScale(mq::Vec3(1));
    // Input and the back key stay off until the sequence ends. Each exit path has to restore both;
    // CloseAbstart does so when the screen closes first.
    setInput(false);
    mStopBackButton = true;
    mq::CanvasGroup *glow1 = nullptr, *glow2 = nullptr;
    mq::Object* tick = nullptr;
    const int block = IsRewardSetCompleted();
    const auto& slots = mLeague_Main_Screen_LeagueRewardSlotScriptList;
    // UpdateRewardSlot has already dimmed the finished block's glow and lit the next one. Both are
    // turned back here, and the tick is shrunk to nothing at full colour, so the steps below can
    // play the handover.
    if (blockDone && block >= 0) {
        if (block < static_cast<int>(slots.size()) && slots[static_cast<std::size_t>(block)]) {
            glow1 = slots[static_cast<std::size_t>(block)]->GetGlowObject();
            tick = slots[static_cast<std::size_t>(block)]->GetTickObject();
        }
        // After the last block there is no following slot, so glow2 stays null and its fade is
        // skipped.
        if (block + 1 < static_cast<int>(slots.size()) && slots[static_cast<std::size_t>(block) + 1])
            glow2 = slots[static_cast<std::size_t>(block) + 1]->GetGlowObject();
        if (tick) tick->setLocalScale(mq::Vec3(0));
        if (glow1) glow1->alpha = 1;
        if (glow2) glow2->alpha = 0.2f;
        if (tick)
            if (auto* image = tick->getComponent<mq::Image>()) image->color = mq::Vec4(1);
    }
    // Shown only after the starting look is set, so the final state does not flash up first.
    showPanels(true, false, false);
    if (star1) {
        co_await scaleTo(star1, 1, 1);
        co_await mq::seconds(1.1f);
    }
    if (star2) {
        co_await scaleTo(star2, kStarScale, 1);
        co_await mq::seconds(1.1f);
    }
    if (blockDone && tick) {
        co_await scaleTo(tick, 1, 0.2f);
        if (_TickConfettiObjectTemplate && _UiScreeenHolder) {
            // Parented to the screen holder, not to the slot, and then moved to the tick's
            // position.
            mq::Object& confetti = _TickConfettiObjectTemplate->instantiate(&_UiScreeenHolder->object());
            confetti.setPosition(tick->position());
        }
        co_await mq::seconds(0.6f);
        if (auto* image = tick->getComponent<mq::Image>()) {
            // Fades the tick from alpha 1 to 1 - 0.7 = 0.3, the value UpdateRewardSlot gives a
            // claimed block, so a later refresh causes no visible jump.
            for (float t = 0; t < 0.5f; t += static_cast<float>(world().clock().deltaTime())) {
                image->color = mq::Vec4(1, 1, 1, 1 - 0.7f * (t / 0.5f));
                co_await mq::nextFrame();
            }
            image->color = mq::Vec4(1, 1, 1, 0.3f);
        }
        co_await mq::seconds(0.6f);
        if (glow1) {
            co_await fadeTo(glow1, 0.2f, 0.5f);
            co_await mq::seconds(0.6f);
        }
        if (glow2) {
            co_await fadeTo(glow2, 1, 0.5f);
            co_await mq::seconds(0.6f);
        }
    }
    co_await mq::nextFrame();
    pulseNextStar(true);
    setInput(true);
    mStopBackButton = false;
    // Held back until the animation is over, so the completed panel does not cover it.
    if (IsAllMatchesPlayed()) ShowLeagueCompletedScreen();
}

void UIScreenLeague::update() {
    UIScreen::update();
    LeagueTimeUpdater();
}

// Checks run in order of importance: no time stamp received, a time request under way, then the
// league timer itself. Without a TimeSynchronizer only the timer is looked at.
void UIScreenLeague::LeagueTimeUpdater() {
    if (const TimeSynchronizer* clock = TimeSynchronizer::Instance()) {
        if (!clock->TimeStampReceivedFlag()) {
            setText(mIsEntryLeagueScreenIsOpen ? _EnrtyScreen_TimerText : _Time_Text, "@no_internet");
            return;
        }
        if (clock->TimeStampWebCallRunning()) {
            setText(_Time_Text, "");
            return;
        }
    }
    // Also keeps the COMPLETED branch from firing while a request is pending or a match is being
    // sought, which would otherwise send the player to the main menu.
    if (mIsWebCallRunning || mStopTimerUpdate || !mLeagueTimer) return;
    const ETimerState state = mLeagueTimer->State();
    if (state == ETimerState::RUNNING) {
        // A running timer with no seconds left is shown as still loading; only the COMPLETED state
        // counts as the end of the league.
        const bool loading = mLeagueTimer->TimesInSec() <= 0;
        if (mIsEntryLeagueScreenIsOpen) {
            setText(_EnrtyScreen_TimerText, loading ? "" : mLeagueTimer->ShowDateTimeTick(uiDurationUnits()));
            setText(_EnrtyScreen_TimerTitle, loading ? "@competition_loading_time" : "@league_time_left");
        } else {
            setText(_Time_Text,
                    loading ? "@competition_loading_time" : mLeagueTimer->ShowDateTimeTick(uiDurationUnits()));
        }
    } else if (state == ETimerState::COMPLETED) {
        // Set to idle first, so the next update does not find COMPLETED again and start a second
        // WaitforLeagueEnd.
        mLeagueTimer->SetTimerStateTimerToIdle();
        if (mIsEntryLeagueScreenIsOpen) {
            setText(_EnrtyScreen_TimerText, "");
            setText(_EnrtyScreen_TimerTitle, "@competition_league_ended");
        } else {
            setText(_Time_Text, "@competition_league_ended");
        }
        run(WaitforLeagueEnd());
    }
}

// A plain five second pause behind the spinner, leaving time to read the league ended text before
// the main menu opens.
mq::Task UIScreenLeague::WaitforLeagueEnd() {
    if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
    co_await mq::seconds(kLeagueEndSeconds);
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    ChangeScreenWitoutLoading(UIScreenState::MAIN_MENU);
}

void UIScreenLeague::showErrorPopup() {
    requests_.showConnectionPopup(ConnectionRetry::dismissable(Constants::serverConnectionError));
}

void UIScreenLeague::CbOnEntryLeaguePlayButtonClicked() {
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    if (clock && !clock->TimeStampReceivedFlag()) return;
    const model::Container* c = requests_.container();
    if (!c || !c->user || !c->appConfig || !c->appConfig->leagueDetail) return;
    const int fee = c->appConfig->leagueDetail->entryfees;
    // Checked against the local coin balance before anything is sent. A free league passes with a
    // balance of 0.
    if (!IsValidCoinAvaiable(fee)) {
        mq::Analytics::logEvent("NotEnoughCoins");
        // The reference doubles as a guard: while one such popup is open, another press does not
        // stack a second.
        if (!_PopNotEnoughCoinsTemplate || !_UiScreeenHolder || mPopNotEnoughCoins) return;
        auto& popup = _UiScreeenHolder->openPopup<TournamentSlotPopup>(*_PopNotEnoughCoinsTemplate);
        mPopNotEnoughCoins = mq::Ref<Popup>(&popup);
        // Results 0 and 1 both close the popup and clear the reference so that it can open again;
        // 1 also raises the main menu transition. Other results leave it open.
        popup.SetResult([this](int result) {
            if (result != 0 && result != 1) return;
            if (mPopNotEnoughCoins) mPopNotEnoughCoins->ClosePopupAbstarct();
            mPopNotEnoughCoins = {};
            if (result == 1) UiScreenHolder::MainMenuTransitionEvent.raise(3);
        });
        return;
    }
    // Holds the countdown still until the reply; the callback clears it first, whatever the code.
    mIsWebCallRunning = true;
    model::LeaguePost post;
    post.userid = c->user->id;
    post.leagueid = c->appConfig->leagueDetail->leagueid;
    // The request goes out after a delay, so the post is captured by value; a reference to the
    // local would be dead by then.
    run(requests_.sendAfter(
        kStepDelay, [post](provider::UserProvider& p) { p.leagueRegisterUser(post); },
        [this](provider::APIRESPONSE code) {
            mIsWebCallRunning = false;
            if (code == provider::APIRESPONSE::FAILURE) {
                showErrorPopup();
                return;
            }
            if (code != provider::APIRESPONSE::SUCCESS) return;
            const model::User* me = user();
            mq::Analytics::logEvent("LeagueJoined", me && me->leagueid
                                                        ? mq::AnalyticsParameters{{"LeagueID", *me->leagueid}}
                                                        : mq::AnalyticsParameters{});
            if (const model::Container* now = requests_.container(); now && now->currencyController)
                now->currencyController->TriggerCurrencyUpdateEvent();
            // Goes straight to the league panel on a successful reply, without asking
            // IsPlayerAlreadyRegistered again.
            OpenLegueScreenPanel();
        }));
}

int UIScreenLeague::LeagueDifficulty(float squadPoints) { return model::nextLeagueDifficulty(squadPoints); }

void UIScreenLeague::CbonNextMatchButtonClicked() {
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    if (clock && !clock->TimeStampReceivedFlag()) return;
    const model::User* me = user();
    if (!me) return;
    // Stops the countdown, so a league ending during the search cannot pull the player away to the
    // main menu. It resumes in the FAILURE branch below or when the screen is opened again.
    mStopTimerUpdate = true;
    UiScreenHolder::IS_LEAGUE_MATCH_PLAYING = false;
    mIsWebCallRunning = true;
    const std::string id = textOr(me->id);
    run(requests_.sendAfter(
        kStepDelay, [id](provider::UserProvider& p) { p.leagueNextMatchUserPost(id); },
        [this](provider::APIRESPONSE code) {
            mIsWebCallRunning = false;
            if (code == provider::APIRESPONSE::FAILURE) {
                mStopTimerUpdate = false;
                showErrorPopup();
                return;
            }
            if (code != provider::APIRESPONSE::LEAGUENEXTMATCHSUCCESS) return;
            const model::User* now = user();
            // Set before the search popup opens, so the value is ready when an opponent is found.
            // Without a user the squad points count as 0.
            Constants::CURR_BET_CHALLENGE_DIFFICULTY = LeagueDifficulty(now ? now->squadpoints : 0);
            if (!_popupOpponentSearching || !_UiScreeenHolder) return;
            OpponentSearchingPopup::Outcome outcome;
            // The popup belongs to the screen holder and may call back after this screen is gone,
            // so both outcomes check the reference before using it.
            mq::Ref<UIScreenLeague> self(this);
            outcome.found = [self] {
                if (!self) return;
                mq::Analytics::logEvent("LeagueOpponentFound");
                // The playing flag and the trigger are set before the change to MATCHMAKING, so
                // they already hold when that screen starts.
                UiScreenHolder::IS_LEAGUE_MATCH_PLAYING = true;
                UiScreenHolder::GameTrigger = "League";
                self->ChangeScreenWitoutLoading(UIScreenState::MATCHMAKING);
            };
            outcome.invalid = [self] {
                if (self) self->showErrorPopup();
            };
            if (auto* popup = OpponentSearchingPopup::open(*_UiScreeenHolder, *_popupOpponentSearching, outcome))
                popup->disableCancelButton();
        }));
}
