/*
 * Checks the rain rule from its resource tables up to a shortened match. The table tests call the
 * lookups directly. The match tests set the drawn over by hand, play scripted balls and ask
 * HandleAppliedDRS between overs which cutscene is due. PlayDls then starts it, the continue or
 * skip call applies the new length and target, and the OK call closes the status. Results are
 * spread over Gamedata and ExhibitionMatchData, so both are read back.
 */
#include "match_fixture.h"

#include "platform/render/particles.h"

using E = GameEvents;

TEST(RainTables, ResourcesFallWithOversUsedAndWicketsLost) {
    auto tables = RainRuleTables::load(MQ_CONTENT_DIR);
    ASSERT_TRUE(tables);
    const auto& s = tables->selection;
    for (int overs : {20, 50}) {
        SCOPED_TRACE(overs);
        EXPECT_NEAR(s.GetResource(0, overs, overs), 100.0f, 1e-3);
        for (int w = 0; w < 10; ++w) {
            EXPECT_EQ(s.GetResource(w, 0, overs), 0.0f);
            for (int u = 1; u <= overs; ++u) {
                EXPECT_GE(s.GetResource(w, u, overs), s.GetResource(w, u - 1, overs));
                // Strict, unlike the check above: another wicket down must cost something while
                // overs are left. The loop starts at one over because with none left every row is
                // 0.
                if (w > 0) { EXPECT_LT(s.GetResource(w, u, overs), s.GetResource(w - 1, u, overs)); }
            }
        }
    }
    // Every shortened second innings still has overs to play after the rain.
    for (const auto& h : tables->_DLS2ndInnOverHolderList)
        EXPECT_GT(h.OVER_ID - (h._DLSOverRecuction._Max - 1), h._DLSOverRandom._Max) << h.OVER_ID;
    // The upper bounds are exclusive: oversTaken [2,6] takes at most 5, leaving 20 - 5 = 15 overs,
    // which is less than the 16 in rainAfterOvers. The table must be refused as a whole.
    EXPECT_FALSE(RainRuleTables::expand(R"({"resources":{"lengths":[20],"decayPerOver":0.03,"wicketExponent":1},
        "G50":200,"chancePercent":[30,30],"firstInnings":[],
        "secondInnings":[{"overs":20,"rainAfterOvers":[6,16],"oversTaken":[2,6]}]})",
                                        "rain.json"))
        << "rain after 16 overs of an innings cut to 15";
}

// The rows hold wickets lost, overs left and the resource in percent. The first call has 72 balls,
// or 12 overs, bowled for 3 wickets, so 8 overs are left (40), and a 12-over reply starts from 65.
// In the second, 5 overs are gone for 4 wickets: 15 left is 70, and 5 left after the cut to 10 is
// 30, giving 60% of 250, or 150.
TEST(RainTables, RevisedTargets) {
    ExhibitionMatchSelectionDataContainer s;
    s._DlSResourceData.push_back({"20", 20, {{"", 3, 8, 40}, {"", 0, 12, 65}, {"", 4, 15, 70}, {"", 4, 5, 30}}});
    EXPECT_EQ(s.GetFirstInningTarget(96, 3, 72, 20), 106);
    EXPECT_EQ(s.GetSecondInningTarget(250, 5, 4, 10, 20), static_cast<int>(std::ceil((30 - 70 + 100) / 100.0 * 250)));
    EXPECT_EQ(s.GetResource(9, 1, 20), 0.0f) << "a missing row counts as nothing";
}

using Rain = MatchFixture;

// Rain in the first innings: the thunder after the drawn over, the interruption one
// over later, the wait, and the innings closed one run short of the revised target.
TEST_F(Rain, RainEndsTheFirstInningsWithARevisedTarget) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::STADIUM_TIME = StadiumTime::RAINY;
    Gamedata& g = newInnings(120, 0);
    model::ExhibitionMatchData& md = *handler->exhibitionMatchData();
    md._Is_Rain_DLS_Apply = md._Is_Main_DLS_Apply = true;
    // Thunder is due once 2 overs are bowled and the interruption once 3 are. The draw is set by
    // hand because CheckForDlsRandomApply_Start picks the over at random.
    md._DLS_Rain_OverIndex = 2;

    play({{E::FOUR}, {E::ONE}, {E::DOT}, {E::SIX}, {E::TWO}, {E::DOT}});
    EXPECT_EQ(rain->HandleAppliedDRS(), DLSScript::DRSCutsceneTYpe::NONE);
    play({{E::OUT_BOWLED}, {E::FOUR}, {E::FOUR}, {E::DOT}, {E::ONE}, {E::ONE}});
    // Two overs are done: 13 runs, then 10 with a wicket, so the score is 23 for 1.
    ASSERT_EQ(rain->HandleAppliedDRS(), DLSScript::DRSCutsceneTYpe::THUNDER_STORM);
    auto& drops = world.createInactive("Rain").addComponent<mq::ParticleSystem>();
    drops.startSize = {0.2f, 0.4f};
    rain->_RainParticleSystem = mq::Ref<mq::ParticleSystem>(&drops);
    rain->PlayDls();
    EXPECT_TRUE(rain->mStartRainRandom);
    // 0.3 is the midpoint of the 0.2 to 0.4 range set above.
    EXPECT_FLOAT_EQ(rain->rainStartSize, 0.3f);
    EXPECT_TRUE(drops.object().activeSelf()) << "the thunder brings the rain";
    EXPECT_FLOAT_EQ(drops.startSize.y, 0.12f) << "a drizzle at first";
    play(std::vector<Ball>(6, Ball{E::DOT}));
    // Raised by hand: this change of sub-state after the third over is what turns the drizzle into
    // the downpour.
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_SetBallResult, SubState::INGAME_TAPTOCONTINUE);
    EXPECT_FLOAT_EQ(drops.startSize.y, 0.4f) << "a downpour once its over is done";
    ASSERT_EQ(rain->HandleAppliedDRS(), DLSScript::DRSCutsceneTYpe::DLS_CUTSCENE);
    rain->PlayDls();
    EXPECT_TRUE(rain->panels.waitShown);
    EXPECT_FALSE(rain->panels.continueEnabled);
    // 59 frames of 0.25 s make 14.75 s, just short of the wait; the two frames after them reach
    // 15.25 s.
    for (int i = 0; i < 59; ++i) world.frame(0.25f);
    EXPECT_FALSE(rain->panels.continueEnabled) << "the wait lasts fifteen seconds";
    for (int i = 0; i < 2; ++i) world.frame(0.25f);
    EXPECT_TRUE(rain->panels.continueEnabled);

    // The third over was six dots, so it is still 23 for 1 after 18 balls. When the table's target
    // does not exceed the score, the expected one is the score plus 10, here 33.
    const int t = rain->tables->selection.GetFirstInningTarget(23, 1, 18, 20);
    const int revised = t > 23 ? t : 33;
    rain->CbOnAdUI_Continue();
    EXPECT_EQ(g.TOTAL_OVERS, 3);
    EXPECT_EQ(g.TotalChallengeBalls, 18);
    EXPECT_EQ(g.RemainingBalls, 0);
    EXPECT_EQ(g.TotalChallengeRuns, revised);
    // The batting side is credited with one run less than the target, so the reply needs exactly
    // the revised figure to win.
    EXPECT_EQ(g.TeamRuns, revised - 1);
    EXPECT_TRUE(md._iSDLSAlraedyApply);
    EXPECT_EQ(md._DL_Target, revised);
    EXPECT_EQ(rain->_DlsStatusText, "Match Decuted to 3 Overs. Adjusted Target Is " + std::to_string(revised));
    rain->CbOnokStatusButtonOkCliked();
    EXPECT_TRUE(controller->mIsDLSCompleted);
    EXPECT_TRUE(events->IsExhibitionInningOver());
    EXPECT_EQ(rain->HandleAppliedDRS(), DLSScript::DRSCutsceneTYpe::NONE) << "rain comes once a match";
}

// Rain in the second innings shortens the chase and revises its target; the chase
// then wins on reaching the revised target, not before.
TEST_F(Rain, RainShortensTheChase) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::STADIUM_TIME = StadiumTime::RAINY;
    Constants::INNING_INDEX = 1;
    Gamedata& g = newInnings(120, 150);
    model::ExhibitionMatchData& md = *handler->exhibitionMatchData();
    // The chase's target is revised from the first innings' total, so that innings must exist in
    // the record with its 150 runs.
    md.innings.resize(2);
    md.innings[0].TeamRuns = 150;
    md._Is_Rain_DLS_Apply = md._Is_Main_DLS_Apply = true;
    md._DLS_Rain_OverIndex = 4;
    md._DL_ReducedOver = 15;
    for (int o = 0; o < 5; ++o) {
        play({{E::FOUR}, {E::ONE}, {E::DOT}, {E::TWO}, o == 2 ? Ball{E::OUT_CAUGHT} : Ball{E::ONE}, {E::DOT}});
        ASSERT_FALSE(HasFatalFailure());
        // Four overs are bowled here, which matches the drawn index, so the thunder must be played
        // before the fifth over starts.
        if (o == 3) {
            ASSERT_EQ(rain->HandleAppliedDRS(), DLSScript::DRSCutsceneTYpe::THUNDER_STORM);
            rain->PlayDls();
        }
    }
    // Four overs of 8 runs and the third of 7, where the wicket replaced a single: 39 for 1.
    EXPECT_EQ(g.TeamRuns, 39);
    ASSERT_EQ(rain->HandleAppliedDRS(), DLSScript::DRSCutsceneTYpe::DLS_CUTSCENE);
    rain->PlayDls();
    const int t = rain->tables->selection.GetSecondInningTarget(150, 5, 1, 15, 20);
    const int revised = t > 39 ? t : 49;
    rain->CbonSkipAdClicked();
    EXPECT_EQ(g.TOTAL_OVERS, 15);
    // 15 overs are 90 balls, and the 30 already bowled count against them.
    EXPECT_EQ(g.RemainingBalls, 60);
    // In an exhibition chase this field is the score to beat, not the score to reach, hence one
    // less than the target.
    EXPECT_EQ(g.TotalChallengeRuns, revised - 1);
    rain->CbOnokStatusButtonOkCliked();
    EXPECT_FALSE(rain->mStartRainRandom);

    while (g.TeamRuns + 4 < revised) play(Ball{E::FOUR});
    while (g.TeamRuns + 1 < revised) play(Ball{E::ONE});
    // The fours stop before the target and the singles go on to one run short of it. The score
    // then equals TotalChallengeRuns, which is not yet a win.
    EXPECT_FALSE(events->IsExhibitionMatchWon());
    play(Ball{E::ONE});
    EXPECT_TRUE(events->IsExhibitionMatchWon());
    EXPECT_TRUE(events->IsExhibitionInningOver());
}

TEST_F(Rain, TheDrawHappensOnlyForLongMatchesAtRainyGroundsAndNotOnResume) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    struct Case {
        StadiumTime time;
        int overs;
        bool resume, drawn;
    };
    for (const Case& c : {Case{StadiumTime::RAINY, 20, false, true}, Case{StadiumTime::RAINY, 10, false, false},
                          Case{StadiumTime::DAY, 50, false, false}, Case{StadiumTime::RAINY, 50, true, false}}) {
        Constants::STADIUM_TIME = c.time;
        Gamedata& g = newInnings(c.overs * 6, 0);
        *handler->exhibitionMatchData() = {};
        rain->CheckForDlsRandomApply_Start(c.resume);
        const model::ExhibitionMatchData& md = *handler->exhibitionMatchData();
        EXPECT_EQ(md._Is_Rain_DLS_Apply, c.drawn) << c.overs;
        // When no rain is drawn the rule is marked as already applied, which keeps it from coming
        // up later in the match.
        EXPECT_EQ(md._iSDLSAlraedyApply, !c.drawn) << c.overs;
        if (c.drawn) {
            EXPECT_GE(md._DLS_Rain_OverIndex, 5);
            // The interruption comes one over after the drawn one and must leave overs to play.
            // With OVER_ID at 20 the index may run from 5 to 18.
            EXPECT_LT(md._DLS_Rain_OverIndex + 1, g.OVER_ID);
        }
    }
}
