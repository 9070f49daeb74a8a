#include "foundation/save_game_system.h"

#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/core/reset.h"

#include <fstream>
#include <system_error>

MQ_RECORD_IMPL(SavedText)

namespace savefile {

namespace {
constexpr std::string_view kMagic = "MQSAVE1";

std::uint32_t checksum(const std::uint8_t* data, std::size_t size) {
    std::uint32_t h = 2166136261u; // FNV-1a
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h;
}
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
std::uint32_t getU32(const std::uint8_t* p) {
    std::uint32_t v = 0;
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
    const std::size_t head = kMagic.size() + 12;
    if (bytes.size() < head || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return std::nullopt;
    const std::uint8_t* p = bytes.data() + kMagic.size();
    if (getU32(p) != checksum(reinterpret_cast<const std::uint8_t*>(kind.data()), kind.size())) return std::nullopt;
    std::uint32_t size = getU32(p + 4);
    if (bytes.size() - head != size) return std::nullopt;
    std::vector<std::uint8_t> payload(bytes.begin() + static_cast<std::ptrdiff_t>(head), bytes.end());
    if (getU32(p + 8) != checksum(payload.data(), payload.size())) return std::nullopt;
    return payload;
}

bool writeAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::filesystem::remove(temporary, ec);
    return !ec;
}

std::optional<std::vector<std::uint8_t>> readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace savefile

namespace {
std::filesystem::path& folder() {
    static std::filesystem::path path = std::filesystem::current_path() / "data";
    return path;
}
const bool kReset = mq::onProcessReset([] { folder() = std::filesystem::current_path() / "data"; });
} // namespace

void SaveGameSystem::setDataFolder(std::filesystem::path path) { folder() = std::move(path); }
const std::filesystem::path& SaveGameSystem::dataFolder() { return folder(); }

std::filesystem::path SaveGameSystem::GetSavePath(std::string_view name) {
    return folder() / (std::string(name) + ".sav");
}

bool SaveGameSystem::store(const std::filesystem::path& path, std::string_view kind,
                           const std::vector<std::uint8_t>& data) {
    if (savefile::writeAtomically(path, savefile::wrap(kind, data))) return true;
    mq::log::error("SaveGame Exception cannot write {}", path.string());
    return false;
}

bool SaveGameSystem::DoesSaveGameExist(std::string_view name) { return std::filesystem::exists(GetSavePath(name)); }

bool SaveGameSystem::DeleteSaveGame(std::string_view name) {
    std::error_code ec;
    std::filesystem::remove(GetSavePath(name), ec);
    return !ec;
}

std::filesystem::path DateTimeSaveSystem::GetSavePath(std::string_view name) {
    return folder() / (std::string(name) + ".dateTime");
}
bool DateTimeSaveSystem::DoesFileExist(std::string_view name) { return std::filesystem::exists(GetSavePath(name)); }
bool DateTimeSaveSystem::DeleteFile(std::string_view name) {
    std::error_code ec;
    std::filesystem::remove(GetSavePath(name), ec);
    return !ec;
}
