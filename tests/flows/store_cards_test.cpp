// The store's cards as a store screen mounts them, driven by touch over the real backend: a
// card bought for its exact price leaves the list of all cards and of its tier, and one coin
// short buys nothing; a card taken free for an advert; a purchase that finds the backend
// gone shows the connection popup and takes nothing, and on retry is sold once; and the
// pack reveal of no, one and five cards.

#include "economy/model/currency_controller.h"
#include "economy/screens/card_packs.h"
#include "economy/screens/card_store.h"
#include "foundation/container.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "scratch_backend.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr std::uint64_t kSeed = 3;
// Has to equal what the purchase popup charges for a card from the RARE tab: the first test sets
// the coins to 19999 and expects a refusal, then to 20000 and expects exactly 0 left.
constexpr int kRarePrice = 20000;

// Counts over the whole list of recent events, so a test takes the count before its action and
// checks the difference; events logged earlier then don't matter.
int analyticsCount(const std::string& name) {
    const auto& recent = mq::Analytics::recent();
    return static_cast<int>(
        std::count_if(recent.begin(), recent.end(), [&](const mq::AnalyticsEvent& e) { return e.name == name; }));
}

// Cards are matched by id, not by pointer, and null entries are skipped.
bool listed(const std::vector<std::shared_ptr<model::Card>>& cards, const std::string& id) {
    return std::any_of(cards.begin(), cards.end(), [&](const auto& c) { return c && textOr(c->id) == id; });
}

class StoreCards : public flow::HomeOnBackend {
protected:
    StoreCards() : HomeOnBackend(kSeed) {}

    /// The coins on the backend and, as a login would bring them, on the device.
    void setCoins(int coins) {
        // Both copies have to change together: the tests read the device's coins straight after a
        // purchase, while a restart brings back what the backend holds. The edit touches only the
        // "coins" field of the stored record.
        const std::string id = textOr(data().user->id);
        flow::editStored(backend.database(), "SELECT record FROM users WHERE id = '" + id + "'",
                         "UPDATE users SET record = ? WHERE id = '" + id + "'",
                         [&](nlohmann::json& user) { user["coins"] = coins; });
        data().user->coins = coins;
        // Raised after the assignment, so that listeners reading the coins get the new amount.
        if (auto* currency = data().currencyController.get()) currency->TriggerCurrencyUpdateEvent();
    }

    /// The card tab as the store opens it: all cards, from the first.
    CardCatlougue& mountList() {
        // The list is mounted under the screen holder and handed back by reference, so a test sees
        // its live state. That object belongs to the running game; after restart() the tests look
        // only at data().
        auto& list = mq::Template::get("economy/store_cards").instantiate<CardCatlougue>(&holder()->object());
        list._UiScreenHolderRef = mq::Ref<UiScreenHolder>(holder());
        list.InitCardCatlougue();
        list._RefreshDisplay = true;
        // Calls the tab's handler directly instead of tapping it, then lets one step pass before a
        // test looks for widgets.
        list.CbOnTieButtonCliked(CardCatlougue::kAll);
        driver->wait(flow::kStep);
        return list;
    }
    /// Taps the widget that shows the first card of the list.
    std::shared_ptr<model::Card> tapFirstCard(CardCatlougue& list) {
        // Null means that the list is empty or that no widget shows its first card, so callers
        // assert on the result. The shared pointer is copied, which keeps the card readable after
        // a purchase has taken it off the list.
        if (list.mCurrcardList.empty()) return nullptr;
        auto card = list.mCurrcardList.front();
        // The widget is found by card id, so the order of the widgets among the children doesn't
        // matter.
        for (auto* widget : list.object().getComponentsInChildren<CardContainer>())
            if (widget->_MyCard && textOr(widget->_MyCard->id) == textOr(card->id)) {
                // The rectangle's centre is in canvas coordinates and the driver taps in window
                // coordinates, hence the conversion.
                const mq::Vec2 centre = widget->object().getComponent<mq::RectTransform>()->worldRect().center();
                driver->tap(mq::UiSystem::current().canvasToWindow(centre));
                driver->wait(flow::kStep);
                return card;
            }
        return nullptr;
    }
    bool popupOpen(const std::string& name) {
        return flow::waitFor(*driver, [&](const playtest::Look& l) { return flow::popupOpen(l, name); });
    }
    bool popupGone(const std::string& name) {
        return flow::waitFor(*driver, [&](const playtest::Look& l) { return !flow::popupOpen(l, name); });
    }
    // Looks at the device's inventory only. To show that the backend kept the card, a test calls
    // restart() first.
    bool ownsCard(const std::string& id) {
        const auto& mine = data().user->userInventory;
        return std::any_of(mine.begin(), mine.end(), [&](const auto& c) { return c && textOr(c->id) == id; });
    }
};

} // namespace

TEST_F(StoreCards, TheExactPriceBuysACardThatLeavesItsListsAndOneCoinShortBuysNothing) {
    CardCatlougue* list = &mountList();
    flow::tapWhenReady(*driver, "RARE");
    ASSERT_FALSE(list->mCurrcardList.empty());

    setCoins(kRarePrice - 1);
    // Read before the tap on Buy, so exactly one new event is expected from the refused purchase.
    const int shortBefore = analyticsCount("NotEnoughCoins");
    auto card = tapFirstCard(*list);
    ASSERT_TRUE(card);
    ASSERT_TRUE(popupOpen("PopupCardPurchase"));
    flow::tapWhenReady(*driver, "Buy");
    driver->wait(1);
    EXPECT_EQ(analyticsCount("NotEnoughCoins"), shortBefore + 1);
    ASSERT_TRUE(popupOpen("PopupNotEnoughCoins")) << "the shortage is told, with the way to more coins";
    flow::tapWhenReady(*driver, "Ok");
    ASSERT_TRUE(popupGone("PopupNotEnoughCoins"));
    EXPECT_EQ(data().user->coins, kRarePrice - 1) << "nothing is paid";
    EXPECT_FALSE(ownsCard(textOr(card->id)));
    EXPECT_TRUE(flow::popupOpen(driver->look(), "PopupCardPurchase")) << "the card is still offered";

    // The purchase popup is still open from the refused attempt, so the same card is bought by
    // tapping Buy again, without picking it from the list.
    setCoins(kRarePrice);
    flow::tapWhenReady(*driver, "Buy");
    ASSERT_TRUE(popupOpen("PopupReward"));
    EXPECT_TRUE(flow::shows(driver->look(), "Congratulation You Got " + textOr(card->name) + " Card !!"));
    EXPECT_EQ(data().user->coins, 0);
    // A count of exactly one also fails if the id was added twice.
    const auto& fresh = data().NewCardIdList();
    EXPECT_TRUE(fresh && std::count(fresh->begin(), fresh->end(), textOr(card->id)) == 1) << "marked new";
    flow::tapWhenReady(*driver, "Collect");
    // The lists are checked only once the purchase popup has closed.
    ASSERT_TRUE(popupGone("PopupCardPurchase"));
    EXPECT_FALSE(listed(list->mCurrcardList, textOr(card->id))) << "gone from its tier";
    flow::tapWhenReady(*driver, "ALL");
    EXPECT_FALSE(listed(list->mCurrcardList, textOr(card->id))) << "and from all cards";

    // Kept by the backend: the next start has the card and the coins it left.
    restart();
    EXPECT_TRUE(ownsCard(textOr(card->id)));
    EXPECT_EQ(data().user->coins, 0);
}

TEST_F(StoreCards, AnAdvertGivesTheCardShownAndTakesNoCoins) {
    CardCatlougue& list = mountList();
    int free = 0;
    // The handler counts into a local declared before the subscription, so the counter outlives it
    // at the end of the test.
    auto watch = PopupCardPurchase::OnFreeAdEvent().subscribe([&](const std::string& what) {
        EXPECT_EQ(what, PopupCardPurchase::kFreeCard);
        ++free;
    });
    const int coins = data().user->coins;
    const int spent = analyticsCount("CoinsSpent");
    auto card = tapFirstCard(list);
    ASSERT_TRUE(card);
    flow::tapWhenReady(*driver, "Advert");
    ASSERT_TRUE(popupOpen("PopupReward"));
    EXPECT_EQ(free, 1);
    EXPECT_TRUE(ownsCard(textOr(card->id)));
    EXPECT_EQ(data().user->coins, coins);
    EXPECT_EQ(analyticsCount("CoinsSpent"), spent);
}

TEST_F(StoreCards, APurchaseThatFindsTheBackendGoneTakesNothingAndLandsOnceOnRetry) {
    CardCatlougue& list = mountList();
    // The tier of the first card isn't known until it is tapped, so the coins are set from the
    // legendary price and the amount to be charged is read from the card's own tier afterwards.
    setCoins(PopupCardPurchase::priceOf(static_cast<int>(Constants::TierType::LEGENDARY)));
    auto card = tapFirstCard(list);
    ASSERT_TRUE(card);
    const int price = PopupCardPurchase::priceOf(card->tier);
    const int coins = data().user->coins;
    // Stopped only once the card has been tapped, so that the purchase itself is what meets the
    // missing backend.
    backend.stop();
    flow::tapWhenReady(*driver, "Buy");
    const bool told = popupOpen("ConnectionPopupScript");
    // The lambda runs only when the assertion fails, and lists the popups that were open instead.
    ASSERT_TRUE(told) << [&] {
        std::string shown;
        for (const auto& p : driver->look().popups) shown += p + " ";
        return shown;
    }();
    EXPECT_FALSE(ownsCard(textOr(card->id))) << "the card is the player's once the backend has sold it";
    EXPECT_EQ(data().user->coins, coins) << "and nothing is taken before";

    backend.start();
    flow::tapWhenReady(*driver, "Button1");
    ASSERT_TRUE(popupOpen("PopupReward"));
    // A second charge would leave coins - 2 * price.
    EXPECT_EQ(data().user->coins, coins - price) << "a retry pays nothing more";
    restart();
    EXPECT_TRUE(ownsCard(textOr(card->id)));
    EXPECT_EQ(data().user->coins, coins - price);
}

TEST_F(StoreCards, APackShowsItsCardsAndContinueOnceTheLastHasLanded) {
    // Covers the empty pack, a single card and several; the trace names the count in a failure
    // message.
    for (int count : {0, 1, 5}) {
        SCOPED_TRACE(count);
        auto& popup = holder()->openPopup<PopupOpenCardPack>(mq::Template::get("economy/card_pack_popup"));
        popup._UiScreenHolderRef = mq::Ref<UiScreenHolder>(holder());
        // The player's userIapInventory must hold at least five cards, since the range is taken by
        // iterator offset.
        std::vector<std::shared_ptr<model::Card>> cards(data().user->userIapInventory.begin(),
                                                        data().user->userIapInventory.begin() + count);
        popup.InitCards(cards, 1);
        int answers = 0;
        mq::Ref<PopupOpenCardPack> ref(&popup);
        // The callback holds its own copy of the reference and checks it before use, as the popup
        // may be gone by then. Closing is done here, so the wait at the end of each pass depends
        // on it.
        popup.SetResult([&, ref](int) {
            ++answers;
            if (ref) ref->ClosePopupAbstarct();
        });
        EXPECT_EQ(static_cast<int>(popup.cards.size()), count);
        flow::tapWhenReady(*driver, "Open");
        // The back key is pressed while the reveal is under way, and the popup is looked at only
        // after one reveal time has passed.
        driver->back();
        driver->wait(popup.cardRevealTime);
        EXPECT_TRUE(flow::popupOpen(driver->look(), "PopupOpenCardPack")) << "the back key never closes it";
        ASSERT_TRUE(flow::waitForTarget(*driver, "Continue"));
        EXPECT_EQ(popup.animationCount, 0);
        flow::tapWhenReady(*driver, "Continue");
        EXPECT_EQ(answers, 1);
        // The next pass opens a popup of the same name, so this one has to be gone first or the
        // checks could be met by the old one.
        ASSERT_TRUE(popupGone("PopupOpenCardPack"));
    }
}
