// What comes before a delivery: a cut-scene chosen from the country asset's
// candidates by the last balls, and the over's first-ball advert.

#include "match/engine/match_actions.h"
#include "match_fixture.h"
#include "teams/model/team_data.h"
#include "ui/framework/ui_screen_holder.h"

namespace {

class BeforeDeliveryTest : public MatchFixture {
protected:
    /// Candidates in this order, each certain to pass its chance.
    void candidates(std::vector<CutsceneType> types) {
        auto data = std::make_shared<model::ExhibitionCountryDataContainer>();
        std::vector<model::CutsceneTypePercentageContainer> chances;
        for (CutsceneType t : types) chances.push_back({std::nullopt, t, 100.0f});
        data->_BeforeTheDeliveryCutscene = std::move(types);
        data->_CutsceneTypePercentageContainer = std::move(chances);
        controller->countryData = data;
    }
};

TEST_F(BeforeDeliveryTest, CandidatesPassByTheLastBallsInTheAssetsOrder) {
    newInnings(120, 150);
    using C = CutsceneType;
    candidates({C::EVENT_65_DUGOUT_CHEER_54, C::EVENT_74_ENCOURAGE_CUTSCENE_62,
                C::EVENT_86_SINGLE_PLAYER_DRINK_BREAK_74, C::EVENT_96_BATSMAN_GETTING_READY_TO_BAT_84,
                C::EVENT_97_BATSMAN_HUG_85});
    ActionIngame ingame;
    // The match scene's first delivery never has one.
    EXPECT_EQ(ingame.GetBeforeDeliveryCutScenec(*controller), C::NONE);

    controller->_GameData->_AllBallgameventsList_ = {GameEvents::ONE, GameEvents::DOT, GameEvents::DOT};
    EXPECT_EQ(ingame.GetBeforeDeliveryCutScenelist(*controller),
              (std::vector<C>{C::EVENT_74_ENCOURAGE_CUTSCENE_62, C::EVENT_86_SINGLE_PLAYER_DRINK_BREAK_74,
                              C::EVENT_96_BATSMAN_GETTING_READY_TO_BAT_84}));
    EXPECT_EQ(ingame.GetBeforeDeliveryCutScenec(*controller), C::EVENT_74_ENCOURAGE_CUTSCENE_62);

    // Too few balls for a three-ball condition; a boundary is no dot.
    controller->_GameData->_AllBallgameventsList_ = {GameEvents::FOUR};
    EXPECT_EQ(ingame.GetBeforeDeliveryCutScenelist(*controller),
              (std::vector<C>{C::EVENT_96_BATSMAN_GETTING_READY_TO_BAT_84}));
}

TEST_F(BeforeDeliveryTest, TheOversFirstBallShowsTheModesForcedAdvert) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    newInnings(120, 150);
    int location = -1;
    controller->presentation.showForcedAd = [&](int where, std::function<void(int)>) {
        location = where;
        return true;
    };
    controller->_GameData->isOverFirstBall = false;
    EXPECT_FALSE(controller->IsFirstBallAd());
    EXPECT_EQ(location, -1);
    controller->_GameData->isOverFirstBall = true;
    EXPECT_TRUE(controller->IsFirstBallAd());
    EXPECT_EQ(location, 17);

    Constants::CURR_GAME_MODE = GameMode::LEAGUE;
    location = -1;
    EXPECT_FALSE(controller->IsFirstBallAd());
    EXPECT_EQ(location, -1);
}

// The delivery starts behind the branded wipe: for its 1.5 s the back key and the field
// radar are off, and then they come back; after a before-delivery cut-scene there is none.
TEST_F(BeforeDeliveryTest, TheDeliveryStartsBehindTheBrandedWipe) {
    newInnings(120, 150);
    std::vector<bool> radar;
    controller->presentation.showFieldRadar = [&](bool on) { radar.push_back(on); };
    UiScreenHolder::GLOBAL_HANDLE_BACK_BUTTON = true;
    int finished = 0;
    controller->RunKWBCoRountine(StateController::kBrandedEffectSeconds, [&](StateController&) { ++finished; });
    EXPECT_FALSE(UiScreenHolder::GLOBAL_HANDLE_BACK_BUTTON);
    EXPECT_EQ(radar, std::vector<bool>{false});
    for (int i = 0; i < 80; ++i) world.frame(1 / 60.f, false);
    EXPECT_FALSE(UiScreenHolder::GLOBAL_HANDLE_BACK_BUTTON);
    EXPECT_EQ(finished, 0);
    for (int i = 0; i < 20; ++i) world.frame(1 / 60.f, false);
    EXPECT_TRUE(UiScreenHolder::GLOBAL_HANDLE_BACK_BUTTON);
    EXPECT_EQ(radar, (std::vector<bool>{false, true}));
    EXPECT_EQ(finished, 1);

    radar.clear();
    ActionIngame::InitFunction(*controller, false);
    EXPECT_TRUE(radar.empty());
    ActionIngame::InitFunction(*controller, true);
    EXPECT_EQ(radar, std::vector<bool>{false});
}

} // namespace
