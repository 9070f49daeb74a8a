/*
 * Turns the second network's events into one answer for whoever asked for an advert. A show
 * request stores the callback, then asks the network to show. The gratified event later takes that
 * callback out and calls it, with an amount chosen from the stored type for a video and with 0 for
 * an interstitial. A skip drops the callback, while completed and closed events ask for the next
 * advert to be cached. Without a network, the requests reach nothing.
 */
#include "economy/advertising/secondary_ad_network.h"

#include "foundation/config.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"

#include <cmath>

SecondaryNetworkSdk* SecondaryNetworkSdk::current = nullptr;
mq::Ref<SecondaryAdNetwork> SecondaryAdNetwork::_instance;

namespace {
const bool resetRegistered = mq::onProcessReset([] { SecondaryAdNetwork::_instance = nullptr; });

/// The extension the network is told the game runs under.
constexpr std::string_view kPlatformExtension = "native";
} // namespace

SecondaryAdNetwork* SecondaryAdNetwork::instance() {
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    if (!_instance && mq::World::exists()) _instance = mq::World::current().findComponent<SecondaryAdNetwork>(false);
    return _instance.get();
}

// The fixed amounts win over the network's own: COIN_2x passes on 0 even if the network reports
// 50, so for such types the call itself is the news that the video was earned.
int SecondaryAdNetwork::rewardFor(SecondaryNetworkAdType type, float sdkAmount) {
    switch (type) {
    case SecondaryNetworkAdType::FORCED:
    case SecondaryNetworkAdType::COIN_2x:
    case SecondaryNetworkAdType::COMMON_CARD_SHOP:
        return 0;
    case SecondaryNetworkAdType::SUPERBAT_3:
        return 3;
    case SecondaryNetworkAdType::SUPERBAT_SHOP:
        return 1;
    case SecondaryNetworkAdType::COIN_REWARD_SHOP:
        return 100;
    case SecondaryNetworkAdType::NORMAL:
        break;
    }
    // Reached by NORMAL, whose amount loses its fraction: 2.9 becomes 2, and 0.9 becomes 0.
    return static_cast<int>(std::trunc(sdkAmount));
}

void SecondaryAdNetwork::onCreate() { _instance = this; }

void SecondaryAdNetwork::onEnable() {
    SecondaryNetworkSdk* sdk = SecondaryNetworkSdk::current;
    // Listening is set up here and nowhere else, so the network has to be in place before this
    // component is enabled.
    if (!sdk) return;
    auto cached = [this](bool isCached) { isVidoAdAvailable = isCached; };
    listen(sdk->video.cachingCompleted, [cached](const std::string&, bool isCached, int) { cached(isCached); });
    listen(sdk->video.cachingFailed,
           [cached](const std::string&, bool isCached, const std::string&) { cached(isCached); });
    listen(sdk->video.failedToShow, [](const std::string&) { mq::Analytics::logEvent("RewardAdFailed"); });
    // Clearing the callback makes a later gratified event for the same video do nothing.
    listen(sdk->video.skipped, [this] { onAdComplete = nullptr; });
    listen(sdk->video.completed, [sdk] { sdk->cacheRewardedVideo(kScreenName); });
    listen(sdk->video.closed, [sdk] { sdk->cacheRewardedVideo(kScreenName); });
    // The type is read when the event arrives, so it is that of the latest video request.
    listen(sdk->video.gratified, [this](const std::string&, float amount) { answer(rewardFor(adType, amount)); });

    listen(sdk->interstitial.failedToShow, [](const std::string&) { mq::Analytics::logEvent("ForcedAdFailed"); });
    listen(sdk->interstitial.skipped, [this, sdk] {
        sdk->cacheRewardedInterstitial(kScreenName);
        onAdComplete = nullptr;
    });
    listen(sdk->interstitial.completed, [sdk] { sdk->cacheRewardedInterstitial(kScreenName); });
    listen(sdk->interstitial.closed, [sdk] { sdk->cacheRewardedInterstitial(kScreenName); });
    listen(sdk->interstitial.gratified, [this](const std::string&, float) { answer(0); });
}

void SecondaryAdNetwork::Initilize() {
    SecondaryNetworkSdk* sdk = SecondaryNetworkSdk::current;
    if (!sdk) {
        mq::log::info("no second advert network in this build");
        return;
    }
    // The network gets its keys before the first cache requests go out.
    sdk->configure(Config::SECONDARYNETWORK_APP_ID(), Config::SECONDARYNETWORK_SECURITY_KEY(), kPlatformExtension);
    CacheAds();
}

void SecondaryAdNetwork::CacheAds() {
    SecondaryNetworkSdk* sdk = SecondaryNetworkSdk::current;
    if (!sdk) return;
    sdk->cacheRewardedVideo(kScreenName);
    sdk->cacheNonRewardedVideo(kScreenName);
    sdk->cacheRewardedInterstitial(kScreenName);
}

void SecondaryAdNetwork::ShowRewardVideo(SecondaryNetworkAdType type, OnSecondaryNetworkAdComplete callback) {
    // Type and callback are both stored before the show request, so an event raised from within
    // that request already finds them.
    adType = type;
    onAdComplete = std::move(callback);
    if (SecondaryNetworkSdk* sdk = SecondaryNetworkSdk::current) sdk->showRewardedVideo(kScreenName);
}

void SecondaryAdNetwork::ShowInterstitial(OnSecondaryNetworkAdComplete callback) {
    // The advert type stays as the last video left it; the interstitial's answer does not use it.
    onAdComplete = std::move(callback);
    if (SecondaryNetworkSdk* sdk = SecondaryNetworkSdk::current) sdk->showNonRewardedInterstitial(kScreenName);
}

void SecondaryAdNetwork::answer(int rewardAmount) {
    if (!onAdComplete) return;
    OnSecondaryNetworkAdComplete callback = std::move(onAdComplete);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly. Doing this
    // after the call would wipe out a callback that the caller had just stored for another advert.
    onAdComplete = nullptr;
    callback(rewardAmount);
}
