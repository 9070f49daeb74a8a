/*
 * Turns bytes into padded Base64 text and back, which lets binary records live in a string
 * preference. Decoding is strict: a wrong length, a foreign character or misplaced padding rejects
 * the whole text, while empty text decodes to no bytes.
 */
#include "foundation/player_prefs_plus.h"

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
} // namespace

std::string PlayerPrefsPlus::toBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for fewer than two bytes. Each
    // full group of three bytes gives four characters: 77, 97, 110 become "TWFu".
    for (; i + 2 < bytes.size(); i += 3) {
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int k = 3; k >= 0; --k) out += kAlphabet[(n >> (6 * k)) & 63];
    }
    // One byte left over gives two characters and "==", so 77 becomes "TQ=="; two bytes left give
    // three characters and "=".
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
            // Padding counts only in the last two places of the final group; elsewhere '=' falls
            // through to the alphabet search and is refused.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                v = 0;
                ++pad;
            } else {
                // The length of 64 leaves out the terminating zero of the array, so a zero
                // character in the text is not taken for a digit.
                const char* p = std::char_traits<char>::find(kAlphabet, 64, c);
                // A digit after padding is refused too, as in "TQ=x".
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
