/*
 * Moves the ball one fixed step at a time and predicts whole flights with the same two helpers,
 * CalculateNewPoswithDrag and then bounce, so that prediction and live motion agree while
 * velocity, drag and step are the same. The live step works on mVelocity and the object's
 * position; a prediction works on local copies and writes only the sample buffer and the indices.
 * The indices are static, so they describe the latest prediction by any instance, while each
 * instance has its own buffer.
 */
#include "match/bowling/kwb_ball_physics.h"

#include "platform/core/clock.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace match {

KWBBallPhysics::OnBallPhysicsUpdate KWBBallPhysics::OnBallPhysicsUpdateEvent;
int KWBBallPhysics::FIRST_BOUNCE_INDEX = -1;
int KWBBallPhysics::SECOND_BOUNCE_INDEX = -1;
int KWBBallPhysics::BOUNDRY_INDEX = -1;
int KWBBallPhysics::MAX_CHECKINDEX = -1;

KWBBallPhysics::KWBBallPhysics() : mDelataTime(mq::Clock::kFixedStep) {
    _MainShotTrajctoryContainer.reserve(kBufferSize);
    for (int i = 0; i < kBufferSize; ++i) _MainShotTrajctoryContainer.push_back(std::make_shared<TrajctoryContainer>());
}

// Replaces any drag set earlier through SetDrag with the authored one.
void KWBBallPhysics::onCreate() { _OrgDrag = _Drag; }

// The velocity is updated first and the new one moves the ball. With a step of 0.02 s and a drag
// of 0.2, keep is 0.996, so each step sheds 0.4% of the speed.
mq::Vec3 KWBBallPhysics::CalculateNewPoswithDrag(mq::Vec3& velocity, const mq::Vec3& currpos_, const mq::Vec3& gravity,
                                                 float drag) const {
    float keep = 1.f - mDelataTime * drag;
    velocity = keep * (velocity + gravity * mDelataTime);
    return currpos_ + mDelataTime * velocity;
}

// A ball falling at 10 m/s leaves at 4.5 m/s with the default _COR. A centre exactly at _Radius
// does not count as a contact.
bool KWBBallPhysics::bounce(mq::Vec3& velocity, mq::Vec3& position) const {
    if (position.y >= _Radius) return false;
    float alongGround = 1.f - _Friction * mDelataTime;
    velocity = {velocity.x * alongGround, -velocity.y * _COR, velocity.z * alongGround};
    position.y = _Radius;
    return true;
}

void KWBBallPhysics::fixedUpdate() {
    // The limit is on squared speed: 0.1 means about 0.32 m/s.
    if (_IsKinematic || mq::sqrMagnitude(mVelocity) <= kRestSqrSpeed) return;
    mq::Vec3 next = CalculateNewPoswithDrag(mVelocity, object().position(), mq::Physics::gravity(), _OrgDrag);
    bool touched = bounce(mVelocity, next);
    if (auto* body = get<mq::Rigidbody>()) {
        body->setKinematic(true);
        body->movePosition(next);
    } else {
        object().setPosition(next);
    }
    // Raised after the move and before the step event, so listeners find the velocity already
    // bounced, and a velocity they set here is the one the step event reports.
    if (touched) OnFakeGroundCollision();
    OnBallPhysicsUpdateEvent(mVelocity, next);
}

float KWBBallPhysics::GetDistance(int count) const {
    const auto* s = sampleAt(count);
    return s ? mq::magnitude(s->pos) : 0.f;
}

const TrajctoryContainer* KWBBallPhysics::sampleAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_MainShotTrajctoryContainer.size())) return nullptr;
    return _MainShotTrajctoryContainer[static_cast<std::size_t>(index)].get();
}

void KWBBallPhysics::GetBallTeajctory(const mq::Vec3& startPos, const mq::Vec3& Velocity, float startTime) {
    FIRST_BOUNCE_INDEX = SECOND_BOUNCE_INDEX = BOUNDRY_INDEX = MAX_CHECKINDEX = -1;
    mq::Vec3 position = startPos, velocity = Velocity;
    float time = startTime;
    const mq::Vec3 gravity = mq::Physics::gravity();
    int written = 0;
    if (mq::sqrMagnitude(velocity) > kRestSqrSpeed) {
        for (int i = 0; i < kBufferSize; ++i) {
            // Tests the previous position, so the first sample beyond the limit is still stored. A
            // start already beyond it writes nothing and leaves MAX_CHECKINDEX at -1.
            if (mq::magnitude(position) > kFarthestDistance) break;
            position = CalculateNewPoswithDrag(velocity, position, gravity, _OrgDrag);
            if (bounce(velocity, position)) {
                if (FIRST_BOUNCE_INDEX == -1)
                    FIRST_BOUNCE_INDEX = i;
                else if (SECOND_BOUNCE_INDEX == -1)
                    SECOND_BOUNCE_INDEX = i;
            }
            time += mDelataTime;
            auto& sample = *_MainShotTrajctoryContainer[static_cast<std::size_t>(i)];
            sample.pos = position;
            sample.time = time;
            written = i + 1;
            // The distance includes height, not just the length along the ground.
            if (BOUNDRY_INDEX == -1 && mq::magnitude(position) > kBoundaryDistance) BOUNDRY_INDEX = i;
            if (mq::sqrMagnitude(velocity) <= kRestSqrSpeed) break;
        }
        if (written == kBufferSize) mq::log::error("exit by count {}", mq::sqrMagnitude(velocity));
    }
    MAX_CHECKINDEX = written - 1;
    Max_ChkIndex = MAX_CHECKINDEX;
    if (BOUNDRY_INDEX == -1) BOUNDRY_INDEX = kBufferSize;
}

void KWBBallPhysics::describe(mq::Fields& f) {
    f("_Radius", _Radius);
    f("_Friction", _Friction);
    f("_COR", _COR);
    f("_Drag", _Drag);
}

} // namespace match
