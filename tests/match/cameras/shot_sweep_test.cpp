// Over a sweep of shots, grounded and lofted, soft and hard, all round the wicket, the
// camera that is seen keeps the ball in its picture, and near enough to be seen, from the
// hit until the ball is past the rope or has run on for four seconds.

#include "cameras_fixture.h"

#include "match/cameras/purpose_cameras.h"
#include "match/presentation/stadium/ground_geometry.h"

#include <cmath>
#include <string>

namespace {

using namespace cameras_test;

/// How far inside the picture's edge the ball must stay (fraction of the viewport).
constexpr float kMargin = 0.02f;
constexpr float kWatchSeconds = 4;
/// Metres: the shot-played camera stands on the shot's side, never across the ground from the
/// ball, where a ball near the rope is a speck against the stands.
constexpr float kShotPlayedReach = 95;

struct Shot {
    float bearing;   // degrees from +z (straight back past the bowler) towards +x
    float elevation; // degrees above the ground
    float speed;     // m/s off the bat
};

class ShotSweep : public CamerasFixture {
protected:
    /// The frames in which the seen camera lost the ball, as text; empty when none did.
    /// With a fielder, he waits at the point where the ball is after `pickUp` seconds, and
    /// the ball is watched until it reaches him.
    std::string play(const Shot& s, float pickUp = 0) {
        const float b = s.bearing * mq::kDeg2Rad, e = s.elevation * mq::kDeg2Rad;
        const mq::Vec3 v = s.speed * mq::Vec3(std::sin(b) * std::cos(e), std::sin(e), std::cos(b) * std::cos(e));
        Constants::IS_LOFTED_SHOT = s.elevation > 12;
        enter(SubState::INGAME_TAPTOCONTINUE);
        enter(SubState::GameDecision_ValidateResult);
        enter(SubState::INGAME_TAPTOCONTINUE);
        ball->object().setPosition({0.29f, 0.9f, -8.4f});
        ball->mVelocity = mq::Vec3(0);
        enter(SubState::INGAME_StartBowling);
        seconds(1.6f);
        enter(SubState::INGAME_ThrowBall);
        seconds(0.5f);
        hit(v);
        float watch = kWatchSeconds;
        if (pickUp > 0) {
            const int index = static_cast<int>(pickUp / mq::Clock::kFixedStep);
            const mq::Vec3 at = ball->_MainShotTrajctoryContainer[static_cast<std::size_t>(index)]->pos;
            fielder->setPosition({at.x, 0, at.z});
            fielder->lookAt({0.29f, 0, -8.4f});
            match::CameraFeeds::queries().fielderChoice = [this, at] {
                return match::FielderChoice{fielder, mq::Vec3(at.x, 0, at.z)};
            };
            watch = pickUp;
        }
        std::string lost;
        for (float t = 0; t < watch; t += kFrame) {
            step();
            const mq::Vec3 p = ball->object().position();
            if (std::hypot(p.x, p.z) > 82) break;
            mq::Camera* camera = seen();
            if (!camera) {
                lost += " no camera at " + std::to_string(t) + " s;";
                break;
            }
            const mq::Vec3 view = camera->worldToViewport(p);
            const bool inside = view.z > camera->nearClip && view.x > kMargin && view.x < 1 - kMargin &&
                                view.y > kMargin && view.y < 1 - kMargin;
            const float away = mq::distance(camera->object().position(), p);
            if (camera->object().name() == "ShotPlayed" && away > kShotPlayedReach) {
                lost += " ShotPlayed " + std::to_string(away) + " m from the ball at " + std::to_string(t) + " s;";
                break;
            }
            if (!inside) {
                lost += " " + camera->object().name() + " at " + std::to_string(t) + " s (" + std::to_string(view.x) +
                        ", " + std::to_string(view.y) + ", " + std::to_string(view.z) + ");";
                break;
            }
        }
        enter(SubState::INGAME_SetBallResult);
        seconds(1.5f);
        match::CameraFeeds::queries().fielderChoice = nullptr;
        return lost;
    }

    mq::Object* fielder = &world.create("Fielder");
};

TEST_F(ShotSweep, TheSeenCameraKeepsTheBallInThePicture) {
    const Shot kinds[] = {{0, 4, 26}, {0, 24, 30}, {0, 42, 34}, {0, 10, 18}, {0, 60, 22}};
    int shots = 0;
    for (float bearing = 0; bearing < 360; bearing += 22.5f)
        for (Shot kind : kinds) {
            kind.bearing = bearing;
            const std::string lost = play(kind);
            EXPECT_TRUE(lost.empty()) << "bearing " << kind.bearing << ", elevation " << kind.elevation << ", "
                                      << kind.speed << " m/s:" << lost;
            ++shots;
        }
    EXPECT_EQ(shots, 80);
}

TEST_F(ShotSweep, TheCollectCameraKeepsTheBallInThePictureAsItReachesTheFielder) {
    // Pick-ups near the bat (the collect camera at once) and in the outfield (a late cut to it).
    const Shot kinds[] = {{0, 2, 16}, {0, 3, 26}};
    const float pickUps[] = {1.4f, 2.4f};
    for (float bearing = 0; bearing < 360; bearing += 45)
        for (int k = 0; k < 2; ++k) {
            Shot shot = kinds[k];
            shot.bearing = bearing;
            const std::string lost = play(shot, pickUps[k]);
            EXPECT_TRUE(lost.empty()) << "bearing " << shot.bearing << ", pick-up after " << pickUps[k]
                                      << " s:" << lost;
        }
}

// A ball pushed into the ring and fielded just beyond twenty metres: by the time the shot-played
// camera would come in (0.7 s after the hit) the ball is already near the fielder, so the picture
// cuts straight to the collect camera, never to a glimpse from the shot-played one.
TEST_F(ShotSweep, ABallNearItsFielderCutsStraightToTheCollectCamera) {
    for (float bearing : {160.f, 180.f, 200.f}) {
        const float b = bearing * mq::kDeg2Rad;
        Constants::IS_LOFTED_SHOT = false;
        enter(SubState::INGAME_TAPTOCONTINUE);
        enter(SubState::GameDecision_ValidateResult);
        enter(SubState::INGAME_TAPTOCONTINUE);
        ball->object().setPosition({0.29f, 0.9f, -8.4f});
        ball->mVelocity = mq::Vec3(0);
        enter(SubState::INGAME_StartBowling);
        seconds(1.6f);
        enter(SubState::INGAME_ThrowBall);
        seconds(0.5f);
        hit(20.f * mq::Vec3(std::sin(b), 0.05f, std::cos(b)));
        // The fielder waits where the ball is 0.8 s after the hit, beyond the collect camera's
        // twenty metres from the middle.
        const auto index = static_cast<std::size_t>(0.8f / mq::Clock::kFixedStep);
        const mq::Vec3 at = ball->_MainShotTrajctoryContainer[index]->pos;
        ASSERT_GT(std::hypot(at.x, at.z), 20.f) << bearing;
        fielder->setPosition({at.x, 0, at.z});
        match::CameraFeeds::queries().fielderChoice = [this, at] {
            return match::FielderChoice{fielder, mq::Vec3(at.x, 0, at.z)};
        };
        bool collectSeen = false;
        for (float t = 0; t < 1.5f; t += kFrame) {
            step();
            mq::Camera* camera = seen();
            ASSERT_TRUE(camera);
            EXPECT_NE(camera->object().name(), "ShotPlayed") << "bearing " << bearing << " at " << t << " s";
            collectSeen = collectSeen || camera->object().name() == "Collect";
        }
        EXPECT_TRUE(collectSeen) << bearing;
        enter(SubState::INGAME_SetBallResult);
        seconds(1.5f);
        match::CameraFeeds::queries().fielderChoice = nullptr;
    }
}

TEST_F(ShotSweep, EveryShotRegionHasAPlaceForTheShotPlayedCamera) {
    auto* shotPlayed = obj("Rigs/Purpose/ShotPlayed")->getComponent<match::Camera_ShotPlayed>();
    ASSERT_TRUE(shotPlayed);
    for (float a = 0; a < 360; a += 10) {
        const mq::Vec3 d{std::cos(a * mq::kDeg2Rad), 0, std::sin(a * mq::kDeg2Rad)};
        for (bool lofted : {false, true}) {
            shotPlayed->ResetCamera();
            shotPlayed->PlayCamera(&ball->object(), d * 30.f, 0.03f, lofted);
            EXPECT_TRUE(shotPlayed->IsFollowingTarget()) << a << (lofted ? " lofted" : " grounded");
        }
    }
    EXPECT_EQ(match::PitchShotRegionName({1, 0, 0}), "R3");
    EXPECT_EQ(match::PitchShotRegionName({0, 0, 1}), "R0");
}

// A four along the ground and a six into the stands: while the shot-played camera follows the
// ball over its last stretch to the rope, the rope is in its picture as well, so that the ball
// is seen run or fly to the rope and the stands, not across empty grass.
TEST_F(ShotSweep, TheShotPlayedCameraKeepsTheRopeAheadOfTheBallInThePicture) {
    constexpr float kLastStretch = 25;
    const float rope = match::GroundGeometry::shared().rope;
    int framesSeen = 0;
    for (float bearing = 0; bearing < 360; bearing += 45)
        for (Shot shot : {Shot{bearing, 3, 34}, Shot{bearing, 30, 34}}) {
            const float b = shot.bearing * mq::kDeg2Rad, e = shot.elevation * mq::kDeg2Rad;
            Constants::IS_LOFTED_SHOT = shot.elevation > 12;
            enter(SubState::INGAME_TAPTOCONTINUE);
            enter(SubState::GameDecision_ValidateResult);
            enter(SubState::INGAME_TAPTOCONTINUE);
            const mq::Vec3 from{0.29f, 0.9f, -8.4f};
            ball->object().setPosition(from);
            enter(SubState::INGAME_StartBowling);
            seconds(1.6f);
            enter(SubState::INGAME_ThrowBall);
            seconds(0.5f);
            const mq::Vec3 heading{std::sin(b), 0, std::cos(b)};
            hit(shot.speed * mq::Vec3(heading.x * std::cos(e), std::sin(e), heading.z * std::cos(e)));
            // Where the ball's line meets the rope.
            const float along = -(from.x * heading.x + from.z * heading.z);
            const float t = along + std::sqrt(along * along - (from.x * from.x + from.z * from.z - rope * rope));
            const mq::Vec3 ropeAhead{from.x + heading.x * t, 1, from.z + heading.z * t};
            for (float time = 0; time < kWatchSeconds; time += kFrame) {
                step();
                const mq::Vec3 p = ball->object().position();
                if (std::hypot(p.x, p.z) > rope) break;
                mq::Camera* camera = seen();
                if (!camera || camera->object().name() != "ShotPlayed") continue;
                // Over the ball's last stretch to the rope.
                if (mq::distance(p, ropeAhead) > kLastStretch) continue;
                ++framesSeen;
                bool ropeSeen = false;
                for (float a = 0; a < 360 && !ropeSeen; a += 2) {
                    const mq::Vec3 view = camera->worldToViewport(
                        {rope * std::sin(a * mq::kDeg2Rad), 0.1f, rope * std::cos(a * mq::kDeg2Rad)});
                    ropeSeen = view.z > camera->nearClip && view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1;
                }
                ASSERT_TRUE(ropeSeen) << "bearing " << shot.bearing << ", elevation " << shot.elevation << ", at "
                                      << time << " s";
            }
            enter(SubState::INGAME_SetBallResult);
            seconds(1.5f);
        }
    EXPECT_GT(framesSeen, 0);
}

} // namespace

// Once the ball's result is set the ball is put away far above the ground: the camera that
// followed it holds its picture instead of turning up into the sky after it.
TEST_F(ShotSweep, TheCameraHoldsItsPictureWhenTheBallIsPutAway) {
    for (Shot shot : {Shot{30, 24, 30}, Shot{200, 4, 26}, Shot{100, 42, 34}}) {
        const float b = shot.bearing * mq::kDeg2Rad, e = shot.elevation * mq::kDeg2Rad;
        Constants::IS_LOFTED_SHOT = shot.elevation > 12;
        enter(SubState::INGAME_TAPTOCONTINUE);
        enter(SubState::GameDecision_ValidateResult);
        enter(SubState::INGAME_TAPTOCONTINUE);
        ball->object().setPosition({0.29f, 0.9f, -8.4f});
        enter(SubState::INGAME_StartBowling);
        seconds(1.6f);
        enter(SubState::INGAME_ThrowBall);
        seconds(0.5f);
        hit(shot.speed * mq::Vec3(std::sin(b) * std::cos(e), std::sin(e), std::cos(b) * std::cos(e)));
        seconds(2.5f);
        mq::Camera* camera = seen();
        ASSERT_TRUE(camera) << shot.bearing;
        const mq::Vec3 before = camera->object().forward();
        enter(SubState::INGAME_SetBallResult);
        ball->object().setPosition({0, 1000, 0});
        seconds(0.5f);
        camera = seen();
        ASSERT_TRUE(camera) << shot.bearing;
        EXPECT_LT(mq::angle(before, camera->object().forward()), 1.f)
            << camera->object().name() << " at bearing " << shot.bearing << " turned after the ball";
    }
}
