/*
 * Three test rigs for shots and ball flights, each showing its result through debug drawing and
 * the log. A swipe goes from DemoShotScript::update to Fireball, which throws a ball and fills two
 * predictions: tempSegemnts in long segments and trajatoryArray in fixed steps, both drawn by
 * lateUpdate. In the camera rig, Camera_ShotPlayedDebug::lateUpdate writes the destination and the
 * lofted point that DemoBallMovement::update then reads while the shot camera is following. The
 * ball waits at a resting place until PlayCamera starts that following. FovTest stands apart and
 * draws the two viewing sectors of its own settings.
 */
#include "tools/shot_demos.h"

#include "platform/core/clock.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/scene/template.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/ui_system.h"
#include "tools/tool_casts.h"
#include "tools/tool_log.h"

#include <cmath>

namespace tools {

namespace {
// Ends the stepped flight when a second contact does not come first.
constexpr int kBounceSteps = 499;
/// The vertical speed kept at a contact, with its sign turned.
constexpr float kContactBounce = -0.38f;
/// After the first contact, every this many steps is recorded.
constexpr int kRecordEvery = 10;
constexpr float kHitRayLength = 100;
/// The highest a fielder reaches for a catch, metres.
constexpr float kCatchHeight = 1.55f;
constexpr const char* kGroundTag = "Ground";
/// The lofted curve's wire spheres: their radius and the step of the progress between them.
constexpr float kCurveSphere = 1, kCurveStep = 0.025f;
constexpr float kTrackSphere = 1;
// Where the demo ball waits while the shot camera follows nothing.
const mq::Vec3 kRestingBall{0, 0.5f, 0};
constexpr mq::PixelRect kPlayButton{10, 10, 220, 90}, kResetButton{10, 110, 220, 90};
constexpr float kPointRadius = 0.3f;

// Mirrors v in the plane of the normal, which must be of unit length. The speed is kept: (3, -4,
// 0) on a normal of (0, 1, 0) has a dot of -4 and leaves as (3, 4, 0).
mq::Vec3 reflect(const mq::Vec3& v, const mq::Vec3& normal) { return v - 2 * glm::dot(v, normal) * normal; }
} // namespace

void DemoShotScript::describe(mq::Fields& f) {
    MQ_FIELDS(f, ballTemplate, force, loft, segmentCount, segmentScale, _TrajctoryLayerMask);
}

// Follows the touch with id 0 alone, so a second finger cannot disturb the swipe. The direction is
// normalized, so the swipe's length has no effect on the launch's strength; force sets that.
void DemoShotScript::update() {
    if (!mq::UiSystem::exists()) return;
    for (const auto& touch : mq::UiSystem::current().touches()) {
        if (touch.id != 0) continue;
        // Screen positions with y up, as the launch reads them.
        if (touch.phase == mq::TouchPhase::Began) startPos = touch.canvasPosition;
        if (touch.phase == mq::TouchPhase::Ended) {
            endPos = touch.canvasPosition;
            Fireball(mq::normalized(endPos - startPos));
        }
    }
}

// Seconds of fixed steps since the last launch, as Fireball sets it back to 0.
void DemoShotScript::fixedUpdate() { tempTimer += mq::Clock::kFixedStep; }

void DemoShotScript::Fireball(const mq::Vec2& d) {
    // The angle serves the log alone. atan2 gives -180 to 180, so a swipe straight down, -90, is
    // written as 270.
    float angle = std::atan2(d.y, d.x) * mq::kRad2Deg;
    if (angle < 0) angle += 360;
    toolError(kName, fmt::format("Angle {}", angle));
    trajatoryArray.clear();
    const mq::Vec3 at = object().position();
    mq::Rigidbody* body = nullptr;
    if (ballTemplate) {
        mq::Object& ball = ballTemplate->instantiate(nullptr);
        ball.setPosition(at);
        // Must be set before the two predictions below: both take the body from _CurrBall and hand
        // it to their casts. Without a template no ball is thrown, but the predictions are still
        // made.
        _CurrBall = &ball;
        body = ball.getComponent<mq::Rigidbody>();
        if (body) body->setUseGravity(true);
    }
    toolLog(kName, fmt::format("({}, {}, {})", d.x, loft, d.y));
    // Screen x becomes world x, screen y becomes world z, and loft alone gives the height. With
    // force 22 and loft 0.5, a swipe of (0.6, 0.8) gives (13.2, 11, 17.6).
    const mq::Vec3 u(d.x * force, loft * force, d.y * force);
    // An impulse of u gives a resting body the velocity u when its mass is 1. The predictions take
    // u as a velocity, so they describe the thrown ball for that mass.
    if (body) body->addForce(u, mq::ForceMode::Impulse);
    tempSegemnts = simulatePath(u);
    mq::DebugDraw::ray(at, u, mq::DebugDraw::kWhite);
    toolLog(kName, "the editor pauses");
    trajatoryArray = GetTrajctoryPointWithBounce(at, u);
    tempTimer = 0;
    toolLog(kName, fmt::format("launched at ({:.2f}, {:.2f}, {:.2f}) m/s: {} segment points, {} bounce points", u.x,
                               u.y, u.z, tempSegemnts.size(), trajatoryArray.size()));
}

// Walks the flight in segmentCount - 1 pieces, each lasting as long as segmentScale takes at the
// current speed. The object's position is the first point, so a count of 20 gives 20 points, and a
// count of 1 or less gives the start alone.
std::vector<mq::Vec3> DemoShotScript::simulatePath(const mq::Vec3& velocity) {
    const mq::Vec3 g = mq::Physics::gravity();
    const float length = segmentScale;
    const mq::Rigidbody* body = _CurrBall ? _CurrBall->getComponent<mq::Rigidbody>() : nullptr;
    std::vector<mq::Vec3> points{object().position()};
    // The segment's velocity is the launch velocity itself: taken per fixed step, gravity's share
    // of a segment outweighs it many times over and the prediction runs straight up or down.
    mq::Vec3 s = velocity;
    // Cleared first and overwritten at each hit, so afterwards it holds the last collider met, or
    // null when the path met none.
    _hitObject = nullptr;
    for (int i = 1; i < segmentCount; ++i) {
        const float speed = mq::magnitude(s);
        // At 20 m/s a 10 m segment lasts 0.5 s. A speed of 0 gives 0 s instead of a division by
        // zero, and then no gravity is added either.
        const float tau = speed > 0 ? length / speed : 0.f;
        s = s + g * tau;
        const mq::Vec3 from = points.back();
        if (auto hit = castPast(from, s, length, body)) {
            _hitObject = hit->collider;
            points.push_back(from + mq::normalized(s) * hit->distance);
            const float m = mq::magnitude(s);
            // A whole segment's gravity was added above, so the share for the part beyond the hit
            // is taken back. With a length of 10, a hit at 4 and a speed of 20, that is 6 / 20 =
            // 0.3 s of gravity. It must come before the reflection, which would turn that share
            // round.
            if (m > 0) s = s - g * (length - hit->distance) / m;
            s = reflect(s, hit->normal);
        } else {
            points.push_back(from + s * tau);
        }
    }
    return points;
}

// Steps p and u, which are its own copies, through the flight. Nothing is recorded before the
// first contact, so a flight that meets nothing within kBounceSteps returns an empty list.
std::vector<TrajctoryContainer> DemoShotScript::GetTrajctoryPointWithBounce(mq::Vec3 p, mq::Vec3 u) {
    const mq::Vec3 g = mq::Physics::gravity();
    const float dt = mq::Clock::kFixedStep;
    const mq::Rigidbody* body = _CurrBall ? _CurrBall->getComponent<mq::Rigidbody>() : nullptr;
    std::vector<TrajctoryContainer> out;
    float t = 0;
    int contacts = 0;
    for (int step = 0; step < kBounceSteps; ++step) {
        t += dt;
        u = u + g * dt;
        const mq::Vec3 next = p + u * dt;
        if (linecastPast(p, next, body)) {
            mq::DebugDraw::ray(p, mq::normalized(next - p) * kHitRayLength, mq::DebugDraw::kGreen);
            toolLog(kName, "the editor pauses");
            // The recorded point is the end of the step, not the exact place of contact.
            p = next;
            out.emplace_back(p, t);
            if (++contacts == 2) break;
            // The contact applies a further step of gravity, then turns and shrinks the vertical
            // speed: about 10 m/s down becomes about 3.8 m/s up. Apart from gravity's own share,
            // the horizontal speed is kept.
            u.x += g.x * dt;
            u.z += g.z * dt;
            u.y = (u.y + g.y * dt) * kContactBounce;
            continue;
        }
        p = next;
        // Steps count from the launch, not from the contact: after a contact at step 43 the next
        // samples are steps 50 and 60.
        if (contacts > 0 && step > kRecordEvery && step % kRecordEvery == 0) out.emplace_back(p, t);
    }
    return out;
}

// The closed form of free flight, with t counted from the launch. It knows of no contact, so it
// holds only up to the first one. With u.y 10, p.y 0 and a gravity of -10, the height at 1 s is 5.
mq::Vec3 DemoShotScript::GetPhysicsTrajPointByyTime(float t, const mq::Vec3& u, const mq::Vec3& p) {
    return p + u * t + mq::Physics::gravity() * (t * t / 2);
}

float DemoShotScript::GetTimeBeetWeenTwoPoint(const TrajctoryContainer& a, const TrajctoryContainer& b,
                                              const mq::Vec3& point) {
    const float whole = mq::distance(a.pos, b.pos);
    // Assumes an even speed between the samples: a quarter of the way from 1.0 s to 1.2 s gives
    // 1.05 s. Samples at the same place give a's time.
    const float share = whole > 0 ? mq::distance(a.pos, point) / whole : 0.f;
    return a.time + (b.time - a.time) * share;
}

std::optional<TrajctoryContainer> DemoShotScript::GetMiddlePointOfTwoTrajPoint(const TrajctoryContainer& from,
                                                                               const TrajctoryContainer& to,
                                                                               const mq::Vec3& launch,
                                                                               const mq::Vec3& velocity) {
    // Tries the flight one fixed step at a time and takes the first point below the catching
    // height, so the result lies at or just under the crossing. The end time is left out, and no
    // point is returned when none tried is low enough. Note that the helper takes the velocity
    // before the launch position, the reverse of the order here.
    for (float t = from.time; t < to.time; t += mq::Clock::kFixedStep) {
        const mq::Vec3 q = GetPhysicsTrajPointByyTime(t, velocity, launch);
        if (q.y < kCatchHeight) return TrajctoryContainer{q, t};
    }
    return std::nullopt;
}

std::vector<TrajctoryContainer> DemoShotScript::GetCatchTrajctory(const std::vector<TrajctoryContainer>& path,
                                                                  const mq::Vec3& launch, const mq::Vec3& velocity) {
    // Finds the first pair of samples whose line meets the ground, then works back from there.
    // Fewer than two samples make no pair and give an empty result.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto& a = path[i - 1];
        const auto& b = path[i];
        mBallTrajHit = mq::Physics::linecast(a.pos, b.pos, _TrajctoryLayerMask);
        // A hit on anything without the ground tag is passed over, and the search goes on with the
        // next pair.
        if (!mBallTrajHit || mBallTrajHit->object().tag() != kGroundTag) continue;
        std::vector<TrajctoryContainer> back{{mBallTrajHit->point, GetTimeBeetWeenTwoPoint(a, b, mBallTrajHit->point)}};
        // Back from the later point: the samples within reach, then where the flight came down into reach.
        for (std::size_t j = i; j-- > 0;) {
            // The index runs from i - 1 down to 0, so path[j + 1] below is in range. If samples 3
            // and 4 are within reach, sample 2 is above it and the landing comes before sample 5,
            // the list collects the landing, 4, 3 and the crossing between 2 and 3.
            if (path[j].pos.y <= kCatchHeight) {
                back.push_back(path[j]);
                continue;
            }
            if (auto middle = GetMiddlePointOfTwoTrajPoint(path[j], path[j + 1], launch, velocity))
                back.push_back(*middle);
            break;
        }
        // Collected from the landing backwards, so it is reversed to run forward in time.
        return {back.rbegin(), back.rend()};
    }
    return {};
}

void DemoShotScript::lateUpdate() {
    for (std::size_t i = 1; i < tempSegemnts.size(); ++i)
        mq::DebugDraw::line(tempSegemnts[i - 1], tempSegemnts[i], mq::DebugDraw::kWhite);
    for (const auto& point : trajatoryArray) mq::DebugDraw::sphere(point.pos, kPointRadius, mq::DebugDraw::kYellow);
}

void DemoBallMovement::describe(mq::Fields& f) {
    MQ_FIELDS(f, ballSpeed_Debug, ball_Debug, ballDestination_Debug, isLoftedShot);
}

// The shot camera is looked up on this same object and may be absent, which update tests for.
void DemoBallMovement::onCreate() { camera_ShotPlayed = get<Camera_ShotPlayed>(); }

mq::Vec3 DemoBallMovement::pointAt(float m, bool lofted, const mq::Vec3& c, const mq::Vec3& d) {
    const mq::Vec3 o(0);
    // A quadratic curve from the world's origin to d. It is drawn towards c without reaching it:
    // halfway, the point is c / 2 + d / 4, so a c of height 25 and a d of height 0.5 give 12.625.
    if (lofted) return o * ((1 - m) * (1 - m)) + c * (2 * m * (1 - m)) + d * (m * m);
    return o + (d - o) * m;
}

void DemoBallMovement::update() {
    if (!ball_Debug) return;
    if (camera_ShotPlayed && camera_ShotPlayed->IsFollowingTarget() && ballDestination_Debug) {
        // At a speed of 0.5 the shot takes 2 seconds. The clamp holds the ball at the destination
        // until the camera stops following.
        moveProgress = mq::clamp01(moveProgress + ballSpeed_Debug * world().clock().deltaTime());
        ball_Debug->setPosition(
            pointAt(moveProgress, isLoftedShot, camera_ShotPlayed->LoftedPoint, ballDestination_Debug->position()));
    } else {
        // Set back so that the next shot starts from the origin again.
        moveProgress = 0;
        ball_Debug->setPosition(kRestingBall);
    }
}

void Camera_ShotPlayedDebug::describe(mq::Fields& f) {
    MQ_FIELDS(f, canRenderGizmos, ballSpeed_Debug, ball_Debug, ballDestination_Debug, controlPointOffset,
              targetDestinationHeight, targetDestinationRadius, targetDestinationRotation, shotPlayedCamera);
    f.operation("PlayCamera", [this] { PlayCamera(); });
    f.operation("ResetCamera", [this] { ResetCamera(); });
}

void Camera_ShotPlayedDebug::onCreate() {
    camera_ShotPlayed = get<Camera_ShotPlayed>();
    demoBallMovement = get<DemoBallMovement>();
}

void Camera_ShotPlayedDebug::PlayCamera() {
    if (!camera_ShotPlayed || !ballDestination_Debug) return;
    if (shotPlayedCamera) shotPlayedCamera->setEnabled(true);
    camera_ShotPlayed->PlayCamera(ball_Debug.get(), ballDestination_Debug->position(), ballSpeed_Debug,
                                  demoBallMovement && demoBallMovement->IsLoftedShot());
    toolLog(kName, fmt::format("the shot camera plays from the {} region: {}", camera_ShotPlayed->shotRegion,
                               camera_ShotPlayed->IsFollowingTarget() ? "following the ball" : "no track point"));
}

void Camera_ShotPlayedDebug::ResetCamera() {
    if (camera_ShotPlayed) camera_ShotPlayed->ResetCamera();
    toolLog(kName, "the shot camera is reset");
}

void Camera_ShotPlayedDebug::update() {
    // Looked up until one is found, then kept; there are no buttons before that.
    if (!gui_) gui_ = world().findComponent<mq::ImmediateGui>();
    if (!gui_) return;
    if (gui_->button(kPlayButton, "Play Camera")) PlayCamera();
    if (gui_->button(kResetButton, "Reset Camera")) ResetCamera();
}

void Camera_ShotPlayedDebug::lateUpdate() {
    // These conditions also stop the placing below, so with canRenderGizmos off the destination
    // and the lofted point stay where they were.
    if (!canRenderGizmos || !ball_Debug || !ballDestination_Debug || !camera_ShotPlayed) return;
    // The angle turns from the z axis towards x. At 30 degrees, a radius of 60 puts the
    // destination at (30, 0.5, 51.96), and an offset of 20 puts the lofted point at (10, 25,
    // 17.32), above the same line.
    const float theta = targetDestinationRotation * mq::kDeg2Rad;
    const mq::Vec3 destination(std::sin(theta) * targetDestinationRadius, 0.5f,
                               std::cos(theta) * targetDestinationRadius);
    ballDestination_Debug->setPosition(destination);
    camera_ShotPlayed->LoftedPoint = {std::sin(theta) * controlPointOffset, targetDestinationHeight,
                                      std::cos(theta) * controlPointOffset};
    if (!demoBallMovement || !demoBallMovement->IsLoftedShot()) {
        mq::DebugDraw::line(mq::Vec3(0), destination, mq::DebugDraw::kRed);
        return;
    }
    mq::DebugDraw::wireSphere(camera_ShotPlayed->LoftedPoint, kCurveSphere, mq::DebugDraw::kRed);
    // Progress comes from a whole-number count, so rounding does not add up. The small margin
    // keeps the last sphere, 40 * 0.025 = 1, from being lost to rounding.
    for (int i = 0; float(i) * kCurveStep <= 1 + 1e-4f; ++i)
        mq::DebugDraw::wireSphere(
            DemoBallMovement::pointAt(float(i) * kCurveStep, true, camera_ShotPlayed->LoftedPoint, destination),
            kCurveSphere, mq::DebugDraw::kRed);
}

void TrackPointDebug::describe(mq::Fields& f) { MQ_FIELDS(f, trackPointPosition, trackPointRotation); }

void TrackPointDebug::onStart() {
    object().lookAt(mq::Vec3(0));
    camera_ShotPlayedDebug = world().findComponent<Camera_ShotPlayedDebug>();
}

void TrackPointDebug::lateUpdate() {
    if (!camera_ShotPlayedDebug || !camera_ShotPlayedDebug->CanRenderGizmos()) return;
    mq::DebugDraw::line(mq::Vec3(0), object().position(), mq::DebugDraw::kRed);
    mq::DebugDraw::wireSphere(object().position(), kTrackSphere, mq::DebugDraw::kRed);
    const float r = trackPointRotation * mq::kDeg2Rad;
    // Written from the distance and angle on each drawn frame, so a position set by hand does not
    // last. The line and sphere above use the position from before this move.
    object().setPosition({std::sin(r) * trackPointPosition, 0, std::cos(r) * trackPointPosition});
    for (mq::Object* child : object().children())
        mq::DebugDraw::wireSphere(child->position(), kTrackSphere, mq::DebugDraw::kRed);
}

void FovTest::describe(mq::Fields& f) {
    f("leftOffset", camera_CollectData.leftOffset);
    f("leftFov", camera_CollectData.leftFov);
    f("rightOffset", camera_CollectData.rightOffset);
    f("rightFov", camera_CollectData.rightFov);
    f("rayLength", camera_CollectData.rayLength);
}

void FovTest::lateUpdate() {
    const Camera_CollectData& d = camera_CollectData;
    const mq::Vec3 at = object().position();
    // One sector: the black ray is its middle direction, and the two coloured rays come from the
    // same angle and field of view with the side flag turned. The right sector below repeats this
    // with its own offset and field of view.
    const float left = Camera_CollectData::CalculateAngle(object(), d.leftOffset, true);
    mq::DebugDraw::ray(at, Camera_CollectData::CalculateDirection(left) * d.rayLength, mq::DebugDraw::kBlack);
    mq::DebugDraw::ray(at, Camera_CollectData::CalculateFov(true, left, d.leftFov) * d.rayLength,
                       mq::DebugDraw::kGreen);
    mq::DebugDraw::ray(at, Camera_CollectData::CalculateFov(false, left, d.leftFov) * d.rayLength,
                       mq::DebugDraw::kGreen);
    const float right = Camera_CollectData::CalculateAngle(object(), d.rightOffset, false);
    mq::DebugDraw::ray(at, Camera_CollectData::CalculateDirection(right) * d.rayLength, mq::DebugDraw::kBlack);
    mq::DebugDraw::ray(at, Camera_CollectData::CalculateFov(true, right, d.rightFov) * d.rayLength,
                       mq::DebugDraw::kYellow);
    mq::DebugDraw::ray(at, Camera_CollectData::CalculateFov(false, right, d.rightFov) * d.rayLength,
                       mq::DebugDraw::kYellow);
}

} // namespace tools
