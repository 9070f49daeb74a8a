/*
 * Rewrites text in one pass: ASCII bytes are copied as they stand, and any other byte goes to
 * decode, whose code point is written as one or two hex escapes. The two functions share the
 * index; decode moves it on by at least one byte even when it fails, so the loop ends.
 */
#include "platform/net/json_body.h"

#include <fmt/core.h>

#include <cstdint>

namespace mq {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

/// Decodes one UTF-8 sequence at `i`, advancing past it; malformed input gives U+FFFD
/// and advances by one byte.
char32_t decode(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    std::uint8_t lead = byte(i);
    int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || i + length > s.size()) {
        ++i;
        return kReplacement;
    }
    char32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        std::uint8_t next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is given up: the byte that broke the sequence may be a closing
            // quote or a new lead, and is read again.
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as E0 80 80 for zero, and lone surrogates.
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return cp;
}
} // namespace

std::string asciiJson(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size();) {
        auto c = static_cast<std::uint8_t>(json[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        char32_t cp = decode(json, i);
        if (cp > 0xFFFF) {
            // U+1F600 leaves 0xF600: its top ten bits, 0x3D, give d83d and its low ten, 0x200,
            // give de00.
            cp -= 0x10000;
            out += fmt::format("\\u{:04x}\\u{:04x}", static_cast<unsigned>(0xD800 + (cp >> 10)),
                               static_cast<unsigned>(0xDC00 + (cp & 0x3FF)));
        } else {
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(cp));
        }
    }
    return out;
}

} // namespace mq
