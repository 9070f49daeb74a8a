#include "match/presentation/players/keeper_clips.h"

#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/clip_poses.h"

#include <string>

namespace mq::players {

namespace {

/// Both gloves together round a point, fingers pointing at the ball's coming, palms to it.
void gloves(KeyPose& k, const Vec3& at, const Vec3& fingers) {
    k.handL = HandKey{at + Vec3(-0.06f, 0, 0), fingers, dir(0.25f, 0, 1)};
    k.handR = HandKey{at + Vec3(0.06f, 0, 0), fingers, dir(-0.25f, 0, 1)};
}

/// The keeper's half-crouch, knees bent, weight forward, gloves cupped in front of the knees.
KeyPose halfCrouch(float t) {
    KeyPose k;
    k.time = t;
    k.pelvis = {0, 0.66f, -0.08f};
    k.lean = 24;
    k.left = {{-0.26f, 0.04f}, 0, -20, 0};
    k.right = {{0.26f, 0.04f}, 0, 20, 0};
    gloves(k, {0, 0.5f, 0.4f}, dir(0, -0.7f, 1));
    k.look = Vec3(0, 1.0f, 20);
    return k;
}

/// Down on his haunches as the bowler runs in, gloves resting together on the ground.
KeyPose deepCrouch(float t) {
    KeyPose k;
    k.time = t;
    k.pelvis = {0, 0.4f, -0.14f};
    k.lean = 30;
    k.left = {{-0.28f, 0.06f}, 0.02f, -28, 0};
    k.right = {{0.28f, 0.06f}, 0.02f, 28, 0};
    gloves(k, {0, 0.14f, 0.36f}, dir(0, -1, 0.2f));
    k.look = Vec3(0, 1.2f, 20);
    return k;
}

KeyPose uprightAtStumps(float t) {
    KeyPose k;
    k.time = t;
    k.pelvis = {0, 0.92f, 0};
    k.lean = 8;
    k.left = {{-0.18f, 0.02f}, 0, -10, 0};
    k.right = {{0.18f, 0.0f}, 0, 10, 0};
    gloves(k, {0, 1.0f, 0.32f}, dir(0, 0.5f, 1));
    k.look = Vec3(0, 1.2f, 20);
    return k;
}

ClipBuilder held(std::string_view name, float length, KeyPose pose, float breathe) {
    ClipBuilder b(std::string(name), length, true);
    pose.time = 0;
    b.key(pose);
    KeyPose m = pose;
    m.time = length / 2;
    m.pelvis.y += breathe;
    b.key(m);
    pose.time = length;
    b.key(pose);
    return b;
}

ClipBuilder rise() {
    ClipBuilder b(std::string(keeper_clip::kRise), 1.2f);
    b.key(deepCrouch(0));
    b.key(halfCrouch(0.35f));
    KeyPose hold = halfCrouch(1.2f);
    hold.pelvis.y += 0.01f;
    b.key(hold);
    return b;
}

/// Small quick steps to his left (-x) in the half-crouch, the gloves kept low and still;
/// the game moves him, the clip only steps.
ClipBuilder sideStep() {
    ClipBuilder b(std::string(keeper_clip::kStepLeft), 0.5f, true);
    for (int i = 0; i <= 4; ++i) {
        KeyPose k = halfCrouch(i * 0.125f);
        bool apart = i % 2 == 0;
        k.left = {{apart ? -0.3f : -0.2f, 0.04f}, apart ? 0.f : 0.05f, -20, 0};
        k.right = {{apart ? 0.26f : 0.16f, 0.04f}, apart ? 0.05f : 0.f, 20, 0};
        k.pelvis.y += apart ? 0 : 0.02f;
        b.key(k);
    }
    return b;
}

/// A take from the half-crouch with the gloves at `at` (character frame), and the give
/// back towards the chest. `pelvisY` and `lean` shape the body at the take; `liftFeet`
/// is the spring of a jump for the high one.
ClipBuilder take(std::string_view name, const Vec3& at, float pelvisY, float lean, float liftFeet) {
    constexpr float kTake = 0.4f, kLength = 1.3f;
    ClipBuilder b(std::string(name), kLength);
    b.key(halfCrouch(0));
    KeyPose k = halfCrouch(kTake);
    k.pelvis = {at.x * 0.35f, pelvisY, 0.02f};
    k.lean = lean;
    k.left.lift = liftFeet;
    k.right.lift = liftFeet;
    if (liftFeet > 0) {
        k.left.pitch = 25;
        k.right.pitch = 25;
    }
    Vec3 fingers = at.y > 1.1f ? dir(0, 1, 0.5f) : dir(0, -0.7f, 1);
    gloves(k, at, fingers);
    k.look = at + Vec3(0, 0, 2);
    KeyPose reach = k;
    reach.time = kTake * 0.6f;
    reach.handL->position = mq::lerp(halfCrouch(0).handL->position, k.handL->position, 0.8f);
    reach.handR->position = mq::lerp(halfCrouch(0).handR->position, k.handR->position, 0.8f);
    reach.pelvis = mq::lerp(halfCrouch(0).pelvis, k.pelvis, 0.7f);
    reach.left.lift = liftFeet * 0.6f;
    reach.right.lift = liftFeet * 0.6f;
    b.key(reach);
    b.key(k);
    b.event(kTake, std::string(clip_event::kBallInHand));
    KeyPose give = uprightAtStumps(0.8f);
    gloves(give, {0.02f, 1.02f, 0.22f}, dir(0, 0.6f, 1));
    give.look = Vec3(0, 1, 3);
    b.key(give);
    give.time = kLength;
    b.key(give);
    return b;
}

/// A full-length dive to his left (-x) from the half-crouch, the gloves stretched out for the
/// ball and landing on his side; "CatchCurve" rises to 1 as the gloves meet it.
ClipBuilder dive(std::string_view name) {
    constexpr float kTake = 0.38f, kLength = 1.5f;
    ClipBuilder b(std::string(name), kLength);
    b.key(halfCrouch(0));
    KeyPose push = halfCrouch(0.12f);
    push.pelvis = {-0.25f, 0.6f, 0};
    push.tilt = 20;
    push.left.ground = {-0.45f, 0.06f};
    b.key(push);
    KeyPose fly;
    fly.time = kTake;
    fly.pelvis = {-1.0f, 0.42f, 0.05f};
    fly.tilt = 72;
    fly.lean = 8;
    fly.left = {{-0.55f, 0.06f}, 0.32f, -35, 0};
    fly.right = {{-0.2f, 0.08f}, 0.48f, -25, 0};
    fly.handL = HandKey{{-2.0f, 0.4f, 0.32f}, dir(-1, 0.15f, 0.1f), dir(0, 0, 1)};
    fly.handR = HandKey{{-1.95f, 0.34f, 0.2f}, dir(-1, 0.1f, 0.1f), dir(0, 0, 1)};
    fly.look = Vec3(-3, 0.4f, 0.4f);
    b.key(fly);
    b.event(kTake, std::string(clip_event::kBallInHand));
    KeyPose land = fly;
    land.time = 0.7f;
    land.pelvis = {-1.25f, 0.18f, 0.05f};
    land.tilt = 86;
    land.left = {{-0.5f, 0.05f}, 0.02f, -60, 80};
    land.right = {{-0.45f, -0.2f}, 0.02f, -60, 80};
    land.handL = HandKey{{-2.15f, 0.16f, 0.32f}, dir(-1, 0, 0), dir(0, -1, 0)};
    land.handR = HandKey{{-2.1f, 0.16f, 0.18f}, dir(-1, 0, 0), dir(0, -1, 0)};
    b.key(land);
    land.time = kLength;
    b.key(land);
    b.curve(std::string(kCatchCurve), 0, 0);
    b.curve(std::string(kCatchCurve), kTake * 0.5f, 0.6f);
    b.curve(std::string(kCatchCurve), kTake, 1);
    b.curve(std::string(kCatchCurve), 0.6f, 0);
    b.curve(std::string(kCatchCurve), kLength, 0);
    return b;
}

/// The umpire standing easy between balls, hands clasped behind him.
KeyPose umpireStanding(float t) {
    KeyPose k;
    k.time = t;
    k.pelvis = {0, 0.96f, 0};
    k.left = {{-0.14f, 0.02f}, 0, -8, 0};
    k.right = {{0.14f, -0.01f}, 0, 8, 0};
    k.handL = HandKey{{-0.1f, 0.9f, -0.12f}};
    k.handR = HandKey{{0.1f, 0.9f, -0.12f}};
    k.look = Vec3(0, 1.4f, 20);
    return k;
}

} // namespace

std::vector<ClipBuilder> keeperClips() {
    std::vector<ClipBuilder> out;
    out.push_back(held(keeper_clip::kReady, 1.6f, deepCrouch(0), 0.012f));
    out.push_back(rise());
    out.push_back(held(keeper_clip::kIdle, 2.0f, halfCrouch(0), 0.01f));
    out.push_back(held(keeper_clip::kFrontLook, 2.4f, uprightAtStumps(0), 0.008f));
    out.push_back(held(
        keeper_clip::kAwaitThrow, 1.2f,
        [] {
            KeyPose k = uprightAtStumps(0);
            k.pelvis.y = 0.86f;
            gloves(k, {0, 1.2f, 0.42f}, dir(0, 1, 0.6f));
            return k;
        }(),
        0.01f));
    ClipBuilder left = sideStep();
    ClipBuilder right(std::string(keeper_clip::kStepRight), 0.5f, true);
    for (const auto& k : left.keys()) right.key(mirroredKey(k));
    out.push_back(std::move(left));
    out.push_back(std::move(right));
    out.push_back(take(keeper_clip::kTakeGround, {0.0f, 0.08f, 0.5f}, 0.42f, 40, 0));
    out.push_back(take(keeper_clip::kTakeLow, {0.0f, 0.45f, 0.45f}, 0.56f, 30, 0));
    out.push_back(take(keeper_clip::kTakeMid, {0.0f, 1.0f, 0.38f}, 0.86f, 10, 0));
    out.push_back(take(keeper_clip::kTakeHigh, {0.05f, 1.8f, 0.32f}, 1.0f, -2, 0.06f));
    // A bouncer still climbing as it reaches him: up off both feet, gloves above his head.
    out.push_back(take(keeper_clip::kTakeJump, {0.05f, 2.45f, 0.26f}, 1.36f, -8, 0.42f));
    out.push_back(dive(keeper_clip::kDiveLeft));
    out.push_back(held(keeper_clip::kUmpireStatic, 2.0f, umpireStanding(0), 0.006f));
    return out;
}

} // namespace mq::players
