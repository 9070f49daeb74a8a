// Timeline files:
//
//   <timeline name="toss" length="14" wrap="none">              (wrap: none, hold or loop)
//     <group>                                                    (the first group: the timeline's own)
//       <track name="camera" kind="camera"> <clip clip="toss_camera" start="0"/> </track>
//       <track name="ENGLISH" kind="sound" active="false"> <cue t="0.5" sound="toss_intro_en"/> </track>
//     </group>
//     <group name="BATSMAN">
//       <track name="walk" kind="animation">
//         <clip clip="walk_in" start="0" duration="4" in="0" speed="1" easeIn="0.2" easeOut="0.2" mirror="false"/>
//       </track>
//       <track name="show" kind="activation" path="" after="revert"> <on start="0" end="8"/> </track>
//       <track name="fade" kind="property" path="Panel" field="alpha"> <key t="0" v="0"/> <key t="1" v="1"/> </track>
//     </group>
//     <marker t="3.5" text="TOSS_UI" value="0"/>
//     <section name="intro" start="0" end="4"/>
//   </timeline>

#include "platform/animation/timeline.h"
#include "platform/animation/xml_reader.h"

#include <algorithm>
#include <cstring>

namespace mq {

namespace {
using detail::XmlReader;

// Values are compared with the enum names in lower case, so "hold" matches Hold while "Hold" is
// refused. The fallback serves only an absent attribute; an unknown value is an error. Nothing is
// returned after the last line, so this relies on fail() not returning.
template <class E>
E enumAttr(const XmlReader& xml, const pugi::xml_node& n, const char* attr, E fallback) {
    if (!xml.has(n, attr)) return fallback;
    std::string v = xml.text(n, attr);
    for (E e : enumValues<E>()) {
        std::string name(enumName(e));
        // The parameter is unsigned char because tolower is undefined for negative values other
        // than EOF.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == v) return e;
    }
    xml.fail(n, std::string("\"") + attr + "\" cannot be \"" + v + "\"");
}

// Reads the kind before the children, because it decides which elements are allowed in the track.
// `length` is a running maximum shared by all tracks and markers of the file, and each item may
// only raise it.
void readTrack(const XmlReader& xml, const pugi::xml_node& n, TimelineTrack& t, const ClipResolver& clips,
               float& length) {
    xml.allow(n, {"name", "kind", "active", "path", "field", "after"});
    t.name = xml.text(n, "name");
    t.kind = enumAttr(xml, n, "kind", TimelineTrackKind::Animation);
    // enumAttr() gives Animation for a missing kind, so its presence has to be checked separately.
    if (!xml.has(n, "kind")) xml.fail(n, "a track needs a kind: animation, activation, camera, property or sound");
    t.active = xml.flag(n, "active", true);
    t.path = xml.text(n, "path", "");
    t.after = enumAttr(xml, n, "after", ActivationAfter::Revert);
    if (t.kind == TimelineTrackKind::Property) t.field = xml.text(n, "field");
    for (auto c : n.children()) {
        // Text between the tags can be a node too, and without this it would be refused below as
        // an unexpected element.
        if (c.type() != pugi::node_element) continue;
        std::string kind = c.name();
        bool clipTrack = t.kind == TimelineTrackKind::Animation || t.kind == TimelineTrackKind::Camera;
        // An element that does not suit the track's kind, such as a cue in an animation track,
        // matches no branch and ends in the error at the bottom.
        if (kind == "clip" && clipTrack) {
            xml.allow(c, {"clip", "start", "duration", "in", "speed", "easeIn", "easeOut", "mirror"});
            TimelineClip item;
            std::string name = xml.text(c, "clip");
            // An empty resolver counts as a clip not found. Every clip stored is therefore
            // non-null, which playback relies on when it reads the clip's length unchecked.
            item.clip = clips ? clips(name) : nullptr;
            if (!item.clip) xml.fail(c, "no clip \"" + name + "\"");
            item.start = xml.number(c, "start", 0);
            item.clipIn = xml.number(c, "in", 0);
            item.speed = xml.number(c, "speed", 1);
            // Must come before the default duration, which divides by the speed.
            if (item.speed <= 0) xml.fail(c, "a clip's speed must be above 0");
            // By default the clip plays from its "in" point to its end: a length of 3 with in 1
            // and speed 2 lasts 1 second. A looping clip needs an explicit duration to go round
            // more than once.
            item.duration = xml.number(c, "duration", (item.clip->length - item.clipIn) / item.speed);
            item.easeIn = xml.number(c, "easeIn", 0);
            item.easeOut = xml.number(c, "easeOut", 0);
            item.mirror = xml.flag(c, "mirror", false);
            length = std::max(length, item.end());
            t.clips.push_back(std::move(item));
        } else if (kind == "on" && t.kind == TimelineTrackKind::Activation) {
            xml.allow(c, {"start", "end"});
            float a = xml.number(c, "start"), b = xml.number(c, "end");
            // Playback treats the end as exclusive, so a range with equal ends would never be on.
            if (b <= a) xml.fail(c, "a range ends after it starts");
            t.ranges.emplace_back(a, b);
            length = std::max(length, b);
        } else if (kind == "key" && t.kind == TimelineTrackKind::Property) {
            xml.allow(c, {"t", "v", "tangent"});
            Vec4 v;
            int count = xml.numbers(c, "v", v);
            // The first key sets the width and later ones must match it: after a key with three
            // values, a key with one is refused. The width is what playback hands to writeField
            // with the evaluated value.
            if (!t.curve.empty() && count != t.width)
                xml.fail(c, "every key of a track needs the same number of values");
            t.width = count;
            float time = xml.number(c, "t");
            t.curve.addKey(time, v, xml.tangent(c, TangentMode::Smooth));
            length = std::max(length, time);
        } else if (kind == "cue" && t.kind == TimelineTrackKind::Sound) {
            xml.allow(c, {"t", "sound"});
            t.cues.push_back({xml.number(c, "t"), xml.text(c, "sound")});
            length = std::max(length, t.cues.back().time);
        } else {
            xml.fail(c, "unexpected <" + kind + "> in a track of kind " + std::string(enumName(t.kind)));
        }
    }
    // Files may list clips in any order, but playback holds the last ended clip it meets in this
    // list, so the list must run by start time.
    std::sort(t.clips.begin(), t.clips.end(), [](auto& a, auto& b) { return a.start < b.start; });
    // fire() walks cues in list order, so this is what makes the cues of one track sound in time
    // order within a long step.
    std::sort(t.cues.begin(), t.cues.end(), [](auto& a, auto& b) { return a.time < b.time; });
    t.curve.shrinkToFit();
}
} // namespace

// Builds the whole asset before returning it as const, so playing timelines share it without
// changing it. Unknown elements are errors, not ignored, so that a misspelt tag shows up at load.
TimelinePtr readTimeline(std::string_view text, std::string_view fileName, const ClipResolver& clips) {
    XmlReader xml(text, fileName);
    auto root = xml.root("timeline");
    xml.allow(root, {"name", "length", "wrap"});
    auto t = std::make_shared<TimelineAsset>();
    t->name = xml.text(root, "name");
    t->wrap = enumAttr(xml, root, "wrap", TimelineWrap::None);
    float length = 0;
    for (auto n : root.children()) {
        if (n.type() != pugi::node_element) continue;
        std::string kind = n.name();
        if (kind == "group") {
            xml.allow(n, {"name"});
            TimelineGroup g;
            g.name = xml.text(n, "name", "");
            for (auto tr : n.children()) {
                if (tr.type() != pugi::node_element) continue;
                if (std::strcmp(tr.name(), "track") != 0)
                    xml.fail(tr, std::string("unexpected <") + tr.name() + "> in <group>");
                // The track is added first and filled in place; the reference is used only during
                // this call, so later growth of the vector cannot leave it dangling.
                readTrack(xml, tr, g.tracks.emplace_back(), clips, length);
            }
            t->groups.push_back(std::move(g));
        } else if (kind == "marker") {
            xml.allow(n, {"t", "text", "value"});
            t->markers.push_back({xml.number(n, "t"), xml.text(n, "text"), xml.number(n, "value", 0)});
            length = std::max(length, t->markers.back().time);
        } else if (kind == "section") {
            xml.allow(n, {"name", "start", "end"});
            TimelineSection s{xml.text(n, "name", ""), xml.number(n, "start"), xml.number(n, "end")};
            // Equal times pass, since skipping uses only the start of a section.
            if (s.end < s.start) xml.fail(n, "a section ends after it starts");
            t->sections.push_back(std::move(s));
        } else {
            xml.fail(n, "unexpected <" + kind + "> in <timeline>");
        }
    }
    // Group 0 stands for the timeline's own object, so even a file with nothing but markers gets
    // one, unnamed and without tracks.
    if (t->groups.empty()) t->groups.emplace_back();
    // The attribute wins over the content: with items up to 12 seconds, length="10" ends play at
    // 10, and without the attribute it ends at 12.
    t->length = xml.number(root, "length", length);
    // Also catches an empty file, whose computed length is 0.
    if (t->length <= 0) xml.fail(root, "the timeline \"" + t->name + "\" has no length");
    // A stable sort keeps markers of equal time in file order, which is the order their events are
    // raised in.
    std::stable_sort(t->markers.begin(), t->markers.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // skipToNextSection() takes the first section that starts later than the current time, which
    // is the nearest one only in a sorted list.
    std::stable_sort(t->sections.begin(), t->sections.end(), [](auto& a, auto& b) { return a.start < b.start; });
    return t;
}

} // namespace mq
