/*
 * Builds deliveries from the shipped tables and checks the sampled path from release to pitch
 * point and on past the stumps. A test sets the style, speed and spin on the path object, then
 * bowl() works out the end point and game speed and has the path filled in. Other tests move a
 * marker and check which length and column it is given, including for deliveries chosen by the
 * computer. The pitch type is a global that the table lookups use, so the fixture puts it back
 * after each test.
 */
#include "match/bowling/ball_follow_path.h"

#include "foundation/constants.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace match;

namespace {

const std::filesystem::path kContent = MQ_CONTENT_DIR;

// Declaration order matters: the asset is loaded from the ground, and the path lives in the world.
// The path holds only the address of the asset, which the fixture keeps alive for the whole test.
struct Delivery : ::testing::Test {
    GroundGeometry ground = GroundGeometry::load(kContent / "tables" / "geometry.json");
    BowlerDataScriptable asset = BowlerDataScriptable::load(kContent / "tables" / "bowling" / "bowling.json", ground);
    mq::World world;
    BallFollowPath& path = world.create("ball").addComponent<BallFollowPath>();
    PitchType pitchBefore = Constants::PITCH_TYPE;

    void SetUp() override { path._BowlerDataScriptable = &asset; }
    // PITCH_TYPE outlives the fixture. Without this, the sweep over pitches would leave its last
    // value to the tests that run after it.
    void TearDown() override { Constants::PITCH_TYPE = pitchBefore; }

    mq::Vec3 release() const {
        return {ground.pitchLineX + ground.release.overSideX, ground.release.y, ground.release.z};
    }
    mq::Vec3 stumps() const { return ground.middleStump(-1); }

    /// Bowls to P as the release does: end point, game speed, path.
    void bowl(const mq::Vec3& pitch) {
        // The end point must exist before the simulation, which takes it as the end of the second
        // leg. It is worked out from the speed percentage, while the simulation gets the game
        // speed, so 0 percent still bowls at the style's slowest pace.
        path.mFinalPoint = path.GetFinalPoint(asset, path._BowlerType, pitch, release(), path.GetBounceDip(), stumps(),
                                              path._SpeedInPer, path._SpinVal);
        path.mActualSpeedVal = path.GetActualSpeed(path._BowlerType, path._SpeedInPer, asset);
        path.SetBallPhysicsSimulation(path.mActualSpeedVal, release(), pitch, path.mFinalPoint);
    }
};

/// The length zones of the pitch grid, from where the yorker zone starts.
float zoneMiddle(const BowlerDataScriptable& a, BowlingLengthType length) {
    // Each offset is measured from the start of the yorker zone and falls inside the zone named.
    // With a start of -7 the four points are -6, -3.5, -1 and 1.
    float z0 = a._Z_StartPosFromStump;
    switch (length) {
    case BowlingLengthType::YORKER:
        return z0 + 1;
    case BowlingLengthType::FULL:
        return z0 + 3.5f;
    case BowlingLengthType::GOOD:
        return z0 + 6;
    case BowlingLengthType::SHORT:
        return z0 + 8;
    }
    // Reached only for a value outside the four lengths. With no default case, a compiler can warn
    // when a new length isn't handled.
    return 0;
}

} // namespace

TEST_F(Delivery, EveryLengthOnEveryPitchBouncesAtThePitchPointAndPassesTheKeepersLine) {
    for (PitchType pitch : mq::enumValues<PitchType>())
        for (BowlerType type : {BowlerType::FAST, BowlerType::Medium, BowlerType::OFF_SPIN})
            for (BowlingLengthType length : mq::enumValues<BowlingLengthType>())
                for (float speed : {0.f, 50.f, 100.f}) {
                    // Set before bowl(), because the bounce and speed lookups it triggers depend
                    // on the pitch and style in force.
                    Constants::PITCH_TYPE = pitch;
                    path._BowlerType = type;
                    path._SpeedInPer = speed;
                    path._SpinVal = 0;
                    mq::Vec3 p{ground.pitchLineX, 0, zoneMiddle(asset, length)};
                    bowl(p);
                    SCOPED_TRACE(testing::Message() << mq::enumName(pitch) << " " << mq::enumName(type) << " "
                                                    << mq::enumName(length) << " " << speed);
                    const auto& list = path.mBallTrajoryList;
                    ASSERT_GT(list.size(), 10u);

                    // One sample per fixed step, counted from release at time 0.
                    EXPECT_EQ(list.front()->pos, release());
                    EXPECT_EQ(list.front()->time, 0);
                    for (std::size_t i = 1; i < list.size(); ++i) {
                        float step = list[i]->time - list[i - 1]->time;
                        EXPECT_GT(step, 0);
                        // Steps may be shorter than the fixed step, since each leg closes on its
                        // exact end point with whatever time is left. The small allowance covers
                        // float rounding.
                        EXPECT_LE(step, mq::Clock::kFixedStep + 1e-4f);
                    }
                    EXPECT_FLOAT_EQ(list.back()->time, path.ballTravelTotalTimer);

                    // The lowest sample is the bounce, exactly at the pitch point.
                    auto lowest = std::min_element(list.begin(), list.end(),
                                                   [](const auto& a, const auto& b) { return a->pos.y < b->pos.y; });
                    // Exact equality holds only because the pitch point itself is stored as a
                    // sample. With fixed steps alone the path could jump over it.
                    EXPECT_EQ((*lowest)->pos, p);
                    EXPECT_FLOAT_EQ((*lowest)->time, path.mTimeRequiredToReach_PitchMarker);

                    // It rises again and reaches the keeper's line, behind the stumps.
                    EXPECT_GT(list.back()->pos.y, p.y);
                    // The ball travels towards smaller z, so a last z below the keeper's line
                    // means that it went past.
                    EXPECT_LT(list.back()->pos.z, ground.keeperDecisionZ);
                    EXPECT_LT(list.back()->pos.z, stumps().z);
                }
}

TEST_F(Delivery, TheBallTurnsByTheStylesAngleAndNotAtAllWithoutSpin) {
    struct Case {
        BowlerType type;
        float turn;
    };
    for (const Case& c : {Case{BowlerType::FAST, 2}, Case{BowlerType::MEDIUM_FAST, 2}, Case{BowlerType::OFF_SPIN, 6},
                          Case{BowlerType::LEG_SPIN, 6}})
        for (float sign : {-1.f, 0.f, 1.f}) {
            path._BowlerType = c.type;
            path._SpeedInPer = 60;
            mq::Vec3 p{ground.pitchLineX + 0.1f, 0, -3};
            // The same ball is bowled first without spin. Its end point is the baseline from which
            // the turn is measured.
            path._SpinVal = 0;
            bowl(p);
            mq::Vec3 straight = path.mFinalPoint;
            const auto* spin =
                asset.New_GetBowlerData(c.type, Constants::PITCH_TYPE, BowlerValueContainerParameter::SPIN);
            // Full strength from the spin meter takes the range's end in the dragged direction.
            path._SpinVal = sign < 0 ? spin->_MinVal : sign > 0 ? spin->_MaxVal : 0.f;
            bowl(p);
            // Height is dropped so that the angle is taken on the ground plane. The rebound's rise
            // would otherwise be mixed into it.
            auto flat = [](mq::Vec3 v) { return mq::Vec3(v.x, 0, v.z); };
            float turned = mq::signedAngle(flat(straight - p), flat(path.mFinalPoint - p), mq::axis::up);
            EXPECT_NEAR(turned, sign * c.turn, 1e-3f) << mq::enumName(c.type);
            // The turn leaves the rebound's rise and reach as they were.
            EXPECT_NEAR(path.mFinalPoint.y, straight.y, 1e-4f);
            // Turning about the vertical through the pitch point keeps both height and distance. A
            // difference here would mean that spin also stretched or lifted the rebound.
            EXPECT_NEAR(mq::distance(path.mFinalPoint, p), mq::distance(straight, p), 1e-4f);
        }
}

TEST_F(Delivery, LegsEndExactlyAtTheirPointsAndTheSecondLeavesOutItsStart) {
    mq::Vec3 s{0, 2, 8}, d{0, 0, 7};
    auto first = path.CalculateTrajectory(s, d, 0.05f, false);
    auto second = path.CalculateTrajectory(s, d, 0.05f, true);
    // A leg of 0.05 s has samples at 0, 0.02, 0.04 and 0.05, so four. The second leg omits its
    // start because the first already ends there; keeping it would put the bounce in the list
    // twice, with no time between the two.
    ASSERT_EQ(first.size(), 4u);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_FLOAT_EQ(first[1]->time, 0.02f);
    EXPECT_FLOAT_EQ(first[2]->time, 0.04f);
    EXPECT_EQ(first[0]->pos, s);
    EXPECT_EQ(first[3]->pos, d);
    EXPECT_FLOAT_EQ(first[3]->time, 0.05f);
    EXPECT_FLOAT_EQ(second[0]->time, 0.02f);
    EXPECT_EQ(second[2]->pos, d);

    // Bounce grows with speed around no bounce at half speed.
    path._BowlerType = BowlerType::FAST;
    mq::Vec3 p{0.29f, 0, 1.2f};
    const auto* bounce =
        asset.New_GetBowlerData(BowlerType::FAST, Constants::PITCH_TYPE, BowlerValueContainerParameter::BOUNCE);
    EXPECT_FLOAT_EQ(path.GetBounceAngel(p, path._BowlerType, 50, asset), 0);
    EXPECT_FLOAT_EQ(path.GetBounceAngel(p, path._BowlerType, 100, asset), bounce->_MaxVal);
    // At zero speed the angle is the table's _MinVal with its sign reversed, whereas full speed
    // takes _MaxVal as it stands.
    EXPECT_FLOAT_EQ(path.GetBounceAngel({0.29f, 0, -2}, path._BowlerType, 0, asset), -bounce->_MinVal);
}

TEST_F(Delivery, AReleaseAtThePitchPointWithNoSpeedStillEnds) {
    mq::Vec3 p{0.29f, 0, -3};
    // The first leg has neither length nor speed and the second has length but no speed. Plain
    // distance over speed would give NaN for one and infinity for the other, yet the total time
    // has to be finite.
    path.SetBallPhysicsSimulation(0, p, p, {0.29f, 0.5f, -9.7f});
    EXPECT_FALSE(path.mBallTrajoryList.empty());
    EXPECT_EQ(path.mBallTrajoryList.front()->pos, p);
    EXPECT_FLOAT_EQ(path.mTimeRequiredToReach_PitchMarker, 0);
    EXPECT_TRUE(std::isfinite(path.ballTravelTotalTimer));
}

TEST_F(Delivery, TheMarkerIsClassifiedByTheFirstZoneAndColumnThatHoldIt) {
    // The grid values are replaced before CacheAllPitchGridPoints so that the cached edges come
    // from these round numbers and not from the shipped table.
    asset._Z_StartPosFromStump = -7;
    asset._X_MiddlePos = 0;
    asset._X_Width = 0.528f;
    mq::Object& marker = world.create("marker");
    path.m_iPitchMarker = &marker;
    path.CacheAllPitchGridPoints();

    ASSERT_EQ(path.mBowlingXDataHolder.size(), 5u);
    // Five columns of 0.528 centred on 0 reach 2.5 x 0.528 = 1.32 to either side. They run from
    // high x to low, so the first covers 1.32 to 0.792 and the last -0.792 to -1.32.
    EXPECT_NEAR(path.mBowlingXDataHolder[0]._StartXVal, 1.32f, 1e-5f);
    EXPECT_NEAR(path.mBowlingXDataHolder[0]._EndXVal, 0.792f, 1e-5f);
    EXPECT_NEAR(path.mBowlingXDataHolder[4]._StartXVal, -0.792f, 1e-5f);
    EXPECT_NEAR(path.mBowlingXDataHolder[4]._EndXVal, -1.32f, 1e-5f);

    struct Case {
        float z;
        BowlingLengthType length;
    };
    for (const Case& c :
         {Case{-6, BowlingLengthType::YORKER}, Case{-5, BowlingLengthType::YORKER}, Case{-3, BowlingLengthType::FULL},
          Case{-1, BowlingLengthType::GOOD}, Case{1, BowlingLengthType::SHORT}}) {
        // x = 0.792 is the edge shared by the first two columns. The expected index is 1, so a
        // shared edge belongs to the column met first. Indices count from 1 although the holder
        // list counts from 0.
        marker.setPosition({0.792f, 0, c.z});
        path.SetBowlingLength();
        path.SetXGridIndex();
        EXPECT_EQ(path.CurrBowlingLengthType(), c.length) << c.z;
        EXPECT_EQ(path.CurrXGridIndex(), 1);
    }
    // Off the grid both keep what they had.
    marker.setPosition({3, 0, 5});
    // The marker is now outside the grid, where 3 is well beyond 1.32. A miss isn't reported:
    // SHORT and 1 are left over from the last pass of the loop above.
    path.SetBowlingLength();
    path.SetXGridIndex();
    EXPECT_EQ(path.CurrBowlingLengthType(), BowlingLengthType::SHORT);
    EXPECT_EQ(path.CurrXGridIndex(), 1);

    // The computer's marker lands inside the cell it chose, at the marker's height.
    marker.setPosition({0, 0.02f, 0});
    for (BowlingLengthType length : mq::enumValues<BowlingLengthType>())
        for (int column = 1; column <= 5; ++column) {
            // A round trip: the point made for a cell is classified again and must give back the
            // same cell. The height comes from the marker, so the 0.02 set above is carried
            // through all the passes.
            mq::Vec3 at = path.GetFinalPitchMarkerPos(length, column);
            marker.setPosition(at);
            path.SetBowlingLength();
            path.SetXGridIndex();
            EXPECT_EQ(path.CurrBowlingLengthType(), length);
            EXPECT_EQ(path.CurrXGridIndex(), column);
            EXPECT_FLOAT_EQ(at.y, 0.02f);
        }
    path.ResetPitchMarker();
    EXPECT_EQ(marker.position(), mq::Vec3(0, 0.02f, -2));
}

TEST_F(Delivery, ThePitchStripColumnsRunFromItsFirstEdge) {
    mq::Object& start = world.create("pitch start");
    mq::Object& end = world.create("pitch end");
    start.setPosition({1.8f, 0, 0});
    end.setPosition({-1.2f, 0, 0});
    path._PitchStartXPos = &start;
    path._PitchEndXPos = &end;
    // Called after both edge objects are placed and assigned. The strip from 1.8 to -1.2 is 3
    // wide, so each of the five columns takes 0.6: 1.7 falls in the first, 0.3 in the third (0.6
    // to 0) and -1.1 in the fifth.
    path.CacheAllPitchGridPoints();
    EXPECT_EQ(path.GetPitchGridIndexByXPos(1.7f), 1);
    EXPECT_EQ(path.GetPitchGridIndexByXPos(0.3f), 3);
    EXPECT_EQ(path.GetPitchGridIndexByXPos(-1.1f), 5);
    // Off the strip this lookup returns -1, unlike SetXGridIndex, which keeps its previous value.
    EXPECT_EQ(path.GetPitchGridIndexByXPos(-1.5f), -1);
}

TEST_F(Delivery, TheComputersDeliveryLandsInItsCellAndTurnsWithinItsStyle) {
    mq::Object& marker = world.create("marker");
    path.m_iPitchMarker = &marker;
    path.CacheAllPitchGridPoints();
    for (BowlerType type : {BowlerType::FAST, BowlerType::LEG_SPIN})
        for (PlayerHandType hand : mq::enumValues<PlayerHandType>())
            for (int i = 0; i < 50; ++i) {
                path.SetAIBowlDelivery(type, 650, hand, BowlingDeliverySide::AroundTheWicket);
                // The choice is saved first because the two calls below overwrite the same fields
                // with what the marker's position says. Equal values show that the marker was put
                // inside the chosen cell.
                BowlingLengthType chosen = path.CurrBowlingLengthType();
                int column = path.CurrXGridIndex();
                path.SetBowlingLength();
                path.SetXGridIndex();
                EXPECT_EQ(path.CurrBowlingLengthType(), chosen);
                EXPECT_EQ(path.CurrXGridIndex(), column);
                // The spin stored on the path is already in the style's own range, such as -2 to 2
                // for FAST, and not on the -100 to 100 scale of the draw.
                const auto* spin =
                    asset.New_GetBowlerData(type, Constants::PITCH_TYPE, BowlerValueContainerParameter::SPIN);
                EXPECT_GE(path._SpinVal, spin->_MinVal);
                EXPECT_LE(path._SpinVal, spin->_MaxVal);
                EXPECT_TRUE(path._SpeedInPer >= 0 && path._SpeedInPer <= 100);
                // And the ball it bowls reaches the keeper.
                bowl(marker.position());
                EXPECT_LT(path.mBallTrajoryList.back()->pos.z, ground.keeperDecisionZ);
            }
}
