// Clip files:
//
//   <clip name="bowl_fast" length="2.4" loop="false" rootMotion="true">
//     <track path="" property="position"> <key t="0" v="0 0 0"/> <key t="2.4" v="0 0 6" tangent="linear"/> </track>
//     <track path="pelvis" property="rotation"> <key t="0" v="0 10 0"/> </track>   (Euler degrees)
//     <track path="Panel" field="alpha"> <key t="0" v="0"/> <key t="0.3" v="1"/> </track>
//     <curve name="BATDRAGCURVE"> <key t="0" v="0"/> <key t="0.5" v="1" in="0" out="0"/> </curve>
//     <event t="1.2" name="ThrowBall" arg=""/>
//     <pose t="0.8">                                   (a key pose of the humanoid, by targets)
//       <bone name="chest" rotation="0 25 0"/>
//       <target bone="pelvis" position="0 0.95 0.2" rotation="0 15 0"/>
//       <target bone="hand_r" position="0.3 1.9 0.1" rotation="0 0 90" hint="1 0 -1"/>
//       <target bone="foot_l" position="-0.15 0.07 0.5"/>
//       <target bone="head" lookAt="0 1.6 10"/>
//     </pose>
//   </clip>

#include "platform/animation/clip.h"
#include "platform/animation/ik.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/xml_reader.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace mq {

namespace {
using detail::XmlReader;

Quat eulerRotation(const XmlReader& xml, const pugi::xml_node& n, const char* attr) {
    Vec4 v;
    // The count must be exactly three, so a missing angle is an error and not a silent zero.
    if (xml.numbers(n, attr, v) != 3) xml.fail(n, std::string("\"") + attr + "\" needs three angles in degrees");
    return euler(v.x, v.y, v.z);
}
Vec3 point(const XmlReader& xml, const pugi::xml_node& n, const char* attr) {
    Vec4 v;
    if (xml.numbers(n, attr, v) != 3) xml.fail(n, std::string("\"") + attr + "\" needs three numbers");
    return Vec3(v);
}

// A field attribute decides the matter before property is even read. Without one, a name outside
// the four known ones ends the read with an error, so Float is never returned.
TrackProperty propertyOf(const XmlReader& xml, const pugi::xml_node& n) {
    if (xml.has(n, "field")) return TrackProperty::Field;
    std::string p = xml.text(n, "property");
    if (p == "position") return TrackProperty::Position;
    if (p == "rotation") return TrackProperty::Rotation;
    if (p == "scale") return TrackProperty::Scale;
    if (p == "active") return TrackProperty::Active;
    xml.fail(n, "property must be position, rotation, scale or active (or give field=\"...\"), not \"" + p + "\"");
}

// Puts each key into the clip as soon as it is read. Tracks are matched by path, property and
// field, so two <track> elements that name the same target add their keys to one track.
void readTrack(const XmlReader& xml, const pugi::xml_node& n, AnimationClip& clip) {
    xml.allow(n, {"path", "property", "field"});
    TrackProperty property = propertyOf(xml, n);
    std::string field = property == TrackProperty::Field ? xml.text(n, "field") : "";
    int width = -1;
    ClipTrack* track = nullptr;
    for (auto key : n.children()) {
        // XML comments and text between the elements are nodes too and are passed over.
        if (key.type() != pugi::node_element) continue;
        if (std::strcmp(key.name(), "key") != 0)
            xml.fail(key, std::string("unexpected <") + key.name() + "> in <track>");
        xml.allow(key, {"t", "v", "tangent"});
        float t = xml.number(key, "t");
        TangentMode mode = xml.tangent(key, TangentMode::Smooth);
        Vec4 v;
        int count = xml.numbers(key, "v", v);
        switch (property) {
        case TrackProperty::Position:
        case TrackProperty::Scale:
            if (count != 3) xml.fail(key, "a position or scale key needs three numbers");
            if (property == TrackProperty::Position)
                clip.positionKey(xml.text(n, "path", ""), t, Vec3(v), mode);
            else
                clip.scaleKey(xml.text(n, "path", ""), t, Vec3(v), mode);
            break;
        case TrackProperty::Rotation:
            if (count != 3) xml.fail(key, "a rotation key needs three angles in degrees");
            // The angles become a quaternion here, key by key, so playback interpolates
            // quaternions and not the angles in the file.
            clip.rotationKey(xml.text(n, "path", ""), t, euler(v.x, v.y, v.z), mode);
            break;
        case TrackProperty::Active:
            if (count != 1) xml.fail(key, "an active key is 0 or 1");
            // Any number above 0.5 switches the object on; the rest switch it off.
            clip.activeKey(xml.text(n, "path", ""), t, v.x > 0.5f);
            break;
        case TrackProperty::Field:
            // The first key fixes the width, which is -1 until then: after v="1 0" a key with
            // three values is refused.
            if (width >= 0 && count != width) xml.fail(key, "every key of a track needs the same number of values");
            width = count;
            clip.fieldKey(xml.text(n, "path", ""), field, t, v, count, mode);
            break;
        // Not reached from a <track>: float curves come in through readCurve().
        case TrackProperty::Float:
            break;
        }
        // The key helper above has already created this track, so the call only finds it, and the
        // default width of 3 has no effect. The pointer serves as the sign that at least one key
        // was read.
        track = &clip.track(xml.text(n, "path", ""), property, field);
    }
    if (!track) xml.fail(n, "a track needs at least one <key>");
}

void readCurve(const XmlReader& xml, const pugi::xml_node& n, AnimationClip& clip) {
    xml.allow(n, {"name"});
    std::string name = xml.text(n, "name");
    int keys = 0;
    for (auto key : n.children("key")) {
        xml.allow(key, {"t", "v", "in", "out", "tangent"});
        Keyframe<Vec4> k;
        k.time = xml.number(key, "t");
        // The value sits in x, the component that AnimationClip::floatAt() returns.
        k.value = Vec4(xml.number(key, "v"), 0, 0, 0);
        k.mode = xml.tangent(key, TangentMode::Smooth);
        // Either attribute makes the tangents free, whatever tangent says. A missing in counts as
        // 0 and a missing out copies in: in="2" alone gives 2 on both sides, out="2" alone gives 0
        // and 2.
        if (xml.has(key, "in") || xml.has(key, "out")) {
            k.mode = TangentMode::Free;
            k.inTangent = Vec4(xml.number(key, "in", 0), 0, 0, 0);
            k.outTangent = Vec4(xml.number(key, "out", k.inTangent.x), 0, 0, 0);
        }
        clip.track("", TrackProperty::Float, name, 1).curve.addKey(k);
        ++keys;
    }
    if (!keys) xml.fail(n, "a curve needs at least one <key>");
}

// Returns a pointer into the caller's targets, to be filled in place, or null for a name that is
// not a hand or foot, which readPose() reports as an error.
LimbTarget* limbOf(PoseTargets& targets, std::string_view bone) {
    if (bone == "hand_l") return &targets.handL;
    if (bone == "hand_r") return &targets.handR;
    if (bone == "foot_l") return &targets.footL;
    if (bone == "foot_r") return &targets.footR;
    return nullptr;
}

// Collects the whole pose first and solves it once at the end, so it makes no difference whether a
// <bone> stands before or after a <target>.
void readPose(const XmlReader& xml, const pugi::xml_node& n, AnimationClip& clip, const Rig& rig) {
    xml.allow(n, {"t", "tangent"});
    float t = xml.number(n, "t");
    PoseTargets targets;
    for (auto c : n.children()) {
        if (c.type() != pugi::node_element) continue;
        std::string kind = c.name();
        if (kind == "bone") {
            xml.allow(c, {"name", "rotation"});
            std::string name = xml.text(c, "name");
            // Checked against the rig here, so that a misspelt bone is reported at its own
            // element.
            if (rig.find(name) < 0) xml.fail(c, "no bone \"" + name + "\" in the humanoid");
            targets.bones.push_back({name, eulerRotation(xml, c, "rotation")});
        } else if (kind == "target") {
            std::string bone = xml.text(c, "bone");
            if (bone == "pelvis") {
                xml.allow(c, {"bone", "position", "rotation"});
                targets.hasPelvis = true;
                targets.pelvisPosition = point(xml, c, "position");
                if (xml.has(c, "rotation")) targets.pelvisRotation = eulerRotation(xml, c, "rotation");
            } else if (bone == "head") {
                xml.allow(c, {"bone", "lookAt"});
                targets.hasLookAt = true;
                targets.lookAtPoint = point(xml, c, "lookAt");
            } else if (LimbTarget* limb = limbOf(targets, bone)) {
                xml.allow(c, {"bone", "position", "rotation", "hint"});
                // A limb that the pose doesn't name stays not enabled. If one is named twice, the
                // later position wins, but a rotation or hint from the earlier element remains
                // unless it is given again.
                limb->enabled = true;
                limb->position = point(xml, c, "position");
                if (xml.has(c, "rotation")) {
                    limb->hasRotation = true;
                    limb->rotation = eulerRotation(xml, c, "rotation");
                }
                if (xml.has(c, "hint")) limb->hint = point(xml, c, "hint");
            } else {
                xml.fail(c, "targets are pelvis, head, hand_l, hand_r, foot_l and foot_r, not \"" + bone + "\"");
            }
        } else {
            xml.fail(c, "unexpected <" + kind + "> in <pose>");
        }
    }
    // The targets are turned into a pose of the rig, and that pose is then added to the clip as
    // keys at time t, all with the tangent mode of the <pose>.
    RigPose pose(rig);
    poseByTargets(rig, pose, targets);
    addKeyPose(clip, t, rig, pose, xml.tangent(n, TangentMode::Smooth));
}
} // namespace

ClipPtr readClip(std::string_view text, std::string_view fileName) {
    XmlReader xml(text, fileName);
    auto root = xml.root("clip");
    xml.allow(root, {"name", "length", "loop", "rootMotion"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = xml.text(root, "name");
    // Zero stands for a length not given; finish() then takes the time of the last key or event.
    clip->length = xml.number(root, "length", 0);
    clip->loop = xml.flag(root, "loop", false);
    clip->rootMotion = xml.flag(root, "rootMotion", false);
    // Built once and used for every <pose> in the file.
    Rig rig = Rig::humanoid();
    for (auto n : root.children()) {
        if (n.type() != pugi::node_element) continue;
        std::string kind = n.name();
        if (kind == "track")
            readTrack(xml, n, *clip);
        else if (kind == "curve")
            readCurve(xml, n, *clip);
        else if (kind == "event") {
            xml.allow(n, {"t", "name", "arg"});
            clip->addEvent(xml.number(n, "t"), xml.text(n, "name"), xml.text(n, "arg", ""));
        } else if (kind == "pose")
            readPose(xml, n, *clip, rig);
        else
            xml.fail(n, "unexpected <" + kind + "> in <clip>");
    }
    // Has to come before the checks below, which need the final length.
    clip->finish();
    // Still zero when everything sits at t = 0, so a clip with a single pose at 0 needs a length
    // of its own in the file.
    if (clip->length <= 0) xml.fail(root, "the clip \"" + clip->name + "\" has no length and no keys");
    // With length="2.4" an event at 2.5 is refused. When the length was derived it already reaches
    // the last event, so only a negative time can fail here.
    for (auto& e : clip->events)
        if (e.time < 0 || e.time > clip->length)
            xml.fail(root, "the event \"" + e.name + "\" lies outside the clip's length");
    return clip;
}

ClipPtr loadClip(const std::string& path) {
    std::ifstream in(path);
    // Reported with the same error type as bad content, so callers handle both alike; the line is
    // 0 because no text was read.
    if (!in) throw AnimationFileError(path, 0, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return readClip(text.str(), path);
}

} // namespace mq
