// The players: the clip library keeps bones, feet and hands where they belong, events
// fire once through the animator, and the looks follow the card.

#include "foundation/card.h"
#include "match/presentation/players/clip_builder.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/face_skins.h"
#include "match/presentation/players/figure_mesh.h"
#include "match/presentation/players/hand_poses.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/players/player_kit.h"
#include "match/presentation/players/player_looks.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/animation/pose.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/timeline.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

using namespace mq;
using namespace mq::players;

namespace {
const Rig& rig() {
    static const Rig r = Rig::humanoid();
    return r;
}

struct Posed {
    std::vector<Vec3> p;
    std::vector<Quat> r;
};
Posed posed(const AnimationClip& clip, float t, bool mirror = false) {
    RigPose pose(rig());
    sampleRig(clip, rig(), t, pose, mirror);
    Posed out;
    pose.toRoot(rig(), out.p, out.r);
    return out;
}

/// Times through a clip, between the baked samples too.
std::vector<float> times(const AnimationClip& clip) {
    std::vector<float> t;
    for (float s = 0; s <= clip.length + 1e-4f; s += 1.f / 47) t.push_back(s);
    return t;
}

int at(HumanBone b) { return static_cast<int>(b); }

/// The clips in which the batsman holds the bat in both hands from start to end.
const char* const kTwoHandedClips[] = {"BatsmanBattingIdle",
                                       "BatsmanShuffle",
                                       "BatsmanPlayingIdle",
                                       "BatsmanLeave",
                                       "ForwardDefence",
                                       "BackDefence",
                                       "CoverDrive",
                                       "StraightDrive",
                                       "OnDrive",
                                       "LoftedDrive",
                                       "Pull",
                                       "Cut",
                                       "Sweep",
                                       "SlogSweep"};

Vec3 figurePelvis(Object& root) { return root.findDeep("pelvis")->position(); }

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(PlayerClips, EveryClipKeepsTheBoneLengthsAndTheFeetOnOrAboveTheGround) {
    Posed rest;
    RigPose(rig()).toRoot(rig(), rest.p, rest.r);
    for (auto& clip : playerClips()) {
        SCOPED_TRACE(clip->name);
        for (float t : times(*clip))
            for (bool mirror : {false, true}) {
                Posed q = posed(*clip, t, mirror);
                for (std::size_t i = 0; i < rig().bones.size(); ++i) {
                    int parent = rig().bones[i].parent;
                    if (parent < 0) continue;
                    ASSERT_NEAR(distance(q.p[i], q.p[parent]), distance(rest.p[i], rest.p[parent]), 1e-3f)
                        << rig().bones[i].name << " at " << t;
                }
                for (HumanBone foot : {HumanBone::FootL, HumanBone::FootR}) {
                    int f = at(foot);
                    for (Vec3 point : {kShoeToe, kShoeHeel})
                        ASSERT_GE((q.p[f] + q.r[f] * point).y, -0.01f) << rig().bones[f].name << " at " << t;
                }
            }
    }
}

// A foot on the grass stays where it was put until it is lifted: in the world, with the
// root's motion, a foot's middle moves no more than a roll from heel to toe while its shoe
// is down.
TEST(PlayerClips, PlantedFeetStayWhereTheyArePut) {
    constexpr float kDown = 0.04f, kMostTravel = 0.1f;
    for (auto& clip : playerClips()) {
        for (bool mirror : {false, true}) {
            Vec3 root(0);
            Quat turn = kIdentity;
            float before = 0;
            float travelled[2] = {0, 0};
            Vec3 last[2];
            bool wasDown[2] = {false, false};
            for (float t : times(*clip)) {
                if (clip->rootMotion && t > 0) {
                    RootMotion m = rootMotionBetween(*clip, before, t, mirror);
                    root += turn * m.position;
                    turn = glm::normalize(turn * m.rotation);
                }
                before = t;
                Posed q = posed(*clip, t, mirror);
                for (int k = 0; k < 2; ++k) {
                    int f = at(k ? HumanBone::FootR : HumanBone::FootL);
                    Vec3 toe = q.p[f] + q.r[f] * kShoeToe, heel = q.p[f] + q.r[f] * kShoeHeel;
                    bool down = std::max(toe.y, heel.y) < kDown;
                    Vec3 middle = root + turn * ((toe + heel) * 0.5f);
                    middle.y = 0;
                    travelled[k] = down && wasDown[k] ? travelled[k] + distance(middle, last[k]) : 0;
                    ASSERT_LT(travelled[k], kMostTravel)
                        << clip->name << (mirror ? " mirrored" : "") << (k ? ": right" : ": left") << " foot at " << t;
                    wasDown[k] = down;
                    last[k] = middle;
                }
            }
        }
    }
}

TEST(PlayerClips, BothHandsHoldTheHandleThroughTheStrokesForBothHands) {
    for (const char* name : kTwoHandedClips) {
        ClipPtr clip = playerClip(name);
        ASSERT_TRUE(clip) << name;
        for (bool mirror : {false, true})
            for (float t : times(*clip)) {
                Posed q = posed(*clip, t, mirror);
                // The bat hangs from the bottom hand; the top hand must be on the handle above it.
                int bottom = at(mirror ? HumanBone::PropL : HumanBone::PropR);
                int top = at(mirror ? HumanBone::PropR : HumanBone::PropL);
                Quat hold = batInHand();
                if (mirror) hold = Quat(hold.w, hold.x, -hold.y, -hold.z);
                Vec3 grip = q.p[bottom] + q.r[bottom] * (hold * kBatTopGrip);
                ASSERT_LT(distance(q.p[top], grip), 0.03f) << name << (mirror ? " mirrored" : "") << " at " << t;
            }
    }
}

TEST(PlayerClips, PointsComeFromTheClips) {
    // A drive meets the ball low in front of the front pad; a pull at chest height.
    Vec3 drive = batContactPoint(*playerClip("CoverDrive"));
    EXPECT_LT(drive.y, 0.6f);
    EXPECT_GT(drive.z, 0.4f);
    EXPECT_GT(batContactPoint(*playerClip("Pull")).y, 0.9f);
    // A left-hander's contact is the right-hander's mirrored.
    Vec3 left = batContactPoint(*playerClip("CoverDrive"), true);
    EXPECT_NEAR(left.x, -drive.x, 1e-4f);
    // The fast man lets go high above his head; a pick-up takes the ball off the grass.
    EXPECT_GT(releasePoint(*playerClip("PaceBowl")).y, 2.0f);
    EXPECT_LT(pickUpPoint(*playerClip("PICKUPTHROW_RIGHT")).y, 0.15f);
    // A bowler's mark is where his run-up sets off, on the grass well behind his release.
    for (const char* bowl : {"PaceBowl", "SpinBowl"}) {
        const Vec3 mark = startPoint(*playerClip(bowl)), release = releasePoint(*playerClip(bowl));
        EXPECT_EQ(mark.y, 0) << bowl;
        EXPECT_LT(mark.z, release.z - 6) << bowl;
    }
    // Lofted drives form a family by the angle of the shot.
    EXPECT_LT(batContactPoint(*loftedDrive(-30)).x, batContactPoint(*loftedDrive(30)).x);
}

TEST(PlayerClips, EveryControllerFindsItsClips) {
    for (const char* name : {"batsman", "bowler", "fielder", "wicket_keeper", "umpire"}) {
        std::string file = std::string(name) + ".controller.xml";
        std::string text = readFile(std::string(MQ_CONTENT_DIR) + "/clips/players/" + file);
        ASSERT_FALSE(text.empty()) << file;
        auto controller = readController(text, file, [](std::string_view n) -> ClipPtr {
            return n.substr(0, 8) == "players/" ? playerClip(n.substr(8)) : nullptr;
        });
        for (auto& state : controller->layers.at(0).states)
            EXPECT_TRUE(state.clip || !state.blend.empty()) << file << ": " << state.name;
    }
}

TEST(PlayerClips, TheBowlersReleaseFiresOnceThroughTheAnimator) {
    registerPlayerClips();
    std::string text = readFile(std::string(MQ_CONTENT_DIR) + "/clips/players/bowler.controller.xml");
    ASSERT_FALSE(text.empty());
    auto controller = readController(text, "bowler.controller.xml", [](std::string_view n) -> ClipPtr {
        if (n.substr(0, 8) != "players/") return nullptr;
        return playerClip(n.substr(8));
    });
    for (const char* style : {"PaceBowl", "SpinBowl"}) {
        SCOPED_TRACE(style);
        World world;
        AnimationSystem system{world};
        Object& bowler = world.create("bowler");
        Skeleton::build(bowler);
        auto& animator = bowler.addComponent<Animator>();
        animator.setController(controller);
        animator.setOverride("IdleEmpty", playerClip("BowlerIdle"));
        animator.setOverride("BowlEmpty", playerClip(style));
        std::vector<float> released;
        float clock = 0;
        auto listening = animator.clipEvent.subscribe([&](const ClipEvent& e) {
            if (e.name == clip_event::kThrowBall) released.push_back(clock);
        });
        animator.setTrigger("Bowl");
        for (int i = 0; i < 6 * 60; ++i) {
            world.frame(1.f / 60, false);
            clock += 1.f / 60;
        }
        ASSERT_EQ(released.size(), 1u);
        EXPECT_GE(released[0], 2.0f);
        EXPECT_LE(released[0], 2.55f);
        EXPECT_TRUE(animator.currentState().is("Idle"));
    }
}

TEST(PlayerClips, ARunningFielderIsCarriedForwardByRootMotionWithoutJumpingBack) {
    registerPlayerClips();
    std::string text = readFile(std::string(MQ_CONTENT_DIR) + "/clips/players/fielder.controller.xml");
    auto controller = readController(text, "fielder.controller.xml", [](std::string_view n) -> ClipPtr {
        return n.substr(0, 8) == "players/" ? playerClip(n.substr(8)) : nullptr;
    });
    World world;
    AnimationSystem system{world};
    Object& fielder = world.create("fielder");
    Skeleton::build(fielder);
    auto& animator = fielder.addComponent<Animator>();
    animator.setController(controller);
    animator.applyRootMotion = true;
    animator.setTrigger("RUN");
    float last = fielder.position().z;
    for (int i = 0; i < 3 * 60; ++i) {
        world.frame(1.f / 60, false);
        float z = fielder.position().z;
        ASSERT_GE(z, last - 1e-4f) << "frame " << i;
        last = z;
    }
    // About 6.7 m/s once the fade into the run is over.
    EXPECT_GT(last, 15.f);
    EXPECT_LT(last, 21.f);
    Vec3 pelvis = fielder.inverseTransformPoint(figurePelvis(fielder));
    EXPECT_LT(std::fabs(pelvis.z), 0.5f);
}

TEST(PlayerLooks, FacesAndBeardsFollowTheCardAndAMissingFaceLeavesTheModel) {
    struct Case {
        int head, beard;
        std::optional<int> face, child;
    } cases[] = {{1, 1, 0, std::nullopt},
                 {2, 2, 1, 1},
                 {6, 9, 5, 5},
                 {3, 0, 2, std::nullopt},
                 {0, 3, std::nullopt, std::nullopt},
                 {7, 2, std::nullopt, std::nullopt},
                 {-1, 2, std::nullopt, std::nullopt}};
    for (auto& c : cases) {
        FaceChoice f = chooseFace(c.head, c.beard);
        EXPECT_EQ(f.face, c.face) << c.head << "/" << c.beard;
        EXPECT_EQ(f.beard, c.child) << c.head << "/" << c.beard;
    }
    World world;
    FigureLook look;
    look.role = PlayerRole::Batsman;
    look.headType = 4;
    look.beardType = 3;
    auto& figure = PlayerFigure::build(world, look);
    figure.showFace(0, 5);
    EXPECT_EQ(figure.shownFace(), 3);
    Object* faces = figure.object().findDeep("faces");
    ASSERT_TRUE(faces);
    int active = 0;
    for (auto* face : faces->children()) active += face->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    EXPECT_TRUE(faces->find("face_4/beard_2")->activeSelf());
    // Only the face shown wears its heads and hair; changing faces moves them over.
    auto closest = [&](int face) {
        Object* o = faces->find("face_" + std::to_string(face));
        return o->getComponent<MeshRenderer>()->mesh != nullptr;
    };
    for (int f = 1; f <= kFaceCount; ++f) EXPECT_EQ(closest(f), f == 4) << f;
    figure.showFace(2, 1);
    for (int f = 1; f <= kFaceCount; ++f) EXPECT_EQ(closest(f), f == 2) << f;
    EXPECT_TRUE(faces->find("face_2/hair_style")->getComponent<MeshRenderer>()->mesh);
    EXPECT_FALSE(faces->find("face_4/hair_style")->getComponent<MeshRenderer>()->mesh);
    EXPECT_TRUE(faces->find("face_2/mid_head")->getComponent<MeshRenderer>()->mesh);
    EXPECT_FALSE(faces->find("face_4/far_head")->getComponent<MeshRenderer>()->mesh);
    figure.showFace(4, 3);
    EXPECT_EQ(figure.headWear(), HeadWear::Helmet);
    ASSERT_TRUE(figure.bat());
    figure.setLeftHanded(true);
    EXPECT_EQ(figure.bat()->parent(), figure.skeleton().bone(HumanBone::PropL));
    // A card's face, beard, name and number; a card without a face type keeps the face shown.
    model::Card card;
    card.name = "Okonkwo-Smythe";
    card.headtype = 2;
    card.beardtype = 6;
    Random random(3);
    int number = shirtNumberOf(card, random);
    EXPECT_EQ(card.jerseynumber, number);
    EXPECT_EQ(shirtNumberOf(card, random), number);
    figure.wearCard(card, number);
    EXPECT_EQ(figure.shownFace(), 1);
    EXPECT_TRUE(faces->find("face_2/beard_5")->activeSelf());
    EXPECT_EQ(figure.look().name, "Okonkwo-Smythe");
    card.headtype = 0;
    figure.wearCard(card, number);
    EXPECT_EQ(figure.shownFace(), 1);
    // Changing over at the innings break puts the other side's shirt on.
    const NationalKit& kit = nationalKit(ExhibitionCountry::Netherland);
    figure.setKit(kit);
    auto* body = figure.object().find("body_lod0")->getComponent<SkinnedMeshRenderer>();
    const auto& colours = body->mesh->colours;
    EXPECT_NE(std::find(colours.begin(), colours.end(), kit.primary), colours.end());
}

// The painted skin lies where the head's mesh puts it: every vertex of the skin sits at the
// point of the skull that its texel was painted for, and the eyes' own colours are painted
// only where eyes belong, on both sides, while ears, nose and hair read the plain skin.
TEST(PlayerLooks, TheFacesSkinIsPaintedWhereTheHeadWearsIt) {
    constexpr Vec3 skull{0, 1.681f, 0};
    for (int head = 1; head <= kFaceCount; ++head) {
        Mesh mesh = headMesh(head, Vec4(1), Vec4(0.2f, 0.15f, 0.1f, 1), 0);
        auto skin = faceSkinTexture(head, false);
        ASSERT_TRUE(skin);
        ASSERT_EQ(skin->width(), kFaceSkinLowEnd);
        const auto& px = skin->pixels();
        auto texel = [&](const Vec2& uv) {
            int col = std::clamp(static_cast<int>(uv.x * skin->width()), 0, skin->width() - 1);
            int row = std::clamp(static_cast<int>((1 - uv.y) * skin->height()), 0, skin->height() - 1);
            return &px[(static_cast<std::size_t>(row) * skin->width() + col) * 4];
        };
        int onSkull = 0;
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            const Vec3 at = skull + headPointAt(head, mesh.uvs[i]);
            if (distance(at, mesh.positions[i]) < 1e-4f) {
                ++onSkull;
                continue;
            }
            // Off the skin: a plain texel, neither shaded nor painted.
            const std::uint8_t* t = texel(mesh.uvs[i]);
            EXPECT_EQ(t[3], 0) << head;
            EXPECT_GT(t[0], 240) << head;
        }
        EXPECT_GT(onSkull, 300) << head;
        int eyes[2] = {0, 0};
        for (int row = 0; row < skin->height(); ++row)
            for (int col = 0; col < skin->width(); ++col) {
                if (px[(static_cast<std::size_t>(row) * skin->width() + col) * 4 + 3] < 128) continue;
                Vec3 p = headPointAt(head, {(col + 0.5f) / skin->width(), 1 - (row + 0.5f) / skin->height()});
                EXPECT_GT(p.z, 0.05f) << head;
                EXPECT_NEAR(std::abs(p.x), 0.031f, 0.02f) << head;
                EXPECT_NEAR(p.y, 0.018f, 0.012f) << head;
                ++eyes[p.x < 0 ? 0 : 1];
            }
        EXPECT_GT(eyes[0], 20) << head;
        EXPECT_NEAR(eyes[0], eyes[1], eyes[0] / 5) << head;
    }
    EXPECT_FALSE(faceSkinTexture(0, false));
    EXPECT_FALSE(faceSkinTexture(7, true));
}

// Close up, each ear stands off the side of the head between the brow's height and the foot of
// the nose, just behind the middle of the skull, the two alike.
TEST(PlayerLooks, TheEarsStandOutAtTheHeightOfTheEyesAndTheNoseOnBothSides) {
    constexpr Vec3 skull{0, 1.681f, 0};
    for (int head = 1; head <= kFaceCount; ++head)
        for (int detail : {kCloseUpDetail, 0}) {
            Mesh mesh = headMesh(head, Vec4(1), Vec4(0.2f, 0.15f, 0.1f, 1), detail);
            Vec3 widest[2] = {Vec3(0), Vec3(0)};
            for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
                const Vec3 at = skull + headPointAt(head, mesh.uvs[i]);
                if (distance(at, mesh.positions[i]) >= 1e-4f) continue; // not the skin
                Vec3 d = at - skull;
                Vec3& w = widest[d.x < 0 ? 0 : 1];
                if (std::abs(d.x) > std::abs(w.x)) w = d;
            }
            for (const Vec3& w : widest) {
                EXPECT_GT(std::abs(w.x), 0.088f) << head; // out from the skull, not the skull's own round
                EXPECT_GT(w.y, -0.040f) << head;
                EXPECT_LT(w.y, 0.032f) << head;
                EXPECT_LT(w.z, 0.0f) << head;
                EXPECT_GT(w.z, -0.045f) << head;
            }
            EXPECT_NEAR(widest[0].x, -widest[1].x, 0.001f) << head;
            EXPECT_NEAR(widest[0].y, widest[1].y, 0.003f) << head;
            EXPECT_NEAR(widest[0].z, widest[1].z, 0.003f) << head;
        }
}

// Close up the eyes have lids: the upper lid's margin stands forward of the eyeball under it,
// and its fold lies back above the margin, on every face and both eyes.
TEST(PlayerLooks, TheEyesOfAHeadCloseUpLieBetweenModelledLids) {
    constexpr Vec3 skull{0, 1.681f, 0};
    for (int head = 1; head <= kFaceCount; ++head) {
        const FaceFeatures& e = headFeatures(head);
        Mesh mesh = headMesh(head, Vec4(1), Vec4(0.2f, 0.15f, 0.1f, 1), kCloseUpDetail);
        // The frontmost point of the skin over the middle of an eye, between two heights above it.
        auto front = [&](float sx, float low, float high) {
            float z = -1;
            for (const Vec3& p : mesh.positions) {
                Vec3 d = p - skull;
                if (std::abs(d.x - sx * e.eyeX) < 0.003f && d.y > e.eyeY + low && d.y < e.eyeY + high && d.z > 0)
                    z = std::max(z, d.z);
            }
            return z;
        };
        const float h = e.eyeHalfHeight;
        for (float sx : {-1.f, 1.f}) {
            const float eyeball = front(sx, -0.3f * h, 0.3f * h);
            const float margin = front(sx, h + 0.0002f, h + 0.0022f);
            const float fold = front(sx, 1.05f * h + 0.0040f, 1.05f * h + 0.0052f);
            ASSERT_GT(eyeball, 0) << head;
            EXPECT_GT(margin, eyeball + 0.0008f) << head << " " << sx;
            EXPECT_LT(fold, margin) << head << " " << sx;
        }
    }
}

// A head drawn at the closest level takes its finer mesh while it fills much of the screen, and
// gives it back when the camera draws away; a figure that is not drawn keeps the closest one.
TEST(PlayerLooks, AHeadThatFillsTheScreenIsDrawnFiner) {
    World world;
    FigureLook look;
    look.headType = 4;
    auto& figure = PlayerFigure::build(world, look);
    auto* face = figure.object().findDeep("faces")->find("face_4")->getComponent<MeshRenderer>();
    ASSERT_TRUE(face && face->mesh);
    const std::size_t closest = face->mesh->indices.size();
    Object& eye = world.create("camera");
    eye.setPosition({0, 1.7f, 0.6f});
    eye.lookAt({0, 1.7f, 0});
    eye.addComponent<Camera>().fieldOfView = 30;
    world.frame(1.f / 60, false);
    EXPECT_FALSE(figure.closeUpHead()); // never drawn
    auto* lod = figure.object().getComponent<LodGroup>();
    lod->apply(0);
    world.frame(1.f / 60, false);
    EXPECT_TRUE(figure.closeUpHead());
    EXPECT_GT(face->mesh->indices.size(), closest * 2);
    // Just short of the way back the fine head stays; well off it goes.
    eye.setPosition({0, 1.7f, 2.5f});
    world.frame(1.f / 60, false);
    EXPECT_TRUE(figure.closeUpHead());
    eye.setPosition({0, 1.7f, 6});
    world.frame(1.f / 60, false);
    EXPECT_FALSE(figure.closeUpHead());
    EXPECT_EQ(face->mesh->indices.size(), closest);
}

// The hair that lies on the head stays on under head wear, so it must fit inside it: over the
// crown inside the cap's shell, everywhere inside the helmet's, at every level of detail.
TEST(PlayerLooks, TheHairThatStaysOnFitsUnderCapsAndHelmets) {
    constexpr Vec3 skull{0, 1.681f, 0};
    // The shells are modelled on the broadest skull, 1.09 and 1.24 times its size.
    constexpr Vec3 broad{0.086f, 0.108f, 0.102f};
    for (int head = 1; head <= kFaceCount; ++head)
        for (int detail = kCloseUpDetail; detail < 3; ++detail) {
            Mesh mesh = headMesh(head, Vec4(1), Vec4(0.2f, 0.15f, 0.1f, 1), detail);
            float worstCap = 0, worstHelmet = 0;
            for (const Vec3& p : mesh.positions) {
                Vec3 d = p - skull;
                float reach = magnitude(d / broad);
                if (d.y > 0.045f) worstCap = std::max(worstCap, reach);
                if (d.y > 0) worstHelmet = std::max(worstHelmet, reach);
            }
            EXPECT_LT(worstCap, 1.09f) << head << " " << detail;
            EXPECT_LT(worstHelmet, 1.24f) << head << " " << detail;
        }
}

// Hair that stands off the head (a quiff, a bun, a patka's knot, curls) is shown bare-headed and
// under goggles, and goes under a cap, a hat or a helmet; close-cut styles have none to hide.
TEST(PlayerLooks, HairThatStandsOffTheHeadGoesUnderCapsAndHelmets) {
    const bool standsOff[kFaceCount] = {false, true, true, false, true, true};
    for (int head = 1; head <= kFaceCount; ++head)
        EXPECT_EQ(hairStyleMesh(head, Vec4(0.2f, 0.1f, 0.1f, 1), 0).positions.empty(), !standsOff[head - 1]) << head;
    World world;
    FigureLook look;
    look.headType = 3;
    auto& figure = PlayerFigure::build(world, look);
    Object* style = figure.object().findDeep("faces")->find("face_3/hair_style");
    ASSERT_TRUE(style);
    const std::pair<HeadWear, bool> wears[] = {{HeadWear::None, true},       {HeadWear::Goggles, true},
                                               {HeadWear::Cap, false},       {HeadWear::Helmet, false},
                                               {HeadWear::UmpireHat, false}, {HeadWear::FestiveCap, false}};
    for (auto [wear, shown] : wears) {
        figure.setHeadWear(wear);
        EXPECT_EQ(style->activeSelf(), shown) << enumName(wear);
    }
}

TEST(PlayerLooks, HeadWearIsDrawnFromTheSidesTable) {
    const PropContainer table[] = {{Props::STUBBLE, 0.5f}, {Props::CAPS, 0.3f}, {Props::GOGGLES, 0.2f}};
    auto rows = headWearRows(table);
    ASSERT_EQ(rows.size(), 2u);
    Random random(4);
    for (int i = 0; i < 20; ++i) {
        auto worn = drawHeadWear(rows, 0.4f, 3, random);
        ASSERT_TRUE(worn);
        EXPECT_GE(*worn, 1);
        EXPECT_LT(*worn, 3);
    }
    EXPECT_FALSE(drawHeadWear(rows, 0.6f, 3, random));
    EXPECT_FALSE(drawHeadWear(rows, 0.4f, 1, random));
    EXPECT_TRUE(isValidForCap(17));
    EXPECT_FALSE(isValidForCap(23));
    EXPECT_FALSE(isValidForCap(34));
    EXPECT_EQ(skinToneOf(Countries::INDIA), SkinTone::Dark);
    EXPECT_EQ(skinToneOf(Countries::ENGLAND), SkinTone::Fair);
    EXPECT_FALSE(skinToneOf(Countries::AFGANISTAN));
}

TEST(PlayerLooks, LetteringCellsAndLengths) {
    auto font = letteringFont();
    float last = static_cast<float>(font.size() - 2), first = static_cast<float>(font.size() - 1);
    float i = static_cast<float>('I' - 'A');
    struct Case {
        const char* text;
        std::vector<float> cells;
    } cases[] = {
        {"TAXI", {19, 0, 23, last}},
        {"IGLOO", {first, 6, 11, 14, 14}},
        {"PRISM", {15, 17, i, 18, 12}},
        {"INDIGO", {first, 13, 3, first, 6, 14}},
        {"I", {last}},
        {"A-B", {0, 0, 1}},
    };
    for (auto& c : cases) EXPECT_EQ(letteringCells(c.text, font), c.cells) << c.text;
    EXPECT_EQ(shirtName("Vanderkamptonsen"), "VANDERKAMP");
    EXPECT_EQ(shirtNumber("123"), "12");
    Random random(9);
    for (int k = 0; k < 50; ++k) {
        int n = drawShirtNumber(random);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 99);
    }
}

TEST(PlayerLooks, TheShirtIsLetteredOnceForTheSameLettersAndPaintedWhenItsPixelsAreWanted) {
    World world;
    FigureLook look;
    look.name = "SMITH";
    look.number = "7";
    Texture::setPixelsOnDemand(true);
    auto& figure = PlayerFigure::build(world, look);
    Object* lettering = figure.object().find("lettering");
    ASSERT_TRUE(lettering);
    auto& material = *lettering->getComponent<SkinnedMeshRenderer>()->material;
    auto first = material.texture;
    ASSERT_TRUE(first);
    // Every role the figure is dressed for letters it again: the same letters keep their texture.
    figure.setLettering("SMITH", "7");
    EXPECT_EQ(material.texture, first);
    figure.setLettering("JONES", "7");
    ASSERT_NE(material.texture, first);
    figure.setLettering("SMITH", "7");
    EXPECT_NE(material.texture, first) << "back to the first letters: lettered anew, not left as JONES";
    // Asked for, the pixels hold the letters.
    const auto& px = material.texture->pixels();
    ASSERT_EQ(px.size(), static_cast<std::size_t>(material.texture->width() * material.texture->height() * 4));
    int inked = 0;
    for (std::size_t i = 3; i < px.size(); i += 4) inked += px[i] > 128;
    EXPECT_GT(inked, 500);
    Texture::setPixelsOnDemand(false);
}

TEST(PlayerKits, EverySideHasItsOwnKit) {
    EXPECT_EQ(nationalKits().size(), static_cast<std::size_t>(enumCount<ExhibitionCountry>()));
    for (auto c : enumValues<ExhibitionCountry>()) EXPECT_EQ(nationalKit(c).country, c);
}

TEST(PlayerKit, ACutSceneTakesTheKitOffAndGivesBackWhatWasWorn) {
    World world;
    FigureLook look;
    look.role = PlayerRole::Batsman;
    auto& figure = PlayerFigure::build(world, look);
    auto* kit = figure.object().getComponent<PlayerKitToggler>();
    ASSERT_TRUE(kit);
    Object* pads = figure.object().find("pads");
    ASSERT_TRUE(pads && figure.bat());
    // A bat put away before the kit's state is first recorded stays away after the reset.
    figure.bat()->setActive(false);
    world.frame(1.f / 60, false);
    kit->UpdateKit(false);
    EXPECT_FALSE(pads->activeSelf());
    EXPECT_FALSE(figure.object().findDeep("head_wear")->activeSelf());
    kit->ResetKit();
    EXPECT_TRUE(pads->activeSelf());
    EXPECT_TRUE(figure.object().findDeep("head_wear")->activeSelf());
    EXPECT_FALSE(figure.bat()->activeSelf());

    // The dress table: a helmet and shirt colour reach the figure, the face is never coloured.
    auto table = figure.object().getComponent<PlayerColorAssigner>()->GetMaterialHash();
    ASSERT_EQ(table.size(), 3u);
    const Vec4 green(0.1f, 0.6f, 0.2f, 1);
    table.at("HELMATE").setColour(green);
    table.at("Body").setColour(green);
    table.at("Face").setColour(Vec4(1, 0, 0, 1));
    EXPECT_EQ(figure.helmetColour(), green);
    EXPECT_EQ(figure.look().kit.primary, green);
    look.role = PlayerRole::Umpire;
    auto& umpire = PlayerFigure::build(world, look);
    EXPECT_EQ(umpire.object().getComponent<PlayerColorAssigner>()->GetMaterialHash().count("HELMATE"), 0u);
}

// Strokes a follower names at a glance. A cover drive meets the ball in front of the
// front pad, under a high front elbow, and finishes with the hands above the head; the
// swing that the match times it by stays what it was through the contact.
TEST(PlayerClips, ACoverDriveMeetsTheBallInFrontOfThePadUnderAHighElbowAndFinishesHigh) {
    const ClipPtr clip = playerClip("CoverDrive");
    ASSERT_TRUE(clip);
    const float contact = clip->eventTime(clip_event::kBatContact);
    const Posed q = posed(*clip, contact);
    const Vec3 ball = batContactPoint(*clip);
    EXPECT_GT(ball.z, q.p[at(HumanBone::LowerLegL)].z + 0.1f) << "in front of the front knee";
    EXPECT_GT(ball.z, q.p[at(HumanBone::FootL)].z + 0.2f) << "in front of the front foot";
    EXPECT_GT(q.p[at(HumanBone::LowerArmL)].y, q.p[at(HumanBone::HandL)].y + 0.05f) << "the front elbow high";
    EXPECT_GT(q.p[at(HumanBone::LowerArmL)].z, q.p[at(HumanBone::UpperArmL)].z) << "pointing down the pitch";
    const Posed end = posed(*clip, clip->length);
    EXPECT_GT(std::min(end.p[at(HumanBone::HandL)].y, end.p[at(HumanBone::HandR)].y), end.p[at(HumanBone::Head)].y);
}

// The sweep and the slog sweep are played on one knee, not squatting: at the contact the
// back knee is down on the grass and the front foot flat with its knee up; the slog sweep
// ends with the bat up over the head, the sweep with it rolled round low.
TEST(PlayerClips, TheSweepsArePlayedOnOneKneeAndOnlyTheSlogSweepFinishesHigh) {
    constexpr float kKneeOnTheGrass = 0.12f;
    for (const char* name : {"Sweep", "SlogSweep"}) {
        SCOPED_TRACE(name);
        const ClipPtr clip = playerClip(name);
        ASSERT_TRUE(clip);
        const Posed q = posed(*clip, clip->eventTime(clip_event::kBatContact));
        EXPECT_LT(q.p[at(HumanBone::LowerLegR)].y, kKneeOnTheGrass);
        EXPECT_GT(q.p[at(HumanBone::LowerLegL)].y, 0.3f);
        EXPECT_NEAR(q.p[at(HumanBone::FootL)].y, kAnkleHeight, 0.01f);
        const Posed end = posed(*clip, clip->length);
        const float hands = end.p[at(HumanBone::HandR)].y, head = end.p[at(HumanBone::Head)].y;
        EXPECT_EQ(hands > head, std::string(name) == "SlogSweep") << hands << " " << head;
    }
}

// A forward defence meets the ball with the bat by the front pad: the blade's middle just
// in front of the front knee and level with it across the pitch, never behind the pad.
TEST(PlayerClips, AForwardDefenceMeetsTheBallWithTheBatByThePad) {
    const ClipPtr clip = playerClip("ForwardDefence");
    ASSERT_TRUE(clip);
    const Posed q = posed(*clip, clip->eventTime(clip_event::kBatContact));
    const Vec3 ball = batContactPoint(*clip), knee = q.p[at(HumanBone::LowerLegL)];
    EXPECT_GT(ball.z, knee.z);
    EXPECT_LT(ball.z, knee.z + 0.2f);
    EXPECT_LT(std::fabs(ball.x - knee.x), 0.15f);
    EXPECT_GT(ball.z, q.p[at(HumanBone::FootL)].z + 0.1f);
}

// The bare hands follow the clip's moments: spread to take the ball, closed round it while
// held, flat once it is let go, the umpire's finger for a dismissal; mirrored, the hands change.
TEST(PlayerHands, PosesFollowTheBallThroughTheClips) {
    struct Case {
        const char* clip;
        const char* moment; // the event the time is taken from, or null for the start
        float after;        // seconds after it
        HandPose left, right;
    };
    const Case cases[] = {
        {"PaceBowl", clip_event::kThrowBall.data(), -0.1f, HandPose::Flat, HandPose::Grip},
        {"PaceBowl", clip_event::kThrowBall.data(), 0.05f, HandPose::Flat, HandPose::Flat},
        {"CatchChest", clip_event::kBallInHand.data(), -0.05f, HandPose::Spread, HandPose::Spread},
        {"CatchChest", clip_event::kBallInHand.data(), 0.05f, HandPose::Relaxed, HandPose::Grip},
        {"Throw", clip_event::kFielderRelease.data(), -0.05f, HandPose::Flat, HandPose::Grip},
        {"Throw", clip_event::kFielderRelease.data(), 0.05f, HandPose::Relaxed, HandPose::Flat},
        {"OUT", nullptr, 0.5f, HandPose::Relaxed, HandPose::Point},
        {"WIDE", nullptr, 0.5f, HandPose::Flat, HandPose::Flat},
        {"Idle_Neutral_2", nullptr, 0.5f, HandPose::Relaxed, HandPose::Relaxed},
    };
    for (const Case& c : cases) {
        ClipPtr clip = playerClip(c.clip);
        ASSERT_TRUE(clip) << c.clip;
        float t = c.after;
        if (c.moment) {
            float at = clip->eventTime(c.moment);
            ASSERT_GE(at, 0) << c.clip << " has no " << c.moment;
            t += at;
        }
        HandPoses h = handPosesAt(*clip, t, false);
        EXPECT_EQ(h.left, c.left) << c.clip << " at " << t;
        EXPECT_EQ(h.right, c.right) << c.clip << " at " << t;
        HandPoses m = handPosesAt(*clip, t, true);
        EXPECT_EQ(m.left, c.right) << c.clip << " mirrored";
        EXPECT_EQ(m.right, c.left) << c.clip << " mirrored";
    }
}

// The figure's level follows its size on the screen: the sculpted head, its hair and the posed
// fingers only where the figure fills much of the picture; the body steps down apart from the head.
TEST(PlayerFigure, EachLevelDrawsTheHeadBodyAndHandsOfItsSize) {
    World world;
    FigureLook look;
    look.role = PlayerRole::Bowler;
    auto& figure = PlayerFigure::build(world, look);
    figure.showFace(2, 1);
    auto* lod = figure.object().getComponent<LodGroup>();
    ASSERT_TRUE(lod);
    Object* face = figure.object().findDeep("faces")->find("face_2");
    const std::vector<std::pair<std::string, Renderer*>> parts = {
        {"close head", face->getComponent<MeshRenderer>()},
        {"hair", face->find("hair_style")->getComponent<MeshRenderer>()},
        {"mid head", face->find("mid_head")->getComponent<MeshRenderer>()},
        {"far head", face->find("far_head")->getComponent<MeshRenderer>()},
        {"hands", figure.object().find("hands")->getComponent<SkinnedMeshRenderer>()},
        {"body 0", figure.object().find("body_lod0")->getComponent<SkinnedMeshRenderer>()},
        {"body 1", figure.object().find("body_lod1")->getComponent<SkinnedMeshRenderer>()},
        {"body 2", figure.object().find("body_lod2")->getComponent<SkinnedMeshRenderer>()},
        {"body 3", figure.object().find("body_lod3")->getComponent<SkinnedMeshRenderer>()},
    };
    const struct {
        float screen;
        std::vector<std::string> drawn;
    } cases[] = {
        {0.6f, {"close head", "hair", "hands", "body 0"}},
        {0.3f, {"mid head", "body 0"}},
        {0.15f, {"mid head", "body 1"}},
        {0.08f, {"far head", "body 2"}},
        {0.03f, {"body 3"}},
    };
    for (const auto& c : cases) {
        const auto& level = lod->levels[static_cast<std::size_t>(lod->levelFor(c.screen))].renderers;
        for (const auto& [name, part] : parts) {
            const bool drawn = std::any_of(level.begin(), level.end(), [&](auto& r) { return r.get() == part; });
            const bool wanted = std::find(c.drawn.begin(), c.drawn.end(), name) != c.drawn.end();
            EXPECT_EQ(drawn, wanted) << name << " at " << c.screen;
        }
    }
}

// A bare-handed figure shows its posed hands close up only, and the clip that poses it, played
// by its animator or sampled by a replay, poses them; a gloved one has no bare hands to pose.
TEST(PlayerHands, TheAnimatorsClipPosesTheHandsOfTheClosestLevel) {
    World world;
    FigureLook look;
    look.role = PlayerRole::Bowler;
    auto& bowler = PlayerFigure::build(world, look);
    Object* hands = bowler.object().find("hands");
    ASSERT_TRUE(hands);
    auto* lod = bowler.object().getComponent<LodGroup>();
    ASSERT_TRUE(lod);
    auto* drawn = hands->getComponent<SkinnedMeshRenderer>();
    for (std::size_t level = 0; level < lod->levels.size(); ++level) {
        auto& rs = lod->levels[level].renderers;
        bool has = std::any_of(rs.begin(), rs.end(), [&](auto& r) { return r.get() == drawn; });
        EXPECT_EQ(has, level == 0) << level;
    }
    auto before = drawn->mesh;
    bowler.setHandPoses(HandPose::Spread, HandPose::Grip);
    EXPECT_NE(drawn->mesh, before);
    EXPECT_EQ(bowler.handPose(true), HandPose::Grip);

    // Driven by the bowler's controller, through the delivery: the ball is gripped, then let go.
    registerPlayerClips();
    std::string text = readFile(std::string(MQ_CONTENT_DIR) + "/clips/players/bowler.controller.xml");
    auto controller = readController(text, "bowler.controller.xml", [](std::string_view n) -> ClipPtr {
        return n.substr(0, 8) == "players/" ? playerClip(n.substr(8)) : nullptr;
    });
    AnimationSystem system{world};
    auto& animator = bowler.object().addComponent<Animator>();
    animator.setController(controller);
    animator.setOverride("IdleEmpty", playerClip("BowlerIdle"));
    animator.setOverride("BowlEmpty", playerClip("PaceBowl"));
    lod->apply(0);
    bool gripped = false, letGo = false;
    auto listening = animator.clipEvent.subscribe([&](const ClipEvent& e) {
        if (e.name == clip_event::kThrowBall) gripped = bowler.handPose(true) == HandPose::Grip;
    });
    animator.setTrigger("Bowl");
    for (int i = 0; i < 6 * 60 && !letGo; ++i) {
        world.frame(1.f / 60, false);
        letGo = gripped && bowler.handPose(true) == HandPose::Flat;
    }
    EXPECT_TRUE(gripped);
    EXPECT_TRUE(letGo);

    // A replay holds the animator and poses the figure from its record: the hands follow that.
    animator.hold(true);
    ClipPtr catching = playerClip("CatchChest");
    Animator::ClipSample sample{catching, catching->eventTime(clip_event::kBallInHand) - 0.1f, 1, false};
    animator.samplePose({&sample, 1});
    world.frame(1.f / 60, false);
    EXPECT_EQ(bowler.handPose(false), HandPose::Spread);
    EXPECT_EQ(bowler.handPose(true), HandPose::Spread);

    look.role = PlayerRole::Batsman;
    auto& batsman = PlayerFigure::build(world, look);
    EXPECT_FALSE(batsman.object().find("hands"));
    EXPECT_FALSE(batsman.object().getComponent<HandPoser>());
}

// A player standing easy holds his head up, the umpire between balls among them: no idle bows
// the head onto the chest or tips it back to the sky. Most look out ahead; the non-striker looks
// back down the pitch over his shoulder.
TEST(PlayerClips, StandingPlayersHoldTheirHeadsUp) {
    Posed rest;
    RigPose(rig()).toRoot(rig(), rest.p, rest.r);
    const int head = at(HumanBone::Head);
    struct Case {
        const char* clip;
        bool ahead;
    };
    const Case cases[] = {{"UmpireIdle", true},     {"UmpireStatic", true},    {"BowlerIdle", true},
                          {"Idle_Neutral_2", true}, {"NonStrikerIdle", false}, {"StandingWithBat", true}};
    for (const Case& c : cases) {
        ClipPtr clip = playerClip(c.clip);
        ASSERT_TRUE(clip) << c.clip;
        for (float t : times(*clip)) {
            Posed q = posed(*clip, t);
            const Vec3 up = normalized(q.r[head] * (inverse(rest.r[head]) * Vec3(0, 1, 0)));
            const Vec3 ahead = normalized(q.r[head] * (inverse(rest.r[head]) * Vec3(0, 0, 1)));
            EXPECT_GT(up.y, 0.9f) << c.clip << " at " << t;
            if (c.ahead) { EXPECT_GT(ahead.z, 0.9f) << c.clip << " at " << t; }
        }
    }
}

// A cut-scene that plays the umpire through his holder, and moves him along a path on a track
// before the one that acts, raises his finger for the dismissal; and a clip named by its folder,
// as the state machines and cut-scenes name them, poses the hands as the library's own does.
TEST(PlayerHands, ACutsceneThroughTheHolderPosesTheHands) {
    registerPlayerClips();
    World world;
    AnimationSystem system{world};
    Object& holder = world.create("Umpire");
    FigureLook look;
    look.role = PlayerRole::Umpire;
    auto& umpire = PlayerFigure::build(world, look, &holder);
    umpire.object().getComponent<LodGroup>()->apply(0);

    auto asset = std::make_shared<TimelineAsset>();
    asset->name = "umpire_out";
    asset->length = 2;
    asset->groups.resize(2);
    asset->groups[1].name = "UMPIRE";
    TimelineTrack path, act;
    path.name = "path";
    path.clips.push_back({playerClip("UmpireIdle"), 0, 2});
    act.name = "act";
    act.clips.push_back({playerClip("OUT"), 0, 2});
    asset->groups[1].tracks = {path, act};
    auto& timeline = world.create("cutscene").addComponent<Timeline>();
    timeline.setAsset(asset);
    ASSERT_TRUE(timeline.bind("UMPIRE", &holder));
    timeline.play();
    for (int i = 0; i < 40; ++i) world.frame(1.f / 60, false);
    EXPECT_EQ(umpire.handPose(true), HandPose::Point);
    EXPECT_EQ(umpire.handPose(false), HandPose::Relaxed);

    for (const char* name : {"OUT", "Throw"}) {
        ClipPtr own = playerClip(name);
        auto named = std::make_shared<AnimationClip>(*own);
        named->name = std::string("players/") + name;
        const float t = own->length / 2;
        EXPECT_EQ(handPosesAt(*named, t, false), handPosesAt(*own, t, false)) << name;
        EXPECT_NE(handPosesAt(*named, t, false), HandPoses{}) << name;
    }
}

// The far field's body is coarser than the far level's, and every level keeps its shoes' soles
// off the ground's plane and under the ankles.
TEST(PlayerFigureLevels, EachLevelIsCoarserThanTheOneBefore) {
    BodyColours colours;
    std::size_t last = SIZE_MAX;
    for (int level = 0; level <= kCasterDetail; ++level) {
        Mesh body = bodyMesh(colours, level);
        EXPECT_LT(body.indices.size(), last) << level;
        last = body.indices.size();
        float lowest = 1;
        for (auto& p : body.positions) lowest = std::min(lowest, p.y);
        EXPECT_GE(lowest, -0.002f) << level;
        EXPECT_LE(lowest, 0.01f) << level;
    }
}
// The close body is shaped, not made dearer: the batsman and the bowler are drawn at that
// level on most frames of a match.
TEST(PlayerFigureLevels, TheCloseBodyKeepsItsBudget) {
    for (bool gloved : {false, true}) {
        BodyColours colours;
        colours.gloved = gloved;
        EXPECT_LE(bodyMesh(colours, 0).indices.size() / 3, gloved ? 3674u : 3514u) << gloved;
    }
}

// A figure that changes level keeps its collar and its neck: the collar lies as low on the
// shirt at the middle and far levels as close up, in the kit's trim, and the neck is as broad.
TEST(PlayerFigureLevels, TheCollarAndTheNeckAreTheSameAtEveryDrawnLevel) {
    BodyColours colours;
    colours.shirt = Vec4(0.1f, 0.2f, 0.6f, 1);
    colours.shirtTrim = Vec4(0.9f, 0.7f, 0.1f, 1);
    colours.skin = Vec4(0.6f, 0.45f, 0.35f, 1);
    struct Measure {
        float collarTop = 0, neckWidth = 0;
    };
    auto measure = [&](int detail) {
        Mesh body = bodyMesh(colours, detail);
        Measure m;
        for (std::size_t i = 0; i < body.positions.size(); ++i) {
            const Vec3& p = body.positions[i];
            // The cuffs are trim too; the torso's end rounds off inside the neck, unseen.
            if (std::fabs(p.x) > 0.15f || std::hypot(p.x, p.z) < 0.04f) continue;
            if (distance(body.colours[i], colours.shirtTrim) < 1e-4f) m.collarTop = std::max(m.collarTop, p.y);
            if (distance(body.colours[i], colours.skin) < 1e-4f && p.y > 1.535f && p.y < 1.605f)
                m.neckWidth = std::max(m.neckWidth, std::fabs(p.x));
        }
        return m;
    };
    const Measure close = measure(0);
    EXPECT_GT(close.collarTop, 1.51f);
    EXPECT_GT(close.neckWidth, 0.055f);
    for (int detail : {1, 2}) {
        const Measure m = measure(detail);
        EXPECT_NEAR(m.collarTop, close.collarTop, 0.006f) << detail;
        EXPECT_NEAR(m.neckWidth, close.neckWidth, 0.1f * close.neckWidth) << detail;
    }
}

// The lettering lies on the back of the close shirt, over the shoulder blades, not inside it.
TEST(PlayerFigureLevels, TheBackOfTheShirtIsWhereTheLetteringLies) {
    Mesh body = bodyMesh(BodyColours{}, 0);
    int seen = 0;
    float worst = 0;
    for (auto& p : body.positions)
        if (std::fabs(p.x) < 0.14f && p.y > 1.08f && p.y < 1.39f && p.z < -0.06f) {
            ++seen;
            worst = std::max(worst, std::fabs(p.z - shirtBackAt(p.x, p.y).z));
        }
    EXPECT_GT(seen, 20);
    EXPECT_LT(worst, 0.003f);
}
