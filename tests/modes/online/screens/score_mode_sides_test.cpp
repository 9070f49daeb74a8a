// The score mode's set-up opens on two different sides, national and club, and its club
// selectors name the clubs that the match will field.

#include "foundation/constants.h"
#include "modes/online/screens/score_mode.h"
#include "platform/core/object.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "tests/platform/storage/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Opens the score mode's set-up screen with only its four side labels attached, then compares the
// labels with the selections kept in Constants. Those selections are static and outlast a screen,
// so SetUp resets the process state before it makes one. The first test opens the screen on that
// fresh state, the second stores its own choice beforehand.
struct ScoreModeSides : mq::testing::DataFolderTest {
    mq::World world;
    UIScreenScoreMode* screen = nullptr;

    mq::Ref<mq::Text> text(const char* name) { return mq::Ref<mq::Text>(&world.create(name).addComponent<mq::Text>()); }
    void SetUp() override {
        DataFolderTest::SetUp();
        mq::resetProcessState();
        screen = &world.create("Score").addComponent<UIScreenScoreMode>();
        screen->txtHomeCountry = text("HomeCountry");
        screen->txtRivalCountry = text("RivalCountry");
        screen->txtHomeClub = text("HomeClub");
        screen->txtRivalClub = text("RivalClub");
    }
};

} // namespace

TEST_F(ScoreModeSides, TheFirstOpeningShowsTwoCountriesAndTheClubsTheMatchFields) {
    screen->OpenAbstart();
    EXPECT_EQ(screen->txtHomeCountry->source(), "India");
    EXPECT_NE(screen->txtRivalCountry->source(), screen->txtHomeCountry->source());
    // The stored sides are compared as well as the labels, because two different names on the
    // screen would not prove that the match gets two different sides.
    EXPECT_NE(Constants::SELECTED_RIVAL_COUNTRY, Constants::SELECTED_HOME_COUNTRY);
    // The expected name is looked up from the selection after the opening, so the test does not
    // depend on which clubs are the defaults.
    EXPECT_EQ(screen->txtHomeClub->source(),
              Constants::GetScorePremiumLeagueName(static_cast<int>(Constants::SELECTED_SCORE_PC_HOME_TEAM)));
    EXPECT_EQ(screen->txtRivalClub->source(),
              Constants::GetScorePremiumLeagueName(static_cast<int>(Constants::SELECTED_SCORE_PC_RIVAL_TAEM)));
    EXPECT_NE(screen->txtRivalClub->source(), screen->txtHomeClub->source());
}

TEST_F(ScoreModeSides, SidesChosenEarlierAreKeptOnTheNextOpening) {
    // The stored pair is already valid, with two different countries, so the opening has no reason
    // to replace it.
    Constants::SELECTED_HOME_COUNTRY = Countries::ENGLAND;
    Constants::SELECTED_RIVAL_COUNTRY = Countries::PAKISTAN;
    Constants::SELECTED_SCORE_PC_RIVAL_TAEM = ScorePremiumClub::MUMBAI;
    screen->OpenAbstart();
    EXPECT_EQ(Constants::SELECTED_RIVAL_COUNTRY, Countries::PAKISTAN);
    EXPECT_EQ(screen->premiumOppTeam, static_cast<int>(ScorePremiumClub::MUMBAI));
    // One step on from Mumbai is Bangalore, and the step has to reach the static selection, not
    // only the screen's own premiumOppTeam.
    screen->CbNextRivalClub(1);
    EXPECT_EQ(Constants::SELECTED_SCORE_PC_RIVAL_TAEM, ScorePremiumClub::BANGALORE);
}
