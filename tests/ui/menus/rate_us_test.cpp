// The home screen's rate-us offer: an armed record is offered once, online, with nothing
// else open, and the offer starts the cool-down from the server clock.

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/time_synchronizer.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/device/share.h"
#include "platform/storage/data_folder.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/main_menu.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

// Checks the home screen's rating offer through the stored record that Constants saves and reads
// back, not through anything the screen draws. The fixture opens a private data folder, gives a
// container the server time kNow, feeds it to a clock, and then creates the home screen. Tests arm
// the record, call HandleRateusPopup or CbOnRateUsClicked, and load the record again. The record,
// the offline flag and the open popup's ID are shared outside the fixture, so process state is
// reset before and after each test.
constexpr int kNow = 1767225600;

struct RateUs : ::testing::Test {
    // The process ID keeps test programs running side by side out of each other's folder; tests
    // within one process share the path, so TearDown deletes it.
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("mq_rate_us_" + std::to_string(::getpid()));
    mq::World world;
    UIScreenMainMenu* home = nullptr;

    void SetUp() override {
        mq::resetProcessState();
        std::string error;
        // A failure here ends SetUp and skips the test body, which would otherwise use a null
        // home.
        ASSERT_TRUE(mq::DataFolder::open(data, error)) << error;
        auto& holder = world.create("Data").addComponent<model::Container>();
        holder.appConfig = std::make_shared<model::ApplicationConfig>();
        holder.appConfig->appConfig.emplace().currenttime = kNow;
        auto& clock = world.create("TimeSynchronizer").addComponent<TimeSynchronizer>();
        clock._ContainerRef = &holder;
        // The container reference and its time must be in place before this call, because the
        // offer's time stamp is later compared with kNow.
        clock.FakeOnTimeStampApiResponse();
        home = &world.create("MainMenu").addComponent<UIScreenMainMenu>();
    }
    void TearDown() override {
        std::filesystem::remove_all(data);
        mq::resetProcessState();
    }
    // Saves a fresh record with one flag set, so whatever an earlier step stored is replaced by
    // defaults.
    static void arm() {
        RateUsInfoContainer armed;
        armed._ShowRateUs = true;
        Constants::SaveRateUs(armed);
    }
};

} // namespace

TEST_F(RateUs, AnArmedOfferIsMadeOnceAndStartsTheCoolDown) {
    home->HandleRateusPopup();
    auto record = Constants::GetRateUs<RateUsInfoContainer>();
    ASSERT_TRUE(record) << "a first opening creates the record";
    EXPECT_FALSE(record->_ShowRateUs);
    EXPECT_FALSE(record->_Chk_Time);

    arm();
    home->HandleRateusPopup();
    record = Constants::GetRateUs<RateUsInfoContainer>();
    EXPECT_FALSE(record->_ShowRateUs) << "offered, so disarmed";
    EXPECT_TRUE(record->_Chk_Time);
    EXPECT_DOUBLE_EQ(record->_RateUs_TimeStamp, kNow);

    // Zero serves as a marker: another offer would stamp kNow over it, so a zero read back shows
    // that the second call offered nothing.
    record->_RateUs_TimeStamp = 0;
    Constants::SaveRateUs(*record);
    home->HandleRateusPopup();
    EXPECT_DOUBLE_EQ(Constants::GetRateUs<RateUsInfoContainer>()->_RateUs_TimeStamp, 0)
        << "a second opening offers nothing";
}

TEST_F(RateUs, TheOfferWaitsWhileOfflineOrWhileAnotherPopupIsOpen) {
    arm();
    Constants::IS_OFFLINE_MODE_ACTIVATED = true;
    home->HandleRateusPopup();
    EXPECT_TRUE(Constants::GetRateUs<RateUsInfoContainer>()->_ShowRateUs);

    Constants::IS_OFFLINE_MODE_ACTIVATED = false;
    Popup::CURR_POPUP_ID = 1; // the daily reward, say
    home->HandleRateusPopup();
    EXPECT_TRUE(Constants::GetRateUs<RateUsInfoContainer>()->_ShowRateUs);

    // The record is not armed again here, so this call succeeds only because both refusals above
    // left the offer pending.
    Popup::CURR_POPUP_ID = 0;
    home->HandleRateusPopup();
    EXPECT_FALSE(Constants::GetRateUs<RateUsInfoContainer>()->_ShowRateUs);
}

TEST_F(RateUs, RatingNowOpensTheStorePageAndEndsTheOffersForGood) {
    std::vector<std::string> opened;
    // The launcher notes the address instead of opening it. It holds the local vector by
    // reference, so it is replaced before the test returns.
    mq::Links::setLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Constants::SaveRateUs(RateUsInfoContainer{});
    // Answer 1 puts the rating off: the record stays unfinished and no page opens. Answer 0 below
    // does both.
    home->CbOnRateUsClicked(1);
    EXPECT_FALSE(Constants::GetRateUs<RateUsInfoContainer>()->_RateUsDone) << "later";
    EXPECT_TRUE(opened.empty());
    home->CbOnRateUsClicked(0);
    EXPECT_TRUE(Constants::GetRateUs<RateUsInfoContainer>()->_RateUsDone);
    EXPECT_EQ(opened.size(), 1u);
    mq::Links::setLauncher({});
}
