/*
 * Holds the `MQ_RECORD_IMPL` expansion for the saved match's record.
 */
#include "modes/online/model/exhibition_match_data.h"

#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::ExhibitionMatchData)
