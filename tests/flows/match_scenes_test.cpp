// A match goes from the toss to its result whether the player skips every cut-scene that
// he may skip or watches every one to its end.

#include "bot_match_steps.h"

TEST(MatchScenes, AMatchReachesItsResultWhetherEveryCutsceneIsSkippedOrNone) {
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "every cut-scene skipped" : "every cut-scene watched");
        playtest::BotPlan plan{flow::kOvers, "medium"};
        plan.skipScenes = skip;
        const flow::Played played = flow::playOneMatch(skip ? 7 : 8, playtest::Skill::Average, plan);
        flow::expectTheLaws(played);
        if (skip)
            EXPECT_GT(played.skips, 0);
        else
            EXPECT_EQ(played.skips, 0);
    }
}
