// The rain rule's panels over the match screen, touched as a player would: the wait that
// no refusal or open popup cuts short, then the revised target and the innings' end.

#include "ui/match/hud_fixture.h"
#include "ui/match/rain_panels.h"

#include "economy/model/currency_controller.h"
#include "match/engine/dls_script.h"
#include "platform/ui/text.h"
#include "ui/framework/reward_popup.h"

std::string HudFixture::textOf(const std::string& path) {
    mq::Object* o = at(path);
    auto* t = o ? o->getComponent<mq::Text>() : nullptr;
    return t ? t->shown() : "<none>";
}

namespace {

class RainPanelsTest : public HudFixture {
protected:
    /// A twenty-over first innings at 96 for 3 after twelve overs, the rain due to end it now.
    void SetUp() override {
        HudFixture::SetUp();
        Constants::STADIUM_TIME = StadiumTime::RAINY;
        Gamedata& live = match->exhibition(20);
        live.TeamRuns = 96;
        live.TeamWickets = 3;
        // Eight of the twenty overs remain, so twelve are gone, which agrees with the rain's over
        // index of 11 below, the twelfth counted from zero.
        live.RemainingBalls = 8 * 6;
        match->container->object().addComponent<CurrencyController>();
        // One short of the price of 2 on the Pay choice, so that paying is refused.
        match->container->user->cash = 1;
        rain = &match->controller->object().addComponent<DLSScript>();
        // The controller and the panels are given the same DLSScript, so the rain the test drives
        // is the one the panels hold.
        match->controller->_DLSScript = mq::Ref<DLSScript>(rain);
        panels = &mq::Template::get("hud/rain_panels").instantiate<RainPanels>(&holder->object());
        panels->rain = mq::Ref<DLSScript>(rain);
        match->handler->UpdateCurrentState(controller(), false);
        model::ExhibitionMatchData& md = *match->handler->exhibitionMatchData();
        md._iSDLSAlraedyApply = false;
        md._Is_Main_DLS_Apply = true;
        md._DLS_Rain_OverIndex = 11;
        enter(machine().inGameState.get(), SubState::INGAME_TAPTOCONTINUE);
        // A fatal assert ends SetUp here, so PlayDls runs only once the rain has been taken as the
        // cutscene case.
        ASSERT_EQ(rain->HandleAppliedDRS(), DLSScript::DRSCutsceneTYpe::DLS_CUTSCENE);
        rain->PlayDls();
        frame();
    }
    bool panelShown(const char* name) {
        mq::Object* o = panels->object().find(name);
        // A panel under a hidden parent counts as hidden, and so does a name that is not found.
        return o && o->activeInHierarchy();
    }
    std::string panelText(const char* path) {
        mq::Object* o = panels->object().find(path);
        auto* t = o ? o->getComponent<mq::Text>() : nullptr;
        return t ? t->shown() : "<none>";
    }
    DLSScript* rain = nullptr;
    RainPanels* panels = nullptr;
};

TEST_F(RainPanelsTest, TheWaitThenTheRevisedTargetEndTheInnings) {
    EXPECT_TRUE(panelShown("Wait"));
    EXPECT_FALSE(panelShown("Status"));
    EXPECT_FALSE(reachable("Continue")) << "the wait is running";
    EXPECT_EQ(panelText("Wait/Choices/Pay/Amount"), "2");
    run(5);
    // Five seconds gone and ten left: the whole wait is fifteen seconds.
    EXPECT_EQ(panelText("Wait/Ring/Time"), "00:10");

    // One cash is not enough: the refusal opens, and while it is open the wait cannot end.
    ASSERT_TRUE(tap("Pay"));
    ASSERT_TRUE(holder->object().getComponentInChildren<NoAdPopup>());
    EXPECT_EQ(match->container->user->cash, 1);
    // Twelve seconds outlast the ten that were left, so the open popup is what holds Continue
    // back.
    run(12);
    EXPECT_FALSE(rain->panels.continueEnabled) << "a popup is open";
    ASSERT_TRUE(tap("Ok"));
    run(0.5f);
    // Half a second could not use up ten, so the count ran on behind the popup and only its end
    // was held.
    EXPECT_EQ(panelText("Wait/Ring/Time"), "00:00");
    EXPECT_FALSE(reachable("Watch"));
    EXPECT_FALSE(reachable("Pay"));

    ASSERT_TRUE(tap("Continue"));
    EXPECT_FALSE(panelShown("Wait"));
    ASSERT_TRUE(panelShown("Status"));
    EXPECT_EQ(g().TOTAL_OVERS, 12);
    // Read from the game data instead of written out, so the message is checked against whatever
    // target the rule worked out.
    const std::string revised = std::to_string(g().TotalChallengeRuns);
    EXPECT_EQ(panelText("Status/Message"), "Match Decuted to 12 Overs. Adjusted Target Is " + revised);
    EXPECT_EQ(g().TeamRuns + 1, g().TotalChallengeRuns) << "the chase needs exactly the revised target";

    ASSERT_TRUE(tap("Ok"));
    EXPECT_FALSE(panelShown("Status"));
    EXPECT_TRUE(controller().mIsDLSCompleted) << "the first innings ends here";
}

} // namespace
