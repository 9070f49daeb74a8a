#include "match/batting/batsman_figure.h"

#include "foundation/card.h"
#include "match/presentation/players/body_overlap.h"
#include "match/presentation/players/national_kits.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace match {

void BatsmanFigure::describe(mq::Fields& f) {
    f("controller", controller);
    f("striker", striker);
    f("startState", startState);
}

void BatsmanFigure::onCreate() {
    mq::players::FigureLook look;
    look.role = mq::players::PlayerRole::Batsman;
    look.kit = mq::players::nationalKit(ExhibitionCountry::India);
    auto& figure = mq::players::PlayerFigure::build(world(), look, &object());
    figure.object().setName("Figure");
    figure_ = &figure;
    figureObject = &figure.object();
    auto& anim = figure.object().addComponent<mq::Animator>();
    if (auto c = mq::AnimationAssets::controller(controller))
        anim.setController(std::move(c));
    else
        mq::log::warn("BatsmanFigure: no animator controller \"{}\"", controller);
    if (!startState.empty()) anim.play(startState);
    animator = &anim;
    // A clip's travel (the non-striker's backing up, a runner's strides) moves the batsman,
    // never the figure inside him: the running, the run-outs and the replay read where he
    // stands from his own object, and the figure stays on it from ball to ball.
    anim.onRootMotion = [this, a = &anim](const mq::RootMotion& m) {
        if (a->applyRootMotion) object().setPosition(object().position() + object().rotation() * m.position);
    };
    if (!striker) return;
    listen(anim.ikPass, [this](mq::Animator& a) { ikPass(a); });
    // Pads and body: the leg-before and body-hit triggers (tagged by the striker's controller).
    auto addBody = [&](const char* name, mq::Vec3 centre, mq::Vec3 size) {
        auto& o = world().create(name, &object());
        o.setLocalPosition(centre);
        auto& box = o.addComponent<mq::BoxCollider>();
        box.setSize(size);
        box.setTrigger(true);
    };
    // The legs stand on the leg-stump line and cover about a third of the stumps' width: a
    // ball on middle or off that beats the bat goes on to the stumps.
    addBody("Pads", {0.24f, 0.3f, 0.05f}, {0.38f, 0.6f, 0.3f});
    addBody("Thigh", {0.2f, 0.75f, 0.0f}, {0.32f, 0.3f, 0.3f});
    addBody("Body", {0.18f, 1.2f, -0.02f}, {0.4f, 0.6f, 0.28f});
}

namespace {
/// Metres of room the drawn body keeps from another beyond touching, the farthest it stands
/// aside from its object, and how fast it comes back once clear (m/s).
constexpr float kRoom = 0.03f, kMostAside = 0.6f, kBackSpeed = 0.5f;
/// Two figures whose feet stand further apart than this (metres) cannot touch, however they
/// stretch or dive.
constexpr float kNear = 3;
/// Seconds between two looks for the players nearby, and how near (metres) one must be to be
/// within kNear by the next look, both running at each other.
constexpr float kLookEvery = 0.25f, kNearby = kNear + 2 * 9.f * kLookEvery;
/// A batsman runs above this pace (m/s), faster than he backs up or shuffles across his
/// crease; and he ran lately up to this long after (seconds).
constexpr float kRunning = 1.5f, kRanLately = 1.5f;
/// No batsman runs faster than this (m/s): a longer step in one frame is his object put back
/// at his crease for the next ball, in his stance, not a run.
constexpr float kFastest = 15;
} // namespace

void BatsmanFigure::lateUpdate() {
    if (!figure_ || !figureObject) return;
    // Only a batsman who runs, or ran lately, comes near the others: in his stance, shuffling
    // across his crease or backing up he is clear of them.
    // (Read where his parent places him, which costs no settling of the world's placements.)
    const mq::Vec3 place = object().localPosition();
    const float dt = world().clock().deltaTime();
    const float moved = mq::distance(place, lastPlace_);
    sinceRun_ = moved > kRunning * dt && moved <= kFastest * dt ? 0 : sinceRun_ + dt;
    lastPlace_ = place;
    if (sinceRun_ > kRanLately && aside_ == mq::Vec3(0)) {
        sinceLook_ = kLookEvery;
        return;
    }
    const mq::Vec3 standing = object().position();
    mq::Object& body = *figureObject;
    mq::Vec3 push{0};
    std::optional<std::array<bodies::Capsule, 6>> own;
    const mq::Vec3 at = body.position();
    std::optional<mq::Vec3> pelvis;
    const auto pelvisOf = [](const mq::players::PlayerFigure& f) {
        return f.skeleton().bone(static_cast<int>(mq::HumanBone::Pelvis))->position();
    };
    // Those who could come near are looked for a few times a second; each frame looks at them alone.
    // (Where a figure's holder stands, the figure on it: reading the figure's own place would
    // pose it at once.)
    auto flatDistance = [&at](const mq::Object& figure) {
        mq::Vec3 apart = (figure.parent() ? *figure.parent() : figure).position() - at;
        apart.y = 0;
        return mq::magnitude(apart);
    };
    sinceLook_ += dt;
    if (sinceLook_ >= kLookEvery) {
        sinceLook_ = 0;
        nearby_.clear();
        for (const auto* other : mq::players::PlayerFigure::allIn(world()))
            if (other != figure_.get() && other->object().activeInHierarchy() &&
                flatDistance(other->object()) < kNearby)
                nearby_.emplace_back(const_cast<mq::players::PlayerFigure*>(other));
    }
    for (const auto& near : nearby_) {
        const mq::players::PlayerFigure* other = near.get();
        if (!other || !other->object().activeInHierarchy() || flatDistance(other->object()) > kNear) continue;
        // The bones' places are worked out only for a body within reach.
        if (!pelvis) pelvis = pelvisOf(*figure_);
        if (mq::distance(*pelvis, pelvisOf(*other)) > 2 * bodies::kFromThePelvis + kRoom) continue;
        if (!own) own = bodies::capsulesOf(figure_->skeleton());
        const mq::Vec3 clear = bodies::clearOf(*own, bodies::capsulesOf(other->skeleton()), kRoom);
        // Only bodies that are seen count, and they seldom meet: asked last.
        if (clear != mq::Vec3(0) && bodies::seen(other->object())) push += clear;
    }
    if (push != mq::Vec3(0) && !bodies::seen(body)) push = mq::Vec3(0);
    mq::Vec3 aside = aside_ + push;
    if (push == mq::Vec3(0)) {
        const float back = kBackSpeed * dt, off = mq::magnitude(aside);
        aside = off <= back ? mq::Vec3(0) : aside * (1 - back / off);
    }
    if (const float off = mq::magnitude(aside); off > kMostAside) aside *= kMostAside / off;
    if (aside == mq::Vec3(0) && aside_ == mq::Vec3(0)) return;
    // The figure stands on the object's origin: it is carried from there.
    body.setPosition(standing + aside);
    aside_ = aside;
}

void BatsmanFigure::Dress(const model::Card* card, PlayerHandType hand) {
    left_ = hand == PlayerHandType::LEFT_HAND;
    if (figure_) {
        if (card) figure_->wearCard(*card, card->jerseynumber);
        figure_->setLeftHanded(left_);
    }
    FollowMirror();
    if (animator) animator->setBool("Mirror", left_);
}

void BatsmanFigure::FollowMirror() {
    // The striker is mirrored as a whole for a left-hander; the figure undoes the mirror
    // of its mesh and plays the clips mirrored instead.
    const bool parentMirrored = object().localScale().x < 0;
    if (figureObject) figureObject->setLocalScale({parentMirrored ? -1.f : 1.f, 1, 1});
}

void BatsmanFigure::ReachBat(const mq::Vec3& offset, float weight, std::optional<mq::Vec3> ball,
                             std::optional<mq::Vec3> turn) {
    reach_ = offset;
    reachWeight_ = weight;
    ball_ = ball;
    givenTurn_ = turn;
}

namespace {
/// The hands come no further from the shoulder than this share of the arm's length.
constexpr float kArmReach = 0.97f;
/// How far the body may go with the hands where the arms cannot carry them: along the
/// ground, and up or down (the legs bend, the feet stay).
constexpr float kBodyShiftAcross = 0.45f, kBodyShiftUp = 0.06f, kBodyShiftDown = 0.3f;
constexpr int kBodyShiftPasses = 3;
/// The most that the bat turns in the hands (degrees), and the shortfall (metres) below which it does not.
constexpr float kMostBatTurn = 75, kLeastShortfall = 0.01f;

/// How far a shoulder at `shoulder` must come towards `target` for an arm of this length to reach it.
mq::Vec3 shortfall(const mq::Vec3& shoulder, const mq::Vec3& target, float armLength) {
    const mq::Vec3 d = target - shoulder;
    const float length = mq::magnitude(d);
    const float over = length - kArmReach * armLength;
    return over > 0 && length > 0 ? d * (over / length) : mq::Vec3(0);
}
} // namespace

void BatsmanFigure::ikPass(mq::Animator& a) {
    using Goal = mq::Animator::Goal;
    using B = mq::HumanBone;
    mq::Skeleton* skeleton = figure_ ? &figure_->skeleton() : nullptr;
    auto bone = [&](B b) { return skeleton ? skeleton->bone(b) : nullptr; };
    mq::Object *handL = bone(B::HandL), *handR = bone(B::HandR), *pelvis = bone(B::Pelvis);
    mq::Object *armL = bone(B::UpperArmL), *armR = bone(B::UpperArmR), *elbowL = bone(B::LowerArmL),
               *elbowR = bone(B::LowerArmR), *footL = bone(B::FootL), *footR = bone(B::FootR);
    const bool rigged = handL && handR && pelvis && armL && armR && elbowL && elbowR && footL && footR;
    if (reachWeight_ <= 0 || !rigged) {
        turn_ = mq::Vec3(0);
        for (Goal g : {Goal::LeftHand, Goal::RightHand, Goal::LeftFoot, Goal::RightFoot}) a.setGoal(g, mq::Vec3(0), 0);
        return;
    }
    // Both hands move by the same offset and keep their turn, so the bat moves as one
    // piece, its face and angle as the clip has them.
    const mq::Vec3 by = reach_ * reachWeight_;
    const mq::Vec3 toL = handL->position() + by, toR = handR->position() + by;
    const mq::Quat turnL = handL->rotation(), turnR = handR->rotation();
    // Where the arms cannot carry the hands so far, the body goes with them: across the
    // ground the striker is a little further across (his feet with him), and up or down his
    // legs straighten or bend.
    const float lengthL =
        mq::distance(armL->position(), elbowL->position()) + mq::distance(elbowL->position(), handL->position());
    const float lengthR =
        mq::distance(armR->position(), elbowR->position()) + mq::distance(elbowR->position(), handR->position());
    mq::Vec3 shift(0);
    for (int pass = 0; pass < kBodyShiftPasses; ++pass) {
        const mq::Vec3 l = shortfall(armL->position() + shift, toL, lengthL);
        const mq::Vec3 r = shortfall(armR->position() + shift, toR, lengthR);
        shift += mq::sqrMagnitude(l) > mq::sqrMagnitude(r) ? l : r;
        mq::Vec3 across(shift.x, 0, shift.z);
        if (const float m = mq::magnitude(across); m > kBodyShiftAcross) across *= kBodyShiftAcross / m;
        shift = {across.x, mq::clamp(shift.y, -kBodyShiftDown, kBodyShiftUp), across.z};
    }
    if (shift != mq::Vec3(0)) {
        // Across the ground he steps with it, feet and all; up or down only the legs give.
        const mq::Vec3 step(shift.x, 0, shift.z);
        a.setGoal(Goal::LeftFoot, footL->position() + step, 1, footL->rotation());
        a.setGoal(Goal::RightFoot, footR->position() + step, 1, footR->rotation());
        pelvis->setPosition(pelvis->position() + shift);
    } else {
        a.setGoal(Goal::LeftFoot, mq::Vec3(0), 0);
        a.setGoal(Goal::RightFoot, mq::Vec3(0), 0);
    }
    // What the arms still cannot make up, even with the body moved, the bat makes up by turning
    // in the hands about the bottom one (the one whose palm holds it), towards where the
    // blade was to be carried. The hands are then aimed where they can go.
    const mq::Vec3 l = shortfall(armL->position() + shift, toL, lengthL);
    const mq::Vec3 r = shortfall(armR->position() + shift, toR, lengthR);
    const mq::Vec3 rest = mq::sqrMagnitude(l) > mq::sqrMagnitude(r) ? l : r;
    const bool bottomLeft = figure_->bat() && figure_->bat()->parent() == bone(B::PropL);
    const mq::Vec3 bottomTo = bottomLeft ? toL : toR;
    mq::Quat turn = mq::kIdentity;
    if (givenTurn_) {
        const float angle = mq::magnitude(*givenTurn_);
        if (angle > 1e-5f) turn = mq::angleAxis(angle * mq::kRad2Deg, *givenTurn_ / angle);
    } else if (ball_ && mq::magnitude(rest) > kLeastShortfall) {
        // Where the blade point goes at this weight, and where the bottom hand can be.
        const mq::Vec3 bladeAt = *ball_ - reach_ * (1 - reachWeight_);
        const mq::Vec3 from = bladeAt - bottomTo, to = bladeAt - (bottomTo - rest);
        if (mq::magnitude(from) > 1e-3f && mq::magnitude(to) > 1e-3f) {
            turn = mq::fromToRotation(from, to);
            const float degrees = glm::degrees(glm::angle(turn));
            if (degrees > kMostBatTurn) turn = mq::slerp(mq::kIdentity, turn, kMostBatTurn / degrees);
        }
    }
    turn_ = glm::angle(turn) * (glm::length(glm::axis(turn)) > 0 ? glm::axis(turn) : mq::Vec3(0));
    if (turn == mq::kIdentity) {
        a.setGoal(Goal::LeftHand, toL, 1, turnL);
        a.setGoal(Goal::RightHand, toR, 1, turnR);
        return;
    }
    const mq::Vec3 pivot = bottomTo - rest;
    a.setGoal(Goal::LeftHand, pivot + turn * (toL - rest - pivot), 1, turn * turnL);
    a.setGoal(Goal::RightHand, pivot + turn * (toR - rest - pivot), 1, turn * turnR);
}

} // namespace match
