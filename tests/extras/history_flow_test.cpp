// The match history and the profile against a backend of the test's own, played by touch: a
// lost chase's rematch fails with a clear message while the backend is gone and stays on the
// history, then finds that same squad for no stake and has the player bat the chase again; a second account's chase
// against the player's squad lists under "PlayedAgainstMe" and a won row shares; and the profile, with the backend
// stopped, offers retry and play offline, and once filled sends nothing again.

#include "flows/touch_steps.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/user.h"
#include "history_requests.h"
#include "modes/online/model/matchmaking_reply.h"
#include "online/provider/user_provider.h"
#include "platform/core/world.h"
#include "platform/device/share.h"
#include "platform/storage/secrets.h"
#include "playtest/framework_probe.h"
#include "server/backend.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;
using history_test::Account;
using namespace flow;

namespace {

constexpr std::uint64_t kSeed = 5;

std::unique_ptr<server::Backend> startBackend(const fs::path& folder, int port, double now) {
    server::BackendOptions options{server::Backend::databaseIn(folder), MQ_CONTENT_DIR, port,
                                   [now] { return static_cast<std::int64_t>(now); },
                                   server::Backend::seededRandom(kSeed)};
    auto backend = std::make_unique<server::Backend>(std::move(options));
    std::string error;
    EXPECT_TRUE(backend->start(error)) << error;
    return backend;
}

/// The game and its backend, with the player signed in on the home screen and a client of the
/// test's own that speaks to the backend for him and for a second account.
struct HistoryFlow : ::testing::Test {
    ScratchFolder scratch{fs::temp_directory_path() / ("mq_history_flow_" + std::to_string(::getpid()))};
    playtest::LaunchOptions options;
    std::unique_ptr<server::Backend> backend;
    int port = 0;
    std::unique_ptr<playtest::Driver> driver;

    void SetUp() override {
        playtest::probeScreensAndPopups();
        options.data = (scratch.path / "game").string();
        options.seed = kSeed;
        options.pictures = false;
        backend = startBackend(scratch.path / "backend", 0, options.now);
        port = backend->port();
        options.server = backend->baseUrl();
        driver = std::make_unique<playtest::Driver>(options);
        launchToMenu(*driver, false);
        claimTheDailyReward(*driver);
        ASSERT_TRUE(onScreen(*driver, "MAIN_MENU"));
    }
    void TearDown() override {
        if (driver) driver->quit();
        driver.reset();
        backend.reset();
    }

    static model::Container& data() { return *mq::World::current().findComponent<model::Container>(true); }
    history_test::HistoryClient client() const { return history_test::HistoryClient(port); }

    /// The player's own account, through a login of the test's own with the installation's password.
    Account player(history_test::HistoryClient& http) {
        const auto password = mq::Secrets::get(provider::UserProvider::kPasswordKey);
        return http.logIn(data().user->id.value_or(""), password.value_or(""));
    }
    /// The player's coins as the backend keeps them, from a login's record.
    int coinsOnTheBackend() {
        auto http = client();
        player(http);
        const auto& record = http.lastLogin();
        if (!record.is_object()) return -1;
        return record.contains("user") ? record["user"].value("coins", -1) : record.value("coins", -1);
    }
    void openHistory() {
        tapWhenReady(*driver, "Play");
        ASSERT_TRUE(onScreen(*driver, "PLAY"));
        tapWhenReady(*driver, "History");
        ASSERT_TRUE(onScreen(*driver, "MATCH_HISTORY"));
    }
    /// The history's hints, which a first list brings, paged through.
    void passTheHints() {
        if (!waitForTarget(*driver, "Hints")) return;
        for (int page = 0; page < 3 && hasTarget(driver->look(), "Hints"); ++page) {
            tapWhenReady(*driver, "Hints");
            driver->wait(0.3);
        }
    }
};

} // namespace

TEST_F(HistoryFlow, ALostChasesRematchFailsWithAMessageWhileTheBackendIsGoneThenFindsThatSquadForNoStake) {
    auto http = client();
    const Account me = player(http);
    const auto [opponentId, opponentName] = http.seededOpponent(me);
    ASSERT_FALSE(opponentId.empty());
    http.chase(me, opponentId, false, "lost-1");

    openHistory();
    ASSERT_TRUE(waitFor(*driver, [](const playtest::Look& l) { return shows(l, "YOU LOST"); }));
    passTheHints();
    ASSERT_TRUE(waitForTarget(*driver, "Rematch")) << "a lost row offers the rematch";

    backend->stop();
    backend.reset();
    tapWhenReady(*driver, "Rematch");
    ASSERT_TRUE(waitFor(*driver, [](const playtest::Look& l) {
        return popupOpen(l, "ConnectionPopupScript") && shows(l, Constants::serverConnectionError);
    })) << "the player is told that the rematch did not go";
    EXPECT_EQ(driver->look().screen, "MATCH_HISTORY") << "and stays on the history";
    tapWhenReady(*driver, "Button1");
    ASSERT_TRUE(waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    EXPECT_EQ(driver->look().screen, "MATCH_HISTORY");

    backend = startBackend(scratch.path / "backend", port, options.now);
    const int coinsBefore = coinsOnTheBackend();
    ASSERT_GE(coinsBefore, 0);
    tapWhenReady(*driver, "Rematch");
    ASSERT_TRUE(onScreen(*driver, "MATCHMAKING"));
    ASSERT_TRUE(data().opponentResponse && data().opponentResponse->opponent);
    EXPECT_EQ(data().opponentResponse->opponent->_id.value_or(""), opponentId) << "the same squad again";
    EXPECT_TRUE(waitFor(*driver, [&](const playtest::Look& l) { return shows(l, opponentName); }))
        << "the face-off names " << opponentName;
    EXPECT_EQ(Constants::CURR_INGAME_BET_AMOUNT + Constants::CURR_PREMIUM_BET_AMOUNT, 0) << "no stake";
    EXPECT_EQ(Constants::CURR_INGAME_BET_WIN_AMOUNT + Constants::CURR_PREMIUM_BET_WIN_AMOUNT, 0) << "no prize";

    tapWhenReady(*driver, "Start");
    ASSERT_TRUE(waitFor(*driver, [](const playtest::Look& l) { return popupOpen(l, "PopupConfirmBet"); }));
    tapWhenReady(*driver, "Confirm");
    ASSERT_TRUE(onScreen(*driver, "INGAME_HUD"));
    EXPECT_EQ(coinsOnTheBackend(), coinsBefore) << "the rematch took nothing";
    // Straight from launch no earlier match chose who bats: the rematch is the chase again.
    EXPECT_EQ(Constants::CURR_GAME_MODE, GameMode::WAGER_MATCH);
    EXPECT_FALSE(Constants::IS_BOWLING_MODE) << "the player bats the chase";
}

TEST_F(HistoryFlow, ASecondAccountsChaseAgainstHisSquadListsAsPlayedAgainstMeAndAWinShares) {
    auto http = client();
    const Account me = player(http);
    const Account rival = http.signUp("rival-gid", "Harbour Rangers");
    http.chase(rival, me.id, false, "rival-lost");
    const auto [opponentId, opponentName] = http.seededOpponent(me);
    ASSERT_FALSE(opponentId.empty());
    http.chase(me, opponentId, true, "won-1");

    openHistory();
    ASSERT_TRUE(waitFor(*driver, [&](const playtest::Look& l) {
        return shows(l, "YOU WON") && shows(l, opponentName);
    })) << "his own won chase under PlayedByMe";
    passTheHints();
    tapWhenReady(*driver, "Share");
    EXPECT_TRUE(mq::Share::last().find("Moraquil Cricket League") != std::string::npos) << mq::Share::last();

    tapWhenReady(*driver, "PlayedAgainstMe");
    EXPECT_TRUE(waitFor(*driver, [](const playtest::Look& l) {
        return shows(l, "Harbour Rangers") && shows(l, "YOU WON") && hasTarget(l, "Share");
    })) << "the rival lost against his squad: the player's win, seen from his side";
    tapWhenReady(*driver, "PlayedByMe");
    EXPECT_TRUE(waitFor(*driver, [&](const playtest::Look& l) { return shows(l, opponentName); }));
}

TEST_F(HistoryFlow, TheProfileWithTheBackendStoppedRetriesAndThenSendsNothingOnASecondVisit) {
    backend->stop();
    backend.reset();
    tapWhenReady(*driver, "Extras");
    ASSERT_TRUE(onScreen(*driver, "EXTRAS"));
    tapWhenReady(*driver, "Profile");
    ASSERT_TRUE(waitFor(*driver, [](const playtest::Look& l) {
        return popupOpen(l, "ConnectionPopupScript") && hasTarget(l, "Button1") && hasTarget(l, "Button2");
    })) << "retry and play offline";

    backend = startBackend(scratch.path / "backend", port, options.now);
    tapWhenReady(*driver, "Button1");
    ASSERT_TRUE(waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty() && shows(l, "LEAGUES WON"); }))
        << "the retry fetched the boards";

    backend->stop();
    backend.reset();
    tapWhenReady(*driver, "Settings");
    tapWhenReady(*driver, "Profile");
    driver->wait(1);
    EXPECT_TRUE(driver->look().popups.empty()) << "a second visit sends nothing";
    EXPECT_TRUE(shows(driver->look(), "LEAGUES WON"));
}

TEST_F(HistoryFlow, TheProfileWithTheBackendStoppedPlaysOfflineWhenThePlayerChooses) {
    backend->stop();
    backend.reset();
    tapWhenReady(*driver, "Extras");
    ASSERT_TRUE(onScreen(*driver, "EXTRAS"));
    tapWhenReady(*driver, "Profile");
    ASSERT_TRUE(waitFor(*driver, [](const playtest::Look& l) { return popupOpen(l, "ConnectionPopupScript"); }));
    tapWhenReady(*driver, "Button1");
    EXPECT_TRUE(waitFor(*driver, [](const playtest::Look& l) { return popupOpen(l, "ConnectionPopupScript"); }))
        << "a retry that fails asks again";
    tapWhenReady(*driver, "Button2");
    EXPECT_TRUE(onScreen(*driver, "OFFLINE_MAIN_MENU"));
}
