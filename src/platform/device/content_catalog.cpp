/*
 * Turns keys into paths under the content root and reads files through them; exists() and
 * readText() both depend on pathOf() to turn down unusable keys with an empty path.
 */
#include "platform/device/content_catalog.h"

#include "platform/scene/assets.h"

#include <fstream>
#include <sstream>

namespace mq {

std::filesystem::path ContentCatalog::pathOf(std::string_view key) {
    // Normalizing first exposes a climb hidden inside the key: "a/../../b" becomes "../b" and is
    // refused, while "a/../b" becomes "b" and is accepted.
    std::filesystem::path relative = std::filesystem::path(std::string(key)).lexically_normal();
    if (key.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..") return {};
    return Assets::shared().root() / relative;
}

bool ContentCatalog::exists(std::string_view key) {
    auto path = pathOf(key);
    return !path.empty() && std::filesystem::is_regular_file(path);
}

std::optional<std::string> ContentCatalog::readText(std::string_view key) {
    if (!exists(key)) return std::nullopt;
    // Binary mode returns the bytes as stored. An empty file gives an empty string, not nullopt.
    std::ifstream in(pathOf(key), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::int64_t ContentCatalog::downloadSize(std::string_view /*label*/) { return 0; }

} // namespace mq
