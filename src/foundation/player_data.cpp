/*
 * Keeps the profile values directly in the preference store with no cached copy, so a getter sees
 * what the last setter stored. Each setter goes through a write and then a save to disk. The save
 * record is split in two: its recorded fields go to a save file and its secret to the secret
 * store, both found again from the same save name. The static session counters live in memory and
 * return to zero through a process-reset hook.
 */
#include "foundation/player_data.h"

#include "foundation/player_prefs_plus.h"
#include "foundation/save_game_system.h"
#include "platform/core/record_json.h"
#include "platform/core/reset.h"
#include "platform/storage/secrets.h"

#include <fmt/format.h>

#include <charconv>

MQ_RECORD_IMPL(MySaveGame)

namespace {
// Parses to -1, the same value that unreadable text gives, so a missing key needs no branch of its
// own.
constexpr const char* kNeverSaved = "-1";

int readInt(std::string_view key) { return PlayerPrefs::getInt(key, 0); }
void writeInt(std::string_view key, int value) {
    PlayerPrefs::setInt(key, value);
    PlayerPrefs::save();
}
void writeFlag(std::string_view key, bool value) { writeInt(key, value ? 1 : 0); }
std::string avatarKey(int avatar) { return fmt::format("AVATAR_{0}", avatar); }
std::string secretKey(std::string_view name) { return "MySaveGame." + std::string(name); }

// The constant exists for its initializer, which registers the hook during static initialization.
const bool kReset = mq::onProcessReset([] {
    userController::Coins = 0;
    userController::Level = 0;
    userController::XP = 0;
});
} // namespace

int PlayerData::CurrentLevel() { return readInt("CurrentLevel"); }
void PlayerData::CurrentLevel(int value) { writeInt("CurrentLevel", value); }
int PlayerData::SelectedAvatarIndex() { return readInt("SelectedAvatarIndex"); }
void PlayerData::SelectedAvatarIndex(int value) { writeInt("SelectedAvatarIndex", value); }
int PlayerData::RewardCoin() { return readInt("RewardCoin"); }
void PlayerData::RewardCoin(int value) { writeInt("RewardCoin", value); }
int PlayerData::FootStep() { return readInt("FootStep"); }
void PlayerData::FootStep(int value) { writeInt("FootStep", value); }
int PlayerData::JumpStep() { return readInt("JumpStep"); }
void PlayerData::JumpStep(int value) { writeInt("JumpStep", value); }
int PlayerData::FallCount() { return readInt("FallCount"); }
void PlayerData::FallCount(int value) { writeInt("FallCount", value); }

std::int64_t PlayerData::LastSavedTimeStamp() {
    const std::string text = PlayerPrefs::getString("LastSavedTimeStamp", kNeverSaved);
    std::int64_t value = -1;
    // The whole text must be one number: "1700000000" is accepted, while "17x" stops at the x and
    // gives -1, as does empty text or a number too large for 64 bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}
void PlayerData::LastSavedTimeStamp(std::int64_t value) {
    PlayerPrefs::setString("LastSavedTimeStamp", std::to_string(value));
    PlayerPrefs::save();
}

std::string PlayerData::PlayerID() { return PlayerPrefs::getString("PlayerID", ""); }
void PlayerData::PlayerID(std::string_view value) {
    PlayerPrefs::setString("PlayerID", value);
    PlayerPrefs::save();
}

// The default of 1 makes a missing key read as on; a stored number other than 1 reads as off.
bool PlayerData::Sound() { return PlayerPrefs::getInt("Sound", 1) == 1; }
void PlayerData::Sound(bool value) { writeFlag("Sound", value); }
bool PlayerData::PrivacyPolicyAccepted() { return PlayerPrefs::getInt("PrivacyPolicyAccepted", 0) == 1; }
void PlayerData::PrivacyPolicyAccepted(bool value) { writeFlag("PrivacyPolicyAccepted", value); }
bool PlayerData::IsAvatarBought(int avatar) { return PlayerPrefs::getInt(avatarKey(avatar), 0) == 1; }
// Avatar 3 is stored as 1 under "AVATAR_3". The avatar number is part of the key, so renumbering
// avatars would move purchases to other avatars.
void PlayerData::SetAvatarBought(int avatar) { writeInt(avatarKey(avatar), 1); }

bool MySaveGame::Save(std::string_view name) const {
    // The file goes first: if it cannot be written, the stored secret stays as it was.
    if (!SaveGameSystem::SaveGame(*this, name)) return false;
    // An empty secret removes the stored entry, otherwise a later Load would bring back the secret
    // of an earlier save. False here means the secret store step failed although the file is
    // already written.
    return secret.empty() ? mq::Secrets::remove(secretKey(name)) : mq::Secrets::put(secretKey(name), secret);
}

std::optional<MySaveGame> MySaveGame::Load(std::string_view name) {
    auto saved = SaveGameSystem::LoadGame<MySaveGame>(name);
    // The secret is not among the recorded fields, so the file never fills it; a missing entry
    // becomes an empty text.
    if (saved) saved->secret = mq::Secrets::get(secretKey(name)).value_or("");
    return saved;
}
