/*
 * Frames each payload with a header and checks that header on the way back, before a record is
 * decoded from it. Both save systems write through the same store and read through the same file
 * reader, differing in the extension they put on the name. A failed check gives an empty result,
 * just as an unreadable file does.
 */
#include "foundation/save_game_system.h"

#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/storage/save_files.h"

MQ_RECORD_IMPL(SavedText)

namespace savefile {

namespace {
constexpr std::string_view kMagic = "MQSAVE1";

std::uint32_t checksum(const std::uint8_t* data, std::size_t size) {
    // The unsigned multiplication is meant to wrap around. Empty input returns this starting
    // value.
    std::uint32_t h = 2166136261u; // FNV-1a
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h;
}
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Writes the low byte first whatever the machine's own order, so 258 is stored as 2, 1, 0, 0;
    // getU32 must read in the same order.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
std::uint32_t getU32(const std::uint8_t* p) {
    std::uint32_t v = 0;
    // The cast comes before the shift because a byte of 128 or more, moved up 24 bits as a signed
    // int, would not fit.
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(p[i]) << (8 * i);
    return v;
}
} // namespace

// Layout: magic, kind checksum, payload size, payload checksum, payload.
std::vector<std::uint8_t> wrap(std::string_view kind, const std::vector<std::uint8_t>& payload) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    putU32(out, checksum(reinterpret_cast<const std::uint8_t*>(kind.data()), kind.size()));
    putU32(out, static_cast<std::uint32_t>(payload.size()));
    putU32(out, checksum(payload.data(), payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::optional<std::vector<std::uint8_t>> unwrap(std::string_view kind, const std::vector<std::uint8_t>& bytes) {
    // Seven bytes of magic and three 4-byte numbers make 19, the size of a save with an empty
    // payload.
    const std::size_t head = kMagic.size() + 12;
    // The length is tested first, so the comparison and the header reads below stay inside the
    // buffer.
    if (bytes.size() < head || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return std::nullopt;
    const std::uint8_t* p = bytes.data() + kMagic.size();
    // The kind is built from the member names in order, so renaming, adding or reordering members
    // of a record makes its existing saves unreadable.
    if (getU32(p) != checksum(reinterpret_cast<const std::uint8_t*>(kind.data()), kind.size())) return std::nullopt;
    std::uint32_t size = getU32(p + 4);
    // Cannot wrap, since at least head bytes are present. The exact match refuses both a cut-off
    // file and one with extra bytes at the end.
    if (bytes.size() - head != size) return std::nullopt;
    std::vector<std::uint8_t> payload(bytes.begin() + static_cast<std::ptrdiff_t>(head), bytes.end());
    if (getU32(p + 8) != checksum(payload.data(), payload.size())) return std::nullopt;
    return payload;
}

} // namespace savefile

std::filesystem::path SaveGameSystem::GetSavePath(std::string_view name) {
    return mq::SaveFiles::pathOf(fileName(name));
}

bool SaveGameSystem::store(std::string_view file, std::string_view kind, const std::vector<std::uint8_t>& data) {
    // Expects the complete file name with its extension. The storage kind must be the one readFile
    // asks for.
    if (mq::SaveFiles::write(file, savefile::wrap(kind, data), mq::SaveFiles::Kind::Record)) return true;
    mq::log::error("SaveGame Exception cannot write {}", file);
    return false;
}

std::optional<std::vector<std::uint8_t>> SaveGameSystem::readFile(std::string_view file) {
    return mq::SaveFiles::read(file, mq::SaveFiles::Kind::Record);
}

bool SaveGameSystem::DoesSaveGameExist(std::string_view name) { return mq::SaveFiles::exists(fileName(name)); }
bool SaveGameSystem::DeleteSaveGame(std::string_view name) { return mq::SaveFiles::remove(fileName(name)); }

std::filesystem::path DateTimeSaveSystem::GetSavePath(std::string_view name) {
    return mq::SaveFiles::pathOf(fileName(name));
}
bool DateTimeSaveSystem::DoesFileExist(std::string_view name) { return mq::SaveFiles::exists(fileName(name)); }
bool DateTimeSaveSystem::DeleteFile(std::string_view name) { return mq::SaveFiles::remove(fileName(name)); }
