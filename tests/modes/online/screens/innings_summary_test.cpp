// The innings summary: who makes the best four.

#include "ui/match/innings_summary.h"

#include <gtest/gtest.h>

namespace {

// Checks how the best batsmen and bowlers are picked from lists built by two small helpers, with
// the card index as the mark by which a player is recognised in the result.
BatsmanScoreContainer batsman(int card, int runs, int balls = 0) {
    BatsmanScoreContainer b;
    b.cardIndex = card;
    b.run = runs;
    b.ball = balls;
    return b;
}

BowlerContainer bowler(int card, int wickets, int runs = 0, int balls = 0) {
    BowlerContainer b;
    b.cardIndex = card;
    b.wickets = wickets;
    b.runs = runs;
    b.balls = balls;
    return b;
}

} // namespace

TEST(InningsSummary, TheBestFourComeFirstAndEqualFiguresKeepTheirOrder) {
    const auto best = UIExhibitionMatchSummery::BestBatsmen(
        {batsman(0, 10), batsman(1, 30), batsman(2, 10), batsman(3, 50), batsman(4, 30), batsman(5, 2)});
    ASSERT_EQ(best.size(), 4u);
    // By runs: card 3 has 50, cards 1 and 4 tie on 30 and stay in input order, and the last place
    // goes to card 0, which stands before card 2 with the same 10.
    const int batting[] = {3, 1, 4, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(best[i].cardIndex, batting[i]) << "place " << i;

    const auto bowlers = UIExhibitionMatchSummery::BestBowlers({bowler(7, 1), bowler(8, 3), bowler(9, 1)});
    ASSERT_EQ(bowlers.size(), 3u) << "a short list stays whole";
    EXPECT_EQ(bowlers[0].cardIndex, 8);
    EXPECT_EQ(bowlers[1].cardIndex, 7);
    EXPECT_EQ(bowlers[2].cardIndex, 9);

    // No wickets yet: the two who have bowled come before those who have not.
    const auto early = UIExhibitionMatchSummery::BestBowlers(
        {bowler(0, 0), bowler(1, 0), bowler(2, 0), bowler(8, 0, 7, 6), bowler(9, 0, 0, 2)});
    // Cards 8 and 9 have bowled 6 and 2 balls and move ahead; the two places left go to the first
    // of the others in the input, 0 and 1.
    const int order[] = {8, 9, 0, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(early[i].cardIndex, order[i]) << "place " << i;
}
