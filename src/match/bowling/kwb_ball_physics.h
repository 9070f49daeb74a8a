#pragma once
// The ball's own physics. The ball's body stays kinematic and this component moves it:
// every fixed step gravity and linear drag act through a semi-implicit Euler step, and
// the ball bounces off the ground plane, keeping a fraction of its vertical speed and
// losing some of its speed along the ground. The same step, run ahead, predicts a
// whole flight into one buffer of 1000 samples, with the indices of the first and
// second bounce, of the boundary crossing and of the last sample written.
//
// The buffer is made once and overwritten in place by every prediction: a list that
// holds its samples sees the next prediction's values, and samples past MAX_CHECKINDEX
// are left over from an earlier flight. Its indices are -1 for "none" (no sample was
// written, no bounce) and BOUNDRY_INDEX is kBufferSize (1000, one past the end) when
// the flight never crosses the rope: check an index with sampleAt() before reading.

#include "match/bowling/ball_path.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

namespace match {

class KWBBallPhysics : public mq::Component {
public:
    static constexpr int kBufferSize = 1000;
    /// Metres from the world origin (the centre of the field): the rope, and where a
    /// prediction stops.
    static constexpr float kBoundaryDistance = 82.f, kFarthestDistance = 100.f;
    /// At or below this squared speed (m²/s²) the ball is at rest.
    static constexpr float kRestSqrSpeed = 0.1f;

    /// Raised after every step with the velocity and the new position.
    using OnBallPhysicsUpdate = mq::StaticEvent<mq::Vec3, mq::Vec3>;
    static OnBallPhysicsUpdate OnBallPhysicsUpdateEvent;
    /// Raised at every ground contact of the moving ball (not of a prediction).
    mq::Event<> OnFakeGroundCollision;

    /// The prediction buffer: always kBufferSize samples.
    TrajctoryList _MainShotTrajctoryContainer;
    mq::Vec3 mVelocity{0};
    /// While true the ball is not moved.
    bool _IsKinematic = false;
    /// Metres: the height of the ball's centre when it touches the ground.
    float _Radius = 0.1f;
    /// 1/s: at a contact the speed along the ground is multiplied by (1 - friction * step).
    float _Friction = 0.2f;
    /// The fraction of vertical speed kept at a bounce.
    float _COR = 0.45f;
    /// 1/s: the standard drag, and the drag applied (changed by shots).
    float _Drag = 0.2f, _OrgDrag = 0.2f;
    /// Seconds: the length of a step and of a prediction's step.
    float mDelataTime;

    static int FIRST_BOUNCE_INDEX, SECOND_BOUNCE_INDEX, BOUNDRY_INDEX, MAX_CHECKINDEX;
    int Max_ChkIndex = 0;

    KWBBallPhysics();

    void SetDrag(float drag) { _OrgDrag = drag; }
    const mq::Vec3& Velocity() const { return mVelocity; }
    void Velocity(const mq::Vec3& v) { mVelocity = v; }

    /// One step: updates the velocity and returns the new position.
    mq::Vec3 CalculateNewPoswithDrag(mq::Vec3& velocity, const mq::Vec3& currpos_, const mq::Vec3& gravity,
                                     float drag) const;
    /// Distance of buffer sample `count` from the world origin; 0 outside the buffer.
    float GetDistance(int count) const;
    /// Predicts the flight from startPos; the first sample's time is startTime + one step.
    void GetBallTeajctory(const mq::Vec3& startPos, const mq::Vec3& Velocity, float startTime);
    /// The buffer's sample at an index, or null for -1, kBufferSize or any index
    /// outside the buffer.
    const TrajctoryContainer* sampleAt(int index) const;
    /// The last sample the latest prediction wrote, or null when it wrote none.
    const TrajctoryContainer* lastValidSample() const { return sampleAt(MAX_CHECKINDEX); }

    void onCreate() override;
    void fixedUpdate() override;
    void describe(mq::Fields& f) override;

private:
    /// The ground contact of one step: true when the new position touched the ground,
    /// which is then lifted to the contact height and the velocity bounced.
    bool bounce(mq::Vec3& velocity, mq::Vec3& position) const;
};

} // namespace match
