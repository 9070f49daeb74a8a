#pragma once
// The test-bowling editor: Space bowls one test delivery from the release point to the
// pitch marker with the delivery's two-leg maths, the ball flies it, and the delivery
// path (yellow), the path after the delivery (blue) and the path after the first contact
// (red) are drawn. Its own tuning fields let bounce, speed and spin be tried without a match.

#include "foundation/game_enums.h"
#include "match/bowling/ball_path.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <vector>

namespace mq {
class Rigidbody;
class BezierCurve;
} // namespace mq
namespace match {
class BowlerDataScriptable;
}

namespace tools {

class BallPhysicsSimulation;
using match::TrajctoryContainer;
using TrajctoryList = std::vector<TrajctoryContainer>;

/// The delivery maths of the editor, apart from the scene: every input is a value.
struct DeliveryMaths {
    /// The length range of the tuning asset.
    float lengthZStart = -8.374f, lengthZEnd = 1.67f;
    /// The type's older record: km/h and bounce factors.
    float minSpeed = 0, maxSpeed = 0, minBounceFactor = 0, maxBounceFactor = 0;
    float bounceDip = 0.37f;
    /// Sideways turn after the bounce, degrees about the vertical.
    float spin = 0;
    /// Gravity's y, m/s^2.
    float gravity = -9.81f;

    /// Degrees of bounce for a pitch point and a speed setting 0..100.
    float GetBounceAngel(const mq::Vec3& pitch, float speedPercent) const;
    /// km/h for a speed setting 0..100.
    float GetActualSpeed(float speedPercent) const;
    /// The dip factor at a pitch point: 0 at z -4 and behind, the whole bounceDip from z 1.64.
    float dip(const mq::Vec3& pitch) const;
    /// The unit direction from release to pitch, reflected about the up axis.
    static mq::Vec3 bounceDirection(const mq::Vec3& release, const mq::Vec3& pitch);
    /// Where the delivery ends; `extraDegrees` is added to the angle (the preview's), and
    /// `bounce` receives the bounce elevation e used.
    mq::Vec3 GetFinalPoint(const mq::Vec3& release, const mq::Vec3& pitch, const mq::Vec3& stumps, float speedPercent,
                           float extraDegrees, float* bounce = nullptr) const;
    /// The point at time t of the leg from a to b in total time legTime; b when legTime is 0 or less.
    mq::Vec3 GetPointAtTime(const mq::Vec3& a, const mq::Vec3& b, float legTime, float t) const;
    /// The leg sampled every `step` seconds below legTime, then b at legTime; only b when
    /// legTime is 0 or less. A step of 0 or less samples at the fixed physics step.
    TrajctoryList CalculateTrajectory(const mq::Vec3& a, const mq::Vec3& b, float legTime, float step) const;
};

class BowlingEditor : public mq::Component {
public:
    static constexpr const char* kName = "BowlingEditor";
    /// Raised when a test delivery has been set up.
    static mq::StaticEvent<>& OnBallBowledEvent();
    /// Raised once a delivery as the ball passes z = 0: the path after the delivery, the path
    /// after the first contact, the ball, its type and the time since release.
    static mq::StaticEvent<const TrajctoryList&, const TrajctoryList&, mq::Object&, BowlerType, float>&
    OnFakeBallForceApplyEvent();

    mq::Ref<mq::Object> _ReleasePoint, _PitchPoint, _WicketPos;
    mq::Ref<mq::Rigidbody> _Ball;
    std::vector<mq::Ref<mq::BezierCurve>> _DeliveryCurve;
    /// The tuning asset; the shipped one when unset.
    const match::BowlerDataScriptable* _BowlerDataScriptable = nullptr;
    mq::Ref<BallPhysicsSimulation> _BallPhysicsSimulation;
    BowlerType _BowlerType = BowlerType::FAST;
    /// Speed setting 0..100 of the type's range.
    float _SpeedInPer = 50;
    float _SpinVal = 0;
    float _BounceDip = 0.37f;
    /// Degrees added in the drawn preview only.
    float angleBounceFactor = 3;
    float _FakeForceMultiplier = 1;
    mq::Ref<mq::Object> emptyRotObject;

    mq::Object* ReleasePoint() const { return _ReleasePoint.get(); }
    mq::Object* PitchPoint() const { return _PitchPoint.get(); }
    const TrajctoryList& AfterBounceTrajoryList() const { return mAfterBounceTrajoryList; }
    const TrajctoryList& DeliveryPath() const { return mBounceTrajoryList; }
    const TrajctoryList& AfterDeliveryPath() const { return mAfterBallManualForceTrajoryList; }
    bool InFlight() const { return mTravelBall; }
    float LegTime1() const { return mTimeRequiredToReach_PitchMarker; }
    float LegTime2() const { return mTimeRequiredToReach_Stumps; }

    /// The editor's maths with the scene's tuning.
    DeliveryMaths maths() const;
    mq::Vec3 GetFinalPoint();
    /// Bowls the test delivery (the Space key); refused with a log line at a speed of 0 or less.
    void BowlTestDelivery();
    void SetBallPhysicsSimulation(float speedKmh);
    static mq::Vec3 GetMaualForceVector(const TrajctoryList& path, float scalar);
    /// The flight after the delivery up to its first contact; the rest goes to AfterBounceTrajoryList.
    TrajctoryList GetTrajctoryPointOfBounce(mq::Vec3 p, mq::Vec3 u, float scalar, float t);

    // Helpers that nothing calls.
    void BowlBall() {}
    void FillCurveTimeBySpeed(const mq::Vec3& release, const mq::Vec3& pitch, const mq::Vec3& final, float speedKmh);
    TrajctoryList GetBallTrajctory() const;
    static float GetFinalFakeForce(float speed, float multiplier) { return speed * multiplier; }
    static mq::Vec3 GetShotDirection(float angle);
    mq::Vec3 GetFinalShotDirection(const mq::Vec3& direction, float angle);
    static float AngleOffAroundAxis(const mq::Vec3& v, const mq::Vec3& forward, const mq::Vec3& axis);
    static mq::Vec3 GetYZeroVector(mq::Vec3 v) { return {v.x, 0, v.z}; }

    void onStart() override;
    void update() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

private:
    const match::BowlerDataScriptable& asset() const;
    /// The scene-view drawing, each frame.
    void drawGizmos();

    TrajctoryList mBounceTrajoryList, mAfterBallManualForceTrajoryList, mAfterBounceTrajoryList;
    std::vector<float> mTimeList;
    mq::Vec3 mFinalPoint{0};
    float mTimeRequiredToReach_PitchMarker = 0, mTimeRequiredToReach_Stumps = 0;
    float mActualSpeedVal = 0;
    float _TimeCounter = 0, _MainTimeCounter = 0;
    bool mTravelBall = false, mOnFakeBallForceApplyEventCalled = false;
    int mBallFollowCounter = 0, mMaxFakeBallFollowCounter = 2;
    /// The preview angle last written to the log.
    bool mPreviewLogged = false;
    float mPreviewBounce = 0;
};

} // namespace tools
