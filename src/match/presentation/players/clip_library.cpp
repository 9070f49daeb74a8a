/*
 * Bakes the key-pose clips of the player roles into one shared list on first use, then samples
 * them to tell where the bat, the ball or the body is. Lookup by name and registration both walk
 * that list, while drives by angle are baked on demand and kept in maps of their own. Queries
 * about contact, release and pick-up turn a clip event into a time, then carry an offset from the
 * hand's frame into the character's.
 */
#include "match/presentation/players/clip_library.h"

#include "match/presentation/players/batsman_clips.h"
#include "match/presentation/players/bowler_clips.h"
#include "match/presentation/players/clip_builder.h"
#include "match/presentation/players/fielder_clips.h"
#include "match/presentation/players/figure_mesh.h"
#include "match/presentation/players/keeper_clips.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/players/umpire_clips.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/skeleton.h"

#include <cmath>
#include <map>
#include <string>

namespace mq::players {

namespace {
std::string assetName(std::string_view name) { return "players/" + std::string(name); }

/// A point at `offset` in the frame of the clip's right hand's prop (its left hand's when mirrored).
Vec3 propPointAt(const AnimationClip& clip, float time, bool mirror, Vec3 offset) {
    static const Rig rig = Rig::humanoid();
    // The clip's right hand is the left one when mirrored, and the offset is mirrored with it.
    int prop = static_cast<int>(mirror ? HumanBone::PropL : HumanBone::PropR);
    Vec3 p;
    Quat r;
    bonePlacementAt(clip, rig, prop, time, mirror, p, r);
    if (mirror) offset.x = -offset.x;
    return p + r * offset;
}
} // namespace

const std::vector<ClipPtr>& playerClips() {
    static const std::vector<ClipPtr> clips = [] {
        std::vector<ClipPtr> out;
        // The order of the roles is the order of the list, and playerClip returns the first match,
        // so a name repeated in a later role would never be found.
        for (auto* role : {batsmanClips, bowlerClips, fielderClips, umpireClips, keeperClips})
            for (auto& c : role()) out.push_back(c.bake());
        return out;
    }();
    return clips;
}

ClipPtr playerClip(std::string_view name) {
    for (auto& c : playerClips())
        if (c->name == name) return c;
    return nullptr;
}

ClipPtr loftedDrive(float degrees) {
    static std::map<int, ClipPtr> made;
    // Angles share a clip per whole degree, which is built at the rounded angle: 11.6 and 12.4
    // both give 12, and -7.5 gives -8.
    int key = static_cast<int>(std::lround(degrees));
    // A new key starts as a null pointer, which marks a drive not yet baked.
    auto& c = made[key];
    if (!c) c = drive(std::string(clip::kLoftedDrive) + "_" + std::to_string(key), float(key), true).bake();
    return c;
}

void registerPlayerClips() {
    for (auto& c : playerClips()) {
        // Renames a copy, because the shared clip must keep its bare name for playerClip to find
        // it.
        auto named = std::make_shared<AnimationClip>(*c);
        named->name = assetName(c->name);
        AnimationAssets::addClip(named);
    }
}

Vec3 batSweetSpotAt(const AnimationClip& clip, float time, bool mirror) {
    return propPointAt(clip, time, mirror, batInHand() * kBatSweetSpot);
}

Vec3 batContactPoint(const AnimationClip& clip, bool mirror) {
    float t = clip.eventTime(clip_event::kBatContact);
    // A negative event time falls back to the start of the clip.
    return batSweetSpotAt(clip, t < 0 ? 0 : t, mirror);
}

Vec3 releasePoint(const AnimationClip& clip, bool mirror) {
    float t = clip.eventTime(clip_event::kThrowBall);
    return propPointAt(clip, t < 0 ? 0 : t, mirror, Vec3(0));
}

Vec3 startPoint(const AnimationClip& clip, bool mirror) {
    static const Rig rig = Rig::humanoid();
    Vec3 p;
    Quat r;
    bonePlacementAt(clip, rig, static_cast<int>(HumanBone::Pelvis), 0, mirror, p, r);
    return {p.x, 0, p.z};
}

Vec3 ballInHandOffset(bool keeperGlove) {
    // Half a bare palm's thickness and a keeper's padded glove's, and the ball's radius, a
    // little less so that the fingers close round it.
    constexpr float kPalmHalf = 0.018f, kKeeperGloveHalf = 0.032f, kBall = 0.034f;
    // 0.018 + 0.034 puts the ball 0.052 m off a bare palm, 0.066 m off a glove. With x at zero,
    // mirroring leaves the offset unchanged.
    return Vec3(0, -((keeperGlove ? kKeeperGloveHalf : kPalmHalf) + kBall), 0);
}

Vec3 pickUpPoint(const AnimationClip& clip, bool mirror, bool keeperGlove) {
    float t = clip.eventTime(clip_event::kBallInHand);
    return propPointAt(clip, t < 0 ? 0 : t, mirror, ballInHandOffset(keeperGlove));
}

ClipPtr groundDrive(float degrees) {
    static std::map<int, ClipPtr> made;
    int key = static_cast<int>(std::lround(degrees));
    auto& c = made[key];
    if (!c) c = drive("Drive_" + std::to_string(key), float(key), false).bake();
    return c;
}

BatPose batPoseAt(const AnimationClip& clip, float time, bool mirror) {
    static const Rig rig = Rig::humanoid();
    int prop = static_cast<int>(mirror ? HumanBone::PropL : HumanBone::PropR);
    Vec3 p;
    Quat r;
    bonePlacementAt(clip, rig, prop, time, mirror, p, r);
    Quat hold = batInHand();
    Vec3 offset = kBatSweetSpot;
    if (mirror) {
        // Reflecting x keeps a rotation's w and x and negates y and z. With the offset's x negated
        // too, the sweet spot agrees with batSweetSpotAt.
        hold = Quat(hold.w, hold.x, -hold.y, -hold.z);
        offset.x = -offset.x;
    }
    return {p + r * (hold * offset), r * hold};
}

} // namespace mq::players
