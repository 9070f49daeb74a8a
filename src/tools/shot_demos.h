#pragma once
// Demonstration rigs for shots and ball flights: DemoShotScript launches a ball with a
// swipe beside its predicted flight; the shot-camera rig (DemoBallMovement,
// Camera_ShotPlayedDebug, TrackPointDebug) tries the hit-ball camera without a match;
// FovTest draws the fielder-collect camera's viewing angles.

#include "match/bowling/ball_path.h"
#include "match/cameras/purpose_cameras.h"
#include "platform/core/component.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"

#include <optional>
#include <vector>

namespace mq {
class Collider;
class Template;
class ImmediateGui;
} // namespace mq

namespace tools {

using match::Camera_CollectData;
using match::Camera_ShotPlayed;
using match::TrajctoryContainer;

class DemoShotScript : public mq::Component {
public:
    static constexpr const char* kName = "DemoShotScript";
    mq::Vec2 startPos{0}, endPos{0};
    /// The ball launched, as a template.
    const mq::Template* ballTemplate = nullptr;
    float force = 22;
    float loft = 0.5f;
    std::vector<TrajctoryContainer> trajatoryArray;
    mq::Ref<mq::Object> _CurrBall;
    float tempTimer = 0;
    std::vector<mq::Vec3> tempSegemnts;
    mq::LayerMask _TrajctoryLayerMask = mq::kAllLayers;
    int segmentCount = 20;
    float segmentScale = 10;

    mq::Collider* hitObject() const { return _hitObject.get(); }
    /// Launches along a unit direction of the screen (its y is the world's z).
    void Fireball(const mq::Vec2& direction);
    /// The segment prediction of a launch velocity: points about segmentScale apart along the
    /// flight, turned back by what they meet.
    std::vector<mq::Vec3> simulatePath(const mq::Vec3& velocity);
    /// The first contact, every tenth step after it and the second contact.
    std::vector<TrajctoryContainer> GetTrajctoryPointWithBounce(mq::Vec3 p, mq::Vec3 u);
    /// The stretch of a flight at a catchable height before it lands on "Ground".
    std::vector<TrajctoryContainer> GetCatchTrajctory(const std::vector<TrajctoryContainer>& path,
                                                      const mq::Vec3& launch, const mq::Vec3& velocity);
    static mq::Vec3 GetPhysicsTrajPointByyTime(float t, const mq::Vec3& u, const mq::Vec3& p);
    /// The time at a point between two samples, by its distance from the first.
    static float GetTimeBeetWeenTwoPoint(const TrajctoryContainer& a, const TrajctoryContainer& b,
                                         const mq::Vec3& point);
    /// Where the flight from the launch comes down through the catching height between two samples.
    static std::optional<TrajctoryContainer> GetMiddlePointOfTwoTrajPoint(const TrajctoryContainer& from,
                                                                          const TrajctoryContainer& to,
                                                                          const mq::Vec3& launch,
                                                                          const mq::Vec3& velocity);

    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

private:
    mq::Ref<mq::Collider> _hitObject;
    std::optional<mq::RaycastHit> mBallTrajHit;
};

class DemoBallMovement : public mq::Component {
public:
    /// Progress a second along the shot.
    float ballSpeed_Debug = 0.5f;
    mq::Ref<mq::Object> ball_Debug, ballDestination_Debug;
    bool isLoftedShot = false;
    mq::Ref<Camera_ShotPlayed> camera_ShotPlayed;
    float moveProgress = 0;

    bool IsLoftedShot() const { return isLoftedShot; }
    /// Where the ball is at a progress: along the line, or the curve through the lofted point.
    static mq::Vec3 pointAt(float progress, bool lofted, const mq::Vec3& loftedPoint, const mq::Vec3& destination);

    void onCreate() override;
    void update() override;
    void describe(mq::Fields& f) override;
};

class Camera_ShotPlayedDebug : public mq::Component {
public:
    static constexpr const char* kName = "Camera_ShotPlayedDebug";
    bool canRenderGizmos = true;
    float ballSpeed_Debug = 0.5f;
    mq::Ref<mq::Object> ball_Debug, ballDestination_Debug;
    float controlPointOffset = 20, targetDestinationHeight = 25, targetDestinationRadius = 60,
          targetDestinationRotation = 30;
    mq::Ref<mq::Camera> shotPlayedCamera;
    mq::Ref<Camera_ShotPlayed> camera_ShotPlayed;
    mq::Ref<DemoBallMovement> demoBallMovement;

    bool CanRenderGizmos() const { return canRenderGizmos; }
    void PlayCamera();
    void ResetCamera();

    void onCreate() override;
    void update() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

private:
    mq::Ref<mq::ImmediateGui> gui_;
};

class TrackPointDebug : public mq::Component {
public:
    float trackPointPosition = 60, trackPointRotation = 0;
    mq::Ref<Camera_ShotPlayedDebug> camera_ShotPlayedDebug;

    void onStart() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;
};

class FovTest : public mq::Component {
public:
    Camera_CollectData camera_CollectData;

    void lateUpdate() override;
    void describe(mq::Fields& f) override;
};

} // namespace tools
