#include "modes/events/model/scenario_models.h"

#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::ProgressionChallenge)
MQ_RECORD_IMPL(model::ProgressionEventsBaseResponse)
MQ_RECORD_IMPL(model::ProgressionEventStatus)
MQ_RECORD_IMPL(model::Scorecard)
