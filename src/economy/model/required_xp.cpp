/*
 * Loads the experience rule and expands it into a table indexed by level, refusing a rule without
 * a positive level count and first need.
 */
#include "economy/model/required_xp.h"

#include "foundation/json_parser.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <cmath>

MQ_RECORD_IMPL(model::RequiredXpRule)

namespace model {

std::vector<int> RequiredXpRule::expand() const {
    std::vector<int> table;
    const int step = std::max(1, roundTo);
    double need = std::max(1, firstLevel);
    for (int level = 0; level <= levels; ++level) {
        // Growth runs on the unrounded need, so rounding errors do not add up. With step 50, a
        // need of 133.1 becomes 150, and 10 becomes 50 instead of 0.
        const int rounded = std::max(step, static_cast<int>(std::lround(need / step)) * step);
        table.push_back(rounded);
        if (level >= 1) need *= 1.0 + growthPercent / 100.0;
    }
    return table;
}

std::optional<RequiredXpRule> RequiredXpRule::load(const std::filesystem::path& contentRoot) {
    auto path = contentRoot / "tables/RequiredXP.json";
    auto text = parser::readTextFile(path);
    RequiredXpRule rule;
    if (!text || !mq::fromJsonText(*text, rule) || rule.levels <= 0 || rule.firstLevel <= 0) {
        mq::log::error("{}", parser::tableError(path, text, "a required-experience rule"));
        return std::nullopt;
    }
    return rule;
}

} // namespace model
