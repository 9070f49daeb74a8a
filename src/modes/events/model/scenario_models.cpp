/*
 * Instantiates the record code of four scenario types and derives an event's display name and
 * registration price.
 */
#include "modes/events/model/scenario_models.h"

#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::ProgressionChallenge)
MQ_RECORD_IMPL(model::ProgressionEventsBaseResponse)
MQ_RECORD_IMPL(model::ProgressionEventStatus)
MQ_RECORD_IMPL(model::Scorecard)

namespace model {

std::pair<std::string, std::string> eventNameAndYear(const std::string& eventname) {
    const auto bar = eventname.find('_');
    if (bar == std::string::npos) return {"NA", "NA"};
    const auto next = eventname.find('_', bar + 1);
    // A second "_" ends the year: "ashes_2019_x" has bar 5 and next 10, so 4 characters, "2019",
    // are taken.
    return {eventname.substr(0, bar), eventname.substr(bar + 1, next == std::string::npos ? next : next - bar - 1)};
}

EventPrice registrationPrice(const ProgressionEvent& event) {
    if (event.coinsrequired > 0) return {event.coinsrequired, 0};
    if (event.cashrequired > 0) return {0, event.cashrequired};
    return {};
}

} // namespace model
