/*
 * Decides what a tap on the doubling offer leads to, trying in order the connection check, a
 * rewarded video and the no-advert notice. Only the video branch returns true, so a caller can
 * tell a requested video from a notice or from nothing at all.
 */
#include "ui/framework/doubling_video.h"

#include "economy/advertising/advertising_manager.h"
#include "foundation/constants.h"
#include "foundation/game_utils.h"
#include "platform/device/analytics.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/ui_screen_holder.h"

#include <utility>

bool OfferDoublingVideo(BackendRequests& requests, const std::string& placement, const mq::Template* noAdPopup,
                        mq::Ref<Popup>& open, std::function<void()> watched) {
    if (!utils::GameUtils::isConnectedToInternet()) {
        requests.showConnectionPopup(ConnectionRetry::dismissable(Constants::internetConnectionError));
        return false;
    }
    // Logged before availability is known, so taps that find no video count too.
    mq::Analytics::logEvent("RewardAdTapped", {{"ResultScreen", "2xCoins"}});
    AdvertisingManager* ads = AdvertisingManager::instance();
    if (ads && ads->IsRewardedVideoAdAvailable()) {
        ads->ShowRewardedVideoAD(placement, [watched = std::move(watched)](int) { watched(); });
        return true;
    }
    UiScreenHolder* holder = requests.holder();
    // Without a template or a holder the tap ends silently.
    if (!noAdPopup || !holder) return false;
    auto& popup = holder->openPopup<NoAdPopup>(*noAdPopup);
    open = mq::Ref<Popup>(&popup);
    popup.SetResult([&open](int) {
        if (open) open->ClosePopupAbstarct();
        open = {};
    });
    return false;
}
