// The input's angle rules and its event, shared by the swipe detector, the dial and the
// match screen's stroke buttons.
#include "match/batting/batsman_controller.h"
#include "match/batting/gesture_recognition.h"
#include "match/batting/grid_tables.h"
#include "match/batting/shot_input.h"

#include <cmath>

namespace match {

// The instance is built on the first call and lives until the program ends, so a handler stored in
// it by one part of the match is found by the others.
ShotInput& ShotInput::get() {
    static ShotInput input;
    return input;
}

mq::Vec2 BatsmanController::GetVectorFromAngel(float a) {
    return {std::cos(a * mq::kDeg2Rad), std::sin(a * mq::kDeg2Rad)};
}
// atan2 gives -180 to 180, and adding 360 to the negatives brings the result into 0 to 360. For
// example (0, -1) gives -90 and becomes 270.
float BatsmanController::GetAngelFromVector(float x, float y) {
    float a = std::atan2(y, x) * mq::kRad2Deg;
    return a < 0 ? a + 360 : a;
}
float BatsmanController::Get180AngelFromVector(float x, float y) { return std::atan2(y, x) * mq::kRad2Deg; }
// Mirrors left and right by negating x, which turns a into 180 - a and wraps it: 30 becomes 150,
// 200 becomes 340.
float BatsmanController::GetFilpAngle(float a) {
    mq::Vec2 v = GetVectorFromAngel(a);
    return GetAngelFromVector(-v.x, v.y);
}
bool BatsmanController::IsAngleAvailabe(float angle, float min, float max) {
    return ShotDataContainer::IsAngleAvailabe(angle, min, max);
}

GestureRecognition::OnSwipeDone& GestureRecognition::OnSwipeDoneEvent() {
    static OnSwipeDone event;
    return event;
}

void GestureRecognition::CbOnFireSwipeDoneEvent(float angle, bool isDefenceShot_) {
    OnSwipeDoneEvent().raise(angle, isDefenceShot_);
}

// Turns a screen direction into a field angle for the batting hand and camera. PRO flips x for a
// left-hander; BOWLER flips y for both hands and x for a right-hander, so a right-hander's (0, 1)
// there becomes (0, -1), or 270. Any other hand or mode gives 0, which is also a real angle.
float GestureRecognition::MirroredAngle(mq::Vec2 d, PlayerHandType hand, Constants::ControlModeType camera) {
    const bool left = hand == PlayerHandType::LEFT_HAND, right = hand == PlayerHandType::RIGHT_HAND;
    if (!left && !right) return 0;
    if (camera == Constants::ControlModeType::PRO) {
        if (left) d.x = -d.x;
    } else if (camera == Constants::ControlModeType::BOWLER) {
        d.y = -d.y;
        if (right) d.x = -d.x;
    } else {
        return 0;
    }
    return BatsmanController::GetAngelFromVector(d.x, d.y);
}

float GestureRecognition::Get360Angle(mq::Vec2 start, mq::Vec2 end, PlayerHandType playerHandType_) {
    mq::Vec2 d = end - start;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // When start and end coincide the length is zero, and dividing by it would put NaN into the
    // angle.
    if (len > 0) d /= len;
    return MirroredAngle(d, playerHandType_, Constants::GetCurrentControlModeType());
}

float GetShotRegion::Get360AngleFromVector(float x, float y) { return BatsmanController::GetAngelFromVector(x, y); }

// The sine goes into z and y stays 0, so the vector lies flat, matching GetPitchShotRegion, which
// reads x and z back.
mq::Vec3 GetShotRegion::GetVectorFromAngle(float a) {
    return {std::cos(a * mq::kDeg2Rad), 0, std::sin(a * mq::kDeg2Rad)};
}

PitchShotRegion GetShotRegion::GetPitchShotRegion(const mq::Vec3& direction) const {
    return GridTables::shared().GetPitchShotRegion(Get360AngleFromVector(direction.x, direction.z));
}

} // namespace match
