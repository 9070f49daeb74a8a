// Which banner each slot of the home and play tabs shows, and when a league or score
// reward still waits to be claimed.

#include "foundation/application_config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/time_synchronizer.h"
#include "foundation/user.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "ui/menus/competition_windows.h"
#include "ui/menus/event_banners.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// The index of the banner each slot shows, -1 for none (two at once would be a fault).
std::vector<int> shownBanners(const banners::Choice& choice) {
    // Holds one entry per slot, in slot order. A slot whose flags are {false, false, true} gives
    // 2, and one with no flag set gives -1. If two flags are set, the expectation below records a
    // failure and the later index is kept, so the comparison in the caller still runs.
    std::vector<int> shown;
    for (const auto& slot : choice.shown) {
        int index = -1;
        for (size_t j = 0; j < slot.size(); ++j)
            if (slot[j]) {
                EXPECT_EQ(index, -1) << "a slot shows two banners";
                index = static_cast<int>(j);
            }
        shown.push_back(index);
    }
    return shown;
}

} // namespace

TEST(EventBanners, EachSlotShowsTheNextLiveModeAndThePlayTabFillsTheRest) {
    // Here `slots` holds the number of banners in each slot, so its length is also the number of
    // slots, and `flags` says by banner index which modes are live. An index missing from the map
    // counts as not live: with {5, 5} and only 1 set, the first slot shows 1 and the second stays
    // empty. With `play` set, no slot in these cases stays empty.
    struct Case {
        const char* what;
        std::vector<int> slots;
        std::map<int, bool> flags;
        bool play;
        std::vector<int> shown;
    };
    // In the last play case only banner 1 is live and the first slot takes it. The other three
    // slots then show 0, including the fourth, which shows 1 in the case before, where the score
    // is not live.
    const Case cases[] = {
        // Home priority (LEAGUE, SCORE, WAGER, EXHIBITION, SCENARIOS) between two windows.
        {"home, no league or score window",
         {5, 5, 5},
         {{0, false}, {1, false}, {2, true}, {3, true}, {4, true}},
         false,
         {2, 3, 4}},
        {"home, everything live", {5, 5, 5}, {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}}, false, {0, 1, 2}},
        {"home, a key the map lacks is not live", {5, 5}, {{1, true}}, false, {1, -1}},
        // Play priority (LEAGUE, SCORE, SCENARIOS, WAGER).
        {"play, all live", {4, 4, 4, 4}, {{0, true}, {1, true}, {2, true}, {3, true}}, true, {0, 1, 2, 3}},
        {"play, no competition: the last slots fall back to the league and score banners",
         {4, 4, 4, 4},
         {{0, false}, {1, false}, {2, true}, {3, true}},
         true,
         {2, 3, 0, 1}},
        {"play, the score live: the fourth slot's fallback is its first banner",
         {4, 4, 4, 4},
         {{0, false}, {1, true}, {2, false}, {3, false}},
         true,
         {1, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(shownBanners(banners::Choose(c.slots, c.flags, c.play)), c.shown) << c.what;
}

namespace {

// Times are whole seconds, so a window is written as an offset from kNow in multiples of kDay.
constexpr int kNow = 1767000000, kDay = 86400;

/// The data holder with the week's competitions and the server clock seeded at kNow.
struct Competitions : ::testing::Test {
    mq::World world;
    model::Container* holder = nullptr;

    void SetUp() override {
        mq::resetProcessState();
        holder = &world.create("Data").addComponent<model::Container>();
        holder->appConfig = std::make_shared<model::ApplicationConfig>();
        // The config must hold the time before the clock gets its faked response at the end of
        // SetUp, because that is where kNow enters the fixture.
        holder->appConfig->appConfig.emplace().currenttime = kNow;
        // This is the id of the league now running. The claim test compares it with the id stored
        // on the user, so "league-last-week" stands for an earlier league.
        holder->appConfig->leagueDetail.emplace().leagueid = "league-this-week";
        holder->appConfig->scoreDetail.emplace().scoreid = "score-this-week";
        holder->user = std::make_shared<model::User>();
        auto& clock = world.create("TimeSynchronizer").addComponent<TimeSynchronizer>();
        clock._ContainerRef = holder;
        clock.FakeOnTimeStampApiResponse();
    }
    void TearDown() override { mq::resetProcessState(); }

    void leagueWindow(int start, int end) {
        // The whole value is replaced on each call, so a test can move the window several times.
        // Only the two ends vary, and the ids stay equal to the one in leagueDetail.
        holder->appConfig->leagueDuration = model::ApplicationConfig::LeagueDuration{
            "league-this-week", "Weekly League", "1", start, end, "league-this-week"};
    }
};

} // namespace

TEST_F(Competitions, AnEarlierLeagueIdIsAClaimUnlessItIsTheRunningLeague) {
    struct Case {
        const char* what;
        // An absent id and an empty one are separate values here, and neither leaves a reward to
        // claim.
        Text leagueid;
        bool live, offline, pending;
    };
    const Case cases[] = {
        {"no league id", std::nullopt, true, false, false},
        {"an empty league id", std::string(), false, false, false},
        {"the running league's id during its window", std::string("league-this-week"), true, false, false},
        {"last week's id during this week's window", std::string("league-last-week"), true, false, true},
        {"any id once the window has ended", std::string("league-this-week"), false, false, true},
        {"any id offline", std::string("league-this-week"), true, true, true},
    };
    // The cases share one holder, so each pass writes the user's id, the window and the offline
    // flag again. No case depends on what the one before it left behind.
    for (const auto& c : cases) {
        holder->user->leagueid = c.leagueid;
        if (c.live)
            leagueWindow(kNow - kDay, kNow + kDay);
        else
            leagueWindow(kNow - 2 * kDay, kNow - kDay);
        // This is a static flag and not part of the fixture, so it is written even when the case
        // wants false.
        Constants::IS_OFFLINE_MODE_ACTIVATED = c.offline;
        // The window is checked apart from the claim. In the offline case the league still counts
        // as started while its reward is pending, so being offline changes the second answer and
        // not the first.
        EXPECT_EQ(competition::IsLeagueStarted(*holder), c.live) << c.what;
        EXPECT_EQ(competition::IsLeagueRewardClaimPending(*holder), c.pending) << c.what;
    }
}

TEST_F(Competitions, AWindowIsLiveOnlyStrictlyInsideItsEnds) {
    // Both ends are exclusive: a window is live when start < now < end. Starting exactly at kNow
    // is too early, ending exactly at kNow is too late, and kNow - 1 to kNow + 1 is the narrowest
    // window in whole seconds that is live.
    leagueWindow(kNow, kNow + kDay);
    EXPECT_FALSE(competition::IsLeagueStarted(*holder)) << "at its start";
    leagueWindow(kNow - kDay, kNow);
    EXPECT_FALSE(competition::IsLeagueStarted(*holder)) << "at its end";
    leagueWindow(kNow - 1, kNow + 1);
    EXPECT_TRUE(competition::IsLeagueStarted(*holder));
    // The fixture sets a score id in scoreDetail but no score window, so an id alone does not make
    // the score competition live.
    EXPECT_FALSE(competition::IsScoreStarted(*holder)) << "no score window in the config";
}
