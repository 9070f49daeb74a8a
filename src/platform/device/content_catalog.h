#pragma once
// Content by key. What a phone downloads on demand is on the disk here, under the
// content folder (Assets::root()), so every label has nothing left to download.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mq {

class ContentCatalog {
public:
    /// The file of a key ("tables/teams.json"); empty for a key that would leave the folder.
    static std::filesystem::path pathOf(std::string_view key);
    static bool exists(std::string_view key);
    static std::optional<std::string> readText(std::string_view key);
    /// Bytes still to fetch before the content of a label can load: always 0 here.
    static std::int64_t downloadSize(std::string_view label);
};

} // namespace mq
