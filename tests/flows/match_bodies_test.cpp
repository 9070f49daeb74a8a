// Nobody passes through anybody on the field: seeded exhibitions, every cut-scene watched,
// in which at every frame no two players that are seen have trunks, heads or legs inside
// each other (hands may meet). Each pair is told once a sub-state, so that one long fault
// does not hide the others.

#include "bot_match_steps.h"
#include "playtest/body_probe.h"
#include "playtest/match_view.h"

#include <fmt/format.h>

TEST(MatchBodies, NoTwoPlayersPassThroughEachOtherInSeededMatches) {
    constexpr std::size_t kShown = 12;
#if defined(__SANITIZE_ADDRESS__)
    // Ten matches outlast a test's time under the sanitisers: the two that once had bodies
    // touching (a runner grounding his bat by the keeper, the bowler's double in mid-pitch) and one more.
    const std::uint64_t seeds[] = {3, 5, 6};
#else
    const std::uint64_t seeds[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
#endif
    for (std::uint64_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::vector<std::string> faults;
        std::set<std::string> told;
        int frames = 0;
        playtest::BotPlan plan{flow::kOvers, "medium"};
        plan.skipScenes = false;
        const flow::Played played = flow::playOneMatch(seed, playtest::Skill::Average, plan, [&] {
            ++frames;
            for (const auto& b : playtest::readBodiesInEachOther()) {
                const auto view = playtest::readMatch();
                const std::string where = view ? view->subState : "no match";
                if (!told.insert(b.one + "|" + b.other + "|" + where).second) continue;
                faults.push_back(fmt::format("frame {} ({}): {}'s {} of {}", frames, where, b.one, b.parts, b.other));
            }
        });
        flow::expectTheLaws(played);
        std::string shown;
        for (std::size_t i = 0; i < faults.size() && i < kShown; ++i) shown += faults[i] + "\n";
        EXPECT_TRUE(faults.empty()) << faults.size() << " overlaps, the first:\n" << shown;
    }
}
