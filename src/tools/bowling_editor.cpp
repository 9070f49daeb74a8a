/*
 * Bowls a test delivery along a computed path and predicts the flight that follows it.
 * BowlTestDelivery works out the final point, samples both legs into mBounceTrajoryList, then
 * steps a free flight from their end into two further lists, split at the first contact. From then
 * on update() places the kinematic ball by time, announces the predicted flight once when the ball
 * passes z 0, and at the end hands the ball to physics with a push. DeliveryMaths holds the
 * formulas and is filled afresh from the asset and the fields whenever maths() is called. Speeds
 * are in km/h until multiplied by kKmh.
 */
#include "tools/bowling_editor.h"

#include "foundation/constants.h"
#include "match/bowling/bowler_data_scriptable.h"
#include "platform/animation/bezier_curve.h"
#include "platform/core/clock.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/debug_draw.h"
#include "platform/ui/ui_system.h"
#include "tools/ball_physics_simulation.h"
#include "tools/tool_casts.h"
#include "tools/tool_log.h"

#include <cmath>

namespace tools {

namespace {
constexpr float kKmh = Constants::ONE_KMPERHOUR_METERPERSECOND;
/// Where the dip factor starts and reaches its whole value, metres of z.
constexpr float kDipStartZ = -4, kDipEndZ = 1.64f;
/// The final point lies this far past the stumps, metres.
constexpr float kPastStumps = 0.5f;
// The most fixed steps a predicted flight may take, so that one which does not make two contacts
// still ends.
constexpr int kFlightSteps = 499;
/// The vertical speed kept at a contact, with its sign turned.
constexpr float kContactBounce = -0.385f;
/// The straight extension: metres a step, the radius it stops at, and its most steps.
constexpr float kExtensionStep = 5, kExtensionRadius = 82;
constexpr int kExtensionSteps = 50;
/// The helper sampler of the curves: a parameter that counts as the end, and its most samples.
constexpr float kCurveEnd = 0.99f;
constexpr int kCurveSamples = 501;
constexpr float kMarkerRadius = 0.1f, kGreenRayLength = 10;
// The direction of play, towards falling z; bounce angles are measured from it.
const mq::Vec3 kBack{0, 0, -1};

void drawPath(const TrajctoryList& path, const mq::Vec4& colour) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        mq::DebugDraw::sphere(path[i].pos, kMarkerRadius, colour);
        if (i > 0) mq::DebugDraw::line(path[i - 1].pos, path[i].pos, colour);
    }
}
} // namespace

float DeliveryMaths::GetBounceAngel(const mq::Vec3& pitch, float speedPercent) const {
    const float k = mq::lerp(lengthZStart, lengthZEnd, pitch.z);
    const float f = mq::lerp(minBounceFactor, maxBounceFactor, k);
    // The speed share swings the angle from -f to f: with f = 4, 0 percent gives -4, 50 gives 0
    // and 75 gives 2.
    return mq::lerp(-f, f, speedPercent / 100);
}

// With limits of 120 and 150 km/h, 50 percent gives 135.
float DeliveryMaths::GetActualSpeed(float speedPercent) const {
    return mq::lerp(minSpeed, maxSpeed, speedPercent / 100);
}

// The dip grows with the pitch point's z: halfway between the two limits, at z = -1.18, it is half
// of bounceDip.
float DeliveryMaths::dip(const mq::Vec3& pitch) const {
    return mq::lerp(0, bounceDip, mq::inverseLerp(kDipStartZ, kDipEndZ, pitch.z));
}

// Mirrors the incoming direction at the ground: only y changes sign, so a ball coming down leaves
// upwards at the same slope, and the length stays 1.
mq::Vec3 DeliveryMaths::bounceDirection(const mq::Vec3& release, const mq::Vec3& pitch) {
    mq::Vec3 d = mq::normalized(pitch - release);
    d.y = -d.y;
    return d;
}

mq::Vec3 DeliveryMaths::GetFinalPoint(const mq::Vec3& release, const mq::Vec3& pitch, const mq::Vec3& stumps,
                                      float speedPercent, float extraDegrees, float* bounce) const {
    const mq::Vec3 d = bounceDirection(release, pitch);
    const float a = mq::angle(d, kBack) + extraDegrees;
    // The rebound's angle is scaled by the dip and then reduced by the speed's share: an angle of
    // 10 with a dip of 0.5 and a bounce angle of 2 gives 3.
    const float e = a * dip(pitch) - GetBounceAngel(pitch, speedPercent);
    if (bounce) *bounce = e;
    const mq::Vec3 turned = mq::euler(-e, spin, 0) * d;
    // Turning keeps the length of the direction, so the final point always lies the stumps'
    // distance plus kPastStumps from the pitch point, whatever the bounce and spin.
    return pitch + turned * (mq::distance(pitch, stumps) + kPastStumps);
}

// The parabola that leaves a at time 0 and meets b at legTime. From height 2 to 0 in 1 s at a
// gravity of -10, the starting vertical speed is -2 + 5 = 3, so at 0.5 s the height is 2 - 1.25 +
// 1.5 = 2.25. t is not clamped here; a caller that may run past the end must do it.
mq::Vec3 DeliveryMaths::GetPointAtTime(const mq::Vec3& a, const mq::Vec3& b, float legTime, float t) const {
    if (legTime <= 0) return b;
    const float g = gravity;
    return {a.x + (b.x - a.x) / legTime * t,
            a.y + g * t * t / 2 + (b.y - a.y - g * legTime * legTime / 2) / legTime * t,
            a.z + (b.z - a.z) / legTime * t};
}

TrajctoryList DeliveryMaths::CalculateTrajectory(const mq::Vec3& a, const mq::Vec3& b, float legTime,
                                                 float step) const {
    TrajctoryList out;
    if (legTime > 0) {
        // A frame of no time (time scale 0) would never end the sampling.
        const float dt = step > 0 ? step : mq::Clock::kFixedStep;
        if (step <= 0)
            toolError(BowlingEditor::kName,
                      fmt::format("a step of {} s never ends a leg: it is sampled every {} s", step, dt));
        // A leg of 0.05 s at a step of 0.02 gives samples at 0, 0.02 and 0.04, then b at 0.05.
        // Times start from 0 for each leg.
        for (int i = 0;; ++i) {
            const float t = dt * float(i);
            if (t >= legTime) break;
            out.emplace_back(GetPointAtTime(a, b, legTime, t), t);
        }
    }
    // The end is added even for a leg of no time, so the list is not empty and callers may take
    // back().
    out.emplace_back(b, std::max(legTime, 0.f));
    return out;
}

mq::StaticEvent<>& BowlingEditor::OnBallBowledEvent() {
    // Built on first use and shared by the whole program, so a listener can subscribe before any
    // editor exists.
    static mq::StaticEvent<> event;
    return event;
}

// Carries the predicted flight up to its first contact, the path after that contact, the ball, the
// bowler type and the seconds since the ball was bowled.
mq::StaticEvent<const TrajctoryList&, const TrajctoryList&, mq::Object&, BowlerType, float>&
BowlingEditor::OnFakeBallForceApplyEvent() {
    static mq::StaticEvent<const TrajctoryList&, const TrajctoryList&, mq::Object&, BowlerType, float> event;
    return event;
}

void BowlingEditor::describe(mq::Fields& f) {
    MQ_FIELDS(f, _ReleasePoint, _PitchPoint, _WicketPos, _Ball, _DeliveryCurve, _BallPhysicsSimulation, _BowlerType,
              _SpeedInPer, _SpinVal, _BounceDip, angleBounceFactor, _FakeForceMultiplier, emptyRotObject);
}

const match::BowlerDataScriptable& BowlingEditor::asset() const {
    return _BowlerDataScriptable ? *_BowlerDataScriptable : match::BowlerDataScriptable::shared();
}

DeliveryMaths BowlingEditor::maths() const {
    DeliveryMaths m;
    const auto& a = asset();
    m.lengthZStart = a.mLengthZValueStart;
    m.lengthZEnd = a.mLengthZValueEnd;
    // Without a row for the bowler type, the speed and bounce limits keep the defaults of
    // DeliveryMaths.
    if (const auto* row = a.GetBowlerData(_BowlerType)) {
        m.minSpeed = row->_MinSpeed;
        m.maxSpeed = row->_MaxSpeed;
        m.minBounceFactor = row->_MinBounceFactor;
        m.maxBounceFactor = row->_MaxBounceFactor;
    }
    m.bounceDip = _BounceDip;
    m.spin = _SpinVal;
    m.gravity = mq::Physics::gravity().y;
    return m;
}

void BowlingEditor::onStart() { mTimeList.assign(_DeliveryCurve.size(), 0); }

mq::Vec3 BowlingEditor::GetFinalPoint() {
    // With a marker missing, the point last worked out is returned unchanged.
    if (!_ReleasePoint || !_PitchPoint || !_WicketPos) return mFinalPoint;
    float e = 0;
    mFinalPoint = maths().GetFinalPoint(_ReleasePoint->position(), _PitchPoint->position(), _WicketPos->position(),
                                        _SpeedInPer, 0, &e);
    toolError(kName, fmt::format("finalBounce {}", e));
    return mFinalPoint;
}

// Fills mBounceTrajoryList with both legs on one clock. The markers are dereferenced and the speed
// is a divisor, so the caller must have checked both, as BowlTestDelivery does.
void BowlingEditor::SetBallPhysicsSimulation(float speedKmh) {
    GetFinalPoint();
    const mq::Vec3 r = _ReleasePoint->position(), p = _PitchPoint->position();
    const DeliveryMaths m = maths();
    mTimeRequiredToReach_PitchMarker = mq::distance(r, p) / (speedKmh * kKmh);
    mTimeRequiredToReach_Stumps = mq::distance(p, mFinalPoint) / (speedKmh * kKmh);
    const float step = world().clock().deltaTime();
    mBounceTrajoryList = m.CalculateTrajectory(r, p, mTimeRequiredToReach_PitchMarker, step);
    for (auto point : m.CalculateTrajectory(p, mFinalPoint, mTimeRequiredToReach_Stumps, step)) {
        // The second leg's times start at 0 and are moved behind the first: with a first leg of
        // 0.5 s, a sample at 0.1 becomes 0.6. The pitch point therefore appears twice at the same
        // time, as the end of one leg and the start of the next.
        point.time += mTimeRequiredToReach_PitchMarker;
        mBounceTrajoryList.push_back(point);
    }
}

// The direction is that of the path's last segment and the size is scalar in km/h turned into m/s.
// Fewer than two points have no direction and give no push.
mq::Vec3 BowlingEditor::GetMaualForceVector(const TrajctoryList& path, float scalar) {
    if (path.size() < 2) return mq::Vec3(0);
    return mq::normalized(path.back().pos - path[path.size() - 2].pos) * (scalar * kKmh);
}

// Steps a free flight from p at velocity u, with t as the time already passed. The points up to
// and including the first contact are returned; those after it go into mAfterBounceTrajoryList,
// which is cleared here, so the two results belong together.
TrajctoryList BowlingEditor::GetTrajctoryPointOfBounce(mq::Vec3 p, mq::Vec3 u, float scalar, float t) {
    toolError(kName, fmt::format("scalarForce_{}", scalar));
    const mq::Vec3 start = p;
    const mq::Vec3 g = mq::Physics::gravity();
    const float dt = mq::Clock::kFixedStep;
    const float drag = _Ball ? _Ball->drag() : 0.f;
    TrajctoryList first;
    mAfterBounceTrajoryList.clear();
    int contacts = 0;
    for (int i = 0; i < kFlightSteps; ++i) {
        // Velocity is updated before position, with gravity added first and drag then taken from
        // the sum.
        u = (u + g * dt) - (u + g * dt) * drag * dt;
        t += dt;
        const mq::Vec3 next = p + u * dt;
        mq::DebugDraw::line(p, next, mq::DebugDraw::kGreen);
        // On a contact the ball is put at the end of the step, not at the point where the line met
        // the surface.
        if (linecastPast(p, next, _Ball.get())) {
            p = next;
            (contacts == 0 ? first : mAfterBounceTrajoryList).emplace_back(p, t);
            u.x += g.x * dt;
            u.z += g.z * dt;
            // The fall is turned into a smaller rise: -4 m/s becomes 1.54 m/s. The second contact
            // ends the stepped flight.
            u.y = (u.y + g.y * dt) * kContactBounce;
            if (++contacts == 2) break;
            continue;
        }
        p = next;
        (contacts == 0 ? first : mAfterBounceTrajoryList).emplace_back(p, t);
    }
    // The roll on along the ground; none for a flight that met nothing, nor at no speed.
    if (!mAfterBounceTrajoryList.empty() && scalar > 0) {
        // The roll follows the ground direction from the start of the flight to its last point;
        // height is removed before normalizing so that it stays level.
        mq::Vec3 along = mAfterBounceTrajoryList.back().pos - start;
        along.y = 0;
        along = mq::normalized(along);
        for (int i = 0; i < kExtensionSteps; ++i) {
            // Taken again on each pass, because adding a point may move the list's storage.
            const auto& last = mAfterBounceTrajoryList.back();
            const mq::Vec3 next = last.pos + along * kExtensionStep;
            // The radius is measured from the world's origin. From 80 m out along the line, the
            // next point at 85 m passes 82 and is not added.
            if (mq::magnitude(next) > kExtensionRadius) break;
            mAfterBounceTrajoryList.emplace_back(next, last.time + kExtensionStep / scalar);
        }
    }
    return first;
}

void BowlingEditor::BowlTestDelivery() {
    if (!_ReleasePoint || !_PitchPoint || !_WicketPos || !_Ball) {
        toolError(kName, "the release point, pitch point, stumps and ball are all needed");
        return;
    }
    const float speed = maths().GetActualSpeed(_SpeedInPer);
    if (speed <= 0) {
        toolError(kName, fmt::format("a speed of {} km/h bowls nothing", speed));
        return;
    }
    mBounceTrajoryList.clear();
    // Cleared for each delivery so that update() announces the predicted flight once more.
    mOnFakeBallForceApplyEventCalled = false;
    // Needed before the curves are set below, as the second one ends at mFinalPoint.
    GetFinalPoint();

    mq::Object& ball = _Ball->object();
    ball.setParent(nullptr, true);
    ball.setPosition(_ReleasePoint->position());
    ball.setLocalScale(mq::Vec3(1));
    // While the delivery lasts, update() sets the ball's position itself; physics must not move it
    // as well.
    _Ball->setKinematic(true);
    _Ball->setUseGravity(false);
    mTravelBall = true;
    _TimeCounter = _MainTimeCounter = 0;
    mBallFollowCounter = 0;

    if (_DeliveryCurve.size() >= 2 && _DeliveryCurve[0] && _DeliveryCurve[1]) {
        auto legOne = _DeliveryCurve[0]->anchors(), legTwo = _DeliveryCurve[1]->anchors();
        if (!legOne.empty()) {
            legOne.front()->object().setPosition(_ReleasePoint->position());
            legOne.back()->object().setPosition(_PitchPoint->position());
        }
        if (!legTwo.empty()) {
            legTwo.front()->object().setPosition(_PitchPoint->position());
            legTwo.back()->object().setPosition(mFinalPoint);
            if (legTwo.size() > 1) legTwo[1]->object().setLocalRotation(mq::euler(0, _SpinVal, 0));
        }
    }

    mActualSpeedVal = speed;
    // The order matters: this fills the delivery path, the push is read from its last segment, and
    // the free flight starts from its last point and time.
    SetBallPhysicsSimulation(speed);
    const float scalar = speed * _FakeForceMultiplier;
    const mq::Vec3 push = GetMaualForceVector(mBounceTrajoryList, scalar);
    mAfterBallManualForceTrajoryList.clear();
    mAfterBounceTrajoryList.clear();
    const auto& last = mBounceTrajoryList.back();
    mAfterBallManualForceTrajoryList = GetTrajctoryPointOfBounce(last.pos, push, scalar, last.time);
    toolLog(kName,
            fmt::format("bowled at {:.1f} km/h: legs of {:.3f} s and {:.3f} s, {} delivery points, {} after "
                        "the delivery, {} after the first contact",
                        speed, mTimeRequiredToReach_PitchMarker, mTimeRequiredToReach_Stumps, mBounceTrajoryList.size(),
                        mAfterBallManualForceTrajoryList.size(), mAfterBounceTrajoryList.size()));
    // Raised last, when the paths and times of the new delivery are complete.
    OnBallBowledEvent().raise();
}

void BowlingEditor::update() {
    if (mq::UiSystem::exists() && mq::UiSystem::current().keyDown(' ')) BowlTestDelivery();
    // mTravelBall is set only after BowlTestDelivery has checked the markers, which are
    // dereferenced below.
    if (!mTravelBall || !_Ball) return;
    const float dt = world().clock().deltaTime();
    _TimeCounter += dt;
    _MainTimeCounter += dt;
    const DeliveryMaths m = maths();
    // The markers are read every frame while the leg times stay as bowled, so moving a marker
    // during a delivery bends the path still to come.
    const mq::Vec3 r = _ReleasePoint->position(), p = _PitchPoint->position();
    const float t1 = mTimeRequiredToReach_PitchMarker, t2 = mTimeRequiredToReach_Stumps;
    mq::Object& ball = _Ball->object();
    // The elapsed time picks the leg: with t1 = 0.5, a count of 0.6 is 0.1 s into the second. The
    // clamp holds the ball at the final point when a frame overshoots the end.
    if (_TimeCounter < t1)
        ball.setPosition(m.GetPointAtTime(r, p, t1, _TimeCounter));
    else
        ball.setPosition(m.GetPointAtTime(p, mFinalPoint, t2, mq::clamp(_TimeCounter - t1, 0, t2)));
    // The ball travels towards falling z, so this is the first frame past the middle. The flight
    // is announced before the delivery ends, which gives listeners the path ahead of time.
    if (!mOnFakeBallForceApplyEventCalled && ball.position().z < 0) {
        mOnFakeBallForceApplyEventCalled = true;
        toolLog(kName, fmt::format("the ball passed z 0 at {:.3f} s", _MainTimeCounter));
        OnFakeBallForceApplyEvent().raise(mAfterBallManualForceTrajoryList, mAfterBounceTrajoryList, ball, _BowlerType,
                                          _MainTimeCounter);
    }
    if (_TimeCounter >= t1 + t2) {
        _TimeCounter = 0;
        ball.setPosition(mFinalPoint);
        mTravelBall = false;
        // The body is released before the push, since a kinematic body does not respond to forces.
        // The push is worked out as in BowlTestDelivery, so the real flight starts in the
        // direction of the predicted one.
        _Ball->setKinematic(false);
        _Ball->setUseGravity(true);
        _Ball->addForce(GetMaualForceVector(mBounceTrajoryList, mActualSpeedVal * _FakeForceMultiplier),
                        mq::ForceMode::Impulse);
        toolLog(kName, "the delivery ended: the ball flies free");
    }
}

void BowlingEditor::lateUpdate() { drawGizmos(); }

void BowlingEditor::drawGizmos() {
    mq::DebugDraw::sphere(mFinalPoint, kMarkerRadius, mq::DebugDraw::kWhite);
    if (_ReleasePoint && _PitchPoint && _WicketPos) {
        const mq::Vec3 r = _ReleasePoint->position(), p = _PitchPoint->position(), w = _WicketPos->position();
        const mq::Vec3 d = DeliveryMaths::bounceDirection(r, p);
        mq::DebugDraw::line(r, p, mq::DebugDraw::kRed);
        mq::DebugDraw::ray(p, d * kGreenRayLength, mq::DebugDraw::kGreen);
        const DeliveryMaths m = maths();
        // The preview adds angleBounceFactor, where GetFinalPoint passes 0 extra degrees, and its
        // ray is only as long as the distance to the stumps. The blue ray can therefore differ
        // from the bowled path.
        const float e = (mq::angle(d, kBack) + angleBounceFactor) * m.dip(p) - m.GetBounceAngel(p, _SpeedInPer);
        const mq::Vec3 preview = mq::euler(-e, _SpinVal, 0) * d * mq::distance(p, w);
        mq::DebugDraw::ray(p, preview, mq::DebugDraw::kBlue);
        // The view redraws when what it shows changes: its lines are logged then.
        if (!mPreviewLogged || e != mPreviewBounce) {
            mPreviewLogged = true;
            mPreviewBounce = e;
            toolLog(kName, fmt::format("finalBounce {}", e));
            toolLog(kName, fmt::format("Angle :- {}", mq::angle(preview, kBack)));
        }
    }
    // Yellow is the delivery itself, blue the free flight to its first contact, red what follows
    // that contact.
    drawPath(mBounceTrajoryList, mq::DebugDraw::kYellow);
    drawPath(mAfterBallManualForceTrajoryList, mq::DebugDraw::kBlue);
    drawPath(mAfterBounceTrajoryList, mq::DebugDraw::kRed);
}

void BowlingEditor::FillCurveTimeBySpeed(const mq::Vec3& release, const mq::Vec3& pitch, const mq::Vec3& final,
                                         float speedKmh) {
    const float one = mq::distance(release, pitch), two = mq::distance(pitch, final);
    // A speed or length of 0 would divide by zero; the earlier times are then kept.
    if (speedKmh <= 0 || one + two <= 0) return;
    const float total = (one + two) / (speedKmh * kKmh);
    mTimeList.assign(2, 0);
    // The time is shared by length: legs of 18 m and 2 m at 20 m/s take 1 s in all, split into 0.9
    // and 0.1. The second is the remainder, so the two add up to the total.
    mTimeList[0] = total * one / (one + two);
    mTimeList[1] = total - mTimeList[0];
}

// Samples the delivery curves one after another, each over its slot in mTimeList. A slot of 0
// gives only the curve's end point, and a missing curve ends the list with what has been gathered.
TrajctoryList BowlingEditor::GetBallTrajctory() const {
    TrajctoryList out;
    const float dt = world().clock().deltaTime() > 0 ? world().clock().deltaTime() : mq::Clock::kFixedStep;
    float counter = 0, time = 0;
    for (std::size_t j = 0; j < _DeliveryCurve.size() && j < mTimeList.size();) {
        if (static_cast<int>(out.size()) >= kCurveSamples) {
            toolError(kName, "OverFlow In GetBallTrajctory");
            break;
        }
        const float slot = mTimeList[j];
        const float u = slot > 0 ? counter / slot : 1.f;
        if (!_DeliveryCurve[j]) break;
        // Summed frame times rarely land exactly on 1, so 0.99 already counts as the end and the
        // exact end point is stored. Time does not advance here, so the next curve starts at the
        // same moment.
        if (u >= kCurveEnd) {
            out.emplace_back(_DeliveryCurve[j]->GetPointAt(1), time);
            counter = 0;
            ++j;
            continue;
        }
        out.emplace_back(_DeliveryCurve[j]->GetPointAt(u), time);
        counter += dt;
        time += dt;
    }
    return out;
}

// Angle 0 points along the right axis; the minus sign makes positive angles turn the opposite way
// round the up axis from angleAxis.
mq::Vec3 BowlingEditor::GetShotDirection(float angle) { return mq::angleAxis(-angle, mq::axis::up) * mq::axis::right; }

// Tilts the direction with a helper object: it is aimed along the direction, then turned about its
// own right axis, which is why the new rotation is multiplied on the right. The helper is left at
// the origin with that rotation; without one the direction comes back unchanged.
mq::Vec3 BowlingEditor::GetFinalShotDirection(const mq::Vec3& direction, float angle) {
    if (!emptyRotObject) return direction;
    emptyRotObject->setPosition(mq::Vec3(0));
    emptyRotObject->setRotation(mq::lookRotation(direction));
    emptyRotObject->setRotation(emptyRotObject->rotation() * mq::angleAxis(angle, mq::axis::right));
    return emptyRotObject->forward();
}

// The signed angle from forward to v around the axis, in radians; the axis should have length 1.
// With the axis along y and forward along z, right comes out as x, so v = (1, 0, 1) gives atan2(1,
// 1), about 0.785. The part of v along the axis has no effect.
float BowlingEditor::AngleOffAroundAxis(const mq::Vec3& v, const mq::Vec3& forward, const mq::Vec3& axis) {
    const mq::Vec3 right = glm::cross(axis, forward);
    const mq::Vec3 up = glm::cross(right, axis);
    return std::atan2(glm::dot(v, right), glm::dot(v, up));
}

} // namespace tools
