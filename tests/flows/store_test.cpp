// The STORE tab played by touch over the real backend, the store's sheet answered as a player
// answers it: cash, a special offer and advert removal taken through the sheet, CANCEL taking
// nothing; coins and a card pack bought with cash through their confirmation, one cash short
// buying nothing; back from a page to the main page, then home; and what the backend granted
// still there after a restart.

#include "foundation/application_config.h"
#include "foundation/container.h"
#include "platform/core/world.h"
#include "platform/device/adverts.h"
#include "platform/device/store.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "server/backend.h"
#include "touch_steps.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kSeed = 5;
constexpr int kStartCash = 25;

class Store : public ::testing::Test {
protected:
    const flow::ScratchFolder scratch{fs::temp_directory_path() / ("mq_store_" + std::to_string(::getpid()))};
    playtest::LaunchOptions options;
    std::unique_ptr<server::Backend> backend;
    std::unique_ptr<playtest::Driver> driver;

    void SetUp() override {
        playtest::probeScreensAndPopups();
        options.data = (scratch.path / "game").string();
        options.seed = kSeed;
        const auto now = static_cast<std::int64_t>(options.now);
        server::BackendOptions serverOptions{server::Backend::databaseIn(scratch.path / "backend"), MQ_CONTENT_DIR, 0,
                                             [now] { return now; }, server::Backend::seededRandom(kSeed)};
        backend = std::make_unique<server::Backend>(std::move(serverOptions));
        std::string error;
        ASSERT_TRUE(backend->start(error)) << error;
        options.server = backend->baseUrl();
        mq::Adverts::script().cardSeconds = 1;
        driver = std::make_unique<playtest::Driver>(options);
        flow::launchToMenu(*driver, false);
        ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));
        flow::claimTheDailyReward(*driver);
    }
    void TearDown() override {
        if (driver) driver->quit();
        mq::Adverts::script() = {};
        mq::Store::script() = {};
    }

    model::Container& data() const { return *mq::World::current().findComponent<UiScreenHolder>()->Container_Ref(); }
    int cash() const { return data().user->cash; }

    /// Opens a tile of the store's main page.
    void openStorePage(const std::string& tile) {
        flow::tapWhenReady(*driver, "Store");
        ASSERT_TRUE(flow::onScreen(*driver, "SHOP"));
        flow::tapWhenReady(*driver, tile);
    }
    /// Taps the take button of the n-th panel from the left that shows one.
    void tapPanel(std::size_t n) {
        ASSERT_TRUE(flow::waitForTarget(*driver, "Buy"));
        auto targets = driver->look().targets;
        std::vector<playtest::Target> buttons;
        std::copy_if(targets.begin(), targets.end(), std::back_inserter(buttons),
                     [](const auto& t) { return t.name == "Buy"; });
        std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        ASSERT_LT(n, buttons.size());
        driver->tap({buttons[n].x, buttons[n].y});
    }
    /// Back from a store page to the main page: the forced advert that may come first is
    /// watched, and the advert-removal offer after it declined. Whether one came, in `advert`.
    void backToMain(bool* advert = nullptr) {
        driver->back();
        bool shown = false;
        ASSERT_TRUE(flow::waitFor(*driver, [&](const playtest::Look& l) {
            shown = shown || mq::Adverts::houseCard() || flow::popupOpen(l, "PopupRemoveAds");
            if (flow::popupOpen(l, "PopupRemoveAds")) flow::tapWhenReady(*driver, "NoThanks");
            return l.popups.empty() && !mq::Adverts::houseCard() && flow::hasTarget(l, "Grounds");
        }));
        if (advert) *advert = shown;
    }
    void collect() {
        ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupReward"); }));
        flow::tapWhenReady(*driver, "Collect");
        ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
    }
};

} // namespace

TEST_F(Store, CashAndASpecialOfferComeThroughTheSheetAndCancelTakesNothing) {
    openStorePage("Currency");
    flow::tapWhenReady(*driver, "Second");
    tapPanel(1); // 25 cash
    flow::tapWhenReady(*driver, "SheetCancel");
    driver->wait(1);
    EXPECT_TRUE(driver->look().popups.empty()) << "a cancel grants nothing";
    EXPECT_EQ(cash(), kStartCash);

    tapPanel(2); // 60 cash
    flow::tapWhenReady(*driver, "SheetBuy");
    collect();
    EXPECT_EQ(cash(), kStartCash + 60);

    // Back leads to the main page, then home.
    bool advert = false;
    backToMain(&advert);
    EXPECT_TRUE(advert) << "a forced advert and the removal offer follow leaving a store page";
    flow::tapWhenReady(*driver, "Cards");
    flow::tapWhenReady(*driver, "Second");
    const int coins = data().user->coins;
    tapPanel(0); // the starter pack
    flow::tapWhenReady(*driver, "SheetBuy");
    collect();
    EXPECT_EQ(data().user->coins, coins + 5000);
    EXPECT_EQ(cash(), kStartCash + 60 + 10);
    backToMain();
    driver->back();
    EXPECT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));

    // What the backend granted is there after a restart.
    driver->quit();
    driver = std::make_unique<playtest::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->launch(error)) << error;
    flow::tapWhenReady(*driver, "TapToContinue");
    ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));
    EXPECT_EQ(cash(), kStartCash + 70);
}

TEST_F(Store, CoinsAndACardPackAreBoughtWithCashOnlyWhenItIsThere) {
    openStorePage("Currency");
    const int coins = data().user->coins;
    tapPanel(1); // 2000 coins for 10 cash
    flow::tapWhenReady(*driver, "BuyNow");
    collect();
    EXPECT_EQ(data().user->coins, coins + 2000);
    EXPECT_EQ(cash(), kStartCash - 10);

    backToMain();
    flow::tapWhenReady(*driver, "Cards");
    const std::size_t cards = data().user->inventory->size() + data().user->duplicatecardinventory->size();
    tapPanel(0); // the bronze pack, 15 cash
    flow::tapWhenReady(*driver, "BuyNow");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupOpenCardPack"); }));
    EXPECT_EQ(cash(), 0) << "the backend took the price";
    EXPECT_EQ(data().user->inventory->size() + data().user->duplicatecardinventory->size(), cards + 3);
    flow::tapWhenReady(*driver, "Open");
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));

    tapPanel(0); // with no cash left
    flow::tapWhenReady(*driver, "BuyNow");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::shows(l, "You don't have enough cash"); }));
    EXPECT_EQ(cash(), 0);
}

TEST_F(Store, AdvertRemovalMarksThePanelOwnedAndEndsForcedAdverts) {
    ASSERT_TRUE(data().adServer && !data().adServer->isPurchased);
    openStorePage("RemoveAds");
    tapPanel(0);
    flow::tapWhenReady(*driver, "SheetBuy");
    collect();
    EXPECT_TRUE(data().adServer->isPurchased);
    EXPECT_TRUE(flow::shows(driver->look(), "OWNED"));
    bool advert = true;
    backToMain(&advert);
    EXPECT_FALSE(advert) << "no forced advert, and no offer, once adverts are removed";
}

TEST_F(Store, FreeCoinsLandOnTheBackendAndTheirButtonCoolsDownAcrossARestart) {
    openStorePage("Shop");
    flow::tapWhenReady(*driver, "Coins");
    const int coins = data().user->coins;
    flow::tapWhenReady(*driver, "Free");
    collect();
    EXPECT_EQ(data().user->coins, coins + 250);
    auto coolingDown = [](const playtest::Look& l) {
        return std::any_of(l.texts.begin(), l.texts.end(), [](const std::string& t) { return t.rfind("2H:", 0) == 0; });
    };
    EXPECT_TRUE(flow::waitFor(*driver, coolingDown));
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Free")) << "the free button waits out its cooldown";

    driver->quit();
    driver = std::make_unique<playtest::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->launch(error)) << error;
    flow::tapWhenReady(*driver, "TapToContinue");
    ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));
    EXPECT_EQ(data().user->coins, coins + 250) << "the free coins were posted, not only saved";
    openStorePage("Shop");
    flow::tapWhenReady(*driver, "Coins");
    EXPECT_TRUE(flow::waitFor(*driver, coolingDown)) << "the cooldown outlives a restart";
}
