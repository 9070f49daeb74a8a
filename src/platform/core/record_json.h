/*
 * Converts records to an ordered JSON tree and back, picking a branch at compile time from each
 * member's type and recursing through nested records, containers and pointers. writeJson fills a
 * node in place; readJson lays a tree over an existing value, so members whose keys are absent
 * keep what they held. MQ_RECORD_IMPL builds the text and CBOR conversions on this one pair, so
 * both forms follow the same rules.
 */
#pragma once
// JSON and binary forms of records. Include only in .cpp files: the JSON library is
// heavy. Member order is kept, empty optionals and null pointers are left out, and
// keys are matched exactly first, then ignoring case.

#include "platform/core/enum.h"
#include "platform/core/record.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>

namespace mq {

using Json = nlohmann::ordered_json;

template <class T>
void writeJson(Json& j, const T& value);
template <class T>
void readJson(const Json& j, T& value);

namespace detail {

const Json* findKey(const Json& object, std::string_view key);
} // namespace detail

template <class T>
void writeJson(Json& j, const T& value) {
    if constexpr (Record<T>) {
        j = Json::object();
        forEachField(value, [&](std::string_view name, const auto& member) {
            using M = std::decay_t<decltype(member)>;
            if constexpr (IsOptional<M>::value || IsShared<M>::value) {
                // The test comes before j[...] because indexing a missing key inserts a null
                // entry, which would put the empty member in the output after all.
                if (!member) return;
            }
            writeJson(j[std::string(name)], member);
        });
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        // Empty values get here when they are not direct members of a record, for example as
        // vector elements. They become null so that the others keep their positions: {1, empty, 3}
        // is written as [1, null, 3].
        if (value)
            writeJson(j, *value);
        else
            j = nullptr;
    } else if constexpr (IsVector<T>::value) {
        // Set before the loop so that an empty vector is written as [] and not as null; the map
        // branch does the same with {}.
        j = Json::array();
        for (const auto& item : value) {
            Json element;
            writeJson(element, item);
            j.push_back(std::move(element));
        }
    } else if constexpr (IsMap<T>::value) {
        j = Json::object();
        for (const auto& [key, item] : value) writeJson(j[key], item);
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are stored by number, so renaming an enumerator keeps old data readable, while
        // renumbering one changes what that data means.
        j = static_cast<std::underlying_type_t<T>>(value);
    } else {
        j = value;
    }
}

/// Lenient reading: a member of the wrong type keeps its value; numbers convert.
template <class T>
void readJson(const Json& j, T& value) {
    if constexpr (Record<T>) {
        if (!j.is_object()) return;
        forEachField(value, [&](std::string_view name, auto& member) {
            // An absent key leaves the member alone, so defaults set by the record's constructor
            // survive data that lacks the member.
            if (const Json* item = detail::findKey(j, name)) readJson(*item, member);
        });
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null())
            value.reset();
        else {
            // The old content is replaced by a default before reading. An item of the wrong type
            // therefore still leaves the optional filled: an object read into an optional int
            // gives 0.
            value.emplace();
            readJson(j, *value);
        }
    } else if constexpr (IsShared<T>::value) {
        if (j.is_null())
            value.reset();
        else {
            // A new object is made instead of writing through the old pointer, so other holders of
            // the previous one don't see their data change.
            value = std::make_shared<typename T::element_type>();
            readJson(j, *value);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return;
        // An array replaces the old elements and never merges with them. Each element starts from
        // its default, so one that can't be read still takes its place: [1, "x", 3] read into ints
        // gives 1, 0, 3.
        value.clear();
        for (const auto& element : j) {
            value.emplace_back();
            readJson(element, value.back());
        }
    } else if constexpr (IsMap<T>::value) {
        if (!j.is_object()) return;
        value.clear();
        for (auto it = j.begin(); it != j.end(); ++it) readJson(it.value(), value[it.key()]);
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool also counts as arithmetic, so this branch has to come before the arithmetic one to
        // be reached. Here a string leaves the value unchanged.
        if (j.is_boolean())
            value = j.get<bool>();
        else if (j.is_number())
            value = j.get<double>() != 0;
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_number()) value = static_cast<T>(j.get<std::int64_t>());
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Numbers pass through double and are then cast, so 3.9 read into an int gives 3.
        if (j.is_number())
            value = static_cast<T>(j.get<double>());
        else if (j.is_boolean())
            value = static_cast<T>(j.get<bool>());
        else if (j.is_string()) {
            // stod reads a leading number and ignores the rest, so "12px" gives 12. It throws when
            // there is no number or it is out of range, and the member then keeps its value.
            try {
                value = static_cast<T>(std::stod(j.get<std::string>()));
            } catch (...) {}
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Numbers are accepted as text too: 42 becomes "42" and 1.5 becomes "1.5".
        if (j.is_string())
            value = j.get<std::string>();
        else if (j.is_number_integer())
            value = std::to_string(j.get<std::int64_t>());
        else if (j.is_number())
            value = j.dump();
    } else {
        value = j.get<T>();
    }
}

template <class T>
Json toJson(const T& value) {
    Json j;
    writeJson(j, value);
    return j;
}

} // namespace mq

// Use this at global scope, since it specialises templates of mq. Writing text replaces invalid
// UTF-8 instead of throwing. Both readers turn the parser's exceptions off and check for a
// discarded result or a root that is not an object before readJson runs, which is what leaves the
// record untouched on failure. The CBOR reader is strict as well: extra bytes after the value make
// it fail.
#define MQ_RECORD_IMPL(Type)                                                                                           \
    template <>                                                                                                        \
    std::string mq::toJsonText<Type>(const Type& record, bool indented) {                                              \
        return ::mq::toJson(record).dump(indented ? 2 : -1, ' ', false, ::mq::Json::error_handler_t::replace);         \
    }                                                                                                                  \
    template <>                                                                                                        \
    bool mq::fromJsonText<Type>(std::string_view text, Type & record) {                                                \
        auto j = ::mq::Json::parse(text, nullptr, false);                                                              \
        if (j.is_discarded() || !j.is_object()) return false;                                                          \
        ::mq::readJson(j, record);                                                                                     \
        return true;                                                                                                   \
    }                                                                                                                  \
    template <>                                                                                                        \
    std::vector<std::uint8_t> mq::toBinary<Type>(const Type& record) {                                                 \
        return ::mq::Json::to_cbor(::mq::toJson(record));                                                              \
    }                                                                                                                  \
    template <>                                                                                                        \
    bool mq::fromBinary<Type>(const std::vector<std::uint8_t>& bytes, Type& record) {                                  \
        auto j = ::mq::Json::from_cbor(bytes, true, false);                                                            \
        if (j.is_discarded() || !j.is_object()) return false;                                                          \
        ::mq::readJson(j, record);                                                                                     \
        return true;                                                                                                   \
    }
