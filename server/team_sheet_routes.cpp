// The published team sheets: a version file and one text per country sheet, named
// as the country table names them, with the squad files of the content folder as
// their text.

#include "routes.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace server {

namespace {

constexpr const char* kFolder = "/wp-content/uploads/KWB/ExhibitionTeamData/";
/// The published set's version; raised when the sheets change.
constexpr const char* kPublishedVersion = "1";

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Reply text(std::string body) {
    Reply reply;
    reply.body = std::move(body);
    reply.contentType = "text/plain";
    return reply;
}

Reply version(Context&, const Request&) { return text(kPublishedVersion); }

Reply sheet(Context& ctx, const Request& request) {
    const std::string& name = request.captures.at(0);
    const std::filesystem::path tables = std::filesystem::path(ctx.contentRoot) / "tables";
    auto teams = readFile(tables / "Teams.json");
    if (!teams) throw DatabaseError("no team table in the content folder");
    auto table = nlohmann::json::parse(*teams, nullptr, false);
    const auto* countries = table.is_object() && table.contains("countries") ? &table["countries"] : nullptr;
    if (countries && countries->contains("countryData") && (*countries)["countryData"].is_array())
        for (const auto& country : (*countries)["countryData"])
            if (country.value("jsonFilePath", "") == name) {
                // The file names come from our own table, never from the request.
                if (auto body = readFile(tables / (country.value("jsonFile", "") + ".json"))) return text(*body);
                break;
            }
    throw HttpError(status::kNotFound, "no such team sheet");
}

} // namespace

void addTeamSheetRoutes(Routes& routes) {
    routes.push_back({Verb::Get, std::string(kFolder) + "Version\\.txt", version});
    routes.push_back({Verb::Get, std::string(kFolder) + "([A-Za-z0-9_]+)\\.txt", sheet});
}

} // namespace server
