#pragma once
// Preferences: typed values by key, kept in one file of the data folder and written
// out (atomically) on every change. PlayerPrefsPlus adds whole records, stored as
// the Base64 text of their binary form. A value of the wrong kind, or text that is
// not an intact record of the asked kind, reads as missing.

#include "foundation/save_game_system.h"
#include "platform/core/record.h"

#include <optional>
#include <string>
#include <string_view>

class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Drops what was read, so that the next access reads the file again (a restart).
    static void reload();
};

class PlayerPrefsPlus {
public:
    static void StoreData(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }
    static void StoreData(std::string_view key, float value) { PlayerPrefs::SetFloat(key, value); }
    static void StoreData(std::string_view key, std::string_view value) { PlayerPrefs::SetString(key, value); }
    static void StoreData(std::string_view key, const char* value) { PlayerPrefs::SetString(key, value); }
    static void StoreData(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }
    template <mq::Record T>
    static void StoreData(std::string_view key, const T& object) {
        Save(key, object);
    }
    template <mq::Record T>
    static void Save(std::string_view prefKey, const T& object) {
        PlayerPrefs::SetString(prefKey, Encrypt(object));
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
        std::string text = PlayerPrefs::GetString(prefKey);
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

    static int GetInt(std::string_view key, int fallback) { return PlayerPrefs::GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback) { return PlayerPrefs::GetFloat(key, fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback) {
        return PlayerPrefs::GetString(key, fallback);
    }
    static bool GetBool(std::string_view key, bool fallback) { return PlayerPrefs::GetInt(key, fallback ? 1 : 0) == 1; }
    static bool HasKey(std::string_view key) { return PlayerPrefs::HasKey(key); }
    static void DeleteKey(std::string_view key) { PlayerPrefs::DeleteKey(key); }
    static void DeleteAll() { PlayerPrefs::DeleteAll(); }

    static std::string toBase64(const std::vector<std::uint8_t>& bytes);
    static std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text);
};
