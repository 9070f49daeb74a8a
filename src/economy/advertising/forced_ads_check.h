#pragma once
// Counts played matches in the preference store and raises the preference
// "IsForcedAdsEnabled" to 1 once the count reaches the authored threshold (the count is
// then held at the threshold). Only score, wager and scenario matches, and exhibition
// matches in their first innings, are counted; once the flag is up nothing is counted.

#include "foundation/game_enums.h"
#include "platform/core/component.h"

#include <string>
#include <string_view>

class ForcedAdsCheck : public mq::Component {
public:
    static constexpr std::string_view kEnabledKey = "IsForcedAdsEnabled";

    /// The preference that holds the count; authored with the scene.
    std::string forcedAdsKey;
    /// The count at which the flag goes up; authored with the scene.
    int forcedAdsEnableCount = 0;
    GameMode currentGameMode = GameMode::NetPractice;
    int forcedAdsCount = 0;

    void CheckIfForcedAdsIsEnabled();
    void ResetForcedAdsKey();
    /// An integer preference, created with 0 when missing.
    static int GetForcedAdsKey(std::string_view key);
    static void SetForcedAdsKey(std::string_view key, int value);

    void describe(mq::Fields& f) override;
};
