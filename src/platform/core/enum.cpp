/*
 * Turns the text of an enum's member list into parallel vectors of names and values, and looks up
 * one by the other with a linear scan. The same comma splitting also serves splitNames.
 */
#include "platform/core/enum.h"
#include "platform/core/record.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace mq {

namespace {
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The items are views into list, so its text must outlive them. Empty items, such as the one after
// a trailing comma, are dropped.
std::vector<std::string_view> splitList(std::string_view list) {
    std::vector<std::string_view> out;
    while (!list.empty()) {
        auto comma = list.find(',');
        auto item = trim(list.substr(0, comma));
        if (!item.empty()) out.push_back(item);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return out;
}
} // namespace

// When several names share a value, the first one listed is returned.
std::string_view EnumInfo::nameOf(int value) const {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) return names[i];
    return {};
}

std::optional<int> EnumInfo::valueOf(std::string_view name) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return values[i];
    return std::nullopt;
}

EnumInfo detail::parseEnum(const char* list) {
    EnumInfo info;
    int next = 0;
    for (auto item : splitList(list)) {
        auto eq = item.find('=');
        std::string name(trim(item.substr(0, eq)));
        int value = next;
        if (eq != std::string_view::npos) {
            std::string literal(trim(item.substr(eq + 1)));
            char* end = nullptr;
            // Base 0 reads 0x10 as 16 and 010 as 8, as C++ does in the enum itself.
            value = static_cast<int>(std::strtol(literal.c_str(), &end, 0));
            if (!end || *end != '\0') throw std::logic_error("enum value is not a literal: " + std::string(item));
        }
        info.names.push_back(std::move(name));
        info.values.push_back(value);
        // Follows the language's own counting: "A, B = 5, C" gives 0, 5 and 6.
        next = value + 1;
    }
    return info;
}

std::vector<std::string_view> detail::splitNames(const char* list) { return splitList(list); }

} // namespace mq
