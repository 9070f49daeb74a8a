/*
 * Drives a reward popup, a message that grows into view and a burst of coins, on objects the tests
 * wire up by hand. Each test sets just the fields its case needs, calls the public methods, lets
 * time pass with frame() or run() where something has to move, and then reads texts, active flags
 * or the count of coins in flight.
 */
#include "framework_fixture.h"

#include "platform/device/share.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/reward_popup.h"

#include <gtest/gtest.h>

using namespace framework_test;
using enum UIScreenState;

namespace {

mq::Text& text(mq::World& world, const char* name) { return world.create(name).addComponent<mq::Text>(); }

} // namespace

TEST(RewardPopup, AMessageAloneKeepsTheTemplatesPrizeAndTheBackKeyCanBeTurnedOff) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    f.holder->OpenScreen(MAIN_MENU);
    PopupReward& popup = f.popup<PopupReward>();
    popup._DisplayText = &text(f.world, "Message");
    popup.txtPrice = &text(f.world, "Amount");
    popup.txtPrice->setText("500");
    popup.btnShare = &f.world.create("Share");
    popup.shareLocation = PopupReward::ShareLocation::SHOP_CARD;
    popup.storeLink = "https://example.org/app";
    std::vector<int> answers;
    popup.SetResult([&](int n) { answers.push_back(n); });

    // With one argument only the message changes, so the amount "500", the share button and the
    // share location set above have to survive this call.
    popup.SetText("Your new card is in the squad.");
    EXPECT_EQ(popup._DisplayText->source(), "Your new card is in the squad.");
    EXPECT_EQ(popup.txtPrice->source(), "500");
    EXPECT_TRUE(popup.txtPrice->object().activeSelf());
    EXPECT_TRUE(popup.btnShare->activeSelf());
    EXPECT_EQ(popup.shareLocation, PopupReward::ShareLocation::SHOP_CARD);

    popup.CbOnShareClicked();
    EXPECT_EQ(mq::Share::last(),
              ShareMessageContainer::GetShareText(PopupReward::ShareLocation::SHOP_CARD) + "  https://example.org/app");

    // A null second argument is not the same as none: it takes away both the amount and the share
    // button that the first call left alone.
    popup.SetText("Coins!", nullptr);
    EXPECT_FALSE(popup.txtPrice->object().activeSelf());
    EXPECT_FALSE(popup.btnShare->activeSelf());

    // The frame's close button would answer like the back key: it goes with it.
    mq::Object& panel = f.world.create("Panel", &popup.object());
    mq::Object& close = f.world.create("Close", &panel);
    popup.DisableBackButton();
    EXPECT_FALSE(close.activeSelf());
    // With the back key off, the key must neither answer nor close the popup, while button 0 below
    // still answers with its own number.
    f.back();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(popup.isOpen());
    popup.OnButtonClicked(0);
    EXPECT_EQ(answers, std::vector<int>{0});
}

TEST(RewardPopup, HidingWhileTheMessageGrowsEndsHidden) {
    FrameworkFixture f;
    mq::Object& panel = f.world.create("Panel");
    auto& message = f.world.create("Owner").addComponent<UIRewardPopUp>();
    message.parentObj = &panel;
    f.frame();
    EXPECT_FALSE(panel.activeSelf());
    message.ShowPopUp("Well played");
    // Hiding after 0.1 seconds catches the message while it grows; the half second that follows
    // would expose a growth that went on and showed the panel again.
    f.run(0.1f);
    message.HidePopup();
    f.run(0.5f);
    EXPECT_FALSE(panel.activeSelf());
}

TEST(RewardVfx, EveryCoinOfABurstFliesToTheTargetAndIsGone) {
    FrameworkFixture f;
    f.scene({});
    mq::Object& source = f.world.create("Coin source", f.canvas);
    auto& vfx = source.addComponent<UIScreenRewardVfx>();
    vfx.PlayCoinParticle();
    EXPECT_EQ(vfx.coinsInFlight(), 0) << "no coin image: nothing to throw";

    vfx.coinParticle = &f.world.create("Coin image", f.canvas).addComponent<mq::Image>();
    vfx.PlayCoinParticle();
    vfx.PlayCoinParticle();
    // The second burst adds to the first instead of replacing it, so both count.
    EXPECT_EQ(vfx.coinsInFlight(), 2 * UIScreenRewardVfx::kCoinCount);
    f.run(UIScreenRewardVfx::kFlightSeconds / 2);
    EXPECT_GT(vfx.coinsInFlight(), 0);
    // Coins of a burst do not all leave together, so the wait covers the stagger on top of a whole
    // flight.
    f.run(UIScreenRewardVfx::kFlightSeconds + UIScreenRewardVfx::kStagger);
    EXPECT_EQ(vfx.coinsInFlight(), 0);
    f.frame();
    EXPECT_TRUE(source.children().empty()) << "landed coins are destroyed";
}
