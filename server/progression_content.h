#pragma once
// The scenario events that the backend publishes, made at start from the content table
// `tables/events/Scenarios.json`: each challenge there is a few figures (the user's innings
// so far, what it must add, its secondary objectives), and here becomes the full record
// that the client plays, with both scorecards drawn from the sides' squad sheets.

#include "modes/events/model/scenario_models.h"
#include "online/model/progression_models.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace model {
struct RootCard;
}

namespace server {

struct ScenarioContent {
    /// In the order of the table.
    std::vector<model::ProgressionEvent> events;
    /// Each event's stages as a new registrant starts them: nothing cleared, no reward claimed.
    std::map<std::string, model::UserProgressionStageResponse> templates;
    std::map<std::string, model::ProgressionChallenge> challenges;

    const model::ProgressionEvent* event(const std::string& id) const;
};

/// The events of the content folder; empty when the table is missing. Throws
/// std::runtime_error naming the challenge when a figure or a side does not hold.
std::shared_ptr<const ScenarioContent> loadScenarioContent(const std::string& contentRoot,
                                                           const model::RootCard& catalogue);

} // namespace server
