// The server's marketing message under the heading of its part of the game, and the season
// of the Christmas gift.

#include "online/model/account_models.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/seasonal_popups.h"

#include <gtest/gtest.h>

using Part = MarketingPopup::MarketTingAssestType;

// Checks three decisions against small tables: which heading a marketing message gets, whether a
// date lies in the gift season, and whether a special reward is waiting to be claimed. The first
// needs a scene with a popup and two texts, so it resets process state at both ends. The other two
// call static functions of the main menu with plain values and create no screen.
TEST(MarketingPopup, AMessageTakesItsPartsHeadingAndAnUnknownPartTheCommentarys) {
    mq::resetProcessState();
    mq::World world;
    // The object stays inactive until its texts and heading table are set, so activation cannot
    // meet a half-wired popup.
    mq::Object& o = world.createInactive("Marketing");
    o.addComponent<mq::Canvas>();
    auto& popup = o.addComponent<MarketingPopup>();
    popup._Text_Heading = &world.create("Heading", &o).addComponent<mq::Text>();
    popup._Text_Msg = &world.create("Message", &o).addComponent<mq::Text>();
    // Commentary is placed second so that the fallback for type 9 cannot pass by taking the first
    // row. Types 2 and 7 find their rows by value, as the list has just three entries.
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
        // Noon UTC is 17:30 in India, the same calendar day, so these rows test the dates and not
        // the hour at which the season turns.
        long long noonUtc;
        bool offered;
    };
    // The season runs across the new year, so late December and early January must both pass while
    // the days on either side fail.
    const Case cases[] = {
        {"19 December", 1766145600, false}, {"20 December", 1766232000, true}, {"25 December", 1766664000, true},
        {"1 January", 1767268800, true},    {"6 January", 1767700800, true},   {"7 January", 1767787200, false},
        {"14 June", 1781438400, false},
    };
    for (const auto& c : cases) EXPECT_EQ(UIScreenMainMenu::IsChristmasGiftOffered(c.noonUtc), c.offered) << c.day;
}

TEST(SpecialRewardBadge, ShowsWhileAnUnclaimedSlotHasItsAdvertsCountingThoseWatchedSinceThePost) {
    // Each pair is a slot's claimed flag and the adverts it needs. The emplace makes the list
    // present even with no pairs, so the first case tests an empty list, not an absent one.
    auto rewards = [](int serverAds, std::vector<std::pair<bool, int>> slots) {
        model::SpecialRewardResponse r;
        r.adscount = serverAds;
        r.specialrewards.emplace();
        for (auto [claimed, ads] : slots) {
            model::Specialreward slot;
            slot.isclaimed = claimed;
            slot.adcount = ads;
            r.specialrewards->push_back(slot);
        }
        return r;
    };
    struct Case {
        model::SpecialRewardResponse rewards;
        int watchedSincePost;
        bool pending;
    };
    // The server's count and the device's are added: 2 + 0 misses a slot of 3, and 2 + 1 reaches
    // it. In the last row 5 misses the slot of 6 but reaches the later one of 4, so the search
    // cannot stop at the first unclaimed slot.
    const Case cases[] = {
        {rewards(0, {}), 5, false},                                 // no slots
        {rewards(2, {{false, 3}}), 0, false},                       // one advert short
        {rewards(2, {{false, 3}}), 1, true},                        // the device's advert completes it
        {rewards(5, {{true, 3}, {false, 6}}), 0, false},            // the reached slot is taken
        {rewards(5, {{true, 3}, {false, 6}, {false, 4}}), 0, true}, // a later, cheaper slot
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIScreenMainMenu::IsSpecialRewardClaimPending(&c.rewards, c.watchedSincePost), c.pending)
            << c.rewards.adscount << " + " << c.watchedSincePost;
    EXPECT_FALSE(UIScreenMainMenu::IsSpecialRewardClaimPending(nullptr, 9));
}
