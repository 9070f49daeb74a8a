/*
 * Plays the end of a tournament match without playing its balls: the innings are filled in by
 * hand, then the handler writes the result into the tournament, or the game decision state runs
 * its closing scenes. SetUp() builds the decks, the two sides and a league of three fixtures, and
 * play() makes one of them the current match. Presentation and TournamentProgress calls are
 * replaced by lambdas that record what was asked for. Much of the outcome travels through static
 * Constants, so each test sets the ones it depends on before it triggers the step under test.
 */
#include "match_fixture.h"

#include "match/engine/match_actions.h"
#include "modes/tournaments/model/tournament_records.h"

using Club = ExhibitionTournamentClubTeams;
using Fixture = model::MatchData_IPLTOURNAMENT;
using Result = Constants::ExhibitionResultType;

namespace {
/// Cards with ids, as the catalogue gives them.
std::vector<model::CardRef> namedSide(const std::string& prefix) {
    auto cards = side(prefix);
    // The statistics are matched by id, so the ids must equal the strings given to stat(): card 0
    // of the prefix Opp has to be found as Opp0.
    for (auto& c : cards) c->id = c->name;
    return cards;
}

model::StatsData stat(const std::string& id) { return {id, 0}; }

void batted(BatsmanScoreContainer& b, int runs, int fours, int sixes) {
    b.run = runs;
    b.numberOfFours = fours;
    b.numberOfSixes = sixes;
}

/// A tournament match of the user's Delhi against Mumbai, its innings already stored: the
/// user batted first and made 150 for 4 in 116 balls of 20 overs; the computer chased to
/// 151 for 6 in 102 balls.
class TournamentMatch : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
        Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
        Gamedata& g = newInnings(120, 0);
        g.userDeckList = namedSide("User");
        container->opponentResponse->opponent->opponentDeck = namedSide("Opp");
        auto setup = g.exhibitionChallengeData;
        setup->_ExhibitionType = ExhibitionType::TOURNAMENT;
        setup->_TournamentType = TournamentType::VAZ_Round_Robin;
        setup->_TournamentUserTeamName = Club::VAZ_DELHI;
        setup->_TournamentOppTeamName = Club::VAZ_MUMBAI;
        container->exhibitionData = setup;
        container->_CurrTournamentType = TournamentType::VAZ_Round_Robin;
        auto sides = std::make_shared<model::TournamentDataContainer>();
        sides->_TournamentUserTeam.emplace();
        sides->_TournamentUserTeam->clubType = Club::VAZ_DELHI;
        sides->_TournamentUserTeam->name = "Delhi";
        sides->_TournamentOppTeam.emplace();
        sides->_TournamentOppTeam->clubType = Club::VAZ_MUMBAI;
        sides->_TournamentOppTeam->name = "Mumbai";
        container->_TournamentDataContainer_Ref = sides;

        league = std::make_shared<model::TornamentData_IPLTOURNAMENT>();
        league->_IsStatInitiated = true;
        // Two players of the computer's side and one who is not in the match. Everyone starts from
        // 0, so a figure that appears later can only come from the match written, and Elsewhere
        // has to stay at 0.
        league->MostRuns = std::vector{stat("Opp0"), stat("Opp1"), stat("Elsewhere")};
        league->MostFours = std::vector{stat("Opp0"), stat("Opp1"), stat("Elsewhere")};
        league->MostSixes = std::vector{stat("Opp0"), stat("Opp1"), stat("Elsewhere")};
        // Opp8 is the computer's bowler who gets wickets in play(), at index 8 of the first
        // innings.
        league->MostWickets = std::vector{stat("Opp8"), stat("Elsewhere")};
        league->_MatchDataList = std::vector<Fixture>(3);
        for (int i = 0; i < 3; ++i) {
            // All three fixtures pair the same clubs, so the clubs cannot tell them apart and the
            // ids have to. The winner starts as Kolkata, which plays in none of them: a result
            // that was written is then easy to tell from one left alone.
            Fixture& f = (*league->_MatchDataList)[i];
            f._Id = "fixture" + std::to_string(i);
            f._CLUB_Team_1 = Club::VAZ_DELHI;
            f._CLUB_Team_2 = Club::VAZ_MUMBAI;
            f._WinnerTeam = Club::VAZ_KOLKATA;
        }
        (*league->_MatchDataList)[0]._CurrPlayStatus = Fixture::PlayStatus::PLAYED;
        container->_Curr_TornamentData_IPLTOURNAMENT = league;
        // Has to come last, since it copies fixture 1 out of the league and lets the handler mark
        // it through the container filled above.
        play(1);
    }

    Fixture& fixture(int i) { return (*league->_MatchDataList)[i]; }

    /// Starts the user's fixture i: its first save marks it as played now, then the innings are stored.
    void play(int i) {
        // The container gets a copy, not a pointer into the list. The handler therefore has two
        // objects to keep in step, and the checks below look at both.
        container->_Curr_TornamentData_Match = std::make_shared<Fixture>(fixture(i));
        // The first save belongs to the first innings; the index moves to 1 at the end of this
        // method, where a finished match stands.
        Constants::INNING_INDEX = 0;
        handler->UpdateCurrentState(*controller, false);
        EXPECT_EQ(container->_Curr_TornamentData_Match->_CurrPlayStatus, Fixture::PlayStatus::PLAYING);
        EXPECT_EQ(fixture(i)._CurrPlayStatus, Fixture::PlayStatus::PLAYING) << "the tournament's own entry too";
        model::ExhibitionMatchData& s = *handler->exhibitionMatchData();
        InningData& first = s.innings[0];
        first.isBowlingMode = false;
        first.TeamRuns = 150;
        first.TeamWickets = 4;
        first.TotalChallengeBalls = 120;
        // Balls bowled are derived from what remains: 120 - 4 = 116 here, and 120 - 18 = 102 in
        // the second innings.
        first.RemainingBalls = 4;
        InningData& second = s.innings[1];
        second.isBowlingMode = true;
        second.TeamRuns = 151;
        second.TeamWickets = 6;
        second.TotalChallengeBalls = 120;
        second.RemainingBalls = 18;
        for (InningData* innings : {&first, &second}) {
            // Gives every player of both sides an empty row, so the indexes below exist and a
            // second call of play() starts again from zero.
            innings->batsmanContainerList.assign(kPlayersInSide, {});
            innings->bowlerContainerList.assign(kPlayersInSide, {});
        }
        // The user's batsmen in the first innings, his bowlers in the second, and the computer's the other way.
        batted(first.batsmanContainerList[0], 70, 6, 2);
        batted(first.batsmanContainerList[3], 12, 1, 0);
        // Wickets belong to the side in the field, so these 3 are the computer's, while the 2 and
        // 4 below are the user's. Index 8 is used on one side only, which exposes a mix-up of the
        // two innings.
        first.bowlerContainerList[8].wickets = 3;
        batted(second.batsmanContainerList[0], 44, 5, 1);
        second.bowlerContainerList[9].wickets = 2;
        second.bowlerContainerList[0].wickets = 4;
        Constants::INNING_INDEX = 1;
        Constants::IS_BOWLING_MODE = true;
    }

    std::shared_ptr<model::TornamentData_IPLTOURNAMENT> league;
};
} // namespace

// The fixture gets its result and both innings, the user's eleven its rows (appended in deck
// order by the first match, increased in place by the next), the computer's players the
// leader lists, and the tournament is simulated on and saved.
TEST_F(TournamentMatch, AFinishedMatchIsWrittenIntoItsTournament) {
    int simulated = 0;
    // Replaced by a counter, so no other fixture is simulated and the statuses checked below come
    // from this match alone.
    TournamentProgress::shared().simulateNextMatches = [&] { ++simulated; };
    Constants::EXHIBITION_MATCH_WON = static_cast<int>(Result::LOSE);
    handler->OnTournamentMatchComplete();

    const Fixture& m = fixture(1);
    EXPECT_EQ(m._CurrPlayStatus, Fixture::PlayStatus::PLAYED);
    EXPECT_EQ(m._WinnerTeam, Club::VAZ_MUMBAI);
    EXPECT_FALSE(m._IsMatchTie);
    EXPECT_EQ(m._FirstInningTeam, Club::VAZ_DELHI);
    EXPECT_EQ(m._Inning1_Run, 150);
    EXPECT_EQ(m._Inning1_Ball, 116);
    EXPECT_EQ(m._Inning1_Wicket, 4);
    EXPECT_EQ(m._Inning2_Run, 151);
    EXPECT_EQ(m._Inning2_Ball, 102);
    EXPECT_EQ(m._Inning2_Wicket, 6);
    // Same clubs as the match just finished, but another id: it must not be touched.
    EXPECT_EQ(fixture(2)._CurrPlayStatus, Fixture::PlayStatus::NOT_PLAYED);
    EXPECT_EQ(container->_Curr_TornamentData_Match->_CurrPlayStatus, Fixture::PlayStatus::PLAYED);
    EXPECT_EQ(simulated, 1);

    const auto& users = *league->UserTeamList;
    ASSERT_EQ(users.size(), 11u);
    for (int k = 0; k < kPlayersInSide; ++k) EXPECT_EQ(users[k].id, "User" + std::to_string(k));
    // Player 0's row joins two innings: the runs, fours and sixes of the first, which he batted,
    // and the wickets of the second, which he bowled.
    EXPECT_EQ(users[0].runs, 70);
    EXPECT_EQ(users[0].fours, 6);
    EXPECT_EQ(users[0].sixes, 2);
    EXPECT_EQ(users[0].wickets, 4) << "his wickets are those of the innings he bowled";
    EXPECT_EQ(users[9].wickets, 2);
    EXPECT_EQ(users[8].wickets, 0) << "the computer's bowler 8 is not the user's";
    EXPECT_EQ(users[3].runs, 12);
    const auto& runs = *league->MostRuns;
    EXPECT_EQ(runs[0].stat, 44);
    EXPECT_EQ((*league->MostFours)[0].stat, 5);
    EXPECT_EQ((*league->MostSixes)[0].stat, 1);
    EXPECT_EQ(runs[2].stat, 0) << "a player not in this match";
    EXPECT_EQ((*league->MostWickets)[0].stat, 3);

    // Asks for the tournament by its type instead of looking at league, so the result has to have
    // been saved and not just set on the object in memory.
    auto saved = Constants::GetTournament<model::TornamentData_IPLTOURNAMENT>(
        static_cast<int>(TournamentType::VAZ_Round_Robin), 0);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved->_MatchDataList)[1]._CurrPlayStatus, Fixture::PlayStatus::PLAYED);
    EXPECT_EQ((*saved->_MatchDataList)[1]._Inning2_Ball, 102);

    // Stores the same figures for another fixture, so each total should exactly double: 70 + 70 =
    // 140 for User0 and 44 + 44 = 88 for Opp0.
    play(2);
    // The totals still read 150 against 151, yet Delhi is expected to win: the winner follows this
    // constant and is not worked out from the runs.
    Constants::EXHIBITION_MATCH_WON = static_cast<int>(Result::WIN);
    handler->OnTournamentMatchComplete();
    EXPECT_EQ(fixture(2)._WinnerTeam, Club::VAZ_DELHI);
    ASSERT_EQ(league->UserTeamList->size(), 11u) << "the next match adds to the same rows";
    EXPECT_EQ((*league->UserTeamList)[0].runs, 140);
    EXPECT_EQ((*league->MostRuns)[0].stat, 88);
}

// A tie keeps a league fixture's winner and asks the table for a knock-out's; a tournament
// begun before statistics were kept gets its result and no statistics; an exhibition is
// not a tournament's.
TEST_F(TournamentMatch, TiesStatisticsAndExhibitions) {
    // Returns the second club so that a knock-out tie ends with Mumbai, which differs both from
    // the Kolkata already stored and from the user's own Delhi.
    TournamentProgress::shared().tieWinner = [](Club, Club second) { return second; };
    struct Case {
        const char* name;
        bool eliminator;
        bool statistics;
        ExhibitionType type;
        Fixture::PlayStatus status;
        Club winner;
        bool tie;
    };
    // Kolkata as the expected winner means the field was left alone. The exhibition row ends in a
    // tie as well, but nothing of it may reach the fixture, not even the tie flag.
    const Case cases[] = {
        {"league tie", false, true, ExhibitionType::TOURNAMENT, Fixture::PlayStatus::PLAYED, Club::VAZ_KOLKATA, true},
        {"knock-out tie", true, true, ExhibitionType::TOURNAMENT, Fixture::PlayStatus::PLAYED, Club::VAZ_MUMBAI, true},
        {"no statistics", false, false, ExhibitionType::TOURNAMENT, Fixture::PlayStatus::PLAYED, Club::VAZ_KOLKATA,
         true},
        {"exhibition", false, true, ExhibitionType::NORMAL, Fixture::PlayStatus::NOT_PLAYED, Club::VAZ_KOLKATA, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before wrote, and the PLAYING mark from SetUp(). The id must be put
        // back at once, or the handler could not match this entry with the current match.
        fixture(1) = Fixture{};
        fixture(1)._Id = "fixture1";
        fixture(1)._CLUB_Team_1 = Club::VAZ_DELHI;
        fixture(1)._CLUB_Team_2 = Club::VAZ_MUMBAI;
        fixture(1)._WinnerTeam = Club::VAZ_KOLKATA;
        // Set on the list's entry only; the container's copy of the match dates from SetUp() and
        // is not refreshed between cases.
        fixture(1)._IsElimanatorMatch = c.eliminator;
        league->_IsStatInitiated = c.statistics;
        // An empty list rather than none, so its size can be read below even in the cases that
        // write no rows.
        league->UserTeamList = std::vector<model::UserStatData>{};
        container->exhibitionData->_ExhibitionType = c.type;
        Constants::EXHIBITION_MATCH_WON = static_cast<int>(Result::TIE);
        handler->OnTournamentMatchComplete();
        EXPECT_EQ(fixture(1)._CurrPlayStatus, c.status);
        EXPECT_EQ(fixture(1)._WinnerTeam, c.winner);
        EXPECT_EQ(fixture(1)._IsMatchTie, c.tie);
        const bool statsKept = c.statistics && c.type == ExhibitionType::TOURNAMENT;
        EXPECT_EQ(league->UserTeamList->size(), statsKept ? 11u : 0u);
    }
}

// A cup-form tournament keeps statistics always, and its fixture is found the same way.
TEST_F(TournamentMatch, ACupMatchIsWrittenIntoTheCup) {
    // The cup takes copies of the league's lists, with fixture 1 still marked PLAYING. Its
    // UserTeamList is left unset, so the handler has to create it before adding the eleven rows.
    auto cup = std::make_shared<model::TornamentData_WC2019>();
    cup->_MatchDataList = league->_MatchDataList;
    cup->MostRuns = league->MostRuns;
    cup->MostFours = league->MostFours;
    cup->MostSixes = league->MostSixes;
    cup->MostWickets = league->MostWickets;
    // With the league gone from the container, the result can land only in the cup.
    container->_Curr_TornamentData_IPLTOURNAMENT.reset();
    container->_Curr_Tournament_WorldCup = cup;
    container->_CurrTournamentType = TournamentType::WC_2019;
    Constants::EXHIBITION_MATCH_WON = static_cast<int>(Result::WIN);
    handler->OnTournamentMatchComplete();
    const Fixture& m = (*cup->_MatchDataList)[1];
    EXPECT_EQ(m._CurrPlayStatus, Fixture::PlayStatus::PLAYED);
    EXPECT_EQ(m._WinnerTeam, Club::VAZ_DELHI);
    ASSERT_TRUE(cup->UserTeamList);
    EXPECT_EQ(cup->UserTeamList->size(), 11u);
    EXPECT_EQ((*cup->MostRuns)[0].stat, 44);
}

// After the second innings' scoreboard: a silver or gold is celebrated with its cut-scene, the
// winners dressed, a paid tournament's gold with the victory thanks and, while its reward is
// not the user's, the cup's popup; other ends go straight to the result screen.
TEST_F(TournamentMatch, TheMatchEndsWithItsTrophy) {
    using T = TournamnetTrophyType;
    using C = CutsceneType;
    struct Case {
        const char* name;
        T trophy;
        bool paid;
        bool rewardOwned;
        std::vector<C> cutscenes;
        bool popup;
    };
    const Case cases[] = {
        {"paid gold",
         T::GOLD,
         true,
         false,
         {C::EVENT_109_ASIA_CUP_Winning_Celbration_90, C::EVENT_110_Victory_Thanks_97, C::PLAYER_SELECTION},
         true},
        {"paid gold, reward owned",
         T::GOLD,
         true,
         true,
         {C::EVENT_109_ASIA_CUP_Winning_Celbration_90, C::EVENT_110_Victory_Thanks_97, C::PLAYER_SELECTION},
         false},
        {"silver", T::SILVER, false, false, {C::EVENT_109_ASIA_CUP_Winning_Celbration_90, C::PLAYER_SELECTION}, false},
        {"bronze", T::BRONZE, true, false, {C::PLAYER_SELECTION}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        container->exhibitionData->_TournamentType = TournamentType::ASIA_CUP_2020;
        container->_CurrTournamentType = TournamentType::ASIA_CUP_2020;
        auto data = std::make_shared<model::TornamentDataHolderScriptable>();
        // A tournament counts as paid when its type is in this list; for a free one the list stays
        // unset.
        if (c.paid) data->_PaidTournamentTypeList = std::vector{TournamentType::ASIA_CUP_2020};
        controller->tournamentData = data;
        // A new user for each case, so the pattern owned in one row does not suppress the popup in
        // a later one.
        container->user = std::make_shared<model::User>();
        if (c.rewardOwned) container->user->boughtjerseypattern = std::vector<model::CustomAppearancePattern>{{1, 15}};
        TournamentProgress::shared().trophyWon = [&] { return c.trophy; };
        // Claiming the reward in an earlier case turns this on, so it has to be cleared before the
        // next.
        Constants::IS_OFFLINE_MODE_ACTIVATED = false;
        Constants::IS_BOWLING_MODE = false;
        // The user is batting and has 160 against 150, so the match is a win in every row; only
        // the trophy and the payment vary.
        g().TeamRuns = 160;
        g().TotalChallengeRuns = 150;

        std::vector<C> played;
        std::vector<bool> dressedAsUser;
        controller->presentation.playCutscene = [&](C type, std::function<void()> onEnd) {
            played.push_back(type);
            // Sampled when the scene starts, because the flag is changed only for the scene. The
            // user bats here, so the flag is really false and a gold has to turn it to true for
            // the winners' kit.
            dressedAsUser.push_back(Constants::IS_BOWLING_MODE);
            // Ending each scene at once lets the whole chain run through without waiting for any
            // animation.
            if (onEnd) onEnd();
        };
        int results = 0, rated = 0;
        bool offline = false;
        std::function<void(int)> answer;
        controller->presentation.showExhibitionResult = [&] { ++results; };
        controller->presentation.rateUsAfterWin = [&] { ++rated; };
        // Keeps the callback instead of answering. An empty answer afterwards means that no popup
        // was asked for, and a filled one lets the test claim the reward when it chooses.
        controller->presentation.showCupRewardPopup = [&](std::function<void(int)> a) { answer = std::move(a); };
        controller->presentation.showOfflineMainMenu = [&] { offline = true; };

        controller->UseStates(makeMatchStates());
        controller->CurrentState(controller->Machine().gameDecisionState.get());
        auto* action = dynamic_cast<ActionGameDecision*>(controller->CurrentState()->firstAction());
        ASSERT_TRUE(action);
        action->exhibitionPrevOverIndex = 1;
        controller->RequestSubState(SubState::GameDecision_ExhibitionInningResult);
        for (int i = 0; i < 5; ++i) world.frame(1 / 30.f);

        EXPECT_EQ(played, c.cutscenes);
        if (c.trophy == T::GOLD || c.trophy == T::SILVER) {
            ASSERT_FALSE(dressedAsUser.empty());
            EXPECT_EQ(dressedAsUser[0], c.trophy == T::GOLD) << "a gold is the user's side's, a silver the other's";
        }
        EXPECT_FALSE(Constants::IS_BOWLING_MODE) << "the real side is back";
        EXPECT_EQ(Constants::EXHIBITION_MATCH_WON, static_cast<int>(Result::WIN));
        EXPECT_EQ(rated, 1);
        EXPECT_EQ(static_cast<bool>(answer), c.popup);
        // The popup takes the place of the result screen, so exactly one of the two may appear in
        // each case.
        EXPECT_EQ(results, c.popup ? 0 : 1);
        if (answer) {
            answer(1);
            EXPECT_TRUE(offline);
            EXPECT_TRUE(Constants::IS_OFFLINE_MODE_ACTIVATED) << "claiming the reward goes to the offline menu";
        }
    }
}

// The winning cut-scene of a tournament match: a paid tournament's handshake, the player of
// the match, then the forced advert after the second innings; only when it has closed does
// the innings scoreboard come.
TEST_F(TournamentMatch, AWinIsCelebratedBeforeTheScoreboard) {
    using C = CutsceneType;
    for (bool paid : {true, false}) {
        SCOPED_TRACE(paid ? "paid" : "free");
        container->_CurrTournamentType = TournamentType::PSL_2020;
        auto data = std::make_shared<model::TornamentDataHolderScriptable>();
        if (paid) data->_PaidTournamentTypeList = std::vector{TournamentType::PSL_2020};
        controller->tournamentData = data;
        std::vector<C> played;
        controller->presentation.playCutscene = [&](C type, std::function<void()> onEnd) {
            played.push_back(type);
            if (onEnd) onEnd();
        };
        std::vector<int> adverts;
        std::function<void(int)> closeAdvert;
        // Holds on to the callback, so the advert stays open until the test closes it and the wait
        // in between can be checked.
        controller->presentation.showForcedAd = [&](int location, std::function<void(int)> onComplete) {
            adverts.push_back(location);
            closeAdvert = std::move(onComplete);
            return true;
        };
        int scoreboards = 0;
        controller->presentation.showInningsScoreboard = [&] { ++scoreboards; };
        controller->UseStates(makeMatchStates());
        controller->mIsGameLoaded = true;
        controller->CurrentState(controller->Machine().gameDecisionState.get());
        controller->RequestSubState(SubState::GameDecision_WinningCutScene);

        std::vector<C> expected{C::EVENT_95_MATCH_WINNING_BOLWING, C::EVENT_94_MAN_OF_THE_MATCH_82};
        // Index 1 puts the handshake between the other two: winning scene, handshake, player of
        // the match. A free tournament goes from the first straight to the last.
        if (paid) expected.insert(expected.begin() + 1, C::EVENT_109_Both_Team_Hand_Shake_96);
        // No frame has run yet: the scenes end at once, so the chain reaches the advert inside the
        // request itself.
        EXPECT_EQ(played, expected);
        EXPECT_EQ(adverts, std::vector<int>{19});
        for (int i = 0; i < 3; ++i) world.frame(1 / 30.f);
        EXPECT_EQ(scoreboards, 0) << "the advert is still showing";
        ASSERT_TRUE(closeAdvert);
        closeAdvert(0);
        // The scoreboard comes with the frames after the advert has closed, so a few are needed
        // before the count is read.
        for (int i = 0; i < 3; ++i) world.frame(1 / 30.f);
        EXPECT_EQ(scoreboards, 1);
        EXPECT_EQ(controller->CurrentSubState(), SubState::GameDecision_ExhibitionInningResultScoreboard);
    }
}
