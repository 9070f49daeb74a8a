#pragma once
// The platform games service: sign-in, leaderboard scores and achievements. The
// desktop signs in a local player whose id and name are made once and kept in the
// data folder (a kept save: one damaged file loses nothing), with the best score of
// each leaderboard and the progress of each achievement. Answers arrive in a later
// frame; a callback tied to an owner is dropped when the owner dies first. Tests script
// failures through script().

#include "platform/core/handle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mq {

class GamesService {
public:
    using Answer = std::function<void(bool ok)>;

    static bool isSignedIn();
    /// Signs in; answers true at once in the next frame when already signed in.
    static void signIn(Answer answer, const Lifetime* owner = nullptr);
    /// The signed-in player (empty while signed out).
    static const std::string& playerId();
    static const std::string& playerName();
    /// Puts a new local player (a new id, the same name, nothing reported yet) in place of the
    /// signed-in one: the fresh start of a player whose account can no longer be opened.
    /// False when signed out or when the new player could not be kept.
    static bool replacePlayer();

    /// Reports a score; the leaderboard keeps the best.
    static void reportScore(std::string_view leaderboard, std::int64_t score, Answer answer = {},
                            const Lifetime* owner = nullptr);
    /// Sets an achievement's progress in percent (100: unlocked); progress never goes back.
    static void reportAchievement(std::string_view achievement, double percent, Answer answer = {},
                                  const Lifetime* owner = nullptr);
    /// Advances an incremental achievement by whole steps.
    static void incrementAchievement(std::string_view achievement, int steps, Answer answer = {},
                                     const Lifetime* owner = nullptr);

    // What is kept locally.
    static std::optional<std::int64_t> bestScore(std::string_view leaderboard);
    static double achievementPercent(std::string_view achievement);
    static int achievementSteps(std::string_view achievement);

    /// What tests make the service do.
    struct Script {
        bool signInFails = false;
        bool reportsFail = false;
    };
    static Script& script();
    /// The save file of the local player.
    static constexpr std::string_view kSaveName = "games_service.sav";
};

} // namespace mq
