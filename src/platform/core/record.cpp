/*
 * Looks up a key in a JSON object, falling back to the first key in the object's order that
 * differs only in case; the result points into that object.
 */
#include "platform/core/record_json.h"

#include <cctype>

namespace mq::detail {

const Json* findKey(const Json& object, std::string_view key) {
    auto exact = object.find(std::string(key));
    if (exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& k = it.key();
        if (k.size() != key.size()) continue;
        bool same = true;
        // tolower is undefined for negative values, hence the casts to unsigned char.
        for (std::size_t i = 0; i < k.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(k[i])) == std::tolower(static_cast<unsigned char>(key[i]));
        if (same) return &*it;
    }
    return nullptr;
}

} // namespace mq::detail
