/*
 * Takes the stored level, or else the squad points band, steps it by the streak counters and
 * stores the result. Each call writes the level back, so a repeated call with unchanged counters
 * can step it again.
 */
#include "modes/online/model/league_difficulty.h"

#include "foundation/player_prefs_plus.h"

namespace model {

namespace {
constexpr const char* kDifficultyKey = "LEAGUEDIFFICULTYCOUNT";
constexpr const char* kWinCountKey = "LEAGUERESULTWINCOUNT";
constexpr const char* kLoseCountKey = "LEAGUERESULTLOSECOUNT";
constexpr float kEasyBandTop = 4, kMediumBandTop = 7;
constexpr int kHardest = 2;
} // namespace

int nextLeagueDifficulty(float squadPoints) {
    int d = 0;
    if (PlayerPrefsPlus::HasKey(kDifficultyKey))
        d = PlayerPrefsPlus::GetInt(kDifficultyKey, 0);
    else if (squadPoints > 0 && squadPoints <= kEasyBandTop)
        d = 0;
    else if (squadPoints > kEasyBandTop && squadPoints <= kMediumBandTop)
        d = 1;
    else
        d = kHardest;
    const int wins = PlayerPrefsPlus::GetInt(kWinCountKey, 0);
    // At level 1, 4 wins give 2, while 3 wins leave it at 1.
    if (wins >= 1 && wins % 2 == 0 && d < kHardest) ++d;
    if ((d == 1 || d == kHardest) && PlayerPrefsPlus::GetInt(kLoseCountKey, 0) >= 1) --d;
    PlayerPrefsPlus::StoreData(kDifficultyKey, d);
    return d;
}

} // namespace model
