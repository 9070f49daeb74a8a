// The tally that a chase's and a score innings' results carry: the innings' own figures, and the
// user's totals that they move.

#include "foundation/user.h"
#include "online/model/result_models.h"

#include <gtest/gtest.h>

namespace {

template <class Request>
void expectTally(const char* what) {
    model::User user;
    user.id = "u1";
    user.fours = 10;
    user.sixes = 3;
    user.runs = 99;
    user.superbat = 2;
    Request r;
    model::fillInningsTally(r, user, 4, 2, 41);
    EXPECT_EQ(r.userId, user.id) << what;
    EXPECT_EQ(r.currentFours, 4) << what;
    EXPECT_EQ(r.currentSixes, 2) << what;
    EXPECT_EQ(r.totalRuns, 41) << what;
    EXPECT_EQ(r.fours, 14) << what;
    EXPECT_EQ(r.sixes, 5) << what;
    EXPECT_EQ(r.superbat, 2) << what;
    EXPECT_EQ(user.fours, 14) << what;
    EXPECT_EQ(user.sixes, 5) << what;
    EXPECT_EQ(user.runs, 41) << what;
}

TEST(ResultModels, AChaseAndAScoreInningsCarryTheSameTally) {
    expectTally<model::ChallengeModeResultRequest>("chase");
    expectTally<model::ScoreModeResultRequest>("score innings");
}

} // namespace
