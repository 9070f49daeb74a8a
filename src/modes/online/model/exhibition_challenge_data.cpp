/*
 * Derives a tournament match's save path afresh from tournament type and slot index, without
 * reading the stored `_TournamentMatchFilePath`.
 */
#include "modes/online/model/exhibition_challenge_data.h"

#include "foundation/constants.h"
#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::ExhibitionChallengeData)

namespace model {
std::string ExhibitionChallengeData::TournamentMatchFilePath() const {
    return Constants::GetTournamnent_Match_Path(static_cast<int>(_TournamentType), _CurrTournamnetSaveIndex);
}
} // namespace model
