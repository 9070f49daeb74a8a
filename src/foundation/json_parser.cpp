/*
 * Turns JSON text into the game's records, and reads and writes whole text files. The record
 * macros instantiate the conversions that the JsonParser templates call, including the list form
 * behind parseJsonToList. FileReader loads content tables through readTextFile, tableError words
 * the reason when one does not read, and FileWriter replaces a file by way of a temporary one.
 */
#include "foundation/json_parser.h"

#include "foundation/application_config.h"

#include "platform/core/log.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

MQ_RECORD_IMPL(model::Card)
MQ_RECORD_LIST_IMPL(model::Card)
MQ_RECORD_LIST_IMPL(std::shared_ptr<model::Card>)
MQ_RECORD_IMPL(model::Deck)
MQ_RECORD_IMPL(model::RootCard)
MQ_RECORD_IMPL(model::User)
MQ_RECORD_IMPL(model::UserCard)
MQ_RECORD_IMPL(model::UserResponse)
MQ_RECORD_IMPL(model::TournamentData)
MQ_RECORD_IMPL(model::CustomAppearancePattern)
MQ_RECORD_LIST_IMPL(std::string)
MQ_RECORD_IMPL(model::ApplicationConfig)
MQ_RECORD_IMPL(model::ApplicationConfig::AdServer)
MQ_RECORD_IMPL(model::ApplicationConfig::ScoreAds)

namespace parser {

// Wrapping any JSON value gives a valid object, so parseJsonToList needs this look at the first
// non-space character; blank text gives false.
bool JsonParser::isArray(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return c == '[';
    return false;
}

std::optional<std::vector<model::User>> JsonParser::getJsonToUser(std::string_view text) {
    model::UserResponse response;
    if (!mq::fromJsonText(text, response) || !response.user) return std::nullopt;
    std::vector<model::User> users;
    // A null entry becomes a default User, so the indexes still match the JSON array.
    for (const auto& user : *response.user) users.push_back(user ? *user : model::User{});
    return users;
}

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> FileReader::GetJsonFile(std::string_view name) {
    std::filesystem::path file(name);
    if (!file.has_extension()) file += ".json";
    const auto path = root_ / "tables" / file;
    auto text = readTextFile(path);
    if (!text) {
        mq::log::error("{}: cannot be read", path.string());
        return std::nullopt;
    }
    // Reached only after a good read: a failed call leaves the earlier text in JsonFile.
    JsonFile = *text;
    return text;
}

std::string tableError(const std::filesystem::path& path, const std::optional<std::string>& text,
                       std::string_view expected) {
    if (!text) return path.string() + ":1: cannot be read";
    try {
        const auto parsed = mq::Json::parse(*text);
        if (parsed.is_discarded()) return path.string() + ":1: not valid JSON";
    } catch (const mq::Json::parse_error& e) {
        // The reported byte can lie past the last character, hence the cap. If the text is a
        // brace, a newline and an x, with the fault at byte 3, one newline is counted and the line
        // is 2.
        const auto end = std::min<std::size_t>(e.byte, text->size());
        const auto line = 1 + std::count(text->begin(), text->begin() + static_cast<std::ptrdiff_t>(end), '\n');
        return path.string() + ":" + std::to_string(line) + ": not valid JSON";
    }
    return path.string() + ":1: not " + std::string(expected);
}

bool FileWriter::writeToFile(std::string_view text, const std::filesystem::path& path) {
    std::error_code ec;
    // An error here is not returned on its own; without the folder, opening the temporary file
    // fails.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    auto temporary = path;
    temporary += ".tmp";
    {
        // The block closes the stream before the rename, and until then the old file is untouched.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::filesystem::remove(temporary, ec);
    return !ec;
}

} // namespace parser
