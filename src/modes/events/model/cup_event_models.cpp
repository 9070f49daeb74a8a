#include "modes/events/model/cup_event_models.h"

#include "foundation/json_parser.h"
#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::IPLT20DataContainer)
MQ_RECORD_LIST_IMPL(model::IPLT20DataContainer)
MQ_RECORD_IMPL(model::VAZTeamDataContainer)

namespace model {

std::string lineupText(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += id + "|";
    return text;
}

std::vector<std::string> lineupIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        ids.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return ids;
}

} // namespace model
