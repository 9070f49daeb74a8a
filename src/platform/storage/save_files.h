#pragma once
// Save files: one value per name in the data folder, the file named exactly by the
// name. Each file carries a header with its size and checksum, and is written to a
// temporary file that replaces the old one only when complete, so that a crash
// mid-write keeps the earlier save. A damaged, truncated or foreign file, or one
// written as another kind (bytes, text, record), reads as absent, never as garbage.
// Saves are the owner's alone (mode 0600). A kept save has a second copy beside it
// ("<name>.copy"), so that one damaged file loses nothing.

#include "platform/core/record.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

class SaveFiles {
public:
    /// What the payload of a save is; a read of another kind finds nothing.
    enum class Kind : std::uint8_t { Bytes = 0, Text = 1, Record = 2 };

    /// Replaces the save of that name; false (logged) when it could not be written.
    static bool write(std::string_view name, std::span<const std::uint8_t> bytes, Kind kind = Kind::Bytes);
    static bool writeText(std::string_view name, std::string_view text);
    /// A record in its binary form (see record.h).
    template <Record T>
    static bool writeRecord(std::string_view name, const T& record) {
        return write(name, toBinary(record), Kind::Record);
    }

    /// The payload of a sound save of that kind; nothing when missing or unreadable (no log).
    static std::optional<std::vector<std::uint8_t>> read(std::string_view name, Kind kind = Kind::Bytes);
    static std::optional<std::string> readText(std::string_view name);
    /// Fills `record` from the save; false, with the record untouched, when there is none.
    template <Record T>
    static bool readRecord(std::string_view name, T& record) {
        auto bytes = read(name, Kind::Record);
        return bytes && fromBinary(*bytes, record);
    }

    /// Writes the save and then its copy.
    static bool writeKept(std::string_view name, std::span<const std::uint8_t> bytes, Kind kind = Kind::Bytes);
    /// The save, or else its copy; whichever of the two is missing, damaged or older is written
    /// again from the one that is read.
    static std::optional<std::vector<std::uint8_t>> readKept(std::string_view name, Kind kind = Kind::Bytes);
    template <Record T>
    static bool writeRecordKept(std::string_view name, const T& record) {
        return writeKept(name, toBinary(record), Kind::Record);
    }
    template <Record T>
    static bool readRecordKept(std::string_view name, T& record) {
        auto bytes = readKept(name, Kind::Record);
        return bytes && fromBinary(*bytes, record);
    }
    /// The name of a kept save's copy.
    static std::string copyName(std::string_view name);

    /// Whether a sound save of that name is there (of any kind).
    static bool exists(std::string_view name);
    /// Deletes the save; true also when there was none.
    static bool remove(std::string_view name);
    /// Where the save of that name lives (empty for a name that could leave the folder).
    static std::filesystem::path pathOf(std::string_view name);
};

/// A point of the calendar, in Unix seconds (UTC), as save files keep it.
struct DateTime {
    double unixSeconds = 0;
    MQ_RECORD(DateTime, unixSeconds)
};

} // namespace mq
