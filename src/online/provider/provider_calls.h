#pragma once
// Helpers shared by the endpoint families of UserProvider: reading a reply into its
// record and turning request records into bodies. Included only by the provider's
// own .cpp files.

#include "foundation/json_parser.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace provider::detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

/// The reply as its record (or a list of records); nothing when it does not parse.
template <class T>
std::optional<T> parseReply(const std::string& body) {
    if constexpr (IsVector<T>::value)
        return parser::JsonParser::parseJsonToList<typename T::value_type>(body);
    else
        return parser::JsonParser::parseJsonToModel<T>(body);
}

template <class T>
std::vector<std::shared_ptr<T>> sharedAll(std::vector<T>&& items) {
    std::vector<std::shared_ptr<T>> shared;
    shared.reserve(items.size());
    for (auto& item : items) shared.push_back(std::make_shared<T>(std::move(item)));
    return shared;
}

/// A reply handler that parses T and hands it on; false (a failed call) when it does not parse.
template <class T, class F>
auto parsed(F fn) {
    return [fn = std::move(fn)](model::Container& holder, const std::string& body) {
        auto record = parseReply<T>(body);
        if (!record) return false;
        fn(holder, std::move(*record));
        return true;
    };
}

template <class T>
std::string body(const T& record) {
    return parser::JsonParser::convertModelToJson(record);
}

} // namespace provider::detail
