#pragma once
// Preferences with keys of any kind, over the engine's preference store, and whole
// records stored as the Base64 text of their binary form. A value of another type,
// or text that is not an intact record of the asked kind, reads as missing.

#include "foundation/save_game_system.h"
#include "platform/core/record.h"
#include "platform/storage/preferences.h"

#include <optional>
#include <string>
#include <string_view>

/// The engine's preference store under the names the game's code uses.
using PlayerPrefs = mq::Preferences;

class PlayerPrefsPlus {
public:
    static void StoreData(std::string_view key, int value) { PlayerPrefs::setInt(key, value); }
    static void StoreData(std::string_view key, float value) { PlayerPrefs::setFloat(key, value); }
    static void StoreData(std::string_view key, std::string_view value) { PlayerPrefs::setString(key, value); }
    static void StoreData(std::string_view key, const char* value) { PlayerPrefs::setString(key, value); }
    static void StoreData(std::string_view key, bool value) { PlayerPrefs::setInt(key, value ? 1 : 0); }
    template <mq::Record T>
    static void StoreData(std::string_view key, const T& object) {
        Save(key, object);
    }
    template <mq::Record T>
    static void Save(std::string_view prefKey, const T& object) {
        PlayerPrefs::setString(prefKey, Encrypt(object));
    }
    /// Base64 of the record's binary form (an encoding, not a secret).
    template <mq::Record T>
    static std::string Encrypt(const T& object) {
        return toBase64(savefile::wrap(savefile::kindOf<T>(), mq::toBinary(object)));
    }
    template <mq::Record T>
    static std::optional<T> Decrypt(std::string_view text) {
        auto bytes = fromBase64(text);
        if (!bytes) return std::nullopt;
        auto payload = savefile::unwrap(savefile::kindOf<T>(), *bytes);
        T object;
        if (!payload || !mq::fromBinary(*payload, object)) return std::nullopt;
        return object;
    }
    /// Nothing when the key is missing or empty, or does not hold that kind of record.
    template <mq::Record T>
    static std::optional<T> Load(std::string_view prefKey) {
        std::string text = PlayerPrefs::getString(prefKey);
        if (text.empty()) return std::nullopt;
        return Decrypt<T>(text);
    }
    template <mq::Record T>
    static std::optional<T> GetObject(std::string_view key) {
        return Load<T>(key);
    }
    template <mq::Record T>
    static T GetObject(std::string_view key, const T& fallback) {
        auto object = Load<T>(key);
        return object ? *object : fallback;
    }

    static int GetInt(std::string_view key, int fallback) { return PlayerPrefs::getInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback) { return PlayerPrefs::getFloat(key, fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback) {
        return PlayerPrefs::getString(key, fallback);
    }
    static bool GetBool(std::string_view key, bool fallback) { return PlayerPrefs::getInt(key, fallback ? 1 : 0) == 1; }
    static bool HasKey(std::string_view key) { return PlayerPrefs::hasKey(key); }
    static void DeleteKey(std::string_view key) { PlayerPrefs::deleteKey(key); }
    static void DeleteAll() { PlayerPrefs::deleteAll(); }

    static std::string toBase64(const std::vector<std::uint8_t>& bytes);
    static std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text);
};
