#pragma once
// Short secret texts (a password, a token) under a key, encrypted at rest with a key
// of their own. Both the key file and the secrets file are readable by the user
// alone (mode 0600), and each has a second copy, so that one damaged file loses no
// secret. Values are never logged.

#include <optional>
#include <string>
#include <string_view>

namespace mq {

class Secrets {
public:
    /// Stores the value under the key; false when it could not be written.
    static bool put(std::string_view key, std::string_view value);
    /// The value, or nothing when none is stored or the store cannot be decrypted.
    static std::optional<std::string> get(std::string_view key);
    /// Removes the key; true also when it was absent.
    static bool remove(std::string_view key);

    static constexpr std::string_view kKeyFile = "secrets.key";
    static constexpr std::string_view kStoreFile = "secrets.bin";
    /// Added to each file's name for its copy.
    static constexpr std::string_view kCopySuffix = ".copy";
};

} // namespace mq
