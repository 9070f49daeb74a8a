#pragma once
// What the game reports to the games service, as its own views list it
// (content/tables/social/GamesService.json): the leaderboards and the achievements, each
// with its title; an incremental achievement also has the steps that unlock it.

#include "platform/core/record.h"

#include <filesystem>
#include <string>
#include <vector>

namespace model {

struct GamesServiceEntry {
    std::string id;
    /// A key of strings/ ("@gs_sixes").
    std::string title;
    /// Steps that unlock an incremental achievement; 0 for one that unlocks at once.
    int steps = 0;
    MQ_RECORD(GamesServiceEntry, id, title, steps)
};

struct GamesServiceCatalogue {
    std::vector<GamesServiceEntry> leaderboards;
    std::vector<GamesServiceEntry> achievements;
    MQ_RECORD(GamesServiceCatalogue, leaderboards, achievements)

    /// The table under the content root; empty lists when it is missing or does not read.
    static GamesServiceCatalogue load(const std::filesystem::path& contentRoot);
};

} // namespace model
