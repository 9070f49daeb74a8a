// The advert offer played by touch over the real backend: videos watched on its screen fill
// the count, the rare card unlocks at its count and is claimed into the inventory by the
// backend, once; a claim the backend never answers shows the connection popup and credits
// nothing. Nothing in the menus opens the screen, so the test opens it over the home screen.

#include "economy/screens/special_offer.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "platform/core/world.h"
#include "platform/device/adverts.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "scratch_backend.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kSeed = 11;
// Videos needed before the rare card can be claimed; the screen then reads 10/100.
constexpr int kRareAdverts = 10;

class AdvertOffer : public flow::HomeOnBackend {
protected:
    AdvertOffer() : HomeOnBackend(kSeed) {}

    // Looks through the user's inventory as it stands at the call, so the same id can be asked
    // about before and after a claim. The inventory must already be loaded, since it is
    // dereferenced unchecked.
    bool owns(const std::string& id) const {
        const auto& inventory = *data().user->inventory;
        return std::any_of(inventory.begin(), inventory.end(), [&](const auto& e) { return textOr(e.cid) == id; });
    }

    UIScreenSpecialOffer& open() {
        auto* offer = mq::World::current().findComponent<UIScreenSpecialOffer>(true);
        EXPECT_TRUE(holder() && offer);
        // As an opener of its own would: the menu bar makes way for the screen's top bar.
        holder()->screen(UIScreenState::MAIN_MENU)->object().setActive(false);
        if (holder()->MenuHUD) holder()->MenuHUD->object().setActive(false);
        // The screen is opened directly, then given a second of frames before the caller reads its
        // cards or looks for its buttons.
        offer->OpenAbstart();
        driver->wait(1);
        return *offer;
    }
    // Watches the videos one after another, each to its end. The advert must be seen to appear
    // before its absence is awaited: with no card up yet, the second wait would pass at once and
    // the next tap would come too early. A failed ASSERT leaves this helper only, not the test
    // that called it.
    void watchVideos(int count) {
        for (int i = 0; i < count; ++i) {
            flow::tapWhenReady(*driver, "Watch");
            ASSERT_TRUE(flow::waitFor(*driver, [](const auto&) { return mq::Adverts::houseCard() != nullptr; }));
            ASSERT_TRUE(flow::waitFor(*driver, [](const auto&) { return mq::Adverts::houseCard() == nullptr; }));
        }
        driver->wait(0.5);
    }
};

} // namespace

TEST_F(AdvertOffer, TheRareCardUnlocksAtItsCountAndIsClaimedOnce) {
    UIScreenSpecialOffer& offer = open();
    ASSERT_TRUE(offer.rare && offer.epic && offer.legendary) << "three cards the player can still buy";
    // Kept as a string of its own, because the card is looked up by this id again after the claim.
    const std::string rare = textOr(offer.rare->id);
    EXPECT_FALSE(owns(rare));
    EXPECT_TRUE(flow::shows(driver->look(), "0/100"));
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Claim")) << "nothing is unlocked yet";

    // Pictures are taken only when the variable names a folder; the outcome of the shot is not
    // asserted, so the test's result does not hang on it.
    if (const char* pics = std::getenv("MQ_OFFER_PICS")) {
        std::string error;
        driver->shot(std::string(pics) + "/offer_open.png", error);
    }
    // Stops one short, at nine, to show that Claim is still missing, then the tenth video brings
    // it.
    watchVideos(kRareAdverts - 1);
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Claim"));
    watchVideos(1);
    EXPECT_TRUE(flow::shows(driver->look(), "10/100"));
    ASSERT_TRUE(flow::waitForTarget(*driver, "Claim")) << "the rare card unlocks at 10";

    if (const char* pics = std::getenv("MQ_OFFER_PICS")) {
        std::string error;
        driver->shot(std::string(pics) + "/offer_unlocked.png", error);
    }
    flow::tapWhenReady(*driver, "Claim");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupReward"); }));
    // Checked while the reward popup is still open, so the card is in the inventory before Collect
    // is tapped.
    EXPECT_TRUE(owns(rare)) << "the backend granted the card";
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
    EXPECT_TRUE(flow::shows(driver->look(), "CLAIMED"));
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_PREF_EPIC_CARD_POSTED", 0), 0) << "only the card claimed is claimed";
    // The size is copied before an eleventh video: watching past the unlock count must not add the
    // card a second time.
    const auto cards = data().user->inventory->size();
    flow::tapWhenReady(*driver, "Watch");
    driver->wait(1);
    EXPECT_EQ(data().user->inventory->size(), cards);

    driver->back();
    EXPECT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));
    EXPECT_TRUE(flow::waitForTarget(*driver, "Store")) << "home with its menu bar";
}

TEST_F(AdvertOffer, AClaimTheBackendNeverAnswersCreditsNothing) {
    UIScreenSpecialOffer& offer = open();
    const std::string rare = textOr(offer.rare->id);
    watchVideos(kRareAdverts);
    // Stopped only after the ten videos, so Claim is already unlocked and the claim itself is what
    // goes unanswered.
    backend.stop();
    flow::tapWhenReady(*driver, "Claim");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) {
        return flow::popupOpen(l, "ConnectionPopupScript") && flow::shows(l, Constants::serverConnectionError);
    }));
    EXPECT_FALSE(owns(rare));
    const auto& onSale = data().user->userIapInventory;
    EXPECT_TRUE(std::any_of(onSale.begin(), onSale.end(), [&](const auto& c) { return textOr(c->id) == rare; }))
        << "the card is back among those on sale";
    // The default of 0 means that a key never written passes as well as one written as 0.
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_PREF_RARE_CARD_POSTED", 0), 0);
}
