#pragma once
// Save files: one object per name, in the data folder, as name + ".sav" (or
// ".dateTime"), over the engine's save files: a save replaces the earlier file at
// once, and a damaged file reads as absent. Each payload also names the record it
// holds, so that a file of another record (or of an older form of it) reads as
// absent too. Names are used unchanged.

#include "platform/core/record.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace savefile {
/// The bytes stored for an object of a kind; `kind` tells kinds apart on load.
std::vector<std::uint8_t> wrap(std::string_view kind, const std::vector<std::uint8_t>& payload);
/// The payload, when the bytes are an intact save of that kind.
std::optional<std::vector<std::uint8_t>> unwrap(std::string_view kind, const std::vector<std::uint8_t>& bytes);
/// A name for a record kind, from its member names: it changes when the record does.
template <mq::Record T>
std::string kindOf() {
    std::string kind;
    for (auto name : T::mqFieldNames()) {
        kind += name;
        kind += ',';
    }
    return kind;
}
} // namespace savefile

/// The plain text form in which most callers save (JSON of a record, as text).
struct SavedText {
    std::string text;
    MQ_RECORD(SavedText, text)
};

class SaveGameSystem {
public:
    template <mq::Record T>
    static bool SaveGame(const T& object, std::string_view name) {
        return store(fileName(name), savefile::kindOf<T>(), mq::toBinary(object));
    }
    static bool SaveGame(std::string_view text, std::string_view name) {
        return SaveGame(SavedText{std::string(text)}, name);
    }
    template <mq::Record T>
    static std::optional<T> LoadGame(std::string_view name) {
        return load<T>(fileName(name));
    }
    static std::optional<std::string> LoadText(std::string_view name) {
        auto saved = LoadGame<SavedText>(name);
        return saved ? std::optional<std::string>(std::move(saved->text)) : std::nullopt;
    }
    static bool DoesSaveGameExist(std::string_view name);
    /// True also when there was no file.
    static bool DeleteSaveGame(std::string_view name);
    static std::filesystem::path GetSavePath(std::string_view name);

    /// The file of a save name.
    static std::string fileName(std::string_view name) { return std::string(name) + ".sav"; }

    template <mq::Record T>
    static std::optional<T> load(std::string_view file) {
        auto bytes = readFile(file);
        if (!bytes) return std::nullopt;
        auto payload = savefile::unwrap(savefile::kindOf<T>(), *bytes);
        T object;
        if (!payload || !mq::fromBinary(*payload, object)) return std::nullopt;
        return object;
    }
    static bool store(std::string_view file, std::string_view kind, const std::vector<std::uint8_t>& data);
    static std::optional<std::vector<std::uint8_t>> readFile(std::string_view file);
};

/// The same for date-time records, as name + ".dateTime".
class DateTimeSaveSystem {
public:
    /// The last free-advert reward of each cool-down button.
    static constexpr const char* DATE_AND_TIME_FOR_COINS = "DateAndTimeForCoins";
    static constexpr const char* DATE_AND_TIME_FOR_SUPERBAT = "DateAndTimeForSuperbat";
    static constexpr const char* DATE_AND_TIME_FOR_CARDS = "DateAndTimeForCards";

    template <mq::Record T>
    static bool SaveDateTime(const T& object, std::string_view name) {
        return SaveGameSystem::store(fileName(name), savefile::kindOf<T>(), mq::toBinary(object));
    }
    template <mq::Record T>
    static std::optional<T> LoadDateTime(std::string_view name) {
        return SaveGameSystem::load<T>(fileName(name));
    }
    static std::string fileName(std::string_view name) { return std::string(name) + ".dateTime"; }
    static bool DoesFileExist(std::string_view name);
    static bool DeleteFile(std::string_view name);
    static std::filesystem::path GetSavePath(std::string_view name);
};
