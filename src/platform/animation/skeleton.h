#pragma once
// Rigs and skeletons. A Rig is the data of a skeleton (bone names, parents and rest
// placement); a Skeleton is the component on a character's root whose bones are child
// objects, so that the skinned mesh reads the bones' world matrices and game code
// attaches the bat or the ball to a bone like to any object.
//
// The humanoid rig stands 1.8 m tall, faces +z with +x to its right, arms out along x.
// Every rest rotation is the identity and the left side mirrors the right across x = 0,
// which is what mirroring a pose relies on. Left bones end in "_l", right ones in "_r".

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

class AnimationClip;

enum class HumanBone : int {
    Pelvis,
    Spine,
    Chest,
    Neck,
    Head,
    ShoulderL,
    UpperArmL,
    LowerArmL,
    HandL,
    PropL,
    ShoulderR,
    UpperArmR,
    LowerArmR,
    HandR,
    PropR,
    UpperLegL,
    LowerLegL,
    FootL,
    UpperLegR,
    LowerLegR,
    FootR,
    Count
};
inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::Count);

/// The standard bone names, indexed by HumanBone. "prop_l" and "prop_r" are the points in
/// the palms where a bat handle or a ball is held.
inline constexpr std::array<std::string_view, kHumanBoneCount> kHumanBoneNames{
    "pelvis",      "spine",       "chest",       "neck",       "head",        "shoulder_l",  "upper_arm_l",
    "lower_arm_l", "hand_l",      "prop_l",      "shoulder_r", "upper_arm_r", "lower_arm_r", "hand_r",
    "prop_r",      "upper_leg_l", "lower_leg_l", "foot_l",     "upper_leg_r", "lower_leg_r", "foot_r"};

inline std::string_view boneName(HumanBone b) { return kHumanBoneNames[static_cast<int>(b)]; }
/// The name of the bone on the other side ("hand_l" for "hand_r"); the name itself for a middle bone.
std::string mirroredBoneName(std::string_view name);

struct RigBone {
    std::string name;
    /// Index of the parent bone, or -1 for a bone directly under the skeleton's root.
    int parent = -1;
    Vec3 position{0};
    Quat rotation = kIdentity;
};

struct Rig {
    /// Parents come before their children.
    std::vector<RigBone> bones;
    int find(std::string_view name) const;
    /// The humanoid of about twenty bones, scaled to a standing height in metres.
    static Rig humanoid(float height = 1.8f);
};

/// Local placement of every bone of a rig, relative to its parent.
struct RigPose {
    std::vector<Vec3> position;
    std::vector<Quat> rotation;

    RigPose() = default;
    explicit RigPose(const Rig& rig);
    /// Placements in the skeleton root's frame, parents first.
    void toRoot(const Rig& rig, std::vector<Vec3>& positions, std::vector<Quat>& rotations) const;
    Vec3 rootPosition(const Rig& rig, int bone) const;
};

/// Poses a rig from a clip at a time (bone tracks by the bone's name; other tracks are
/// ignored). With mirror, the left and right sides change places across x = 0.
void sampleRig(const AnimationClip& clip, const Rig& rig, float time, RigPose& pose, bool mirror = false);
/// Where a bone of the rig is, in the character's frame, at a time of a clip: contact,
/// pick-up and release points come from the clips this way instead of being typed twice.
Vec3 bonePositionAt(const AnimationClip& clip, const Rig& rig, std::string_view bone, float time, bool mirror = false);
/// Where a bone (by index) is and how it is turned in the character's frame at a time of a
/// clip: the values that sampleRig on a rest pose and then toRoot give, worked out along the
/// bones from the root to it alone.
void bonePlacementAt(const AnimationClip& clip, const Rig& rig, int bone, float time, bool mirror, Vec3& position,
                     Quat& rotation);

/// The bones of a character, as child objects of its root.
class Skeleton : public Component {
public:
    Skeleton() = default;
    /// A skeleton of these bone objects (in the rig's order); see build and bindExisting.
    Skeleton(Rig rig, std::vector<Ref<Object>> bones) : rig_(std::move(rig)), bones_(std::move(bones)) {}

    /// Creates the bone objects under `root` in the rig's rest pose and adds the Skeleton.
    static Skeleton& build(Object& root, const Rig& rig = Rig::humanoid());
    /// Adds a Skeleton to a root whose bone objects already exist (from a scene file),
    /// finding each bone by name; returns null and logs the missing names when some are absent.
    static Skeleton* bindExisting(Object& root, const Rig& rig = Rig::humanoid());

    const Rig& rig() const { return rig_; }
    int boneCount() const { return static_cast<int>(bones_.size()); }
    Object* bone(int index) const { return bones_.at(index).get(); }
    Object* bone(HumanBone b) const { return bone(static_cast<int>(b)); }
    Object* bone(std::string_view name) const;
    /// The rest placement of a bone relative to the skeleton's root (the inverse of the bind matrix).
    Mat4 restMatrix(int index) const;
    /// Puts every bone back in its rest placement.
    void resetToRest();

    /// Put on an object from a scene file: takes the bone objects of that name under it,
    /// and makes the missing ones in the rest pose.
    void onCreate() override;

private:
    Rig rig_;
    std::vector<Ref<Object>> bones_;
};

} // namespace mq
