// The server's marketing message under the heading of its part of the game, and the season
// of the Christmas gift.

#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/seasonal_popups.h"

#include <gtest/gtest.h>

using Part = MarketingPopup::MarketTingAssestType;

TEST(MarketingPopup, AMessageTakesItsPartsHeadingAndAnUnknownPartTheCommentarys) {
    mq::resetProcessState();
    mq::World world;
    mq::Object& o = world.createInactive("Marketing");
    o.addComponent<mq::Canvas>();
    auto& popup = o.addComponent<MarketingPopup>();
    popup._Text_Heading = &world.create("Heading", &o).addComponent<mq::Text>();
    popup._Text_Msg = &world.create("Message", &o).addComponent<mq::Text>();
    popup._MarketTingAssestTypeSpriteContaierList = {
        {"LEAGUE", Part::League, nullptr}, {"COMMENTARY", Part::Commentary, nullptr}, {"STORE", Part::Shop, nullptr}};
    o.setActive(true);
    struct Case {
        int type;
        const char* heading;
    };
    for (const Case c : {Case{2, "LEAGUE"}, Case{7, "STORE"}, Case{0, "COMMENTARY"}, Case{9, "COMMENTARY"}}) {
        popup.Setpopup(c.type, "The weekly league starts on Monday.");
        EXPECT_EQ(popup._Text_Heading->source(), c.heading) << c.type;
        EXPECT_EQ(popup._Text_Msg->source(), "The weekly league starts on Monday.");
    }
    mq::resetProcessState();
}

TEST(ChristmasGift, IsOfferedFromTheTwentiethOfDecemberToTheSixthOfJanuary) {
    struct Case {
        const char* day;
        long long noonUtc;
        bool offered;
    };
    const Case cases[] = {
        {"19 December", 1766145600, false}, {"20 December", 1766232000, true}, {"25 December", 1766664000, true},
        {"1 January", 1767268800, true},    {"6 January", 1767700800, true},   {"7 January", 1767787200, false},
        {"14 June", 1781438400, false},
    };
    for (const auto& c : cases) EXPECT_EQ(UIScreenMainMenu::IsChristmasGiftOffered(c.noonUtc), c.offered) << c.day;
}
