#pragma once
// JsonParser::parseObjectToModel, for .cpp files that already hold parsed JSON (a member
// of a larger reply, say). It pulls in the JSON library, so no header includes it.

#include "foundation/json_parser.h"
#include "platform/core/record_json.h"

namespace parser {

template <mq::Record T>
std::optional<T> JsonParser::parseObjectToModel(const nlohmann::ordered_json& object) {
    if (!object.is_object()) return std::nullopt;
    T model;
    mq::readJson(object, model);
    return model;
}

} // namespace parser
