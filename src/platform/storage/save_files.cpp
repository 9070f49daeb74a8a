/*
 * Stores each named payload behind a checked header and gives it back only if that header still
 * matches. Writing ends in write, which starts libsodium, resolves the path, has encode build the
 * file and passes it to writeFileAtomically. Reading runs through load and decode, after which
 * read compares the stored kind with the one asked for. The kept variants run both paths for a
 * second name and rewrite one file from the other. No state is held between calls, but sodium_init
 * must come before any hashing.
 */
#include "platform/storage/save_files.h"

#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"

#include <sodium.h>

#include <array>
#include <cstring>
#include <sys/stat.h>
#include <system_error>

MQ_RECORD_IMPL(mq::DateTime)

namespace mq {

namespace {
// Layout of a save file, little-endian: magic, format version, kind, a zero byte,
// payload size (8 bytes), BLAKE2b-128 of the payload, then the payload.
constexpr std::array<std::uint8_t, 4> kMagic = {'M', 'Q', 'S', 'V'};
// decode accepts exactly this number, so raising it makes saves already on disk read as absent
// unless decode also handles the earlier layout.
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kHashBytes = 16;
constexpr std::size_t kSizeOffset = 8;
constexpr std::size_t kHashOffset = kSizeOffset + 8;
constexpr std::size_t kHeaderBytes = kHashOffset + kHashBytes;
constexpr unsigned kOwnerOnly = 0600;
constexpr std::string_view kCopySuffix = ".copy";

std::array<std::uint8_t, kHashBytes> checksum(std::span<const std::uint8_t> payload) {
    std::array<std::uint8_t, kHashBytes> hash{};
    crypto_generichash(hash.data(), hash.size(), payload.data(), payload.size(), nullptr, 0);
    return hash;
}

std::vector<std::uint8_t> encode(std::span<const std::uint8_t> payload, SaveFiles::Kind kind) {
    std::vector<std::uint8_t> file(kHeaderBytes + payload.size());
    std::memcpy(file.data(), kMagic.data(), kMagic.size());
    file[4] = kVersion;
    file[5] = static_cast<std::uint8_t>(kind);
    std::uint64_t size = payload.size();
    // Shifting fixes the byte order whatever the machine: a size of 300 is stored as 44, 1 and six
    // zeros, since 300 = 1 * 256 + 44.
    for (int i = 0; i < 8; ++i) file[kSizeOffset + i] = static_cast<std::uint8_t>(size >> (8 * i));
    auto hash = checksum(payload);
    std::memcpy(file.data() + kHashOffset, hash.data(), hash.size());
    // An empty span may hold a null pointer, which memcpy must not get even for zero bytes. An
    // empty payload still makes a valid save of 32 bytes.
    if (!payload.empty()) std::memcpy(file.data() + kHeaderBytes, payload.data(), payload.size());
    return file;
}

/// The payload, or nothing when the file is not a whole, sound save.
std::optional<std::vector<std::uint8_t>> decode(const std::vector<std::uint8_t>& file, SaveFiles::Kind* kind) {
    // The length test comes first: it keeps the header reads in bounds and the subtraction from
    // the file size below from wrapping.
    if (file.size() < kHeaderBytes || std::memcmp(file.data(), kMagic.data(), kMagic.size()) != 0 ||
        file[4] != kVersion)
        return std::nullopt;
    std::uint64_t size = 0;
    for (int i = 0; i < 8; ++i) size |= std::uint64_t(file[kSizeOffset + i]) << (8 * i);
    // Catches truncation and trailing bytes alike: a file of 132 bytes must declare exactly 100.
    if (size != file.size() - kHeaderBytes) return std::nullopt;
    std::span<const std::uint8_t> payload(file.data() + kHeaderBytes, size);
    auto hash = checksum(payload);
    if (std::memcmp(hash.data(), file.data() + kHashOffset, kHashBytes) != 0) return std::nullopt;
    if (kind) *kind = static_cast<SaveFiles::Kind>(file[5]);
    return std::vector<std::uint8_t>(payload.begin(), payload.end());
}

std::optional<std::vector<std::uint8_t>> load(std::string_view name, SaveFiles::Kind* kind) {
    auto path = SaveFiles::pathOf(name);
    if (path.empty()) return std::nullopt;
    auto file = readWholeFile(path);
    if (!file) return std::nullopt;
    // A save written before saves were the owner's alone becomes so when it is next read.
    struct stat st {};
    // The mask picks the group and other bits: 0644 & 077 is 044, so the mode is changed, while
    // 0600 gives 0 and is left. This comes before decoding, so it applies to a damaged file as
    // well.
    if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(path.c_str(), kOwnerOnly);
    return decode(*file, kind);
}
} // namespace

std::filesystem::path SaveFiles::pathOf(std::string_view name) { return DataFolder::file(name); }

bool SaveFiles::write(std::string_view name, std::span<const std::uint8_t> bytes, Kind kind) {
    if (sodium_init() < 0) {
        log::error("Save files: the checksum library failed to start");
        return false;
    }
    auto path = pathOf(name);
    if (path.empty()) {
        log::error("Save file \"{}\" is not a save name{}", name, DataFolder::isOpen() ? "" : " (no data folder)");
        return false;
    }
    std::string error;
    if (!writeFileAtomically(path, encode(bytes, kind), error, kOwnerOnly)) {
        log::error("Save file {}: {}", name, error);
        return false;
    }
    return true;
}

std::string SaveFiles::copyName(std::string_view name) { return std::string(name) + std::string(kCopySuffix); }

bool SaveFiles::writeKept(std::string_view name, std::span<const std::uint8_t> bytes, Kind kind) {
    // Both are tried: either one alone still keeps the save.
    const bool file = write(name, bytes, kind);
    const bool copy = write(copyName(name), bytes, kind);
    // False means that at least one write failed; the other file may already hold the new bytes.
    return file && copy;
}

std::optional<std::vector<std::uint8_t>> SaveFiles::readKept(std::string_view name, Kind kind) {
    auto file = read(name, kind);
    auto copy = read(copyName(name), kind);
    if (file) {
        // A stop between the two writes of writeKept leaves the copy one save behind.
        if (copy != file) {
            // An absent copy also compares unequal to the file, but only that case is logged; a
            // copy that merely differs is replaced silently.
            if (!copy) log::warn("Save file {}: its copy is missing or damaged; written again", name);
            // The result is ignored: the payload is already in hand, and the next readKept tries a
            // failed repair again.
            write(copyName(name), *file, kind);
        }
        return file;
    }
    if (!copy) return std::nullopt;
    log::warn("Save file {} is missing or damaged; restored from its copy", name);
    write(name, *copy, kind);
    return copy;
}

bool SaveFiles::writeText(std::string_view name, std::string_view text) {
    return write(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, Kind::Text);
}

std::optional<std::vector<std::uint8_t>> SaveFiles::read(std::string_view name, Kind kind) {
    if (sodium_init() < 0) return std::nullopt;
    Kind found{};
    auto payload = load(name, &found);
    if (!payload || found != kind) return std::nullopt;
    return payload;
}

std::optional<std::string> SaveFiles::readText(std::string_view name) {
    auto bytes = read(name, Kind::Text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool SaveFiles::exists(std::string_view name) {
    if (sodium_init() < 0) return false;
    return load(name, nullptr).has_value();
}

// Deletes just the file of this name. While the copy of a kept save remains, readKept restores the
// save from it, so dropping a kept save takes a second call with copyName.
bool SaveFiles::remove(std::string_view name) {
    auto path = pathOf(name);
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) log::error("Deleting save file {}: {}", name, ec.message());
    return !ec;
}

} // namespace mq
