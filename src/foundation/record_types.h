#pragma once
// The member types of the game's records. A text, list or nested record may be
// absent: it is then left out of the JSON it is written to, and a reply without
// the key leaves it absent rather than empty. Numbers and flags are always written.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A text that may be absent (null on the wire).
using Text = std::optional<std::string>;
/// A list that may be absent; absent and empty are different things.
template <class T>
using List = std::optional<std::vector<T>>;
/// A nested record that may be absent.
template <class T>
using Maybe = std::optional<T>;
/// A string-keyed map that may be absent.
template <class T>
using Dict = std::optional<std::map<std::string, T>>;

/// The text, or "" when it is absent.
inline const std::string& textOr(const Text& text) {
    static const std::string empty;
    return text ? *text : empty;
}
/// The list, created empty when it was absent.
template <class T>
std::vector<T>& ensure(List<T>& list) {
    if (!list) list.emplace();
    return *list;
}
/// The number of entries; 0 for an absent list.
template <class T>
int sizeOf(const List<T>& list) {
    return list ? static_cast<int>(list->size()) : 0;
}
