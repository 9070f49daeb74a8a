/*
 * Tests the wrapper around a second ad network by putting a recording SDK in its place. Requests
 * travel from the wrapper to the SDK and end up as lines in calls; the tests then raise the SDK's
 * video and interstitial events by hand, and the wrapper turns them into answers for the callback
 * it holds. The SDK is reached through a static pointer, so the fixture sets it before the wrapper
 * exists and clears it at the end.
 */
#include "framework_fixture.h"

#include "economy/advertising/secondary_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace framework_test;

namespace {

/// A second network that records what it is asked.
struct RecordingSdk : SecondaryNetworkSdk {
    std::vector<std::string> calls;
    // The third argument is left out of the record, so no test depends on it.
    void configure(std::string_view id, std::string_view key, std::string_view) override {
        calls.push_back("configure " + std::string(id) + " " + std::string(key));
    }
    void cacheRewardedVideo(std::string_view s) override { calls.push_back("cache video " + std::string(s)); }
    void cacheNonRewardedVideo(std::string_view s) override { calls.push_back("cache plain " + std::string(s)); }
    void cacheRewardedInterstitial(std::string_view s) override {
        calls.push_back("cache interstitial " + std::string(s));
    }
    void showRewardedVideo(std::string_view s) override { calls.push_back("show video " + std::string(s)); }
    void showNonRewardedInterstitial(std::string_view s) override {
        calls.push_back("show interstitial " + std::string(s));
    }
};

struct SecondaryFixture : FrameworkFixture {
    RecordingSdk sdk;
    SecondaryAdNetwork* network = nullptr;
    std::vector<int> answers;

    SecondaryFixture() {
        SecondaryNetworkSdk::current = &sdk;
        network = &world.create("Second network").addComponent<SecondaryAdNetwork>();
        // One frame lets the wrapper start and begin listening before a test raises an event.
        frame();
    }
    // This body runs before the members are destroyed, so the static never points at an SDK that
    // has gone.
    ~SecondaryFixture() { SecondaryNetworkSdk::current = nullptr; }
    // The callback holds the fixture's address, so it may only be called while the fixture lives.
    SecondaryAdNetwork::OnSecondaryNetworkAdComplete note() {
        return [this](int n) { answers.push_back(n); };
    }
};

} // namespace

TEST(SecondaryAdNetwork, GratifiedVideoPaysTheRewardOfItsTypeOnce) {
    struct Case {
        SecondaryNetworkAdType type;
        float sdkAmount;
        int expected;
    };
    // NORMAL pays the SDK's amount cut to a whole number, 2.9 giving 2. The next three pay an
    // amount of their own, such as 3 for SUPERBAT_3 although the SDK reports 0. The last three
    // still answer, but with 0.
    const Case cases[] = {
        {SecondaryNetworkAdType::NORMAL, 2.9f, 2},          {SecondaryNetworkAdType::SUPERBAT_SHOP, 7.f, 1},
        {SecondaryNetworkAdType::SUPERBAT_3, 0.f, 3},       {SecondaryNetworkAdType::COIN_REWARD_SHOP, 1.f, 100},
        {SecondaryNetworkAdType::FORCED, 5.f, 0},           {SecondaryNetworkAdType::COIN_2x, 5.f, 0},
        {SecondaryNetworkAdType::COMMON_CARD_SHOP, 5.f, 0},
    };
    for (const Case& c : cases) {
        SecondaryFixture f;
        f.network->ShowRewardVideo(c.type, f.note());
        f.sdk.video.gratified("default", c.sdkAmount);
        // The same event a second time must not pay again: the callback is used up by the first.
        f.sdk.video.gratified("default", c.sdkAmount);
        EXPECT_EQ(f.answers, std::vector<int>{c.expected}) << mq::enumName(c.type);
        EXPECT_EQ(f.sdk.calls, std::vector<std::string>{"show video default"});
    }
}

TEST(SecondaryAdNetwork, SkipForgetsAndReplacedCallbackIsNeverCalled) {
    SecondaryFixture f;
    f.network->ShowRewardVideo(SecondaryNetworkAdType::NORMAL, f.note());
    f.sdk.video.skipped();
    f.sdk.video.gratified("default", 4);
    EXPECT_TRUE(f.answers.empty()) << "a skipped video earns nothing";

    bool firstCalled = false;
    f.network->ShowInterstitial([&](int) { firstCalled = true; });
    f.network->ShowInterstitial(f.note());
    f.sdk.interstitial.gratified("default", 9);
    EXPECT_FALSE(firstCalled);
    // An interstitial answers 0 even though the SDK reported 9.
    EXPECT_EQ(f.answers, std::vector<int>{0});

    // Clearing the record leaves just the requests that follow: once an ad is skipped or closed,
    // the next one of its kind is cached.
    f.sdk.calls.clear();
    f.sdk.interstitial.skipped();
    f.sdk.video.closed();
    EXPECT_EQ(f.sdk.calls, (std::vector<std::string>{"cache interstitial default", "cache video default"}));
}

TEST(SecondaryAdNetwork, InitialisesCachesTracksVideosAndStopsListeningWhenDisabled) {
    SecondaryFixture f;
    f.network->Initilize();
    ASSERT_EQ(f.sdk.calls.size(), 4u);
    // Searching from position 0 only tests how the line begins, so the id and key are not fixed
    // here; configuring has to come before any caching.
    EXPECT_EQ(f.sdk.calls[0].rfind("configure ", 0), 0u);
    EXPECT_EQ(f.sdk.calls[3], "cache interstitial default");

    f.sdk.video.cachingCompleted("default", true, 1);
    EXPECT_TRUE(f.network->isVidoAdAvailable);
    f.sdk.video.cachingFailed("default", false, "no fill");
    EXPECT_FALSE(f.network->isVidoAdAvailable);

    EXPECT_EQ(SecondaryAdNetwork::instance(), f.network);
    // The request below still goes through with a callback, so only the missing subscription can
    // explain why no answer arrives.
    f.network->setEnabled(false);
    f.network->ShowRewardVideo(SecondaryNetworkAdType::SUPERBAT_3, f.note());
    f.sdk.video.gratified("default", 1);
    EXPECT_TRUE(f.answers.empty()) << "a disabled wrapper hears nothing";
}
