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
// secrets (authenticated, so that any change to the file makes it unreadable).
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

bool loadKey(Key& key, bool create) {
    auto path = DataFolder::file(Secrets::kKeyFile);
    if (path.empty()) return false;
    if (auto bytes = readWholeFile(path)) {
        bool ok = bytes->size() == key.size();
        if (ok) {
            std::memcpy(key.data(), bytes->data(), key.size());
            restrict(path);
        }
        wipe(*bytes);
        if (ok || !create) return ok;
    }
    if (!create) return false;
    crypto_secretbox_keygen(key.data());
    std::string error;
    if (!writeFileAtomically(path, key, error, kOwnerOnly)) {
        log::error("Secret key not written: {}", error);
        return false;
    }
    return true;
}

/// Every stored secret; empty when there is no store or it cannot be opened.
nlohmann::json readAll(const Key& key) {
    auto path = DataFolder::file(Secrets::kStoreFile);
    auto file = path.empty() ? std::nullopt : readWholeFile(path);
    constexpr std::size_t head = kMagic.size() + crypto_secretbox_NONCEBYTES;
    if (!file || file->size() < head + crypto_secretbox_MACBYTES ||
        std::memcmp(file->data(), kMagic.data(), kMagic.size()) != 0)
        return nlohmann::json::object();
    restrict(path);
    std::vector<std::uint8_t> plain(file->size() - head - crypto_secretbox_MACBYTES);
    const std::uint8_t* nonce = file->data() + kMagic.size();
    if (crypto_secretbox_open_easy(plain.data(), file->data() + head, file->size() - head, nonce, key.data()) != 0) {
        log::warn("The secrets file cannot be opened; it is ignored");
        return nlohmann::json::object();
    }
    auto json = nlohmann::json::parse(plain.begin(), plain.end(), nullptr, false);
    wipe(plain);
    return json.is_object() ? json : nlohmann::json::object();
}

bool writeAll(const Key& key, const nlohmann::json& all) {
    auto path = DataFolder::file(Secrets::kStoreFile);
    if (path.empty()) return false;
    std::string plain = all.dump();
    std::vector<std::uint8_t> file(kMagic.size() + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                   plain.size());
    std::memcpy(file.data(), kMagic.data(), kMagic.size());
    std::uint8_t* nonce = file.data() + kMagic.size();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const std::uint8_t*>(plain.data()),
                          plain.size(), nonce, key.data());
    wipe(plain);
    std::string error;
    if (!writeFileAtomically(path, file, error, kOwnerOnly)) {
        log::error("Secrets not written: {}", error);
        return false;
    }
    return true;
}

/// Reads, changes and writes back the whole store.
template <class F>
bool change(F&& edit) {
    if (sodium_init() < 0) return false;
    Key key{};
    if (!loadKey(key, true)) return false;
    auto all = readAll(key);
    edit(all);
    bool ok = writeAll(key, all);
    wipe(key);
    return ok;
}
} // namespace

bool Secrets::put(std::string_view key, std::string_view value) {
    return change([&](nlohmann::json& all) { all[std::string(key)] = std::string(value); });
}

std::optional<std::string> Secrets::get(std::string_view name) {
    if (sodium_init() < 0) return std::nullopt;
    Key key{};
    if (!loadKey(key, false)) return std::nullopt;
    auto all = readAll(key);
    wipe(key);
    auto it = all.find(std::string(name));
    if (it == all.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool Secrets::remove(std::string_view name) {
    if (!get(name)) return true;
    return change([&](nlohmann::json& all) { all.erase(std::string(name)); });
}

} // namespace mq
