/*
 * Checks when adverts are shown and what the code that asked for them is told. Each test asks an
 * AdvertisingManager for an advert and collects the numbers it answers with, so the length of that
 * list shows whether the flow went on at once or waited for the card to close. The manager's gates
 * read switches held by the data container, while the platform's advert script sets how long a
 * card stays up, what a video pays and whether showing fails. A frame is run between a request and
 * the check for its card.
 */
#include "framework_fixture.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/advertising/primary_ad_network.h"
#include "foundation/application_config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "platform/device/adverts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace framework_test;

namespace {

// Starts with the master, exhibition and squad inventory switches on. OverChange is not set, so an
// exhibition request for that location is turned away until a test sets it.
struct AdvertFixture : FrameworkFixture {
    model::Container* container = nullptr;
    AdvertisingManager* gate = nullptr;
    std::vector<int> answers;

    AdvertFixture() {
        container = &world.create("Lasting").addComponent<model::Container>();
        container->adServer = std::make_shared<model::ApplicationConfig::AdServer>();
        // The optional groups are filled here because exhibition() dereferences them without a
        // check.
        auto& toggles = container->adServer->AdServerToggle.emplace();
        toggles.MainAdSwitch = true;
        toggles.ExhibitionAds.emplace().Main = true;
        toggles.MySquadAds.emplace().Inventory = true;
        mq::Object& o = world.create("Adverts");
        o.addComponent<PrimaryAdNetwork>();
        gate = &o.addComponent<AdvertisingManager>();
        // Half a second is longer than one frame and shorter than run(1), so a test can see the
        // card after frame() and its answer after run(1).
        mq::Adverts::script().cardSeconds = 0.5f;
        frame();
    }
    // The callback writes into this fixture, so the fixture has to outlive any advert still
    // waiting to answer.
    AdvertisingManager::OnAdComplete note() {
        return [this](int n) { answers.push_back(n); };
    }
    model::ApplicationConfig::ExhibitionAds& exhibition() {
        return *container->adServer->AdServerToggle->ExhibitionAds;
    }
};

} // namespace

TEST(Advertising, GatesAnswerZeroAtOnceUnlessTheirSwitchIsOnAndThenAfterTheClose) {
    AdvertFixture f;
    f.gate->ShowExhibitionForcedAds(f.note(), ExhibitionAdLocation::OVER_CHANGE);
    EXPECT_EQ(f.answers, std::vector<int>{0}) << "the location's switch is off";
    EXPECT_FALSE(mq::Adverts::houseCard());

    f.exhibition().OverChange = true;
    f.gate->ShowExhibitionForcedAds(f.note(), ExhibitionAdLocation::OVER_CHANGE);
    f.frame();
    EXPECT_TRUE(mq::Adverts::houseCard());
    EXPECT_EQ(f.answers.size(), 1u) << "the flow waits for the close";
    f.run(1);
    EXPECT_EQ(f.answers, (std::vector<int>{0, 0}));

    // OverChange is still on, so the immediate answer comes from the exhibition group's main
    // switch alone.
    f.exhibition().Main = false;
    f.gate->ShowExhibitionForcedAds(f.note(), ExhibitionAdLocation::OVER_CHANGE);
    EXPECT_EQ(f.answers.size(), 3u);

    // The squad gate reads the master switch only.
    f.gate->ShowMySqadForcedAds(f.note(), MySquadAdLocation::INVENTORY);
    f.frame();
    EXPECT_TRUE(mq::Adverts::houseCard());
    f.run(1);
    EXPECT_EQ(f.answers.size(), 4u);

    Constants::IS_OFFLINE_MODE_ACTIVATED = true;
    f.gate->ShowMySqadForcedAds(f.note(), MySquadAdLocation::INVENTORY);
    f.frame();
    EXPECT_FALSE(mq::Adverts::houseCard()) << "offline, nothing is asked of the advert service";
    // The answer still comes; a flow waiting for it would otherwise stop for good when offline.
    EXPECT_EQ(f.answers.size(), 5u);
}

TEST(Advertising, AdvertRemovalBoughtKeepsEveryForcedAdvertAwayWhateverTheSwitches) {
    AdvertFixture f;
    f.exhibition().OverChange = true;
    // The switches stay on, so the purchase alone must be what keeps both adverts away.
    f.container->adServer->isPurchased = true;
    f.gate->ShowExhibitionForcedAds(f.note(), ExhibitionAdLocation::OVER_CHANGE);
    f.gate->ShowMySqadForcedAds(f.note(), MySquadAdLocation::INVENTORY);
    f.frame();
    EXPECT_FALSE(mq::Adverts::houseCard());
    EXPECT_EQ(f.answers, (std::vector<int>{0, 0})) << "each flow goes on at once";
}

TEST(Advertising, OnlyAnEarnedVideoRewardsAndCountsAndAFailedInterstitialStillAnswers) {
    AdvertFixture f;
    mq::Adverts::script().rewards["KWB_SuperbatRewardedAd"] = 5;
    int generic = 0;
    auto subscription = AdvertisingManager::onForceAdCompleteGeneric.subscribe([&] { ++generic; });
    // The count is static and may not start at 0, so later checks compare against this starting
    // value.
    int counted = AdvertisingManager::SPECIAL_REWARD_VIDEO_AD_COUNT();

    f.gate->ShowRewardedVideoAD("KWB_SuperbatRewardedAd", f.note());
    f.run(1);
    EXPECT_EQ(f.answers, std::vector<int>{5});
    EXPECT_EQ(AdvertisingManager::SPECIAL_REWARD_VIDEO_AD_COUNT(), counted + 1);

    // Closed before it is earned: no call, and the forced advert after it is no rewarded one.
    f.gate->ShowRewardedVideoAD("KWB_SuperbatRewardedAd", f.note());
    f.frame();
    // Closes the card by hand before its half second has passed, which is what leaves the reward
    // unearned.
    mq::Adverts::closeHouseCard();
    f.frame();
    EXPECT_EQ(f.answers.size(), 1u);
    f.gate->ShowForcedAd(f.note());
    f.run(1);
    EXPECT_EQ(f.answers, (std::vector<int>{5, 0}));
    EXPECT_EQ(AdvertisingManager::SPECIAL_REWARD_VIDEO_AD_COUNT(), counted + 1);
    // One forced advert has closed by now and two videos have ended, so a count of 1 shows that
    // videos do not raise this event.
    EXPECT_EQ(generic, 1);

    // A video that fails to show gives no call; an interstitial that fails answers 0.
    mq::Adverts::script().failToShow = true;
    f.gate->ShowRewardedVideoAD("KWB_SuperbatRewardedAd", f.note());
    f.run(1);
    EXPECT_EQ(f.answers.size(), 2u);
    f.gate->ShowForcedAd(f.note());
    f.run(1);
    EXPECT_EQ(f.answers, (std::vector<int>{5, 0, 0}));

    // A continuation may start the next advert.
    mq::Adverts::script().failToShow = false;
    // The video is requested from inside the first advert's answer. If the manager cleared its
    // state after making that call, it would wipe out the new request.
    f.gate->ShowForcedAd([&](int) { f.gate->ShowRewardedVideoAD("KWB_SuperbatRewardedAd", f.note()); });
    // Two seconds leave room for two cards of half a second, one after the other.
    f.run(2);
    EXPECT_EQ(f.answers, (std::vector<int>{5, 0, 0, 5}));
}
