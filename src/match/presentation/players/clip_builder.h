#pragma once
// Writing clips as key poses by targets. A key pose places the pelvis (height, turn,
// lean), the feet on the ground, the hands (free, or both on a bat given by its grip,
// the direction of its handle and of its face), the head's gaze and a bend of the spine;
// the builder interpolates the targets between keys and bakes the bones at a fixed rate
// with two-bone IK, so that the elbows and knees are found, the hands stay on the handle,
// a planted foot stays where it was put and one put down somewhere else steps there.
//
// Coordinates are the character's frame: +z forward, +x to his right, y up, metres.
#include "platform/animation/clip.h"
#include "platform/core/math.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mq::players {

/// Height of the ankle above the ground with the foot flat: the sole then touches y = 0.
inline constexpr float kAnkleHeight = 0.07f;
/// The lowest points of a shoe relative to the ankle with the foot flat: toe and heel.
inline constexpr Vec3 kShoeToe{0, -0.038f, 0.19f}, kShoeHeel{0, -0.062f, -0.06f};

/// A foot: where it stands (x, z on the ground), how high the ankle is lifted above its
/// flat height, which way the toes point (degrees about y, 0 = +z) and how far the toes
/// point down (degrees).
struct FootKey {
    Vec2 ground{0};
    float lift = 0;
    float yaw = 0;
    float pitch = 0;
};

/// A bat held in both hands: the bottom hand's grip, the direction up the handle and the
/// direction the face looks. The top hand takes its place higher up the handle.
struct BatKey {
    Vec3 grip{0};
    Vec3 up{0, 1, 0};
    Vec3 face{0, 0, 1};
};

/// A free hand: its position and, optionally, which way the fingers and the palm point.
struct HandKey {
    Vec3 position{0};
    std::optional<Vec3> fingers;
    std::optional<Vec3> palm;
};

struct KeyPose {
    float time = 0;
    /// Pelvis height and place on the ground, its turn about y (degrees, 0 faces +z),
    /// forward lean and sideways tilt.
    Vec3 pelvis{0, 0.96f, 0};
    float yaw = 0, lean = 0, tilt = 0;
    /// Extra turn and bend of the chest over the pelvis (degrees: twist about y, forward bend, side bend).
    Vec3 chest{0};
    FootKey left, right;
    std::optional<BatKey> bat;
    std::optional<HandKey> handL, handR;
    /// Which way an elbow points (a direction in the character's frame); none lets it hang
    /// down and back from the turn of the chest.
    std::optional<Vec3> elbowL, elbowR;
    /// Where the head looks; none keeps it in line with the chest.
    std::optional<Vec3> look;
};

/// A clip in the making: key poses, events and named curves, baked by `bake`.
class ClipBuilder {
public:
    ClipBuilder(std::string name, float length, bool loop = false);
    ClipBuilder& key(const KeyPose& pose);
    ClipBuilder& event(float time, std::string name, std::string argument = {});
    ClipBuilder& curve(std::string name, float time, float value);
    /// Carries the character forward by root motion at this velocity (metres per second,
    /// in his frame) until a time of the clip (its end by default): the keys are written as
    /// if he went there, and the clip keeps him over his root, so that a looping run or walk
    /// goes on without jumping back, and one that comes to a stop stays where it stopped.
    ClipBuilder& travel(const Vec3& velocity, float until = std::numeric_limits<float>::infinity());
    /// Keeps the feet on the grass between keys where they move (a keeper's shuffle), instead
    /// of stepping.
    ClipBuilder& glide();
    /// Takes the pelvis, the trunk, the hands and the bat up to a time of the clip from
    /// another clip's keys, the feet, the elbows and the gaze staying this clip's: a stroke
    /// keeps the swing by which the match times it while the body round it is posed anew.
    ClipBuilder& swingFrom(const ClipBuilder& swing, float until);
    /// The pose at a time of the clip as its keys give it, before the root's travel.
    KeyPose keyAt(float t) const;
    /// The baked clip, sampled every `1 / rate` seconds.
    ClipPtr bake(float rate = 120) const;
    const std::vector<KeyPose>& keys() const { return keys_; }

private:
    /// How far the root has travelled by a time of the clip.
    Vec3 travelled(float t) const;

    std::string name_;
    float length_;
    bool loop_;
    std::vector<KeyPose> keys_;
    Vec3 travel_{0};
    float travelUntil_ = std::numeric_limits<float>::infinity();
    bool glides_ = false;
    std::shared_ptr<const ClipBuilder> swing_;
    float swingUntil_ = 0;
    std::vector<ClipEvent> events_;
    std::vector<std::pair<std::string, Vec2>> curves_;
};

/// The pose between two keys (u from 0 to 1, already eased).
KeyPose blendKeys(const KeyPose& a, const KeyPose& b, float u);
/// The pose of a key mirrored to the other side (for the families built from a right-hander's pose).
KeyPose mirroredKey(const KeyPose& k);

} // namespace mq::players
