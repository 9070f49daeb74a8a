/*
 * Tests the decisions UiScreenHolder makes from saved records: when to offer the rating popup and
 * whether the match history tutorial is on. Each test gets its own data folder, opened before the
 * scene is built and deleted afterwards.
 */
#include "framework_fixture.h"

#include "foundation/constants.h"
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace framework_test;

namespace {

struct HolderTest : ::testing::Test, FrameworkFixture {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("mq_holder_" + std::to_string(::getpid()));
    HolderTest() {
        std::string error;
        EXPECT_TRUE(mq::DataFolder::open(data, error)) << error;
        scene({{UIScreenState::MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    }
    ~HolderTest() override { std::filesystem::remove_all(data); }
};

} // namespace

TEST_F(HolderTest, RateUsIsOfferedAtTheThirdWinAndEveryFifthAfterOrAfterAPurchase) {
    RateUsInfoContainer record;
    record._RateUs_WinCount = 2;
    Constants::SaveRateUs(record);
    std::vector<bool> offered;
    for (int win = 3; win <= 13; ++win) {
        auto before = Constants::GetRateUs<RateUsInfoContainer>();
        // The flag is cleared before each win, so a true afterwards comes from that win alone.
        // Starting from a stored count of 2, the offers fall on wins 3, 8 and 13.
        before->_ShowRateUs = false;
        Constants::SaveRateUs(*before);
        holder->HandleRateusCondition(true, false);
        offered.push_back(Constants::GetRateUs<RateUsInfoContainer>()->_ShowRateUs);
    }
    // Wins 3 to 13.
    EXPECT_EQ(offered, (std::vector<bool>{true, false, false, false, false, true, false, false, false, false, true}));

    record = {};
    Constants::SaveRateUs(record);
    holder->HandleRateusCondition(false, true);
    EXPECT_TRUE(Constants::GetRateUs<RateUsInfoContainer>()->_ShowRateUs);

    // Once rating is done the holder stops counting as well: the win leaves the count at 2, though
    // it would have been the third.
    record = {};
    record._RateUsDone = true;
    record._RateUs_WinCount = 2;
    Constants::SaveRateUs(record);
    holder->HandleRateusCondition(true, false);
    EXPECT_EQ(Constants::GetRateUs<RateUsInfoContainer>()->_RateUs_WinCount, 2);
}

TEST_F(HolderTest, TheMatchHistoryTutorialIsOnForAFreshInstall) {
    EXPECT_TRUE(holder->IsMatchHistoryTutorialOn());
    holder->EnableMatchHistorrytutorial(false);
    EXPECT_FALSE(holder->IsMatchHistoryTutorialOn());
}
