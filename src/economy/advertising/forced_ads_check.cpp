/*
 * Each check reads the flag and the count from the preferences, adds one when the current mode
 * qualifies, and writes both back, so the stored values rather than the fields carry progress from
 * call to call.
 */
#include "economy/advertising/forced_ads_check.h"

#include "foundation/constants.h"
#include "foundation/player_prefs_plus.h"
#include "platform/core/fields.h"

namespace {
bool countsTowardsForcedAds(GameMode mode) {
    switch (mode) {
    case GameMode::Score:
    case GameMode::WAGER_MATCH:
    case GameMode::SCENARIO:
        return true;
    case GameMode::EXHIBITION_MATCH:
        // An exhibition match that is checked again in a later innings adds nothing.
        return Constants::INNING_INDEX == 0;
    default:
        return false;
    }
}
} // namespace

void ForcedAdsCheck::CheckIfForcedAdsIsEnabled() {
    // A call that finds no flag creates it and counts nothing. With a threshold of 3, the next
    // three qualifying calls then store 1, 2 and 3, and the last raises the flag.
    if (!PlayerPrefsPlus::HasKey(kEnabledKey)) {
        SetForcedAdsKey(kEnabledKey, 0);
        return;
    }
    if (GetForcedAdsKey(kEnabledKey) != 0) return;
    forcedAdsCount = GetForcedAdsKey(forcedAdsKey);
    currentGameMode = Constants::CURR_GAME_MODE;
    if (!countsTowardsForcedAds(currentGameMode)) return;
    ++forcedAdsCount;
    SetForcedAdsKey(forcedAdsKey, forcedAdsCount);
    if (forcedAdsCount < forcedAdsEnableCount) {
        SetForcedAdsKey(kEnabledKey, 0);
    } else {
        SetForcedAdsKey(kEnabledKey, 1);
        // Pulls back a count already past the threshold: a stored 5 with a threshold of 3 is first
        // written as 6, then as 3.
        SetForcedAdsKey(forcedAdsKey, forcedAdsEnableCount);
    }
}

void ForcedAdsCheck::ResetForcedAdsKey() {
    SetForcedAdsKey(forcedAdsKey, 0);
    SetForcedAdsKey(kEnabledKey, 0);
}

int ForcedAdsCheck::GetForcedAdsKey(std::string_view key) {
    if (!PlayerPrefsPlus::HasKey(key)) SetForcedAdsKey(key, 0);
    return PlayerPrefsPlus::GetInt(key, 0);
}

void ForcedAdsCheck::SetForcedAdsKey(std::string_view key, int value) { PlayerPrefsPlus::StoreData(key, value); }

void ForcedAdsCheck::describe(mq::Fields& f) {
    f("forcedAdsKey", forcedAdsKey);
    f("forcedAdsEnableCount", forcedAdsEnableCount);
}
