#pragma once
// Putting clips on objects. A PoseBinding belongs to one animated root (an animator's or
// a timeline actor's object): it finds each clip track's target once, then blends any
// number of weighted clips, in layers, and writes the result. Sampling through it never
// fires events, which is how replays and timelines pose characters.
//
// Only channels that some clip of the current pose drives are written, so an object
// that no clip touches keeps whatever placement game code gives it. A channel driven
// with a total weight below 1 is filled up from its rest value (a skeleton's rest pose,
// or the value the channel had when first bound).

#include "platform/animation/clip.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace mq {

class Component;
class Object;

/// The motion of a root-motion clip between two of its times, in the character's frame
/// at the first time: move by `position`, then turn by `rotation`.
struct RootMotion {
    Vec3 position{0};
    Quat rotation = kIdentity;
    /// This motion followed by another.
    RootMotion then(const RootMotion& next) const {
        return {position + rotation * next.position, glm::normalize(rotation * next.rotation)};
    }
};
/// Times are unwrapped seconds (a looping clip's third pass starts at 2 × length).
RootMotion rootMotionBetween(const AnimationClip& clip, double from, double to, bool mirror);

/// The pose of one mirrored to the other side (x to -x).
inline Vec3 mirrored(const Vec3& p) { return {-p.x, p.y, p.z}; }
inline Quat mirrored(const Quat& q) { return Quat(q.w, q.x, -q.y, -q.z); }

/// One clip of a pose, at a time of the clip, by weight.
struct PoseSample {
    ClipPtr clip;
    float time = 0;
    float weight = 1;
    bool mirror = false;
};
/// The clips of one layer of a pose, and how the layer blends over those before it.
struct PoseLayer {
    std::vector<PoseSample> samples;
    float weight = 1;
    const std::vector<std::string>* mask = nullptr;
};

class PoseBinding {
public:
    explicit PoseBinding(Object& root);
    Object* root() const { return root_.get(); }

    /// Which channels a pose writes: all, the placements (position, rotation, scale) alone,
    /// or all but the placements. The two parts of a pose written apart give what it gives whole.
    enum class Channels { All, Placement, Others };

    /// Starts a pose. Then, per layer: beginLayer, add clips, endLayer.
    void begin(Channels channels = Channels::All);
    void beginLayer();
    void add(const ClipPtr& clip, float time, float weight, bool mirror = false);
    /// Blends the layer over the layers before it by `weight`, only on the objects named
    /// in `mask` and their descendants when a mask is given.
    void endLayer(float weight, const std::vector<std::string>* mask = nullptr);
    /// Writes the pose to the objects. Named floats become readable through floatValue.
    void apply();

    /// A named float of the last applied pose; null when no clip of it has that curve.
    const float* floatValue(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

    /// The clip given the most weight in the pose last begun, at its time (no clip when none
    /// was added): what a character is doing, for what follows the clip rather than the bones.
    struct Strongest {
        ClipPtr clip;
        float time = 0, weight = 0;
        bool mirror = false;
    };
    const Strongest& strongest() const { return strongest_; }

    /// Forgets every binding (after the objects under the root were rebuilt).
    void rebind();

    /// Poses these layers in one go (begin, the layers, apply).
    void pose(const std::vector<PoseLayer>& layers, Channels channels = Channels::All);
    /// Whether every clip of these layers has been bound, so that working out their slots
    /// reads nothing of the objects.
    bool bound(const std::vector<PoseLayer>& layers) const;
    /// What a pose of these layers writes: its placement slots, sorted, and whether it writes
    /// anything else than placements and named floats (an active flag, a field).
    struct Reach {
        std::vector<int> placements;
        bool others = false;
        /// Whether it writes a named float.
        bool floats = false;
        /// Whether it places the root itself (placesRoot of the placements).
        bool root = false;
        /// Whether a bound object of it is gone, so that the next pose binds afresh.
        bool stale = false;
    };
    /// Remembered for the last layers asked about: a character that plays on in one state
    /// asks again every frame about the same clips.
    const Reach& reach(const std::vector<PoseLayer>& layers);
    /// Whether the reach last worked out still holds for these layers (then every clip of
    /// them is bound, and lastReach() is what reach() would answer).
    bool reachHolds(const std::vector<PoseLayer>& layers) const { return reachStillHolds(layers); }
    const Reach& lastReach() const { return memo_.reach; }
    /// Whether any of these slots places the root itself, or sets this object's rotation.
    bool placesRoot(const std::vector<int>& slots) const;
    bool rotates(const std::vector<int>& slots, const Object* object) const;

private:
    struct Slot {
        Ref<Object> target;
        Ref<Component> component;
        TrackProperty property = TrackProperty::Position;
        std::string name;
        int width = 3;
        Vec4 rest{0}, result{0}, layer{0};
        float layerWeight = 0;
        bool touched = false, hasRest = true, inLayer = false;
    };
    struct Bound {
        std::weak_ptr<const AnimationClip> clip;
        std::vector<int> slots[2];
        bool made[2] = {false, false};
        /// Per track, the key that its curve was last evaluated near (time mostly moves on).
        std::vector<int> keyHints;
    };

    const std::vector<int>& bind(const ClipPtr& clip, bool mirror) {
        return bindClip(clip, mirror).slots[mirror ? 1 : 0];
    }
    Bound& bindClip(const ClipPtr& clip, bool mirror);
    int slotFor(const ClipTrack& track, bool mirror);
    Object* resolve(std::string_view path, bool mirror) const;
    bool masked(const Slot& slot, const std::vector<std::string>& mask) const;
    bool inPass(const Slot& slot) const;
    void workOutReach(const std::vector<PoseLayer>& layers);
    bool reachStillHolds(const std::vector<PoseLayer>& layers) const;

    Ref<Object> root_;
    std::vector<Slot> slots_;
    std::map<std::tuple<const Object*, int, std::string>, int> index_;
    std::unordered_map<const AnimationClip*, Bound> bound_;
    std::vector<int> layerSlots_, touchedSlots_;
    std::map<std::string, float, std::less<>> floats_;
    Strongest strongest_;
    /// A bound object died: bind afresh at the next pose (its name may have a new object).
    bool stale_ = false;
    /// Changes whenever a clip may bind to other slots than before.
    std::uint64_t generation_ = 0;
    /// The last reach worked out: for which samples (clip, mirror, layer), at which binding
    /// and (with masks) which world structure, with the slots whose objects it relied on.
    struct ReachMemo {
        struct Key {
            ClipPtr clip;
            bool mirror = false;
            int layer = 0;
        };
        std::vector<Key> keys;
        std::vector<int> watched;
        std::uint64_t generation = 0, structure = 0;
        /// The world's structure when the watched objects were last all seen alive: an object
        /// that dies changes the structure, so while it stays the same they need no look.
        mutable std::uint64_t watchedAlive = 0;
        bool masked = false, valid = false;
        Reach reach;
    } memo_;
    Channels channels_ = Channels::All;
};

/// Writes an authored field of a component by the name it has in describe(): the value
/// is handed over as the text a layout would hold. False when no component of the object
/// reads a field of that name.
bool writeField(Object& object, std::string_view field, const Vec4& value, int width);
/// The component of an object that reads a field of that name, or null.
Component* componentWithField(Object& object, std::string_view field);
bool writeField(Component& component, std::string_view field, const Vec4& value, int width);

} // namespace mq
