#include "match/presentation/players/batsman_clips.h"

#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/clip_poses.h"

#include <algorithm>
#include <cmath>

namespace mq::players {

namespace {

/// Seconds past a stroke's contact up to which it keeps the swing that the match times it
/// by (the bat's frames round the contact); the follow-through after it is free.
constexpr float kSwingKept = 0.07f;

Vec3 ahead(float degrees) { return Vec3(std::sin(degrees * kDeg2Rad), 0, std::cos(degrees * kDeg2Rad)); }

KeyPose stance(float t) {
    KeyPose k;
    k.time = t;
    k.pelvis = {0.16f, 0.87f, -0.02f};
    k.yaw = 90;
    k.lean = 27;
    k.chest = {-30, 12, 0};
    k.left = {{0.22f, 0.20f}, 0, 70, 0};
    k.right = {{0.20f, -0.24f}, 0, 95, 0};
    k.bat = BatKey{{0.36f, 0.74f, 0.06f}, dir(-0.22f, 1, 0.05f), dir(0.1f, 0, 1)};
    k.look = Vec3(0.3f, 1.4f, 18);
    return k;
}

/// The bat lifted behind before the stroke: hands by the back hip, toe up towards the keeper.
KeyPose backlift(float t) {
    KeyPose k = stance(t);
    k.pelvis = {0.16f, 0.92f, -0.04f};
    k.lean = 14;
    k.chest = {-4, 6, 0};
    k.bat = BatKey{{0.28f, 1.02f, -0.16f}, dir(0.15f, -0.55f, 0.6f), dir(1, 0.2f, 0.2f)};
    return k;
}

/// A forward defence's swing as the match times it: the bat brought down straight and
/// angled, the handle ahead of the blade, held there.
ClipBuilder forwardDefenceSwing() {
    ClipBuilder b("ForwardDefenceSwing", 1.4f);
    b.key(stance(0)).key(backlift(0.28f));
    KeyPose stride = backlift(0.5f);
    stride.left = {{0.32f, 0.82f}, 0.06f, 35, 0};
    stride.pelvis = {0.2f, 0.86f, 0.18f};
    stride.tilt = 10;
    stride.bat = BatKey{{0.36f, 1.0f, 0.12f}, dir(0.05f, -0.2f, 1), dir(1, 0, 0.2f)};
    b.key(stride);
    KeyPose block = stride;
    block.time = 0.66f;
    block.left.lift = 0;
    block.pelvis = {0.24f, 0.76f, 0.42f};
    block.lean = 30;
    block.tilt = 26;
    block.chest = {-38, 22, 8};
    Vec3 handle = dir(-0.06f, 1, 0.2f);
    Vec3 toe{0.42f, 0.05f, 0.74f};
    block.bat = BatKey{toe + handle * 0.64f, handle, dir(0, -0.25f, 1)};
    block.look = Vec3(0.44f, 0.2f, 1.1f);
    b.key(block);
    block.time = 1.1f;
    b.key(block);
    KeyPose back = stance(1.4f);
    back.left = block.left;
    back.pelvis = {0.2f, 0.86f, 0.2f};
    back.bat->grip.z += 0.2f;
    b.key(back);
    return b;
}

ClipBuilder forwardDefence() {
    // The front foot goes down the pitch on the leg side of the line, so that the bat comes
    // down beside the front pad and just in front of it, not behind it.
    const FootKey front{{0.2f, 0.64f}, 0, 15, 0};
    const ClipBuilder swing = forwardDefenceSwing();
    ClipBuilder b(std::string(clip::kForwardDefence), 1.4f);
    b.swingFrom(swing, 1.4f);
    for (KeyPose k : swing.keys()) {
        if (k.time >= 0.5f) {
            const float lift = k.left.lift;
            k.left = front;
            k.left.lift = lift;
        }
        b.key(k);
    }
    b.event(0.7f, std::string(clip_event::kBatContact));
    return b;
}

ClipBuilder backDefence() {
    ClipBuilder b(std::string(clip::kBackDefence), 1.3f);
    b.key(stance(0)).key(backlift(0.28f));
    KeyPose k = backlift(0.62f);
    k.right = {{0.28f, -0.42f}, 0, 85, 0};
    k.left = {{0.24f, -0.02f}, 0.03f, 60, 0};
    k.pelvis = {0.22f, 0.93f, -0.22f};
    k.lean = 12;
    k.chest = {-42, 18, 0};
    Vec3 handle = dir(-0.05f, 1, 0.12f);
    k.bat = BatKey{Vec3(0.36f, 0.34f, -0.02f) + handle * 0.6f, handle, dir(0, -0.1f, 1)};
    k.look = Vec3(0.44f, 0.5f, 0.2f);
    b.key(k);
    b.event(0.62f, std::string(clip_event::kBatContact));
    k.time = 1.0f;
    b.key(k);
    KeyPose end = stance(1.3f);
    end.right = k.right;
    b.key(end);
    return b;
}

ClipBuilder leave() {
    ClipBuilder b(std::string(clip::kLeave), 1.3f);
    b.key(stance(0)).key(backlift(0.28f));
    KeyPose k = backlift(0.55f);
    k.left = {{0.26f, 0.45f}, 0, 50, 0};
    k.pelvis = {0.18f, 0.9f, 0.1f};
    // Bat held high out of the way, the eyes on the ball going past.
    k.bat = BatKey{{0.05f, 1.52f, 0.05f}, dir(0.1f, -0.35f, -1), dir(1, 0.3f, 0)};
    k.chest = {10, 4, 0};
    k.look = Vec3(0.7f, 0.8f, -2);
    b.key(k);
    k.time = 0.95f;
    b.key(k);
    KeyPose end = stance(1.3f);
    end.left = k.left;
    b.key(end);
    return b;
}

ClipBuilder pull() {
    ClipBuilder b(std::string(clip::kPull), 1.4f);
    b.key(stance(0)).key(backlift(0.26f));
    KeyPose k = backlift(0.5f);
    // Back and across, the body turning to face the bowler, the bat horizontal at chest height.
    k.right = {{0.42f, -0.38f}, 0, 60, 0};
    k.left = {{0.02f, 0.22f}, 0.05f, 40, 0};
    k.pelvis = {0.24f, 0.95f, -0.12f};
    k.yaw = 60;
    k.chest = {-10, 0, 0};
    k.bat = BatKey{{0.48f, 1.45f, -0.15f}, dir(-0.2f, -0.1f, 1), dir(1, 0.4f, 0.2f)};
    b.key(k);
    KeyPose hit = k;
    hit.time = 0.62f;
    hit.left.lift = 0;
    hit.yaw = 20;
    hit.chest = {-35, 4, 0};
    // The hands lead, in front of the chest; the blade reaches out to the off side.
    Vec3 handle = dir(-1, 0.12f, -0.15f);
    Vec3 contact{0.45f, 1.15f, 0.5f};
    hit.bat = BatKey{contact + handle * 0.55f, handle, dir(0.2f, 0, 1)};
    hit.look = contact;
    b.key(hit);
    b.event(0.62f, std::string(clip_event::kBatContact));
    // The blade comes round in front of him towards the leg side, rolling over.
    KeyPose through = hit;
    through.time = 0.74f;
    through.yaw = 10;
    through.chest = {-35, 5, 0};
    through.bat = BatKey{{0.02f, 1.22f, 0.38f}, dir(-0.15f, 0.1f, -1), dir(-0.6f, 0.2f, 0.3f)};
    b.key(through);
    KeyPose follow = hit;
    follow.time = 0.9f;
    follow.yaw = 0;
    follow.chest = {-35, 6, 0};
    follow.bat = BatKey{{-0.05f, 1.32f, 0.3f}, dir(0.6f, -0.2f, 0.8f), dir(-1, 0.3f, 0.2f)};
    follow.look = Vec3(-12, 2, 4);
    b.key(follow);
    follow.time = 1.4f;
    b.key(follow);
    return b;
}

ClipBuilder cut() {
    ClipBuilder b(std::string(clip::kCut), 1.4f);
    b.key(stance(0)).key(backlift(0.26f));
    KeyPose k = backlift(0.5f);
    // Back foot across to the off side, the bat high, then down across the line square.
    k.right = {{0.55f, -0.22f}, 0, 110, 0};
    k.pelvis = {0.36f, 0.9f, -0.12f};
    k.yaw = 100;
    k.bat = BatKey{{0.38f, 1.55f, -0.1f}, dir(-0.3f, -0.5f, 1), dir(1, 0.2f, 0)};
    k.look = Vec3(1.2f, 0.9f, 1.0f);
    b.key(k);
    KeyPose hit = k;
    hit.time = 0.62f;
    hit.lean = 26;
    hit.chest = {8, 16, -6};
    Vec3 handle = dir(-1, 0.35f, -0.15f);
    Vec3 contact{1.05f, 0.85f, 0.2f};
    hit.bat = BatKey{contact + handle * 0.56f, handle, dir(0.2f, -0.3f, 1)};
    hit.look = contact;
    b.key(hit);
    b.event(0.62f, std::string(clip_event::kBatContact));
    KeyPose follow = hit;
    follow.time = 0.88f;
    follow.bat = BatKey{{0.62f, 0.95f, -0.35f}, dir(-0.4f, 0.3f, 1), dir(1, -0.4f, 0)};
    follow.look = Vec3(10, 0.5f, -2);
    b.key(follow);
    follow.time = 1.4f;
    b.key(follow);
    return b;
}

/// A sweep's swing as the match times it: down on the back knee, the front leg stretched
/// towards the ball, the bat swept round low through the contact.
ClipBuilder sweepSwing() {
    ClipBuilder b("SweepSwing", 1.6f);
    b.key(stance(0)).key(backlift(0.26f));
    KeyPose k = backlift(0.55f);
    k.left = {{0.45f, 0.75f}, 0, 30, 0};
    k.right = {{0.15f, -0.25f}, 0.05f, 100, 50};
    k.pelvis = {0.18f, 0.55f, 0.18f};
    k.lean = 30;
    k.tilt = 14;
    k.bat = BatKey{{0.55f, 0.95f, 0.1f}, dir(-0.6f, -0.2f, -1), dir(1, -0.2f, 0)};
    b.key(k);
    KeyPose hit = k;
    hit.time = 0.78f;
    hit.chest = {-40, 28, 0};
    hit.lean = 40;
    Vec3 handle = dir(-0.1f, 0.6f, -0.8f);
    Vec3 contact{0.55f, 0.12f, 1.0f};
    hit.bat = BatKey{contact + handle * 0.56f, handle, dir(-0.3f, -0.2f, 1)};
    hit.look = contact;
    b.key(hit);
    KeyPose follow = hit;
    follow.time = 1.05f;
    follow.chest = {-55, 18, 0};
    follow.bat = BatKey{{0.22f, 0.72f, 0.52f}, dir(0.8f, -0.2f, 0.5f), dir(-1, 0.3f, 0)};
    follow.look = Vec3(-10, 0.5f, -3);
    b.key(follow);
    follow.time = 1.6f;
    b.key(follow);
    return b;
}

/// The sweep and the slog sweep go down on one knee: the back knee on the grass under the
/// hip, its shin lying back along the ground to the toes; the front foot flat, its knee up.
void downOnOneKnee(KeyPose& k) {
    k.left = {{0.45f, 0.75f}, 0, 30, 0};
    k.right = {{-0.2f, 0.1f}, 0, 90, 70};
}

/// A sweep or a slog sweep on the kept swing, its knee going down as the bat comes down and
/// its follow-through from `finish` on.
ClipBuilder sweepOnOneKnee(std::string name, const std::vector<KeyPose>& finish) {
    const ClipBuilder swing = sweepSwing();
    const KeyPose& swingHit = swing.keys()[3];
    ClipBuilder b(std::move(name), 1.6f);
    b.swingFrom(swing, swingHit.time + kSwingKept);
    b.key(swing.keys()[0]).key(swing.keys()[1]);
    KeyPose down = swing.keys()[2];
    downOnOneKnee(down);
    b.key(down);
    KeyPose hit = swingHit;
    downOnOneKnee(hit);
    b.key(hit);
    b.event(hit.time, std::string(clip_event::kBatContact));
    KeyPose joined = swing.keyAt(hit.time + kSwingKept);
    joined.time = hit.time + kSwingKept;
    downOnOneKnee(joined);
    joined.look = hit.look;
    b.key(joined);
    for (KeyPose k : finish) {
        downOnOneKnee(k);
        b.key(k);
    }
    return b;
}

ClipBuilder sweep() {
    // The bat rolls on round low towards fine leg, the eyes after the ball.
    KeyPose follow = sweepSwing().keys()[4];
    KeyPose held = follow;
    held.time = 1.6f;
    return sweepOnOneKnee(std::string(clip::kSweep), {follow, held});
}

/// Swept hard and high over midwicket: the bat comes up over the front shoulder, the chest
/// turning to face the leg side.
ClipBuilder slogSweep() {
    KeyPose up = sweepSwing().keys()[4];
    up.time = 1.0f;
    up.chest = {-70, 10, -6};
    up.lean = 24;
    up.bat = BatKey{{0.05f, 1.25f, 0.45f}, dir(0.5f, -0.7f, 0.3f), dir(-0.6f, 0.4f, 0.6f)};
    up.look = Vec3(-12, 6, 4);
    KeyPose held = up;
    held.time = 1.6f;
    return sweepOnOneKnee(std::string(clip::kSlogSweep), {up, held});
}

/// The bat carried in the bottom hand alone, its handle along `handle` (from the toe up
/// to the hand), the palm turned in: the fingers close round the handle behind it.
HandKey carriedBat(const Vec3& at, Vec3 handle) {
    handle = normalized(Vec3(0, handle.y, handle.z));
    return HandKey{at, Vec3(0, handle.z, -handle.y), Vec3(-1, 0, 0)};
}
HandKey batInRunningHand(const Vec3& at) { return carriedBat(at, Vec3(0, 1, -0.3f)); }

ClipBuilder batsmanRun() {
    ClipBuilder b(std::string(clip::kBatsmanRun), 1.2f, true);
    b.travel({0, 0, 1.9f / 0.3f});
    strides(b, 0, 0, 4, 0.3f, 1.9f, 0.3f, 0.03f, [](KeyPose& k, int i) {
        float s = (i / 2) % 2 == 0 ? 1.f : -1.f;
        k.handR = batInRunningHand(Vec3(0.28f, 0.95f, k.pelvis.z + 0.25f * s));
        k.handL = HandKey{Vec3(-0.25f, 1.0f, k.pelvis.z - 0.2f * s)};
        k.look = Vec3(0, 1.5f, k.pelvis.z + 10);
    });
    b.curve(std::string(kBatDragCurve), 0, 0);
    return b;
}

/// Walking out to the middle or back to the pavilion: an easy stride, arms swinging
/// (the batsman's bat in his bottom hand).
ClipBuilder walk(std::string name, bool withBat) {
    ClipBuilder b(std::move(name), 2.2f, true);
    b.travel({0, 0, 0.75f / 0.55f});
    strides(b, 0, 0, 4, 0.55f, 0.75f, 0.07f, 0.015f, [withBat](KeyPose& k, int i) {
        float s = (i / 2) % 2 == 0 ? 1.f : -1.f;
        k.lean = 3;
        k.pelvis.y = 0.95f + (k.pelvis.y - 0.93f) * 0.5f;
        k.handL = HandKey{Vec3(-0.22f, 0.86f, k.pelvis.z - 0.14f * s)};
        k.handR = withBat ? carriedBat(Vec3(0.26f, 0.84f, k.pelvis.z + 0.1f * s), Vec3(0, 1, -0.2f))
                          : HandKey{Vec3(0.22f, 0.86f, k.pelvis.z + 0.14f * s)};
        k.look = Vec3(0, 1.6f, k.pelvis.z + 10);
    });
    return b;
}

// The drag and the dive play in place: the running carries the runner along by the
// clip's "BATDRAGCURVE", so their strides are taken out as travel.
ClipBuilder batDrag() {
    // The drag carries the last quarter of a run (about 4.3 m) at full pace, and the run is
    // judged made from 23 % of the clip on: the bat is grounded over the crease, 3.7 m on,
    // at about 0.45 s. So the clip lasts 2 s, the runner holding his stretch once home.
    constexpr float kLength = 2.0f;
    ClipBuilder b(std::string(clip::kBatDrag), kLength);
    b.travel({0, 0, 1.7f / 0.3f});
    KeyPose last;
    strides(b, 0, 0, 3, 0.3f, 1.7f, 0.22f, 0.02f, [&last](KeyPose& k, int i) {
        float reach = std::min(1.f, i / 3.f);
        k.lean = 12 + 28 * reach;
        k.pelvis.y -= 0.12f * reach;
        // The bat stretched out ahead, its toe sliding over the crease.
        k.handR = carriedBat(Vec3(0.25f, 0.95f - 0.4f * reach, k.pelvis.z + 0.3f + 0.45f * reach),
                             Vec3(0, 1 - 0.7f * reach, -0.3f - 0.9f * reach));
        k.handL = HandKey{Vec3(-0.3f, 1.0f, k.pelvis.z - 0.1f)};
        k.look = Vec3(0, 0.5f, k.pelvis.z + 5);
        last = k;
    });
    // Held where he stopped: the pose moves on with the travel that the clip takes out.
    const float dz = 1.7f / 0.3f * (kLength - last.time);
    last.time = kLength;
    last.pelvis.z += dz;
    last.left.ground.y += dz;
    last.right.ground.y += dz;
    if (last.handL) last.handL->position.z += dz;
    if (last.handR) last.handR->position.z += dz;
    if (last.bat) last.bat->grip.z += dz;
    if (last.look) last.look->z += dz;
    b.key(last);
    b.curve(std::string(kBatDragCurve), 0, 1).curve(std::string(kBatDragCurve), kLength, 1);
    return b;
}

ClipBuilder batsmanDive() {
    ClipBuilder b(std::string(clip::kBatsmanDive), 1.4f);
    constexpr float kDiveSpeed = 6;
    b.travel({0, 0, kDiveSpeed});
    strides(b, 0, 0, 1, 0.3f, 1.8f, 0.25f, 0.02f, [](KeyPose& k, int) {
        k.handR = batInRunningHand(Vec3(0.28f, 0.9f, k.pelvis.z + 0.3f));
        k.handL = HandKey{Vec3(-0.25f, 1.0f, k.pelvis.z)};
    });
    // Each pose carried forward with the travel, so that the body stays over the root.
    auto along = [](KeyPose k, float dz) {
        k.pelvis.z += dz;
        k.left.ground.y += dz;
        k.right.ground.y += dz;
        if (k.handL) k.handL->position.z += dz;
        if (k.handR) k.handR->position.z += dz;
        if (k.bat) k.bat->grip.z += dz;
        if (k.look) k.look->z += dz;
        return k;
    };
    KeyPose fly;
    fly.time = 0.6f;
    fly.pelvis = {0, 0.55f, 2.9f};
    fly.lean = 70;
    fly.left = {{-0.12f, 2.0f}, 0.35f, 0, -30};
    fly.right = {{0.12f, 1.9f}, 0.5f, 0, -40};
    fly.handR = carriedBat(Vec3(0.2f, 0.35f, 3.9f), Vec3(0, 0.3f, -1));
    fly.handL = HandKey{Vec3(-0.25f, 0.4f, 3.6f)};
    fly.look = Vec3(0, 0, 8);
    b.key(along(fly, kDiveSpeed * 0.6f - 2.9f));
    KeyPose down = fly;
    down.time = 0.85f;
    down.pelvis = {0, 0.2f, 3.3f};
    down.lean = 88;
    down.left = {{-0.15f, 2.45f}, 0.05f, 0, -80};
    down.right = {{0.15f, 2.4f}, 0.05f, 0, -80};
    down.handR = carriedBat(Vec3(0.25f, 0.1f, 4.45f), Vec3(0, 0.1f, -1));
    down.handL = HandKey{Vec3(-0.3f, 0.12f, 4.1f)};
    b.key(along(down, kDiveSpeed * 0.85f - 3.3f));
    down.time = 1.0f;
    b.key(along(down, kDiveSpeed * 1.0f - 3.3f));
    // Home, he pushes himself up off the grass on his free hand and draws a knee under him,
    // rising onto his feet as the match stands him at the crease.
    KeyPose push = down;
    push.time = 1.2f;
    push.pelvis = {0, 0.42f, 3.25f};
    push.lean = 62;
    push.left = {{-0.15f, 2.85f}, 0, 0, 70};
    push.right = {{0.16f, 2.5f}, 0.05f, 0, -80};
    push.handR = carriedBat(Vec3(0.28f, 0.3f, 3.95f), Vec3(0, 0.3f, -1));
    push.handL = HandKey{Vec3(-0.28f, 0.06f, 3.75f)};
    push.look = Vec3(0, 0.6f, 8);
    b.key(along(push, kDiveSpeed * 1.2f - 3.3f));
    KeyPose rise = push;
    rise.time = 1.4f;
    rise.pelvis = {0, 0.66f, 3.25f};
    rise.lean = 35;
    rise.left = {{-0.15f, 2.95f}, 0, 0, 70};
    rise.right = {{0.16f, 3.55f}, 0, 0, 0};
    rise.handR = carriedBat(Vec3(0.3f, 0.72f, 3.6f), Vec3(0, 0.8f, -0.4f));
    rise.handL = HandKey{Vec3(-0.1f, 0.68f, 3.55f)};
    rise.look = Vec3(0, 1.2f, 10);
    b.key(along(rise, kDiveSpeed * 1.4f - 3.3f));
    b.curve(std::string(kBatDragCurve), 0, 0).curve(std::string(kBatDragCurve), 0.8f, 1);
    b.curve(std::string(kBatDragCurve), 1.4f, 1);
    return b;
}

ClipBuilder turn() {
    ClipBuilder b(std::string(clip::kRightTurn), 0.9f);
    KeyPose k;
    k.pelvis = {0, 0.92f, 0};
    k.lean = 20;
    k.left = {{-0.12f, 0.2f}, 0, 0, 0};
    k.right = {{0.14f, 0.35f}, 0, 40, 0};
    k.handR = batInRunningHand(Vec3(0.35f, 0.7f, 0.45f));
    k.handL = HandKey{Vec3(-0.3f, 0.95f, 0.1f)};
    b.key(k);
    KeyPose mid = k;
    mid.time = 0.45f;
    mid.yaw = 90;
    mid.pelvis = {0.1f, 0.85f, 0.28f};
    mid.left = {{-0.05f, 0.5f}, 0.08f, 120, 0};
    mid.handR = batInRunningHand(Vec3(0.6f, 0.6f, 0.45f));
    b.key(mid);
    KeyPose end = k;
    end.time = 0.9f;
    end.yaw = 180;
    end.pelvis = {0.05f, 0.92f, 0.3f};
    end.left = {{0.2f, 0.45f}, 0, 180, 0};
    end.right = {{-0.08f, 0.35f}, 0, 170, 0};
    end.handR = carriedBat(Vec3(-0.3f, 0.95f, 0.1f), Vec3(0, 1, 0.3f));
    end.handL = HandKey{Vec3(0.3f, 0.95f, 0.4f)};
    b.key(end);
    return b;
}

ClipBuilder nonStrikerIdle() {
    ClipBuilder b(std::string(clip::kNonStrikerIdle), 2.4f, true);
    KeyPose k = standing(0);
    k.handR = carriedBat(Vec3(0.3f, 0.8f, 0.25f), Vec3(0, 1, 0.1f));
    // Back down the pitch over his shoulder: straight behind him no neck could turn.
    k.look = Vec3(-16, 1.5f, -12);
    b.key(k);
    KeyPose m = k;
    m.time = 1.2f;
    m.pelvis.y = 0.95f;
    m.chest = {4, -2, 0};
    b.key(m);
    k.time = 2.4f;
    b.key(k);
    return b;
}

/// The non-striker's stance, looking ahead instead of down the pitch behind him.
ClipBuilder standingWithBat() {
    ClipBuilder b(std::string(clip::kStandingWithBat), 2.4f, true);
    KeyPose k = standing(0);
    k.handR = carriedBat(Vec3(0.3f, 0.8f, 0.25f), Vec3(0, 1, 0.1f));
    k.look = Vec3(0, 1.6f, 20);
    b.key(k);
    KeyPose m = k;
    m.time = 1.2f;
    m.pelvis.y = 0.95f;
    m.chest = {4, -2, 0};
    b.key(m);
    k.time = 2.4f;
    b.key(k);
    return b;
}

/// Backing up: from his place beside the bowler's stumps the non-striker walks down the
/// pitch with the bowler, bat in hand, so that he is out of his ground and on his way as
/// the ball is played. Root motion carries him; the clip holds its last stride.
ClipBuilder nonStrikerBackUp() {
    constexpr float kStep = 0.6f, kStride = 0.45f;
    constexpr int kStrides = 4;
    ClipBuilder b(std::string(clip::kNonStrikerBackUp), kStep * kStrides);
    b.travel({0, 0, kStride / kStep});
    strides(b, 0, 0, kStrides, kStep, kStride, 0.06f, 0.01f, [](KeyPose& k, int i) {
        float s = (i / 2) % 2 == 0 ? 1.f : -1.f;
        k.lean = 4;
        k.pelvis.y = 0.95f + (k.pelvis.y - 0.93f) * 0.5f;
        k.handL = HandKey{Vec3(-0.22f, 0.86f, k.pelvis.z - 0.12f * s)};
        k.handR = carriedBat(Vec3(0.26f, 0.84f, k.pelvis.z + 0.08f * s), Vec3(0, 1, -0.2f));
        k.look = Vec3(0, 1.5f, k.pelvis.z + 10);
    });
    return b;
}

ClipBuilder raiseBat() {
    ClipBuilder b(std::string(clip::kRaiseBat), 2.0f);
    KeyPose k = standing(0);
    k.handR = batInRunningHand(Vec3(0.3f, 0.8f, 0.25f));
    b.key(k);
    KeyPose up = k;
    up.time = 0.6f;
    // The bat held up to the crowd, blade uppermost.
    up.handR = carriedBat(Vec3(0.35f, 2.05f, 0.15f), Vec3(0, -1, -0.2f));
    up.handL = HandKey{Vec3(-0.4f, 1.2f, 0.3f)};
    up.look = Vec3(0, 8, 20);
    up.chest = {0, -8, 0};
    b.key(up);
    up.time = 2.0f;
    b.key(up);
    return b;
}

KeyPose battingIdleBreath(float t, float dy) {
    KeyPose k = stance(t);
    k.pelvis.y += dy;
    return k;
}

ClipBuilder battingIdle() {
    ClipBuilder b(std::string(clip::kBattingIdle), 2.0f, true);
    b.key(battingIdleBreath(0, 0)).key(battingIdleBreath(1, -0.01f)).key(battingIdleBreath(2, 0));
    return b;
}

ClipBuilder playingIdle() {
    ClipBuilder b(std::string(clip::kPlayingIdle), 1.6f, true);
    KeyPose a = stance(0), m = stance(0.8f);
    m.bat->grip.y += 0.06f;
    m.bat->grip.z -= 0.05f;
    m.pelvis.y -= 0.01f;
    a.time = 0;
    b.key(a).key(m);
    a.time = 1.6f;
    b.key(a);
    return b;
}

/// Little steps on the spot in the stance while he moves across his crease (the match
/// moves him; the clip keeps his feet busy).
ClipBuilder shuffle() {
    ClipBuilder b(std::string(clip::kShuffle), 0.6f, true);
    KeyPose a = stance(0);
    b.key(a);
    KeyPose back = stance(0.15f);
    back.right.lift = 0.06f;
    back.pelvis.y += 0.01f;
    b.key(back);
    b.key(stance(0.3f));
    KeyPose front = stance(0.45f);
    front.left.lift = 0.06f;
    front.pelvis.y += 0.01f;
    b.key(front);
    b.key(stance(0.6f));
    return b;
}

/// The key of a drive's swing at the contact, after the stance, the backlift and the stride.
constexpr std::size_t kSwingHit = 3;

/// A drive's swing as the match times it: the bat down from the backlift through the contact.
ClipBuilder driveSwing(float angle, bool lofted) {
    ClipBuilder b("DriveSwing", 1.5f);
    b.key(stance(0)).key(backlift(0.3f));
    float a = angle * kDeg2Rad;
    Vec3 to = ahead(angle);
    KeyPose stride = backlift(0.52f);
    stride.left = {{0.25f + 0.35f * std::sin(a), 0.72f}, 0.06f, 40 + angle * 0.5f, 0};
    stride.pelvis = {0.2f, 0.86f, 0.20f};
    stride.tilt = 12;
    stride.bat = BatKey{{0.30f, 1.08f, 0.05f}, dir(0.1f, -0.4f, 0.9f), dir(1, 0.3f, 0)};
    b.key(stride);
    KeyPose hit = stride;
    hit.time = 0.66f;
    hit.left.lift = 0;
    hit.pelvis = {0.26f, 0.80f, 0.38f};
    hit.lean = 24;
    hit.tilt = 22;
    hit.chest = {-32 + angle * 0.3f, 16, 8};
    Vec3 contact = Vec3(0.42f, 0.18f, 0.66f) + Vec3(to.x, 0, 0) * 0.12f;
    Vec3 handle = dir(-0.05f - to.x * 0.2f, 1, lofted ? -0.15f : 0.25f);
    hit.bat = BatKey{contact + handle * 0.59f, handle, dir(to.x, lofted ? 0.4f : -0.2f, to.z)};
    hit.look = contact;
    b.key(hit);
    KeyPose follow = hit;
    follow.time = 0.92f;
    follow.chest = {-25 + angle * 0.4f, 6, 4};
    follow.pelvis = {0.26f, 0.84f, 0.38f};
    float high = lofted ? 1.62f : 1.48f;
    follow.yaw = 60;
    Quat towards = angleAxis(angle * 0.6f, axis::up);
    follow.bat =
        BatKey{{0.32f - to.x * 0.15f, high, 0.42f}, towards * dir(0.55f, -0.6f, 0.45f), towards * dir(0.2f, 0.3f, 1)};
    follow.look = contact + to * 6.f;
    b.key(follow);
    follow.time = 1.5f;
    b.key(follow);
    return b;
}

} // namespace

ClipBuilder drive(std::string name, float angle, bool lofted) {
    const ClipBuilder swing = driveSwing(angle, lofted);
    const KeyPose& swingHit = swing.keys()[kSwingHit];
    float a = angle * kDeg2Rad;
    Vec3 to = ahead(angle);
    ClipBuilder b(std::move(name), 1.5f);
    b.swingFrom(swing, swingHit.time + kSwingKept);
    b.key(swing.keys()[0]).key(swing.keys()[1]);
    // The front foot goes down the pitch towards the line of the ball and lands short of
    // the contact, so that the ball is met in front of the front pad, under the eyes.
    const FootKey front{{0.27f + 0.12f * std::sin(a), 0.40f}, 0, 25 + angle * 0.4f, 0};
    KeyPose stride = swing.keys()[kSwingHit - 1];
    stride.left = front;
    stride.left.ground -= Vec2(0.03f, 0.08f);
    stride.left.lift = 0.06f;
    b.key(stride);
    KeyPose hit = swingHit;
    hit.left = front;
    // The back foot up on its toes; the high front elbow points down the pitch at the bowler.
    hit.right.pitch = 20;
    hit.right.lift = 0.03f;
    hit.elbowL = Vec3(-0.5f, 0.5f, 1);
    b.key(hit);
    b.event(hit.time, std::string(clip_event::kBatContact));
    KeyPose joined = swing.keyAt(hit.time + kSwingKept);
    joined.time = hit.time + kSwingKept;
    joined.left = hit.left;
    joined.right = hit.right;
    joined.elbowL = hit.elbowL;
    joined.look = hit.look;
    b.key(joined);
    // The bat goes on up the line of the shot, the arms reaching out after the ball.
    KeyPose through = joined;
    through.time = 0.8f;
    through.chest = {-28 + angle * 0.35f, 14, 6};
    through.lean = 26;
    through.bat = BatKey{Vec3(0.34f, 1.02f, 0.46f) + to * 0.2f, normalized(Vec3(0, -0.55f, 0) - to * 0.8f),
                         dir(0, lofted ? 0.9f : 0.6f, 0) - to * 0.3f};
    through.look = *hit.look + to * 6.f;
    b.key(through);
    // A full, high finish: hands above the front shoulder, the blade over it pointing back.
    KeyPose follow = through;
    follow.time = 0.98f;
    follow.chest = {-25 + angle * 0.4f, 6, 4};
    follow.pelvis = {0.22f, 0.83f, 0.2f};
    follow.lean = 18;
    follow.yaw = 60;
    follow.elbowL = Vec3(-0.3f, 0.6f, 1);
    // The finish follows the ball: round to the leg side for an on drive, held out towards cover for a cover drive.
    const Quat towards = angleAxis(angle * 0.6f, axis::up);
    follow.bat = BatKey{{0.30f - to.x * 0.15f, lofted ? 1.66f : 1.56f, 0.36f},
                        towards * dir(0.55f, -0.6f, 0.45f),
                        towards * dir(0.2f, 0.3f, 1)};
    b.key(follow);
    follow.time = 1.5f;
    b.key(follow);
    return b;
}

std::vector<ClipBuilder> batsmanClips() {
    std::vector<ClipBuilder> b;
    b.push_back(battingIdle());
    b.push_back(playingIdle());
    b.push_back(shuffle());
    b.push_back(leave());
    b.push_back(forwardDefence());
    b.push_back(backDefence());
    b.push_back(drive(std::string(clip::kCoverDrive), 40, false));
    b.push_back(drive(std::string(clip::kStraightDrive), 0, false));
    b.push_back(drive(std::string(clip::kOnDrive), -25, false));
    b.push_back(drive(std::string(clip::kLoftedDrive), 0, true));
    b.push_back(pull());
    b.push_back(cut());
    b.push_back(sweep());
    b.push_back(slogSweep());
    b.push_back(batsmanRun());
    b.push_back(batDrag());
    b.push_back(batsmanDive());
    b.push_back(turn());
    b.push_back(nonStrikerIdle());
    b.push_back(standingWithBat());
    b.push_back(nonStrikerBackUp());
    b.push_back(raiseBat());
    b.push_back(walk(std::string(clip::kBatsmanWalk), true));
    b.push_back(walk(std::string(clip::kWalk), false));
    return b;
}

} // namespace mq::players
