#pragma once
// Save files: one object per name, in the data folder, as name + ".sav" (or
// ".dateTime"). A save replaces the earlier file at once (written beside it, then
// renamed), so a failed save leaves the old one. A file that is damaged, or that holds
// another kind of object, reads as absent. Names are used unchanged.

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
bool writeAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> readAll(const std::filesystem::path& path);
} // namespace savefile

/// The plain text form in which most callers save (JSON of a record, as text).
struct SavedText {
    std::string text;
    MQ_RECORD(SavedText, text)
};

class SaveGameSystem {
public:
    /// Where saves live; set once at start (the app's data folder).
    static void setDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& dataFolder();

    template <mq::Record T>
    static bool SaveGame(const T& object, std::string_view name) {
        return store(GetSavePath(name), savefile::kindOf<T>(), mq::toBinary(object));
    }
    static bool SaveGame(std::string_view text, std::string_view name) {
        return SaveGame(SavedText{std::string(text)}, name);
    }
    template <mq::Record T>
    static std::optional<T> LoadGame(std::string_view name) {
        return load<T>(GetSavePath(name));
    }
    static std::optional<std::string> LoadText(std::string_view name) {
        auto saved = LoadGame<SavedText>(name);
        return saved ? std::optional<std::string>(std::move(saved->text)) : std::nullopt;
    }
    static bool DoesSaveGameExist(std::string_view name);
    /// True also when there was no file.
    static bool DeleteSaveGame(std::string_view name);
    static std::filesystem::path GetSavePath(std::string_view name);

    template <mq::Record T>
    static std::optional<T> load(const std::filesystem::path& path) {
        auto bytes = savefile::readAll(path);
        if (!bytes) return std::nullopt;
        auto payload = savefile::unwrap(savefile::kindOf<T>(), *bytes);
        T object;
        if (!payload || !mq::fromBinary(*payload, object)) return std::nullopt;
        return object;
    }
    static bool store(const std::filesystem::path& path, std::string_view kind, const std::vector<std::uint8_t>& data);
};

/// The same for date-time records, as name + ".dateTime".
class DateTimeSaveSystem {
public:
    template <mq::Record T>
    static bool SaveDateTime(const T& object, std::string_view name) {
        return SaveGameSystem::store(GetSavePath(name), savefile::kindOf<T>(), mq::toBinary(object));
    }
    template <mq::Record T>
    static std::optional<T> LoadDateTime(std::string_view name) {
        return SaveGameSystem::load<T>(GetSavePath(name));
    }
    static bool DoesFileExist(std::string_view name);
    static bool DeleteFile(std::string_view name);
    static std::filesystem::path GetSavePath(std::string_view name);
};
