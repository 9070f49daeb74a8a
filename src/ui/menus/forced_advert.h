#pragma once
// The forced-advert step that many menu buttons take before they go on: the continuation runs
// at once when no advert is due, else from the gate's callback after the mode's advert.

#include "economy/advertising/advertising_manager.h"

#include <functional>

template <class Location>
void afterForcedAdvert(void (AdvertisingManager::*show)(AdvertisingManager::OnAdComplete, Location), Location location,
                       std::function<void()> next) {
    auto* ads = AdvertisingManager::instance();
    if (ads && ads->CanShowForcedAd())
        (ads->*show)([next = std::move(next)](int) { next(); }, location);
    else
        next();
}
