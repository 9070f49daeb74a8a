/*
 * Reads the games service table from its JSON file into a catalogue, logging an error and giving
 * an empty one on failure.
 */
#include "online/social/games_service_catalogue.h"

#include "platform/core/log.h"
#include "platform/core/record_json.h"

#include <fstream>
#include <sstream>

MQ_RECORD_IMPL(model::GamesServiceEntry)
MQ_RECORD_IMPL(model::GamesServiceCatalogue)

namespace model {

GamesServiceCatalogue GamesServiceCatalogue::load(const std::filesystem::path& contentRoot) {
    GamesServiceCatalogue catalogue;
    const std::filesystem::path file = contentRoot / "tables" / "social" / "GamesService.json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    if (!in || !mq::fromJsonText(text.str(), catalogue)) {
        mq::log::error("{} is missing or unreadable", file.string());
        // A fresh value, not `catalogue`, so nothing a failed parse had already filled in gets
        // out.
        return {};
    }
    return catalogue;
}

} // namespace model
