// The daily reward and the Christmas gift played by touch through a relay in front of the
// backend: a claim whose reply is lost is retried from the connection popup and paid once, the
// next day by the backend's clock pays the week's next day, the day that the backend pays is the
// one the week shows and keeps, a day the backend refuses says so, a gift that fails is given
// only once the backend has it, and the gift comes again in the next season.

#include "economy/screens/daily_reward.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "playtest/driver.h"
#include "relay.h"
#include "scratch_backend.h"
#include "server/database.h"
#include "ui/menus/main_menu.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr std::uint64_t kSeed = 8;
constexpr int kStartCoins = 2000;
constexpr std::int64_t kDay = 86400;

class LoginRewards : public flow::GameOnBackend {
protected:
    LoginRewards() : GameOnBackend(kSeed) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameOnBackend::SetUp());
        relay = std::make_unique<flow::Relay>(backend.baseUrl());
        options.server = relay->baseUrl();
        driver = std::make_unique<playtest::Driver>(options);
        ASSERT_NO_FATAL_FAILURE(flow::launchToMenu(*driver, false));
        ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupDailyReward"); }));
    }
    void TearDown() override {
        if (driver) driver->quit();
    }
    void restart() {
        driver->quit();
        driver = std::make_unique<playtest::Driver>(options);
        flow::relaunchToMenu(*driver);
    }
    bool connectionPopup() {
        return flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "ConnectionPopupScript"); });
    }
    int coins() const { return data().user->coins; }

    std::unique_ptr<flow::Relay> relay;
    std::unique_ptr<playtest::Driver> driver;
};

} // namespace

TEST_F(LoginRewards, AClaimWhoseReplyIsLostIsPaidOnceAndTheNextDayPaysTheNextOfTheWeek) {
    relay->loseNextReply(Config::DAILYREWARDCARD);
    flow::tapWhenReady(*driver, "Button");
    ASSERT_TRUE(connectionPopup());
    EXPECT_EQ(relay->lostReplies, 1);
    EXPECT_EQ(coins(), kStartCoins) << "nothing is shown paid before the backend answers";
    flow::tapWhenReady(*driver, "Button1"); // retry
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
    EXPECT_EQ(coins(), kStartCoins + 500) << "the retry is answered with the first claim";

    backend.now += kDay;
    restart();
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupDailyReward"); }))
        << "a new day by the backend's clock";
    flow::tapWhenReady(*driver, "Button");
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
    EXPECT_EQ(coins(), kStartCoins + 500 + 1000) << "the second day's coins";
    restart();
    driver->wait(2);
    EXPECT_FALSE(flow::popupOpen(driver->look(), "PopupDailyReward"));
    EXPECT_EQ(coins(), kStartCoins + 1500) << "kept by the backend";
}

TEST_F(LoginRewards, TheDayThatTheBackendPaysIsTheOneShownAndKept) {
    flow::tapWhenReady(*driver, "Button");
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
    // This device forgets the claim: the backend, which holds it, pays nothing more today.
    PlayerPrefsPlus::DeleteKey("DAILYREWARDTIME");
    restart();
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupDailyReward"); }));
    flow::tapWhenReady(*driver, "Button");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) {
        return flow::popupOpen(l, "ConnectionPopupScript") && flow::shows(l, PopupDailyReward::kClaimedAlready);
    })) << "the player is told why nothing is paid";
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Button2")) << "a notice, not a failed connection";
    flow::tapWhenReady(*driver, "Button1"); // OK
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
    EXPECT_EQ(coins(), kStartCoins + 500) << "one claim a day";

    // The backend counts two days of the week claimed; the device counts one.
    {
        server::Database db(backend.database());
        server::Statement(db, "UPDATE users SET daily_reward_cycle = 2").run();
    }
    backend.now += kDay;
    restart();
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupDailyReward"); }));
    const std::size_t cards = data().user->userInventory.size() + data().user->duplicatecardinventory->size();
    flow::tapWhenReady(*driver, "Button");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::shows(l, "1 COMMON CARD"); }))
        << "the third day's card";
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
    EXPECT_EQ(data().user->userInventory.size() + data().user->duplicatecardinventory->size(), cards + 1);
    EXPECT_EQ(coins(), kStartCoins + 500);
    EXPECT_EQ(PlayerPrefsPlus::GetInt("DAILYREWARDID", 0), 3);
}

TEST_F(LoginRewards, TheChristmasGiftIsGivenOnlyOnceTheBackendHasIt) {
    flow::tapWhenReady(*driver, "Button");
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
    const int before = coins(), bats = data().user->superbat;
    relay->refuse(Config::CHRISTMASGIFT);
    // The gift's button shows on an opening of the home screen once the server's time is known.
    flow::tapWhenReady(*driver, "Play");
    flow::tapWhenReady(*driver, "Home");
    flow::tapWhenReady(*driver, "ChristmasGift");
    flow::tapWhenReady(*driver, "Claim");
    ASSERT_TRUE(connectionPopup());
    EXPECT_EQ(coins(), before) << "not given before the backend has it";
    EXPECT_EQ(data().user->superbat, bats);
    relay->refuse("");
    flow::tapWhenReady(*driver, "Button1"); // retry
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) {
        return l.popups.empty() && !flow::hasTarget(l, "Claim") && !flow::hasTarget(l, "ChristmasGift");
    }));
    EXPECT_EQ(coins(), before + 10000);
    EXPECT_EQ(data().user->superbat, bats + 25);
}

TEST_F(LoginRewards, TheChristmasGiftComesOnceASeasonAndARefusedOneSaysSo) {
    flow::tapWhenReady(*driver, "Button");
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
    const int before = coins();
    auto claimGift = [&] {
        flow::tapWhenReady(*driver, "Play");
        flow::tapWhenReady(*driver, "Home");
        flow::tapWhenReady(*driver, "ChristmasGift");
        flow::tapWhenReady(*driver, "Claim");
    };
    auto giftButtonGone = [](const playtest::Look& l) {
        return l.popups.empty() && !flow::hasTarget(l, "Claim") && !flow::hasTarget(l, "ChristmasGift");
    };
    claimGift();
    ASSERT_TRUE(flow::waitFor(*driver, [&](const auto& l) { return giftButtonGone(l) && coins() == before + 10000; }));

    // This device forgets which season it had the gift in: the backend, which holds it, gives
    // nothing more this season, and the player reads why.
    PlayerPrefsPlus::DeleteKey("CHRISTMAS_GIFT_SEASON");
    restart();
    claimGift();
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) {
        return flow::popupOpen(l, "ConnectionPopupScript") &&
               flow::shows(l, UIScreenMainMenu::kChristmasGiftClaimedAlready);
    }));
    flow::tapWhenReady(*driver, "Button1"); // OK
    ASSERT_TRUE(flow::waitFor(*driver, giftButtonGone));
    EXPECT_EQ(coins(), before + 10000) << "once a season";

    // The next Christmas brings the next gift.
    backend.now += 365 * kDay;
    restart();
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupDailyReward"); }));
    flow::tapWhenReady(*driver, "Button");
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
    const int nextSeason = coins();
    claimGift();
    EXPECT_TRUE(
        flow::waitFor(*driver, [&](const auto& l) { return giftButtonGone(l) && coins() == nextSeason + 10000; }));
}
