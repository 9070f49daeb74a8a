#include "animation_fixture.h"

#include "platform/animation/clip.h"
#include "platform/animation/ik.h"
#include "platform/animation/skeleton.h"

using namespace mq;
using mq::testing::AnimationFixture;

TEST(TwoBoneIK, ReachesTargetsAndKeepsBoneLengths) {
    const Vec3 a(0, 1.4f, 0), b(0.28f, 1.4f, 0), c(0.53f, 1.4f, 0);
    struct Case {
        Vec3 target;
        bool reachable;
    };
    for (Case k : {Case{{0.3f, 1.1f, 0.3f}, true}, Case{{0.05f, 1.45f, 0.2f}, true}, Case{{2, 0, 2}, false}}) {
        auto s = solveTwoBone(a, b, c, kIdentity, kIdentity, k.target, {0, -1, -1});
        EXPECT_EQ(s.reached, k.reachable);
        // The rotations carry the bones to the solved points.
        Vec3 mid = a + s.upper * (b - a);
        Vec3 end = mid + s.lower * (c - b);
        EXPECT_NEAR(distance(mid, s.middle), 0, 1e-4f);
        EXPECT_NEAR(distance(end, s.end), 0, 1e-4f);
        EXPECT_NEAR(distance(a, mid), 0.28f, 1e-4f);
        EXPECT_NEAR(distance(mid, end), 0.25f, 1e-4f);
        if (k.reachable) {
            EXPECT_NEAR(distance(end, k.target), 0, 1e-3f);
        } else {
            EXPECT_NEAR(glm::dot(normalized(end - a), normalized(k.target - a)), 1, 1e-4f);
        }
        // The elbow bends towards the hint side.
        Vec3 along = normalized(k.target - a);
        Vec3 bend = (mid - a) - along * glm::dot(mid - a, along);
        if (k.reachable) { EXPECT_GT(glm::dot(bend, Vec3(0, -1, -1)), 0); }
    }
}

class PoseByTargets : public AnimationFixture {};

TEST_F(PoseByTargets, HandsFeetAndHeadLandOnTheirTargets) {
    Rig rig = Rig::humanoid();
    PoseTargets t;
    t.hasPelvis = true;
    t.pelvisPosition = {0, 0.9f, 0.1f};
    t.pelvisRotation = euler(0, 20, 0);
    // Both hands on a bat handle in front of the body.
    t.handR = {true, Vec3(0.05f, 1.0f, 0.35f)};
    t.handL = {true, Vec3(0.05f, 1.08f, 0.35f)};
    t.footL = {true, Vec3(-0.2f, 0.07f, 0.4f)};
    t.footR = {true, Vec3(0.2f, 0.07f, -0.1f)};
    t.hasLookAt = true;
    t.lookAtPoint = {0, 1.6f, 20};
    RigPose pose;
    poseByTargets(rig, pose, t);
    auto at = [&](HumanBone b) { return pose.rootPosition(rig, static_cast<int>(b)); };
    EXPECT_NEAR(distance(at(HumanBone::HandR), t.handR.position), 0, 1e-3f);
    EXPECT_NEAR(distance(at(HumanBone::HandL), t.handL.position), 0, 1e-3f);
    EXPECT_NEAR(distance(at(HumanBone::FootL), t.footL.position), 0, 1e-3f);
    EXPECT_NEAR(distance(at(HumanBone::FootR), t.footR.position), 0, 1e-3f);
    std::vector<Vec3> p;
    std::vector<Quat> r;
    pose.toRoot(rig, p, r);
    Vec3 gaze = r[static_cast<int>(HumanBone::Head)] * axis::forward;
    EXPECT_GT(glm::dot(gaze, normalized(t.lookAtPoint - p[static_cast<int>(HumanBone::Head)])), 0.999f);
    // Bone lengths are the rig's.
    EXPECT_NEAR(distance(at(HumanBone::UpperLegR), at(HumanBone::LowerLegR)), 0.45f, 1e-4f);

    // The animator's goals reach a hand to a ball on the objects themselves.
    Object& keeper = world.create("keeper");
    keeper.setPosition({3, 0, 2});
    Skeleton::build(keeper);
    auto& an = keeper.addComponent<Animator>();
    an.setController(controller(
        R"(<controller name="c"><slot name="Stand"/><layer name="base"><state name="S" clip="Stand"/></layer></controller>)"));
    Vec3 ball(3.4f, 1.2f, 2.35f);
    int passes = 0;
    auto sub = an.ikPass.subscribe([&](Animator& a) {
        ++passes;
        a.setGoal(Animator::Goal::RightHand, ball, 1);
        a.setLookAt(ball, 1);
    });
    run(0.02f);
    EXPECT_EQ(passes, 1);
    auto* skeleton = keeper.getComponent<Skeleton>();
    EXPECT_NEAR(distance(skeleton->bone(HumanBone::HandR)->position(), ball), 0, 1e-3f);
    Vec3 headForward = skeleton->bone(HumanBone::Head)->forward();
    EXPECT_GT(glm::dot(headForward, normalized(ball - skeleton->bone(HumanBone::Head)->position())), 0.99f);
    // A state played from a time between steps poses the goals too: the hand stays on the ball.
    an.playFrom("S", 0.5f);
    EXPECT_EQ(passes, 2);
    EXPECT_NEAR(distance(skeleton->bone(HumanBone::HandR)->position(), ball), 0, 1e-3f);
}

TEST_F(PoseByTargets, SkeletonFromASceneFileTakesItsBonesByNameAndMakesTheRest) {
    Object& figure = world.create("figure");
    Object& pelvis = world.create("pelvis", &figure);
    auto& skeleton = figure.addComponent<Skeleton>();
    ASSERT_EQ(skeleton.boneCount(), kHumanBoneCount);
    EXPECT_EQ(skeleton.bone(HumanBone::Pelvis), &pelvis);
    Object* hand = skeleton.bone("hand_r");
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->isChildOf(pelvis));
    // Standing 1.8 m with the arms out: the right hand to the right, at shoulder height.
    pelvis.setLocalPosition({0, 0.98f, 0});
    EXPECT_NEAR(distance(hand->position(), Vec3(0.71f, 1.45f, 0)), 0, 1e-4f);
    EXPECT_NEAR(distance(skeleton.bone(HumanBone::HandL)->position(), Vec3(-0.71f, 1.45f, 0)), 0, 1e-4f);
}

TEST(RigSampling, OneBoneInTheRootFrameMatchesTheWholeRig) {
    // Keys on bones of both arms, the spine and the pelvis (a path and a bare name), and a
    // root track that sampling leaves alone: one bone worked out along its chain gives what
    // posing the whole rig gives, bit for bit, plain and mirrored.
    const Rig rig = Rig::humanoid();
    AnimationClip clip;
    clip.positionKey("", 0, Vec3(0.3f, 0, 0.1f));
    clip.positionKey("pelvis", 0, Vec3(0.02f, 0.95f, 0.01f));
    clip.positionKey("pelvis", 1, Vec3(-0.04f, 0.9f, 0.2f));
    clip.rotationKey("pelvis/spine", 0, angleAxis(12, axis::up));
    clip.rotationKey("pelvis/spine", 1, angleAxis(-20, axis::right));
    for (const char* bone : {"upper_arm_r", "lower_arm_r", "hand_l", "upper_leg_l"}) {
        clip.rotationKey(bone, 0, angleAxis(33, normalized(Vec3(1, 2, 3))));
        clip.rotationKey(bone, 1, angleAxis(-71, normalized(Vec3(-2, 1, 0.5f))));
    }
    clip.finish();
    for (bool mirror : {false, true})
        for (float t : {0.f, 0.37f, 1.f}) {
            RigPose pose(rig);
            sampleRig(clip, rig, t, pose, mirror);
            std::vector<Vec3> p;
            std::vector<Quat> r;
            pose.toRoot(rig, p, r);
            for (int b = 0; b < static_cast<int>(rig.bones.size()); ++b) {
                Vec3 position;
                Quat rotation;
                bonePlacementAt(clip, rig, b, t, mirror, position, rotation);
                for (int i = 0; i < 3; ++i) EXPECT_EQ(position[i], p[b][i]) << rig.bones[b].name << " at " << t;
                for (int i = 0; i < 4; ++i) EXPECT_EQ(rotation[i], r[b][i]) << rig.bones[b].name << " at " << t;
            }
        }
}
