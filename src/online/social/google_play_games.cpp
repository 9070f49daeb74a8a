/*
 * Passes scores and achievement progress on to the platform games service through two components
 * that each keep a single registered instance. A component registers itself in `onCreate`, and
 * callers reach it through `Instance()`, which is null before that. The score methods differ only
 * in the leaderboard they name and share `submit`, whereas the achievement methods call the
 * service directly.
 */
#include "online/social/google_play_games.h"

#include "online/social/games_service_ids.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reset.h"
#include "platform/device/games_service.h"

namespace {
mq::Ref<GoogleLeaderboard> gLeaderboard;
mq::Ref<GoogleAchievements> gAchievements;
/// Full progress unlocks an achievement.
constexpr double kUnlocked = 100;
// Clears both references on a process reset, so the next components created can register instead
// of destroying themselves as duplicates.
const bool kReset = mq::onProcessReset([] {
    gLeaderboard.reset();
    gAchievements.reset();
});
} // namespace

void GooglePlayGamesInit::onStart() { mq::log::debug("games service started"); }

GoogleLeaderboard* GoogleLeaderboard::Instance() {
    (void)kReset;
    return gLeaderboard.get();
}

void GoogleLeaderboard::onCreate() {
    if (gLeaderboard && gLeaderboard.get() != this) {
        // The first instance stays registered; the newcomer destroys the whole object it sits on,
        // not just itself.
        object().destroy();
        return;
    }
    gLeaderboard = this;
}

void GoogleLeaderboard::submit(std::string_view leaderboard, int score) {
    // A score sent while signed out is dropped here, not queued for later.
    if (!mq::GamesService::isSignedIn()) return;
    mq::GamesService::reportScore(
        leaderboard, score,
        [](bool ok) {
            if (ok)
                mq::log::info("Update Score Success");
            else
                mq::log::info("Update Score Fail");
        },
        this);
}

void GoogleLeaderboard::OnChallengesPlayed(int no_of_challenges) {
    submit(GPGSIds::leaderboard_matches_played, no_of_challenges);
}
void GoogleLeaderboard::OnChallengesWon(int no_of_challenges_won) {
    submit(GPGSIds::leaderboard_matches_won, no_of_challenges_won);
}
void GoogleLeaderboard::On_4_Hit(int no_of_4) { submit(GPGSIds::leaderboard_fours, no_of_4); }
void GoogleLeaderboard::On_6_Hit(int no_of_6) { submit(GPGSIds::leaderboard_sixes, no_of_6); }
void GoogleLeaderboard::Total_Team_Rating(int team_rating) { submit(GPGSIds::leaderboard_team_rating, team_rating); }

GoogleAchievements* GoogleAchievements::Instance() { return gAchievements.get(); }

void GoogleAchievements::onCreate() {
    if (gAchievements && gAchievements.get() != this) {
        object().destroy();
        return;
    }
    gAchievements = this;
}

void GoogleAchievements::showAchievement(std::string_view achievementID) {
    mq::GamesService::reportAchievement(achievementID, kUnlocked);
}

void GoogleAchievements::incrementAchievement(std::string_view achievementID, int steps) {
    mq::GamesService::incrementAchievement(achievementID, steps);
}
