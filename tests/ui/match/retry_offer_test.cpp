// The offer of a second go at a failed ball: which buttons each offer shows, the back key
// that cannot dismiss it, and what taking or refusing it does to the purse and the score.

#include "ui/match/hud_fixture.h"
#include "ui/match/popup_retry.h"

#include "economy/model/currency_controller.h"
#include "platform/ui/text.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_text.h"

namespace {

class RetryOfferTest : public HudFixture {
protected:
    bool on(PopupRetry& p, const char* button) {
        mq::Object* o = p.object().find(std::string("Panel/Content/Answers/") + button);
        return o && o->activeSelf();
    }
    /// A failed ball: the score before it is kept, the live score has moved on.
    void failedBall(int coins) {
        currency = &match->container->object().addComponent<CurrencyController>();
        match->container->user->coins = coins;
        g().TeamRuns = 30;
        g().IsNoBall = true;
        controller().CopyGameData();
        g().TeamRuns = 31;
        g().IsNoBall = false;
        g().TeamWickets = 1;
    }
    PopupRetry* offer() { return dynamic_cast<PopupRetry*>(hud->refRetryPopUpRef.get()); }
    CurrencyController* currency = nullptr;
};

TEST_F(RetryOfferTest, EachOfferShowsItsButtonsAndPrice) {
    struct Case {
        RetryTypes type;
        int amount;
        bool ad, coin, cash, giveUp, giveUpXL;
    };
    const Case cases[] = {
        {RetryTypes::ADS, 0, true, false, false, true, false},
        {RetryTypes::COIN, 1000, false, true, false, false, true},
        {RetryTypes::CASH, 3, false, false, true, true, false},
        {RetryTypes::NONE, 5, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto& p = mq::Template::get("hud/retry_popup").instantiate<PopupRetry>(&holder->object());
        p.setType(static_cast<int>(c.type), c.amount);
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(on(p, "Ad"), c.ad);
        EXPECT_EQ(on(p, "Coin"), c.coin);
        EXPECT_EQ(on(p, "Cash"), c.cash);
        EXPECT_EQ(on(p, "GiveUp"), c.giveUp);
        EXPECT_EQ(on(p, "GiveUpXL"), c.giveUpXL);
        if (c.type == RetryTypes::COIN) { EXPECT_EQ(p.coinText->source(), "1000"); }
        if (c.type == RetryTypes::CASH) { EXPECT_EQ(p.cashText->source(), "3"); }
        p.ClosePopupAbstarct();
        run(0.3f);
    }
}

TEST_F(RetryOfferTest, PayingCoinsReplaysTheBallFromTheScoreBeforeIt) {
    failedBall(1500);
    hud->ShowGameRetryPopup();
    run(0.3f);
    ASSERT_NE(offer(), nullptr);
    EXPECT_TRUE(reachable("Coin"));
    EXPECT_TRUE(reachable("GiveUpXL"));
    // The back key leaves the question standing.
    back();
    run(0.3f);
    ASSERT_TRUE(offer() && offer()->isOpen());
    ASSERT_TRUE(tap("Coin"));
    run(0.3f);
    EXPECT_FALSE(offer() && offer()->isOpen());
    EXPECT_EQ(match->container->user->coins, 500);
    EXPECT_EQ(g().TeamRuns, 30);
    EXPECT_EQ(g().TeamWickets, 0u);
    EXPECT_TRUE(g().IsNoBall);
    EXPECT_FALSE(g().isGameOver);
}

TEST_F(RetryOfferTest, GivingUpLosesTheMatchAndKeepsTheCoins) {
    failedBall(1500);
    hud->ShowGameRetryPopup();
    run(0.3f);
    ASSERT_TRUE(tap("GiveUpXL"));
    run(0.3f);
    EXPECT_EQ(match->container->user->coins, 1500);
    EXPECT_TRUE(g().isGameOver);
    EXPECT_EQ(g().TeamRuns, 31);
}

TEST_F(RetryOfferTest, TooFewCoinsOffersNothingToPay) {
    failedBall(400);
    hud->ShowGameRetryPopup();
    EXPECT_EQ(offer(), nullptr);
    EXPECT_FALSE(reachable("Coin"));
    EXPECT_EQ(match->container->user->coins, 400);
    // The player is told why, in his own language.
    ASSERT_TRUE(hud->mPopupWagerRequirementRef && hud->mPopupWagerRequirementRef->_MsgText);
    EXPECT_EQ(hud->mPopupWagerRequirementRef->_MsgText->source(), uiText("short_of_coins"));
}

} // namespace
