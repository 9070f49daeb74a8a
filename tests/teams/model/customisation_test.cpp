// Ownership and lock rules of the customisation items, and the catalogue look-ups that
// go by Index, by position or by type.
#include "teams/model/customisation.h"

#include <gtest/gtest.h>

using namespace model;

namespace {
// The entries are laid out so that a wrong kind of look-up gives a wrong answer: Index 4 exists in
// both ball classes with different sprites, the logo with Index 1 is stored ahead of Index 0, the
// slogan at position 0 has type 2, and jerseys/x is named by two jersey entries. Tidying the order
// would weaken the tests. The key jeryseyColor must keep this spelling, since the lettering checks
// need it to be read.
constexpr const char* kCatalogue = R"({
 "balls": {"standard": {"ballContainer": [{"Index": 4, "uiSprite": "balls/a", "DefaultLock": true}]},
           "premium": {"ballContainer": [{"Index": 4, "uiSprite": "balls/b", "DefaultLock": true}]}},
 "squads": {"standard": {"logoContainer": [{"Index": 1, "logoSprite": "logos/one"}, {"Index": 0, "logoSprite": "logos/zero"}],
                         "sloganContainer": [{"sloganType": 2, "slogan": "third"}, {"sloganType": 0, "slogan": "first"}]},
            "premium": {"logoContainer": [{"Index": 0, "logoSprite": "logos/crown"}]}},
 "jerseys": {"standard": {"defaultJerseyColor": {"r": 1, "g": 1, "b": 1, "a": 1}, "jerseyColorData": [
   {"texName": ["jerseys/x"], "jeryseyColor": {"r": 0.5, "g": 0, "b": 0, "a": 1}},
   {"texName": ["jerseys/y", "jerseys/x"], "jeryseyColor": {"r": 0, "g": 0.5, "b": 0, "a": 1}}]}},
 "banners": {"standard": {"bannerContainer": [{"bannerTexture": "banners/a"}, {"bannerTexture": "banners/b"}]}},
 "kits": {"kitContainer": [{"kitType": 3, "uiSprite": "kits/3", "padColor": {"r": 0.2, "g": 0.2, "b": 0.2, "a": 1}}]}
})";

// Parses the text afresh for each caller. EXPECT_TRUE is used because the ASSERT macros return
// without a value and so cannot stand in a function that returns one; after a failed parse the
// test goes on with whatever c holds.
CustomisationCatalogue catalogue() {
    CustomisationCatalogue c;
    EXPECT_TRUE(mq::fromJsonText(kCatalogue, c));
    return c;
}
} // namespace

TEST(Customisation, AnItemIsOwnedOnlyByItsOwnClassAndIndex) {
    User user;
    EXPECT_FALSE(isLocked(user, CustomizationType::BALL, 0, 4, false)) << "no default lock: always available";
    EXPECT_TRUE(isLocked(user, CustomizationType::BALL, 0, 4, true)) << "an absent list owns nothing";
    // An owned item is a pair of class and Index, so {1, 4} frees ball 4 of class 1 and leaves
    // ball 4 of class 0 locked.
    user.boughtballpattern = std::vector<CustomAppearancePattern>{{1, 4}};
    EXPECT_FALSE(isLocked(user, CustomizationType::BALL, 1, 4, true));
    EXPECT_TRUE(isLocked(user, CustomizationType::BALL, 0, 4, true)) << "the premium ball is another item";
    EXPECT_FALSE(isLocked(user, CustomizationType::BANNER, 0, 0, true)) << "banners are never locked";

    KitbagContainer bag;
    EXPECT_FALSE(isKitbagLocked(user, bag)) << "an empty bag counts as owned";
    bag._KitBagHolderContainerList =
        std::vector<KitBagHolderContainer>{{Text("ball"), CustomizationType::BALL, ItemClass::PREMMIUM, 4},
                                           {Text("bat"), CustomizationType::BAT, ItemClass::PREMMIUM, 5}};
    // One item that is not owned is enough to lock the bag. The ball {1, 4} was bought above, but
    // the bat {1, 5} is missing until the next line adds it.
    EXPECT_TRUE(isKitbagLocked(user, bag));
    user.boughtbatpattern = std::vector<CustomAppearancePattern>{{1, 5}};
    EXPECT_FALSE(isKitbagLocked(user, bag));
}

TEST(Customisation, LookUpsByIndexPositionAndType) {
    const auto c = catalogue();
    EXPECT_EQ(c.balls.standard.GetBallSprite(4), "balls/a");
    EXPECT_EQ(c.balls.of(ItemClass::PREMMIUM).GetBallSprite(4), "balls/b");
    EXPECT_EQ(c.squads.standard.GetLogo(0), "logos/zero") << "by Index, not position";
    EXPECT_EQ(c.logoOf(0, static_cast<int>(ItemClass::PREMMIUM)), "logos/crown");
    // The standard list does have Index 1, as logos/one, yet for these classes the index asked for
    // is ignored and the logo with Index 0 comes back.
    for (auto other : {ItemClass::SPECIAL, ItemClass::COUNT})
        EXPECT_EQ(c.logoOf(1, static_cast<int>(other)), "logos/zero") << "any other class: standard logo 0";
    // The argument's type picks the look-up: a plain int is a position, a CustSlogans value is
    // matched against sloganType. Position 0 holds type 2, so mixing up the two would swap "third"
    // and "first".
    EXPECT_EQ(c.squads.standard.GetSlogan(0), "third") << "by position";
    EXPECT_EQ(c.squads.standard.GetSlogan(CustSlogans::SLOGAN_1), "first") << "by type";
    EXPECT_EQ(c.banners.standard.GetBannerTexture(1), "banners/b");
    // Two banners fill positions 0 and 1; a position past the end yields an empty string instead
    // of failing.
    EXPECT_EQ(c.banners.standard.GetBannerTexture(2), "");
    EXPECT_EQ(c.kits.GetUISprite(CustKitPattern::COLOR_4), "kits/3");
    EXPECT_EQ(c.kits.GetUISprite(0), "kits/3");
    EXPECT_FLOAT_EQ(c.kits.GetPadColor(CustKitPattern::COLOR_4).r, 0.2f);

    const auto& shirts = c.jerseys.standard;
    EXPECT_FLOAT_EQ(shirts.jerseyLetteringColour("jerseys/x").g, 0.5f) << "the later entry wins";
    EXPECT_FLOAT_EQ(shirts.jerseyLetteringColour("jerseys/z").r, 1) << "else the default";
}

TEST(Customisation, AKitBagIsOwnedAndWornThroughTheItemsItHolds) {
    KitbagContainer bag;
    bag._KitBagHolderContainerList =
        std::vector<KitBagHolderContainer>{{Text("jersey"), CustomizationType::JERSEY, ItemClass::PREMMIUM, 1},
                                           {Text("banner"), CustomizationType::BANNER, ItemClass::STANDARD, 2},
                                           {Text("bat"), CustomizationType::BAT, ItemClass::PREMMIUM, 5}};
    User user;
    user.boughtbatpattern = std::vector<CustomAppearancePattern>{{1, 5}};
    EXPECT_FALSE(isKitBagUnlocked(user, bag));

    recordKitBagPurchase(user, bag);
    EXPECT_TRUE(isKitBagUnlocked(user, bag)) << "absent lists were made";
    // The purchase appends without looking for duplicates: {1, 5} was there and is added again,
    // which makes 2. The size of such a list is therefore not a count of distinct items.
    EXPECT_EQ(user.boughtbatpattern->size(), 2u) << "an item owned already is added again";
    // A banner is recorded in the slogan list, with its index as the value. The ASSERT ends the
    // test before the next line would dereference an absent list.
    ASSERT_TRUE(user.boughtsloganpattern);
    EXPECT_EQ(user.boughtsloganpattern->front().value, 2);

    EXPECT_FALSE(isKitBagEquipped(user, bag));
    wearKitBag(user, bag);
    EXPECT_TRUE(isKitBagEquipped(user, bag));
    EXPECT_EQ(std::make_pair(user.jersey_pattern, user.jersey_pattern_type), std::make_pair(1, 1));
    // The pairs are index, then class. The jersey's 1 and 1 cannot show a swap of the two; the
    // banner's index 2 and class 0 can.
    EXPECT_EQ(std::make_pair(user.slogan, user.slogan_type), std::make_pair(2, 0));

    KitbagContainer odd = bag;
    odd._KitBagHolderContainerList->push_back({Text("bag"), CustomizationType::KITBAG, ItemClass::STANDARD, 0});
    User before = user;
    recordKitBagPurchase(user, odd);
    // The single KITBAG entry turns both answers to false, although the jersey, banner and bat
    // beside it are owned and worn.
    EXPECT_FALSE(isKitBagUnlocked(user, odd)) << "a bag inside a bag is never owned";
    EXPECT_FALSE(isKitBagEquipped(user, odd)) << "nor worn";
    EXPECT_EQ(user.boughtbatpattern->size(), before.boughtbatpattern->size() + 1) << "the other items are added";

    KitbagContainer empty;
    EXPECT_TRUE(isKitBagUnlocked(user, empty));
    EXPECT_TRUE(isKitBagEquipped(user, empty));
}

TEST(Customisation, APurchaseLacksTrPointsFirstThenItsOwnCurrency) {
    User user;
    user.experience = 10;
    user.coins = 500;
    user.cash = 15;
    // tr is what the item asks for, measured against experience; lacks is the shortage reported,
    // and nullopt means the purchase can go ahead. The limits are inclusive: 10 experience meets
    // 10, and 500 coins pay 500 but not 501. With 11 points and 999 coins asked, both fall short
    // and TR is the one reported. With NONE the price is ignored.
    struct Case {
        int tr;
        CharCustomizationCost cost;
        int price;
        std::optional<BuyType> lacks;
    };
    for (Case c :
         {Case{0, CharCustomizationCost::CASH, 15, std::nullopt}, Case{10, CharCustomizationCost::COIN, 500, {}},
          Case{11, CharCustomizationCost::COIN, 999, BuyType::TR},
          Case{0, CharCustomizationCost::CASH, 16, BuyType::CASH},
          Case{0, CharCustomizationCost::COIN, 501, BuyType::COIN},
          Case{0, CharCustomizationCost::NONE, 9999, std::nullopt}})
        EXPECT_EQ(purchaseShortfall(user, c.tr, c.cost, c.price), c.lacks) << c.tr << " " << c.price;
}

TEST(Customisation, TheShippedBagsCanBeBoughtAndNameOnlyCatalogueItems) {
    auto c = CustomisationCatalogue::load(MQ_CONTENT_DIR);
    ASSERT_TRUE(c);
    const KitbagContainer* standard = kitBag(*c, 0, 0);
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->selectCostType, CharCustomizationCost::COIN);
    EXPECT_EQ(standard->TRPointsRequired, 0);
    EXPECT_GT(standard->Amount, 2500) << "above a new user's coins after the first daily reward";
    ASSERT_TRUE(kitBag(*c, 1, 1));
    bool kitBat = false;
    for (const auto* list : {&c->kitbags.standard.KitbagContainer, &c->kitbags.premium.KitbagContainer})
        for (const auto& bag : **list) {
            EXPECT_TRUE(bag.DefaultLock) << textOr(bag.title);
            EXPECT_GT(bag.Amount, 0) << textOr(bag.title);
            for (const auto& item : *bag._KitBagHolderContainerList) {
                EXPECT_TRUE(
                    catalogueHasItem(*c, item._CustomizationType, static_cast<int>(item._ItemClass), item.index))
                    << textOr(bag.title) << " " << textOr(item.name);
                // Only a bat is looked up, in the catalogue of its own class. Other items leave
                // the pointer null, which is why the flag below tests bat before reading its cost
                // type; one matching bat in any bag is enough.
                const auto* bat = item._CustomizationType == CustomizationType::BAT
                                      ? byIndex(c->bats.of(item._ItemClass).batContainer, item.index)
                                      : nullptr;
                kitBat |=
                    bat && bat->_CharCustomizationSpecialTypeCost == CharCustomizationSpecialTypeCost::KIT_PURCHASE;
            }
        }
    EXPECT_TRUE(kitBat) << "the kit-bag bat is in a bag";
    const BatContainer* bat = byIndex(c->bats.premium.batContainer, 0);
    ASSERT_TRUE(bat);
    EXPECT_EQ(bat->Amount, 15);
    EXPECT_EQ(bat->TRPointsRequired, 0);
    EXPECT_FALSE(catalogueHasItem(*c, CustomizationType::BAT, 2, 0)) << "no special catalogue";
}
