#include "foundation/player_prefs_plus.h"

#include "platform/core/record_json.h"
#include "platform/core/reset.h"

namespace {

constexpr const char* kFileName = "preferences.json";

/// The preference values of the run, read from the file on first use.
struct Store {
    bool loaded = false;
    mq::Json values = mq::Json::object();
};
Store& store() {
    static Store s;
    return s;
}
const bool kReset = mq::onProcessReset([] { store() = Store{}; });

mq::Json& values() {
    Store& s = store();
    if (!s.loaded) {
        s.loaded = true;
        s.values = mq::Json::object();
        if (auto bytes = savefile::readAll(SaveGameSystem::dataFolder() / kFileName)) {
            auto j = mq::Json::parse(bytes->begin(), bytes->end(), nullptr, false);
            if (!j.is_discarded() && j.is_object()) s.values = std::move(j);
        }
    }
    return s.values;
}
void write() {
    std::string text = values().dump(2);
    savefile::writeAtomically(SaveGameSystem::dataFolder() / kFileName,
                              std::vector<std::uint8_t>(text.begin(), text.end()));
}
const mq::Json* find(std::string_view key) {
    auto& v = values();
    auto it = v.find(std::string(key));
    return it == v.end() ? nullptr : &*it;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    values()[std::string(key)] = value;
    write();
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    values()[std::string(key)] = value;
    write();
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    values()[std::string(key)] = std::string(value);
    write();
}
int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    const mq::Json* v = find(key);
    return v && v->is_number_integer() ? v->get<int>() : fallback;
}
float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    const mq::Json* v = find(key);
    return v && v->is_number() ? v->get<float>() : fallback;
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    const mq::Json* v = find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}
bool PlayerPrefs::HasKey(std::string_view key) { return find(key) != nullptr; }
void PlayerPrefs::DeleteKey(std::string_view key) {
    if (values().erase(std::string(key)) > 0) write();
}
void PlayerPrefs::DeleteAll() {
    values() = mq::Json::object();
    write();
}
void PlayerPrefs::reload() { store() = Store{}; }

std::string PlayerPrefsPlus::toBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int k = 3; k >= 0; --k) out += kAlphabet[(n >> (6 * k)) & 63];
    }
    if (i < bytes.size()) {
        std::uint32_t n = bytes[i] << 16;
        if (i + 1 < bytes.size()) n |= bytes[i + 1] << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> PlayerPrefsPlus::fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t n = 0;
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            int v;
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                v = 0;
                ++pad;
            } else {
                const char* p = std::char_traits<char>::find(kAlphabet, 64, c);
                if (!p || pad) return std::nullopt;
                v = static_cast<int>(p - kAlphabet);
            }
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}
