// Ownership and lock rules of the customisation items, and the catalogue look-ups that
// go by Index, by position or by type.
#include "teams/model/customisation.h"

#include <gtest/gtest.h>

using namespace model;

namespace {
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
    user.boughtballpattern = std::vector<CustomAppearancePattern>{{1, 4}};
    EXPECT_FALSE(isLocked(user, CustomizationType::BALL, 1, 4, true));
    EXPECT_TRUE(isLocked(user, CustomizationType::BALL, 0, 4, true)) << "the premium ball is another item";
    EXPECT_FALSE(isLocked(user, CustomizationType::BANNER, 0, 0, true)) << "banners are never locked";

    KitbagContainer bag;
    EXPECT_FALSE(isKitbagLocked(user, bag)) << "an empty bag counts as owned";
    bag._KitBagHolderContainerList =
        std::vector<KitBagHolderContainer>{{Text("ball"), CustomizationType::BALL, ItemClass::PREMMIUM, 4},
                                           {Text("bat"), CustomizationType::BAT, ItemClass::PREMMIUM, 5}};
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
    for (auto other : {ItemClass::SPECIAL, ItemClass::COUNT})
        EXPECT_EQ(c.logoOf(1, static_cast<int>(other)), "logos/zero") << "any other class: standard logo 0";
    EXPECT_EQ(c.squads.standard.GetSlogan(0), "third") << "by position";
    EXPECT_EQ(c.squads.standard.GetSlogan(CustSlogans::SLOGAN_1), "first") << "by type";
    EXPECT_EQ(c.banners.standard.GetBannerTexture(1), "banners/b");
    EXPECT_EQ(c.banners.standard.GetBannerTexture(2), "");
    EXPECT_EQ(c.kits.GetUISprite(CustKitPattern::COLOR_4), "kits/3");
    EXPECT_EQ(c.kits.GetUISprite(0), "kits/3");
    EXPECT_FLOAT_EQ(c.kits.GetPadColor(CustKitPattern::COLOR_4).r, 0.2f);

    const auto& shirts = c.jerseys.standard;
    EXPECT_FLOAT_EQ(shirts.jerseyLetteringColour("jerseys/x").g, 0.5f) << "the later entry wins";
    EXPECT_FLOAT_EQ(shirts.jerseyLetteringColour("jerseys/z").r, 1) << "else the default";
}
