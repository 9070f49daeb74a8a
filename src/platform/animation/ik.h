#pragma once
// Inverse kinematics: a two-bone limb solver that keeps bone lengths, a head look-at,
// and posing a rig by targets (pelvis, hands, feet, head) so that clips are authored as
// a few placed targets and the elbows and knees are found, never typed.

#include "platform/animation/curve.h"
#include "platform/core/math.h"

#include <string>
#include <vector>

namespace mq {

class AnimationClip;
class Object;
struct Rig;
struct RigPose;

/// World rotations that bend a limb (upper bone at a, middle joint at b, end at c) so
/// that its end lands on the target, or points straight at it when out of reach. The
/// middle joint bends towards `hint` (a direction); the lengths |b - a| and |c - b| stay.
struct TwoBoneSolution {
    Quat upper, lower;
    Vec3 middle, end;
    bool reached = false;
};
TwoBoneSolution solveTwoBone(const Vec3& a, const Vec3& b, const Vec3& c, const Quat& upperRotation,
                             const Quat& lowerRotation, const Vec3& target, const Vec3& hint);

/// The same on objects, blended by weight (0 leaves the pose, 1 reaches). A rotation
/// given for the end (in world space) is blended in as well. The solve runs in the frame
/// of the character's root (an ancestor of the bones, usually the animator's object),
/// which keeps it right under a mirroring scale there; `hint` is in that frame.
void solveLimb(const Object& frame, Object& upper, Object& lower, Object& end, const Vec3& target, const Vec3& hint,
               float weight, const Quat* endRotation = nullptr);
/// Turns the neck and head (the head taking most of the turn) so that the head's +z looks
/// at the target, by at most `maxDegrees`, blended by weight.
void lookAt(const Object& frame, Object* neck, Object& head, const Vec3& target, float weight, float maxDegrees = 75);

/// Where a limb's end should be, in the character's frame.
struct LimbTarget {
    bool enabled = false;
    Vec3 position{0};
    /// The end bone's rotation in the character's frame, when it matters (a foot flat on
    /// the ground, the bat face).
    bool hasRotation = false;
    Quat rotation = kIdentity;
    /// The direction the elbow or knee bends towards; zero takes the natural one.
    Vec3 hint{0};
};

/// A key pose given by targets. Direct bone rotations apply first, then the pelvis, the
/// look-at and the limbs.
struct PoseTargets {
    struct BoneRotation {
        std::string bone;
        Quat local = kIdentity;
    };
    std::vector<BoneRotation> bones;
    bool hasPelvis = false;
    Vec3 pelvisPosition{0};
    Quat pelvisRotation = kIdentity;
    bool hasLookAt = false;
    Vec3 lookAtPoint{0};
    LimbTarget handL, handR, footL, footR;
};

/// Poses a humanoid rig (rest pose first) by its targets.
void poseByTargets(const Rig& rig, RigPose& pose, const PoseTargets& targets);
/// Keys every bone's rotation, and the pelvis position, of a pose at a time of a clip.
void addKeyPose(AnimationClip& clip, float time, const Rig& rig, const RigPose& pose,
                TangentMode mode = TangentMode::Smooth);

} // namespace mq
