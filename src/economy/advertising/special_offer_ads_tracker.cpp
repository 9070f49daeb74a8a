/*
 * Keeps one static count in step with a preference: creation loads it, and each advert event from
 * either network goes through the same update, which changes the count and saves it at once.
 */
#include "economy/advertising/special_offer_ads_tracker.h"

#include "economy/advertising/secondary_ad_network.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/device/adverts.h"

int specialOfferAdsTracker::adsWatchCount = 0;

namespace {
// The count is static and outlives the component, so a process reset has to clear it separately.
const bool resetRegistered = mq::onProcessReset([] { specialOfferAdsTracker::adsWatchCount = 0; });
}

void specialOfferAdsTracker::describe(mq::Fields& f) { MQ_FIELDS(f, totalNumberOfAds); }

void specialOfferAdsTracker::onCreate() {
    if (auto* container = get<model::Container>()) container->specialOfferTracker = this;
    const char* key = Constants::PLAYER_PREF_ADS_COUNT_FOR_SPECIALOFFER;
    if (!PlayerPrefs::hasKey(key))
        PlayerPrefs::setInt(key, 0);
    else
        adsWatchCount = PlayerPrefs::getInt(key);
}

void specialOfferAdsTracker::onEnable() {
    listen(mq::Adverts::rewardedVideoRewarded(), [this](const std::string&, int) { UpdateValue(); });
    listen(mq::Adverts::interstitialClosed(), [this] { UpdateValue(); });
    // The pointer is null in a build without a second network, and the first network's adverts
    // still count.
    if (SecondaryNetworkSdk* second = SecondaryNetworkSdk::current) {
        listen(second->video.completed, [this] { UpdateValue(); });
        listen(second->interstitial.closed, [this] { UpdateValue(); });
    }
}

void specialOfferAdsTracker::UpdateValue(const std::string&) {
    // The test looks at the count before this advert: with a total of 100, a count of 100 becomes
    // 101, and the next advert gives 1.
    adsWatchCount = adsWatchCount > totalNumberOfAds ? 1 : adsWatchCount + 1;
    PlayerPrefs::setInt(Constants::PLAYER_PREF_ADS_COUNT_FOR_SPECIALOFFER, adsWatchCount);
    mq::log::info("Event update triggered {}", adsWatchCount);
}

void specialOfferAdsTracker::ResetCount() { adsWatchCount = 0; }
