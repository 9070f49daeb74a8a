/*
 * Builds and samples bone hierarchies, both as plain data and as objects in a world. A Rig holds
 * the rest placement of bones relative to their parents, a RigPose holds a changeable copy of it,
 * and toRoot chains that copy into placements relative to the root. Clips are sampled onto a rig
 * by bone name, with no objects involved. A Skeleton ties a rig to objects, made or found by name,
 * in the rig's bone order. That order must put parents before children, since the walks over the
 * bones go through once and look back at the parent.
 */
#include "platform/animation/skeleton.h"

#include "platform/animation/clip.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

#include <cstdint>

namespace mq {

namespace {
bool endsWith(std::string_view s, std::string_view tail) {
    // The length is compared first because the subtraction would wrap around for a name shorter
    // than the tail.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
/// The last name of a path ("pelvis/spine" gives "spine").
std::string_view leafName(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
Vec3 mirrorPosition(const Vec3& p) { return {-p.x, p.y, p.z}; }
// Reflection in x keeps turns about x and reverses those about y and z: 30 degrees about y becomes
// -30.
Quat mirrorRotation(const Quat& q) { return Quat(q.w, q.x, -q.y, -q.z); }
} // namespace

// "hand_l" gives "hand_r" and the other way round, so applying it twice gives the name back. A
// name without such an ending, like "pelvis", is its own mirror image.
std::string mirroredBoneName(std::string_view name) {
    std::string out(name);
    if (endsWith(name, "_l"))
        out.back() = 'r';
    else if (endsWith(name, "_r"))
        out.back() = 'l';
    return out;
}

// Returns the first bone of that name, or -1. It is a linear search, so code that asks often
// should keep the index.
int Rig::find(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

// Lays out a figure standing on y = 0 with its arms straight out along x. At 1.8 m the head bone
// sits at 0.98 + 0.12 + 0.2 + 0.2 + 0.1 = 1.6 and the feet at 0.98 - 0.05 - 0.45 - 0.41 = 0.07.
Rig Rig::humanoid(float height) {
    // Offsets of each bone from its parent for a 1.8 m figure; one side is written and
    // the other mirrored from it.
    struct Segment {
        HumanBone bone;
        HumanBone parent;
        Vec3 offset;
    };
    // Count is no bone, so it can stand for "no parent"; put turns it into -1.
    constexpr HumanBone kRoot = HumanBone::Count;
    const Segment middle[] = {
        {HumanBone::Pelvis, kRoot, {0, 0.98f, 0}},
        {HumanBone::Spine, HumanBone::Pelvis, {0, 0.12f, 0}},
        {HumanBone::Chest, HumanBone::Spine, {0, 0.2f, 0}},
        {HumanBone::Neck, HumanBone::Chest, {0, 0.2f, 0}},
        {HumanBone::Head, HumanBone::Neck, {0, 0.1f, 0.01f}},
    };
    const Segment right[] = {
        {HumanBone::ShoulderR, HumanBone::Chest, {0.05f, 0.15f, 0}},
        {HumanBone::UpperArmR, HumanBone::ShoulderR, {0.13f, 0, 0}},
        {HumanBone::LowerArmR, HumanBone::UpperArmR, {0.28f, 0, 0}},
        {HumanBone::HandR, HumanBone::LowerArmR, {0.25f, 0, 0}},
        {HumanBone::PropR, HumanBone::HandR, {0.08f, 0, 0}},
        {HumanBone::UpperLegR, HumanBone::Pelvis, {0.1f, -0.05f, 0}},
        {HumanBone::LowerLegR, HumanBone::UpperLegR, {0, -0.45f, 0}},
        {HumanBone::FootR, HumanBone::LowerLegR, {0, -0.41f, 0}},
    };
    // Middle bones come back unchanged, which lets the same call map parents: the left shoulder
    // still hangs from the chest, the left hand from the left lower arm.
    auto leftOf = [](HumanBone b) {
        switch (b) {
        case HumanBone::ShoulderR:
            return HumanBone::ShoulderL;
        case HumanBone::UpperArmR:
            return HumanBone::UpperArmL;
        case HumanBone::LowerArmR:
            return HumanBone::LowerArmL;
        case HumanBone::HandR:
            return HumanBone::HandL;
        case HumanBone::PropR:
            return HumanBone::PropL;
        case HumanBone::UpperLegR:
            return HumanBone::UpperLegL;
        case HumanBone::LowerLegR:
            return HumanBone::LowerLegL;
        case HumanBone::FootR:
            return HumanBone::FootL;
        default:
            return b;
        }
    };
    // Only offsets scale with the height: at 0.9 m the factor is 0.5 and the pelvis rests at 0.49.
    float scale = height / 1.8f;
    Rig rig;
    rig.bones.resize(kHumanBoneCount);
    auto put = [&](HumanBone b, HumanBone parent, const Vec3& offset) {
        // A bone's index is its enum value, so the parent's value can be stored as an index
        // directly.
        auto& bone = rig.bones[static_cast<int>(b)];
        bone.name = std::string(boneName(b));
        bone.parent = parent == kRoot ? -1 : static_cast<int>(parent);
        bone.position = offset * scale;
    };
    for (auto& s : middle) put(s.bone, s.parent, s.offset);
    for (auto& s : right) {
        put(s.bone, s.parent, s.offset);
        put(leftOf(s.bone), leftOf(s.parent), mirrorPosition(s.offset));
    }
    return rig;
}

RigPose::RigPose(const Rig& rig) {
    position.reserve(rig.bones.size());
    rotation.reserve(rig.bones.size());
    for (auto& b : rig.bones) {
        position.push_back(b.position);
        rotation.push_back(b.rotation);
    }
}

// One pass is enough because a parent's result is ready before its children need it. With a parent
// at (0, 1, 0) turned 90 degrees about z, a child offset of (1, 0, 0) lands at (0, 2, 0). The
// output vectors are resized here and can be reused between calls.
void RigPose::toRoot(const Rig& rig, std::vector<Vec3>& positions, std::vector<Quat>& rotations) const {
    positions.resize(rig.bones.size());
    rotations.resize(rig.bones.size());
    for (std::size_t i = 0; i < rig.bones.size(); ++i) {
        int p = rig.bones[i].parent;
        if (p < 0) {
            positions[i] = position[i];
            rotations[i] = rotation[i];
        } else {
            positions[i] = positions[p] + rotations[p] * position[i];
            rotations[i] = rotations[p] * rotation[i];
        }
    }
}

// Works out the whole rig to answer for one bone. An index outside the rig, -1 included, makes
// at() throw.
Vec3 RigPose::rootPosition(const Rig& rig, int bone) const {
    std::vector<Vec3> p;
    std::vector<Quat> r;
    toRoot(rig, p, r);
    return p.at(bone);
}

// Overwrites only what the clip keys; other bones keep what the pose held, so start from a fresh
// RigPose to get the rest pose beneath. A pose of the wrong size is reset to rest first. Bones
// match by the last name of the path, and tracks of the root itself, whose path is empty, are
// skipped.
void sampleRig(const AnimationClip& clip, const Rig& rig, float time, RigPose& pose, bool mirror) {
    if (pose.position.size() != rig.bones.size()) pose = RigPose(rig);
    for (auto& track : clip.tracks) {
        if (track.property != TrackProperty::Position && track.property != TrackProperty::Rotation) continue;
        std::string_view leaf = leafName(track.path);
        if (leaf.empty()) continue;
        // A mirrored track lands on the opposite bone with its value reflected: what the clip does
        // with "hand_l" is done by "hand_r".
        int index = mirror ? rig.find(mirroredBoneName(leaf)) : rig.find(leaf);
        if (index < 0) continue;
        Vec4 v = track.curve.evaluate(time);
        if (track.property == TrackProperty::Position) {
            Vec3 p(v);
            pose.position[index] = mirror ? mirrorPosition(p) : p;
        } else {
            Quat q = glm::normalize(Quat(v.w, v.x, v.y, v.z));
            pose.rotation[index] = mirror ? mirrorRotation(q) : q;
        }
    }
}

// An unknown bone gives the origin, which a caller cannot tell from a bone that really is there.
Vec3 bonePositionAt(const AnimationClip& clip, const Rig& rig, std::string_view bone, float time, bool mirror) {
    int index = rig.find(bone);
    if (index < 0) return Vec3(0);
    RigPose pose(rig);
    sampleRig(clip, rig, time, pose, mirror);
    return pose.rootPosition(rig, index);
}

// Gives what sampleRig and toRoot would for one bone, but evaluates only the tracks of that bone
// and its ancestors. `bone` must be a valid index of the rig.
void bonePlacementAt(const AnimationClip& clip, const Rig& rig, int bone, float time, bool mirror, Vec3& position,
                     Quat& rotation) {
    // The limit is the number of bits in `chain`. It is checked against the whole rig, not the
    // length of the chain, because the bits and the local arrays are addressed by bone index.
    constexpr std::size_t kMaxChain = 64;
    if (rig.bones.size() > kMaxChain) {
        RigPose pose(rig);
        sampleRig(clip, rig, time, pose, mirror);
        std::vector<Vec3> p;
        std::vector<Quat> r;
        pose.toRoot(rig, p, r);
        position = p[bone];
        rotation = r[bone];
        return;
    }
    // The bones on the way from the root, in their rest placement, then keyed as sampleRig keys them.
    std::uint64_t chain = 0;
    int path[kMaxChain];
    int length = 0;
    Vec3 local[kMaxChain];
    Quat turn[kMaxChain];
    // Climbs from the bone to the top, so `path` ends up child first and is read backwards below.
    for (int i = bone; i >= 0; i = rig.bones[i].parent) {
        chain |= std::uint64_t(1) << i;
        path[length++] = i;
        local[i] = rig.bones[i].position;
        turn[i] = rig.bones[i].rotation;
    }
    for (auto& track : clip.tracks) {
        if (track.property != TrackProperty::Position && track.property != TrackProperty::Rotation) continue;
        std::string_view leaf = leafName(track.path);
        if (leaf.empty()) continue;
        int index = mirror ? rig.find(mirroredBoneName(leaf)) : rig.find(leaf);
        // The sign is tested first, as shifting by a negative count is undefined.
        if (index < 0 || !(chain & (std::uint64_t(1) << index))) continue;
        Vec4 v = track.curve.evaluate(time);
        if (track.property == TrackProperty::Position) {
            Vec3 p(v);
            local[index] = mirror ? mirrorPosition(p) : p;
        } else {
            Quat q = glm::normalize(Quat(v.w, v.x, v.y, v.z));
            turn[index] = mirror ? mirrorRotation(q) : q;
        }
    }
    // Down the chain as toRoot goes, parents first.
    for (int k = length - 1; k >= 0; --k) {
        int i = path[k];
        if (rig.bones[i].parent < 0) {
            position = local[i];
            rotation = turn[i];
        } else {
            // Position comes before rotation: the offset has to be turned by the parent's
            // rotation, which the next line replaces.
            position = position + rotation * local[i];
            rotation = rotation * turn[i];
        }
    }
}

// Creates one object per bone under its parent's object and hands the list to the component, in
// rig order. A parent must come earlier in the rig than its children, or made[b.parent] does not
// exist yet.
Skeleton& Skeleton::build(Object& root, const Rig& rig) {
    std::vector<Object*> made;
    for (auto& b : rig.bones) {
        Object* parent = b.parent < 0 ? &root : made[b.parent];
        Object& bone = root.world().create(b.name, parent);
        bone.setLocalPosition(b.position);
        bone.setLocalRotation(b.rotation);
        made.push_back(&bone);
    }
    std::vector<Ref<Object>> bones(made.begin(), made.end());
    return root.addComponent<Skeleton>(rig, std::move(bones));
}

// Adopts objects that are already there without moving them. All names are looked up before giving
// up, so a single error lists everything that is missing, and in that case no component is added.
Skeleton* Skeleton::bindExisting(Object& root, const Rig& rig) {
    std::vector<Ref<Object>> found;
    std::string missing;
    for (auto& b : rig.bones) {
        Object* o = root.findDeep(b.name);
        if (!o) missing += (missing.empty() ? "" : ", ") + b.name;
        found.emplace_back(o);
    }
    if (!missing.empty()) {
        log::error("{}: the skeleton lacks the bones {}", root.path(), missing);
        return nullptr;
    }
    return &root.addComponent<Skeleton>(rig, std::move(found));
}

// With bones handed over by build or bindExisting there is nothing to do. Otherwise the default
// humanoid is used: objects found by name keep their placement and parent, and only missing bones
// are created, at rest, beneath their parent bone.
void Skeleton::onCreate() {
    if (!bones_.empty()) return;
    rig_ = Rig::humanoid();
    std::vector<Object*> made;
    for (auto& b : rig_.bones) {
        Object* parent = b.parent < 0 ? &object() : made[b.parent];
        Object* bone = object().findDeep(b.name);
        if (!bone) {
            bone = &world().create(b.name, parent);
            bone->setLocalPosition(b.position);
            bone->setLocalRotation(b.rotation);
        }
        made.push_back(bone);
    }
    for (auto* o : made) bones_.emplace_back(o);
}

// Null for a name the rig does not have, and also when the bone's object is gone.
Object* Skeleton::bone(std::string_view name) const {
    int i = rig_.find(name);
    return i < 0 ? nullptr : bones_[i].get();
}

// Taken from the rig and not from the objects, so the current pose does not matter. It chains the
// whole rig on each call; an index out of range throws.
Mat4 Skeleton::restMatrix(int index) const {
    std::vector<Vec3> p;
    std::vector<Quat> r;
    RigPose(rig_).toRoot(rig_, p, r);
    return trs(p.at(index), r.at(index), Vec3(1));
}

// Bones whose objects are gone are passed over. The scale goes back to 1 because the rig keeps
// none, yet a clip may have changed it.
void Skeleton::resetToRest() {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (auto* b = bones_[i].get()) {
            b->setLocalPosition(rig_.bones[i].position);
            b->setLocalRotation(rig_.bones[i].rotation);
            b->setLocalScale(Vec3(1));
        }
}

} // namespace mq
