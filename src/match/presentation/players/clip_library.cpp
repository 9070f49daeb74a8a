#include "match/presentation/players/clip_library.h"

#include "match/presentation/players/clip_builder.h"
#include "match/presentation/players/figure_mesh.h"
#include "match/presentation/players/keeper_clips.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/skeleton.h"

#include <cmath>
#include <map>
#include <string>

namespace mq::players {

namespace {
Vec3 dir(float x, float y, float z) { return normalized(Vec3(x, y, z)); }
Vec3 ahead(float degrees) { return Vec3(std::sin(degrees * kDeg2Rad), 0, std::cos(degrees * kDeg2Rad)); }

// ---- The batsman. He takes guard side-on, chest to the off side (+x), front (left)
// shoulder to the bowler (+z).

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

/// A drive: the front foot strides towards the ball, the bat comes down straight past the
/// front pad, meets the ball under the eyes and finishes high. `angle` is where the ball
/// goes, degrees from straight (positive to the off side).
ClipBuilder drive(std::string name, float angle, bool lofted) {
    ClipBuilder b(std::move(name), 1.5f);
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
    b.event(hit.time, std::string(clip_event::kBatContact));
    KeyPose follow = hit;
    follow.time = 0.92f;
    follow.chest = {-25 + angle * 0.4f, 6, 4};
    follow.pelvis = {0.26f, 0.84f, 0.38f};
    // A high finish: hands above the front shoulder, the blade over it pointing back.
    float high = lofted ? 1.62f : 1.48f;
    follow.yaw = 60;
    // The finish follows the ball: round to the leg side for an on drive, held out towards cover for a cover drive.
    Quat towards = angleAxis(angle * 0.6f, axis::up);
    follow.bat =
        BatKey{{0.32f - to.x * 0.15f, high, 0.42f}, towards * dir(0.55f, -0.6f, 0.45f), towards * dir(0.2f, 0.3f, 1)};
    follow.look = contact + to * 6.f;
    b.key(follow);
    follow.time = 1.5f;
    b.key(follow);
    return b;
}

ClipBuilder forwardDefence() {
    ClipBuilder b(std::string(clip::kForwardDefence), 1.4f);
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
    // Bat straight and angled down, its handle ahead of the blade, beside the front pad.
    Vec3 handle = dir(-0.06f, 1, 0.2f);
    Vec3 toe{0.42f, 0.05f, 0.74f};
    block.bat = BatKey{toe + handle * 0.64f, handle, dir(0, -0.25f, 1)};
    block.look = Vec3(0.44f, 0.2f, 1.1f);
    b.key(block);
    b.event(0.7f, std::string(clip_event::kBatContact));
    block.time = 1.1f;
    b.key(block);
    KeyPose back = stance(1.4f);
    back.left = block.left;
    back.pelvis = {0.2f, 0.86f, 0.2f};
    back.bat->grip.z += 0.2f;
    b.key(back);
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

ClipBuilder sweep() {
    ClipBuilder b(std::string(clip::kSweep), 1.6f);
    b.key(stance(0)).key(backlift(0.26f));
    KeyPose k = backlift(0.55f);
    // Down on the back knee, the front leg stretched towards the ball, the bat swept round low.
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
    b.event(0.78f, std::string(clip_event::kBatContact));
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

/// The bat carried in the bottom hand alone, its handle along `handle` (from the toe up
/// to the hand), the palm turned in: the fingers close round the handle behind it.
HandKey carriedBat(const Vec3& at, Vec3 handle) {
    handle = normalized(Vec3(0, handle.y, handle.z));
    return HandKey{at, Vec3(0, handle.z, -handle.y), Vec3(-1, 0, 0)};
}
HandKey batInRunningHand(const Vec3& at) { return carriedBat(at, Vec3(0, 1, -0.3f)); }

/// Running strides along +z: footfalls every `step` seconds, `stride` metres apart, from `z`.
void strides(ClipBuilder& b, float t0, float z0, int count, float step, float stride, float lift, float bounce,
             const std::function<void(KeyPose&, int)>& dress) {
    float speed = stride / step;
    for (int i = 0; i <= count * 2; ++i) {
        KeyPose k;
        k.time = t0 + i * step * 0.5f;
        float pz = z0 + speed * (k.time - t0);
        int fall = i / 2;
        bool leftDown = fall % 2 == 0;
        float planted = z0 + fall * stride + 0.15f, swingFrom = planted - stride, swingTo = planted + stride;
        FootKey down{{leftDown ? -0.1f : 0.1f, planted}, 0, 0, 0};
        FootKey swing{{leftDown ? 0.1f : -0.1f, i % 2 == 0 ? swingFrom : (swingFrom + swingTo) * 0.5f},
                      i % 2 == 0 ? 0.06f : lift,
                      0,
                      i % 2 == 0 ? 25.f : 0.f};
        k.left = leftDown ? down : swing;
        k.right = leftDown ? swing : down;
        k.pelvis = {0, 0.93f + (i % 2 == 0 ? -bounce : bounce), pz};
        k.lean = 12;
        dress(k, i);
        b.key(k);
    }
}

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
    down.time = 1.4f;
    b.key(along(down, kDiveSpeed * 1.4f - 3.3f));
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

KeyPose standing(float t) {
    KeyPose k;
    k.time = t;
    k.pelvis = {0, 0.96f, 0};
    k.left = {{-0.13f, 0.02f}, 0, -8, 0};
    k.right = {{0.13f, -0.01f}, 0, 8, 0};
    k.handL = HandKey{{-0.24f, 0.86f, 0.03f}};
    k.handR = HandKey{{0.24f, 0.86f, 0.03f}};
    return k;
}

ClipBuilder nonStrikerIdle() {
    ClipBuilder b(std::string(clip::kNonStrikerIdle), 2.4f, true);
    KeyPose k = standing(0);
    k.handR = carriedBat(Vec3(0.3f, 0.8f, 0.25f), Vec3(0, 1, 0.1f));
    k.look = Vec3(0, 1.5f, -20);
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
    ClipBuilder ahead(std::string(clip::kStandingWithBat), 2.4f, true);
    KeyPose k = standing(0);
    k.handR = carriedBat(Vec3(0.3f, 0.8f, 0.25f), Vec3(0, 1, 0.1f));
    k.look = Vec3(0, 1.6f, 20);
    ahead.key(k);
    KeyPose m = k;
    m.time = 1.2f;
    m.pelvis.y = 0.95f;
    m.chest = {4, -2, 0};
    ahead.key(m);
    k.time = 2.4f;
    ahead.key(k);
    return ahead;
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

// ---- The bowlers. Run-up along +z, the front foot landing at the crease at z = 0.

HandKey ballHand(const Vec3& at) { return HandKey{at, dir(0, 0.4f, 1), dir(-0.5f, 0, 0.5f)}; }

ClipBuilder paceBowl() {
    ClipBuilder b(std::string(clip::kPaceBowl), 3.3f);
    constexpr float kStep = 0.25f, kStride = 1.55f;
    constexpr int kFalls = 8;
    float start = -(kFalls * kStride) - 3.1f;
    strides(b, 0, start, kFalls / 2, kStep * 2, kStride * 2, 0.32f, 0.035f, [](KeyPose& k, int i) {
        float s = (i / 2) % 2 == 0 ? 1.f : -1.f;
        k.lean = 14;
        k.handR = ballHand(Vec3(0.24f, 1.05f + 0.1f * s, k.pelvis.z + 0.28f * s));
        k.handL = HandKey{Vec3(-0.26f, 1.05f - 0.1f * s, k.pelvis.z - 0.28f * s)};
        k.look = Vec3(0, 1.4f, k.pelvis.z + 20);
    });
    // The gather: a leap off the left foot, turning side-on, arms coiled.
    float t = 2.0f;
    KeyPose leap;
    leap.time = t + 0.12f;
    leap.pelvis = {0, 1.22f, -1.6f};
    leap.yaw = 60;
    leap.lean = -5;
    leap.left = {{-0.1f, -1.4f}, 0.45f, 20, 30};
    leap.right = {{0.12f, -2.0f}, 0.2f, 60, 40};
    leap.handR = ballHand(Vec3(0.05f, 1.6f, -1.45f));
    leap.handL = HandKey{Vec3(-0.15f, 2.1f, -1.2f), dir(0, 1, 0.3f)};
    leap.look = Vec3(0, 1.5f, 20);
    b.key(leap);
    // Back foot lands parallel to the crease; the front arm points at the batsman.
    KeyPose land;
    land.time = t + 0.24f;
    land.pelvis = {0.05f, 0.98f, -1.0f};
    land.yaw = 90;
    land.lean = -12;
    land.chest = {10, -10, 10};
    land.right = {{0.05f, -1.05f}, 0, 90, 0};
    land.left = {{-0.05f, -0.45f}, 0.3f, 30, 20};
    land.handR = ballHand(Vec3(0.1f, 1.0f, -1.65f));
    land.handL = HandKey{Vec3(0.05f, 2.05f, -0.35f), dir(0, 0.6f, 1)};
    land.look = Vec3(0, 1.5f, 20);
    b.key(land);
    // Front foot down, the bowling arm straight over the top; the ball leaves the hand.
    KeyPose release;
    release.time = t + 0.32f;
    release.pelvis = {0.05f, 1.0f, -0.45f};
    release.yaw = 35;
    release.lean = 2;
    release.chest = {-25, 0, 12};
    release.right = {{0.08f, -1.05f}, 0.12f, 70, -30};
    release.left = {{-0.05f, 0.0f}, 0, 10, 0};
    release.handR = HandKey{Vec3(0.22f, 2.45f, -0.05f), dir(0, 1, 0.5f), dir(0, 0, 1)};
    release.handL = HandKey{Vec3(-0.35f, 0.95f, -0.6f)};
    release.look = Vec3(0, 1.0f, 18);
    b.key(release);
    b.event(release.time, std::string(clip_event::kThrowBall));
    b.event(release.time, std::string(clip_event::kFielderRelease));
    b.event(release.time + 0.05f, std::string(clip_event::kAnimatePitchMarker));
    // Follow-through: the arm comes down across the body, the back leg swings through.
    KeyPose follow;
    follow.time = t + 0.55f;
    follow.pelvis = {0.0f, 0.85f, 0.25f};
    follow.yaw = -10;
    follow.lean = 40;
    follow.chest = {-20, 20, 0};
    follow.left = {{-0.05f, 0.0f}, 0, 10, 0};
    follow.right = {{0.1f, 0.85f}, 0.15f, -10, 0};
    follow.handR = HandKey{Vec3(-0.35f, 0.8f, 0.5f)};
    follow.handL = HandKey{Vec3(-0.4f, 1.0f, -0.4f)};
    follow.look = Vec3(0, 1, 18);
    b.key(follow);
    // Running on down the pitch off it: the back foot comes down, then two strides
    // slowing to a walk.
    KeyPose on = follow;
    on.time = t + 0.68f;
    on.pelvis = {0.02f, 0.9f, 0.75f};
    on.yaw = -5;
    on.lean = 28;
    on.chest = {-10, 12, 0};
    on.right = {{0.12f, 0.95f}, 0, -5, 0};
    on.handR = HandKey{Vec3(-0.2f, 0.85f, 1.0f)};
    on.handL = HandKey{Vec3(-0.35f, 1.0f, 0.4f)};
    b.key(on);
    KeyPose stride = on;
    stride.time = t + 0.92f;
    stride.pelvis = {0, 0.93f, 1.45f};
    stride.lean = 18;
    stride.chest = {0, 6, 0};
    stride.left = {{-0.12f, 1.85f}, 0, 0, 0};
    stride.handR = HandKey{Vec3(0.24f, 0.92f, 1.3f)};
    stride.handL = HandKey{Vec3(-0.24f, 0.95f, 1.75f)};
    stride.look = Vec3(0, 1.2f, 20);
    b.key(stride);
    KeyPose run = standing(3.3f);
    run.pelvis = {0, 0.95f, 2.1f};
    run.left = {{-0.12f, 1.85f}, 0, 0, 0};
    run.right = {{0.13f, 2.2f}, 0, 0, 0};
    run.lean = 10;
    run.handL = HandKey{{-0.24f, 0.9f, 2.2f}};
    run.handR = HandKey{{0.24f, 0.9f, 2.2f}};
    run.look = Vec3(0, 1.2f, 20);
    b.key(run);
    b.event(3.25f, std::string(clip_event::kBowlerAnimationEnd));
    return b;
}

ClipBuilder spinBowl() {
    ClipBuilder b(std::string(clip::kSpinBowl), 2.8f);
    constexpr float kStep = 0.36f, kStride = 0.85f;
    float start = -(6 * kStride) - 1.7f;
    strides(b, 0, start, 3, kStep * 2, kStride * 2, 0.12f, 0.01f, [](KeyPose& k, int i) {
        float s = (i / 2) % 2 == 0 ? 1.f : -1.f;
        k.lean = 6;
        k.pelvis.y = 0.95f;
        k.handR = ballHand(Vec3(0.12f, 1.2f, k.pelvis.z + 0.25f + 0.03f * s));
        k.handL = HandKey{Vec3(-0.05f, 1.22f, k.pelvis.z + 0.3f)};
        k.look = Vec3(0, 1.4f, k.pelvis.z + 20);
    });
    float t = 2.16f;
    KeyPose coil;
    coil.time = t + 0.1f;
    coil.pelvis = {0.02f, 1.02f, -1.0f};
    coil.yaw = 80;
    coil.chest = {15, -6, 6};
    coil.right = {{0.06f, -0.95f}, 0, 90, 0};
    coil.left = {{-0.05f, -0.5f}, 0.2f, 30, 20};
    coil.handR = ballHand(Vec3(0.05f, 1.35f, -1.35f));
    coil.handL = HandKey{Vec3(0.05f, 1.95f, -0.4f), dir(0, 0.6f, 1)};
    coil.look = Vec3(0, 1.5f, 20);
    b.key(coil);
    KeyPose release;
    release.time = t + 0.26f;
    release.pelvis = {0.03f, 0.99f, -0.45f};
    release.yaw = 30;
    release.lean = 4;
    release.chest = {-25, 2, 8};
    release.right = {{0.06f, -0.95f}, 0.08f, 70, -20};
    release.left = {{-0.05f, 0.0f}, 0, 10, 0};
    // A lower arm than the fast man's, the wrist turned as the fingers spin the ball.
    release.handR = HandKey{Vec3(0.3f, 2.2f, -0.15f), dir(0.3f, 1, 0.4f), dir(-0.6f, 0, 1)};
    release.handL = HandKey{Vec3(-0.35f, 1.0f, -0.55f)};
    release.look = Vec3(0, 1.0f, 18);
    b.key(release);
    b.event(release.time, std::string(clip_event::kThrowBall));
    b.event(release.time, std::string(clip_event::kFielderRelease));
    b.event(release.time + 0.05f, std::string(clip_event::kAnimatePitchMarker));
    KeyPose follow;
    follow.time = t + 0.5f;
    follow.pelvis = {0.0f, 0.9f, 0.2f};
    follow.yaw = -5;
    follow.lean = 25;
    follow.left = {{-0.05f, 0.0f}, 0, 10, 0};
    follow.right = {{0.1f, 0.6f}, 0, 0, 0};
    follow.handR = HandKey{Vec3(-0.3f, 0.9f, 0.45f)};
    follow.handL = HandKey{Vec3(-0.35f, 1.0f, -0.3f)};
    follow.look = Vec3(0, 1, 18);
    b.key(follow);
    follow.time = 2.8f;
    b.key(follow);
    b.event(2.75f, std::string(clip_event::kBowlerAnimationEnd));
    return b;
}

ClipBuilder bowlerIdle() {
    ClipBuilder b(std::string(clip::kBowlerIdle), 2.0f, true);
    KeyPose k = standing(0);
    k.handR = ballHand(Vec3(0.12f, 1.1f, 0.25f));
    k.handL = HandKey{Vec3(-0.1f, 1.1f, 0.28f)};
    k.look = Vec3(0, 1.3f, 20);
    b.key(k);
    KeyPose m = k;
    m.time = 1;
    m.pelvis.y -= 0.01f;
    b.key(m);
    k.time = 2;
    b.key(k);
    return b;
}

// ---- Fielders, keeper and reactions.

KeyPose ready(float t) {
    KeyPose k;
    k.time = t;
    k.pelvis = {0, 0.82f, -0.05f};
    k.lean = 28;
    k.left = {{-0.22f, 0.02f}, 0, -12, 0};
    k.right = {{0.22f, 0.0f}, 0, 12, 0};
    k.handL = HandKey{{-0.2f, 0.62f, 0.28f}, dir(0, -0.6f, 1), dir(0.3f, 0, 1)};
    k.handR = HandKey{{0.2f, 0.62f, 0.28f}, dir(0, -0.6f, 1), dir(-0.3f, 0, 1)};
    k.look = Vec3(0, 1.2f, 20);
    return k;
}

ClipBuilder fielderIdle() {
    ClipBuilder b(std::string(clip::kFielderIdle), 2.0f, true);
    KeyPose k = standing(0);
    k.handL = HandKey{{-0.15f, 1.0f, 0.15f}};
    k.handR = HandKey{{0.15f, 1.0f, 0.15f}};
    k.look = Vec3(0, 1.5f, 20);
    b.key(k);
    KeyPose m = k;
    m.time = 1;
    m.chest = {6, 0, 0};
    m.pelvis.y -= 0.01f;
    b.key(m);
    k.time = 2;
    b.key(k);
    return b;
}

ClipBuilder walkIn() {
    ClipBuilder b(std::string(clip::kWalkIn), 2.4f);
    // Walking in as the bowler runs up, into the ready crouch.
    for (int i = 0; i < 4; ++i) {
        KeyPose k = standing(i * 0.45f);
        bool leftDown = i % 2 == 0;
        float planted = i * 0.55f;
        k.pelvis = {0, 0.95f, planted - 0.1f};
        k.left = {{-0.12f, leftDown ? planted : planted - 0.55f}, leftDown ? 0.f : 0.04f, 0, 0};
        k.right = {{0.12f, leftDown ? planted - 0.55f : planted}, leftDown ? 0.04f : 0.f, 0, 0};
        k.handL = HandKey{{-0.22f, 0.88f, k.pelvis.z + (leftDown ? -0.12f : 0.15f)}};
        k.handR = HandKey{{0.22f, 0.88f, k.pelvis.z + (leftDown ? 0.15f : -0.12f)}};
        k.look = Vec3(0, 1.4f, 20);
        b.key(k);
    }
    KeyPose end = ready(2.0f);
    end.pelvis.z = 1.75f;
    end.left.ground.y = 1.9f;
    end.right.ground.y = 1.75f;
    for (auto* h : {&end.handL, &end.handR}) (*h)->position.z += 1.8f;
    b.key(end);
    end.time = 2.4f;
    b.key(end);
    return b;
}

ClipBuilder fielderRun() {
    ClipBuilder b(std::string(clip::kFielderRun), 1.2f, true);
    b.travel({0, 0, 2.0f / 0.3f});
    strides(b, 0, 0, 4, 0.3f, 2.0f, 0.32f, 0.035f, [](KeyPose& k, int i) {
        float s = (i / 2) % 2 == 0 ? 1.f : -1.f;
        k.lean = 14;
        k.handR = HandKey{Vec3(0.24f, 1.02f + 0.08f * s, k.pelvis.z + 0.3f * s)};
        k.handL = HandKey{Vec3(-0.24f, 1.02f - 0.08f * s, k.pelvis.z - 0.3f * s)};
        k.look = Vec3(0, 1.5f, k.pelvis.z + 10);
    });
    return b;
}

void addThrow(ClipBuilder& b, float t) {
    // Side-on, the throwing arm back, then over the top towards the target (+z).
    KeyPose wind;
    wind.time = t;
    wind.pelvis = {0, 0.94f, 0};
    wind.yaw = 80;
    wind.lean = -6;
    wind.left = {{-0.05f, 0.35f}, 0, 40, 0};
    wind.right = {{0.05f, -0.3f}, 0, 90, 0};
    wind.handR = ballHand(Vec3(0.3f, 1.62f, -0.6f));
    wind.handL = HandKey{Vec3(0.0f, 1.5f, 0.65f)};
    wind.look = Vec3(0, 1.5f, 30);
    b.key(wind);
    KeyPose release;
    release.time = t + 0.22f;
    release.pelvis = {0.02f, 0.92f, 0.18f};
    release.yaw = 20;
    release.lean = 14;
    release.chest = {-25, 10, -6};
    release.left = {{-0.05f, 0.45f}, 0, 20, 0};
    release.right = {{0.08f, -0.3f}, 0.1f, 70, -30};
    release.handR = HandKey{Vec3(0.32f, 1.72f, 0.55f), dir(0, 0.3f, 1), dir(0, -0.3f, 1)};
    release.handL = HandKey{Vec3(-0.35f, 0.95f, -0.1f)};
    release.look = Vec3(0, 1.5f, 30);
    b.key(release);
    b.event(release.time, std::string(clip_event::kThrowBall));
    b.event(release.time, std::string(clip_event::kFielderRelease));
    KeyPose follow = release;
    follow.time = t + 0.5f;
    follow.yaw = -5;
    follow.lean = 30;
    follow.right = {{0.12f, 0.6f}, 0, 0, 0};
    follow.pelvis = {0, 0.88f, 0.45f};
    follow.handR = HandKey{Vec3(-0.25f, 0.85f, 0.75f)};
    b.key(follow);
}

ClipBuilder throwClip() {
    ClipBuilder b(std::string(clip::kThrow), 1.2f);
    KeyPose k = standing(0);
    k.handR = ballHand(Vec3(0.15f, 1.1f, 0.25f));
    b.key(k);
    addThrow(b, 0.35f);
    return b;
}

ClipBuilder pickUpThrow() {
    ClipBuilder b(std::string(clip::kPickUpThrow), 1.8f);
    KeyPose run = ready(0);
    run.pelvis = {0, 0.9f, -0.9f};
    run.left.ground = {-0.12f, -0.7f};
    run.right.ground = {0.14f, -1.1f};
    run.handL->position.z -= 0.9f;
    run.handR->position.z -= 0.9f;
    b.key(run);
    // Bending to the ball beside the right foot, the right hand scooping it up.
    KeyPose pick;
    pick.time = 0.45f;
    pick.pelvis = {0.05f, 0.55f, -0.2f};
    pick.lean = 72;
    pick.chest = {0, 15, 0};
    pick.left = {{-0.18f, 0.15f}, 0, -10, 0};
    pick.right = {{0.2f, -0.4f}, 0, 20, 0};
    pick.handR = HandKey{Vec3(0.22f, 0.06f, 0.45f), dir(0, -0.2f, 1), dir(0, -1, 0)};
    pick.handL = HandKey{Vec3(-0.2f, 0.45f, 0.35f)};
    pick.look = Vec3(0.22f, 0, 0.5f);
    b.key(pick);
    b.event(0.45f, std::string(clip_event::kBallInHand));
    addThrow(b, 0.85f);
    return b;
}

/// A catch at a height (the hands meet the ball at `at`), fingers up above the chest and down below it.
ClipBuilder catchAt(std::string name, const Vec3& at, float crouch) {
    ClipBuilder b(std::move(name), 1.5f);
    b.key(ready(0));
    bool high = at.y > 1.3f;
    KeyPose take = ready(0.45f);
    take.pelvis = {at.x * 0.3f, 0.96f - crouch, 0};
    take.lean = crouch * 110 + (high ? -8 : 4);
    take.left.ground.x = -0.24f - crouch * 0.1f;
    take.right.ground.x = 0.24f + crouch * 0.1f;
    Vec3 fingers = high ? dir(0, 1, 0.4f) : dir(0, -0.6f, 1);
    take.handL = HandKey{at + Vec3(-0.06f, 0, 0), fingers, dir(0.6f, 0, 1)};
    take.handR = HandKey{at + Vec3(0.06f, 0, 0), fingers, dir(-0.6f, 0, 1)};
    take.look = at + Vec3(0, 0, 1);
    b.key(take);
    b.event(0.5f, std::string(clip_event::kBallInHand));
    KeyPose hold = take;
    hold.time = 0.8f;
    hold.pelvis = {0, 0.94f - crouch * 0.6f, -0.05f};
    Vec3 chest{0, 1.15f, 0.28f};
    hold.handL = HandKey{chest + Vec3(-0.05f, 0, 0), dir(0, 0.3f, 1), dir(0.8f, 0, 0.4f)};
    hold.handR = HandKey{chest + Vec3(0.05f, 0, 0), dir(0, 0.3f, 1), dir(-0.8f, 0, 0.4f)};
    hold.look = chest + Vec3(0, 0, 1);
    b.key(hold);
    hold.time = 1.5f;
    b.key(hold);
    return b;
}

ClipBuilder fielderDive() {
    ClipBuilder b(std::string(clip::kFielderDive), 1.6f);
    b.key(ready(0));
    // A push off the left foot to the right, full length, hands reaching for the ball.
    KeyPose push = ready(0.2f);
    push.pelvis = {0.25f, 0.7f, 0};
    push.tilt = -25;
    push.right.ground = {0.55f, 0.0f};
    b.key(push);
    KeyPose fly;
    fly.time = 0.45f;
    fly.pelvis = {0.95f, 0.62f, 0.05f};
    fly.tilt = -75;
    fly.lean = 10;
    fly.left = {{0.1f, 0.0f}, 0.25f, 30, 0};
    fly.right = {{0.25f, 0.1f}, 0.45f, 60, 0};
    fly.handR = HandKey{Vec3(2.05f, 0.55f, 0.2f), dir(1, 0, 0.2f), dir(0, 0, 1)};
    fly.handL = HandKey{Vec3(1.95f, 0.62f, 0.35f), dir(1, 0, 0.2f), dir(0, 0, -1)};
    fly.look = Vec3(3, 0.4f, 0.3f);
    b.key(fly);
    b.event(0.45f, std::string(clip_event::kBallInHand));
    KeyPose land = fly;
    land.time = 0.7f;
    land.pelvis = {1.25f, 0.17f, 0.05f};
    land.tilt = -88;
    land.left = {{0.4f, -0.05f}, 0.02f, 60, 80};
    land.right = {{0.45f, 0.2f}, 0.02f, 60, 80};
    land.handR = HandKey{Vec3(2.2f, 0.12f, 0.2f), dir(1, 0, 0.2f), dir(0, -1, 0)};
    land.handL = HandKey{Vec3(2.05f, 0.14f, 0.35f), dir(1, 0, 0.2f), dir(0, -1, 0)};
    b.key(land);
    land.time = 1.6f;
    b.key(land);
    return b;
}

ClipBuilder fielderCollect() {
    ClipBuilder b(std::string(clip::kFielderCollect), 1.0f);
    KeyPose k = ready(0);
    k.pelvis = {0, 0.88f, 0};
    b.key(k);
    KeyPose take = k;
    take.time = 0.4f;
    take.handL = HandKey{{-0.05f, 0.95f, 0.42f}, dir(0, 0.2f, 1), dir(0.8f, 0, 0.5f)};
    take.handR = HandKey{{0.05f, 0.95f, 0.42f}, dir(0, 0.2f, 1), dir(-0.8f, 0, 0.5f)};
    take.look = Vec3(0, 0.95f, 2);
    b.key(take);
    b.event(0.4f, std::string(clip_event::kBallInHand));
    take.time = 1.0f;
    b.key(take);
    return b;
}

// ---- The fielders' stops, pick-ups, slides, dives and leaping catches. Each marks
// the moment the hand meets the ball with BallInHand, from which the fielding side reads
// its contact time and where the hand is; a clip that goes on into a throw lets the ball
// go with CbOnPickUpThrowEvent, once, after the contact.

/// Bending to gather a ball at `height` in front of him, both hands together (a long barrier
/// for a ball on the grass, a take at the knee for one on the bounce).
ClipBuilder gatherAt(std::string name, float height) {
    ClipBuilder b(std::move(name), 1.3f);
    b.key(ready(0));
    KeyPose take;
    take.time = 0.45f;
    float bend = std::clamp(1.f - height / 0.9f, 0.f, 1.f);
    take.pelvis = {0, 0.9f - 0.38f * bend, -0.05f};
    take.lean = 25 + 50 * bend;
    take.left = {{-0.26f, 0.1f}, 0, -20, 0};
    take.right = {{0.22f, -0.25f}, 0, 35, 0};
    Vec3 at{0, height, 0.55f};
    take.handL = HandKey{at + Vec3(-0.06f, 0.02f, 0), dir(0, -0.8f, 0.6f), dir(0.5f, 0, 1)};
    take.handR = HandKey{at + Vec3(0.06f, 0.02f, 0), dir(0, -0.8f, 0.6f), dir(-0.5f, 0, 1)};
    take.look = at;
    b.key(take);
    b.event(0.45f, std::string(clip_event::kBallInHand));
    KeyPose up = ready(0.9f);
    up.pelvis.y = 0.9f;
    up.handR = ballHand(Vec3(0.2f, 1.05f, 0.25f));
    b.key(up);
    up.time = 1.3f;
    b.key(up);
    return b;
}

/// Springing up for a ball above his head: the hands meet it at `reach`.
ClipBuilder leapingCatch() {
    ClipBuilder b(std::string(clip::kCatchJump), 1.6f);
    b.key(ready(0));
    KeyPose load = ready(0.2f);
    load.pelvis.y = 0.7f;
    load.lean = 20;
    b.key(load);
    KeyPose air;
    air.time = 0.5f;
    air.pelvis = {0, 1.45f, 0.05f};
    air.lean = -6;
    air.left = {{-0.12f, 0.05f}, 0.5f, -5, 30};
    air.right = {{0.12f, -0.05f}, 0.48f, 5, 30};
    Vec3 at{0, 2.85f, 0.2f};
    air.handL = HandKey{at + Vec3(-0.07f, 0, 0), dir(0, 1, 0.2f), dir(0.4f, 0, 1)};
    air.handR = HandKey{at + Vec3(0.07f, 0, 0), dir(0, 1, 0.2f), dir(-0.4f, 0, 1)};
    air.look = at + Vec3(0, 0, 1);
    b.key(air);
    b.event(0.5f, std::string(clip_event::kBallInHand));
    KeyPose land = standing(0.85f);
    land.pelvis.y = 0.82f;
    land.handL = HandKey{{-0.05f, 1.2f, 0.3f}};
    land.handR = HandKey{{0.05f, 1.2f, 0.3f}};
    b.key(land);
    land.time = 1.6f;
    b.key(land);
    return b;
}

/// A full-length leap to his right for a ball at head height.
ClipBuilder highDiveCatch() {
    ClipBuilder b(std::string(clip::kHighDiveCatch), 1.7f);
    b.key(ready(0));
    KeyPose push = ready(0.2f);
    push.pelvis = {0.3f, 0.75f, 0};
    push.tilt = -20;
    push.right.ground = {0.55f, 0.0f};
    b.key(push);
    KeyPose fly;
    fly.time = 0.5f;
    fly.pelvis = {1.0f, 1.2f, 0.05f};
    fly.tilt = -65;
    fly.left = {{0.2f, 0.0f}, 0.6f, 30, 0};
    fly.right = {{0.45f, 0.1f}, 0.8f, 60, 0};
    Vec3 at{1.95f, 1.75f, 0.2f};
    fly.handR = HandKey{at + Vec3(0.05f, 0, 0), dir(1, 0.6f, 0), dir(0, 0, 1)};
    fly.handL = HandKey{at + Vec3(-0.02f, 0.05f, 0.1f), dir(1, 0.6f, 0), dir(0, 0, -1)};
    fly.look = at + Vec3(1, 0, 0);
    b.key(fly);
    b.event(0.5f, std::string(clip_event::kBallInHand));
    KeyPose land;
    land.time = 0.85f;
    land.pelvis = {1.35f, 0.17f, 0.05f};
    land.tilt = -88;
    land.left = {{0.45f, -0.05f}, 0.02f, 60, 80};
    land.right = {{0.5f, 0.2f}, 0.02f, 60, 80};
    land.handR = HandKey{Vec3(2.1f, 0.35f, 0.3f), dir(0, 1, 0), dir(0, 0, 1)};
    land.handL = HandKey{Vec3(2.0f, 0.35f, 0.4f), dir(0, 1, 0), dir(0, 0, -1)};
    b.key(land);
    land.time = 1.7f;
    b.key(land);
    return b;
}

/// Running in and diving forward for a ball dropping short of him.
ClipBuilder runAndDiveCatch() {
    ClipBuilder b(std::string(clip::kRunDiveCatch), 1.6f);
    KeyPose run = ready(0);
    run.pelvis = {0, 0.92f, -1.2f};
    run.left.ground = {-0.12f, -1.0f};
    run.right.ground = {0.14f, -1.5f};
    run.handL->position.z -= 1.2f;
    run.handR->position.z -= 1.2f;
    b.key(run);
    KeyPose push = run;
    push.time = 0.2f;
    push.pelvis = {0, 0.78f, -0.5f};
    push.lean = 45;
    push.left.ground = {-0.12f, -0.35f};
    b.key(push);
    KeyPose fly;
    fly.time = 0.5f;
    fly.pelvis = {0, 0.45f, 0.6f};
    fly.lean = 85;
    fly.left = {{-0.14f, -0.55f}, 0.3f, 0, 60};
    fly.right = {{0.14f, -0.45f}, 0.35f, 0, 60};
    Vec3 at{0, 0.3f, 1.75f};
    fly.handL = HandKey{at + Vec3(-0.07f, 0, 0), dir(0, -0.3f, 1), dir(0.5f, 0.5f, 0)};
    fly.handR = HandKey{at + Vec3(0.07f, 0, 0), dir(0, -0.3f, 1), dir(-0.5f, 0.5f, 0)};
    fly.look = at + Vec3(0, 0, 1);
    b.key(fly);
    b.event(0.5f, std::string(clip_event::kBallInHand));
    KeyPose land = fly;
    land.time = 0.8f;
    land.pelvis = {0, 0.16f, 0.75f};
    land.lean = 88;
    land.left = {{-0.14f, -0.35f}, 0.02f, 0, 80};
    land.right = {{0.14f, -0.3f}, 0.02f, 0, 80};
    land.handL = HandKey{Vec3(-0.05f, 0.35f, 1.6f), dir(0, 1, 0.3f)};
    land.handR = HandKey{Vec3(0.05f, 0.35f, 1.6f), dir(0, 1, 0.3f)};
    b.key(land);
    land.time = 1.6f;
    b.key(land);
    return b;
}

/// Sliding in on the left hip to sweep up a ball at his right side near the rope; with
/// `throwAfter` he comes up out of the slide and throws it in.
ClipBuilder groundSlide(std::string name, bool throwAfter) {
    ClipBuilder b(std::move(name), throwAfter ? 2.2f : 1.4f);
    KeyPose run = ready(0);
    run.pelvis = {0, 0.92f, -1.6f};
    run.left.ground = {-0.12f, -1.4f};
    run.right.ground = {0.14f, -1.9f};
    run.handL->position.z -= 1.6f;
    run.handR->position.z -= 1.6f;
    b.key(run);
    KeyPose drop = run;
    drop.time = 0.2f;
    drop.pelvis = {0.05f, 0.55f, -0.7f};
    drop.tilt = 15;
    drop.lean = -10;
    drop.right.ground = {0.2f, -0.2f};
    b.key(drop);
    KeyPose slide;
    slide.time = 0.45f;
    slide.pelvis = {0.0f, 0.24f, 0.05f};
    slide.tilt = 20;
    slide.lean = 22;
    // Legs out in front along the grass, toes up.
    slide.left = {{-0.2f, 0.85f}, 0.02f, -10, -40};
    slide.right = {{0.25f, 0.75f}, 0.05f, 20, -30};
    Vec3 at{0.36f, 0.08f, 0.4f};
    slide.handR = HandKey{at, dir(0.2f, -0.3f, 1), dir(0, -1, 0)};
    slide.handL = HandKey{Vec3(-0.45f, 0.08f, -0.1f), dir(0, -1, 0)};
    slide.look = at;
    b.key(slide);
    b.event(0.45f, std::string(clip_event::kBallInHand));
    KeyPose rest = slide;
    rest.time = 0.75f;
    rest.pelvis = {0.0f, 0.24f, 0.4f};
    rest.handR = ballHand(Vec3(0.35f, 0.5f, 0.6f));
    b.key(rest);
    if (throwAfter) {
        KeyPose up = standing(1.15f);
        up.pelvis = {0, 0.9f, 0.05f};
        up.handR = ballHand(Vec3(0.25f, 1.1f, 0.2f));
        b.key(up);
        addThrow(b, 1.3f);
    } else {
        rest.time = 1.4f;
        b.key(rest);
    }
    return b;
}

/// Gathering a ball on the grass with both hands, then the throw in one movement.
ClipBuilder twoHandPickUp() {
    ClipBuilder b(std::string(clip::kTwoHandPickUp), 1.9f);
    KeyPose run = ready(0);
    run.pelvis = {0, 0.9f, -0.9f};
    run.left.ground = {-0.12f, -0.7f};
    run.right.ground = {0.14f, -1.1f};
    run.handL->position.z -= 0.9f;
    run.handR->position.z -= 0.9f;
    b.key(run);
    KeyPose pick;
    pick.time = 0.45f;
    pick.pelvis = {0, 0.5f, -0.15f};
    pick.lean = 75;
    pick.left = {{-0.28f, 0.1f}, 0, -20, 0};
    pick.right = {{0.24f, -0.35f}, 0, 30, 0};
    Vec3 at{0, 0.05f, 0.5f};
    pick.handL = HandKey{at + Vec3(-0.06f, 0.01f, 0), dir(0, -0.4f, 1), dir(0.5f, -0.5f, 0.5f)};
    pick.handR = HandKey{at + Vec3(0.06f, 0.0f, 0), dir(0, -0.4f, 1), dir(-0.5f, -0.5f, 0.5f)};
    pick.look = at;
    b.key(pick);
    b.event(0.45f, std::string(clip_event::kBallInHand));
    addThrow(b, 0.9f);
    return b;
}

/// The bowler at his stumps: taking the throw at chest height and sweeping the ball onto the stumps beside him.
ClipBuilder fielderStumping() {
    ClipBuilder b(std::string(clip::kFielderStumping), 1.3f);
    KeyPose k = ready(0);
    k.pelvis = {0, 0.86f, 0};
    b.key(k);
    KeyPose take = k;
    take.time = 0.4f;
    take.handL = HandKey{{-0.05f, 0.95f, 0.42f}, dir(0, 0.2f, 1), dir(0.8f, 0, 0.5f)};
    take.handR = HandKey{{0.05f, 0.95f, 0.42f}, dir(0, 0.2f, 1), dir(-0.8f, 0, 0.5f)};
    take.look = Vec3(0, 0.95f, 2);
    b.key(take);
    b.event(0.4f, std::string(clip_event::kBallInHand));
    KeyPose hit = take;
    hit.time = 0.6f;
    hit.pelvis = {-0.1f, 0.7f, 0.1f};
    hit.lean = 40;
    hit.chest = {-30, 0, 0};
    hit.handR = HandKey{{-0.55f, 0.6f, 0.6f}, dir(-1, -0.3f, 0)};
    hit.handL = HandKey{{-0.45f, 0.65f, 0.55f}};
    hit.look = Vec3(-0.6f, 0.5f, 0.6f);
    b.key(hit);
    b.event(0.6f, std::string(clip_event::kFielderStumpHit));
    hit.time = 1.3f;
    b.key(hit);
    return b;
}

/// Easing off from a run: short strides on the spot into standing (two variants by how long it takes).
ClipBuilder runSlowDown(std::string name, float seconds) {
    ClipBuilder b(std::move(name), seconds);
    constexpr int kStrides = 3;
    float step = seconds / 4, stride = 0.9f;
    // The root goes with the strides and stops with the last of them.
    b.travel({0, 0, stride / step}, kStrides * step);
    strides(b, 0, 0, kStrides, step, stride, 0.12f, 0.02f, [](KeyPose& k, int i) {
        // The arms pump less with every stride.
        float s = (i / 2) % 2 == 0 ? 1.f : -1.f, swing = 0.25f - 0.04f * i;
        k.lean = 12.f - 1.5f * i;
        k.handR = HandKey{Vec3(0.24f, 0.98f + 0.06f * s, k.pelvis.z + swing * s)};
        k.handL = HandKey{Vec3(-0.24f, 0.98f - 0.06f * s, k.pelvis.z - swing * s)};
        k.look = Vec3(0, 1.5f, k.pelvis.z + 10);
    });
    // On the last stride's right foot the left comes through beside it, and he stands.
    float planted = kStrides * stride + 0.15f;
    KeyPose through = standing(seconds - step * 0.5f);
    through.pelvis = {0, 0.94f, planted - 0.05f};
    through.lean = 6;
    through.left = {{-0.11f, planted - 0.35f}, 0.12f, 0, 10};
    through.right = {{0.1f, planted}, 0, 0, 0};
    for (auto* h : {&through.handL, &through.handR}) (*h)->position.z += planted - 0.05f;
    through.look = Vec3(0, 1.5f, planted + 10);
    b.key(through);
    KeyPose end = standing(seconds);
    end.pelvis.z += planted;
    end.left.ground.y = planted + 0.03f;
    end.right.ground = {0.1f, planted};
    end.right.yaw = 0;
    for (auto* h : {&end.handL, &end.handR}) (*h)->position.z += planted;
    end.look = Vec3(0, 1.5f, planted + 10);
    b.key(end);
    return b;
}

/// Walking in as the bowler runs up, into the ready crouch, carried forward by root motion.
ClipBuilder fielderWalkIn() {
    ClipBuilder b(std::string(clip::kFielderWalkIn), 2.4f);
    constexpr float kPace = 0.72f;
    for (int i = 0; i < 4; ++i) {
        KeyPose k = standing(i * 0.45f);
        bool leftDown = i % 2 == 0;
        float planted = i * 0.45f * kPace + 0.25f;
        k.pelvis = {0, 0.95f, i * 0.45f * kPace};
        k.left = {{-0.12f, leftDown ? planted : planted - 0.5f}, leftDown ? 0.f : 0.04f, 0, 0};
        k.right = {{0.12f, leftDown ? planted - 0.5f : planted}, leftDown ? 0.04f : 0.f, 0, 0};
        k.handL = HandKey{{-0.22f, 0.88f, k.pelvis.z + (leftDown ? -0.12f : 0.15f)}};
        k.handR = HandKey{{0.22f, 0.88f, k.pelvis.z + (leftDown ? 0.15f : -0.12f)}};
        k.look = Vec3(0, 1.4f, 20);
        b.key(k);
    }
    // The last step brings him into the ready crouch, where he stays: the root stops with him.
    constexpr float kStop = 2.0f;
    b.travel({0, 0, kPace}, kStop);
    for (float t : {kStop, 2.4f}) {
        KeyPose end = ready(t);
        float z = kStop * kPace;
        end.pelvis.z += z;
        end.left.ground.y += z;
        end.right.ground.y += z;
        for (auto* h : {&end.handL, &end.handR}) (*h)->position.z += z;
        b.key(end);
    }
    return b;
}

/// Shuffling round on the spot to keep the ball in sight (the turn itself is the root's).
ClipBuilder fielderTurn() {
    ClipBuilder b(std::string(clip::kFielderTurn), 0.9f);
    for (int i = 0; i <= 4; ++i) {
        KeyPose k = ready(i * 0.225f);
        k.pelvis.y = 0.88f + (i % 2 ? 0.02f : 0.f);
        k.lean = 15;
        bool left = i % 2 == 1;
        k.left = {{-0.2f, left ? 0.08f : 0.f}, left ? 0.06f : 0.f, -12, 0};
        k.right = {{0.2f, left ? 0.f : 0.08f}, left ? 0.f : 0.06f, 12, 0};
        b.key(k);
    }
    return b;
}

KeyPose crouch(float t) {
    KeyPose k;
    k.time = t;
    k.pelvis = {0, 0.42f, -0.12f};
    k.lean = 32;
    k.left = {{-0.28f, 0.05f}, 0, -25, 0};
    k.right = {{0.28f, 0.05f}, 0, 25, 0};
    // Gloves together between the knees, fingers down, palms to the bowler.
    k.handL = HandKey{{-0.05f, 0.3f, 0.3f}, dir(0, -1, 0.3f), dir(0, 0.2f, 1)};
    k.handR = HandKey{{0.05f, 0.3f, 0.3f}, dir(0, -1, 0.3f), dir(0, 0.2f, 1)};
    k.look = Vec3(0, 1.0f, 20);
    return k;
}

ClipBuilder keeperCrouch() {
    ClipBuilder b(std::string(clip::kKeeperCrouch), 1.6f, true);
    b.glide();
    KeyPose k = crouch(0);
    b.key(k);
    KeyPose m = k;
    m.time = 0.8f;
    m.pelvis.y += 0.015f;
    b.key(m);
    k.time = 1.6f;
    b.key(k);
    return b;
}

ClipBuilder keeperTake() {
    ClipBuilder b(std::string(clip::kKeeperTake), 1.4f);
    b.glide();
    b.key(crouch(0));
    // He rises as the ball leaves the bowler's hand.
    b.event(0.05f, std::string(clip_event::kBallBowled));
    KeyPose rise = crouch(0.3f);
    rise.pelvis = {0, 0.72f, -0.1f};
    rise.lean = 22;
    b.key(rise);
    KeyPose take = rise;
    take.time = 0.5f;
    Vec3 at{0.1f, 0.95f, 0.45f};
    take.handL = HandKey{at + Vec3(-0.05f, 0, 0), dir(0, 0.4f, 1), dir(0.3f, 0, 1)};
    take.handR = HandKey{at + Vec3(0.05f, 0, 0), dir(0, 0.4f, 1), dir(-0.3f, 0, 1)};
    take.look = at;
    b.key(take);
    b.event(0.5f, std::string(clip_event::kBallInHand));
    KeyPose give = take;
    give.time = 0.75f;
    give.handL->position = Vec3(-0.04f, 1.0f, 0.25f);
    give.handR->position = Vec3(0.06f, 1.0f, 0.25f);
    b.key(give);
    give.time = 1.4f;
    b.key(give);
    return b;
}

ClipBuilder keeperDive() {
    ClipBuilder b(std::string(clip::kKeeperDive), 1.5f);
    b.glide();
    b.key(crouch(0));
    KeyPose fly;
    fly.time = 0.35f;
    fly.pelvis = {-0.9f, 0.65f, 0.05f};
    fly.tilt = 70;
    fly.left = {{-0.35f, 0.05f}, 0.3f, -40, 0};
    fly.right = {{-0.05f, 0.05f}, 0.5f, -30, 0};
    fly.handL = HandKey{{-1.95f, 0.75f, 0.3f}, dir(-1, 0.2f, 0), dir(0, 0, 1)};
    fly.handR = HandKey{{-1.9f, 0.7f, 0.15f}, dir(-1, 0.2f, 0), dir(0, 0, 1)};
    fly.look = Vec3(-3, 0.7f, 0.3f);
    b.key(fly);
    b.event(0.35f, std::string(clip_event::kBallInHand));
    KeyPose land = fly;
    land.time = 0.65f;
    land.pelvis = {-1.2f, 0.18f, 0.05f};
    land.tilt = 86;
    land.left = {{-0.45f, 0.05f}, 0.02f, -60, 80};
    land.right = {{-0.4f, -0.2f}, 0.02f, -60, 80};
    land.handL = HandKey{{-2.15f, 0.15f, 0.3f}, dir(-1, 0, 0), dir(0, -1, 0)};
    land.handR = HandKey{{-2.1f, 0.15f, 0.15f}, dir(-1, 0, 0), dir(0, -1, 0)};
    b.key(land);
    land.time = 1.5f;
    b.key(land);
    return b;
}

ClipBuilder stumping() {
    ClipBuilder b(std::string(clip::kStumping), 1.2f);
    b.key(crouch(0));
    KeyPose take = crouch(0.3f);
    take.pelvis = {0, 0.62f, 0.05f};
    take.handL->position = Vec3(-0.05f, 0.65f, 0.45f);
    take.handR->position = Vec3(0.05f, 0.65f, 0.45f);
    b.key(take);
    b.event(0.3f, std::string(clip_event::kBallInHand));
    // Swept forward onto the stumps in front of him.
    KeyPose hit = take;
    hit.time = 0.5f;
    hit.pelvis = {0, 0.6f, 0.25f};
    hit.lean = 45;
    hit.left.ground.y = 0.3f;
    hit.handL->position = Vec3(-0.05f, 0.7f, 1.0f);
    hit.handR->position = Vec3(0.05f, 0.7f, 1.0f);
    hit.look = Vec3(0, 0.6f, 1.1f);
    b.key(hit);
    b.event(0.5f, std::string(clip_event::kStumpHit));
    hit.time = 1.2f;
    b.key(hit);
    return b;
}

ClipBuilder appeal() {
    ClipBuilder b(std::string(clip::kAppeal), 1.6f);
    KeyPose k = standing(0);
    b.key(k);
    KeyPose up = k;
    up.time = 0.35f;
    up.pelvis = {0, 0.92f, 0.05f};
    up.lean = -8;
    up.chest = {0, -10, 0};
    up.left.ground = {-0.25f, 0.15f};
    up.right.ground = {0.22f, -0.15f};
    // Both arms thrown up, the head turned to the umpire.
    up.handL = HandKey{{-0.35f, 2.0f, 0.35f}, dir(-0.2f, 1, 0.2f)};
    up.handR = HandKey{{0.3f, 2.05f, 0.4f}, dir(0.2f, 1, 0.2f)};
    up.look = Vec3(0, 2.5f, 10);
    b.key(up);
    up.time = 1.2f;
    b.key(up);
    KeyPose down = standing(1.6f);
    down.left.ground = up.left.ground;
    down.right.ground = up.right.ground;
    b.key(down);
    return b;
}

ClipBuilder celebration() {
    ClipBuilder b(std::string(clip::kCelebration), 2.0f);
    KeyPose k = standing(0);
    b.key(k);
    KeyPose crouchK = k;
    crouchK.time = 0.3f;
    crouchK.pelvis.y = 0.82f;
    crouchK.lean = 15;
    crouchK.handR = HandKey{{0.3f, 1.05f, 0.3f}};
    b.key(crouchK);
    // A leap with a punch of the air.
    KeyPose jump = k;
    jump.time = 0.6f;
    jump.pelvis.y = 1.2f;
    jump.left.lift = 0.24f;
    jump.right.lift = 0.2f;
    jump.left.pitch = 30;
    jump.right.pitch = 30;
    jump.handR = HandKey{{0.25f, 2.25f, 0.1f}, dir(0, 1, 0)};
    jump.handL = HandKey{{-0.35f, 1.1f, 0.2f}};
    jump.look = Vec3(0, 6, 10);
    b.key(jump);
    KeyPose land = k;
    land.time = 0.9f;
    land.pelvis.y = 0.88f;
    land.handR = HandKey{{0.3f, 1.25f, 0.35f}};
    land.handL = HandKey{{-0.3f, 1.2f, 0.3f}};
    b.key(land);
    land.time = 2.0f;
    land.pelvis.y = 0.95f;
    b.key(land);
    return b;
}

/// The winner with the trophy, its handles in his hands: held before his chest, a dip to
/// gather, raised high over his head and shaken to the crowd, and held up. The hands stand
/// kTrophyGrip apart, a handle in each palm.
ClipBuilder trophyLift() {
    ClipBuilder b(std::string(clip::kTrophyLift), 5.0f);
    const float half = kTrophyGrip / 2;
    const auto hold = [half](KeyPose k, float height, float ahead) {
        k.handL = HandKey{{-half, height, ahead}, dir(0.2f, 0.3f, 1), dir(1, 0, 0)};
        k.handR = HandKey{{half, height, ahead}, dir(-0.2f, 0.3f, 1), dir(-1, 0, 0)};
        return k;
    };
    KeyPose chest = hold(standing(0), 1.12f, 0.3f);
    chest.look = Vec3(0, 1.2f, 1.2f);
    b.key(chest);
    chest.time = 0.7f;
    b.key(chest);
    KeyPose gather = hold(standing(1.1f), 1.0f, 0.28f);
    gather.pelvis.y = 0.88f;
    gather.lean = 6;
    gather.look = Vec3(0, 1.5f, 4);
    b.key(gather);
    // Overhead, the arms near straight and the trophy over the crown of his head, leaning back a
    // little to look up at it.
    KeyPose up = hold(standing(1.8f), 2.12f, -0.02f);
    up.chest = {0, -10, 0};
    up.look = Vec3(0, 6, 4);
    b.key(up);
    const float shakes[] = {2.3f, 2.7f, 3.1f, 3.5f};
    for (int i = 0; i < 4; ++i) {
        KeyPose s = hold(standing(shakes[i]), i % 2 == 0 ? 2.03f : 2.12f, -0.02f);
        s.chest = up.chest;
        s.look = up.look;
        b.key(s);
    }
    up.time = 5.0f;
    b.key(up);
    return b;
}

ClipBuilder dejection() {
    ClipBuilder b(std::string(clip::kDejection), 2.4f);
    b.key(standing(0));
    KeyPose k = standing(0.6f);
    // Hands on the head, head bowed.
    k.lean = 10;
    k.chest = {0, 14, 0};
    k.handL = HandKey{{-0.1f, 1.8f, 0.05f}, dir(0.6f, 0.2f, 0), dir(0, -1, 0)};
    k.handR = HandKey{{0.1f, 1.8f, 0.05f}, dir(-0.6f, 0.2f, 0), dir(0, -1, 0)};
    k.look = Vec3(0, 0, 3);
    b.key(k);
    k.time = 2.4f;
    b.key(k);
    return b;
}

// ---- The umpire.

ClipBuilder umpireIdle() {
    ClipBuilder b(std::string(clip::kUmpireIdle), 2.0f, true);
    KeyPose k = standing(0);
    k.lean = 8;
    k.handL = HandKey{{-0.08f, 1.0f, 0.22f}};
    k.handR = HandKey{{0.08f, 1.0f, 0.22f}};
    k.look = Vec3(0, 1.2f, 20);
    b.key(k);
    KeyPose m = k;
    m.time = 1;
    m.pelvis.y -= 0.008f;
    b.key(m);
    k.time = 2;
    b.key(k);
    return b;
}

/// A signal held from `up` to `down` seconds with the given hands, between two idles.
ClipBuilder signal(std::string name, float length, const std::vector<std::pair<HandKey, HandKey>>& poses) {
    ClipBuilder b(std::move(name), length);
    b.key(standing(0));
    float span = (length - 0.8f) / std::max<std::size_t>(1, poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        KeyPose k = standing(0.4f + span * i);
        k.handL = poses[i].first;
        k.handR = poses[i].second;
        k.look = Vec3(0, 1.5f, 20);
        b.key(k);
    }
    KeyPose hold = standing(length - 0.4f);
    hold.handL = poses.back().first;
    hold.handR = poses.back().second;
    b.key(hold);
    b.key(standing(length));
    return b;
}

std::vector<ClipBuilder> umpireSignals() {
    const HandKey rest{{-0.24f, 0.86f, 0.03f}}, restR{{0.24f, 0.86f, 0.03f}};
    std::vector<ClipBuilder> out;
    // Four: the arm waved across the chest, to and fro.
    HandKey a{{-0.4f, 1.25f, 0.4f}, dir(-1, 0, 0.2f), dir(0, 0, -1)},
        c{{0.55f, 1.2f, 0.35f}, dir(1, 0, 0.2f), dir(0, 0, -1)};
    out.push_back(signal(std::string(clip::kUmpireFour), 2.6f, {{rest, c}, {rest, a}, {rest, c}, {rest, a}}));
    // Six: both arms straight above the head.
    out.push_back(
        signal(std::string(clip::kUmpireSix), 2.2f,
               {{HandKey{{-0.2f, 2.35f, 0.05f}, dir(0, 1, 0)}, HandKey{{0.2f, 2.35f, 0.05f}, dir(0, 1, 0)}}}));
    // Out: the right index finger raised high.
    out.push_back(signal(std::string(clip::kUmpireOut), 2.2f,
                         {{rest, HandKey{{0.22f, 2.3f, 0.25f}, dir(0, 1, 0.1f), dir(0, 0, 1)}}}));
    // Wide: both arms straight out to the sides.
    out.push_back(signal(std::string(clip::kUmpireWide), 2.2f,
                         {{HandKey{{-0.95f, 1.45f, 0.0f}, dir(-1, 0, 0), dir(0, -1, 0)},
                           HandKey{{0.95f, 1.45f, 0.0f}, dir(1, 0, 0), dir(0, -1, 0)}}}));
    // No-ball: one arm straight out at shoulder height.
    out.push_back(signal(std::string(clip::kUmpireNoBall), 2.2f,
                         {{rest, HandKey{{0.95f, 1.45f, 0.05f}, dir(1, 0, 0), dir(0, -1, 0)}}}));
    (void)restR;
    return out;
}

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
        b.push_back(paceBowl());
        b.push_back(spinBowl());
        b.push_back(bowlerIdle());
        b.push_back(fielderIdle());
        b.push_back(walkIn());
        b.push_back(fielderRun());
        b.push_back(throwClip());
        b.push_back(pickUpThrow());
        b.push_back(catchAt(std::string(clip::kCatchLow), {0, 0.3f, 0.55f}, 0.4f));
        b.push_back(catchAt(std::string(clip::kCatchChest), {0, 1.2f, 0.4f}, 0.05f));
        b.push_back(catchAt(std::string(clip::kCatchHigh), {0.05f, 2.2f, 0.25f}, 0));
        b.push_back(fielderDive());
        b.push_back(fielderCollect());
        b.push_back(gatherAt(std::string(clip::kGroundPickUp), 0.06f));
        b.push_back(gatherAt(std::string(clip::kBouncePickUp), 0.55f));
        b.push_back(leapingCatch());
        b.push_back(highDiveCatch());
        b.push_back(runAndDiveCatch());
        b.push_back(groundSlide(std::string(clip::kGroundSlide), false));
        b.push_back(groundSlide(std::string(clip::kGroundSlideThrow), true));
        b.push_back(twoHandPickUp());
        b.push_back(fielderStumping());
        b.push_back(fielderWalkIn());
        b.push_back(fielderTurn());
        b.push_back(runSlowDown(std::string(clip::kRunSlowDown2), 0.8f));
        b.push_back(runSlowDown(std::string(clip::kRunSlowDown3), 1.1f));
        b.push_back(keeperCrouch());
        b.push_back(keeperTake());
        b.push_back(keeperDive());
        b.push_back(stumping());
        b.push_back(appeal());
        b.push_back(celebration());
        b.push_back(dejection());
        b.push_back(trophyLift());
        b.push_back(umpireIdle());
        for (auto& s : umpireSignals()) b.push_back(std::move(s));
        for (auto& k : keeperClips()) b.push_back(std::move(k));
        std::vector<ClipPtr> out;
        for (auto& c : b) out.push_back(c.bake());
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
    int key = static_cast<int>(std::lround(degrees));
    auto& c = made[key];
    if (!c) c = drive(std::string(clip::kLoftedDrive) + "_" + std::to_string(key), float(key), true).bake();
    return c;
}

void registerPlayerClips() {
    for (auto& c : playerClips()) {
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
    return batSweetSpotAt(clip, t < 0 ? 0 : t, mirror);
}

Vec3 releasePoint(const AnimationClip& clip, bool mirror) {
    float t = clip.eventTime(clip_event::kThrowBall);
    return propPointAt(clip, t < 0 ? 0 : t, mirror, Vec3(0));
}

Vec3 ballInHandOffset(bool keeperGlove) {
    // Half a bare palm's thickness and a keeper's padded glove's, and the ball's radius, a
    // little less so that the fingers close round it.
    constexpr float kPalmHalf = 0.018f, kKeeperGloveHalf = 0.032f, kBall = 0.034f;
    return Vec3(0, -((keeperGlove ? kKeeperGloveHalf : kPalmHalf) + kBall), 0);
}

Vec3 pickUpPoint(const AnimationClip& clip, bool mirror, bool keeperGlove) {
    float t = clip.eventTime(clip_event::kBallInHand);
    return propPointAt(clip, t < 0 ? 0 : t, mirror, ballInHandOffset(keeperGlove));
}

// ---- The strokes of the batting tables ----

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
        hold = Quat(hold.w, hold.x, -hold.y, -hold.z);
        offset.x = -offset.x;
    }
    return {p + r * (hold * offset), r * hold};
}

} // namespace mq::players
