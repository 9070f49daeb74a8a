// The saved-match cards of the home screen: which side is named first, the scores, and what
// the chasing side needs.

#include "foundation/user.h"
#include "modes/online/screens/saved_match_panel.h"
#include "platform/scene/assets.h"
#include "teams/model/team_data.h"

#include <gtest/gtest.h>

namespace {

/// A 20-over match against the computer: the computer made 150/6, the user is 40/2 after 8 overs.
model::ExhibitionMatchData chase() {
    model::ExhibitionMatchData s;
    s.totalOverMatch = 20;
    s.inningIndex = 1;
    s.isCountryType = true;
    s.isBowlingMode = false;
    s._MatchstadiumName = SceneName::Wankhede_Night;
    s.exhibitionChallangeData.ourCountryType = ExhibitionCountry::India;
    s.exhibitionChallangeData.oppCountryType = ExhibitionCountry::Australia;
    InningData first, second;
    first.TeamRuns = 150;
    first.TeamWickets = 6;
    first.RemainingBalls = 0;
    // The user bowled the first innings and so chases in the second. This flag settles who the
    // chaser is: the player match test flips it alone and the opponent becomes the side that needs
    // the runs.
    first.isBowlingMode = true;
    second.TeamRuns = 40;
    second.TeamWickets = 2;
    // 72 balls left of the 120 in 20 overs means 48 bowled, shown on the card as 8.0.
    second.RemainingBalls = 72;
    // This is the total to pass, not the target itself: winning takes 151, so the side on 40 needs
    // 111.
    second.TotalChallengeRuns = 150;
    s.innings = {first, second};
    return s;
}

} // namespace

TEST(SavedMatchCard, TheChaseNamesTheBattingSideFirstAndWhatItNeeds) {
    // The content root is set before the team tables are asked for. The first-innings test passes
    // its sides in directly and does without it.
    mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
    const auto s = chase();
    const auto card = savedMatchCard(s, vsComputerSides(s, model::TeamTables::shared().get()));
    EXPECT_EQ(card.team1Name, "IND");
    EXPECT_EQ(card.team2Name, "AUS");
    EXPECT_EQ(card.inning1Msg, "40/2 (8.0)");
    EXPECT_EQ(card.inning2Msg, "150/6 (20.0)");
    EXPECT_TRUE(card.secondInningsStarted);
    EXPECT_EQ(card.requiredMsg, "India need 111 runs in 72 balls to win the match");
    EXPECT_EQ(card.totalOvers, 20);
    EXPECT_FALSE(card.flag1.empty());
}

TEST(SavedMatchCard, RainThatShortensTheChaseLeavesTheFirstInningsItsOwnOvers) {
    mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
    auto s = chase();
    s.totalOverMatch = 15;
    s._IS_DLS_Calculation_Apply = true;
    // Each innings carries its own length, apart from the match total that was cut to 15 overs.
    // The first has used 120 - 0 balls, which is 20.0 overs, and the chase 90 - 42 = 48, which is
    // 8.0. Counting the first innings from the match total would show 15.0.
    s.innings[0].TotalChallengeBalls = 120;
    s.innings[1].TotalChallengeBalls = 90;
    s.innings[1].RemainingBalls = 42;
    const auto card = savedMatchCard(s, vsComputerSides(s, model::TeamTables::shared().get()));
    EXPECT_EQ(card.inning1Msg, "40/2 (8.0)");
    EXPECT_EQ(card.inning2Msg, "150/6 (20.0)");
}

TEST(SavedMatchCard, TheFirstInningsShowsOnlyTheBattingSide) {
    auto s = chase();
    // Turns the chase back into a match still in its first innings, so the index, the user's role
    // and the number of innings have to change together. The 78 balls left of 120 then give 42
    // bowled, or 7.0 overs.
    s.inningIndex = 0;
    s.isBowlingMode = true;
    s.innings.resize(1);
    s.innings[0].TeamRuns = 61;
    s.innings[0].TeamWickets = 1;
    s.innings[0].RemainingBalls = 78;
    SavedMatchSides sides{"IND", "AUS", "India", "Australia", "flags/ind", "flags/aus"};
    const auto card = savedMatchCard(s, sides);
    // The user bowled: the computer's side batted and comes first, with its flag.
    EXPECT_EQ(card.team1Name, "AUS");
    EXPECT_EQ(card.flag1, "flags/aus");
    EXPECT_EQ(card.inning1Msg, "61/1 (7.0)");
    EXPECT_FALSE(card.secondInningsStarted);
    EXPECT_TRUE(card.requiredMsg.empty());
}

TEST(SavedMatchCard, APlayerMatchNamesTheSquadsShortAndTheChaserInFull) {
    struct Case {
        const char* name;
        const char* shortName;
    };
    // Names are cut to three characters and put in capitals, a shorter one stays whole and an
    // empty one gives the fallback. The last name shows that the cut counts characters and not
    // bytes, with the vowel sign counted as one.
    for (const Case c : {Case{"Jo", "JO"}, Case{"rahul", "RAH"}, Case{"", "GUE"}, Case{"मीराबाई", "मीर"}})
        EXPECT_EQ(shortSideName(c.name, "GUE"), c.shortName);

    auto s = chase();
    s.exhibitionChallangeData.isPvPMatch = true;
    s.exhibitionChallangeData.oppTeamName = "Thunderbolts";
    model::User user;
    user.username = "Meera";
    // With null as the last argument, the opponent's name comes from the one kept in the saved
    // match.
    auto sides = vsPlayerSides(s, &user, nullptr);
    EXPECT_EQ(sides.userShort, "MEE");
    EXPECT_EQ(sides.oppShort, "THU");
    EXPECT_EQ(savedMatchCard(s, sides).requiredMsg, "Meera need 111 runs in 72 balls to win the match");
    // The opponent chases when the user batted first; a player without a name is the guest.
    s.innings[0].isBowlingMode = false;
    EXPECT_EQ(savedMatchCard(s, sides).requiredMsg, "Thunderbolts need 111 runs in 72 balls to win the match");
    user.username = "";
    EXPECT_EQ(vsPlayerSides(s, &user, nullptr).userFull, "Guest");
}
