// The small online services: the match analytics numbers, the games-service
// leaderboards and achievements, the analytics service that waits for its check, and
// the content loader that keeps what it loaded per key.
#include "online/analytics/analytics_components.h"
#include "online/analytics/match_analytics_stats.h"
#include "online/content/remote_asset_helper.h"
#include "online/social/games_service_ids.h"
#include "online/social/google_play_games.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/device/games_service.h"
#include "platform/scene/scene_module.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/ui_module.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 0.02f;

struct Services : ::testing::Test {
    // The process id in the name keeps test processes that run side by side out of each other's
    // files.
    fs::path folder = fs::temp_directory_path() / ("mq_services_" + std::to_string(::getpid()));
    std::unique_ptr<mq::World> world;

    // The state is reset before the folder is opened and the modules are registered, and the world
    // is made last. If the ASSERT fails, GoogleTest skips the test body but still runs TearDown,
    // which then meets an empty world pointer; resetting that does nothing.
    void SetUp() override {
        mq::resetProcessState();
        fs::remove_all(folder);
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(folder, error)) << error;
        mq::registerSceneModule();
        mq::registerUiModule();
        world = std::make_unique<mq::World>();
    }
    // The world goes first, so that its components are destroyed while the data folder and the
    // process state they may use are still there.
    void TearDown() override {
        world.reset();
        fs::remove_all(folder);
        mq::resetProcessState();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) world->frame(kFrame, false);
    }
    // Looks for the name anywhere in the recent events and not only at the end, so a test needs a
    // different name for each event it wants to tell apart.
    bool logged(std::string_view name) {
        for (const auto& e : mq::Analytics::recent())
            if (e.name == name) return true;
        return false;
    }
};

model::CardRef card(int batting, int bowling) {
    auto c = std::make_shared<model::Card>();
    c->batting = batting;
    c->bowling = bowling;
    return c;
}

/// Runs tasks of the loader's callers.
class Caller : public mq::Component {
public:
    using mq::Component::run;
};

} // namespace

TEST_F(Services, MatchNumbers) {
    MatchAnalyticsStats stats;
    EXPECT_EQ(stats.GetOppenentMedianBowling(), 0) << "no bowling cards given yet";
    EXPECT_EQ(stats.GetBowlingAverageValue(), 0);

    std::vector<model::CardRef> five, eleven;
    for (int i = 1; i <= 5; ++i) five.push_back(card(i, 0));
    for (int i = 1; i <= 11; ++i) eleven.push_back(card(i, 10 * i));
    stats.SetPlayerBattingValues(five);
    EXPECT_EQ(stats.GetPlayerMedianBatting(), 0) << "fewer than six values";

    // A new object, so that the five values given above cannot count in the figures below.
    MatchAnalyticsStats fresh;
    fresh.SetPlayerBattingValues(eleven);
    fresh.SetOppenentBowlingValues(eleven);
    // Of the values 1 to 11 the sixth is the median, and 66 / 11 = 6 is the average too; the
    // bowling values are ten times as large, 660 / 11 = 60.
    EXPECT_EQ(fresh.GetPlayerMedianBatting(), 6);
    EXPECT_FLOAT_EQ(fresh.GetBattingAverageValue(), 6);
    EXPECT_FLOAT_EQ(fresh.GetBowlingAverageValue(), 60) << "the batting average did not touch it";

    EXPECT_EQ(fresh.GetCardTier(3), "EPIC");
    EXPECT_EQ(fresh.GetCardTier(7), "EPIC") << "an unknown tier gives the last name";
    // A speed of 0 is not counted as a ball: 130 and 140 after it give 270 / 2 = 135, where three
    // balls would give 90.
    fresh.SetBallSpeed(0);
    EXPECT_EQ(fresh.GetAverageBallSpeed(), 0);
    fresh.SetBallSpeed(130);
    fresh.SetBallSpeed(140);
    EXPECT_FLOAT_EQ(fresh.GetAverageBallSpeed(), 135);
}

TEST_F(Services, ScoresGoOnlyWhileSignedInAndOneLeaderboardLives) {
    auto& first = world->create("Leaderboard").addComponent<GoogleLeaderboard>();
    world->create("Achievements").addComponent<GoogleAchievements>();
    auto& second = world->create("Again");
    second.addComponent<GoogleLeaderboard>();
    // The duplicate takes its whole object with it by the end of this frame, so the reference
    // named second must not be used from here on.
    frames(1);
    EXPECT_EQ(GoogleLeaderboard::Instance(), &first) << "the newcomer removed itself";
    EXPECT_EQ(world->find("Again"), nullptr);

    GoogleLeaderboard::Instance()->On_6_Hit(12);
    frames(2);
    EXPECT_FALSE(mq::GamesService::bestScore(GPGSIds::leaderboard_sixes)) << "signed out: nothing is reported";

    bool signedIn = false;
    // The answer comes in a later frame and is written through a reference to the local flag, so
    // the frames have to run before the flag is read.
    mq::GamesService::signIn([&](bool ok) { signedIn = ok; });
    frames(2);
    ASSERT_TRUE(signedIn);
    GoogleLeaderboard::Instance()->On_6_Hit(12);
    GoogleAchievements::Instance()->showAchievement(GPGSIds::achievement_first_superbat);
    // Showing an achievement again is harmless: the progress read below is still 100.
    GoogleAchievements::Instance()->showAchievement(GPGSIds::achievement_first_superbat);
    GoogleAchievements::Instance()->incrementAchievement(GPGSIds::achievement_superbats_used, 3);
    frames(2);
    EXPECT_EQ(mq::GamesService::bestScore(GPGSIds::leaderboard_sixes), 12);
    EXPECT_EQ(mq::GamesService::achievementPercent(GPGSIds::achievement_first_superbat), 100);
    EXPECT_EQ(mq::GamesService::achievementSteps(GPGSIds::achievement_superbats_used), 3);
}

TEST_F(Services, EventsBeforeTheDependencyCheckAreDropped) {
    world->create("Analytics").addComponent<AnalyticsEventLogger>();
    AnalyticsEventLogger::LogEvent("TooEarly");
    EXPECT_FALSE(logged("TooEarly"));
    // Steps the frames in which the component finishes its check; from then on an event is
    // recorded at once, as the last expectation shows without a further frame.
    frames(3);
    EXPECT_TRUE(logged("Initialise Data"));
    AnalyticsEventLogger::LogEvent("InTime");
    EXPECT_TRUE(logged("InTime"));
}

TEST_F(Services, TheLoaderKeepsWhatItLoadedPerKey) {
    world->create("Loader").addComponent<RemoteAssetHelper>();
    auto& caller = world->create("Caller").addComponent<Caller>();
    auto* helper = RemoteAssetHelper::_instance();
    ASSERT_TRUE(helper);

    const AssetReference layout{"template", "ui/group"};
    // The addresses are kept only to be compared; after the assets are unloaded below they must
    // not be followed.
    std::vector<const void*> got;
    caller.run(RemoteAssetHelper::LoadAssetAsync(
        layout, [&](const void* a) { got.push_back(a); }, false));
    caller.run(RemoteAssetHelper::LoadAssetAsync(
        layout, [&](const void* a) { got.push_back(a); }, false));
    ASSERT_EQ(got.size(), 2u);
    // Without this check two failed loads would pass the next line, since two null pointers are
    // equal.
    EXPECT_TRUE(got[0]);
    EXPECT_EQ(got[0], got[1]) << "the second request is answered from what is kept";
    EXPECT_TRUE(helper->holdsAsset("ui/group"));
    RemoteAssetHelper::UnloadAllAssets();
    EXPECT_FALSE(helper->holdsAsset("ui/group"));

    // The last argument is true here, so the asset is not kept after the load; the callback may be
    // left out.
    caller.run(RemoteAssetHelper::LoadAssetAsync(layout, nullptr, true));
    EXPECT_FALSE(helper->holdsAsset("ui/group")) << "released at once";
    // The flag turns true only when the callback runs and gets null, so the check below also
    // proves that a failed load still reports.
    bool missing = false;
    caller.run(RemoteAssetHelper::LoadAssetAsync(
        {"template", "no/such"}, [&](const void* a) { missing = !a; }, false));
    EXPECT_TRUE(missing);

    std::vector<mq::Ref<mq::Object>> made;
    for (int i = 0; i < 3; ++i)
        caller.run(RemoteAssetHelper::LoadGameobject(
            layout, [&](mq::Object& o) { made.push_back(&o); }, true));
    frames(2);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(helper->instanceCount("ui/group"), 3u);
    // The template is checked while 3, 2 and then 1 objects live, each time before the next one is
    // destroyed; the frame after it lets the loader notice the loss.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(helper->holdsTemplate("ui/group")) << "held while an object made from it lives";
        made[static_cast<std::size_t>(i)]->destroy();
        frames(1);
    }
    EXPECT_FALSE(helper->holdsTemplate("ui/group")) << "released with the last object";
}
