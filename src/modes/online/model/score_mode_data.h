#pragma once
// The score mode's set-up: the batting list the user picks his two openers from
// and the bowlers he faces. The data holder keeps it for the match scene.

#include "foundation/card.h"
#include "platform/core/record.h"

#include <vector>

namespace model {

struct ScoreModeDataContainer {
    std::vector<CardRef> _BatsmanCard;
    std::vector<CardRef> _BowlerCard;

    MQ_RECORD(ScoreModeDataContainer, _BatsmanCard, _BowlerCard)
};

} // namespace model
