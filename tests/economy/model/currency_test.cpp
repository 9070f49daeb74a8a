// Balances floor at 0 (superbats and TR points by their own rules) and each change is
// announced; earning coins reports to analytics only when someone listens.
#include "economy/model/currency_controller.h"
#include "foundation/container.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

TEST(Currency, BalancesFloorAndChangesAreAnnounced) {
    mq::resetProcessState();
    mq::World world;
    auto& data = world.create("Data");
    auto& holder = data.addComponent<model::Container>();
    holder.user = std::make_shared<model::User>();
    auto& money = data.addComponent<CurrencyController>();
    std::vector<std::string> events;
    // The hook is reached through a static function and refers to the local events, hence the
    // process reset at both ends of the test.
    CurrencyController::analytics() = [&](std::string_view e) { events.emplace_back(e); };

    holder.user->coins = 300;
    // 300 less 500 would be -200; the balance stops at 0.
    money.AddCoins(-500);
    EXPECT_EQ(holder.user->coins, 0);
    EXPECT_TRUE(events.empty()) << "no listener: no analytics event";
    // Spending is reported even though nobody has subscribed yet, unlike the earning above.
    money.DeductCoins(10);
    EXPECT_EQ(events, std::vector<std::string>{"CoinsSpent"});

    int announced = 0;
    auto sub = CurrencyController::OnCurrencyUpdateEvent().subscribe([&] { ++announced; });
    // With true the amount goes to cash and coins stay at 0; now that there is a subscriber, the
    // earning is reported.
    money.AddCoins(50, true);
    EXPECT_EQ(holder.user->cash, 50);
    EXPECT_EQ(holder.user->coins, 0);
    EXPECT_EQ(events.back(), "CoinsEarned");

    holder.user->superbat = 3;
    money.DeductBats(5);
    EXPECT_EQ(holder.user->superbat, 0);
    // Only the deduction floors the stored value: 3 less 5 gave 0, while adding -5 stores -5,
    // which GetBats reads as 0.
    money.AddBats(-5);
    EXPECT_EQ(holder.user->superbat, -5);
    EXPECT_EQ(money.GetBats(), 0);
    // Experience floors at 0 too: 0 less 1 stays 0, and 10 less 1 is 9.
    for (auto [before, after] : {std::pair{0, 0}, {1, 0}, {10, 9}}) {
        holder.user->experience = before;
        money.DeductXP(1);
        EXPECT_EQ(holder.user->experience, after) << before;
    }
    const int before = announced;
    money.SetXp(40);
    money.AddLevel();
    EXPECT_EQ(announced, before) << "SetXp and AddLevel are silent";
    holder.squadPoints = 7;
    money.setSquadPoints(12.5f);
    EXPECT_FLOAT_EQ(money.getSquadPoints(), 7) << "read from the holder's own copy";
    mq::resetProcessState();
}
