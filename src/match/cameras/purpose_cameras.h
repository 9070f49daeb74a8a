#pragma once
// The five purpose cameras inside the rigs: the bowling camera over the run-up and the
// delivery, the shot-played camera that follows a hit ball from a point of the shot's
// region, the edge camera for inside and outside edges, the collect camera that frames
// the fielder who picks the ball up, and the throw camera that follows the throw back.
// Each is a physical camera (zoom by focal length) that eases its zoom and its turn
// towards a target every frame while it follows; their drivers
// (purpose_camera_drivers.h) decide when each plays, and switch camera components
// directly.

#include "foundation/game_utils.h"
#include "match/cameras/camera_feeds.h"
#include "match/engine/sub_state.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/record.h"

#include <optional>
#include <string>
#include <vector>

namespace mq {
class Camera;
}

namespace match {

/// The shared motion of a following camera: zoom and turn progress that grow with their
/// speeds every frame, a focal range and a target.
struct FollowMotion {
    float zoomProgress = 0, rotationProgress = 0;
    bool following = false;
    void reset() { *this = {}; }
    /// Advances both progress values by speed × dt (clamped to 0..1).
    void advance(float zoomSpeed, float rotateSpeed, float dt);
};

/// Tuning of the bowling camera (focal lengths in millimetres).
struct Camera_BowlingData {
    float zoomSpeed_StartBowling = 0.35f, rotateSpeed_StartBowling = 0.3f;
    float minFocalLength_StartBowling = 70, maxFocalLength_StartBowling = 95;
    mq::Vec3 targetRotOffset_StartBowling{0};
    float zoomSpeed_Throw = 1.2f, rotateSpeed_Throw = 1.0f, maxFocalLength_Throw = 120;
    mq::Vec3 targetRotOffset_Throw{0};
    float zoomSpeed_Lbw = 1, rotateSpeed_Lbw = 1;
    /// After the hit, until the cut: the lens widens to this and pans after the ball at this rate (1/s).
    float focalLength_HitBall = 40, followSpeed_HitBall = 9;
};

struct Camera_CollectData {
    float zoomSpeed = 0.6f, rotateSpeed = 1.5f;
    mq::Vec2 focalLength{45, 70};
    mq::Vec3 rotationOffset{0};
    float maxAngle = 60, leftOffset = 0, leftFov = 50, rightOffset = 0, rightFov = 50, rayLength = 40;
    /// The angle in degrees of the fielder's left (or right) side, plus its offset.
    static float CalculateAngle(const mq::Object& target, float offset, bool left);
    /// The horizontal unit direction of an angle in degrees.
    static mq::Vec3 CalculateDirection(float angle);
    static mq::Vec3 CalculateFov(bool add, float fov, float delta);
};

struct Camera_EdgesData {
    float zoomSpeed = 0.8f, rotateSpeed = 2;
    mq::Vec2 focalLength{35, 60};
    /// The longest lens on the keeper's gloves as they take the ball (millimetres).
    float keeperFocalLength = 110;
};

struct Camera_ThrowData {
    bool useAutomatic = true;
    float zoomSpeed = 0.6f, rotateSpeed = 2;
    mq::Vec2 focalLength{40, 60};
    float maxAngle = 70;
};

/// Tuning of one shot-played track point.
struct Camera_ShotPlayedData {
    std::string name;
    EasingType easingType_Zoom = EasingType::EaseInSine, easingType_Rotate = EasingType::EaseInSine;
    std::vector<float> targetRotationOffset;
    float minFocalLength = 50, maxFocalLength = 200;
    bool useBallSpeed = true;
    float zoomSpeed = 0.2f, rotateSpeed = 0.2f;
    /// How far from the ball towards the rope ahead of it the camera aims and keeps in its
    /// picture (0 the ball, 1 the rope), and the height in metres of the point it takes on the
    /// rope: the picture holds the ball and the ground it runs into, and the rope and the
    /// stands once it nears them.
    float ropeLead = 0;
    float ropeAimHeight = 1;
    MQ_RECORD(Camera_ShotPlayedData, name, easingType_Zoom, easingType_Rotate, targetRotationOffset, minFocalLength,
              maxFocalLength, useBallSpeed, zoomSpeed, rotateSpeed, ropeLead, ropeAimHeight)
};

/// A point that the shot-played camera may stand at for a region.
struct TrackPoint {
    int trackPointIndex = 0;
    bool isSelected = false;
    /// The name of its tuning in the table's trackPointData list.
    std::string trackPointData;
    std::string trackPointDataPath;
    MQ_RECORD(TrackPoint, trackPointIndex, isSelected, trackPointData, trackPointDataPath)
};

struct CameraSet {
    /// A shot region's name ("R0".."R7").
    std::string shotRegionId;
    std::vector<TrackPoint> trackPoints_GroundShot, trackPoints_LoftedShot;
    MQ_RECORD(CameraSet, shotRegionId, trackPoints_GroundShot, trackPoints_LoftedShot)
};

struct CameraSets {
    std::vector<CameraSet> data;
    MQ_RECORD(CameraSets, data)
};

/// The development tool's copy of the camera sets, in the application data folder.
struct CameraSetDataIO {
    static void SaveData(const CameraSets& sets);
    static CameraSets LoadData();
    /// The file, under the application data folder.
    static std::string FilePath();
};

/// The shot region of a horizontal direction: eight sectors of 45 degrees, R0 straight
/// down the ground past the bowler, counting round through the off side.
std::string PitchShotRegionName(const mq::Vec3& direction);

class Camera_Bowling : public mq::Component {
public:
    void StartBowling();
    void ThrowBall();
    void OnLbwAppeal();
    /// One step after the hit: the lens widens and pans after the ball, as an operator
    /// follows it until the director cuts to the shot cameras.
    void FollowHitBall(const mq::Object& ball);
    void ResetBowlingCamera();
    /// After the hit: off after waitTime unless the keeper takes the ball.
    mq::Task DisableBowlingCamera(float waitTime);
    void OnFielderCollecting() { canRotate = false; }

    Camera_BowlingData camera_BowlingData;
    mq::Ref<mq::Camera> bowlingCamera;
    mq::Ref<mq::Object> bowlingCameraTransform;
    mq::Ref<mq::Object> targetRot_StartBowling, targetRot_Throw;
    bool canRotate = true;

    void onCreate() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    void step(float& zoom, float& rotation, float zoomSpeed, float rotateSpeed, mq::Object* target,
              const mq::Vec3& offset, float fromFocal, float toFocal, bool remember);
    float startZoom = 0, startRotation = 0, throwZoom = 0, throwRotation = 0, lbwZoom = 0, lbwRotation = 0;
    float focalLengthBeforeBallThrow = 70;
    mq::Quat originalRot = mq::kIdentity;
    mq::Vec3 originalPos{0};
};

class Camera_ShotPlayed : public mq::Component {
public:
    void PlayCamera(mq::Object* target, const mq::Vec3& destination, float speed, bool isLoftedShot);
    void ResetCamera();
    bool IsFollowingTarget() const { return motion.following; }
    void OnFielderCollecting() { motion.following = false; }
    const TrackPoint* CurrentTrackPoint() const { return hasTrackPoint ? &currentTrackPoint : nullptr; }

    /// The control point of a lofted shot's curve; only the developers' view sets it.
    mq::Vec3 LoftedPoint{0};
    std::string shotRegion;
    bool useSelectiveTrackPoints = false;
    mq::Ref<mq::Camera> shotPlayedCamera;
    mq::Ref<mq::Object> shotPlayedTransform;
    /// The points, in the order the sets' indices count.
    std::vector<mq::Ref<mq::Object>> trackPointTransforms;
    CameraSets cameraSets;
    std::vector<Camera_ShotPlayedData> trackPointData;

    void onCreate() override;
    void onEnable() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

private:
    const Camera_ShotPlayedData& data() const;
    FollowMotion motion;
    float targetSpeed = 0;
    mq::Ref<mq::Object> target;
    mq::Vec3 targetDestination{0};
    /// Where the ball's line crosses the rope, at the tuning's height.
    mq::Vec3 ropePoint{0};
    TrackPoint currentTrackPoint;
    bool hasTrackPoint = false;
};

class Camera_Edges : public mq::Component {
public:
    void PlayCamera(mq::Object* target, EdgeKind kind);
    /// Follows the target from one of its points.
    void PlayCameraFrom(mq::Object* target, mq::Object* point);
    /// Frames the keeper's take from one of its points: it follows his glove, its lens closing
    /// on it as the ball comes, never so far that the ball leaves the picture; a ball that
    /// beats the gloves it follows on from there.
    void PlayKeeperTake(mq::Object* glove, mq::Object* ball, mq::Object* point);
    /// Of all its points, inside and outside, the nearest to a place.
    mq::Object* NearestTrackPoint(const mq::Vec3& to) const;
    mq::Object* GetRandomTrackPoint(const std::vector<mq::Ref<mq::Object>>& points) const;
    void ResetCamera();
    bool IsFollowingTarget() const { return motion.following; }
    void OnFielderCollecting() { motion.following = false; }

    mq::Ref<mq::Camera> edgeCamera;
    Camera_EdgesData camera_EdgesData;
    std::vector<mq::Ref<mq::Object>> trackPoints_InsideEdge, trackPoints_OutsideEdge;

    void onCreate() override;
    void onEnable() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

private:
    FollowMotion motion;
    mq::Ref<mq::Object> target;
    /// In the keeper's take: the ball, kept in the picture, how far it was from his gloves a
    /// frame ago, and whether it has come into them.
    mq::Ref<mq::Object> ball;
    float ballFromGloves = 0;
    bool reachedGloves = false, beaten = false;
    /// Metres from the gloves: a ball nearer has been taken; one further and going away has
    /// beaten them.
    static constexpr float kInTheGloves = 0.6f, kBeatenBy = 1.5f;
    /// How fast (1/s) the lens opens out after a ball that has beaten the keeper.
    static constexpr float kOpenOutRate = 5;
};

class Camera_Collect : public mq::Component {
public:
    void PlayCamera(mq::Object* fielder);
    void ResetCamera();
    bool IsLookingAtTarget() const { return motion.following; }
    void OnFielderCollecting() { motion.following = false; }
    mq::Object* CurrentTrackPoint() const { return currentTrackPoint.get(); }

    Camera_CollectData camera_CollectData;
    mq::Ref<mq::Camera> collectCamera;
    mq::Ref<mq::Object> collectCameraTransform;
    std::vector<mq::Ref<mq::Object>> trackPoints;

    void onCreate() override;
    void onEnable() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

private:
    FollowMotion motion;
    mq::Ref<mq::Object> target, currentTrackPoint;
    std::vector<mq::Ref<mq::Object>> trackPointsInRange;
};

class Camera_Throw : public mq::Component {
public:
    /// Follows the thrown ball. Told where the throw is aimed, it stands behind the man who takes
    /// it, high up and looking down the line of the throw, and keeps the ball and his hands in
    /// the picture until the ball is in them. Its choice draws no random numbers.
    void PlayCamera(mq::Object* target, mq::Object* fielder, const mq::Vec3* aimedAt = nullptr);
    void ResetCamera();
    bool IsLookingAtTarget() const { return motion.following; }
    void OnWicketKeeperCollect() { motion.following = false; }

    mq::Ref<Camera_Collect> camera_Collect;
    Camera_ThrowData camera_ThrowData;
    mq::Ref<mq::Camera> throwCamera;
    mq::Ref<mq::Object> throwCameraTransform;
    std::vector<mq::Ref<mq::Object>> trackPoints;

    void onCreate() override;
    void onEnable() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

private:
    mq::Object* pointDownTheThrow(const mq::Object& fielder, const mq::Vec3& aimedAt) const;
    mq::Object* pointFacing(const mq::Object& fielder) const;

    FollowMotion motion;
    mq::Ref<mq::Object> target;
    std::optional<mq::Vec3> aimed;
};

} // namespace match
