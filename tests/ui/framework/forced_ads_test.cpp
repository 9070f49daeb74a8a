/*
 * Checks two parts of the forced advert flow: the counter that switches forced adverts on after
 * enough matches, and the offer to remove adverts that follows a completed one. The counter keeps
 * its state in the player prefs, so the first test reads the stored keys after each call. The
 * second raises AdvertisingManager's static completion event and watches which popup the screen
 * holder opens, then answers it through the result handler the holder installed.
 */
#include "framework_fixture.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/advertising/forced_ads_check.h"
#include "foundation/application_config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_module.h"
#include "ui/framework/framework_module.h"
#include "ui/framework/remove_ads_popup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace framework_test;

TEST(ForcedAdsCheck, CountsOnlyItsModesAndRaisesTheFlagAtTheThreshold) {
    FrameworkFixture f;
    ForcedAdsCheck& check = f.world.create("Check").addComponent<ForcedAdsCheck>();
    check.forcedAdsKey = "MatchesSinceInstall";
    check.forcedAdsEnableCount = 2;
    // The -1 default tells a key that was not stored apart from a stored 0.
    auto flag = [] { return PlayerPrefsPlus::GetInt(ForcedAdsCheck::kEnabledKey, -1); };
    auto count = [] { return PlayerPrefsPlus::GetInt("MatchesSinceInstall", -1); };

    check.CheckIfForcedAdsIsEnabled();
    EXPECT_EQ(flag(), 0) << "the first call only creates the flag";
    EXPECT_EQ(count(), -1);

    struct Step {
        GameMode mode;
        int innings;
        int count;
        int flag;
    };
    // The steps build on each other and their order matters: the counted exhibition innings gives
    // 1, the scenario gives 2, which meets the threshold of 2, and the wager match then finds the
    // flag up and leaves the count at 2.
    const Step steps[] = {
        {GameMode::NetPractice, 0, 0, 0},      // not a counted mode: the count is read, nothing stored
        {GameMode::EXHIBITION_MATCH, 1, 0, 0}, // an exhibition counts in its first innings only
        {GameMode::EXHIBITION_MATCH, 0, 1, 0}, {GameMode::SCENARIO, 0, 2, 1}, // the threshold: the flag goes up
        {GameMode::WAGER_MATCH, 0, 2, 1},                                     // once up, nothing more is counted
    };
    for (const Step& s : steps) {
        Constants::CURR_GAME_MODE = s.mode;
        Constants::INNING_INDEX = s.innings;
        check.CheckIfForcedAdsIsEnabled();
        // An unstored count reads as -1, and the clamp lets the table write it as 0.
        EXPECT_EQ(std::max(count(), 0), s.count) << mq::enumName(s.mode) << " innings " << s.innings;
        EXPECT_EQ(flag(), s.flag) << mq::enumName(s.mode);
    }

    // The reset stores zeros and does not delete the keys, or these reads would give -1. Counting
    // can then start again from nothing.
    check.ResetForcedAdsKey();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(flag(), 0);
}

TEST(RemoveAdsOffer, FollowsAForcedAdvertOnlyWithAStoreAndNoRemovalAndReportsATakenOffer) {
    FrameworkFixture f;
    mq::registerSceneModule();
    mq::registerUiModule();
    registerFrameworkModule();
    std::filesystem::path content = MQ_CONTENT_DIR;
    mq::Assets::shared().setRoot(content);
    mq::Translations::shared().load(content / "strings");
    mq::TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
    mq::theme::load(content / "theme" / "theme.xml");
    auto& container = f.world.create("Lasting").addComponent<model::Container>();
    // The holder's decision depends on the isPurchased flag of this shared object, which the test
    // flips between events.
    container.adServer = std::make_shared<model::ApplicationConfig::AdServer>();
    f.scene({{UIScreenState::MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    f.holder->_RemoveADPopUpPrefab = &mq::Template::get("framework/remove_ads_popup");
    f.frame();
    int taken = 0;
    // The handle is kept in a local so that the subscription lasts for the rest of the test.
    auto subscription = UiScreenHolder::OnRemoveAdsOfferTaken.subscribe([&] { ++taken; });

    AdvertisingManager::onForceAdCompleteGeneric();
    EXPECT_FALSE(f.holder->mRemoveADPopUp) << "no store screen in this scene";

    // Any screen will do as the store here, as the offer is only opened and answered; the main
    // menu is simply the one this scene has.
    f.holder->uiScreenShopMenu = f.holder->screen(UIScreenState::MAIN_MENU);
    container.adServer->isPurchased = true;
    AdvertisingManager::onForceAdCompleteGeneric();
    EXPECT_FALSE(f.holder->mRemoveADPopUp) << "adverts were removed already";

    container.adServer->isPurchased = false;
    AdvertisingManager::onForceAdCompleteGeneric();
    ASSERT_TRUE(f.holder->mRemoveADPopUp);
    auto* offer = dynamic_cast<PopupRemoveAds*>(f.holder->mRemoveADPopUp.get());
    ASSERT_TRUE(offer && offer->txtPrice && offer->BuyNow);
    EXPECT_EQ(offer->txtPrice->shown(), "GET");
    EXPECT_EQ(offer->BuyNow->shown(), "BUY NOW");
    Popup* declined = f.holder->mRemoveADPopUp.get();
    // Calls the holder's own handler as the refusing button would. The holder closes the popup,
    // and its reference reads empty once a frame has run.
    declined->GetResult()(0);
    f.frame();
    EXPECT_FALSE(f.holder->mRemoveADPopUp);
    EXPECT_EQ(taken, 0);

    // An offer that was declined does not block the next one: another completed advert opens it
    // again.
    AdvertisingManager::onForceAdCompleteGeneric();
    ASSERT_TRUE(f.holder->mRemoveADPopUp);
    f.holder->mRemoveADPopUp->GetResult()(1);
    f.frame();
    EXPECT_FALSE(f.holder->mRemoveADPopUp);
    EXPECT_EQ(taken, 1);
    // The event is checked as the latest one recorded, so taking the offer must report the
    // purchase last.
    const mq::AnalyticsEvent& last = mq::Analytics::recent().back();
    EXPECT_EQ(last.name, "ShopPurchaseInitiated");
    EXPECT_EQ(last.parameters, (mq::AnalyticsParameters{{"ProductName", "RemoveAds"}, {"ProductType", "RemoveAds"}}));
}
