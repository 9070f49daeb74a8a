#pragma once
// The TR points that fill the level bar at each user level, expanded at load from a
// few parameters (content/tables/RequiredXP.json): the first level's need grows by a
// percentage per level, rounded. No entry is 0, so readers may divide by any of them.

#include "platform/core/record.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace model {

struct RequiredXpRule {
    int levels = 0;
    int firstLevel = 0;
    float growthPercent = 0;
    int roundTo = 1;
    MQ_RECORD(RequiredXpRule, levels, firstLevel, growthPercent, roundTo)

    /// RequiredXP[level] for levels 0..levels (level 0 as level 1).
    std::vector<int> expand() const;
    static std::optional<RequiredXpRule> load(const std::filesystem::path& contentRoot);
};

} // namespace model
