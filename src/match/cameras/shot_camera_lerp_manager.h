#pragma once
// Steers the shot rig after the bat has hit the ball. 0.1 s after the hit it places the
// camera at one of six tracks chosen from the ball's direction of travel (one set of
// points for grounded shots, one for lofted; a lofted shot straight back goes to a
// point pushed along the ball's direction), then every physics step it turns towards
// the ball and sets the field of view from the track's tuning row. A grounded ball that
// runs far moves the camera once to a high stadium point; a fielder going to catch a
// lofted ball brings the catch view.

#include "match/cameras/camera_tracks.h"
#include "match/engine/sub_state.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/record.h"

#include <string>
#include <vector>

namespace mq {
class Camera;
}

namespace match {

class KWBBallPhysics;

/// The six points of a set, one per track.
struct TrackPoints {
    mq::Ref<mq::Object> frontPos, backPos, frontLeftPos, frontRightPos, backLeftPos, backRightPos;
    /// The point of a track, or null (also for the tracks a set does not hold).
    mq::Object* at(Tracks track) const;
};

/// A tuning row of one track. Angles of view in degrees, distances in metres.
struct CameraValues {
    std::string name;
    Tracks track = Tracks::FRONT;
    float zoomMin = 10, zoomMax = 60, zoomTime = 10;
    float zoomLockInBallDistance = 50;
    float minZoomVal = 15;
    float cameraLerpSpeed = 10;
    bool followSmooth = true;
    MQ_RECORD(CameraValues, name, track, zoomMin, zoomMax, zoomTime, zoomLockInBallDistance, minZoomVal,
              cameraLerpSpeed, followSmooth)
};

/// The thresholds on the unit direction of travel that choose a track.
struct TrackThresholds {
    float frontShotval = 0.5f, frontLeft = -0.5f, frontRight = 0.5f, backLeft = -0.5f, backRight = 0.5f;
};

/// The track for a unit direction of travel.
Tracks ChooseShotTrack(const mq::Vec3& direction, const TrackThresholds& t);

class ShotCameraLerpManager : public mq::Component {
public:
    /// Seconds between the hit and the placement.
    static constexpr float kPlacementDelay = 0.1f;

    Tracks CamTrackPoint() const { return camTrackPoint; }
    Tracks LoftedCameraTrack() const { return loftedCameraTrack; }
    /// Once per shot, when the ball is beyond loftCamSwitchMaxDistance: the stadium point.
    void ChangeCameraInfirstBounce();

    // The match events the rig follows.
    void OnBallShoot(const mq::Vec3& force);
    void CbOnSubStateChanged(SubState previous, SubState current);
    void OnFielderGoingToCatch(const mq::Vec3& catchPosition, bool isCaught);

    /// The row for a track in the lofted or grounded table, or null.
    const CameraValues* Row(Tracks track, bool lofted) const;
    bool IsTracking() const { return startTrack; }
    bool IsCaught() const { return isBallCatught; }

    // Authored.
    mq::Ref<mq::Camera> camera;
    /// The ball (its integrator's object).
    mq::Ref<mq::Object> ballFollowPathRef;
    /// Marks the rig's home.
    mq::Ref<mq::Object> refPosCamera;
    TrackPoints groundTrackPoints, loftedTrackPoints;
    /// The lofted and the grounded tables (content/tables/cameras.json unless set).
    std::vector<CameraValues> cameraValues, groundedCameravalues;
    TrackThresholds thresholds;
    float camSwitchDelay = 1;
    float groundedMaxDistance = 65, groundedCameraMultiplier = 20, groundedCameraHeight = 20;
    float groundTrackStopDistance = 75;
    float normVec = 5;
    mq::Vec3 catchCamPosition{0, 6, 0};
    float defZoomTime = 0.8f;
    float ballYSpeed = 10;
    float loftCamSwitchFOV = 60, loftCamSwitchMaxDistance = 65;
    float fovZoomSpeed = 10;
    bool fovInCatch = true;
    mq::Vec3 frontCamPosition{0.29f, 12, 30};
    float frontShotScaler = 10;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void fixedUpdate() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task placeAfterHit();
    void placeGrounded(const mq::Vec3& direction);
    void placeLofted(const mq::Vec3& direction);
    void applyCatchView();
    void aim();
    void groundedZoom();
    void loftedZoom();
    void moveToStadiumPoint();
    mq::Vec3 ballPosition() const;
    mq::Vec3 ballVelocity() const;
    KWBBallPhysics* ballPhysics() const;

    bool startTrack = false;
    Tracks camTrackPoint = Tracks::FRONT_LEFT, loftedCameraTrack = Tracks::FRONT_LEFT;
    const CameraValues* camValue = nullptr;
    bool loftedShot = false;
    bool groundedCameraSwitch = false, isLoftShotChanged = false;
    bool isGoingToCatch = false, isBallCatught = false;
    mq::Vec3 catchPosition{0};
    float groundedDistance = 0;
    float fovVelocity = 0, camFOVVal = 0;
    mq::Vec3 ballInitialPos{0};
};

} // namespace match
