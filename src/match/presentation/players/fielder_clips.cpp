#include "match/presentation/players/fielder_clips.h"

#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/clip_poses.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mq::players {

namespace {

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

/// A captain at ease at the toss, his eyes on the coin as the umpire flicks it up, over the top
/// and down onto the pitch. `side` is the side of him the coin is on (-1 his left, 1 his right)
/// and `ahead` how far in front of him it goes up, in metres.
ClipBuilder tossWatch(std::string_view name, float side, float ahead) {
    ClipBuilder b(std::string(name), 2.4f);
    // The coin's flight as he sees it: across from him, up from the umpire's hand, and down.
    struct Sight {
        float time, across, height;
    };
    static constexpr Sight kSights[] = {
        {0, 0.93f, 1.05f},    {0.25f, 0.93f, 1.05f}, {0.45f, 0.87f, 2.1f}, {0.65f, 0.81f, 2.8f}, {0.85f, 0.75f, 3.0f},
        {1.05f, 0.69f, 2.8f}, {1.25f, 0.63f, 2.1f},  {1.45f, 0.57f, 1.1f}, {1.6f, 0.5f, 0},      {2.4f, 0.5f, 0}};
    for (const Sight& s : kSights) {
        KeyPose k = standing(s.time);
        k.handL = HandKey{{-0.15f, 1.0f, 0.15f}};
        k.handR = HandKey{{0.15f, 1.0f, 0.15f}};
        k.look = Vec3(side * s.across, s.height, ahead);
        b.key(k);
    }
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

// The fielders' stops, pick-ups, slides, dives and leaping catches. Each marks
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
    // Straight up off the grass with the ball held high, back to where he went from, by the time
    // the match has him celebrate.
    KeyPose kneel;
    kneel.time = 1.05f;
    kneel.pelvis = {1.25f, 0.52f, 0.05f};
    kneel.tilt = -20;
    kneel.lean = 25;
    kneel.left = {{1.05f, 0.25f}, 0, 20, 0};
    kneel.right = {{1.45f, -0.2f}, 0, 40, 0};
    kneel.handR = ballHand(Vec3(1.5f, 1.25f, 0.35f));
    kneel.handL = HandKey{Vec3(1.1f, 0.6f, 0.35f)};
    kneel.look = Vec3(1.5f, 1.2f, 4);
    b.key(kneel);
    KeyPose up = standing(1.3f);
    up.pelvis = {0.6f, 0.95f, 0.02f};
    up.left.ground.x += 0.6f;
    up.right.ground.x += 0.6f;
    up.handR = ballHand(Vec3(0.85f, 2.1f, 0.2f));
    up.handL = HandKey{Vec3(0.35f, 0.95f, 0.2f)};
    up.look = Vec3(0.6f, 1.5f, 20);
    b.key(up);
    up.time = 1.7f;
    b.key(up);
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
    // Up onto his knees and to his feet, the ball held high, by the time the match has him
    // celebrate.
    KeyPose kneel;
    kneel.time = 1.0f;
    kneel.pelvis = {0, 0.52f, 0.75f};
    kneel.lean = 30;
    kneel.left = {{-0.14f, 0.5f}, 0, 0, 0};
    kneel.right = {{0.14f, 0.2f}, 0, 10, 0};
    kneel.handR = ballHand(Vec3(0.12f, 1.05f, 1.1f));
    kneel.handL = HandKey{Vec3(-0.15f, 0.6f, 1.0f)};
    kneel.look = Vec3(0, 1.2f, 5);
    b.key(kneel);
    KeyPose up = standing(1.25f);
    up.pelvis = {0, 0.95f, 0.6f};
    up.left.ground.y += 0.6f;
    up.right.ground.y += 0.6f;
    up.handR = ballHand(Vec3(0.22f, 2.1f, 0.7f));
    up.handL = HandKey{Vec3(-0.24f, 0.95f, 0.75f)};
    up.look = Vec3(0, 1.5f, 20);
    b.key(up);
    up.time = 1.6f;
    b.key(up);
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
    // Down on landing into a fist pump, turning to the team-mates running in.
    KeyPose pump = land;
    pump.time = 1.25f;
    pump.pelvis.y = 0.86f;
    pump.lean = 18;
    pump.chest = {20, 8, 0};
    pump.handR = HandKey{{0.32f, 1.05f, 0.3f}};
    pump.elbowR = Vec3(0.3f, -1, -0.5f);
    pump.handL = HandKey{{-0.5f, 1.3f, 0.35f}};
    pump.look = Vec3(3, 1.4f, 10);
    b.key(pump);
    // Up with both arms spread wide to the crowd, the head back in a shout.
    KeyPose spread = k;
    spread.time = 1.65f;
    spread.pelvis.y = 0.95f;
    spread.lean = -6;
    spread.chest = {-5, -8, 0};
    spread.handR = HandKey{{0.7f, 1.7f, 0.45f}, dir(1, 0.6f, 0)};
    spread.handL = HandKey{{-0.7f, 1.65f, 0.45f}, dir(-1, 0.6f, 0)};
    spread.elbowR = Vec3(0.2f, -1, -0.4f);
    spread.elbowL = Vec3(-0.2f, -1, -0.4f);
    spread.look = Vec3(-3, 4, 10);
    b.key(spread);
    KeyPose settle = k;
    settle.time = 2.0f;
    settle.pelvis.y = 0.95f;
    settle.chest = {-10, -4, 0};
    settle.handR = HandKey{{0.45f, 1.5f, 0.35f}};
    settle.handL = HandKey{{-0.45f, 1.4f, 0.3f}};
    settle.elbowR = spread.elbowR;
    settle.elbowL = spread.elbowL;
    settle.look = Vec3(-2, 2.5f, 10);
    b.key(settle);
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

} // namespace

std::vector<ClipBuilder> fielderClips() {
    std::vector<ClipBuilder> b;
    b.push_back(fielderIdle());
    b.push_back(tossWatch(clip::kTossWatchHome, -1, 1.21f));
    b.push_back(tossWatch(clip::kTossWatchAway, 1, 1.39f));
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
    return b;
}

} // namespace mq::players
