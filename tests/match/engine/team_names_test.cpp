/*
 * Checks the names and flags the handler gives to both sides of a match and to each innings. The
 * fixture keeps one exhibition setup, shared with the container, so a change made through setup
 * reaches the handler without a new save. read() asks for the eight strings and expectNames()
 * compares them. The blocks of the first test run in order on the same objects, and later ones
 * rely on logos, user names and flags left by earlier ones.
 */
#include "match_fixture.h"

#include "foundation/user.h"
#include "modes/tournaments/model/tournament_records.h"
#include "platform/scene/assets.h"

namespace {
struct Names {
    std::string own, opp, ownFlag, oppFlag;
    /// Batting and bowling side of the first innings (the user bats) and of the second.
    std::string bat0, bowl0, bat1, bowl1;
};

class TeamNames : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
        Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
        Gamedata& g = newInnings(120, 0);
        setup = g.exhibitionChallengeData;
        container->exhibitionData = setup;
        container->user = std::make_shared<model::User>();
        // Both innings stored: the user bats in the first and bowls in the second.
        Constants::IS_BOWLING_MODE = false;
        handler->UpdateCurrentState(*controller, false);
        // Set by hand because the single save above ran with the user batting; this flag is what
        // swaps the sides for index 1.
        handler->exhibitionMatchData()->innings[1].isBowlingMode = true;
    }
    Names read() const {
        // The order must follow the members of Names. All eight are strings, so a swapped pair
        // would still compile and show up only as a wrong name.
        return {handler->GetExhibitionTeamName(), handler->GetExhibitionOppTeamName(),
                handler->GetExhibitionTeamFlag(), handler->GetExhibitionOppTeamFlag(),
                handler->GetBattingTeamName(0),   handler->GetBowlingTeamName(0),
                handler->GetBattingTeamName(1),   handler->GetBowlingTeamName(1)};
    }
    std::shared_ptr<model::ExhibitionChallengeData> setup;
};

void expectNames(const Names& got, const Names& want) {
    EXPECT_EQ(got.own, want.own);
    EXPECT_EQ(got.opp, want.opp);
    EXPECT_EQ(got.ownFlag, want.ownFlag);
    EXPECT_EQ(got.oppFlag, want.oppFlag);
    EXPECT_EQ(got.bat0, want.bat0);
    EXPECT_EQ(got.bowl0, want.bowl0);
    EXPECT_EQ(got.bat1, want.bat1);
    EXPECT_EQ(got.bowl1, want.bowl1);
}
} // namespace

// Each kind of match names its sides, its flags and each innings' batting and bowling side.
TEST_F(TeamNames, EachKindOfMatchNamesItsSides) {
    {
        SCOPED_TRACE("national sides against the computer");
        Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
        Constants::IS_EXHIBITION_COUNTRY = true;
        setup->isCountryTypeMatch = true;
        setup->ourCountryType = ExhibitionCountry::India;
        setup->oppCountryType = ExhibitionCountry::Australia;
        expectNames(read(),
                    {"India", "Australia", "iso-flags/in", "iso-flags/au", "India", "Australia", "Australia", "India"});
    }
    {
        SCOPED_TRACE("club sides against the computer");
        Constants::IS_EXHIBITION_COUNTRY = false;
        setup->isCountryTypeMatch = false;
        setup->ourClubType = ExhibitionClubTeams::DEL;
        setup->oppClubType = ExhibitionClubTeams::MUM;
        expectNames(read(),
                    {"Delhi", "Mumbai", "flags/club_del", "flags/club_mum", "Delhi", "Mumbai", "Mumbai", "Delhi"});
    }
    {
        SCOPED_TRACE("against a player without names");
        Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = false;
        setup->isPvPMatch = true;
        container->user->logo = 7;
        container->user->logo_type = 0;
        container->opponentResponse->opponent->logo = 2;
        container->opponentResponse->opponent->logo_type = 1;
        // Without user names the two lookups fall back differently: the side names give GUEST
        // twice, the innings names USER and GUE. Logo 7 of type 0 wraps to std_1, while logo 2 of
        // type 1 is within its set.
        expectNames(read(), {"GUEST", "GUEST", "logos/std_1", "logos/prem_2", "USER", "GUE", "GUE", "USER"});
    }
    {
        SCOPED_TRACE("against a named player");
        // Only the names change here, so the expected logos are still those set in the block
        // before.
        container->user->username = "Ravi";
        container->opponentResponse->opponent->username = "Meera";
        expectNames(read(), {"Ravi", "Meera", "logos/std_1", "logos/prem_2", "Ravi", "Meera", "Meera", "Ravi"});
    }
    {
        SCOPED_TRACE("a tournament match");
        // isPvPMatch and both user names stay set, so this block also shows that the tournament
        // type takes precedence over them.
        setup->_ExhibitionType = ExhibitionType::TOURNAMENT;
        auto sides = std::make_shared<model::TournamentDataContainer>();
        sides->_TournamentUserTeam.emplace();
        sides->_TournamentUserTeam->name = "Lahore";
        sides->_TournamentUserTeam->clubFlag = "flags/lahore";
        sides->_TournamentOppTeam.emplace();
        sides->_TournamentOppTeam->name = "Karachi";
        sides->_TournamentOppTeam->clubFlag = "flags/karachi";
        container->_TournamentDataContainer_Ref = sides;
        expectNames(read(),
                    {"Lahore", "Karachi", "flags/lahore", "flags/karachi", "Lahore", "Karachi", "Karachi", "Lahore"});
    }
}

// Before the second innings is stored it has no sides, and logos wrap around their sets.
TEST_F(TeamNames, AnInningsNotYetStoredHasNoSidesAndLogosWrap) {
    handler->exhibitionMatchData()->innings.resize(1);
    EXPECT_EQ(handler->GetBattingTeamName(1), "");
    EXPECT_EQ(handler->GetBowlingTeamName(1), "");
    // The values fit a set of six for type 0 (-1 becomes 5, 7 becomes 1) and of three for type 1
    // (4 becomes 1).
    EXPECT_EQ(StateController::GetSpriteFromTeamName(-1, 0), "logos/std_5");
    EXPECT_EQ(StateController::GetSpriteFromTeamName(4, 1), "logos/prem_1");
}
