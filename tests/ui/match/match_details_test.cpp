// The match details before the toss: both squads unfold, the user's cards turn up one by
// one, the opponent's after the first continue, and the second continue goes on.

#include "hud_fixture.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/match/match_details_viewer.h"

namespace {

class MatchDetailsTest : public HudFixture {
protected:
    UIMatchDetailsViewer& viewer() { return *at("All/PreMatch/MatchDetails")->getComponent<UIMatchDetailsViewer>(); }
    static int turnedUp(const std::vector<mq::Ref<mq::Object>>& cards) {
        int n = 0;
        for (const auto& c : cards) n += c && c->activeSelf();
        return n;
    }
};

TEST_F(MatchDetailsTest, TheCardsOfEachSideTurnUpInTurnAndTheSecondContinueGoesOn) {
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
    // The opponent fields ten.
    match->controller->_GameData->exhibitionChallengeData->oppDeck.pop_back();
    int continued = 0;
    auto subscription = UIMatchDetailsViewer::continueButtonClickDelegate().subscribe([&] { ++continued; });
    hud->ShowMatchDetaulsUI();
    // Opening the details again while they are shown does nothing.
    hud->ShowMatchDetaulsUI();
    UIMatchDetailsViewer& v = viewer();
    ASSERT_EQ(v.teamList.size(), 11u);
    ASSERT_EQ(v.opponrentList.size(), 10u);
    ASSERT_EQ(v.userCards.size(), 11u);
    // Six cards in the first row, five in the second.
    EXPECT_EQ(v._ManageTeam_Entry_Screen_GridMainScreenParent_1->childCount(), 6);
    EXPECT_EQ(v._ManageTeam_Entry_Screen_GridMainScreenParent_2->childCount(), 5);
    EXPECT_EQ(turnedUp(v.userCards), 0);
    run(0.06f);
    EXPECT_EQ(turnedUp(v.userCards), 1);
    EXPECT_FALSE(v.opponentContinueButtton->interactable);
    run(0.6f);
    EXPECT_EQ(turnedUp(v.userCards), 11);
    EXPECT_EQ(turnedUp(v.oppoCards), 0);
    EXPECT_EQ(v.ourCountryName->source(), "INDIA");
    EXPECT_EQ(v.oppCountryName->source(), "AUSTRALIA");

    ASSERT_TRUE(tap("Next"));
    run(1.2f);
    EXPECT_EQ(turnedUp(v.userCards), 0);
    EXPECT_FALSE(shown("All/PreMatch/MatchDetails/OwnCards"));
    EXPECT_TRUE(shown("All/PreMatch/MatchDetails/OppCards"));
    EXPECT_EQ(turnedUp(v.oppoCards), 10);
    EXPECT_EQ(continued, 0);
    ASSERT_TRUE(tap("Play"));
    run(1.2f);
    EXPECT_EQ(continued, 1);
}

} // namespace
