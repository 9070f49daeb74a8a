/*
 * Drives the player card widget through its public calls and reads the outcome back from its
 * object tree by path. CardFixture loads the content and instantiates the card template under a
 * canvas; the card() helper supplies the model that Setcard puts on show. squadPointModel and
 * _ShowBackCard are static members of CardContainer, so setting them affects every card in the
 * process, not one widget. Animated changes need frames run after the call before their end state
 * can be read.
 */
#include "framework_fixture.h"

#include "economy/model/card_art.h"
#include "foundation/card.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_module.h"
#include "teams/model/squad_point_model.h"
#include "ui/framework/card_container.h"
#include "ui/framework/framework_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace framework_test;

namespace {

constexpr int kCommon = 0, kRare = 2, kEpic = 3, kLegendary = 4;
constexpr int kBatsman = 0, kBowler = 1, kAllRounder = 2, kKeeper = 3;

// Hand and nationality are left at the model's defaults, so a test that cares about them sets them
// afterwards. With the default level 3 of 10 the level bar stands at 0.3.
std::shared_ptr<model::Card> card(int tier, int type, int batting, int bowling, int level = 3, int maxLevel = 10) {
    auto c = std::make_shared<model::Card>();
    c->name = "Test Player";
    c->tier = tier;
    c->cardtype = type;
    c->batting = batting;
    c->bowling = bowling;
    c->level = level;
    c->maxupgradelevel = maxLevel;
    c->power = 45;
    return c;
}

// The base fixture resets the process state before this constructor body runs, so the modules must
// be registered here and not earlier. Content is loaded before the template is instantiated, and
// scene({}) comes before that too, because it creates the canvas the card hangs under; no screens
// are needed.
struct CardFixture : FrameworkFixture {
    CardContainer* widget = nullptr;
    CardFixture() {
        mq::registerSceneModule();
        mq::registerUiModule();
        registerFrameworkModule();
        std::filesystem::path content = MQ_CONTENT_DIR;
        mq::Assets::shared().setRoot(content);
        mq::Translations::shared().load(content / "strings");
        mq::TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
        mq::theme::load(content / "theme" / "theme.xml");
        scene({});
        widget = &mq::Template::get("framework/player_card").instantiate<CardContainer>(canvas);
    }
    // Reads the stored source, not the translated text. The path must name an object that carries
    // a Text, since neither lookup is checked.
    std::string text(const char* path) const { return widget->object().find(path)->getComponent<mq::Text>()->source(); }
    bool shown(const char* path) const { return widget->object().find(path)->activeSelf(); }
};

} // namespace

TEST(CardContainer, TheFrontShowsTwoDigitLevelsAndTheAnimatedUpdateShowsPlainOnes) {
    CardFixture f;
    // Ratings and the level are padded to two digits, while longer numbers stay whole: 7 gives
    // "07", 105 stays "105" and level 3 gives "03".
    f.widget->Setcard(card(kCommon, kBatsman, 7, 105), nullptr, nullptr, false);
    EXPECT_EQ(f.text("Front/Ratings/Batting"), "07");
    EXPECT_EQ(f.text("Front/Ratings/Bowling"), "105");
    EXPECT_EQ(f.text("Front/Level/Text"), "03/10");
    EXPECT_FLOAT_EQ(f.widget->_SliderImage->fillAmount, 0.3f);
    EXPECT_EQ(f.text("Front/Hand"), "Left Hand");

    auto grown = card(kCommon, kBatsman, 17, 110, 4, 10);
    grown->bathand = 1;
    f.widget->SetcardWithAnimation(grown, nullptr, nullptr, false, true);
    EXPECT_EQ(f.text("Front/Level/Text"), "4/10");
    EXPECT_EQ(f.text("Front/Hand"), "Right Hand");
    // Half a second in, the count from 7 to 17 must still be under way; the next 0.6 seconds take
    // the total to 1.1, just past its one-second length.
    f.run(0.5f);
    EXPECT_NE(f.text("Front/Ratings/Batting"), "17") << "the rating counts over a second";
    f.run(0.6f);
    EXPECT_EQ(f.text("Front/Ratings/Batting"), "17");
    EXPECT_EQ(f.text("Front/Ratings/Bowling"), "110");
    EXPECT_FLOAT_EQ(f.widget->_SliderImage->fillAmount, 0.4f);
}

TEST(CardContainer, ShineAndLegendaryShadowFollowTierAndRole) {
    struct Case {
        int tier, type, batting, bowling;
        bool mask, batsman, bowler, keeper;
    };
    // For a legendary all-rounder the higher rating picks the glow and a tie goes to batting:
    // 80/85 lights the bowler, 85/85 the batsman. For the other roles the ratings don't matter, so
    // a bowler with 90/10 still gets the bowler glow. Epic keeps the shine but has no glow, and
    // rare has neither.
    for (const Case& c : {
             Case{kLegendary, kAllRounder, 80, 85, true, false, true, false},
             Case{kLegendary, kAllRounder, 85, 85, true, true, false, false},
             Case{kLegendary, kBowler, 90, 10, true, false, true, false},
             Case{kLegendary, kKeeper, 10, 90, true, false, false, true},
             Case{kLegendary, kBatsman, 10, 90, true, true, false, false},
             Case{kEpic, kBowler, 10, 90, true, false, false, false},
             Case{kRare, kBowler, 10, 90, false, false, false, false},
         }) {
        // A fresh fixture for each case keeps one card's glow from carrying over into the next
        // check.
        CardFixture f;
        f.widget->Setcard(card(c.tier, c.type, c.batting, c.bowling), nullptr, nullptr, false);
        EXPECT_EQ(f.shown("Front/Shine"), c.mask) << c.tier << "/" << c.type;
        EXPECT_EQ(f.shown("GlowBatsman"), c.batsman) << c.tier << "/" << c.type;
        EXPECT_EQ(f.shown("GlowBowler"), c.bowler) << c.tier << "/" << c.type;
        EXPECT_EQ(f.shown("GlowKeeper"), c.keeper) << c.tier << "/" << c.type;
    }
}

TEST(CardContainer, TheBackShowsEachAttributeAndWhatTheNextLevelAdds) {
    model::SquadPointModel points;
    // Power 45 falls in the 41 to 60 band, which adds 8 percent: 45 * 0.08 = 3.6, cut down to the
    // "+3" expected below.
    points._CardAttributePercentContainerList =
        std::vector<model::CardAttributePercentContainer>{{"low", 0, 40, 12}, {"mid", 41, 60, 8}, {"high", 61, 100, 5}};
    CardFixture f;
    CardContainer::squadPointModel = &points;
    ASSERT_EQ(f.widget->mStatHolderList.size(), 9u);
    f.widget->Setcard(card(kRare, kBatsman, 60, 20), nullptr, nullptr, false);
    EXPECT_EQ(f.text("Back/Name"), "Test Player");
    EXPECT_EQ(f.text("Back/Rows/Power/Text_Stat_Main"), "45");
    EXPECT_EQ(f.text("Back/Rows/Power/Text_Stat_update"), "+3");
    EXPECT_EQ(f.text("Back/Rows/Loft/Text_Stat_update"), "+0");

    // At level 10 of 10 there is no next level, so each row's increase is an empty string and not
    // "+0".
    f.widget->Setcard(card(kRare, kBatsman, 60, 20, 10, 10), nullptr, nullptr, false);
    for (const auto& row : f.widget->mStatHolderList) EXPECT_EQ(row._Text_StatUpdate->source(), "");

    // The static pointer refers to a local of this test, so it is cleared before that local goes
    // out of scope. The call below passes no bands and falls back to 10 percent: 4.5, again cut
    // down to 4.
    CardContainer::squadPointModel = nullptr;
    EXPECT_EQ(CardContainer::NextLevelIncrease(45, nullptr), 4) << "10 percent without bands";
}

TEST(CardContainer, AClickFlipsOnlyWhileTheInformationPopupIsOpenAndQuickClicksFlipOnce) {
    CardFixture f;
    f.widget->Setcard(card(kRare, kBatsman, 60, 20), nullptr, nullptr, false);
    f.widget->CbOnShopcardClicked();
    EXPECT_FALSE(f.widget->mIsTweening) << "no flip outside the information popup";

    CardContainer::_ShowBackCard = true;
    f.widget->CbOnShopcardClicked();
    f.frame();
    // Comes one frame after the first click, while the flip is still running, and must be ignored.
    // Had it turned the card again, the back would not be open at the end.
    f.widget->CbOnShopcardClicked();
    f.run(0.5f);
    EXPECT_TRUE(f.widget->mIsBackSideOpen);
    EXPECT_FALSE(f.widget->mIsTweening);
    EXPECT_NEAR(f.widget->_ParentBackCard->localEulerAngles().y, 0, 0.5f);

    f.widget->CbOnShopcardClicked();
    f.run(0.5f);
    EXPECT_FALSE(f.widget->mIsBackSideOpen) << "a second click turns the front back";
    EXPECT_NEAR(f.widget->_ParentFrontCard->localEulerAngles().y, 0, 0.5f);
}

TEST(CardContainer, ACardMadeUnderAHiddenParentShowsItsOwnFlag) {
    // The elevens' cards are made while their row is hidden, and filled before it is shown.
    CardFixture f;
    mq::Object& hidden = f.world.createInactive("Row", f.canvas);
    auto& widget = mq::Template::get("framework/player_card").instantiate<CardContainer>(&hidden);
    // The two nationalities take their flags from different asset folders. Both go through the
    // same widget, so the second pass also proves that a new card replaces the flag of the one
    // before.
    for (auto [nationality, flag] : {std::pair{1, "iso-flags/au"}, std::pair{2, "flags/eng"}}) {
        auto c = card(kCommon, kBatsman, 50, 40);
        c->nationality = nationality;
        widget.Setcard(c, nullptr, nullptr, false);
        const auto* expected = mq::Assets::shared().find<mq::SpriteAsset>(flag);
        ASSERT_NE(expected, nullptr) << flag;
        EXPECT_EQ(widget._FlagImage->sprite(), expected->sprite) << flag;
    }
}

// The small batting and bowling words stand in full white on a dark plate, clear of the
// player's outline, in every language.
TEST(CardContainer, TheRatingsWordsLieOnADarkPlateInEveryLanguage) {
    CardFixture f;
    mq::Object& front = *f.widget->object().find("Front");
    const auto* plate = front.find("RatingsPlate")->getComponent<mq::Image>();
    ASSERT_TRUE(plate);
    // At least half opaque, with red, green and blue together below 0.3, is what counts as a dark
    // plate here.
    EXPECT_GE(plate->color.a, 0.5f);
    EXPECT_LT(plate->color.r + plate->color.g + plate->color.b, 0.3f);
    for (const char* language : {"en", "hi", "mr"}) {
        mq::Translations::shared().setLanguage(language);
        // A frame runs in the new language before any rectangle is read, so the positions compared
        // belong to that language and not to the one before.
        f.frame();
        const mq::Rect under = plate->object().getComponent<mq::RectTransform>()->worldRect();
        for (const char* label : {"Ratings/BatLabel", "Ratings/BowlLabel"}) {
            const mq::Object& o = *front.find(label);
            EXPECT_EQ(o.getComponent<mq::Text>()->color, mq::Vec4(1)) << language << " " << label;
            const mq::Rect r = o.getComponent<mq::RectTransform>()->worldRect();
            // Both rectangles are axis-aligned, so having the two opposite corners inside means
            // the whole label is inside.
            EXPECT_TRUE(under.contains(r.min()) && under.contains(r.max()))
                << language << " " << label << " " << r.x << "," << r.y << " " << r.width << "x" << r.height << " in "
                << under.x << "," << under.y << " " << under.width << "x" << under.height;
        }
    }
    // The language is shared by the whole process, so it is put back for whatever runs next.
    mq::Translations::shared().setLanguage("en");
}
