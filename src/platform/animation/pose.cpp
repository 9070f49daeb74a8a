/*
 * Blends weighted clip samples into transforms, active flags, component fields and named floats
 * for the objects under one root. Binding maps a clip's tracks to indexes into slots_, and tracks
 * that drive the same channel share a slot. Within a layer, add sums weighted values per slot,
 * endLayer settles the sum over the earlier layers, and apply writes the touched slots out. The
 * order is begin, then beginLayer, add and endLayer per layer, then apply. What a pose would write
 * can be asked beforehand and is remembered until the bindings change. Root motion is read
 * straight from the clip, without slots.
 */
#include "platform/animation/pose.h"

#include "platform/animation/skeleton.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

#include <algorithm>
#include <cmath>

namespace mq {

namespace {
Quat toQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }
bool isPlacement(TrackProperty p) {
    return p == TrackProperty::Position || p == TrackProperty::Rotation || p == TrackProperty::Scale;
}
Vec4 fromQuat(const Quat& q) { return Vec4(q.x, q.y, q.z, q.w); }

// A sum that has cancelled out to nearly zero has no direction to normalise, so it gives the
// identity instead of dividing by almost nothing.
Quat normalizedQuat(const Vec4& v) {
    float n = glm::dot(v, v);
    if (n < 1e-12f) return kIdentity;
    // A key's own value is already unit length: leave it bit for bit.
    return std::fabs(n - 1) < 1e-6f ? toQuat(v) : toQuat(v / std::sqrt(n));
}

// The same reflection as mirrored() in the header, but on raw track values, whose quaternions lie
// in x, y, z, w order. Scales, flags, fields and floats have no side and pass through.
Vec4 mirrorValue(TrackProperty property, const Vec4& v) {
    switch (property) {
    case TrackProperty::Position:
        return Vec4(-v.x, v.y, v.z, v.w);
    case TrackProperty::Rotation:
        return Vec4(v.x, -v.y, -v.z, v.w);
    default:
        return v;
    }
}

/// Answers one field's text to a describe() call, and notes whether it was asked for.
class OneField : public Fields {
public:
    // With a null value this is a pure probe: the component gets null even for the field looked
    // for, and `asked` alone tells that it reads such a field. Both views are borrowed, so the
    // name and text must outlive the describe() call.
    OneField(std::string_view name, const std::string* value) : name_(name), value_(value) {}
    const std::string* text(std::string_view name) override {
        if (name != name_) return nullptr;
        asked = true;
        return value_;
    }
    Object* object(std::string_view) override { return nullptr; }
    void error(std::string_view name, std::string_view message) override {
        log::warn("animated field {}: {}", name, message);
    }
    bool asked = false;

private:
    std::string_view name_;
    const std::string* value_;
};

// Joins the first `width` components with spaces: (0.5, 0.25, 0, 0) at width 2 gives "0.5 0.25".
// The width may be at most 4, the size of a Vec4.
std::string fieldText(const Vec4& v, int width) {
    std::string out;
    for (int i = 0; i < width; ++i) out += (i ? " " : "") + fmt::format("{}", v[i]);
    return out;
}

struct RootSample {
    Vec3 position;
    Quat rotation;
};
// The root's own tracks are those with an empty path. A clip without one of them counts as
// standing at zero, or unturned, for that part.
RootSample rootAt(const AnimationClip& clip, float t, bool mirror) {
    RootSample s{Vec3(0), kIdentity};
    if (auto* p = clip.findTrack("", TrackProperty::Position)) s.position = Vec3(p->curve.evaluate(t));
    if (auto* r = clip.findTrack("", TrackProperty::Rotation)) s.rotation = normalizedQuat(r->curve.evaluate(t));
    if (mirror) {
        s.position = mirrored(s.position);
        s.rotation = mirrored(s.rotation);
    }
    return s;
}
// The step is turned back by the rotation at `from`, so it reads as seen by the character there.
// If the root already faces +x (a 90 degree turn about y) and moves by (1, 0, 0), the result is
// (0, 0, 1), one unit ahead.
RootMotion motionWithin(const AnimationClip& clip, float from, float to, bool mirror) {
    RootSample a = rootAt(clip, from, mirror), b = rootAt(clip, to, mirror);
    Quat back = glm::inverse(a.rotation);
    return {back * (b.position - a.position), glm::normalize(back * b.rotation)};
}
} // namespace

// A looping clip is cut at its seams and the pieces are chained. With length 2, from 1.5 to 5
// becomes 1.5 to 2, one whole pass, then 0 to 1: 3.5 seconds in all. An interval that is empty or
// runs backwards, or a clip without length, gives no motion.
RootMotion rootMotionBetween(const AnimationClip& clip, double from, double to, bool mirror) {
    float len = clip.length;
    if (to <= from || len <= 0) return {};
    // Past its end a clip that does not loop stands still: both times clamp to the length and the
    // difference is zero.
    if (!clip.loop)
        return motionWithin(clip, static_cast<float>(std::min<double>(from, len)),
                            static_cast<float>(std::min<double>(to, len)), mirror);
    // Cycles are counted in double and only the remainder is narrowed to float, so long running
    // times keep their precision within the clip.
    double firstCycle = std::floor(from / len), lastCycle = std::floor(to / len);
    float a = static_cast<float>(from - firstCycle * len), b = static_cast<float>(to - lastCycle * len);
    if (firstCycle == lastCycle) return motionWithin(clip, a, b, mirror);
    // Subtracting across the seam would undo the distance of the pass, because the curve starts
    // over. Each piece is therefore measured within one pass, and then() sets it in the frame
    // where the last one ended.
    RootMotion m = motionWithin(clip, a, len, mirror);
    RootMotion whole = motionWithin(clip, 0, len, mirror);
    for (double c = firstCycle + 1; c < lastCycle; ++c) m = m.then(whole);
    return m.then(motionWithin(clip, 0, b, mirror));
}

PoseBinding::PoseBinding(Object& root) : root_(&root) {}

// The maps and lists cleared here hold indexes into slots_, so they must go together with it. The
// raised generation also voids the remembered reach, whose indexes would point at the wrong slots.
// Rest values are read anew at the next binding.
void PoseBinding::rebind() {
    ++generation_;
    slots_.clear();
    index_.clear();
    bound_.clear();
    layerSlots_.clear();
    touchedSlots_.clear();
}

// For a mirrored clip the last name of the path changes sides, so a track for "hand_l" looks for
// "hand_r" first. A name without a side, or one whose counterpart does not exist, falls back to
// the path as written. The inner call passes false so that the name is not swapped back.
Object* PoseBinding::resolve(std::string_view path, bool mirror) const {
    Object* root = root_.get();
    if (!root) return nullptr;
    if (path.empty()) return root;
    if (mirror) {
        auto slash = path.rfind('/');
        std::string other = std::string(path.substr(0, slash == std::string_view::npos ? 0 : slash + 1)) +
                            mirroredBoneName(slash == std::string_view::npos ? path : path.substr(slash + 1));
        if (other != path)
            if (Object* o = resolve(other, false)) return o;
    }
    if (path.find('/') != std::string_view::npos) return root->find(path);
    return root->findDeep(path);
}

// Finds or makes the slot for a track's channel, or returns -1 when its object, or a component
// with its field, cannot be found. Callers keep the index and not a reference, since a later
// push_back may move the slots.
int PoseBinding::slotFor(const ClipTrack& track, bool mirror) {
    Object* target = nullptr;
    if (track.property != TrackProperty::Float) {
        target = resolve(track.path, mirror);
        if (!target) return -1;
    }
    // The key is the channel, not the clip, so a walk and a run that both turn one bone meet in
    // one slot and blend. Named floats have no target and meet by name alone.
    auto key = std::make_tuple(static_cast<const Object*>(target), static_cast<int>(track.property), track.name);
    if (auto it = index_.find(key); it != index_.end()) return it->second;

    Slot s;
    s.target = target;
    s.property = track.property;
    s.name = track.name;
    s.width = track.width;
    switch (track.property) {
    case TrackProperty::Position:
        s.rest = Vec4(target->localPosition(), 0);
        break;
    case TrackProperty::Rotation:
        s.rest = fromQuat(target->localRotation());
        break;
    case TrackProperty::Scale:
        s.rest = Vec4(target->localScale(), 0);
        break;
    case TrackProperty::Active:
        s.rest = Vec4(target->activeSelf() ? 1.f : 0.f);
        break;
    case TrackProperty::Field:
        s.component = componentWithField(*target, track.name);
        // A field has no known starting value. endLayer then has nothing to fill up from or fade
        // from, and takes the clips' average as it is.
        s.hasRest = false;
        if (!s.component) {
            log::warn("{}: no component of {} has a field \"{}\"", root_->path(), target->path(), track.name);
            return -1;
        }
        break;
    case TrackProperty::Float:
        s.hasRest = false;
        break;
    }
    // A skeleton's bones rest in the rig's pose, whatever pose they are in now.
    if (auto* skeleton = root_->getComponent<Skeleton>(); skeleton && target && target != root_.get()) {
        // The name alone is not enough: another object under the root may share it, so the
        // skeleton must also hold this very object as that bone.
        int bone = skeleton->rig().find(target->name());
        if (bone >= 0 && skeleton->bone(bone) == target) {
            if (track.property == TrackProperty::Position) s.rest = Vec4(skeleton->rig().bones[bone].position, 0);
            if (track.property == TrackProperty::Rotation) s.rest = fromQuat(skeleton->rig().bones[bone].rotation);
            // A rig stores no scales, so a bone rests at scale 1, as in Skeleton::resetToRest.
            if (track.property == TrackProperty::Scale) s.rest = Vec4(1, 1, 1, 0);
        }
    }
    slots_.push_back(std::move(s));
    int index = static_cast<int>(slots_.size()) - 1;
    index_[key] = index;
    return index;
}

// Binds a clip once per side, on first use. The returned reference stays good while other clips
// are added, because an unordered_map does not move its elements.
PoseBinding::Bound& PoseBinding::bindClip(const ClipPtr& clip, bool mirror) {
    auto& b = bound_[clip.get()];
    // The map is keyed by address, and a new clip can be allocated where a dead one was. The weak
    // pointer tells them apart, so the old clip's slots are not used for the new one.
    if (b.clip.lock() != clip) {
        b = Bound{clip, {}, {false, false}};
        ++generation_;
    }
    int side = mirror ? 1 : 0;
    if (!b.made[side]) {
        ++generation_;
        for (auto& track : clip->tracks) {
            bool rootMotionTrack =
                clip->rootMotion && track.path.empty() &&
                (track.property == TrackProperty::Position || track.property == TrackProperty::Rotation);
            // A -1 is stored too, which keeps this list parallel to clip->tracks: add uses the
            // same index for both. Root motion tracks are left out because writing them would
            // place the root by the clip, while rootMotionBetween reports the same movement as a
            // step.
            b.slots[side].push_back(rootMotionTrack ? -1 : slotFor(track, mirror));
        }
        b.made[side] = true;
    }
    return b;
}

bool PoseBinding::inPass(const Slot& slot) const {
    switch (channels_) {
    case Channels::Placement:
        return isPlacement(slot.property);
    case Channels::Others:
        return !isPlacement(slot.property);
    default:
        return true;
    }
}

void PoseBinding::begin(Channels channels) {
    channels_ = channels;
    // add only notes that a bound object is gone, since rebinding there would clear the slots it
    // is walking through. Here no pose is under way, so the bindings can be dropped.
    if (stale_) {
        stale_ = false;
        rebind();
    }
    for (int i : touchedSlots_) slots_[i].touched = false;
    touchedSlots_.clear();
    // A pose written in two passes adds the same clips twice: the second starts afresh too.
    strongest_.weight = 0;
    beginLayer();
}

// Clears the sums of the last layer but leaves `touched` and `result`, which are the base that the
// next layer blends over.
void PoseBinding::beginLayer() {
    for (int i : layerSlots_) {
        slots_[i].inLayer = false;
        slots_[i].layerWeight = 0;
        slots_[i].layer = Vec4(0);
    }
    layerSlots_.clear();
}

// Adds weight times value to the current layer. The weights need not sum to 1; endLayer evens that
// out. A missing clip or a weight of zero or less adds nothing.
void PoseBinding::add(const ClipPtr& clip, float time, float weight, bool mirror) {
    if (!clip || weight <= 0 || !root_) return;
    // Strictly greater, so among equal weights the clip added first stays the strongest.
    if (weight > strongest_.weight) {
        if (strongest_.clip != clip) strongest_.clip = clip;
        strongest_.time = time;
        strongest_.weight = weight;
        strongest_.mirror = mirror;
    }
    Bound& bound = bindClip(clip, mirror);
    const auto& slots = bound.slots[mirror ? 1 : 0];
    if (bound.keyHints.size() != slots.size()) bound.keyHints.assign(slots.size(), 0);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        int index = slots[i];
        if (index < 0) continue;
        const ClipTrack& track = clip->tracks[i];
        Slot& s = slots_[index];
        if (!inPass(s)) continue;
        // The object died after it was bound. The track is skipped for this pose and the next
        // begin binds afresh.
        if (s.property != TrackProperty::Float && !s.target) {
            stale_ = true;
            continue;
        }
        Vec4 v = track.curve.evaluate(time, bound.keyHints[i]);
        if (mirror) v = mirrorValue(track.property, v);
        if (!s.inLayer) {
            s.inLayer = true;
            s.layer = Vec4(0);
            s.layerWeight = 0;
            layerSlots_.push_back(index);
        }
        if (s.property == TrackProperty::Rotation) {
            // Sum quaternions on one side of the first one, then normalise (a weighted nlerp).
            Vec4 reference = s.layerWeight > 0 ? s.layer : s.rest;
            // q and -q are the same rotation but cancel in a sum. A half turn (0, 1, 0, 0) and its
            // negative at weight 0.5 each would add up to zero, which normalizedQuat turns into no
            // rotation at all.
            if (glm::dot(reference, v) < 0) v = -v;
        }
        s.layer += v * weight;
        s.layerWeight += weight;
    }
}

// True when the slot lies outside the mask, so the layer must leave it alone. The climb stops
// before the root, so a channel on the root itself is outside whatever the mask names, and an
// empty mask shuts out all objects.
bool PoseBinding::masked(const Slot& slot, const std::vector<std::string>& mask) const {
    for (const Object* o = slot.target.get(); o && o != root_.get(); o = o->parent())
        for (auto& name : mask)
            if (o->name() == name) return false;
    return true;
}

// Settles the layer's sums into results. Take a rest of 1 and one clip giving 3 at weight 0.25:
// the sum 0.75 is filled with 0.75 of the rest to 1.5, and a layer weight of 0.5 then goes halfway
// from 1 to 1.25. Named floats have no target, so a mask does not hold them back.
void PoseBinding::endLayer(float weight, const std::vector<std::string>* mask) {
    for (int index : layerSlots_) {
        Slot& s = slots_[index];
        if (s.layerWeight <= 0) continue;
        float f = clamp01(weight);
        if (mask && s.target && masked(s, *mask)) f = 0;
        if (f <= 0) continue;
        // The first layer to reach a slot blends over its rest, later ones over what the layers
        // before them left.
        Vec4 base = s.touched ? s.result : s.rest;
        bool haveBase = s.touched || s.hasRest;
        Vec4 v = s.layer;
        if (s.layerWeight < 1 && haveBase) {
            Vec4 fill = base;
            if (s.property == TrackProperty::Rotation && glm::dot(fill, v) < 0) fill = -fill;
            v += fill * (1 - s.layerWeight);
        } else if (s.property != TrackProperty::Rotation) {
            // Weights beyond 1 are averaged: 2 and 4 at weight 1 each give 6 / 2 = 3. The same
            // division serves a slot without a base at lower weights. Rotations skip it, as they
            // are normalised next.
            v /= s.layerWeight;
        }
        if (s.property == TrackProperty::Rotation) v = fromQuat(normalizedQuat(v));
        // Without a base there is nothing to fade from, so a field or float that this layer is the
        // first to drive takes the full value even at a small layer weight.
        if (f < 1 && haveBase) {
            if (s.property == TrackProperty::Rotation)
                v = fromQuat(glm::slerp(normalizedQuat(base), normalizedQuat(v), f));
            else
                v = base + (v - base) * f;
        }
        s.result = v;
        if (!s.touched) {
            s.touched = true;
            touchedSlots_.push_back(index);
        }
    }
}

// Writes only the slots that a layer settled since begin; other channels are not touched.
void PoseBinding::apply() {
    for (int index : touchedSlots_) {
        Slot& s = slots_[index];
        if (s.property == TrackProperty::Float) {
            floats_[s.name] = s.result.x;
            continue;
        }
        Object* o = s.target.get();
        if (!o) continue;
        switch (s.property) {
        case TrackProperty::Position:
            o->setLocalPosition(Vec3(s.result));
            break;
        case TrackProperty::Rotation:
            o->setLocalRotation(normalizedQuat(s.result));
            break;
        case TrackProperty::Scale:
            o->setLocalScale(Vec3(s.result));
            break;
        case TrackProperty::Active:
            // A blended flag is on above one half, and setActive is called only when that changes
            // the object's state.
            if (o->activeSelf() != (s.result.x > 0.5f)) o->setActive(s.result.x > 0.5f);
            break;
        case TrackProperty::Field:
            if (auto* c = s.component.get()) writeField(*c, s.name, s.result, s.width);
            break;
        case TrackProperty::Float:
            break;
        }
    }
}

void PoseBinding::pose(const std::vector<PoseLayer>& layers, Channels channels) {
    begin(channels);
    for (auto& layer : layers) {
        beginLayer();
        for (auto& s : layer.samples) add(s.clip, s.time, s.weight, s.mirror);
        endLayer(layer.weight, layer.mask);
    }
    apply();
}

// Answers without binding anything. It skips the same samples as add does, those with no clip or
// no weight, and a pending rebind makes it false because the present slots are about to go.
bool PoseBinding::bound(const std::vector<PoseLayer>& layers) const {
    if (stale_) return false;
    for (auto& layer : layers)
        for (auto& s : layer.samples) {
            if (!s.clip || s.weight <= 0) continue;
            auto it = bound_.find(s.clip.get());
            if (it == bound_.end() || it->second.clip.lock() != s.clip || !it->second.made[s.mirror ? 1 : 0])
                return false;
        }
    return true;
}

// The reference points into the memo, so the next call that works out a reach overwrites it.
const PoseBinding::Reach& PoseBinding::reach(const std::vector<PoseLayer>& layers) {
    if (!reachStillHolds(layers)) workOutReach(layers);
    return memo_.reach;
}

bool PoseBinding::reachStillHolds(const std::vector<PoseLayer>& layers) const {
    const ReachMemo& m = memo_;
    // The generation must be compared before any slot is looked at: after a rebind the watched
    // indexes no longer belong to slots_.
    if (!m.valid || stale_ || m.generation != generation_ || !root_) return false;
    // A mask is decided by the names of an object's ancestors, so a change of the world's
    // structure may move a slot in or out of it.
    if (m.masked && m.structure != root_->world().structureVersion()) return false;
    std::size_t k = 0;
    for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
        if (clamp01(layers[l].weight) <= 0) continue;
        for (auto& sample : layers[l].samples) {
            if (!sample.clip || sample.weight <= 0) continue;
            if (k == m.keys.size()) return false;
            const auto& key = m.keys[k++];
            if (key.clip != sample.clip || key.mirror != sample.mirror || key.layer != l) return false;
        }
    }
    // All samples matched, but the memo holds more: a clip has dropped out since.
    if (k != m.keys.size()) return false;
    const std::uint64_t structure = root_->world().structureVersion();
    if (m.watchedAlive == structure) return true;
    if (!std::all_of(m.watched.begin(), m.watched.end(), [&](int i) { return slots_[i].target.get() != nullptr; }))
        return false;
    m.watchedAlive = structure;
    return true;
}

// Binds the clips as add would and collects their slots. The memo is marked invalid first, so
// leaving early or meeting a dead object does not let an old answer pass as current.
void PoseBinding::workOutReach(const std::vector<PoseLayer>& layers) {
    ReachMemo& m = memo_;
    m.keys.clear();
    m.watched.clear();
    m.masked = false;
    m.valid = false;
    Reach& r = m.reach;
    r = Reach{};
    r.stale = stale_;
    if (!root_) return;
    for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
        const PoseLayer& layer = layers[l];
        if (clamp01(layer.weight) <= 0) continue;
        for (auto& sample : layer.samples) {
            if (!sample.clip || sample.weight <= 0) continue;
            m.keys.push_back({sample.clip, sample.mirror, l});
            m.masked = m.masked || layer.mask;
            for (int index : bind(sample.clip, sample.mirror)) {
                if (index < 0) continue;
                const Slot& s = slots_[index];
                if (s.property == TrackProperty::Float) {
                    r.floats = true;
                    continue;
                }
                if (!s.target) {
                    r.stale = true;
                    continue;
                }
                // Watched even if the mask shuts it out: add checks the object before any mask
                // applies, so its death still leads to a rebind.
                m.watched.push_back(index);
                if (layer.mask && masked(s, *layer.mask)) continue;
                if (isPlacement(s.property))
                    r.placements.push_back(index);
                else
                    r.others = true;
            }
        }
    }
    std::sort(r.placements.begin(), r.placements.end());
    // Clips that drive the same channel list its slot more than once: 4, 2, 4 becomes 2, 4.
    r.placements.erase(std::unique(r.placements.begin(), r.placements.end()), r.placements.end());
    r.root = placesRoot(r.placements);
    std::sort(m.watched.begin(), m.watched.end());
    m.watched.erase(std::unique(m.watched.begin(), m.watched.end()), m.watched.end());
    // Read after the loop, because binding a clip there raises the generation.
    m.generation = generation_;
    m.structure = root_->world().structureVersion();
    m.watchedAlive = r.stale ? 0 : m.structure;
    m.valid = !r.stale;
}

bool PoseBinding::placesRoot(const std::vector<int>& slots) const {
    return std::any_of(slots.begin(), slots.end(), [&](int i) { return slots_[i].target.get() == root_.get(); });
}

bool PoseBinding::rotates(const std::vector<int>& slots, const Object* object) const {
    return std::any_of(slots.begin(), slots.end(), [&](int i) {
        return slots_[i].property == TrackProperty::Rotation && slots_[i].target.get() == object;
    });
}

const float* PoseBinding::floatValue(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? nullptr : &it->second;
}

// Runs each component's describe() with a probe until one asks for the field. When two components
// have a field of that name, the first in order is the one animated.
Component* componentWithField(Object& object, std::string_view field) {
    for (auto& c : object.components()) {
        OneField probe(field, nullptr);
        c->describe(probe);
        if (probe.asked) return c.get();
    }
    return nullptr;
}

// True means that describe() asked for the field, not that the text could be read as a value.
bool writeField(Component& component, std::string_view field, const Vec4& value, int width) {
    std::string text = fieldText(value, width);
    OneField writer(field, &text);
    component.describe(writer);
    return writer.asked;
}

bool writeField(Object& object, std::string_view field, const Vec4& value, int width) {
    Component* c = componentWithField(object, field);
    return c && writeField(*c, field, value, width);
}

} // namespace mq
