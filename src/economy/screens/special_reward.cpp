/*
 * Runs a track of rewards that unlock as adverts are watched inside a timed window, and claims
 * them from the backend. The record in the container drives everything: the first opening after
 * InitScreen fetches it, ShowRecord builds one slot per reward, and UpdateReward repaints the
 * slots, bar and text after each change. Progress is the record's count plus the adverts held in
 * AdvertisingManager, which are zeroed once a post or claim has succeeded. Each request notes its
 * call type before it is sent, so that the connection popup can repeat the right one.
 * HandlerewardTimer decides whether to resume the countdown, wait for a claim or ask for a new
 * window, and update polls the timer to notice when the window ends.
 */
#include "economy/screens/special_reward.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/screens/card_packs.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text/number_format.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <algorithm>

using R = provider::APIRESPONSE;
using Status = SpecialrewardSlotScript::SpecialrewardSlotStatus;

namespace {

constexpr int kHomeTab = 0, kPlayTab = 1;

// A missing record or list gives a shared empty vector, so callers can loop without null checks.
// Otherwise the reference points into the record itself: use it at once and don't keep it across a
// request.
const std::vector<model::Specialreward>& rewardsOf(const model::SpecialRewardResponse* r) {
    static const std::vector<model::Specialreward> none;
    return r && r->specialrewards ? *r->specialrewards : none;
}

// Tiers count from 0, so 3 gives the epic icon. A tier outside 0 to 4 falls back to the plain card
// back instead of reading past the table.
std::string tierBack(int tier) {
    static const char* kBacks[] = {"cards/common_icon", "cards/uncommon_icon", "cards/rare_icon", "cards/epic_icon",
                                   "cards/legendary_icon"};
    return tier >= 0 && tier < 5 ? kBacks[tier] : "cards/back";
}

// For texts that take numbers through formatText; texts without arguments are handed to setText as
// "@key" instead.
std::string tr(std::string_view key) { return mq::Translations::shared().get(key); }

} // namespace

// --- Slot -----------------------------------------------------------------------------------

void SpecialrewardSlotScript::describe(mq::Fields& f) {
    MQ_FIELDS(f, _Text_AdCountHeadingText, _Text_AdCountBottomText, _Claimed, _NotClaimed, _Lock, _Glow, _CardButton,
              _Marker, _CardImage);
    mq::readColor(f, "_White_Color", _White_Color);
    mq::readColor(f, "_Blue_Color", _Blue_Color);
    f.operation("CbOnCardClicked", [this] { CbOnCardClicked(); });
}

// Must run before SetRewardSlot, which prints the advert count stored here, and before a click can
// do anything. The id is the reward's index in the record and also picks the pack from
// _RewardPackId; if that list is too short, pack 0 is used.
void SpecialrewardSlotScript::InitSlot(UiScreenSpecialReward& screen, int adCount, int id) {
    mUiScreenSpecialRewardRef = &screen;
    mMyAdCount = adCount;
    mMyId = id;
    mMyPackId = id < static_cast<int>(screen._RewardPackId.size()) ? screen._RewardPackId[id] : 0;
    if (_CardImage) _CardImage->setSprite(screen.packSprite(mMyPackId));
}

// Sets every status-dependent part anew, so it can be called again on a slot in any earlier state.
// Parts that are absent from the template are skipped.
void SpecialrewardSlotScript::SetRewardSlot(SpecialrewardSlotStatus status) {
    mCurrSpecialrewardSlotStatus = status;
    if (_Text_AdCountHeadingText)
        _Text_AdCountHeadingText->setText(mq::formatText(tr("special_reward_unlocks_at"), mMyAdCount));
    if (_Text_AdCountBottomText) _Text_AdCountBottomText->setText(std::to_string(mMyAdCount));
    const bool claimed = status == Status::CLAIMED;
    if (_Claimed) _Claimed->setActive(claimed);
    if (_NotClaimed) _NotClaimed->setActive(!claimed);
    if (_Lock) _Lock->setActive(status == Status::NOT_ACHIVED);
    if (_Glow) _Glow->setActive(status == Status::READY_TO_CLAIM);
    // A locked slot stays clickable on purpose: its click shows what the reward holds. Only a
    // claimed one is switched off.
    if (_CardButton) _CardButton->interactable = !claimed;
    const mq::Vec4 text = status == Status::READY_TO_CLAIM ? _White_Color : _Blue_Color;
    for (auto* t : {_Text_AdCountHeadingText.get(), _Text_AdCountBottomText.get()})
        if (t) t->color = text;
    if (_Marker) _Marker->color = claimed ? mq::Vec4(1) : mq::Vec4(0, 0, 0, 1);
}

// The status set last decides the action: locked opens the contents popup, ready starts the claim,
// and claimed does nothing.
void SpecialrewardSlotScript::CbOnCardClicked() {
    if (!mUiScreenSpecialRewardRef) return;
    if (mCurrSpecialrewardSlotStatus == Status::NOT_ACHIVED) mUiScreenSpecialRewardRef->ShowCardinfoPopup(mMyId);
    if (mCurrSpecialrewardSlotStatus == Status::READY_TO_CLAIM) mUiScreenSpecialRewardRef->ClaimMyreward(mMyId);
}

// --- Popups ---------------------------------------------------------------------------------

void SpecialrewardInfopopup::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, _TextADsWatched, _TextHeading);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void SpecialRewardCardInfoPopup::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, _CardParent);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// Fills the children already placed under _CardParent, one per tier; spare children are hidden,
// and tiers beyond the number of children are not shown. With tiers {2, 4} and counts {3}, the
// first child shows the rare icon with "3X" and the second the legendary icon with "0X".
void SpecialRewardCardInfoPopup::SetPopupreward(const model::Specialreward& reward) {
    if (!_CardParent) return;
    const auto& tiers = reward.tier.value_or(std::vector<int>{});
    const auto& counts = reward.count.value_or(std::vector<int>{});
    const auto& children = _CardParent->children();
    for (std::size_t k = 0; k < children.size(); ++k) {
        mq::Object& child = *children[k];
        child.setActive(k < tiers.size());
        if (k >= tiers.size()) continue;
        if (mq::Object* image = child.find("Image_Card"))
            if (auto* img = image->getComponent<mq::Image>())
                img->setSprite(CardContainer::spriteNamed(tierBack(tiers[k])));
        if (mq::Object* text = child.find("Text_Count"))
            if (auto* t = text->getComponent<mq::Text>())
                t->setText(std::to_string(k < counts.size() ? counts[k] : 0) + "X");
    }
}

// --- The screen -----------------------------------------------------------------------------

void UiScreenSpecialReward::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _SlotParent, _LoadingBG, _SlotTemplate, _InfoPopupTemplate, _CardInfoPopupTemplate, openCardPack,
              popupNoAds, _Time_text, _Ad_text, _Image_Filler, _VideoAd, _RewardPackId, _PackCardSprites);
    f.operation("CbOnBAckButtonCliked", [this] { CbOnBAckButtonCliked(); });
    f.operation("CbOnVideoAdButtonClikced", [this] { CbOnVideoAdButtonClikced(); });
    f.operation("CbOnInfoClicked", [this] { CbOnInfoClicked(); });
}

// A pack id outside the sprite list gives null, which InitSlot passes straight on to setSprite.
std::shared_ptr<mq::Sprite> UiScreenSpecialReward::packSprite(int packId) const {
    if (packId < 0 || packId >= static_cast<int>(_PackCardSprites.size())) return nullptr;
    return CardContainer::spriteNamed(_PackCardSprites[packId]);
}

const model::SpecialRewardResponse* UiScreenSpecialReward::record() const {
    model::Container* c = containerOf(_UiScreeenHolder);
    return c ? c->specialRewardResponse.get() : nullptr;
}

// Takes the last reward's advert count as the full length, so it relies on the record listing
// rewards in rising order of adcount. Without rewards the length is 0.
int UiScreenSpecialReward::trackLength() const {
    const auto& rewards = rewardsOf(record());
    return rewards.empty() ? 0 : rewards.back().adcount;
}

// The backend's count plus the adverts it has not been told about yet: 12 in the record and 1 held
// locally give 13. The sum is not limited to the track length, so callers that display it as
// progress clamp it themselves where needed.
int UiScreenSpecialReward::watched() const {
    return mCurrAdWatchEdCount + AdvertisingManager::SPECIAL_REWARD_VIDEO_AD_COUNT();
}

// Copies the backend's count out of the record, limited to the track: 120 on a track of 100
// becomes 100. Where a request has just delivered the local adverts, their counter is zeroed
// first, so that they are not counted twice.
void UiScreenSpecialReward::takeCount() {
    const auto* r = record();
    mCurrAdWatchEdCount = r ? std::clamp(r->adscount, 0, trackLength()) : 0;
}

// Without a clock or a record this answers true, so that the wait in startAfterTimer ends at once
// instead of running through all its rounds.
bool UiScreenSpecialReward::windowBegun() const {
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    const auto* r = record();
    return !clock || !r || r->starttime < static_cast<long long>(clock->RealTimeStamp());
}

// A start time of 0 or less means that no window has been set for this record yet.
bool UiScreenSpecialReward::IsRewardTimerSet() const { return record() && record()->starttime > 0; }

// Both ends are exclusive, so the window is not yet live in the exact second it starts.
// SetInBuiltTimer uses the same bounds.
bool UiScreenSpecialReward::IsRewardLive() const {
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    const auto* r = record();
    if (!clock || !r) return false;
    const double now = clock->RealTimeStamp();
    return r->starttime < now && now < r->endtime;
}

bool UiScreenSpecialReward::IsAllAdWatched() const { return watched() >= trackLength(); }

// False until the record has been fetched, so unloaded data never passes for a finished track.
// Once fetched, an empty reward list counts as all claimed.
bool UiScreenSpecialReward::IsAllRewardClaimed() const {
    if (!mIsSpecialRewarDataFetch) return false;
    const auto& rewards = rewardsOf(record());
    return std::all_of(rewards.begin(), rewards.end(), [](const auto& r) { return r.isclaimed; });
}

// True when at least one reward has been reached but not claimed. Adverts not yet posted count
// too, because claim sends the same total along.
bool UiScreenSpecialReward::IsRewardClaimedPending() const {
    if (!mIsSpecialRewarDataFetch) return false;
    const int seen = watched();
    const auto& rewards = rewardsOf(record());
    return std::any_of(rewards.begin(), rewards.end(),
                       [seen](const auto& r) { return !r.isclaimed && seen >= r.adcount; });
}

// Clearing the flag makes the next OpenAbstart fetch the record again; until then, reopening the
// screen only repaints what is already loaded.
void UiScreenSpecialReward::InitScreen() {
    if (TimeSynchronizer* clock = TimeSynchronizer::Instance())
        mSpecialRewardTimer = clock->GetTimer(TimeSynchronizer::TIMER_SPECIALADS);
    mIsSpecialRewarDataFetch = false;
}

void UiScreenSpecialReward::OpenAbstart() {
    Open();
    // The button is switched off while an advert runs and otherwise comes back only in the
    // advert's callback, so opening the screen restores it as well.
    if (_VideoAd) _VideoAd->interactable = true;
    if (mIsSpecialRewarDataFetch)
        UpdateReward();
    else
        fetch();
}

void UiScreenSpecialReward::CloseAbstart() {
    Close();
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
}

void UiScreenSpecialReward::onEnable() {
    UIScreen::onEnable();
    // Repaints the existing slots only. Slots are built in ShowRecord, so an event that arrives
    // before the first fetch finds none to paint.
    listen(UiScreenHolder::OnSpecialRewardResponseEvent, [this] {
        takeCount();
        UpdateReward();
    });
}

void UiScreenSpecialReward::CbOnBAckButtonCliked() {
    const MenuBar* bar = _UiScreeenHolder ? _UiScreeenHolder->MenuHUD.get() : nullptr;
    if (!bar) return;
    // Returns to the tab the menu was on. For any other menu state no event is raised and the
    // screen stays.
    if (bar->MainMenuScreenName == UIScreenState::PLAY) UiScreenHolder::MainMenuTransitionEvent.raise(kPlayTab);
    if (bar->MainMenuScreenName == UIScreenState::MAIN_MENU) UiScreenHolder::MainMenuTransitionEvent.raise(kHomeTab);
}

void UiScreenSpecialReward::onBackPressed() {
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    CbOnBAckButtonCliked();
}

// --- Requests -------------------------------------------------------------------------------

void UiScreenSpecialReward::showConnectionError() {
    // Any popup already open suppresses this one, so failures do not stack popups on top of each
    // other.
    if (!Popup::openPopups().empty()) return;
    mq::Ref<UiScreenSpecialReward> self(this);
    requests_.showConnectionPopup({Constants::serverConnectionError,
                                   [self] {
                                       if (!self) return;
                                       // Repeats the request noted last. The repeat builds its
                                       // data anew: a claim reuses the remembered index, and a
                                       // timer request takes a fresh start time.
                                       switch (self->_CurrSpecialRewardAPICallType) {
                                       case SpecialRewardAPICallType::SPECIAL_REWARD_DATA:
                                           return self->fetch();
                                       case SpecialRewardAPICallType::SPECIAL_REWARD_TIMER:
                                           return self->setTimer();
                                       case SpecialRewardAPICallType::SPECIAL_REWARD_CLAIM:
                                           return self->claim();
                                       case SpecialRewardAPICallType::SPECIAL_REWARD_ADCOUNT:
                                           return self->postCount();
                                       }
                                   },
                                   requests_.goOffline()});
}

// The loading cover goes up before the pause and comes down on any answer, before the code is
// looked at, so a failure cannot leave it covering the screen.
void UiScreenSpecialReward::fetch() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->user) return;
    if (_LoadingBG) _LoadingBG->setActive(true);
    _CurrSpecialRewardAPICallType = SpecialRewardAPICallType::SPECIAL_REWARD_DATA;
    const std::string id = textOr(c->user->id);
    run(requests_.sendAfter(
        kCallDelay, [id](provider::UserProvider& p) { p.getSpecialRewardData(id); },
        [this](R code) {
            if (_LoadingBG) _LoadingBG->setActive(false);
            if (code == R::FAILURE) return showConnectionError();
            // Any other answer leaves the fetched flag false, so the next opening of the screen
            // tries again.
            if (code != R::SPECIALREWARD_SUCCESS) return;
            ShowRecord();
        }));
}

// The order matters. The flag comes first because the claim checks answer false without it, the
// count and slots must exist before UpdateReward paints them, and the timer comes last because it
// may ask the backend for a new window based on this state.
void UiScreenSpecialReward::ShowRecord() {
    mIsSpecialRewarDataFetch = true;
    takeCount();
    SpawnReward();
    UpdateReward();
    HandlerewardTimer();
}

// Asks the backend for a new window that starts at the synchronised clock's present and lasts the
// record's number of days. Nothing is sent without a user, a clock and a record.
void UiScreenSpecialReward::setTimer() {
    model::Container* c = containerOf(_UiScreeenHolder);
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    const auto* r = record();
    if (!c || !c->user || !clock || !r) return;
    // Adverts not yet posted belong to the window that is over; left in place, they would count
    // towards the new one.
    AdvertisingManager::SPECIAL_REWARD_VIDEO_AD_COUNT() = 0;
    _CurrSpecialRewardAPICallType = SpecialRewardAPICallType::SPECIAL_REWARD_TIMER;
    const auto now = static_cast<long long>(clock->RealTimeStamp());
    model::SpecialRewardTimerSet request;
    request.userid = c->user->id;
    request.starttime = std::to_string(now);
    request.endtime = std::to_string(now + GetSecondsFromDays(r->days));
    mq::Ref<UiScreenSpecialReward> self(this);
    run(requests_.sendAfter(
        kCallDelay, [request](provider::UserProvider& p) { p.setSpecialRewardTimer(request); },
        [this](R code) {
            if (code == R::FAILURE) return showConnectionError();
            if (code != R::SPECIALREWARD_TIMER_SUCCESS) return;
            takeCount();
            UpdateReward();
            run(startAfterTimer());
        }));
}

mq::Task UiScreenSpecialReward::startAfterTimer() {
    // The window starts at the server's present: the countdown starts once it has begun. The
    // server clock here counts whole seconds from a whole-second reading, so it may stand up to
    // two seconds behind the backend's: it is given a few more to pass the window's start.
    if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
    co_await mq::seconds(kAfterTimerSeconds);
    // Checks once a second, for at most kStartCatchUpSeconds rounds. If the window still has not
    // begun by then, SetInBuiltTimer starts nothing, since it needs a start time before the
    // present.
    for (int i = 0; i < kStartCatchUpSeconds && !windowBegun(); ++i) co_await mq::realSeconds(1);
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    SetInBuiltTimer();
}

// Sends the running total, not the increase: with 12 in the record and 1 new advert it posts 13.
// Repeating the post after a failure therefore cannot count an advert twice.
void UiScreenSpecialReward::postCount() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->user) return;
    _CurrSpecialRewardAPICallType = SpecialRewardAPICallType::SPECIAL_REWARD_ADCOUNT;
    const std::string id = textOr(c->user->id);
    // The count is read after the pause: the advert that started the post is in it by then.
    run(requests_.sendAfter(
        kCallDelay,
        [this, id](provider::UserProvider& p) {
            model::SpecialRewardAdCountRequest request;
            request.userid = id;
            request.adcount = watched();
            p.setSpecialRewardAdCount(request);
        },
        [this](R code) {
            if (code == R::FAILURE) return showConnectionError();
            if (code != R::SEPCIALREWARD_AD_COUNT) return;
            // Zeroed only on success. After a failure the adverts stay in watched(), so the bar
            // keeps them and the next post or claim still carries them.
            AdvertisingManager::SPECIAL_REWARD_VIDEO_AD_COUNT() = 0;
            takeCount();
            UpdateReward();
        }));
}

// The index is remembered so that the connection popup can repeat the claim without the slot.
void UiScreenSpecialReward::ClaimMyreward(int index) {
    mCurrSpecialRewardType_ = index;
    claim();
}

void UiScreenSpecialReward::claim() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->user) return;
    _CurrSpecialRewardAPICallType = SpecialRewardAPICallType::SPECIAL_REWARD_CLAIM;
    const std::string id = textOr(c->user->id);
    // A local copy ties the request and its answer to the same reward, even if another slot is
    // clicked and changes the remembered index in the meantime.
    const int index = mCurrSpecialRewardType_;
    run(requests_.sendAfter(
        kCallDelay,
        [this, id, index](provider::UserProvider& p) {
            model::SpecialRewardClaimRequest request;
            request.userid = id;
            // The total goes along with the claim, so a reward reached through adverts not yet
            // posted can be claimed without a separate post. That is why success zeroes the local
            // counter here too.
            request.adcount = watched();
            p.claimSpecialReward(index, request);
        },
        [this, index](R code) {
            if (code == R::FAILURE) return showConnectionError();
            if (code != R::SPECIALREWARD_CLAIM_SUCCESS) return;
            mq::Analytics::logEvent(std::string(mq::enumName(static_cast<Constants::SpecialRewardType>(index))) +
                                    "CLAIMED");
            AdvertisingManager::SPECIAL_REWARD_VIDEO_AD_COUNT() = 0;
            takeCount();
            UpdateReward();
            showCards();
        }));
}

void UiScreenSpecialReward::showCards() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->specialRewardClaimResponse || !openCardPack || !_UiScreeenHolder) return;
    std::vector<std::shared_ptr<model::Card>> cards;
    // Ids that are not in the card dictionary are dropped before the lookup, so the popup may show
    // fewer cards than were granted.
    for (const auto& id : c->specialRewardClaimResponse->cardjsonobject.value_or(std::vector<std::string>{}))
        if (c->rootCard && c->rootCard->dictCards.count(id)) cards.push_back(c->GetCardById(id));
    if (static_cast<int>(cards.size()) > kShownCards) {
        // Too many cards for the popup: the ones with the highest sell cost are kept, and equal
        // costs keep the response's order. When all cards fit, they are not sorted at all.
        std::stable_sort(cards.begin(), cards.end(),
                         [](const auto& a, const auto& b) { return a->sellcost > b->sellcost; });
        cards.resize(kShownCards);
    }
    auto& popup = _UiScreeenHolder->openPopup<PopupOpenCardPack>(*openCardPack);
    mq::Ref<PopupOpenCardPack> ref(&popup);
    mq::Ref<UiScreenSpecialReward> self(this);
    // The timer is looked at again only once the cards are dismissed. If this was the last open
    // reward, HandlerewardTimer then asks for a new window. Both references are checked because
    // either object may be gone by that time.
    popup.SetResult([ref, self](int) {
        if (ref) ref->ClosePopup();
        if (self) self->HandlerewardTimer();
    });
    popup.InitCards(cards, 0);
}

// --- Track ----------------------------------------------------------------------------------

void UiScreenSpecialReward::SpawnReward() {
    if (!_SlotParent || !_SlotTemplate) return;
    // Old slots are destroyed first, so that showing a newly fetched record does not leave a
    // second set on the track.
    for (auto& slot : mSpecialrewardSlotScriptList)
        if (slot) slot->object().destroy();
    mSpecialrewardSlotScriptList.clear();
    const auto& rewards = rewardsOf(record());
    // At least 1, because the slot positions are divided by it.
    const int length = std::max(1, trackLength());
    auto* parentRect = _SlotParent->getComponent<mq::RectTransform>();
    const float w = parentRect ? parentRect->size().x : 0;
    for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
        auto& slot = _SlotTemplate->instantiate<SpecialrewardSlotScript>(_SlotParent.get());
        slot.object().setLocalScale(mq::Vec3(1));
        slot.InitSlot(*this, rewards[i].adcount, i);
        // Spreads the slots over the parent's width in proportion to their advert counts, measured
        // from its centre. With a width of 800 and a length of 100, a reward at 25 adverts sits at
        // x = -200 and the last one at the right edge, 400.
        if (auto* rect = slot.object().getComponent<mq::RectTransform>())
            rect->setAnchoredPosition({mq::lerp(-w / 2, w / 2, static_cast<float>(rewards[i].adcount) / length), 0});
        mSpecialrewardSlotScriptList.emplace_back(&slot);
    }
}

void UiScreenSpecialReward::UpdateReward() {
    const int length = trackLength();
    const int seen = watched();
    if (_Image_Filler)
        _Image_Filler->fillAmount = mq::inverseLerp(0.f, static_cast<float>(length), static_cast<float>(seen));
    const auto& rewards = rewardsOf(record());
    // Bounded by both lists, because a later response can change the record without the slots
    // being rebuilt.
    for (std::size_t j = 0; j < mSpecialrewardSlotScriptList.size() && j < rewards.size(); ++j) {
        auto& slot = mSpecialrewardSlotScriptList[j];
        if (!slot) continue;
        if (rewards[j].isclaimed) {
            mq::Analytics::logEvent(" CLICKED");
            slot->SetRewardSlot(Status::CLAIMED);
        } else {
            // Reaching the count exactly is enough: at 10 adverts, a reward that needs 10 is
            // ready.
            slot->SetRewardSlot(seen < rewards[j].adcount ? Status::NOT_ACHIVED : Status::READY_TO_CLAIM);
        }
    }
    // The total can run past the end of the track, so it is clamped for display: 103 adverts on a
    // track of 100 read as 100 of 100.
    if (_Ad_text)
        _Ad_text->setText(mq::formatText(tr("special_reward_ads_watched"), std::clamp(seen, 0, length), length));
}

// A live window with something left to claim resumes its countdown. Otherwise a new window is
// requested, unless a reached reward is still unclaimed: then nothing happens, so the player does
// not lose it to the new window. Example: the window is over, 40 adverts were watched and the
// reward at 40 is open; only after it is claimed and its cards are dismissed does the next window
// start.
void UiScreenSpecialReward::HandlerewardTimer() {
    if (IsRewardTimerSet() && IsRewardLive() && !IsAllRewardClaimed())
        SetInBuiltTimer();
    else if (!IsRewardClaimedPending())
        setTimer();
}

void UiScreenSpecialReward::SetInBuiltTimer() {
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    const auto* r = record();
    if (!mSpecialRewardTimer || !clock || !r) return;
    // A running countdown is left alone, so this can be called repeatedly without restarting it.
    if (mSpecialRewardTimer->State() == ETimerState::RUNNING) return;
    const auto now = static_cast<long long>(clock->RealTimeStamp());
    if (r->starttime < now && now < r->endtime) {
        mSpecialRewardTimer->SetTimerStateTimerToIdle();
        // The duration is what remains by the synchronised clock, not the whole window: at 1000
        // with an end time of 4600 the timer runs for 3600 seconds.
        mSpecialRewardTimer->SetTotalDuration(static_cast<int>(r->endtime - now));
        mSpecialRewardTimer->SetTimerCountDownState(ETimerType::COUNT_DOWN);
        mSpecialRewardTimer->InitTimer();
        mSpecialRewardTimer->StartTimer();
    } else if (now > r->endtime) {
        mSpecialRewardTimer->SetTimerStateTimerToIdle();
    }
}

void UiScreenSpecialReward::update() {
    UIScreen::update();
    RewardTimeUpdater();
}

// Called every frame. Trouble with the clock comes before the timer's state, because the remaining
// time means nothing without a valid time stamp.
void UiScreenSpecialReward::RewardTimeUpdater() {
    if (!_Time_text) return;
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    if (clock && !clock->TimeStampReceivedFlag()) return _Time_text->setText("@special_reward_no_internet");
    if (clock && clock->TimeStampWebCallRunning()) return _Time_text->setText("@special_reward_loading");
    if (!mSpecialRewardTimer) return;
    switch (mSpecialRewardTimer->State()) {
    case ETimerState::IDLE:
        _Time_text->setText(mIsSpecialRewarDataFetch && IsRewardClaimedPending() ? "@special_reward_claim_pending"
                                                                                 : "@special_reward_not_available");
        break;
    case ETimerState::COMPLETED:
        // Set to idle at once, so that the next frame does not see COMPLETED again and start a
        // second WaitforRewardEnd.
        mSpecialRewardTimer->SetTimerStateTimerToIdle();
        _Time_text->setText("@special_reward_ended");
        run(WaitforRewardEnd());
        break;
    case ETimerState::RUNNING:
        _Time_text->setText(mSpecialRewardTimer->TimesInSec() <= 0
                                ? "@special_reward_loading"
                                : mq::formatText(tr("special_reward_time_left"),
                                                 mSpecialRewardTimer->ShowDateTimeTick(uiDurationUnits())));
        break;
    }
}

// Holds back until every popup is closed, so the spinner and a possible request do not cut into
// cards being shown. If the clock still reads inside the window after the pause, HandlerewardTimer
// restarts the countdown for the remainder.
mq::Task UiScreenSpecialReward::WaitforRewardEnd() {
    while (!Popup::openPopups().empty()) co_await mq::nextFrame();
    if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
    co_await mq::seconds(kEndWaitSeconds);
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    HandlerewardTimer();
}

// --- Buttons --------------------------------------------------------------------------------

void UiScreenSpecialReward::notice(const std::string& heading, const std::string& message) {
    // Shared by the advert button's refusals; without the template or the screen holder the
    // message is silently dropped.
    if (!popupNoAds || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<NoAdPopup>(*popupNoAds);
    popup.SetPopupText(heading, message, "@ok");
    mq::Ref<NoAdPopup> ref(&popup);
    popup.SetResult([ref](int) {
        if (ref) ref->ClosePopup();
    });
}

void UiScreenSpecialReward::CbOnVideoAdButtonClikced() {
    auto* ads = AdvertisingManager::instance();
    // Reached rewards block the button only when no more adverts can count, that is, when the
    // window is over or the track is complete. At 40 of 100 in a live window an open reward does
    // not stop the next advert; at 100 of 100 the player is told to claim first.
    if ((IsRewardLive() && !IsAllAdWatched()) || !IsRewardClaimedPending()) {
        const bool available = ads && ads->IsRewardedVideoAdAvailable();
        if (available && IsRewardLive()) {
            // Stays off until the advert's callback, so that a second tap cannot request another
            // advert meanwhile.
            if (_VideoAd) _VideoAd->interactable = false;
            mq::Ref<UiScreenSpecialReward> self(this);
            ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, [self](int) {
                if (!self) return;
                mq::Analytics::logEvent("SPECIAL REWARDS AD");
                if (self->_VideoAd) self->_VideoAd->interactable = true;
                // If the player has moved to another screen, nothing is posted here; whatever the
                // local counter holds goes out with the next post or claim.
                if (UIScreen::currentScreen == UIScreenState::SPECIALOFFER_ADS) self->postCount();
            });
        } else if (available) {
            notice("@special_reward_unavailable_heading", "@special_reward_unavailable_message");
        } else {
            notice("@no_ads_heading", "@no_ads_message");
        }
        return;
    }
    notice("@special_reward_unclaimed_heading", "@special_reward_unclaimed_message");
}

// The figures are filled in once on opening, so an already open popup does not follow later
// changes to the count.
void UiScreenSpecialReward::CbOnInfoClicked() {
    if (!_InfoPopupTemplate || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<SpecialrewardInfopopup>(*_InfoPopupTemplate);
    if (popup._TextADsWatched)
        popup._TextADsWatched->setText(mq::formatText(tr("special_reward_info_watched"), watched(), trackLength()));
    if (popup._TextHeading) popup._TextHeading->setText("@special_reward_info_heading");
    mq::Ref<SpecialrewardInfopopup> ref(&popup);
    popup.SetResult([ref](int) {
        if (ref) ref->ClosePopup();
    });
}

void UiScreenSpecialReward::ShowCardinfoPopup(int index) {
    const auto& rewards = rewardsOf(record());
    // The index comes from a slot, and slots are not rebuilt on every response, so it is checked
    // against the list as it is now.
    if (!_CardInfoPopupTemplate || !_UiScreeenHolder || index < 0 || index >= static_cast<int>(rewards.size())) return;
    auto& popup = _UiScreeenHolder->openPopup<SpecialRewardCardInfoPopup>(*_CardInfoPopupTemplate);
    popup.SetPopupreward(rewards[index]);
    mq::Ref<SpecialRewardCardInfoPopup> ref(&popup);
    popup.SetResult([ref](int) {
        if (ref) ref->ClosePopup();
    });
}
