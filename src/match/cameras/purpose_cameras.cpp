#include "match/cameras/purpose_cameras.h"

#include "match/batting/grid_tables.h"
#include "match/cameras/camera_tuning.h"
#include "match/engine/ftue_lessons.h"
#include "match/engine/state_machine.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/scene/assets.h"
#include "platform/storage/data_folder.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

MQ_RECORD_IMPL(match::CameraSets)

namespace match {

namespace {
float smoothStep(float from, float to, float t) {
    t = mq::clamp01(t);
    t = t * t * (3 - 2 * t);
    return from + (to - from) * t;
}

float dt(const mq::Component& c) { return c.world().clock().deltaTime(); }

/// The bowling camera's clock: the game's, except while the tutorial holds the game for a
/// lesson, when the view goes on settling on the striker in real time rather than waiting,
/// wide, with him small at the far end.
float bowlingDt(const mq::Component& c) {
    const mq::Clock& clock = c.world().clock();
    return FtueLessons::inTutorialMode() && clock.timeScale() == 0 ? clock.realDeltaTime() : clock.deltaTime();
}

/// Each purpose camera starts switched off; its driver switches it on.
void startOff(mq::Ref<mq::Camera>& camera) {
    if (camera) camera->setEnabled(false);
}

/// Metres above the ground at which the throw camera centres the man who takes a throw: about
/// his waist, so that he shows whole, from the stumps at his feet to his raised hands.
constexpr float kTakerHeight = 1.0f;

/// Whether the ball's result is set: the ball is then put away, out of sight far above the
/// ground, and a camera that followed it holds its picture instead of turning up after it.
bool ballPutAway(SubState s) { return s == SubState::INGAME_SetBallResult; }

/// Fraction of the picture's width and height kept between a followed ball and its edge.
constexpr float kInViewMargin = 0.06f;

/// The longest lens, between `shortest` and `longest` millimetres, with which the camera as it
/// is turned keeps a point in its picture, a margin inside the edges. A point behind the
/// camera asks for the shortest.
float lensKeeping(const mq::Camera& camera, const mq::Vec3& point, float shortest, float longest) {
    const mq::Object& eye = camera.object();
    const mq::Vec3 local = glm::inverse(eye.rotation()) * (point - eye.position());
    if (local.z <= camera.nearClip) return shortest;
    const float off = std::max(std::fabs(local.y), std::fabs(local.x) / camera.aspect()) / local.z;
    const float tanHalf = off / (1 - 2 * kInViewMargin);
    if (tanHalf <= mq::kEpsilon) return longest;
    return mq::clamp(camera.sensorHeight / (2 * tanHalf), shortest, longest);
}

/// Where a ball leaving `from` along the ground's direction `heading` crosses a circle of
/// `radius` round the middle; from outside it, the nearest point of the circle on that line.
mq::Vec3 crossingOf(const mq::Vec3& from, const mq::Vec3& heading, float radius) {
    mq::Vec2 p(from.x, from.z), d(heading.x, heading.z);
    const float length = glm::length(d);
    if (length <= mq::kEpsilon) return {from.x, 0, from.z};
    d /= length;
    const float b = glm::dot(p, d), c = glm::dot(p, p) - radius * radius;
    const float t = b * b - c >= 0 ? -b + std::sqrt(b * b - c) : -b;
    const mq::Vec2 at = p + d * std::max(t, 0.f);
    return {at.x, 0, at.y};
}

/// The authored list of points: the children of one object, in order.
void pointList(mq::Fields& f, const char* name, std::vector<mq::Ref<mq::Object>>& out) {
    mq::Ref<mq::Object> parent;
    f(name, parent);
    if (!parent) return;
    out.clear();
    for (auto* child : parent->children()) out.emplace_back(child);
}
} // namespace

void FollowMotion::advance(float zoomSpeed, float rotateSpeed, float step) {
    zoomProgress = mq::clamp01(zoomProgress + zoomSpeed * step);
    rotationProgress = mq::clamp01(rotationProgress + rotateSpeed * step);
}

float Camera_CollectData::CalculateAngle(const mq::Object& target, float offset, bool left) {
    const mq::Vec3 r = target.right();
    const float a = left ? std::atan2(-r.x, -r.z) : std::atan2(r.x, r.z);
    return a * mq::kRad2Deg + offset;
}

mq::Vec3 Camera_CollectData::CalculateDirection(float angle) {
    return {std::sin(angle * mq::kDeg2Rad), 0, std::cos(angle * mq::kDeg2Rad)};
}

mq::Vec3 Camera_CollectData::CalculateFov(bool add, float fov, float delta) {
    return CalculateDirection(add ? fov + delta : fov - delta);
}

std::string PitchShotRegionName(const mq::Vec3& direction) {
    static const GridTables tables =
        GridTables::load(mq::Assets::shared().root() / "tables" / "batting" / "grid_tables.json");
    float angle = std::atan2(direction.z, direction.x) * mq::kRad2Deg;
    if (angle < 0) angle += 360;
    return std::string(mq::enumName(tables.GetPitchShotRegion(angle)));
}

std::string CameraSetDataIO::FilePath() {
    return (mq::DataFolder::path() / "Scripts" / "Camera" / "Shot Played" / "Data" / "CameraSetData.json").string();
}

void CameraSetDataIO::SaveData(const CameraSets& sets) {
    if (!mq::DataFolder::isOpen()) return;
    const std::filesystem::path file = FilePath();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file);
    out << mq::toJsonText(sets, true);
    if (!out) mq::log::warn("Camera sets: cannot write {}", file.string());
}

CameraSets CameraSetDataIO::LoadData() {
    CameraSets sets;
    std::ifstream in(FilePath());
    if (!in) return sets;
    std::stringstream text;
    text << in.rdbuf();
    if (!mq::fromJsonText(text.str(), sets)) {
        mq::log::warn("Camera sets: {} does not read", FilePath());
        return {};
    }
    return sets;
}

// The bowling camera.

void Camera_Bowling::onCreate() {
    if (!bowlingCameraTransform) bowlingCameraTransform = &object();
    originalPos = bowlingCameraTransform->localPosition();
    originalRot = bowlingCameraTransform->localRotation();
    focalLengthBeforeBallThrow = camera_BowlingData.minFocalLength_StartBowling;
}

void Camera_Bowling::step(float& zoom, float& rotation, float zoomSpeed, float rotateSpeed, mq::Object* target,
                          const mq::Vec3& offset, float fromFocal, float toFocal, bool remember) {
    const float step = bowlingDt(*this);
    zoom = mq::clamp01(zoom + zoomSpeed * step);
    const float focal = smoothStep(fromFocal, toFocal, zoom);
    if (bowlingCamera) bowlingCamera->setFocalLength(focal);
    if (remember) focalLengthBeforeBallThrow = focal;
    rotation = mq::clamp01(rotation + rotateSpeed * step);
    if (!target || !bowlingCameraTransform) return;
    const mq::Vec3 own = object().position();
    const mq::Vec3 t = target->position();
    const mq::Vec3 dir{0, t.y + offset.y - own.y, t.z + offset.z - own.z};
    bowlingCameraTransform->setRotation(mq::slerp(bowlingCameraTransform->rotation(), mq::lookRotation(dir), rotation));
}

void Camera_Bowling::StartBowling() {
    if (!canRotate) return;
    const auto& d = camera_BowlingData;
    step(startZoom, startRotation, d.zoomSpeed_StartBowling, d.rotateSpeed_StartBowling, targetRot_StartBowling.get(),
         d.targetRotOffset_StartBowling, d.minFocalLength_StartBowling, d.maxFocalLength_StartBowling, true);
}

void Camera_Bowling::ThrowBall() {
    if (!canRotate) return;
    const auto& d = camera_BowlingData;
    step(throwZoom, throwRotation, d.zoomSpeed_Throw, d.rotateSpeed_Throw, targetRot_Throw.get(),
         d.targetRotOffset_Throw, focalLengthBeforeBallThrow, d.maxFocalLength_Throw, false);
}

void Camera_Bowling::OnLbwAppeal() {
    const auto& d = camera_BowlingData;
    const float step = bowlingDt(*this);
    lbwZoom = mq::clamp01(lbwZoom + d.zoomSpeed_Lbw * step);
    lbwRotation = mq::clamp01(lbwRotation + d.rotateSpeed_Lbw * step);
    if (bowlingCamera)
        bowlingCamera->setFocalLength(smoothStep(bowlingCamera->focalLength(), d.minFocalLength_StartBowling, lbwZoom));
    if (!bowlingCameraTransform) return;
    mq::Object* parent = bowlingCameraTransform->parent();
    const mq::Quat start = parent ? parent->rotation() * originalRot : originalRot;
    bowlingCameraTransform->setRotation(mq::slerp(bowlingCameraTransform->rotation(), start, lbwRotation));
}

void Camera_Bowling::FollowHitBall(const mq::Object& ball) {
    if (!bowlingCameraTransform) return;
    const auto& d = camera_BowlingData;
    const float rate = mq::clamp01(d.followSpeed_HitBall * bowlingDt(*this));
    if (bowlingCamera)
        bowlingCamera->setFocalLength(mq::lerp(bowlingCamera->focalLength(), d.focalLength_HitBall, rate));
    const mq::Quat look = mq::lookRotation(ball.position() - bowlingCameraTransform->position());
    bowlingCameraTransform->setRotation(mq::slerp(bowlingCameraTransform->rotation(), look, rate));
}

void Camera_Bowling::ResetBowlingCamera() {
    startZoom = startRotation = throwZoom = throwRotation = lbwZoom = lbwRotation = 0;
    if (bowlingCamera) {
        bowlingCamera->setFocalLength(camera_BowlingData.minFocalLength_StartBowling);
        bowlingCamera->setEnabled(true);
    }
    if (bowlingCameraTransform) {
        bowlingCameraTransform->setLocalPosition(originalPos);
        bowlingCameraTransform->setLocalRotation(originalRot);
    }
    canRotate = true;
}

mq::Task Camera_Bowling::DisableBowlingCamera(float waitTime) {
    mq::Ref<Camera_Bowling> self(this);
    auto decided = [] { return CameraFeeds::KeeperCheckDone(); };
    co_await mq::until(decided);
    if (CameraFeeds::KeeperCollecting()) co_return;
    co_await mq::seconds(waitTime);
    if (self && self->bowlingCamera) self->bowlingCamera->setEnabled(false);
}

void Camera_Bowling::onEnable() {
    listen(CameraFeeds::OnFielderCollecting(), [this] { OnFielderCollecting(); });
}

void Camera_Bowling::describe(mq::Fields& f) {
    auto& d = camera_BowlingData;
    f("zoomSpeed_StartBowling", d.zoomSpeed_StartBowling);
    f("rotateSpeed_StartBowling", d.rotateSpeed_StartBowling);
    f("minFocalLength_StartBowling", d.minFocalLength_StartBowling);
    f("maxFocalLength_StartBowling", d.maxFocalLength_StartBowling);
    f("targetRotOffset_StartBowling", d.targetRotOffset_StartBowling);
    f("zoomSpeed_Throw", d.zoomSpeed_Throw);
    f("rotateSpeed_Throw", d.rotateSpeed_Throw);
    f("maxFocalLength_Throw", d.maxFocalLength_Throw);
    f("targetRotOffset_Throw", d.targetRotOffset_Throw);
    f("zoomSpeed_Lbw", d.zoomSpeed_Lbw);
    f("rotateSpeed_Lbw", d.rotateSpeed_Lbw);
    f("focalLength_HitBall", d.focalLength_HitBall);
    f("followSpeed_HitBall", d.followSpeed_HitBall);
    f("bowlingCamera", bowlingCamera);
    f("bowlingCameraTransform", bowlingCameraTransform);
    f("targetRot_StartBowling", targetRot_StartBowling);
    f("targetRot_Throw", targetRot_Throw);
}

// The shot-played camera.

void Camera_ShotPlayed::onCreate() {
    if (!shotPlayedTransform) shotPlayedTransform = &object();
    if (cameraSets.data.empty()) {
        const CameraTuning& tuning = CameraTuning::shared();
        cameraSets = tuning.shotPlayed.cameraSets;
        trackPointData = tuning.shotPlayed.trackPointData;
    }
    startOff(shotPlayedCamera);
}

const Camera_ShotPlayedData& Camera_ShotPlayed::data() const {
    static const Camera_ShotPlayedData defaults;
    for (const auto& d : trackPointData)
        if (d.name == currentTrackPoint.trackPointData) return d;
    return defaults;
}

void Camera_ShotPlayed::PlayCamera(mq::Object* target_, const mq::Vec3& destination, float speed, bool isLoftedShot) {
    target = target_;
    targetDestination = destination;
    targetSpeed = speed;
    shotRegion = PitchShotRegionName(mq::normalized(destination));
    mq::Random& random = world().random();
    for (const auto& set : cameraSets.data) {
        if (set.shotRegionId != shotRegion) continue;
        const auto& list = isLoftedShot ? set.trackPoints_LoftedShot : set.trackPoints_GroundShot;
        if (list.empty()) continue;
        const TrackPoint* picked = nullptr;
        if (!useSelectiveTrackPoints) {
            picked = &list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
        } else {
            std::vector<const TrackPoint*> selected;
            for (const auto& p : list)
                if (p.isSelected) selected.push_back(&p);
            if (selected.empty()) continue;
            picked = selected[static_cast<std::size_t>(random.range(0, static_cast<int>(selected.size())))];
        }
        const auto index = static_cast<std::size_t>(picked->trackPointIndex);
        if (picked->trackPointIndex < 0 || index >= trackPointTransforms.size() || !trackPointTransforms[index]) {
            mq::log::error("Camera_ShotPlayed: region {} names track point {}, which the scene lacks", shotRegion,
                           picked->trackPointIndex);
            continue;
        }
        currentTrackPoint = *picked;
        hasTrackPoint = true;
        motion.reset();
        ropePoint = crossingOf(target ? target->position() : mq::Vec3(0), destination, GroundGeometry::shared().rope);
        ropePoint.y = data().ropeAimHeight;
        shotPlayedTransform->setPosition(trackPointTransforms[index]->position());
        if (target) shotPlayedTransform->lookAt(target->position());
        if (shotPlayedCamera) shotPlayedCamera->setFocalLength(data().minFocalLength);
        motion.following = true;
    }
}

void Camera_ShotPlayed::ResetCamera() { motion.reset(); }

void Camera_ShotPlayed::lateUpdate() {
    if (!motion.following || !target || !shotPlayedTransform) return;
    const Camera_ShotPlayedData& d = data();
    motion.advance(d.useBallSpeed ? targetSpeed : d.zoomSpeed, d.useBallSpeed ? targetSpeed : d.rotateSpeed, dt(*this));
    // Aimed between the ball and the ground ahead of it towards the rope, so that the ball is
    // followed to the rope, the catch or the stands with the fielder chasing it in the picture.
    const mq::Vec3 ball = target->position();
    const mq::Vec3 ahead = ball + (ropePoint - ball) * d.ropeLead;
    const mq::Vec3 eye = shotPlayedTransform->position();
    const mq::Vec3 toBall = mq::normalized(ball - eye);
    mq::Vec3 aim = toBall;
    if (d.ropeLead > 0 && shotPlayedCamera) {
        // Turned halfway from the ball to the point ahead, never so far that the ball leaves the
        // widest picture.
        const mq::Vec3 toAhead = mq::normalized(ahead - eye);
        const float apart = std::acos(mq::clamp(glm::dot(toBall, toAhead), -1.f, 1.f));
        const float widest =
            std::atan(shotPlayedCamera->sensorHeight / (2 * d.minFocalLength)) * (1 - 2 * kInViewMargin) * 0.8f;
        const float turn = std::min(apart * 0.5f, widest);
        if (apart > mq::kEpsilon) {
            const mq::Vec3 across = mq::normalized(toAhead - glm::dot(toAhead, toBall) * toBall);
            aim = std::cos(turn) * toBall + std::sin(turn) * across;
        }
    }
    const mq::Quat look = mq::lookRotation(aim);
    shotPlayedTransform->setRotation(
        mq::slerp(shotPlayedTransform->rotation(), look,
                  Easing::GetLerpPercentage(motion.rotationProgress, static_cast<int>(d.easingType_Rotate))));
    if (!shotPlayedCamera) return;
    // The lens closes in on the ball and the ground ahead of it as the ball goes, never so far
    // that the ball leaves the picture; the rope and the stands come in as the ball nears them.
    float lens = mq::lerp(d.minFocalLength, d.maxFocalLength,
                          Easing::GetLerpPercentage(motion.zoomProgress, static_cast<int>(d.easingType_Zoom)));
    lens = lensKeeping(*shotPlayedCamera, ball, d.minFocalLength, lens);
    if (d.ropeLead > 0) lens = lensKeeping(*shotPlayedCamera, ahead, d.minFocalLength, lens);
    shotPlayedCamera->setFocalLength(lens);
}

void Camera_ShotPlayed::onEnable() {
    listen(CameraFeeds::OnFielderCollecting(), [this] { OnFielderCollecting(); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState current) {
        if (current == SubState::INGAME_DRS && shotPlayedCamera) shotPlayedCamera->setEnabled(false);
        if (ballPutAway(current)) motion.following = false;
    });
}

void Camera_ShotPlayed::describe(mq::Fields& f) {
    f("useSelectiveTrackPoints", useSelectiveTrackPoints);
    f("shotPlayedCamera", shotPlayedCamera);
    f("shotPlayedTransform", shotPlayedTransform);
    pointList(f, "trackPointTransforms", trackPointTransforms);
}

// The edge camera.

void Camera_Edges::onCreate() { startOff(edgeCamera); }

mq::Object* Camera_Edges::GetRandomTrackPoint(const std::vector<mq::Ref<mq::Object>>& points) const {
    if (points.empty()) return nullptr;
    return points[static_cast<std::size_t>(world().random().range(0, static_cast<int>(points.size())))].get();
}

void Camera_Edges::PlayCamera(mq::Object* target_, EdgeKind kind) {
    PlayCameraFrom(
        target_, GetRandomTrackPoint(kind == EdgeKind::OutsideEdge ? trackPoints_OutsideEdge : trackPoints_InsideEdge));
}

mq::Object* Camera_Edges::NearestTrackPoint(const mq::Vec3& to) const {
    mq::Object* nearest = nullptr;
    for (const auto* list : {&trackPoints_InsideEdge, &trackPoints_OutsideEdge})
        for (const auto& point : *list)
            if (point && (!nearest || mq::distance(point->position(), to) < mq::distance(nearest->position(), to)))
                nearest = point.get();
    return nearest;
}

void Camera_Edges::PlayCameraFrom(mq::Object* target_, mq::Object* point) {
    if (!point) return;
    target = target_;
    ball = nullptr;
    beaten = false;
    motion.reset();
    object().setPosition(point->position());
    if (target) object().lookAt(target->position());
    if (edgeCamera) {
        edgeCamera->setFocalLength(camera_EdgesData.focalLength.x);
        edgeCamera->setEnabled(true);
    }
    motion.following = true;
}

void Camera_Edges::PlayKeeperTake(mq::Object* glove, mq::Object* ball_, mq::Object* point) {
    PlayCameraFrom(glove, point);
    ball = ball_;
    ballFromGloves = std::numeric_limits<float>::max();
    reachedGloves = false;
    if (edgeCamera && ball)
        edgeCamera->setFocalLength(lensKeeping(*edgeCamera, ball->position(), camera_EdgesData.focalLength.x,
                                               camera_EdgesData.keeperFocalLength));
}

void Camera_Edges::ResetCamera() {
    motion.reset();
    ball = nullptr;
    beaten = false;
}

void Camera_Edges::lateUpdate() {
    if (!motion.following || !target) return;
    const auto& d = camera_EdgesData;
    motion.advance(d.zoomSpeed, d.rotateSpeed, dt(*this));
    if (ball) {
        // A ball that beats the keeper's gloves and runs on away from them is followed instead:
        // the picture goes with it, not with the man who dived for it.
        const float apart = mq::distance(ball->position(), target->position());
        reachedGloves = reachedGloves || apart < kInTheGloves;
        if (!reachedGloves && apart > kBeatenBy && apart > ballFromGloves) {
            target = ball;
            ball = nullptr;
            beaten = true;
        }
        ballFromGloves = apart;
    }
    const mq::Quat look = mq::lookRotation(target->position() - object().position());
    object().setRotation(mq::slerp(object().rotation(), look, motion.rotationProgress));
    if (!edgeCamera) return;
    // On the keeper's gloves the lens closes as the ball comes to them; on an edge it zooms
    // after the ball. Neither loses the ball while the turn catches up.
    // A ball that has beaten the keeper is seen as the lens opens out, running away from him into the field.
    const float lens = ball ? d.keeperFocalLength
                       : beaten
                           ? mq::lerp(edgeCamera->focalLength(), d.focalLength.x, mq::clamp01(kOpenOutRate * dt(*this)))
                           : mq::lerp(d.focalLength.x, d.focalLength.y, motion.zoomProgress);
    const mq::Object& kept = ball ? *ball : *target;
    edgeCamera->setFocalLength(lensKeeping(*edgeCamera, kept.position(), d.focalLength.x, lens));
}

void Camera_Edges::onEnable() {
    listen(CameraFeeds::OnFielderCollecting(), [this] { OnFielderCollecting(); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState current) {
        if (current == SubState::INGAME_DRS && edgeCamera) edgeCamera->setEnabled(false);
        if (ballPutAway(current)) motion.following = false;
    });
}

void Camera_Edges::describe(mq::Fields& f) {
    f("edgeCamera", edgeCamera);
    f("zoomSpeed", camera_EdgesData.zoomSpeed);
    f("rotateSpeed", camera_EdgesData.rotateSpeed);
    f("focalRange", camera_EdgesData.focalLength);
    f("keeperFocalLength", camera_EdgesData.keeperFocalLength);
    pointList(f, "trackPoints_InsideEdge", trackPoints_InsideEdge);
    pointList(f, "trackPoints_OutsideEdge", trackPoints_OutsideEdge);
}

// The collect camera.

void Camera_Collect::onCreate() {
    if (!collectCameraTransform) collectCameraTransform = &object();
    startOff(collectCamera);
}

void Camera_Collect::PlayCamera(mq::Object* fielder) {
    trackPointsInRange.clear();
    target = fielder;
    if (!fielder) return;
    const auto& d = camera_CollectData;
    const mq::Vec3 left =
        Camera_CollectData::CalculateDirection(Camera_CollectData::CalculateAngle(*fielder, d.leftOffset, true));
    const mq::Vec3 right =
        Camera_CollectData::CalculateDirection(Camera_CollectData::CalculateAngle(*fielder, d.rightOffset, false));
    const mq::Vec3 at = fielder->position();
    mq::Object* farthest = nullptr;
    float farthestDistance = -1;
    for (const auto& point : trackPoints) {
        if (!point) continue;
        mq::Vec3 u = point->position() - at;
        u.y = 0;
        u = mq::normalized(u);
        if (mq::angle(u, left) < d.leftFov || mq::angle(u, right) < d.rightFov) {
            trackPointsInRange.push_back(point);
            const float dist = mq::distance(point->position(), at);
            if (dist > farthestDistance) {
                farthestDistance = dist;
                farthest = point.get();
            }
        }
    }
    if (farthest)
        currentTrackPoint = farthest;
    else if (!currentTrackPoint && !trackPoints.empty())
        currentTrackPoint = trackPoints.front();
    if (!currentTrackPoint) return;
    motion.reset();
    object().setPosition(currentTrackPoint->position());
    const mq::Vec3 look = at - collectCameraTransform->position() + d.rotationOffset;
    collectCameraTransform->setRotation(mq::lookRotation(look));
    if (collectCamera) collectCamera->setFocalLength(d.focalLength.x);
    motion.following = true;
}

void Camera_Collect::ResetCamera() { motion.reset(); }

void Camera_Collect::lateUpdate() {
    if (!motion.following || !target) return;
    const auto& d = camera_CollectData;
    motion.advance(d.zoomSpeed, d.rotateSpeed, dt(*this));
    const mq::Vec3 look = target->position() - collectCameraTransform->position() + d.rotationOffset;
    collectCameraTransform->setRotation(
        mq::slerp(collectCameraTransform->rotation(), mq::lookRotation(look), motion.rotationProgress));
    if (!collectCamera) return;
    // The lens closes on him only as far as keeps the ball coming to him in the picture.
    const float lens = mq::lerp(d.focalLength.x, d.focalLength.y, motion.zoomProgress);
    const mq::Object* ball = CameraFeeds::Ball(world());
    collectCamera->setFocalLength(ball ? lensKeeping(*collectCamera, ball->position(), d.focalLength.x, lens) : lens);
}

void Camera_Collect::onEnable() {
    listen(CameraFeeds::OnFielderCollecting(), [this] { OnFielderCollecting(); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState current) {
        if (current == SubState::INGAME_DRS && collectCamera) collectCamera->setEnabled(false);
        if (ballPutAway(current)) motion.following = false;
    });
}

void Camera_Collect::describe(mq::Fields& f) {
    auto& d = camera_CollectData;
    f("zoomSpeed", d.zoomSpeed);
    f("rotateSpeed", d.rotateSpeed);
    f("focalRange", d.focalLength);
    f("rotationOffset", d.rotationOffset);
    f("maxAngle", d.maxAngle);
    f("leftOffset", d.leftOffset);
    f("leftFov", d.leftFov);
    f("rightOffset", d.rightOffset);
    f("rightFov", d.rightFov);
    f("rayLength", d.rayLength);
    f("collectCamera", collectCamera);
    f("collectCameraTransform", collectCameraTransform);
    pointList(f, "trackPoints", trackPoints);
}

// The throw camera.

void Camera_Throw::onCreate() {
    if (!throwCameraTransform) throwCameraTransform = &object();
    startOff(throwCamera);
}

void Camera_Throw::PlayCamera(mq::Object* target_, mq::Object* fielder, const mq::Vec3* aimedAt) {
    target = target_;
    aimed = aimedAt ? std::optional<mq::Vec3>(*aimedAt) : std::nullopt;
    const auto& d = camera_ThrowData;
    if (d.useAutomatic && fielder) {
        if (mq::Object* point = aimed ? pointDownTheThrow(*fielder, *aimed) : pointFacing(*fielder))
            object().setPosition(point->position());
    }
    motion.reset();
    if (target) throwCameraTransform->lookAt(target->position());
    if (throwCamera) throwCamera->setFocalLength(d.focalLength.x);
    motion.following = true;
}

mq::Object* Camera_Throw::pointDownTheThrow(const mq::Object& fielder, const mq::Vec3& aimedAt) const {
    // Seen from where the throw is aimed, the point farthest round from the thrower stands behind
    // the man who takes it and looks down the line of the throw: the thrower, the ball in the air
    // and the taker all lie within a few degrees of each other in its picture.
    mq::Vec3 toThrower = fielder.position() - aimedAt;
    toThrower.y = 0;
    mq::Object* best = nullptr;
    float bestAngle = -1;
    for (const auto& point : trackPoints) {
        if (!point) continue;
        mq::Vec3 u = point->position() - aimedAt;
        u.y = 0;
        const float a = mq::angle(u, toThrower);
        if (a > bestAngle) {
            bestAngle = a;
            best = point.get();
        }
    }
    return best;
}

mq::Object* Camera_Throw::pointFacing(const mq::Object& fielder) const {
    // With no aim known, the point most nearly ahead of the thrower, where the ball is going.
    const mq::Vec3 forward = fielder.forward();
    mq::Object* best = nullptr;
    float bestAngle = camera_ThrowData.maxAngle;
    for (const auto& point : trackPoints) {
        if (!point) continue;
        const float a = mq::angle(point->position() - fielder.position(), forward);
        if (!best || a < bestAngle) {
            bestAngle = a;
            best = point.get();
        }
    }
    return best;
}

void Camera_Throw::ResetCamera() {
    motion.reset();
    if (throwCamera) throwCamera->setEnabled(false);
}

void Camera_Throw::lateUpdate() {
    if (!motion.following || !target) return;
    const auto& d = camera_ThrowData;
    motion.advance(d.zoomSpeed, d.rotateSpeed, dt(*this));
    // Turning onto the man who takes the throw, in the middle of the picture and clear of the
    // score bar, with the ball coming to him from above.
    const mq::Vec3 ball = target->position();
    const mq::Vec3 lookAt = aimed ? mq::Vec3(aimed->x, kTakerHeight, aimed->z) : ball;
    const mq::Quat look = mq::lookRotation(lookAt - throwCameraTransform->position());
    throwCameraTransform->setRotation(mq::slerp(throwCameraTransform->rotation(), look, motion.rotationProgress));
    if (!throwCamera) return;
    // Closing on him as the ball comes, never so far that the ball leaves the picture.
    const float lens = mq::lerp(d.focalLength.x, d.focalLength.y, motion.zoomProgress);
    throwCamera->setFocalLength(lensKeeping(*throwCamera, ball, d.focalLength.x, lens));
}

void Camera_Throw::onEnable() {
    listen(CameraFeeds::OnWicketKeeperCollect(), [this] { OnWicketKeeperCollect(); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState current) {
        if (current == SubState::INGAME_DRS && throwCamera) throwCamera->setEnabled(false);
        if (ballPutAway(current)) motion.following = false;
    });
}

void Camera_Throw::describe(mq::Fields& f) {
    auto& d = camera_ThrowData;
    f("useAutomatic", d.useAutomatic);
    f("zoomSpeed", d.zoomSpeed);
    f("rotateSpeed", d.rotateSpeed);
    f("focalRange", d.focalLength);
    f("maxAngle", d.maxAngle);
    f("camera_Collect", camera_Collect);
    f("throwCamera", throwCamera);
    f("throwCameraTransform", throwCameraTransform);
    pointList(f, "trackPoints", trackPoints);
}

} // namespace match
