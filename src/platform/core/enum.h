#pragma once
// Enums that know their names. An enum lists its members once:
//
//   MQ_ENUM(GameMode, NetPractice, Score, VAZ, EXHIBITION_MATCH = 3)
//
// and enumName(), enumFromName() and enumValues() derive from that list. Values
// are integer literals or follow on from the previous member. Inside a class use
// MQ_NESTED_ENUM. Names are read from the macro's own text once, when first asked.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mq {

struct EnumInfo {
    std::vector<std::string> names;
    std::vector<int> values;
    std::string_view nameOf(int value) const;
    std::optional<int> valueOf(std::string_view name) const;
};

namespace detail {
EnumInfo parseEnum(const char* list);
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    mqEnumInfo(e);
};

/// The member's name, or "" for a value that has none.
template <NamedEnum E>
std::string_view enumName(E value) {
    return mqEnumInfo(E{}).nameOf(static_cast<int>(value));
}
template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
    auto v = mqEnumInfo(E{}).valueOf(name);
    return v ? std::optional<E>(static_cast<E>(*v)) : std::nullopt;
}
template <NamedEnum E>
std::vector<E> enumValues() {
    std::vector<E> out;
    for (int v : mqEnumInfo(E{}).values) out.push_back(static_cast<E>(v));
    return out;
}
template <NamedEnum E>
int enumCount() {
    return static_cast<int>(mqEnumInfo(E{}).values.size());
}

} // namespace mq

#define MQ_ENUM(Name, ...)                                                                                             \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    inline const ::mq::EnumInfo& mqEnumInfo(Name) {                                                                    \
        static const ::mq::EnumInfo info = ::mq::detail::parseEnum(#__VA_ARGS__);                                      \
        return info;                                                                                                   \
    }

#define MQ_NESTED_ENUM(Name, ...)                                                                                      \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    friend const ::mq::EnumInfo& mqEnumInfo(Name) {                                                                    \
        static const ::mq::EnumInfo info = ::mq::detail::parseEnum(#__VA_ARGS__);                                      \
        return info;                                                                                                   \
    }
