/*
 * Plays small clips through an animator and checks the states, event counts and object positions
 * that result. A test first puts its clips in the fixture's map, then builds the controller from
 * XML; clip names in the XML are looked up in that map, so a clip named there must be registered
 * before animated() or controller() is called. Time passes only through run(), which splits a span
 * into equal frames of at most 0.25 s, and the expected values follow from the clip time those
 * frames add up to. Triggers, speeds, weights and overrides are set between runs.
 */
#include "animation_fixture.h"

#include "platform/animation/ik.h"
#include "platform/animation/skeleton.h"
#include "platform/core/fields.h"

using namespace mq;
using mq::testing::AnimationFixture;

namespace {
/// Counts the calls of the clip event's named operation, as a game component would take it.
struct Thrower : Component {
    int throws = 0;
    std::string lastArgument;
    void describe(Fields& f) override {
        // The operation's name must equal the name given to addEvent, since that is how the clip's
        // event reaches this component; the event's argument arrives as the string.
        f.operation("ThrowBall", [this](std::string arg) {
            ++throws;
            lastArgument = arg;
        });
    }
};

// Both transitions have zero duration, so the target becomes the current state without a blend.
// Bowl needs the trigger to start and leaves by itself once the clip has played through (exitTime
// 1).
const char* kBowler = R"(<controller name="bowler">
  <parameter name="Bowl" type="trigger"/>
  <layer name="base" default="Idle">
    <state name="Idle" clip="idle"/>
    <state name="Bowl" clip="bowl"/>
    <transition from="*" to="Bowl" duration="0"> <if parameter="Bowl"/> </transition>
    <transition from="Bowl" to="Idle" exitTime="1" duration="0"/>
  </layer>
</controller>)";
} // namespace

// Gives the suite its name; the fixture is built anew for each test, so no clip or object carries
// over.
class Animators : public AnimationFixture {};

TEST_F(Animators, ClipEventFiresOnceInALongFrameAndAtSpeed1000) {
    clip("idle", 1, true);
    // Copies the finished clip so that an event can be added, which is why finish() is called
    // again on the copy. add() then replaces the plain "bowl" in the map, and it has to do so
    // before the controller is read.
    auto bowl = std::make_shared<AnimationClip>(*clip("bowl", 2, false));
    bowl->addEvent(1.2f, "ThrowBall", "fast");
    bowl->finish();
    add(bowl);
    Animator& a = animated(kBowler);
    auto& thrower = a.object().addComponent<Thrower>();
    int raised = 0;
    auto sub = a.clipEvent.subscribe([&](const ClipEvent& e) { raised += e.name == "ThrowBall"; });

    a.setTrigger("Bowl");
    run(0.016f);
    EXPECT_TRUE(a.currentState().is("Bowl"));
    // At speed 10 the 0.3 s below become 3 s of clip time, run as two frames of 0.15 s or 1.5 s of
    // clip each. The event at 1.2 s falls in the first and the end at 2 s in the second, so one
    // throw is expected.
    a.setSpeed(10);
    run(0.3f); // one frame of 3 s of the clip: longer than the whole clip
    EXPECT_EQ(thrower.throws, 1);
    EXPECT_EQ(thrower.lastArgument, "fast");
    EXPECT_EQ(raised, 1);
    a.setSpeed(1);
    run(1.f, 10);
    EXPECT_EQ(thrower.throws, 1);
    EXPECT_TRUE(a.currentState().is("Idle"));

    // One frame of 0.016 s is now 16 s of clip time, eight times the length of the bowl. The event
    // must still be raised, and only once, although the state is entered and left within two
    // frames.
    a.setSpeed(1000);
    a.setTrigger("Bowl");
    run(0.016f);
    run(0.016f);
    EXPECT_EQ(thrower.throws, 2);
    EXPECT_EQ(raised, 2);

    // Headless with no frame drawn, and with the object hidden below others: same result.
    a.setSpeed(1);
    a.object().setLocalPosition({0, 1000, 0});
    a.setTrigger("Bowl");
    run(3.f, 300);
    EXPECT_EQ(thrower.throws, 3);
}

TEST_F(Animators, LoopingEventFiresOncePerFrameAndDirectSamplingFiresNone) {
    auto loop = std::make_shared<AnimationClip>(*clip("step", 0.5f, true));
    loop->addEvent(0.25f, "ThrowBall");
    loop->finish();
    add(loop);
    Animator& a =
        animated(R"(<controller name="c"><layer name="base"><state name="Walk" clip="step"/></layer></controller>)");
    auto& thrower = a.object().addComponent<Thrower>();
    // Two frames of 0.15 s end at 0.3 s, past the event at 0.25 s, with the state at 0.3 / 0.5 =
    // 0.6 passes.
    run(0.3f);
    EXPECT_EQ(thrower.throws, 1);
    // 0.2 s at speed 50 is 10 s of clip, or 20 passes of 0.5 s, so the time goes from 0.6 to 20.6.
    // The event is passed twenty times but counted once, because a frame raises it at most once.
    a.setSpeed(50);
    run(0.2f); // twenty passes in one frame
    EXPECT_EQ(thrower.throws, 2);
    EXPECT_NEAR(a.currentState().normalizedTime, 20.6f, 1e-3f); // past 1 when looping

    a.setEnabled(false);
    // The two samples lie on either side of the event at 0.25 s, so a sampler that treated them as
    // played time would raise it. The animator is disabled so that the frames after it add no
    // events of their own.
    Animator::ClipSample samples[] = {{loop, 0.1f, 1}, {loop, 0.4f, 1}};
    a.samplePose(samples);
    run(1.f);
    EXPECT_EQ(thrower.throws, 2);
}

TEST_F(Animators, TriggerIsConsumedOnce) {
    clip("a", 1, true);
    clip("b", 1, true);
    // self="true" lets B be entered again from B, so a trigger that stayed set would restart the
    // state in later frames and show up in the count below.
    Animator& an = animated(R"(<controller name="c">
  <parameter name="Go" type="trigger"/>
  <layer name="base"><state name="A" clip="a"/><state name="B" clip="b"/>
    <transition from="*" to="B" duration="0" self="true"><if parameter="Go"/></transition>
  </layer></controller>)");
    int entered = 0;
    auto sub = an.stateEntered.subscribe([&](std::string_view s, int) { entered += s == "B"; });
    an.setTrigger("Go");
    EXPECT_TRUE(an.getBool("Go")); // stays set until a transition takes it
    run(0.1f);
    run(0.1f, 5);
    EXPECT_TRUE(an.currentState().is("B"));
    EXPECT_FALSE(an.getBool("Go"));
    EXPECT_EQ(entered, 1);
    // The frame that takes the transition adds nothing to B's time; the five frames of 0.02 s
    // after it give 0.1 of the 1 s clip. A restart would leave a smaller value.
    EXPECT_NEAR(an.currentState().normalizedTime, 0.1f, 1e-4f);
}

TEST_F(Animators, CrossFadeBlendsByAFractionOfTheCurrentState) {
    clip("a", 2, true, 0);
    clip("b", 2, true, 0);
    // Replaces the "b" made above with a clip that holds the box at x = 1. As "a" holds it at 0,
    // the box's x equals the weight of B during the fade.
    auto right = std::make_shared<AnimationClip>();
    right->name = "b";
    right->length = 2;
    right->loop = true;
    right->positionKey("box", 0, Vec3(1, 0, 0));
    right->finish();
    add(right);
    Animator& an = animated(R"(<controller name="c"><layer name="base">
  <state name="A" clip="a"/><state name="B" clip="b"/></layer></controller>)");
    run(0.1f);
    an.crossFade("B", 0.5f); // half of A's 2 s
    // The fade lasts 0.5 * 2 s = 1 s, so 0.5 s is half of it: both weights are 0.5 and x is 0.5 *
    // 0 + 0.5 * 1.
    run(0.5f);
    ASSERT_TRUE(an.isInTransition());
    EXPECT_TRUE(an.nextState().is("B"));
    EXPECT_NEAR(an.transitionProgress(), 0.5f, 1e-4f);
    ASSERT_EQ(an.currentClips().size(), 1u);
    EXPECT_NEAR(an.currentClips()[0].weight, 0.5f, 1e-4f);
    EXPECT_NEAR(an.nextClips()[0].weight, 0.5f, 1e-4f);
    EXPECT_NEAR(box(an).localPosition().x, 0.5f, 1e-4f);
    // Brings the fade to 1.1 s, just past its end, so B is the current state and alone sets the
    // box.
    run(0.6f);
    EXPECT_FALSE(an.isInTransition());
    EXPECT_TRUE(an.currentState().is("B"));
    EXPECT_NEAR(box(an).localPosition().x, 1.f, 1e-6f);
}

TEST_F(Animators, ExitTimeTransitionWaitsForItsTime) {
    clip("shot", 1, false, 2);
    clip("idle", 1, true);
    // Ready is true from the start, so the exit time is the only thing that holds the transition
    // back.
    Animator& an = animated(R"(<controller name="c">
  <parameter name="Ready" type="bool" value="true"/>
  <layer name="base" default="Shot"><state name="Shot" clip="shot"/><state name="Idle" clip="idle"/>
    <transition from="Shot" to="Idle" exitTime="0.75" duration="0.1" fixed="true"><if parameter="Ready"/></transition>
  </layer></controller>)");
    run(0.5f);
    EXPECT_TRUE(an.currentState().is("Shot"));
    EXPECT_FALSE(an.isInTransition());
    EXPECT_NEAR(box(an).localPosition().x, 1.f, 1e-5f);
    // Reaches 0.8 of the clip, past the exit time of 0.75, but too soon for the fade of 0.1 s to
    // have ended.
    run(0.3f);
    EXPECT_TRUE(an.isInTransition());
    EXPECT_TRUE(an.nextState().is("Idle"));
    run(0.2f);
    EXPECT_TRUE(an.currentState().is("Idle"));
}

TEST_F(Animators, OverrideSlotAndDisabledAnimatorHoldsItsPose) {
    Animator& an = animated(R"(<controller name="c"><slot name="ShotEmpty" length="1"/>
  <layer name="base"><state name="Shot" clip="ShotEmpty"/></layer></controller>)");
    // The controller names only the slot; the clip given here plays in its place, and
    // currentClips() reports that clip and not the slot. At half its length x is 0.5 * 3 = 1.5.
    an.setOverride("ShotEmpty", clip("cover_drive", 1, false, 3));
    run(0.5f);
    EXPECT_NEAR(box(an).localPosition().x, 1.5f, 1e-5f);
    EXPECT_EQ(an.currentClips()[0].clip->name, "cover_drive");
    an.setEnabled(false);
    run(0.3f, 3);
    EXPECT_NEAR(box(an).localPosition().x, 1.5f, 1e-5f);
    EXPECT_NEAR(an.currentState().normalizedTime, 0.5f, 1e-5f);
    // Time resumes from the held 0.5 and does not catch up on the 0.3 s spent disabled: 0.75 * 3 =
    // 2.25.
    an.setEnabled(true);
    run(0.25f);
    EXPECT_NEAR(box(an).localPosition().x, 2.25f, 1e-5f);
}

TEST_F(Animators, BlendTreeWeighsClipsByParameter) {
    clip("walk", 1, true, 1);
    clip("run", 1, true, 3);
    Animator& an = animated(R"(<controller name="c"><parameter name="Speed" type="float"/>
  <layer name="base"><state name="Move"><blend parameter="Speed">
    <motion clip="walk" at="0"/><motion clip="run" at="1"/></blend></state></layer></controller>)");
    // 0.25 lies a quarter of the way from walk at 0 to run at 1, so the weights are 0.75 and 0.25.
    // Halfway through both clips x is 0.5 * (0.75 + 0.75) = 0.75.
    an.setFloat("Speed", 0.25f);
    run(0.5f);
    auto clips = an.currentClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_NEAR(clips[0].weight, 0.75f, 1e-5f);
    EXPECT_NEAR(box(an).localPosition().x, 0.5f * (0.75f * 1 + 0.25f * 3), 1e-4f);
}

TEST_F(Animators, MirroringFlipsAPose) {
    Object& figure = world.create("figure");
    Skeleton::build(figure);
    auto reach = std::make_shared<AnimationClip>();
    reach->name = "reach";
    reach->length = 1;
    PoseTargets targets;
    targets.handR = {true, Vec3(0.4f, 1.2f, 0.3f)};
    targets.footL = {true, Vec3(-0.15f, 0.07f, 0.35f)};
    RigPose pose;
    poseByTargets(Rig::humanoid(), pose, targets);
    // The same pose is keyed at both ends, so the result does not depend on the time at which it
    // is sampled.
    addKeyPose(*reach, 0, Rig::humanoid(), pose);
    addKeyPose(*reach, 1, Rig::humanoid(), pose);
    reach->finish();
    add(reach);
    auto& an = figure.addComponent<Animator>();
    an.setController(controller(
        R"(<controller name="c"><layer name="base"><state name="Reach" clip="reach"/></layer></controller>)"));
    run(0.1f);
    auto* skeleton = figure.getComponent<Skeleton>();
    Vec3 right = skeleton->bone(HumanBone::HandR)->position();
    EXPECT_NEAR(distance(right, Vec3(0.4f, 1.2f, 0.3f)), 0, 1e-3f);
    // Keeps the foot where it really came to rest, by value, because the mirrored run moves the
    // bone.
    Vec3 leftFoot = skeleton->bone(HumanBone::FootL)->position();

    an.mirror = true;
    run(0.1f);
    EXPECT_NEAR(distance(skeleton->bone(HumanBone::HandL)->position(), Vec3(-0.4f, 1.2f, 0.3f)), 0, 1e-3f);
    EXPECT_NEAR(distance(skeleton->bone(HumanBone::FootR)->position(), mirrored(leftFoot)), 0, 1e-3f);

    // A mirroring scale on the character gives the same picture.
    an.mirror = false;
    // Here the right hand bone itself lands at x = -0.4, whereas an.mirror sends the pose to the
    // left hand bone. Mirroring is switched off first, or the two flips would combine.
    figure.setLocalScale({-1, 1, 1});
    run(0.1f);
    EXPECT_NEAR(distance(skeleton->bone(HumanBone::HandR)->position(), Vec3(-0.4f, 1.2f, 0.3f)), 0, 1e-3f);
}

TEST_F(Animators, RootMotionMovesTheObjectOrGoesToTheCallback) {
    auto walk = std::make_shared<AnimationClip>();
    walk->name = "walk";
    walk->length = 1;
    walk->loop = true;
    walk->rootMotion = true;
    // The empty path stands for the animator's own object, so these keys move the character by 2
    // units a second along its own z.
    walk->positionKey("", 0, Vec3(0), TangentMode::Linear);
    walk->positionKey("", 1, Vec3(0, 0, 2), TangentMode::Linear);
    walk->finish();
    add(walk);
    const char* xml =
        R"(<controller name="c"><layer name="base"><state name="Walk" clip="walk"/></layer></controller>)";
    Animator& an = animated(xml);
    an.object().setRotation(euler(0, 90, 0)); // facing +x
    run(0.5f);
    EXPECT_EQ(an.object().position(), Vec3(0)); // off: the clip does not move the object
    an.applyRootMotion = true;
    // Clip time goes from 0.5 to 2 s, so the motion has to be summed across the wrap at 1 s: 1.5 s
    // * 2 = 3 units, along +x because of the turn.
    run(1.5f, 3); // across a loop
    EXPECT_NEAR(distance(an.object().position(), Vec3(3, 0, 0)), 0, 1e-4f);

    Vec3 handed(0);
    // With a callback set the object stays put, even though applyRootMotion is still on. The
    // motion comes in the character's own space: 0.25 s * 2 = 0.5 along z, not along the world's
    // x.
    an.onRootMotion = [&](const RootMotion& m) { handed += m.position; };
    run(0.25f);
    EXPECT_NEAR(handed.z, 0.5f, 1e-4f);
    EXPECT_NEAR(distance(an.object().position(), Vec3(3, 0, 0)), 0, 1e-4f);
}

TEST_F(Animators, MaskedLayerBlendsOverTheBaseOnItsObjectsOnly) {
    clip("stand", 1, true, 0);
    auto wave = std::make_shared<AnimationClip>();
    wave->name = "wave";
    wave->length = 1;
    wave->loop = true;
    // The box is keyed here too, far from the base layer's 0, so that a mask that let it through
    // would be noticed.
    wave->positionKey("box", 0, Vec3(5, 0, 0));
    wave->positionKey("arm", 0, Vec3(0, 2, 0));
    wave->finish();
    add(wave);
    Animator& an = animated(R"(<controller name="c">
  <layer name="base"><state name="Stand" clip="stand"/></layer>
  <layer name="upper" weight="0.5" mask="arm"><state name="Wave" clip="wave"/></layer></controller>)");
    Object& arm = world.create("arm", &an.object());
    // The base clip has no key for the arm, so this rest position is what the upper layer blends
    // from: 1 + 0.5 * (2 - 1) = 1.5. It is set before the first frame.
    arm.setLocalPosition({0, 1, 0});
    run(0.1f);
    EXPECT_NEAR(box(an).localPosition().x, 0, 1e-6f); // outside the mask: the base layer alone
    EXPECT_NEAR(arm.localPosition().y, 1.5f, 1e-5f);  // halfway from its rest to the layer's pose
    an.setLayerWeight(1, 1);
    run(0.1f);
    EXPECT_NEAR(arm.localPosition().y, 2, 1e-5f);
}

TEST_F(Animators, AnObjectMadeAgainUnderTheCharacterIsAnimated) {
    clip("slide", 1, true, 1);
    Animator& an =
        animated(R"(<controller name="c"><layer name="base"><state name="S" clip="slide"/></layer></controller>)");
    run(0.25f);
    box(an).destroy();
    run(0.25f); // the old box goes at the end of this frame
    Object& again = world.create("box", &an.object());
    run(0.25f);
    run(0.25f);
    // A new box that nothing animates would also be at 0, so it is the check at 0.25 below that
    // shows the box was found again.
    EXPECT_NEAR(again.localPosition().x, 0.f, 1e-5f); // a whole pass: back at the start
    run(0.25f);
    EXPECT_NEAR(again.localPosition().x, 0.25f, 1e-5f);
}

/// Looks at every bone of its character right after the animation, as a drawn frame does.
struct BoneWatcher : Component {
    void lateUpdate() override {
        // Reading a world position forces the pending pose to be worked out. The object must carry
        // a Skeleton, as the result is used unchecked.
        for (int b = 0; b < kHumanBoneCount; ++b)
            seen += get<Skeleton>()->bone(static_cast<HumanBone>(b))->position().y;
    }
    float seen = 0;
};

// The pose is worked out only when something reads or moves what it places; whoever looks
// must find what posing at once would have given. Two identical characters play the same
// frames, with the same moves of game code between them: one is looked at right after the
// animation of every frame, the other now and then.
TEST_F(Animators, APoseWorkedOutLateReadsAsIfAppliedAtOnce) {
    auto keyPose = [&](const std::string& name, const Vec3& hand) {
        auto c = std::make_shared<AnimationClip>();
        c->name = name;
        c->length = 1;
        c->loop = true;
        PoseTargets targets;
        targets.handR = {true, hand};
        RigPose pose;
        poseByTargets(Rig::humanoid(), pose, targets);
        // Starts and ends in the rest pose, so the loop has no jump, with the hand at its target
        // halfway.
        addKeyPose(*c, 0, Rig::humanoid(), RigPose(Rig::humanoid()));
        addKeyPose(*c, 0.5f, Rig::humanoid(), pose);
        addKeyPose(*c, 1, Rig::humanoid(), RigPose(Rig::humanoid()));
        c->finish();
        add(c);
    };
    keyPose("wave", Vec3(0.4f, 1.7f, 0.2f));
    keyPose("reach", Vec3(0.5f, 0.9f, 0.4f));
    const char* xml = R"(<controller name="c"><parameter name="Reach" type="trigger"/>
  <layer name="base" default="Wave"><state name="Wave" clip="wave"/><state name="Reach" clip="reach"/>
    <transition from="*" to="Reach" duration="0.3" fixed="true"> <if parameter="Reach"/> </transition>
  </layer></controller>)";
    struct Character {
        Object* root;
        Skeleton* skeleton;
        Animator* animator;
    };
    auto make = [&](float x) {
        Object& stand = world.create("stand");
        Object& root = world.create("figure", &stand);
        auto& skeleton = Skeleton::build(root);
        // bones() reads the bat as the first child of PropR, so it has to be attached before
        // anything else is put in that hand.
        world.create("bat", skeleton.bone(HumanBone::PropR)).setLocalPosition(Vec3(0, -0.3f, 0));
        auto& an = root.addComponent<Animator>();
        an.setController(controller(xml));
        stand.setPosition(Vec3(x, 0, 0));
        return Character{&root, &skeleton, &an};
    };
    // Both stand at the same place, so their bones can be compared exactly, without a tolerance.
    Character watched = make(0), unwatched = make(0);
    watched.root->addComponent<BoneWatcher>();
    auto bones = [](const Character& c) {
        std::vector<Vec4> out;
        for (int b = 0; b < kHumanBoneCount; ++b) {
            Object* o = c.skeleton->bone(static_cast<HumanBone>(b));
            out.emplace_back(o->position(), 0);
            Quat q = o->rotation();
            out.emplace_back(q.x, q.y, q.z, q.w);
        }
        out.emplace_back(c.skeleton->bone(HumanBone::PropR)->children()[0]->position(), 0);
        return out;
    };
    for (auto* c : {&watched, &unwatched})
        c->animator->ikPass
            .subscribe([c](Animator& a) {
                // The head follows a point in the world; the hand reaches for one in the second half.
                a.setLookAt(Vec3(2, 1.6f, 3), 0.8f);
                // The goal is relative to the stand, so it moves with the character. It starts
                // once the 0.3 s fade into Reach is over, about nine frames after the trigger.
                if (a.currentState().is("Reach"))
                    a.setGoal(Animator::Goal::RightHand, c->root->parent()->position() + Vec3(0.6f, 1, 0.5f), 0.7f);
            })
            .release();
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 15)
            for (auto* c : {&watched, &unwatched}) c->animator->setTrigger("Reach");
        run(1.f / 30);
        // Game code moves the character and turns one bone after the animation.
        for (auto* c : {&watched, &unwatched}) {
            if (frame % 3 == 0) c->root->parent()->setPosition(Vec3(0.05f * static_cast<float>(frame), 0, 0));
            // For the unwatched character this write can come while the pose is still pending; the
            // pose must not overwrite the turn when it is worked out later.
            if (frame % 7 == 0) c->skeleton->bone(HumanBone::Chest)->setLocalRotation(euler(Vec3(0, 10, 0)));
        }
        auto seen = bones(watched);
        // Reads the unwatched character only at frames 3, 8, 13 and so on. The call stays inside
        // the condition, since reading it every frame would remove the delay being tested.
        if (frame % 5 == 3) { EXPECT_EQ(seen, bones(unwatched)) << "frame " << frame; }
        if (frame == 20) {
            // Something already looked at, put into a hand: it is where the hand is now.
            Vec3 held[2];
            for (int i = 0; i < 2; ++i) {
                Character* c = i == 0 ? &watched : &unwatched;
                Object& ball = world.create("ball");
                // This read comes before the ball has a parent, so a world position remembered
                // from here would be wrong once it is in the hand. The unwatched character was
                // last read at frame 18, so the ball's next read must also bring its hand up to
                // date.
                EXPECT_EQ(ball.position(), Vec3(0));
                ball.setParent(c->skeleton->bone(HumanBone::PropR), false);
                ball.setLocalPosition(Vec3(0, 0, 0.05f));
                held[i] = ball.position();
            }
            EXPECT_EQ(held[0], held[1]);
        }
    }
    EXPECT_EQ(bones(watched), bones(unwatched));
}
