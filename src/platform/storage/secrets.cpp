#include "platform/storage/secrets.h"

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <array>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace mq {

namespace {
// The secrets file: magic, then a fresh nonce, then the sealed JSON object of all
// secrets (authenticated, so that any change to the file makes it unreadable). The key
// file and the secrets file each have a copy; any key that opens any of the two secrets
// files is the right one.
constexpr std::array<std::uint8_t, 4> kMagic = {'M', 'Q', 'S', 'C'};
constexpr unsigned kOwnerOnly = 0600;

using Key = std::array<std::uint8_t, crypto_secretbox_KEYBYTES>;

/// Wipes a buffer that held a secret or the key.
template <class C>
void wipe(C& buffer) {
    if (!buffer.empty()) sodium_memzero(buffer.data(), buffer.size());
}

/// Makes a file readable by the user alone, whatever it was created with.
void restrict(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(path.c_str(), kOwnerOnly);
}

/// The file and its copy: either one alone still opens the secrets.
std::array<std::filesystem::path, 2> bothCopies(std::string_view name) {
    std::string copy = std::string(name) + std::string(Secrets::kCopySuffix);
    return {DataFolder::file(name), DataFolder::file(copy)};
}

/// The keys that the two key files hold (the same key twice when both are sound).
std::vector<Key> readKeys() {
    std::vector<Key> keys;
    for (const auto& path : bothCopies(Secrets::kKeyFile)) {
        if (path.empty()) continue;
        auto bytes = readWholeFile(path);
        if (!bytes) continue;
        if (bytes->size() == sizeof(Key)) {
            Key& key = keys.emplace_back();
            std::memcpy(key.data(), bytes->data(), key.size());
            restrict(path);
        }
        wipe(*bytes);
    }
    return keys;
}

bool writeKey(const Key& key) {
    bool ok = true;
    for (const auto& path : bothCopies(Secrets::kKeyFile)) {
        std::string error;
        if (path.empty() || !writeFileAtomically(path, key, error, kOwnerOnly)) {
            log::error("Secret key not written: {}", error);
            ok = false;
        }
    }
    return ok;
}

/// The secrets of one store file, when the key opens it.
std::optional<nlohmann::json> openStore(const std::filesystem::path& path, const Key& key) {
    auto file = path.empty() ? std::nullopt : readWholeFile(path);
    constexpr std::size_t head = kMagic.size() + crypto_secretbox_NONCEBYTES;
    if (!file || file->size() < head + crypto_secretbox_MACBYTES ||
        std::memcmp(file->data(), kMagic.data(), kMagic.size()) != 0)
        return std::nullopt;
    restrict(path);
    std::vector<std::uint8_t> plain(file->size() - head - crypto_secretbox_MACBYTES);
    const std::uint8_t* nonce = file->data() + kMagic.size();
    if (crypto_secretbox_open_easy(plain.data(), file->data() + head, file->size() - head, nonce, key.data()) != 0)
        return std::nullopt;
    auto json = nlohmann::json::parse(plain.begin(), plain.end(), nullptr, false);
    wipe(plain);
    if (!json.is_object()) return std::nullopt;
    return json;
}

/// The secrets and the key that opens them.
struct Opened {
    Key key{};
    nlohmann::json all = nlohmann::json::object();
    /// Both key files hold the key and both store files open with it to the same secrets.
    bool whole = false;
};

/// The first store file that one of the keys opens; nothing when none does.
std::optional<Opened> openAny(const std::vector<Key>& keys) {
    const auto stores = bothCopies(Secrets::kStoreFile);
    for (const Key& key : keys)
        for (std::size_t i = 0; i < stores.size(); ++i) {
            auto all = openStore(stores[i], key);
            if (!all) continue;
            Opened opened{key, std::move(*all), false};
            const auto other = openStore(stores[1 - i], key);
            opened.whole = keys.size() == 2 && keys[0] == keys[1] && other && *other == opened.all;
            return opened;
        }
    return std::nullopt;
}

bool writeAll(const Key& key, const nlohmann::json& all) {
    std::string plain = all.dump();
    bool ok = true;
    for (const auto& path : bothCopies(Secrets::kStoreFile)) {
        if (path.empty()) {
            ok = false;
            continue;
        }
        std::vector<std::uint8_t> file(kMagic.size() + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                       plain.size());
        std::memcpy(file.data(), kMagic.data(), kMagic.size());
        std::uint8_t* nonce = file.data() + kMagic.size();
        randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
        crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const std::uint8_t*>(plain.data()),
                              plain.size(), nonce, key.data());
        std::string error;
        if (!writeFileAtomically(path, file, error, kOwnerOnly)) {
            log::error("Secrets not written: {}", error);
            ok = false;
        }
    }
    wipe(plain);
    return ok;
}

/// Writes the key and the secrets again over a copy that is missing, damaged or behind.
void mend(Opened& opened) {
    if (opened.whole) return;
    log::warn("A copy of the secrets was missing or damaged; both are written again");
    opened.whole = writeKey(opened.key) && writeAll(opened.key, opened.all);
}

/// Reads, changes and writes back the whole store, under the key that opens it (a new key
/// when there is none).
template <class F>
bool change(F&& edit) {
    if (sodium_init() < 0) return false;
    std::vector<Key> keys = readKeys();
    Opened opened;
    if (auto found = openAny(keys)) {
        opened = std::move(*found);
        wipe(found->key);
    } else if (!keys.empty()) {
        log::warn("The secrets file cannot be opened; it is ignored");
        opened.key = keys.front();
    } else {
        crypto_secretbox_keygen(opened.key.data());
    }
    edit(opened.all);
    bool ok = writeKey(opened.key) && writeAll(opened.key, opened.all);
    wipe(opened.key);
    for (Key& key : keys) wipe(key);
    return ok;
}
} // namespace

bool Secrets::put(std::string_view key, std::string_view value) {
    return change([&](nlohmann::json& all) { all[std::string(key)] = std::string(value); });
}

std::optional<std::string> Secrets::get(std::string_view name) {
    if (sodium_init() < 0) return std::nullopt;
    std::vector<Key> keys = readKeys();
    auto opened = openAny(keys);
    for (Key& key : keys) wipe(key);
    if (!opened) return std::nullopt;
    mend(*opened);
    wipe(opened->key);
    auto it = opened->all.find(std::string(name));
    if (it == opened->all.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool Secrets::remove(std::string_view name) {
    if (!get(name)) return true;
    return change([&](nlohmann::json& all) { all.erase(std::string(name)); });
}

} // namespace mq
