// The field popup: the arrows step through the fields that may be used now (only the
// Balance fields, or only the first-phase fields of the newer catalogue, during a power
// play), the map holds fielders beyond the rope at its edge, and only the close button of a
// bowling side tells the radar that the field changed.

#include "ui/match/hud_fixture.h"
#include "ui/match/popup_fielding_selection.h"

#include "match/fielding/fielder_manager.h"
#include "platform/ui/text.h"

namespace {

using Preset = FielderPreset;

class FieldingSelectionTest : public HudFixture {
protected:
    PopupFieldingSelction& open(bool newerFields) {
        controller()._UseNewGridBatting = newerFields;
        if (!fielders) fielders = &world->create("Fielders").addComponent<match::FielderManager>();
        auto& p =
            mq::Template::get("hud/fielding_selection_popup").instantiate<PopupFieldingSelction>(&holder->object());
        p.InitFieldingSelction(*fielders, controller());
        run(0.3f);
        return p;
    }
    /// Balls into the five-over innings: the power play lasts the first twelve.
    void ballsBowled(int balls) { g().RemainingBalls = g().TotalChallengeBalls - balls; }

    match::FielderManager* fielders = nullptr;
};

TEST_F(FieldingSelectionTest, ArrowsWrapWithinTheFieldsAllowedNow) {
    // The table of the classic fields, in and out of the power play.
    EXPECT_EQ(PopupFieldingSelction::NextPreset(Preset::Balance_01, -1, true), Preset::Balance_10);
    EXPECT_EQ(PopupFieldingSelction::NextPreset(Preset::Balance_01, -1, false), Preset::Defensive_10);
    EXPECT_EQ(PopupFieldingSelction::NextPreset(Preset::Defensive_10, 1, false), Preset::Balance_01);
    EXPECT_EQ(PopupFieldingSelction::NextPreset(Preset::Balance_10, 1, true), Preset::Balance_01);

    ballsBowled(0);
    PopupFieldingSelction& p = open(/*newerFields=*/false);
    EXPECT_EQ(p._FiledingHeadingText->source(), "Balanced field 1");
    p.CbOnArrowClicked(-1);
    EXPECT_EQ(fielders->CurrFielderPreset, Preset::Balance_10);
    EXPECT_EQ(p._FiledingHeadingText->source(), "Balanced field 10");
    ballsBowled(12);
    p.CbOnArrowClicked(1);
    p.CbOnArrowClicked(1);
    EXPECT_EQ(fielders->CurrFielderPreset, Preset::Defensive_02);
    EXPECT_EQ(p._FiledingHeadingText->source(), "Defensive field 2");

    // The newer catalogue's kinds read as a captain names them.
    EXPECT_EQ(match::presetLabel("Attack_03"), "Attacking field 3");
    EXPECT_EQ(match::presetLabel("Defense_05"), "Defensive field 5");

    // The newer catalogue: during the power play only its first-phase fields come up, and
    // each one is placed at once.
    ballsBowled(0);
    PopupFieldingSelction& grid = open(/*newerFields=*/true);
    ASSERT_FALSE(fielders->_NewFieldingPresetContainerList.empty());
    for (int step = 0; step < 20; ++step) {
        grid.CbOnArrowClicked(step < 10 ? 1 : -1);
        const auto& list = fielders->_NewFieldingPresetContainerList;
        auto at = std::find_if(list.begin(), list.end(), [&](const match::NewFieldingPresetContainer& c) {
            return c._FielderPresetName == fielders->CurrNewFielderPreset;
        });
        ASSERT_NE(at, list.end());
        EXPECT_EQ(at->_PowerPlayType, match::PowerPlayType::P1) << mq::enumName(at->_FielderPresetName);
        EXPECT_TRUE(fielders->mUsesNewPresets);
    }
}

TEST_F(FieldingSelectionTest, MapHoldsFieldersBeyondTheRopeAtItsEdge) {
    PopupFieldingSelction& p = open(false);
    EXPECT_EQ(p.MapPosition({-100, 0, 0}), mq::Vec2(-242, 0));
    EXPECT_EQ(p.MapPosition({41.25f, 3, -82.5f}), mq::Vec2(121, -236));
}

TEST_F(FieldingSelectionTest, OnlyTheCloseButtonOfTheBowlingSideRenamesTheField) {
    int changed = 0, answered = 0;
    auto subscription = PopupFieldingSelction::OnFieldingChangedEvent().subscribe([&] { ++changed; });
    Constants::IS_BOWLING_MODE = true;
    PopupFieldingSelction& p = open(false);
    p.SetResult([&](int) { ++answered; });
    back();
    run(0.1f);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(changed, 0);
    p.CbOnCloseButtonClicked();
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(changed, 1);
    Constants::IS_BOWLING_MODE = false;
    p.CbOnCloseButtonClicked();
    EXPECT_EQ(changed, 1);
}

} // namespace
