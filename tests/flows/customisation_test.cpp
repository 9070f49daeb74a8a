// The customisation screen as a new player takes it, by touch over the real backend: the
// player turns when dragged, a free bat is worn at once, the premium bat is bought for its
// cash and unlocks with the purchase notice, a player short of TR points, coins or cash is
// told so and pays nothing, and so is one whose advert the backend's daily cap refuses; the
// bought bat is his after a restart and is the bat of his next exhibition.

#include "economy/model/store_prices.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/presentation/dressing/player_color_manager.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "playtest/bot.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "playtest/match_view.h"
#include "scratch_backend.h"
#include "server/database.h"
#include "teams/model/customisation.h"
#include "teams/model/pending_appearance.h"
#include "teams/screens/customisation_screen.h"
#include "teams/screens/item_card.h"
#include "teams/screens/item_selection.h"
#include "teams/screens/preview_player.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr std::uint64_t kSeed = 4;
constexpr int kStandard = 0, kPremium = 1;
/// The premium bat a new player can buy at once, and its price in cash.
constexpr int kPremiumBat = 0, kPremiumBatCash = 15;
/// A free standard bat; a premium bat that needs TR points; a premium jersey dearer than a new
/// player's cash; the standard kit bag, dearer than his coins.
constexpr int kFreeBat = 2, kTrBat = 1, kDearJersey = 2, kCoinBag = 0;
/// Game time to get from the home screen into a match.
constexpr double kToTheMatch = 300;

class Customisation : public flow::HomeOnBackend {
protected:
    Customisation() : HomeOnBackend(kSeed) {}

    bool connectionPopup() {
        return flow::waitFor(*driver, [](const playtest::Look& l) {
            return flow::popupOpen(l, "ConnectionPopupScript") && flow::shows(l, Constants::serverConnectionError);
        });
    }
    int bought(CustomizationType kind) {
        const auto* list = model::boughtList(user(), kind);
        return list && *list ? static_cast<int>((*list)->size()) : 0;
    }

    model::User& user() const { return *data().user; }
    UIScreenCharacterCustomization& screen() const {
        return *static_cast<UIScreenCharacterCustomization*>(holder()->screen(UIScreenState::CHARCTER_CUSTOMIZATION));
    }

    void openCustomisation() {
        flow::tapWhenReady(*driver, "Squad");
        ASSERT_TRUE(flow::onScreen(*driver, "MANAGE_CARD"));
        flow::tapWhenReady(*driver, "Customise");
        ASSERT_TRUE(flow::onScreen(*driver, "CHARCTER_CUSTOMIZATION"));
    }

    void tapAt(mq::Object& o) {
        const mq::Vec2 centre = o.getComponent<mq::RectTransform>()->worldRect().center();
        driver->tap(mq::UiSystem::current().canvasToWindow(centre));
        driver->wait(flow::kStep);
    }
    CustomInfoPanel* card(CustomizationType tab, int itemClass, int index) {
        auto* list = screen().selection(static_cast<int>(tab));
        if (!list) return nullptr;
        for (auto& c : itemClass == kPremium ? list->PremiumList : list->StandardList)
            if (c && c->value_index == index) return c.get();
        return nullptr;
    }
    /// Opens a tab and a class, as the player taps them.
    void show(const std::string& tab, const std::string& itemClass) {
        flow::tapWhenReady(*driver, tab);
        flow::tapWhenReady(*driver, itemClass);
    }
    /// Slides a locked card's buy panel up (unless it is up) and taps its buy button.
    void buy(CustomizationType tab, int itemClass, int index) {
        CustomInfoPanel* c = card(tab, itemClass, index);
        ASSERT_TRUE(c);
        ASSERT_TRUE(c->isLocked);
        if (!c->isbuyPanelOpen) {
            ASSERT_TRUE(c->unlockButton && c->unlockButton->activeInHierarchy());
            tapAt(*c->unlockButton);
            driver->wait(CustomInfoPanel::kPanelSeconds + flow::kStep);
        }
        mq::Object* button = c->object().find("BuyPanel/Cost/Buy");
        ASSERT_TRUE(button && button->activeInHierarchy());
        tapAt(*button);
    }
    /// A shortfall popup with this message, which pays nothing and closes on its first button.
    void toldShort(const std::string& message, int cash, int coins) {
        ASSERT_TRUE(flow::waitFor(*driver, [&](const playtest::Look& l) {
            return flow::popupOpen(l, "PopupWagerRequirement") && flow::shows(l, message);
        })) << message;
        EXPECT_EQ(user().cash, cash);
        EXPECT_EQ(user().coins, coins);
        driver->back();
        ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    }
};

} // namespace

TEST_F(Customisation, ANewPlayerWearsAFreeBatBuysThePremiumBatAndIsToldWhatHeLacks) {
    openCustomisation();
    // The player turns with a drag across him, once the screen takes touches.
    ASSERT_TRUE(flow::waitForTarget(*driver, "Bat"));
    mq::Object* table = screen().playerCustomizationHandler->turntable();
    ASSERT_TRUE(table);
    const float facing = table->localEulerAngles().y;
    const mq::Vec2 at = mq::UiSystem::current().canvasToWindow(
        screen().previewImage->object().getComponent<mq::RectTransform>()->worldRect().center());
    driver->press(at);
    for (int i = 1; i <= 10; ++i) driver->move(at + mq::Vec2(20.f * i, 0));
    driver->release();
    EXPECT_NE(table->localEulerAngles().y, facing);

    // A free bat is worn at once.
    show("Bat", "Standard");
    tapAt(card(CustomizationType::BAT, kStandard, kFreeBat)->object());
    EXPECT_EQ(user().bat_pattern, kFreeBat);
    EXPECT_EQ(user().bat_pattern_type, kStandard);

    // The premium bat for 15 cash: the notice, and the card unlocks.
    const int cash = user().cash, coins = user().coins;
    show("Bat", "Premium");
    buy(CustomizationType::BAT, kPremium, kPremiumBat);
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::shows(l, UIScreenCharacterCustomization::kPurchaseAdded);
    }));
    EXPECT_EQ(user().cash, cash - kPremiumBatCash);
    EXPECT_TRUE(model::IsItemPurchased(user(), CustomizationType::BAT, kPremium, kPremiumBat));
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    EXPECT_FALSE(card(CustomizationType::BAT, kPremium, kPremiumBat)->isLocked);

    // Short of TR points, of coins, of cash: told, and nothing is paid.
    buy(CustomizationType::BAT, kPremium, kTrBat);
    toldShort(" You don't have enought TR points. ", cash - kPremiumBatCash, coins);
    show("KitBag", "Standard");
    buy(CustomizationType::KITBAG, kStandard, kCoinBag);
    toldShort(" You don't have enough coins. ", cash - kPremiumBatCash, coins);
    // The coin popup's advert gives 250 coins and buys nothing.
    buy(CustomizationType::KITBAG, kStandard, kCoinBag);
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupWagerRequirement"); }));
    flow::tapWhenReady(*driver, "Advert");
    ASSERT_TRUE(flow::waitFor(*driver, [&](const playtest::Look&) { return user().coins == coins + 250; }));
    EXPECT_TRUE(card(CustomizationType::KITBAG, kStandard, kCoinBag)->isLocked);
    EXPECT_EQ(user().cash, cash - kPremiumBatCash);
    show("Jersey", "Premium");
    buy(CustomizationType::JERSEY, kPremium, kDearJersey);
    toldShort(" You don't have enough cash. ", cash - kPremiumBatCash, coins + 250);
    // Back leads to the squad tab it came from.
    flow::tapWhenReady(*driver, "Back");
    ASSERT_TRUE(flow::onScreen(*driver, "MANAGE_CARD"));

    // After a restart the bat is still his, and his next exhibition is played with it.
    restart();
    EXPECT_TRUE(model::IsItemPurchased(user(), CustomizationType::BAT, kPremium, kPremiumBat));
    EXPECT_EQ(user().cash, cash - kPremiumBatCash);
    EXPECT_EQ(user().coins, coins + 250) << "the advert's coins were posted";
    playtest::Bot bot(*driver, playtest::Skill::Average, kSeed);
    const PlayerColorManager* dresser = nullptr;
    ASSERT_TRUE(bot.play(kToTheMatch, [&] {
        dresser = mq::World::current().findComponent<PlayerColorManager>();
        return dresser && dresser->plan().path != match::DressPath::Nothing;
    })) << bot.stallReport("no match");
    const auto& bats = customisationCatalogue().bats.premium;
    EXPECT_EQ(dresser->plan().bat, bats.GetTexture(kPremiumBat));
}

TEST_F(Customisation, TheCoinPopupsAdvertPastTodaysCapIsRefusedWithANoticeAndPaysNothing) {
    openCustomisation();
    ASSERT_TRUE(flow::waitForTarget(*driver, "Bat"));
    // The backend has paid today's ten adverts of the shortage coins already.
    {
        server::Database db(backend.database());
        for (int i = 0; i < 10; ++i)
            server::Statement(db, "INSERT INTO advert_rewards (user_id, kind, at) VALUES (?, ?, ?)")
                .bind(textOr(user().id))
                .bind(model::advert_reward::kShortageCoins)
                .bind(backend.now.load())
                .run();
    }
    const int coins = user().coins;
    show("KitBag", "Standard");
    buy(CustomizationType::KITBAG, kStandard, kCoinBag);
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupWagerRequirement"); }));
    flow::tapWhenReady(*driver, "Advert");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "ConnectionPopupScript") && flow::shows(l, kAdvertRewardRefused);
    })) << "the player is told that the video paid nothing";
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Button2")) << "a notice, not a failed connection";
    EXPECT_EQ(user().coins, coins);
    flow::tapWhenReady(*driver, "Button1"); // OK
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    EXPECT_TRUE(flow::onScreen(*driver, "CHARCTER_CUSTOMIZATION"));
    EXPECT_EQ(user().coins, coins);
}

TEST_F(Customisation, APurchaseWhoseSaveFindsTheBackendGoneIsPaidBackOfflineOrAddedOnceOnRetry) {
    openCustomisation();
    ASSERT_TRUE(flow::waitForTarget(*driver, "Bat"));
    const int cash = user().cash;

    // The save fails and the player goes offline: the price comes back.
    show("Bat", "Premium");
    backend.stop();
    buy(CustomizationType::BAT, kPremium, kPremiumBat);
    ASSERT_TRUE(connectionPopup());
    EXPECT_EQ(user().cash, cash - kPremiumBatCash);
    EXPECT_EQ(bought(CustomizationType::BAT), 0) << "not added before the backend has the price";
    flow::tapWhenReady(*driver, "Button2");
    ASSERT_TRUE(flow::onScreen(*driver, "OFFLINE_MAIN_MENU"));
    EXPECT_EQ(user().cash, cash);
    EXPECT_EQ(bought(CustomizationType::BAT), 0);
    backend.start();
    restart();
    EXPECT_EQ(user().cash, cash) << "the backend never took it";
    EXPECT_EQ(bought(CustomizationType::BAT), 0);

    // The save fails again: RETRY with the backend back saves and then adds the bat, once.
    openCustomisation();
    ASSERT_TRUE(flow::waitForTarget(*driver, "Bat"));
    show("Bat", "Premium");
    backend.stop();
    buy(CustomizationType::BAT, kPremium, kPremiumBat);
    ASSERT_TRUE(connectionPopup());
    backend.start();
    flow::tapWhenReady(*driver, "Button1");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::shows(l, UIScreenCharacterCustomization::kPurchaseAdded);
    }));
    EXPECT_EQ(bought(CustomizationType::BAT), 1);
    EXPECT_EQ(user().cash, cash - kPremiumBatCash);
    restart();
    EXPECT_EQ(bought(CustomizationType::BAT), 1);
    EXPECT_EQ(user().cash, cash - kPremiumBatCash) << "paid once";
}

TEST_F(Customisation, AnItemWhoseAppearancePostFailsIsKeptOfflineAndSentAfterTheNextLogin) {
    openCustomisation();
    ASSERT_TRUE(flow::waitForTarget(*driver, "Bat"));
    const int cash = user().cash;
    show("Bat", "Premium");
    // The save goes through; the backend is gone before the appearance follows it.
    bool saved = false;
    driver->afterEachFrame([&] {
        if (!saved && user().cash == cash - kPremiumBatCash && bought(CustomizationType::BAT) == 1) {
            saved = true;
            backend.stop();
        }
    });
    buy(CustomizationType::BAT, kPremium, kPremiumBat);
    ASSERT_TRUE(connectionPopup());
    driver->afterEachFrame(nullptr);
    ASSERT_TRUE(saved);
    flow::tapWhenReady(*driver, "Button2");
    ASSERT_TRUE(flow::onScreen(*driver, "OFFLINE_MAIN_MENU"));
    EXPECT_TRUE(model::pendingAppearance()) << "kept for the next login";

    backend.start();
    restart();
    EXPECT_TRUE(model::IsItemPurchased(user(), CustomizationType::BAT, kPremium, kPremiumBat));
    EXPECT_EQ(user().cash, cash - kPremiumBatCash) << "paid once";
    EXPECT_TRUE(flow::waitFor(*driver, [](const playtest::Look&) { return !model::pendingAppearance(); }));
    restart();
    EXPECT_TRUE(model::IsItemPurchased(user(), CustomizationType::BAT, kPremium, kPremiumBat))
        << "the backend lists it";
}

TEST_F(Customisation, APurchaseTheBackendsBalanceCannotPayIsRefusedWithANoticeAndCostsNothing) {
    openCustomisation();
    ASSERT_TRUE(flow::waitForTarget(*driver, "Bat"));
    const int cash = user().cash;
    ASSERT_GE(cash, kPremiumBatCash);
    // The backend holds less cash than the device shows: the bat is more than it.
    const std::string id = textOr(user().id);
    flow::editStored(backend.database(), "SELECT record FROM users WHERE id = '" + id + "'",
                     "UPDATE users SET record = ? WHERE id = '" + id + "'",
                     [](nlohmann::json& stored) { stored["cash"] = kPremiumBatCash - 1; });
    show("Bat", "Premium");
    buy(CustomizationType::BAT, kPremium, kPremiumBat);
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "ConnectionPopupScript") && flow::shows(l, " You don't have enough cash. ");
    }));
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Button2")) << "a notice, not a failed connection";
    EXPECT_EQ(user().cash, cash) << "the price comes back";
    EXPECT_EQ(bought(CustomizationType::BAT), 0);
    flow::tapWhenReady(*driver, "Button1"); // OK
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    EXPECT_TRUE(card(CustomizationType::BAT, kPremium, kPremiumBat)->isLocked);
    restart();
    EXPECT_EQ(user().cash, kPremiumBatCash - 1) << "the backend took nothing";
    EXPECT_EQ(bought(CustomizationType::BAT), 0);
}
