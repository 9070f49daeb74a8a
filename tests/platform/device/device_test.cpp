/*
 * Exercises the device services in their local form, from reachability, permissions and toasts to
 * the games service, social login, adverts, notifications, links, sharing and content keys.
 * Sign-ins, reports, queries and permission requests return at once and answer through a callback
 * in a later frame, so the tests collect answers, step the fixture's world and then compare. The
 * script() settings make a service fail or change its timing. restart() comes before checks of
 * what a service has saved, and an owner passed with a request ties the answer to that object's
 * life.
 */
#include "platform/core/world.h"
#include "platform/device/adverts.h"
#include "platform/device/analytics.h"
#include "platform/device/app_version.h"
#include "platform/device/content_catalog.h"
#include "platform/device/games_service.h"
#include "platform/device/permissions.h"
#include "platform/device/reachability.h"
#include "platform/device/share.h"
#include "platform/device/social_login.h"
#include "platform/device/toast.h"
#include "platform/scene/assets.h"
#include "tests/platform/storage/temp_folder.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

using namespace mq;

namespace {
constexpr float kFrame = 1 / 50.f;

// world is what moves these tests on: queued answers are delivered while frames() or run() steps
// it.
class Device : public mq::testing::DataFolderTest {
protected:
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(kFrame, false);
    }
    // Rounds to whole frames instead of cutting off, so an inexact division cannot lose one: 0.2 s
    // is 10 frames and 1.1 s is 55.
    void run(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    World world;
};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

TEST_F(Device, ReachableUnlessOfflineAndSmallFacts) {
    EXPECT_TRUE(Reachability::reachable());
    Reachability::setOffline(true);
    EXPECT_EQ(Reachability::current(), NetworkReach::NotReachable);

    EXPECT_GT(AppVersion::code(), 0);
    AppVersion::pretendCode(AppVersion::code() + 5);
    // The pretended code replaces the real one, which is 1 here: 1 + 5 = 6.
    EXPECT_EQ(AppVersion::code(), 6);

    EXPECT_TRUE(Permissions::granted("POST_NOTIFICATIONS"));
    Permissions::refuse("POST_NOTIFICATIONS");
    // Empty means no answer yet and false means refused, so the check before the frame tests for
    // emptiness and the one after it for the value.
    std::optional<bool> answer;
    Permissions::request("POST_NOTIFICATIONS", [&](bool granted) { answer = granted; });
    EXPECT_FALSE(answer) << "answers come in a later frame";
    frames();
    EXPECT_EQ(answer, false);

    std::vector<std::pair<std::string, float>> toasts;
    auto sub = Toast::shown().subscribe([&](const std::string& text, float s) { toasts.emplace_back(text, s); });
    Toast::show("Saved", ToastLength::Long);
    EXPECT_EQ(toasts, (std::vector<std::pair<std::string, float>>{{"Saved", Toast::kLongSeconds}}));
}

TEST_F(Device, GamesServiceKeepsALastingLocalPlayer) {
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };
    GamesService::reportScore("runs", 10, record);
    GamesService::script().signInFails = true;
    GamesService::signIn(record);
    frames();
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "nothing is kept while signed out";

    GamesService::script().signInFails = false;
    GamesService::signIn(record);
    EXPECT_FALSE(GamesService::isSignedIn() && answers.size() == 3) << "the answer waits for a frame";
    frames();
    ASSERT_TRUE(GamesService::isSignedIn());
    std::string id = GamesService::playerId();
    EXPECT_TRUE(id.starts_with("local-"));
    EXPECT_FALSE(GamesService::playerName().empty());

    GamesService::reportScore("runs", 40, record);
    // A lower score is still answered true but leaves the best at 40, as 30 percent does after 60.
    // Increments add up instead: 4 + 3 = 7.
    GamesService::reportScore("runs", 25, record);
    GamesService::reportAchievement("first_six", 60, record);
    GamesService::reportAchievement("first_six", 30, record);
    GamesService::incrementAchievement("hundred_fours", 4, record);
    GamesService::incrementAchievement("hundred_fours", 3, record);
    // Set before any frame has run, yet the six reports above still succeed: the outcome is fixed
    // at the call and the frame only delivers it. The 99 is refused and must not become the best
    // score.
    GamesService::script().reportsFail = true;
    GamesService::reportScore("runs", 99, record);
    frames();
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, true, true, true, true, true, true, false}));

    restart();
    GamesService::signIn({});
    frames();
    EXPECT_EQ(GamesService::playerId(), id) << "the same player on the next run";
    EXPECT_EQ(GamesService::bestScore("runs"), 40);
    EXPECT_EQ(GamesService::achievementPercent("first_six"), 60) << "progress never goes back";
    EXPECT_EQ(GamesService::achievementSteps("hundred_fours"), 7);
    EXPECT_FALSE(GamesService::bestScore("wickets"));

    // The player's id is what finds the account: a damaged save keeps it through the copy.
    std::ofstream(folder / GamesService::kSaveName, std::ios::binary | std::ios::trunc) << "noise";
    // The restart makes the service read the damaged file, rather than go on with the player it
    // has in memory.
    restart();
    GamesService::signIn({});
    frames();
    EXPECT_EQ(GamesService::playerId(), id) << "the same player after a damaged save";
    EXPECT_EQ(GamesService::bestScore("runs"), 40);

    // A fresh start: a new id under the same name, kept for the next run.
    const std::string name = GamesService::playerName();
    // Swaps the id and drops the scores but keeps the name; the restart below shows that the new
    // id was saved.
    ASSERT_TRUE(GamesService::replacePlayer());
    const std::string fresh = GamesService::playerId();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(GamesService::playerName(), name);
    EXPECT_FALSE(GamesService::bestScore("runs"));
    restart();
    GamesService::signIn({});
    frames();
    EXPECT_EQ(GamesService::playerId(), fresh);
}

TEST_F(Device, AnswersToADeadOwnerAreDropped) {
    struct Screen : Component {};
    auto& object = world.create("screen");
    auto& screen = object.addComponent<Screen>();
    bool called = false;
    GamesService::signIn([&](bool) { called = true; }, &screen);
    SocialLogin::logIn(
        {"public_profile"}, [&](bool) { called = true; }, &screen);
    object.destroy();
    // Carries out the destruction without a frame, so the owner is gone while both answers still
    // wait.
    world.flushDestroyed();
    frames(2);
    EXPECT_FALSE(called);
}

TEST_F(Device, SocialLoginKeepsOneLocalIdentityAndAnswersTheFriendsTable) {
    const auto table = std::filesystem::temp_directory_path() / ("mq_friends_" + std::to_string(::getpid()) + ".json");
    {
        // The inner block closes the stream, so the whole table is on disk before it is read.
        std::ofstream out(table);
        out << R"({"friends":[{"id":"f-1","name":"Asha"},{"id":"f-2","name":"Kabir"}]})";
    }
    SocialLogin::setFriendsTable(table);
    SocialLogin::initialize();
    EXPECT_TRUE(SocialLogin::isInitialized());
    std::optional<std::string> before;
    // The requests up to frames() are all answered by then, yet each sees the state left by those
    // asked before it: this one precedes the login and gets nothing, the later ones get their
    // data.
    SocialLogin::graphQuery(SocialLogin::kProfilePath, [&](auto reply) { before = reply.value_or("none"); });
    std::optional<bool> loggedIn;
    SocialLogin::logIn({"public_profile", "email", "user_friends"}, [&](bool ok) { loggedIn = ok; });
    std::optional<std::string> profile, friends;
    SocialLogin::graphQuery(SocialLogin::kProfilePath, [&](auto reply) { profile = reply.value_or(""); });
    SocialLogin::graphQuery(SocialLogin::kFriendsPath, [&](auto reply) { friends = reply.value_or(""); });
    std::optional<bool> sent;
    SocialLogin::appRequest("come and play", [&](bool ok) { sent = ok; });
    frames();
    EXPECT_EQ(before, "none") << "nothing before a login";
    EXPECT_EQ(loggedIn, true);
    EXPECT_EQ(sent, true);
    // A missing reply becomes an empty object, so the checks below fail on it instead of the
    // parser throwing.
    const auto me = nlohmann::json::parse(profile.value_or("{}"));
    const std::string id = me.value("id", "");
    EXPECT_EQ(id.size(), 32u) << "128 random bits in hex";
    EXPECT_FALSE(me.value("name", "").empty());
    EXPECT_FALSE(me.contains("picture"));
    EXPECT_EQ(SocialLogin::accessToken()->userId, id);
    const auto list = nlohmann::json::parse(friends.value_or("{}"));
    ASSERT_EQ(list["data"].size(), 2u);
    EXPECT_EQ(list["data"][1]["name"], "Kabir");

    // The identity and its session outlive the process: still signed in after a restart, as the
    // same id, with no login asked for.
    restart();
    SocialLogin::setFriendsTable(table);
    EXPECT_TRUE(SocialLogin::isLoggedIn());
    ASSERT_TRUE(SocialLogin::accessToken());
    EXPECT_EQ(SocialLogin::accessToken()->userId, id);
    EXPECT_EQ(SocialLogin::accessToken()->permissions.size(), 3u);
    SocialLogin::logIn({"public_profile"}, [&](bool ok) { loggedIn = ok; });
    frames();
    EXPECT_EQ(SocialLogin::accessToken()->userId, id);

    // A log-out is kept too; the identity stays for the next login.
    SocialLogin::logOut();
    restart();
    EXPECT_FALSE(SocialLogin::isLoggedIn());
    SocialLogin::logIn({"public_profile"}, [&](bool ok) { loggedIn = ok; });
    frames();
    EXPECT_EQ(SocialLogin::accessToken()->userId, id);

    // A refused login gives nothing, as a cancelled one does.
    SocialLogin::logOut();
    SocialLogin::script().refuses = true;
    SocialLogin::logIn({"public_profile"}, [&](bool ok) { loggedIn = ok; });
    // profile still holds the earlier reply, so "none" can only come from this query.
    SocialLogin::graphQuery(SocialLogin::kProfilePath, [&](auto reply) { profile = reply.value_or("none"); });
    frames();
    EXPECT_EQ(loggedIn, false);
    EXPECT_EQ(profile, "none");
    EXPECT_FALSE(SocialLogin::accessToken());
    std::filesystem::remove(table);
}

TEST_F(Device, HouseCardsCountDownInRealTimeAndAnswerLikeAnAdvertNetwork) {
    // One list takes the notices of several events, so their order across events is checked too.
    std::vector<std::string> heard;
    std::vector<Subscription> subs;
    subs.push_back(
        Adverts::houseCardShown().subscribe([&](const HouseCard& c) { heard.push_back("shown " + c.placement); }));
    subs.push_back(Adverts::interstitialClosed().subscribe([&] { heard.push_back("closed"); }));
    subs.push_back(Adverts::rewardedVideoRewarded().subscribe(
        [&](const std::string& placement, int amount) { heard.push_back(placement + " " + std::to_string(amount)); }));
    subs.push_back(Adverts::rewardedVideoEnded().subscribe([&] { heard.push_back("ended"); }));
    subs.push_back(Adverts::interstitialFailedToShow().subscribe([&] { heard.push_back("interstitial failed"); }));
    subs.push_back(Adverts::rewardedVideoFailedToShow().subscribe([&] { heard.push_back("rewarded failed"); }));

    world.clock().setTimeScale(0);
    ASSERT_TRUE(Adverts::isInterstitialReady());
    Adverts::showInterstitial("Startup");
    EXPECT_FALSE(Adverts::isInterstitialReady()) << "one card at a time";
    EXPECT_TRUE(heard.empty());
    frames();
    EXPECT_EQ(heard, std::vector<std::string>{"shown Startup"});
    // Ten paused seconds must not count. The card then runs to 0.1 s before its end and is still
    // up; 0.2 s more take it past the end.
    Adverts::setPaused(true);
    run(10);
    Adverts::setPaused(false);
    run(Adverts::kHouseCardSeconds - 0.1);
    ASSERT_TRUE(Adverts::houseCard());
    EXPECT_GT(Adverts::houseCard()->secondsLeft, 0) << "the countdown holds while the app is paused";
    run(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown Startup", "closed"})) << "real seconds, at time scale 0";
    EXPECT_FALSE(Adverts::houseCard());

    heard.clear();
    Adverts::script().rewards["KWB_SuperbatRewardedAd"] = 3;
    // Shortens the card to one second, so the 55 frames below see it through; the reward is told
    // before the end.
    Adverts::script().cardSeconds = 1;
    Adverts::showRewardedVideo("KWB_SuperbatRewardedAd");
    run(1.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown KWB_SuperbatRewardedAd", "KWB_SuperbatRewardedAd 3", "ended"}));

    heard.clear();
    Adverts::showRewardedVideo("KWB_CoinsRewardedAd");
    frames();
    Adverts::closeHouseCard();
    // Longer than the one-second card, so a reward still coming after the early close would be
    // heard.
    run(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown KWB_CoinsRewardedAd", "ended"})) << "closed early: no reward";

    heard.clear();
    Adverts::script().failToShow = true;
    Adverts::showRewardedVideo("KWB_CoinsRewardedAd");
    // Turned off again before the frame, yet the failure is still told: it was decided at the
    // call, and only the notice waits.
    Adverts::script().failToShow = false;
    Adverts::script().interstitialReady = false;
    Adverts::showInterstitial("Startup");
    EXPECT_TRUE(heard.empty());
    frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded failed", "interstitial failed"}));

    int bannerChanges = 0;
    subs.push_back(Adverts::bannerChanged().subscribe([&] { ++bannerChanges; }));
    Adverts::loadBanner(BannerPosition::Top);
    EXPECT_EQ(Adverts::banner(), BannerPosition::Top);
    Adverts::destroyBanner();
    // A second destroy has nothing to remove and raises no event: one change for loading and one
    // for removing make 2.
    Adverts::destroyBanner();
    EXPECT_FALSE(Adverts::banner());
    EXPECT_EQ(bannerChanges, 2);
}

TEST_F(Device, AnalyticsAndNotificationsGoToTheLogAndAreKept) {
    Analytics::logEvent("ShopPurchaseInitiated", {{"ProductType", "RemoveAds"}});
    Analytics::logProgression(ProgressionStatus::Complete, "Scenario", "Stage 2");
    ASSERT_EQ(Analytics::recent().size(), 2u);
    EXPECT_EQ(Analytics::recent()[0].parameters, (AnalyticsParameters{{"ProductType", "RemoveAds"}}));
    EXPECT_EQ(Analytics::recent()[1].name, "progression:complete");

    world.clock().setVirtualCalendar(1'800'000'000);
    Notifications::schedule(2, 259200, "Play with friends", "old text");
    // The same id replaces the earlier notification. The list is not sorted by due time: id 3 is
    // due sooner but comes second.
    Notifications::schedule(2, 259200, "Play with friends", "new text");
    Notifications::schedule(3, 172800, "Score some runs", "text");
    ASSERT_EQ(Notifications::scheduled().size(), 2u);
    EXPECT_EQ(Notifications::scheduled()[0].text, "new text") << "one notification per id";
    EXPECT_EQ(Notifications::scheduled()[0].dueAt, 1'800'000'000 + 259200);
    Notifications::cancel(2);
    EXPECT_EQ(Notifications::scheduled().size(), 1u);
}

TEST_F(Device, LinksOpenOnlyHttpAndGoToTheBrowserAsOneArgument) {
    // The scheme is matched without regard to case and must come first, a host must follow it, and
    // spaces and line breaks are refused. The leading dash matters because a program handed the
    // text could take it for an option.
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example/store?id=moraquil", true},
        {"HTTP://127.0.0.1:8080/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://a.example/x y", false},
        {"https://a.example/\nrm", false},
        {"-https://a.example", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(Links::isOpenable(url), ok) << url;

    // A stand-in browser opener that records its arguments.
    auto bin = folder / "bin";
    std::filesystem::create_directories(bin);
    auto seen = folder / "seen.txt";
    // The script notes its argument count and first argument in a .part file and then renames it,
    // so seen.txt is complete as soon as it exists.
    std::ofstream(bin / "opener") << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << ".part'\nmv '"
                                  << seen.string() << ".part' '" << seen.string() << "'\n";
    std::filesystem::permissions(bin / "opener", std::filesystem::perms::owner_all);
    // Run through a shell, this would create the file pwned; $IFS stands for the blank that the
    // URL check would refuse. Passed as a plain argument it arrives unchanged.
    std::string sneaky = "https://a.example/?q=1;touch$IFS" + (folder / "pwned").string() + "&r=$(id)'\"";
    std::string program = (bin / "opener").string();
    Links::setLauncher([&](const std::string& url) { return Links::launch(program.c_str(), url); });
    ASSERT_TRUE(Links::open(sneaky));
    // Waits at most 2 s, 200 times 10 ms, for the opener to finish writing.
    for (int i = 0; i < 200 && !std::filesystem::exists(seen); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The 1 is the argument count: the URL was not split.
    EXPECT_EQ(readAll(seen), "1|" + sneaky);
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    EXPECT_FALSE(Links::open("file:///etc/passwd"));
}

TEST_F(Device, ShareGoesToTheClipboard) {
    // The text is kept for last() even though the copy fails.
    EXPECT_FALSE(Share::text("before any window")) << "no clipboard without the video system";
    EXPECT_EQ(Share::last(), "before any window");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_TRUE(Share::text("Challenge your friends in a fun cricket match."));
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "Challenge your friends in a fun cricket match.");
    // SDL hands this buffer over to the caller, and it must go back through SDL_free.
    SDL_free(text);
    // Balances the init above, so the video system does not stay on for later tests.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(Device, ContentByKeyStaysInsideTheContentFolder) {
    Assets::shared().setRoot(folder);
    std::filesystem::create_directories(folder / "tables");
    // The temporary stream closes at the end of the statement, so the text is on disk for the next
    // line.
    std::ofstream(folder / "tables" / "teams.json") << "[]";
    EXPECT_EQ(ContentCatalog::readText("tables/teams.json"), "[]");
    EXPECT_FALSE(ContentCatalog::exists("tables/none.json"));
    // Keys that climb out, start at the file system's root or are empty give an empty path;
    // tables/../../x goes in one folder and out two.
    for (const char* key : {"../secret", "/etc/passwd", "tables/../../x", ""})
        EXPECT_TRUE(ContentCatalog::pathOf(key).empty()) << key;
    EXPECT_EQ(ContentCatalog::downloadSize("default"), 0);
}
