/*
 * Reads content files whole, as raw bytes, and finds line numbers for error messages by counting
 * newlines.
 */
#include "platform/ui/text/content_file.h"

#include "platform/scene/content_error.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace mq::text_content {

std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int lineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

int lineOfString(std::string_view text, std::string_view value, std::size_t from) {
    // The quotes keep a search for family from matching inside "familyName".
    std::string quoted = "\"" + std::string(value) + "\"";
    std::size_t at = text.find(quoted, from);
    return at == std::string_view::npos ? 1 : lineAt(text, at);
}

} // namespace mq::text_content
