// The home screen's server message and gift after a claimed login reward, the festive store
// offer in its season, and the Christmas gift.

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "economy/model/login_rewards.h"
#include "foundation/api_response.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/time_synchronizer.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/device/analytics.h"
#include "platform/device/store.h"
#include "platform/scene/template.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/competition_windows.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/seasonal_popups.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// Runs the home screen's gift flows as chains of request, answer and popup. The server message
// leads to the gift request once the player answers it, and a posted gift leads to a notice. The
// popups here are held in reference fields that double as guards: while one is set, a second popup
// of that kind is not opened, so each answer clears its field. The Christmas gift runs from button
// to panel to claim, and its button is worked out again from the season, the stored prefs and the
// offline flag whenever the panel closes.
constexpr float kRequestDelaySeconds = 0.1f;
constexpr const char* kChristmasGift = "CHRISTMAS_GIFT";
/// The season (the year of its December) in which this device last had the gift.
constexpr const char* kChristmasGiftSeason = "CHRISTMAS_GIFT_SEASON";

/// Whether the gift of the season that `serverTime` falls in is taken: the gift comes once a season.
bool christmasGiftTaken(long long serverTime) {
    // Out of season this is false, which does not mean that a gift is on offer; callers check the
    // season separately. A stored 2017 does not count as taken in season 2018, so the gift returns
    // each season without a reset.
    const std::optional<int> season = model::christmasSeason(serverTime);
    return season && PlayerPrefsPlus::GetInt(kChristmasGiftSeason, 0) == *season;
}
constexpr int kStoreTab = 3, kDiwaliToStore = 1;
} // namespace

// The server's message and gift.

mq::Task UIScreenMainMenu::fetchNotification() {
    return requests_.sendAfter(
        kRequestDelaySeconds, [](provider::UserProvider& p) { p.getNotification(); },
        [this](provider::APIRESPONSE code) { onNotification(code); });
}

// A failed request, a missing response or a message that is not set ends the chain silently, and
// then the gift is not requested from here either.
void UIScreenMainMenu::onNotification(provider::APIRESPONSE code) {
    model::Container* c = requests_.container();
    if (code != provider::APIRESPONSE::NOTIFICATION_GET_SUCCESS || !c || !c->notficationResponse ||
        !c->notficationResponse->ismessageset || !popupMarketing || refPopupMarketing)
        return;
    auto& popup = _UiScreeenHolder->openPopup<MarketingPopup>(*popupMarketing);
    refPopupMarketing = mq::Ref<Popup>(&popup);
    popup.Setpopup(c->notficationResponse->type, textOr(c->notficationResponse->message));
    popup.SetResult([this](int) {
        if (refPopupMarketing) refPopupMarketing->ClosePopupAbstarct();
        refPopupMarketing = {};
        run(fetchGift());
    });
}

mq::Task UIScreenMainMenu::fetchGift() {
    return requests_.sendAfter(
        kRequestDelaySeconds, [](provider::UserProvider& p) { p.getGift(); },
        [this](provider::APIRESPONSE code) { onGift(code); });
}

// The panel's answer decides what follows: play offline changes the screen, a posted gift opens
// the notice, and any other answer just closes the panel.
void UIScreenMainMenu::onGift(provider::APIRESPONSE code) {
    model::Container* c = requests_.container();
    if (code != provider::APIRESPONSE::GIFT_GET_SUCCESS || !c || !c->giftResponse || !popupGifting || refPopupGifting)
        return;
    auto& popup = _UiScreeenHolder->openPopup<GiftingPopup>(*popupGifting);
    refPopupGifting = mq::Ref<Popup>(&popup);
    popup.SetPopup(*c->giftResponse);
    popup.SetResult([this](int answer) {
        if (refPopupGifting) refPopupGifting->ClosePopupAbstarct();
        refPopupGifting = {};
        if (answer == GiftingPopup::kPlayOffline) {
            // The flag is set before the change of screen, so the offline menu starts with it in
            // place.
            Constants::IS_OFFLINE_MODE_ACTIVATED = true;
            ChangeScreenWithLoading(UIScreenState::OFFLINE_MAIN_MENU, SceneName::Menu);
        } else if (answer == GiftingPopup::kPosted && popupGenericNotice && !refPopupGenericNotice) {
            auto& notice = _UiScreeenHolder->openPopup<TournamentSlotPopup>(*popupGenericNotice);
            refPopupGenericNotice = mq::Ref<Popup>(&notice);
            notice.Setpopup("KWB", "Congratulations Coins And Cash Added");
            notice.SetResult([this](int) {
                if (refPopupGenericNotice) refPopupGenericNotice->ClosePopupAbstarct();
                refPopupGenericNotice = {};
            });
        }
    });
}

// The festive offer.

void UIScreenMainMenu::ShowDiwaliPopup() {
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    const model::Container* c = requests_.container();
    if (!MenuArrival::_SHOW_DIWALI_POPUP || !clock || !clock->TimeStampReceivedFlag() || !c) return;
    // Both ends of the window are excluded, and the fraction is cut off first: with the default
    // start of 1541395800, a clock at 1541395800.9 is still too early and 1541395801 is the first
    // second that passes.
    const auto now = static_cast<long long>(std::trunc(clock->TimeStamp()));
    if (now <= mDiwaliStartTimerTimeStamp || now >= mDiwaliEndTimerTimeStamp) return;
    if (Constants::IS_OFFLINE_MODE_ACTIVATED || !competition::IsScoreStarted(*c)) return;
    if (!popupDiwali || refPopupDiwali) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupDiwali>(*popupDiwali);
    refPopupDiwali = mq::Ref<Popup>(&popup);
    popup.SetResult([this](int answer) {
        // Any answer uses up the offer, not only the one that goes to the store; until the flag is
        // set again, the check at the top returns early.
        MenuArrival::_SHOW_DIWALI_POPUP = false;
        if (refPopupDiwali) refPopupDiwali->ClosePopupAbstarct();
        refPopupDiwali = {};
        if (answer == kDiwaliToStore) UiScreenHolder::MainMenuTransitionEvent(kStoreTab);
    });
}

// The Christmas gift.

bool UIScreenMainMenu::IsChristmasGiftOffered(long long serverTime) {
    return model::christmasSeason(serverTime).has_value();
}

void UIScreenMainMenu::showChristmasGiftButton() {
    if (!_ChristmasGiftButton) return;
    const long long now = competition::serverNow();
    // A server time of zero or less hides the button, since no season can be judged from it.
    _ChristmasGiftButton->setActive(!Constants::IS_OFFLINE_MODE_ACTIVATED && now > 0 && IsChristmasGiftOffered(now) &&
                                    !christmasGiftTaken(now));
}

// Works with no panel open too, as when a retry from the connection popup ends here. Clearing the
// reference is what lets the button open a new panel.
void UIScreenMainMenu::closeChristmasGift() {
    if (refPopupChristmas)
        if (auto* panel = refPopupChristmas->getComponent<PopupChristmas>()) panel->OnClosePopup();
    refPopupChristmas = {};
    showChristmasGiftButton();
}

void UIScreenMainMenu::CbChristmasGiftClicked() {
    if (!popupChristmas || !_UiScreeenHolder || refPopupChristmas) return;
    mq::Object& panel = popupChristmas->instantiate(&_UiScreeenHolder->object());
    refPopupChristmas = mq::Ref<mq::Object>(&panel);
    // The number that the panel reports is ignored: any result starts the claim.
    PopupChristmas::Result.subscribe(*this, [this](int) { onChristmasGift(); }).release();
    mq::Analytics::logEvent("ChristmasGiftTapped");
}

void UIScreenMainMenu::onChristmasGift() {
    model::Container* c = requests_.container();
    if (!c || !c->user) return;
    // A gift already recorded on this device is not claimed again; no request goes out.
    if (christmasGiftTaken(competition::serverNow())) {
        closeChristmasGift();
        return;
    }
    // The backend gives the gift once a season; the claim keeps its id across retries.
    if (mChristmasClaimId.empty()) mChristmasClaimId = mq::Store::newPurchaseId();
    model::ChristmasGiftRequest claim;
    claim.userid = c->user->id;
    // The claim and its id are captured by value, so clearing the field later does not change a
    // request already made.
    requests_.send(
        [claim, id = mChristmasClaimId](provider::UserProvider& p) {
            p.purchaseId = id;
            p.claimChristmasGift(claim);
        },
        [this](provider::APIRESPONSE code) { onChristmasGiftClaimed(code); });
}

// Sorts the answer three ways: success, a refusal for good, and any other failure, which can be
// retried. Without a provider the status cannot be read, so a failure counts as one to retry.
void UIScreenMainMenu::onChristmasGiftClaimed(provider::APIRESPONSE code) {
    const provider::UserProvider* sent = requests_.provider();
    const bool refused =
        code != provider::APIRESPONSE::SUCCESS && sent && provider::UserProvider::refusedForGood(sent->failedStatus());
    if (code != provider::APIRESPONSE::SUCCESS && !refused) {
        // Nothing is given until the backend says so: the panel makes way for the connection
        // popup, whose retry claims again, and the gift's button stays.
        closeChristmasGift();
        requests_.showConnectionPopup(
            {Constants::serverConnectionError, [this] { onChristmasGift(); }, requests_.goOffline()});
        return;
    }
    // Given now, or given already this season: either way the gift is taken.
    if (refused) mq::log::info("the Christmas gift was refused ({})", sent->failedStatus());
    // Cleared only once the claim is settled; the retry path above returns earlier and so sends
    // the same id again.
    mChristmasClaimId.clear();
    if (!refused) {
        // The balances are the reply's: the bar shows them and the device keeps them.
        if (model::Container* c = requests_.container(); c && c->currencyController)
            c->currencyController->TriggerCurrencyUpdateEvent();
        _UiScreeenHolder->SavePlayerData();
    }
    PlayerPrefsPlus::StoreData(kChristmasGift, 1);
    // The season must be stored before the panel is closed, because closing works out the button
    // again and would otherwise show it for a gift just taken.
    if (const std::optional<int> season = model::christmasSeason(competition::serverNow()))
        PlayerPrefsPlus::StoreData(kChristmasGiftSeason, *season);
    closeChristmasGift();
    // A gift that the backend had given already is not given again, and the player is told so.
    if (refused) requests_.showConnectionPopup(ConnectionRetry::told(UIScreenMainMenu::kChristmasGiftClaimedAlready));
}

// The special rewards' badge.

bool UIScreenMainMenu::IsSpecialRewardClaimPending(const model::SpecialRewardResponse* rewards, int watchedSincePost) {
    if (!rewards || !rewards->specialrewards) return false;
    const auto& slots = *rewards->specialrewards;
    // With 3 adverts counted by the server and 2 watched since, the total is 5: an unclaimed slot
    // that needs 5 is pending, one that needs 6 is not.
    const int watched = rewards->adscount + watchedSincePost;
    return std::any_of(slots.begin(), slots.end(),
                       [&](const model::Specialreward& slot) { return !slot.isclaimed && watched >= slot.adcount; });
}

bool UIScreenMainMenu::IsSpecialRewardClaimPending() const {
    const model::Container* c = requests_.container();
    // Without a container the rewards are passed as null, which the static check answers with
    // false.
    return IsSpecialRewardClaimPending(c ? c->specialRewardResponse.get() : nullptr,
                                       AdvertisingManager::SPECIAL_REWARD_VIDEO_AD_COUNT());
}

void UIScreenMainMenu::HandleSpecialreward() {
    if (_Claim_Icon) _Claim_Icon->setActive(!Constants::IS_OFFLINE_MODE_ACTIVATED && IsSpecialRewardClaimPending());
}
