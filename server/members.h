#pragma once
// How the backend reads the members of a request body. The records' own reading is
// lenient (a member of the wrong type keeps its value, numbers and texts convert);
// these checks come first where a request must not be taken on such a reading: a
// member whose JSON type its record cannot hold is answered 400. Include only in .cpp
// files.

#include "routes.h"

#include "platform/core/record_json.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace server {

/// Whether a member of type T can hold this JSON value as it stands: a record an object
/// whose members fit, a list an array, a text a string, a whole number an integer within
/// its range, a flag a boolean (or 0 and 1), and null what may be absent. When it cannot,
/// `path` names the member that does not fit.
template <class T>
bool holds(const mq::Json& j, std::string& path) {
    if constexpr (mq::Record<T>) {
        if (!j.is_object()) return false;
        bool fits = true;
        T probe{};
        mq::forEachField(probe, [&](std::string_view name, auto& member) {
            using M = std::decay_t<decltype(member)>;
            if (!fits) return;
            if (const mq::Json* item = mq::detail::findKey(j, name); item && !holds<M>(*item, path)) {
                path = path.empty() ? std::string(name) : std::string(name) + "." + path;
                fits = false;
            }
        });
        return fits;
    } else if constexpr (mq::IsOptional<T>::value) {
        return j.is_null() || holds<typename T::value_type>(j, path);
    } else if constexpr (mq::IsShared<T>::value) {
        return j.is_null() || holds<typename T::element_type>(j, path);
    } else if constexpr (mq::IsVector<T>::value) {
        if (!j.is_array()) return false;
        for (const auto& element : j)
            if (!holds<typename T::value_type>(element, path)) return false;
        return true;
    } else if constexpr (mq::IsMap<T>::value) {
        if (!j.is_object()) return false;
        for (const auto& item : j)
            if (!holds<typename T::mapped_type>(item, path)) return false;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return j.is_boolean() || (j.is_number_integer() && (j.get<std::int64_t>() == 0 || j.get<std::int64_t>() == 1));
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        using N = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        if (!j.is_number()) return false;
        const double value = j.get<double>();
        return value == std::floor(value) && value >= static_cast<double>(std::numeric_limits<N>::lowest()) &&
               value <= static_cast<double>(std::numeric_limits<N>::max());
    } else if constexpr (std::is_floating_point_v<T>) {
        return j.is_number() && std::isfinite(j.get<double>()) &&
               std::fabs(j.get<double>()) <= static_cast<double>(std::numeric_limits<T>::max());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return j.is_string();
    } else {
        return true;
    }
}

/// The body as a JSON object; 400 when it is not one.
mq::Json bodyObject(const Request& request);

/// 400 unless every member of the body can hold what was sent for it.
template <mq::Record T>
void refuseMistypedMembers(const mq::Json& body) {
    std::string path;
    if (!holds<T>(body, path)) throw HttpError(status::kBadRequest, "the member " + path + " has the wrong type");
}

} // namespace server
