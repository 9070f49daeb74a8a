// The bookkeeping of a chase's result before it is posted: the user's wins and losses, the net
// win counter with its achievements, the TR milestones, each once, and a cup match's progress.

#include "foundation/player_prefs_plus.h"
#include "foundation/user.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/online/model/wager_bets.h"
#include "modes/online/screens/wager_result.h"
#include "online/social/games_service_ids.h"
#include "online/social/google_play_games.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/device/games_service.h"
#include "tests/platform/storage/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Exercises the bookkeeping of a result directly, without building a result screen, and reads the
// outcome back from the user record, the saved preferences and the games service. SetUp adds the
// service's component, asks for the sign-in, runs one frame and stops the test if the sign-in has
// not gone through, since achievements are read from that service. The cup test follows a match's
// progress through saved preferences, and the last test reads the shipped table of stakes without
// this fixture.
struct WagerAchievements : mq::testing::DataFolderTest {
    mq::World world;
    void SetUp() override {
        DataFolderTest::SetUp();
        world.create("GamesService").addComponent<GoogleAchievements>();
        mq::GamesService::signIn({});
        world.frame(1 / 50.f, false);
        ASSERT_TRUE(mq::GamesService::isSignedIn());
    }
    // Progress is a percentage, so an achievement with only some of its steps made still counts as
    // locked.
    static bool unlocked(const char* id) { return mq::GamesService::achievementPercent(id) >= 100; }
};

} // namespace

TEST_F(WagerAchievements, EightWinsInARowUnlockTheFiveWinRunOnceAndCountEveryWin) {
    model::User user;
    for (int win = 1; win <= 8; ++win) {
        UIScreenWagerResult::UpdateAchievements(user, true, false);
        // Looked at after each win, so an unlock at the fourth win or only at the sixth fails and
        // names the win.
        EXPECT_EQ(unlocked(GPGSIds::achievement_5_wins_in_a_row), win >= 5) << "after win " << win;
    }
    EXPECT_EQ(user.wins, 8);
    EXPECT_EQ(PlayerPrefs::getInt("WINCHALLENGEACHIEVEMENTCOUNT", 0), 8);
    EXPECT_EQ(mq::GamesService::achievementSteps(GPGSIds::achievement_100_matches_won), 8);
    EXPECT_FALSE(unlocked(GPGSIds::achievement_10_wins_in_a_row));

    UIScreenWagerResult::UpdateAchievements(user, false, false);
    // The counter holds net wins and is no strict streak: one loss takes it from 8 to 7, not back
    // to 0.
    EXPECT_EQ(user.loses, 1);
    EXPECT_EQ(PlayerPrefs::getInt("WINCHALLENGEACHIEVEMENTCOUNT", 0), 7) << "a loss takes one off";
}

TEST_F(WagerAchievements, ALossAtZeroStaysAtZeroAndBowlingUnlocksNothing) {
    model::User user;
    UIScreenWagerResult::UpdateAchievements(user, false, false);
    EXPECT_EQ(PlayerPrefs::getInt("WINCHALLENGEACHIEVEMENTCOUNT", 0), 0);
    // Only the last argument differs from the wins in the test above. With it set, five wins still
    // bring the counter to 5, but the five-win achievement stays locked.
    for (int win = 0; win < 5; ++win) UIScreenWagerResult::UpdateAchievements(user, true, true);
    EXPECT_EQ(PlayerPrefs::getInt("WINCHALLENGEACHIEVEMENTCOUNT", 0), 5) << "the counter still moves";
    EXPECT_FALSE(unlocked(GPGSIds::achievement_5_wins_in_a_row));
}

TEST_F(WagerAchievements, TheTRMilestonesReachedUnlockOnceEach) {
    model::User user;
    // 600 lies past three milestones at once, so a single call has to unlock 100, 250 and 500 and
    // stop short of 1000.
    user.experience = 600;
    UIScreenWagerResult::UpdateAchievements(user, true, false);
    EXPECT_TRUE(unlocked(GPGSIds::achievement_team_rating_100));
    EXPECT_TRUE(unlocked(GPGSIds::achievement_team_rating_250));
    EXPECT_TRUE(unlocked(GPGSIds::achievement_team_rating_500));
    EXPECT_FALSE(unlocked(GPGSIds::achievement_team_rating_1000));
    EXPECT_EQ(PlayerPrefs::getInt("TEAM_RATING_500", 0), 1);
}

TEST_F(WagerAchievements, ACupWinOnTheLastChallengeCompletesTheMatchWithItsFinalReward) {
    auto& cup = world.create("Cup").addComponent<model::VAZMatchHandler>();
    // The index counts from 0 while the saved keys count from 1, so match index 1 is kept under
    // MATCH_2. Team 1 goes with team2challenges in the same way, and its three entries set how
    // many wins complete the match.
    cup.matchIndex = 1;
    cup.selectedTeam = 1;
    model::VAzMatch match;
    match.finalrewardcoinamount = 700;
    match.finalrewardcashamount = 3;
    match.team2challenges = std::vector<model::VAZChallenge>(3);
    cup.currentMatch = match;

    EXPECT_FALSE(cup.AdvanceProgress(false)) << "a loss moves nothing";
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_PREF_VAZ_MATCH_2_INDEX", 0), 0);
    EXPECT_FALSE(cup.AdvanceProgress(true));
    EXPECT_FALSE(cup.AdvanceProgress(true)) << "the second of three";
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_PREF_VAZ_MATCH_2_INDEX", 0), 2);
    EXPECT_TRUE(cup.AdvanceProgress(true)) << "the third of three";
    // Completing the match puts the index back to 0. The default is -1 here, so that a saved 0 can
    // be told from a missing key.
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_PREF_VAZ_MATCH_2_INDEX", -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_PREF_VAZ_MATCH_2_CHALLENGE_WON", 0), 1);
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_PREF_VAZ_MATCH_2_COIN_REWARD_CLAIM", 0), 700);
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_PREF_VAZ_MATCH_2_CASH_REWARD_CLAIM", 0), 3);
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_PREF_VAZ_MATCH_1_INDEX", 0), 0) << "the other match is untouched";
}

TEST(WagerBets, TheShippedTableReadsWithItsRulesAndPaysNoMoreThanTheStakesRow) {
    const auto table = model::WagerBetTable::load(MQ_CONTENT_DIR);
    // Checked first because the loop below would pass without testing a single row if the table
    // came back empty.
    ASSERT_GE(table.bets.size(), 6u);
    int free = 0, cash = 0;
    for (const auto& row : table.bets) {
        EXPECT_FALSE(row._ChallengeDifficultyList.empty()) << row.name;
        EXPECT_FALSE(row._ChallengeLengthList.empty()) << row.name;
        // A comparison adds 1 when it is true, so these sums count the rows of each bet type.
        free += row._BetType == BetType::FREE_AD;
        cash += row._BetType == BetType::PREMIUM_CURRENCY;
        if (row._BetType == BetType::PREMIUM_CURRENCY) { EXPECT_EQ(row._PremiumWinAmount, 0) << "won in coins"; }
    }
    EXPECT_EQ(free, 1);
    EXPECT_GE(cash, 1);
    const auto club =
        std::find_if(table.bets.begin(), table.bets.end(), [](const auto& r) { return r.name == "Club"; });
    ASSERT_NE(club, table.bets.end());
    EXPECT_EQ(club->_TierType, Constants::TierType::UNCOMMON);
    EXPECT_EQ(club->_CardCount, 2);
    // A prize is found by the exact stake, coins first and premium currency second. 500 coins
    // bring 950 and 5 of the premium currency bring 1200, while 123 matches no row and gives no
    // value instead of that of a near one.
    EXPECT_EQ(table.prizeForStake(500, 0), 950);
    EXPECT_EQ(table.prizeForStake(0, 5), 1200);
    EXPECT_EQ(table.prizeForStake(123, 0), std::nullopt);
}
