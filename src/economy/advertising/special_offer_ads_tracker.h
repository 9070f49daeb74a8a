#pragma once
// The counter of the advert offer: every advert the player watches anywhere in the game (an
// earned rewarded video or a closed interstitial, of either network) counts one, kept in a
// preference. Past the offer's total the count starts again at 1. It listens ahead of the
// advert wrappers, so a screen that redraws on a wrapper's answer already sees the advert.

#include "platform/core/component.h"

#include <string>

class specialOfferAdsTracker : public mq::Component {
public:
    /// The running count, for the run; reloaded from the preference when the counter starts.
    static int adsWatchCount;
    /// The count at which the counter wraps.
    int totalNumberOfAds = 100;

    void UpdateValue(const std::string& = {});
    void DebugUpdateCounter() { UpdateValue(); }
    static int GetWatchedAdsCount() { return adsWatchCount; }
    /// A fresh offer: the count starts again from 0.
    static void ResetCount();

    void onCreate() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;
};
