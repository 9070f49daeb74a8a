// The STORE tab played by touch over the real backend, the store's sheet answered as a player
// answers it: cash, a special offer and advert removal taken through the sheet, CANCEL taking
// nothing; coins and a card pack bought with cash through their confirmation, one cash short
// buying nothing; back from a page to the main page, then home; and what the backend granted
// still there after a restart. Then the store's products taken where the game offers them
// outside the store: a classic team bought for its cash and played, an instant upgrade whose
// reply is lost and retried, a premium ground owned in the store and free on the stadium
// screen, the special reward's pack; and, through a relay in front of the backend, a grant
// that fails and a pack whose reply is lost.

#include "economy/screens/store_offers.h"
#include "economy/screens/store_screen.h"
#include "foundation/application_config.h"
#include "foundation/config.h"
#include "foundation/container.h"
#include "foundation/time_synchronizer.h"
#include "platform/core/world.h"
#include "platform/device/adverts.h"
#include "platform/device/store.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "relay.h"
#include "scratch_backend.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/confirm_bet_popup.h"
#include "ui/menus/stadium_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>

namespace {

constexpr std::uint64_t kSeed = 5;
constexpr int kStartCash = 25;

class Store : public flow::HomeOnBackend {
protected:
    Store() : HomeOnBackend(kSeed) {}

    /// The game reaches the backend through the relay.
    void beforeLaunch() override {
        relay = std::make_unique<flow::Relay>(backend.baseUrl());
        options.server = relay->baseUrl();
    }
    void TearDown() override {
        HomeOnBackend::TearDown();
        mq::Store::script() = {};
    }

    std::unique_ptr<flow::Relay> relay;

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
    /// Into the exhibition set-up against the computer from home.
    void openExhibition() {
        ASSERT_TRUE(flow::waitForTarget(*driver, "Exhibition"));
        driver->tap({380, 200});
        flow::tapWhenReady(*driver, "Computer");
        ASSERT_TRUE(flow::onScreen(*driver, "EXHIBITION_MATCH"));
        ASSERT_TRUE(flow::waitForTarget(*driver, "Continue"));
    }
    /// 60 cash taken through the sheet, and back home.
    void take60Cash() {
        openStorePage("Currency");
        flow::tapWhenReady(*driver, "Second");
        tapPanel(2);
        flow::tapWhenReady(*driver, "SheetBuy");
        collect();
        backToMain();
        driver->back();
        ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));
    }
    static bool owns(const List<std::string>& list, const std::string& name) {
        return list && std::find(list->begin(), list->end(), name) != list->end();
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
    restart();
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

TEST_F(Store, TheTourHooksNameTheFirstPackTheBuyNowAndTheOpenButtons) {
    openStorePage("Cards");
    ASSERT_TRUE(flow::waitForTarget(*driver, "Buy"));
    auto* store = UiScreenShopMenu::of(mq::World::current().findComponent<UiScreenHolder>());
    ASSERT_TRUE(store);
    std::vector<std::string> named;
    auto heard =
        UiScreenShopMenu::OnFtueDynamicObject().subscribe([&](mq::Ref<mq::Object> lifted, mq::Ref<mq::Button> button) {
            named.push_back(lifted && button && &button->object() == lifted.get() ? lifted->name() : "?");
        });
    store->FtueDynamicObjectHandle_UiscreenShop_BuyNow_2_2();
    EXPECT_TRUE(named.empty()) << "no confirmation is open";
    store->FtueDynamicObjectHandle_UiscreenShop_PackClick_2_1();
    tapPanel(0);
    ASSERT_TRUE(flow::waitForTarget(*driver, "BuyNow"));
    store->FtueDynamicObjectHandle_UiscreenShop_BuyNow_2_2();
    flow::tapWhenReady(*driver, "BuyNow");
    ASSERT_TRUE(flow::waitForTarget(*driver, "Open"));
    store->FtueDynamicObjectHandle_UiscreenShop_PackNow_2_3();
    EXPECT_EQ(named, (std::vector<std::string>{"Buy", "BuyNow", "Open"}));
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

    restart();
    EXPECT_EQ(data().user->coins, coins + 250) << "the free coins were posted, not only saved";
    openStorePage("Shop");
    flow::tapWhenReady(*driver, "Coins");
    EXPECT_TRUE(flow::waitFor(*driver, coolingDown)) << "the cooldown outlives a restart";
}

TEST_F(Store, FreeSuperbatsCoolDownAcrossAKill) {
    openStorePage("Shop");
    flow::tapWhenReady(*driver, "SuperBats");
    flow::tapWhenReady(*driver, "Free");
    collect();
    auto coolingDown = [](const playtest::Look& l) {
        return std::any_of(l.texts.begin(), l.texts.end(), [](const std::string& t) { return t.rfind("2H:", 0) == 0; });
    };
    ASSERT_TRUE(flow::waitFor(*driver, coolingDown));

    // The data folder as a kill leaves it, with no pause or quit to write anything more.
    options.data = (scratch.path / "killed").string();
    flow::copyAsKilled(scratch.path / "game", options.data);
    restart();
    openStorePage("Shop");
    flow::tapWhenReady(*driver, "SuperBats");
    EXPECT_TRUE(flow::waitFor(*driver, coolingDown)) << "the cooldown was written as it started";
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Free"));
}

TEST_F(Store, AClassicTeamIsBoughtForItsCashAndThenPlays) {
    take60Cash();
    openExhibition();
    driver->tap({69, 304}); // round to the last side, a classic team
    driver->wait(0.5);
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Continue")) << "an unowned classic team cannot be played";
    driver->tap({306, 304});
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupClassicTeamPurchase"); }));
    flow::tapWhenReady(*driver, "Take");
    collect();
    EXPECT_EQ(cash(), kStartCash + 60 - 75);
    EXPECT_TRUE(owns(data().user->classicteamiap, "Ruvane_11"));
    ASSERT_TRUE(flow::waitForTarget(*driver, "Continue")) << "the team is owned: it plays";
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::onScreen(*driver, "STADIUM_SELECTION"));
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupConfirmBet"); }));
    flow::tapWhenReady(*driver, "Confirm");
    EXPECT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
}

TEST_F(Store, AnInstantUpgradeTakenThroughTheSheetRaisesTheCardToItsCap) {
    flow::tapWhenReady(*driver, "Squad");
    ASSERT_TRUE(flow::onScreen(*driver, "MANAGE_CARD"));
    ASSERT_TRUE(flow::waitForTarget(*driver, "SquadCard"));
    const std::string id = textOr(data().user->userDeck.at(0)->id);
    flow::tapWhenReady(*driver, "SquadCard");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupCardInfo"); }));
    // The first grant's reply is lost: the retry sends the same order, which raises the card once.
    relay->loseNextReply(Config::BUYINSTANTUPGRADE);
    flow::tapWhenReady(*driver, "Instant");
    flow::tapWhenReady(*driver, "Yes");
    flow::tapWhenReady(*driver, "SheetBuy");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "ConnectionPopupScript"); }));
    EXPECT_EQ(relay->lostReplies, 1);
    flow::tapWhenReady(*driver, "Button1");
    ASSERT_TRUE(flow::waitFor(*driver, [&](const auto&) {
        const auto& deck = *data().user->deck;
        return std::any_of(deck.begin(), deck.end(), [&](const auto& e) { return textOr(e.cid) == id && e.level > 1; });
    })) << "the backend holds the upgrade";
    const auto card = data().GetCardByIdWithoutClone(id);
    for (const auto& entry : *data().user->deck)
        if (textOr(entry.cid) == id) { EXPECT_EQ(entry.level, card->maxupgradelevel) << "the card is at its cap"; }
    EXPECT_EQ(cash(), kStartCash) << "the sheet charges nothing, and the cash stays";
}

TEST_F(Store, APremiumGroundOwnedInTheStoreIsFreeOnTheStadiumScreen) {
    // A premium ground not yet owned offers itself with the take prompt in place of its price.
    const auto offered = [&] {
        const auto texts = driver->look().texts;
        return std::count(texts.begin(), texts.end(), std::string("GET"));
    };
    openExhibition();
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::onScreen(*driver, "STADIUM_SELECTION"));
    driver->wait(1);
    const auto locked = offered();
    ASSERT_GT(locked, 0);
    for (int i = 0; i < 3 && driver->look().screen != "MAIN_MENU"; ++i) {
        driver->back();
        driver->wait(1.5);
    }
    ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));

    openStorePage("Grounds");
    tapPanel(0);
    flow::tapWhenReady(*driver, "SheetBuy");
    collect();
    ASSERT_TRUE(data().user->stadiumsiap && data().user->stadiumsiap->size() == 1u);
    EXPECT_TRUE(flow::shows(driver->look(), "OWNED"));
    backToMain();
    driver->back();
    ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));

    openExhibition();
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::onScreen(*driver, "STADIUM_SELECTION"));
    driver->wait(1);
    EXPECT_EQ(offered(), locked - 1) << "the ground owned in the store is open here";
}

TEST_F(Store, AGroundsLockShowsThatGroundAndTakesIt) {
    openExhibition();
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::onScreen(*driver, "STADIUM_SELECTION"));
    driver->wait(1);
    // The strip of grounds drawn to the left until a locked one shows.
    for (int i = 0; i < 8 && !flow::hasTarget(driver->look(), "Lock"); ++i) {
        driver->press({800, 580});
        driver->move({600, 580});
        driver->move({400, 580});
        driver->release();
        driver->wait(1);
    }
    flow::tapWhenReady(*driver, "Lock");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupStadiumPurchase"); }));
    auto* popup = mq::World::current().findComponent<PopupStadiumPurchase>();
    ASSERT_TRUE(popup);
    mq::Object* picture = popup->object().findDeep("Picture");
    auto* image = picture ? picture->getComponent<mq::Image>() : nullptr;
    ASSERT_TRUE(image && image->sprite());
    const std::string shown = image->sprite()->name;
    flow::tapWhenReady(*driver, "Take");
    flow::tapWhenReady(*driver, "SheetBuy");
    collect();
    ASSERT_TRUE(data().user->stadiumsiap && data().user->stadiumsiap->size() == 1u);
    const std::string taken = data().user->stadiumsiap->front();
    std::string takenPicture;
    for (const auto& offer : UiScreenShopMenu::table().stadiumOfferContent)
        if (offer.stadiumType == taken) takenPicture = offer.stadiumSprite;
    EXPECT_EQ(shown, takenPicture) << "the popup showed the ground that was taken, " << taken;

    // Chosen and continued with, the owned ground's entry reads FREE with no video's icon:
    // nothing was watched for it.
    auto* screen = mq::World::current().findComponent<UIScreenStadiumSelection>();
    ASSERT_TRUE(screen);
    const auto& order = screen->_StadiumTypeOrderClone;
    const auto at = std::find_if(order.begin(), order.end(), [&](StadiumType t) { return mq::enumName(t) == taken; });
    ASSERT_NE(at, order.end());
    screen->CbOnSlotClicked(static_cast<int>(at - order.begin()));
    driver->wait(0.5);
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupConfirmBet"); }));
    auto* fee = mq::World::current().findComponent<PopupConfirmBet>();
    ASSERT_TRUE(fee && fee->stadiumEntryCost && fee->stadiumCurrencyImage);
    EXPECT_EQ(fee->stadiumEntryCost->shown(), "FREE");
    EXPECT_FALSE(fee->stadiumCurrencyImage->object().activeSelf());
}

TEST_F(Store, TheSpecialRewardFillsWithVideosAndItsClaimOpensThePack) {
    flow::tapWhenReady(*driver, "SpecialOffer");
    ASSERT_TRUE(flow::onScreen(*driver, "SPECIALOFFER_ADS"));
    const auto cards = data().user->inventory->size() + data().user->duplicatecardinventory->size();
    for (int i = 0; i < 5; ++i) {
        flow::tapWhenReady(*driver, "Watch");
        ASSERT_TRUE(flow::waitFor(*driver, [](const auto&) { return mq::Adverts::houseCard() != nullptr; }));
        ASSERT_TRUE(flow::waitFor(*driver, [](const auto&) { return mq::Adverts::houseCard() == nullptr; }));
        driver->wait(0.5);
    }
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::shows(l, "Ads Watched : 5/20"); }));
    // The first reward of the track, at the left, unlocks at 5.
    auto targets = driver->look().targets;
    std::vector<playtest::Target> rewards;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(rewards),
                 [](const auto& t) { return t.name == "Card"; });
    ASSERT_FALSE(rewards.empty());
    const auto first =
        std::min_element(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    driver->tap({first->x, first->y});
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupOpenCardPack"); }));
    EXPECT_GT(data().user->inventory->size() + data().user->duplicatecardinventory->size(), cards);
    flow::tapWhenReady(*driver, "Open");
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
}

TEST_F(Store, ANewSpecialRewardWindowCountsDownWhenTheGamesClockIsBehindTheBackends) {
    // The game's clock is a whole-second reading of the backend's that counts on from there: it
    // may stand two seconds behind when the backend opens the window.
    const auto* clock = TimeSynchronizer::Instance();
    ASSERT_TRUE(clock);
    backend.now = static_cast<std::int64_t>(clock->RealTimeStamp()) + 2;
    flow::tapWhenReady(*driver, "SpecialOffer");
    ASSERT_TRUE(flow::onScreen(*driver, "SPECIALOFFER_ADS"));
    EXPECT_TRUE(flow::waitFor(*driver, [](const auto& l) {
        return std::any_of(l.texts.begin(), l.texts.end(),
                           [](const std::string& t) { return t.rfind("TIME LEFT: ", 0) == 0; });
    })) << "the countdown starts once the game's clock has passed the window's start";
}

TEST_F(Store, AdvertRemovalEndsTheBannersToo) {
    int banners = 0;
    auto counted = mq::Adverts::bannerChanged().subscribe([&] {
        if (mq::Adverts::banner()) ++banners;
    });
    // The match chooser of the exhibition tile puts up a banner.
    const auto chooseMatch = [&] {
        ASSERT_TRUE(flow::waitForTarget(*driver, "Exhibition"));
        driver->tap({380, 200});
        ASSERT_TRUE(flow::waitForTarget(*driver, "Computer"));
        flow::tapWhenReady(*driver, "Close");
        ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
    };
    chooseMatch();
    EXPECT_EQ(banners, 1);

    openStorePage("RemoveAds");
    tapPanel(0);
    flow::tapWhenReady(*driver, "SheetBuy");
    collect();
    backToMain();
    driver->back();
    ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));
    chooseMatch();
    EXPECT_EQ(banners, 1) << "no banner once adverts are removed";
}

TEST_F(Store, AGrantTheBackendNeverGetsShowsTheConnectionPopupAndCreditsNothing) {
    relay->refuse(Config::BUYCASH);
    openStorePage("Currency");
    flow::tapWhenReady(*driver, "Second");
    tapPanel(2);
    flow::tapWhenReady(*driver, "SheetBuy");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "ConnectionPopupScript"); }));
    EXPECT_EQ(cash(), kStartCash);
    relay->refuse("");
    restart();
    EXPECT_EQ(cash(), kStartCash) << "nothing was credited on the backend either";
}

TEST_F(Store, APackRetriedAfterALostReplyIsPaidOnce) {
    relay->loseNextReply(Config::BUYCARDPACK);
    openStorePage("Cards");
    const std::size_t cards = data().user->inventory->size() + data().user->duplicatecardinventory->size();
    tapPanel(0); // the bronze pack, 15 cash
    flow::tapWhenReady(*driver, "BuyNow");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "ConnectionPopupScript"); }));
    EXPECT_EQ(relay->lostReplies, 1);
    flow::tapWhenReady(*driver, "Button1"); // retry
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupOpenCardPack"); }));
    EXPECT_EQ(cash(), kStartCash - 15) << "the retry is answered with the first purchase";
    EXPECT_EQ(data().user->inventory->size() + data().user->duplicatecardinventory->size(), cards + 3);
}

TEST_F(Store, AFailedCashGrantIsSentAgainByRetryAndCreditedOnce) {
    relay->refuse(Config::BUYCASH);
    openStorePage("Currency");
    flow::tapWhenReady(*driver, "Second");
    tapPanel(2);
    flow::tapWhenReady(*driver, "SheetBuy");
    auto connectionPopup = [](const auto& l) { return flow::popupOpen(l, "ConnectionPopupScript"); };
    ASSERT_TRUE(flow::waitFor(*driver, connectionPopup));
    // Retries the grant and waits until it has failed again: the popup that answered has
    // closed and the next one is up.
    auto retryFailing = [&](const std::atomic<int>& failures) {
        const int before = failures;
        flow::tapWhenReady(*driver, "Button1");
        ASSERT_TRUE(flow::waitFor(*driver, [&](const auto&) { return failures == before + 1; }));
        driver->wait(1);
        ASSERT_TRUE(flow::waitFor(*driver, connectionPopup));
    };
    retryFailing(relay->refusals); // the backend is still away
    EXPECT_EQ(cash(), kStartCash);
    // The backend is back; this grant reaches it and its reply is lost, so the next retry
    // repeats a purchase the backend already holds.
    relay->refuse("");
    relay->loseNextReply(Config::BUYCASH);
    retryFailing(relay->lostReplies);
    flow::tapWhenReady(*driver, "Button1");
    collect();
    EXPECT_EQ(cash(), kStartCash + 60);
    restart();
    EXPECT_EQ(cash(), kStartCash + 60) << "the backend credited the take once";
}
