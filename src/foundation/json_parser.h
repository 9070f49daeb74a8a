#pragma once
// JSON conversion of the game's records and the text files shipped with the game.
// Keys are member names exactly, member order is kept, absent members are left out,
// and reading matches keys exactly first, then ignoring case. A record's own .cpp
// instantiates its conversions (MQ_RECORD_IMPL, and MQ_RECORD_LIST_IMPL for the
// records that also travel as bare JSON arrays).

#include "foundation/user.h"
#include "platform/core/record.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parser {

/// A bare JSON array of records, read and written through a one-member record.
template <class T>
struct JsonList {
    std::vector<T> items;
    MQ_RECORD(JsonList, items)
};

class JsonParser {
public:
    /// The record as indented JSON text, absent members left out.
    template <mq::Record T>
    static std::string convertModelToJson(const T& model) {
        return mq::toJsonText(model, true);
    }
    /// A bare JSON array of records, compact.
    template <class T>
    static std::string convertListToJson(const std::vector<T>& list) {
        std::string wrapped = mq::toJsonText(JsonList<T>{list});
        return wrapped.substr(kWrapperHead.size(), wrapped.size() - kWrapperHead.size() - 1);
    }
    /// A record filled from the text; nothing when the text is not a JSON object.
    template <mq::Record T>
    static std::optional<T> parseJsonToModel(std::string_view text) {
        T model;
        if (!mq::fromJsonText(text, model)) return std::nullopt;
        return model;
    }
    /// A record filled from an already parsed JSON value; nothing when it is not an object.
    /// Defined in foundation/json_object.h, which only .cpp files that hold parsed JSON include.
    template <mq::Record T>
    static std::optional<T> parseObjectToModel(const nlohmann::ordered_json& object);
    /// The records of a bare JSON array; nothing when the text is not one.
    template <class T>
    static std::optional<std::vector<T>> parseJsonToList(std::string_view text) {
        std::string wrapped = std::string(kWrapperHead) + std::string(text) + "}";
        JsonList<T> list;
        if (!mq::fromJsonText(wrapped, list) || !isArray(text)) return std::nullopt;
        return std::move(list.items);
    }
    /// The users of the member "user" of a JSON object, in order; nothing when it does not parse.
    static std::optional<std::vector<model::User>> getJsonToUser(std::string_view text);

private:
    static constexpr std::string_view kWrapperHead = "{\"items\":";
    static bool isArray(std::string_view text);
};

/// Text files shipped with the game, by name, under the content folder.
class FileReader {
public:
    explicit FileReader(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}
    /// The whole text of `tables/<name>.json` (a name with its own extension, "playerStats.txt",
    /// as it stands), also kept in JsonFile; nothing when it cannot be read.
    std::optional<std::string> GetJsonFile(std::string_view name);
    std::string JsonFile;

private:
    std::filesystem::path root_;
};

class FileWriter {
public:
    /// Writes the text, replacing the whole file at once; false when it could not be written.
    static bool writeToFile(std::string_view text, const std::filesystem::path& path);
};

/// The whole text of a file; nothing when it cannot be read.
std::optional<std::string> readTextFile(const std::filesystem::path& path);

/// Why a content table did not read, as "path:line: reason": missing, not JSON (with the
/// line of the fault), or not the expected shape.
std::string tableError(const std::filesystem::path& path, const std::optional<std::string>& text,
                       std::string_view expected);

} // namespace parser

#define MQ_RECORD_LIST_IMPL(Type) MQ_RECORD_IMPL(parser::JsonList<Type>)
