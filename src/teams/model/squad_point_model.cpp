/*
 * Reads the squad-point settings table under the content root into a new shared record; a file
 * that cannot be read and text that does not parse both end in one logged error and null.
 */
#include "teams/model/squad_point_model.h"

#include "foundation/json_parser.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::SquadPointModel)

namespace model {

std::shared_ptr<SquadPointModel> SquadPointModel::load(const std::filesystem::path& contentRoot) {
    auto path = contentRoot / "tables/SquadPoints.json";
    auto text = parser::readTextFile(path);
    auto settings = std::make_shared<SquadPointModel>();
    if (!text || !mq::fromJsonText(*text, *settings)) {
        mq::log::error("{}", parser::tableError(path, text, "squad-point settings"));
        return nullptr;
    }
    return settings;
}

} // namespace model
