#pragma once
// The authored squad-point settings: how many batting values count, the divisor of
// the sum, and the attribute growth bands that card levelling uses.

#include "economy/model/card_art.h"
#include "foundation/record_types.h"
#include "platform/core/record.h"

#include <filesystem>
#include <memory>

namespace model {

struct SquadPointModel {
    int numberOfBatsman = 0;
    float dividend = 0;
    List<CardAttributePercentContainer> _CardAttributePercentContainerList;
    MQ_RECORD(SquadPointModel, numberOfBatsman, dividend, _CardAttributePercentContainerList)

    /// content/tables/SquadPoints.json; null (logged) when it does not read.
    static std::shared_ptr<SquadPointModel> load(const std::filesystem::path& contentRoot);
};

} // namespace model
