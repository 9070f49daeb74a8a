/*
 * Builds the bowler's clips from key poses: a fast delivery, a spinner's delivery and an idle with
 * the ball in hand. In each delivery strides() lays down the run-up while a lambda sets the upper
 * body; hand-written keys then carry the action in rising time order, with events marking the
 * moment of release and the end. Forward travel is written into the z of the keys, so that the
 * front foot is planted at z = 0 as the ball goes. The right hand is posed with ballHand until
 * release and with a plain HandKey from there on.
 */
#include "match/presentation/players/bowler_clips.h"

#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/clip_poses.h"

#include <string>

namespace mq::players {

namespace {

// The action's keys are timed from t, but the last key (3.3 s) and the end event (3.25 s) are
// fixed. The stride key falls at t + 0.92 = 2.92 s, so t can grow by less than 0.38 s before the
// keys run out of order.
ClipBuilder paceBowl() {
    ClipBuilder b(std::string(clip::kPaceBowl), 3.3f);
    constexpr float kStep = 0.25f, kStride = 1.55f;
    constexpr int kFalls = 8;
    // Eight falls of 1.55 m and 3.1 m more put the start at -12.4 - 3.1 = -15.5. The falls are
    // passed on in pairs: four double strides of 0.5 s and 3.1 m.
    float start = -(kFalls * kStride) - 3.1f;
    strides(b, 0, start, kFalls / 2, kStep * 2, kStride * 2, 0.32f, 0.035f, [](KeyPose& k, int i) {
        // The sign flips every two indices (0 and 1 give +1, 2 and 3 give -1), and the hands take
        // it oppositely, so one swings forward and up as the other goes back and down.
        float s = (i / 2) % 2 == 0 ? 1.f : -1.f;
        k.lean = 14;
        k.handR = ballHand(Vec3(0.24f, 1.05f + 0.1f * s, k.pelvis.z + 0.28f * s));
        k.handL = HandKey{Vec3(-0.26f, 1.05f - 0.1f * s, k.pelvis.z - 0.28f * s)};
        k.look = Vec3(0, 1.4f, k.pelvis.z + 20);
    });
    // The gather: a leap off the left foot, turning side-on, arms coiled.
    float t = 2.0f;
    // The time t is a literal that has to match the run-up's length, 4 x 0.5 s = 2.0 s; a change
    // to kFalls or kStep needs the same change there.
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
    // The back foot keeps z = -1.05 through the release key while the pelvis travels over it from
    // -1.0 to -0.45.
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
    // Both release events take the time of the release key, 2.32 s, so they stay on the pose if it
    // is retimed.
    b.event(release.time, std::string(clip_event::kThrowBall));
    b.event(release.time, std::string(clip_event::kFielderRelease));
    b.event(release.time + 0.05f, std::string(clip_event::kAnimatePitchMarker));
    // Follow-through: the arm comes down across the body past the front thigh, the chest
    // bowed over the front leg and turned through, the back leg swinging high through.
    KeyPose follow;
    follow.time = t + 0.55f;
    follow.pelvis = {0.0f, 0.85f, 0.25f};
    follow.yaw = -10;
    follow.lean = 50;
    follow.chest = {-30, 25, 0};
    // Same foot position as at release: the front foot must stay put while the body passes over
    // it, or it would slide.
    follow.left = {{-0.05f, 0.0f}, 0, 10, 0};
    follow.right = {{0.1f, 0.85f}, 0.3f, -10, 0};
    follow.handR = HandKey{Vec3(-0.42f, 0.62f, 0.45f)};
    follow.handL = HandKey{Vec3(-0.35f, 1.1f, -0.5f)};
    follow.look = Vec3(0, 1, 18);
    b.key(follow);
    // Running on down the pitch off it: the back foot comes down, then two strides
    // slowing to a walk.
    KeyPose on = follow;
    // Copied from the follow-through, so the planted left foot and the look carry over unless set
    // again here.
    on.time = t + 0.68f;
    on.pelvis = {0.02f, 0.9f, 0.75f};
    on.yaw = -5;
    on.lean = 38;
    on.chest = {-18, 18, 0};
    on.right = {{0.12f, 0.95f}, 0, -5, 0};
    on.handR = HandKey{Vec3(-0.3f, 0.75f, 0.95f)};
    on.handL = HandKey{Vec3(-0.3f, 1.05f, 0.2f)};
    b.key(on);
    KeyPose stride = on;
    stride.time = t + 0.92f;
    stride.pelvis = {0, 0.93f, 1.45f};
    stride.lean = 26;
    stride.chest = {-6, 10, 0};
    stride.left = {{-0.12f, 1.85f}, 0, 0, 0};
    stride.handR = HandKey{Vec3(0.24f, 0.92f, 1.3f)};
    stride.handL = HandKey{Vec3(-0.24f, 0.95f, 1.75f)};
    stride.look = Vec3(0, 1.2f, 20);
    b.key(stride);
    // Starts afresh from standing, so the stride's turn and chest bend don't carry over; the left
    // foot repeats z = 1.85 to stay planted while the right steps to 2.2.
    KeyPose run = standing(3.3f);
    run.pelvis = {0, 0.95f, 2.1f};
    run.left = {{-0.12f, 1.85f}, 0, 0, 0};
    run.right = {{0.13f, 2.2f}, 0, 0, 0};
    run.lean = 14;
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
    // Six falls of 0.85 m and 1.7 m more: -5.1 - 1.7 = -6.8.
    float start = -(6 * kStride) - 1.7f;
    strides(b, 0, start, 3, kStep * 2, kStride * 2, 0.12f, 0.01f, [](KeyPose& k, int i) {
        float s = (i / 2) % 2 == 0 ? 1.f : -1.f;
        k.lean = 6;
        k.pelvis.y = 0.95f;
        k.handR = ballHand(Vec3(0.12f, 1.2f, k.pelvis.z + 0.25f + 0.03f * s));
        k.handL = HandKey{Vec3(-0.05f, 1.22f, k.pelvis.z + 0.3f)};
        k.look = Vec3(0, 1.4f, k.pelvis.z + 20);
    });
    // The run-up's end, 3 double strides x 0.72 s = 2.16 s, kept in step by hand with kStep and
    // the stride count.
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
    // The same pose keyed again at the clip's end holds the follow-through still from 2.66 s to
    // 2.8 s.
    follow.time = 2.8f;
    b.key(follow);
    b.event(2.75f, std::string(clip_event::kBowlerAnimationEnd));
    return b;
}

// A breath: the pelvis sinks 1 cm by the middle key and rises again. The first and last keys share
// one pose, so the end meets the start without a jump.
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

} // namespace

std::vector<ClipBuilder> bowlerClips() {
    std::vector<ClipBuilder> b;
    b.push_back(paceBowl());
    b.push_back(spinBowl());
    b.push_back(bowlerIdle());
    return b;
}

} // namespace mq::players
