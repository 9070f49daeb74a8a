#pragma once
// The small player profile of the maker's template: values kept in the preference store
// (each change written at once), the counters of a session, and a save record.

#include "foundation/user.h"
#include "platform/core/record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Preference-backed profile values; every setter writes the store to disk at once.
class PlayerData {
public:
    static int CurrentLevel();
    static void CurrentLevel(int value);
    static int SelectedAvatarIndex();
    static void SelectedAvatarIndex(int value);
    static int RewardCoin();
    static void RewardCoin(int value);
    static int FootStep();
    static void FootStep(int value);
    static int JumpStep();
    static void JumpStep(int value);
    static int FallCount();
    static void FallCount(int value);
    /// Unix seconds, kept as text (a 64-bit number); -1 when never saved.
    static std::int64_t LastSavedTimeStamp();
    static void LastSavedTimeStamp(std::int64_t value);
    static std::string PlayerID();
    static void PlayerID(std::string_view value);
    /// On until switched off.
    static bool Sound();
    static void Sound(bool value);
    static bool PrivacyPolicyAccepted();
    static void PrivacyPolicyAccepted(bool value);
    /// Whether avatar n was bought ("AVATAR_n" is 1).
    static bool IsAvatarBought(int avatar);
    static void SetAvatarBought(int avatar);
};

/// Counters of the session, with the user they belong to. Cleared by the process reset.
struct userController {
    static inline int Coins = 0;
    static inline int Level = 0;
    static inline int XP = 0;
    model::User user;
};

/// A save record of the template. The secret never goes into the plain save file: Save
/// keeps it in the encrypted secret store under the save's name, and Load brings it back.
struct MySaveGame {
    /// The name of a save that has no player name yet, as the save template authors it.
    std::string playerName = "XXX";
    int HighScore = 0;
    int Coins = 0;
    int LevelNumber = 0;
    std::string secret;
    MQ_RECORD(MySaveGame, playerName, HighScore, Coins, LevelNumber)

    bool Save(std::string_view name) const;
    /// Nothing when no intact save of that name exists.
    static std::optional<MySaveGame> Load(std::string_view name);
};
