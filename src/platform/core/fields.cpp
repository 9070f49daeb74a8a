/*
 * Reads authored text into numbers, lists and Vec4 values. Number lists are split first, must have
 * the exact item count, and then go item by item through parseDouble. Text that does not fit is
 * reported by returning false.
 */
#include "platform/core/fields.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace mq {

namespace {
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool Fields::parseDouble(std::string_view t, double& d) {
    // strtod needs a terminating zero, which a view does not promise, so the text is copied.
    std::string s(trim(t));
    if (s.empty()) return false;
    char* end = nullptr;
    d = std::strtod(s.c_str(), &end);
    // The whole text must be used up: "1.5x" fails at the x.
    return end && *end == '\0';
}

std::vector<std::string_view> Fields::splitList(std::string_view t) {
    std::vector<std::string_view> out;
    // One comma anywhere makes commas the only separator, so "1, 2 3" gives the items "1" and "2
    // 3".
    bool commas = t.find(',') != std::string_view::npos;
    while (!t.empty()) {
        std::size_t cut = commas ? t.find(',') : t.find_first_of(" \t\n");
        auto item = trim(t.substr(0, cut));
        // Repeated separators leave empty items, which are dropped and do not count.
        if (!item.empty()) out.push_back(item);
        if (cut == std::string_view::npos) break;
        t.remove_prefix(cut + 1);
    }
    return out;
}

// out must have room for count floats in a row. A wrong count writes nothing, but a bad item
// leaves the earlier ones already written.
bool Fields::parseFloats(std::string_view t, float* out, int count) {
    auto items = splitList(t);
    if (static_cast<int>(items.size()) != count) return false;
    for (int i = 0; i < count; ++i) {
        double d = 0;
        if (!parseDouble(items[i], d)) return false;
        out[i] = static_cast<float>(d);
    }
    return true;
}

bool Fields::parse(std::string_view t, Vec4& v) {
    t = trim(t);
    if (!t.empty() && t.front() == '#') {
        t.remove_prefix(1);
        if (t.size() != 6 && t.size() != 8) return false;
        // Six digits leave alpha at 1: "#FF8000" gives 1, 128 / 255 = 0.502, 0 and 1. Collecting
        // here keeps v unchanged when a digit is bad.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < t.size() / 2; ++i) {
            int hi = hexDigit(t[2 * i]), lo = hexDigit(t[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            c[i] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        v = {c[0], c[1], c[2], c[3]};
        return true;
    }
    auto items = splitList(t);
    if (items.size() == 3) {
        v.w = 1;
        return parseFloats(t, &v.x, 3);
    }
    return parseFloats(t, &v.x, 4);
}

} // namespace mq
