// The computer batsman's choices: its tables' weights, and the grid decision over a
// table of deliveries (above the grid, in reach, out of reach, edged, missed, left-handed).
#include "../engine/match_fixture.h"
#include "match/batting/batsman_controller.h"
#include "match/batting/grid_tables.h"
#include "match/batting/shot_data_container.h"
#include "match/computer_batting/computer_batsman.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/assets.h"

#include <gtest/gtest.h>

#include <map>

using namespace match;

namespace {

const std::filesystem::path kContent = MQ_CONTENT_DIR;

/// A straight delivery from the bowler's hand to where it crosses the striker's plane
/// (z -8.6) at x and height y, and on past the stumps, one sample a fixed step.
TrajctoryList delivery(float x, float y, float metresPerSecond = 30) {
    const mq::Vec3 from{0.84f, 2.1f, 8}, cross{x, y, -8.6f};
    const mq::Vec3 dir = mq::normalized(cross - from);
    TrajctoryList path;
    for (float t = 0;; t += mq::Clock::kFixedStep) {
        const mq::Vec3 p = from + dir * (metresPerSecond * t);
        path.push_back(makeSample(p, t));
        if (p.z < -9.8f) break;
    }
    return path;
}

/// A right-hander at the crease with a 5 x 5 grid, 0.45 m cells, columns A.. from his off side.
GridStrikerView striker(const TrajctoryList& path, PlayerHandType hand = PlayerHandType::RIGHT_HAND) {
    GridStrikerView v;
    v.position = {-0.2f, 0, -8.6f};
    v.hand = hand;
    v.path = &path;
    for (int row = 1; row <= v.rows; ++row)
        for (int c = 0; c < v.cols; ++c)
            v.cells.push_back({row, static_cast<GridColumnIDEnum>(c), v.position.x + 0.9f - 0.45f * c});
    return v;
}

/// The shipped tables with the drawn output fixed, for every delivery result.
BattingAITables withOutput(BattingAI_BattingShotOutput output) {
    BattingAITables t = BattingAITables::shared();
    for (auto& control : t._BATTINAI2019_BattingAI_BowlngDeliveryResult_ControlList)
        for (auto& result : control._BATTINAI2019_BattingAI_BowlngDeliveryResult)
            for (auto& row : result._BATTINAI2019_BattingAI_BattingShotOutput_Result)
                row.prob = row._BattingAI_BattingShotOutput == output ? DifferenceWeights{100, 100, 100}
                                                                      : DifferenceWeights{0, 0, 0};
    return t;
}

struct ComputerBatting : ::testing::Test {
    void SetUp() override { mq::Assets::shared().setRoot(kContent); }
    mq::Random random{7};
    ComputerBattingSituation situation;
    const ShotDataContainer& shots = ShotDataContainer::shared();
};

} // namespace

TEST_F(ComputerBatting, RowsAreWeightedAtTheDifferenceOnTheSideOfZeroItLiesOn) {
    // Classic: batting 700 against bowling 300 reads a (70, 50, 20) row at 66.
    EXPECT_FLOAT_EQ(BattingAITables::Weight({70, 50, 20}, 400, 500), 66);
    // Grid: an advantage of 25 reads (80, 60, 30) at 70; -60 unclamped at 24.
    EXPECT_FLOAT_EQ(BattingAITables::Weight({80, 60, 30}, 25, 50), 70);
    EXPECT_FLOAT_EQ(BattingAITables::Weight({80, 60, 30}, -60, 50), 24);
    // The shipped tables: every key the batsman asks with has its row.
    const auto& t = BattingAITables::shared();
    for (auto control : mq::enumValues<Constants::GameplayControlType>())
        for (auto result : mq::enumValues<BowlngDeliveryResult>())
            for (float pp : {-50.f, 0.f, 50.f}) (void)t.GetBattingAI_BattingShotOutput(control, result, pp, random);
    for (auto preset : mq::enumValues<FielderPresetNew>())
        for (auto m : mq::enumValues<GridShotModifier>())
            for (auto risk : mq::enumValues<BattingShotRisk>())
                EXPECT_FALSE(t.BATTINAI2019_GetShotListByFielding(preset, m, risk).empty());
    for (auto d : mq::enumValues<ChallengeDifficulty>())
        for (auto a : mq::enumValues<SpinMeterResult>())
            for (auto b : mq::enumValues<SpinMeterResult>()) {
                const int m = t.BattinAI2019_GetMatrixIndex(a, b, d);
                EXPECT_GE(m, 1);
                EXPECT_LE(m, 3);
            }
    // A bowler who missed both dials gets the kindest matrix for the batsman, one who hit both the hardest.
    EXPECT_EQ(t.BattinAI2019_GetMatrixIndex(SpinMeterResult::RED, SpinMeterResult::RED, ChallengeDifficulty::Easy), 1);
    EXPECT_EQ(t.BattinAI2019_GetMatrixIndex(SpinMeterResult::GREEN, SpinMeterResult::GREEN, ChallengeDifficulty::Easy),
              3);
}

TEST_F(ComputerBatting, ABetterBatsmanPlaysMoreShotsAtAFairBall) {
    const auto& t = BattingAITables::shared();
    auto plays = [&](float pp) {
        int n = 0;
        for (int i = 0; i < 2000; ++i)
            n += t.GetBattingAI_BattingShotOutput(Constants::GameplayControlType::SWIPE, BowlngDeliveryResult::VALID,
                                                  pp, random) == BattingAI_BattingShotOutput::PlayShot;
        return n;
    };
    EXPECT_GT(plays(50), plays(-50) + 400);
    // A wide is mostly left alone.
    int leaves = 0;
    for (int i = 0; i < 1000; ++i)
        leaves += t.GetBattingAI_BattingShotOutput(Constants::GameplayControlType::SWIPE, BowlngDeliveryResult::WIDE, 0,
                                                   random) == BattingAI_BattingShotOutput::Leave;
    EXPECT_GT(leaves, 450);
}

TEST_F(ComputerBatting, TheGridDecisionOverATableOfDeliveries) {
    struct Case {
        const char* name;
        float x, y;
        BattingAI_BattingShotOutput output;
        GridComputerAction action;
    };
    const Case cases[] = {
        {"a bouncer over the grid is left", -0.2f, 2.6f, BattingAI_BattingShotOutput::PlayShot,
         GridComputerAction::Leave},
        {"a ball in reach is played", 0.3f, 0.6f, BattingAI_BattingShotOutput::PlayShot, GridComputerAction::Step},
        {"an edge is played too", 0.3f, 0.6f, BattingAI_BattingShotOutput::Edge, GridComputerAction::Step},
        {"a miss swings at once", 0.3f, 0.6f, BattingAI_BattingShotOutput::Miss, GridComputerAction::Miss},
        {"a defence that the tables turn into a miss", 0.3f, 0.6f, BattingAI_BattingShotOutput::Defence,
         GridComputerAction::Miss},
        {"a leave", 0.3f, 0.6f, BattingAI_BattingShotOutput::Leave, GridComputerAction::Leave},
    };
    for (const Case& c : cases) {
        const auto path = delivery(c.x, c.y);
        const auto v = striker(path);
        const auto tables = withOutput(c.output);
        int clean = 0;
        for (int i = 0; i < 20; ++i) {
            const GridComputerChoice choice = ComputerBatsman::GridDecide(v, situation, tables, shots, random);
            ASSERT_EQ(choice.action, c.action)
                << c.name << " got " << mq::enumName(choice.action) << " after " << mq::enumName(choice.output);
            const auto& d = choice.decision;
            const float T = path.back()->time;
            switch (c.action) {
            case GridComputerAction::Leave:
                EXPECT_GE(choice.leaveTime, 0.7f * T - 1e-4f) << c.name;
                EXPECT_LE(choice.leaveTime, 0.9f * T + 1e-4f) << c.name;
                break;
            case GridComputerAction::Step: {
                ASSERT_TRUE(d._BattingAiShotOutPutHolder) << c.name;
                const auto& h = *d._BattingAiShotOutPutHolder;
                // A shot takes a clean cell when its list has one for the row (else an edge);
                // an edge never takes a clean one.
                if (c.output == BattingAI_BattingShotOutput::PlayShot)
                    clean += h._GridShotOutput == GridShotOutput::PerfectShot;
                else
                    EXPECT_NE(h._GridShotOutput, GridShotOutput::PerfectShot) << c.name;
                EXPECT_NE(d._GridShotOutput, GridShotOutput::MISS) << c.name;
                // The contact is what the tables give that shot in the cell the ball crosses.
                EXPECT_EQ(h._GridShotOutput, GridTables::shared().Get_GridShotOutput(
                                                 situation.control, h._BattingShotType, h._GridColumnIDEnum, h._RowId))
                    << c.name;
                // The step puts the chosen cell where the ball crosses; he stays on his crease.
                float cellX = 0;
                for (const auto& cell : v.cells)
                    if (cell.row == h._RowId && cell.column == h._GridColumnIDEnum) cellX = cell.x;
                EXPECT_NEAR(cellX - v.position.x + d._AiBatsmanTargetPos.x, choice.crossing.x, 1e-4f) << c.name;
                EXPECT_FLOAT_EQ(d._AiBatsmanTargetPos.z, v.position.z) << c.name;
                // The swipe falls inside the delivery.
                EXPECT_GT(d._SwipeFrame, 0) << c.name;
                EXPECT_LT(d._SwipeFrame, static_cast<int>(path.size())) << c.name;
                break;
            }
            case GridComputerAction::Miss:
                EXPECT_EQ(d._GridShotOutput, GridShotOutput::MISS) << c.name;
                EXPECT_EQ(d._AiBatsmanTargetPos, v.position) << c.name;
                EXPECT_NE(choice.missHolder, nullptr) << c.name;
                break;
            case GridComputerAction::Stand:
                break;
            }
        }
        if (c.output == BattingAI_BattingShotOutput::PlayShot && c.action == GridComputerAction::Step) {
            EXPECT_GT(clean, 10) << c.name;
        }
    }
}

TEST_F(ComputerBatting, WithNoCandidateHeStandsAndTheBallPassesHim) {
    // A field whose shot lists are empty leaves no shot to meet the ball with.
    auto tables = withOutput(BattingAI_BattingShotOutput::PlayShot);
    for (auto& preset : tables._BATTINAI2019_BattingAI_GridShotAnimationType_FieldingPresetList)
        for (auto& row : preset._BATTINAI2019_BattingAI_GridShotAnimationType_ShotRiskList)
            row._HighRiskShot.clear(), row._LowRiskShot.clear();
    const auto path = delivery(0.3f, 0.6f);
    const auto v = striker(path);
    const auto choice = ComputerBatsman::GridDecide(v, situation, tables, shots, random);
    EXPECT_EQ(choice.action, GridComputerAction::Stand);
    EXPECT_FALSE(choice.decision._BattingAiShotOutPutHolder);
    EXPECT_EQ(choice.decision._GridShotOutput, GridShotOutput::MISS);
    EXPECT_EQ(choice.decision._AiBatsmanTargetPos, v.position);
}

TEST_F(ComputerBatting, ALeftHandersDirectionIsTheRightHandersMirrored) {
    for (float perc : {0.f, 30.f, 100.f}) {
        const mq::Vec3 r =
            ComputerBatsman::GetFinalDirectionVector(PlayerHandType::RIGHT_HAND, BattingShotType::CoverDrive_53, perc);
        const mq::Vec3 l =
            ComputerBatsman::GetFinalDirectionVector(PlayerHandType::LEFT_HAND, BattingShotType::CoverDrive_53, perc);
        EXPECT_FLOAT_EQ(l.x, -r.x);
        EXPECT_FLOAT_EQ(l.z, r.z);
        EXPECT_FLOAT_EQ(r.y, 0);
    }
}

TEST_F(ComputerBatting, TheSwipeSampleTheCrossingAndTheRow) {
    // A window from 40 to 60 percent swipes at the first sample after that share of the path.
    TrajctoryList path;
    for (int i = 0; i <= 50; ++i) path.push_back(makeSample(mq::Vec3(0), i * 0.02f));
    EXPECT_EQ(ComputerBatsman::GetSwipeFrameForAiByTime(path, 40), 21);
    EXPECT_EQ(ComputerBatsman::GetSwipeFrameForAiByTime(path, 60), 31);
    EXPECT_EQ(ComputerBatsman::GetSwipeFrameForAiByTime(path, 100), 0);
    const mq::Vec3 at = ComputerBatsman::GetBatsmanNearesrVector({0, 1, -8}, {1, 0, -9}, -8.6f);
    EXPECT_NEAR(at.z, -8.7f, 1e-5f);
    EXPECT_NEAR(at.x, 0.7f, 1e-5f);
    EXPECT_EQ(ComputerBatsman::GetRowIdByYHitPos({0, 0.44f, 0}, 0.45f), 1);
    EXPECT_EQ(ComputerBatsman::GetRowIdByYHitPos({0, 2.3f, 0}, 0.45f), 6);
    EXPECT_EQ(ComputerBatsman::GetRowIdByYHitPos({0, -1, 0}, 0.45f), 1);
}

TEST_F(ComputerBatting, ClassicTrialsSpreadOutwardsAndTheShortestStepWins) {
    const auto trials = ComputerBatsman::TrialPositions(-0.2f, -0.99f, 0.99f, random);
    ASSERT_GE(trials.size(), 3u);
    EXPECT_FLOAT_EQ(trials[0], -0.2f);
    EXPECT_NEAR(std::min(trials[1], trials[2]), -0.3f, 1e-5f);
    EXPECT_NEAR(std::max(trials[1], trials[2]), -0.1f, 1e-5f);
    for (float x : trials) {
        EXPECT_GT(x, -0.99f);
        EXPECT_LT(x, 0.99f);
    }
    std::vector<Grid_ShotdataHolderContainer> entries{{BattingShotType::Cut, 0, 0, mq::Vec3(0)},
                                                      {BattingShotType::Pull, 1, 0.4f, mq::Vec3(0)},
                                                      {BattingShotType::COVER_DRIVE, 0, 0, mq::Vec3(0)}};
    std::map<BattingShotType, int> chosen;
    for (int i = 0; i < 60; ++i) ++chosen[ComputerBatsman::GetMinDistanceShot(entries, random)._BattingShotType];
    EXPECT_EQ(chosen.count(BattingShotType::Pull), 0u);
    EXPECT_GT(chosen[BattingShotType::Cut], 0);
    EXPECT_GT(chosen[BattingShotType::COVER_DRIVE], 0);
    // A single entry within reach is taken.
    EXPECT_EQ(ComputerBatsman::GetMinDistanceShot({entries[1]}, random)._BattingShotType, BattingShotType::Pull);
}

// In an exhibition the classic computer batsman weighs the ball's own striker and bowler:
// his side's batsman on strike and the user's bowler, not two of his own side's cards.
using ComputerBattingMatch = MatchFixture;

TEST_F(ComputerBattingMatch, TheClassicRatingsAreTheBallsStrikerAndBowlerInAnExhibition) {
    auto& striker = world.create("Striker").addComponent<BatsmanController>();
    striker._StateControllerRef = controller;
    for (auto mode : {GameMode::EXHIBITION_MATCH, GameMode::WAGER_MATCH}) {
        SCOPED_TRACE(std::string(mq::enumName(mode)));
        Constants::CURR_GAME_MODE = mode;
        Constants::IS_BOWLING_MODE = true;
        Gamedata& g = newInnings(30, 0);
        g.strikerBatsmanIndex = 2;
        g.oppBowlerIndex = 9;
        const auto& batting = events->BattingDeck();
        const auto& bowling = events->FieldingDeck();
        batting[2]->batting = 640;
        bowling[9]->bowling = 910;
        const auto r = ComputerBatsman::Ratings(striker);
        EXPECT_EQ(r.batting, 640);
        EXPECT_EQ(r.bowling, 910);
    }
}
