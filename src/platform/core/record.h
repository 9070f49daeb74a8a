#pragma once
// Records list their members once:
//
//   struct Card {
//       int id = 0;
//       std::string name;
//       MQ_RECORD(Card, id, name)
//   };
//
// JSON (platform/core/record_json.h), saves and deep copies all derive from that
// list. The keys are the member names exactly. A record's .cpp instantiates its
// conversions with MQ_RECORD_IMPL(Card), so that callers never include the JSON
// library.

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace mq {

/// What kind of member a record holds, for the code that reads and writes records.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class V>
struct IsMap<std::map<std::string, V>> : std::true_type {};

namespace detail {
/// Splits "a, b , c" into its names, once per record type.
std::vector<std::string_view> splitNames(const char* list);
} // namespace detail

template <class T>
concept Record = requires(T& t) {
    t.mqFields();
};

/// Calls visit(name, member) for every member of a record, in declaration order.
template <Record T, class V>
void forEachField(T& record, V&& visit) {
    auto refs = record.mqFields();
    const auto& names = T::mqFieldNames();
    std::apply(
        [&](auto&... member) {
            std::size_t i = 0;
            (visit(std::string_view(names[i++]), member), ...);
        },
        refs);
}
template <Record T, class V>
void forEachField(const T& record, V&& visit) {
    forEachField(const_cast<T&>(record), [&](std::string_view name, const auto& member) { visit(name, member); });
}

/// Text conversions, instantiated in each record's own .cpp by MQ_RECORD_IMPL.
template <Record T>
std::string toJsonText(const T& record, bool indented = false);
/// Reads a record; false (and the record untouched) when the text does not parse.
template <Record T>
bool fromJsonText(std::string_view text, T& record);
/// Compact binary form used by save files.
template <Record T>
std::vector<std::uint8_t> toBinary(const T& record);
template <Record T>
bool fromBinary(const std::vector<std::uint8_t>& bytes, T& record);

} // namespace mq

#define MQ_RECORD(Type, ...)                                                                                           \
    auto mqFields() { return std::tie(__VA_ARGS__); }                                                                  \
    static const std::vector<std::string_view>& mqFieldNames() {                                                       \
        static const std::vector<std::string_view> names = ::mq::detail::splitNames(#__VA_ARGS__);                     \
        return names;                                                                                                  \
    }
