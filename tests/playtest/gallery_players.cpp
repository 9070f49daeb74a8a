// Gallery pages of the players: the figure in each role and a few kits, the faces with
// their beards and head wear, and a strip of eight frames of every clip of the library.

#include "match/presentation/dressing/fielder_dress_changer.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/hand_poses.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "playtest/driver.h"
#include "playtest/gallery.h"

#include <array>
#include <string>

namespace playtest {

namespace {
using namespace mq;
using namespace mq::players;

constexpr int kStripFrames = 8;
constexpr float kBallRadius = 0.036f;

Vec4 hex(unsigned rgb) { return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, 1}; }

/// Hides the running game's screens while a page of the players is drawn.
class WithoutScreens {
public:
    explicit WithoutScreens(World& world) {
        for (auto* c : Canvas::all(world))
            if (c->enabled()) {
                c->setEnabled(false);
                hidden_.emplace_back(c);
            }
    }
    ~WithoutScreens() {
        for (auto& c : hidden_)
            if (auto* canvas = c.get()) canvas->setEnabled(true);
    }
    WithoutScreens(const WithoutScreens&) = delete;
    WithoutScreens& operator=(const WithoutScreens&) = delete;

private:
    std::vector<Ref<Canvas>> hidden_;
};

/// Daylight over a patch of outfield with a strip of pitch.
void setting(World& world) {
    Environment& env = Environment::current();
    env.skyTop = hex(0x2D6FD0);
    env.skyHorizon = hex(0xBFD8EE);
    Object& sun = world.create("sun");
    // From behind the camera's shoulder, so that faces are lit.
    sun.setEulerAngles({50, 215, 0});
    auto& light = sun.addComponent<Light>();
    light.colour = hex(0xFFF3DC);
    light.intensity = 1.05f;
    light.shadowStrength = 0.7f;
    auto& grass = world.create("outfield").addComponent<MeshRenderer>();
    Mesh field = Mesh::plane({80, 80}, 4);
    field.setColour(hex(0x4F9A3E));
    grass.mesh = std::make_shared<Mesh>(std::move(field));
    grass.material = Material::make(Vec4(1));
    grass.castShadows = false;
    auto& strip = world.create("pitch").addComponent<MeshRenderer>();
    Mesh pitch = Mesh::plane({3.05f, 22}, 1);
    pitch.setColour(hex(0xCDB88E));
    strip.mesh = std::make_shared<Mesh>(std::move(pitch));
    strip.material = Material::make(Vec4(1));
    strip.castShadows = false;
    strip.object().setPosition({0, 0.005f, 0});
}

/// Runs game time drawing every frame, as the game does, so that the figures take the level of
/// detail that the camera draws them at before the picture.
void waitDrawn(GalleryShot& g, double seconds) {
    g.driver.drawEveryFrame([](double) {});
    g.wait(seconds);
    g.driver.drawEveryFrame({});
}

Camera& camera(World& world, const Vec3& at, const Vec3& target, float focal = 35) {
    Object& eye = world.create("camera");
    eye.setPosition(at);
    eye.lookAt(target);
    auto& cam = eye.addComponent<Camera>();
    cam.setFocalLength(focal);
    cam.farClip = 400;
    return cam;
}

void poseAt(PlayerFigure& figure, const AnimationClip& clip, float time, bool mirror) {
    Skeleton& s = figure.skeleton();
    RigPose pose(s.rig());
    sampleRig(clip, s.rig(), time, pose, mirror);
    for (int i = 0; i < s.boneCount(); ++i) {
        s.bone(i)->setLocalPosition(pose.position[i]);
        s.bone(i)->setLocalRotation(pose.rotation[i]);
    }
    HandPoses hands = handPosesAt(clip, time, mirror);
    figure.setHandPoses(hands.left, hands.right);
}

FigureLook lookFor(PlayerRole role, ExhibitionCountry country, int face, int beard, SkinTone tone) {
    FigureLook look;
    look.role = role;
    look.kit = nationalKit(country);
    look.headType = face;
    look.beardType = beard;
    look.tone = tone;
    look.name = role == PlayerRole::Umpire ? "" : "Raskell";
    look.number = "27";
    return look;
}

struct RoleShot {
    PlayerRole role;
    ExhibitionCountry country;
    const char* clip;
    float time;
    int face, beard;
    SkinTone tone;
    bool leftHanded = false;
};
const RoleShot kRoleShots[] = {
    {PlayerRole::Batsman, ExhibitionCountry::India, "BatsmanBattingIdle", 0, 2, 5, SkinTone::Dark},
    {PlayerRole::Batsman, ExhibitionCountry::Australia, "CoverDrive", 0.92f, 3, 1, SkinTone::Fair},
    {PlayerRole::Batsman, ExhibitionCountry::England, "CoverDrive", 0.66f, 5, 4, SkinTone::Fair, true},
    {PlayerRole::Bowler, ExhibitionCountry::England, "BowlerIdle", 0, 1, 3, SkinTone::Fair},
    {PlayerRole::Bowler, ExhibitionCountry::West_Indies, "BowlerIdle", 0, 4, 6, SkinTone::Dark},
    {PlayerRole::Fielder, ExhibitionCountry::Pakistan, "Idle_Neutral_2", 0, 5, 2, SkinTone::Dark},
    {PlayerRole::Fielder, ExhibitionCountry::New_Zealand, "Idle_Neutral_2", 0, 6, 4, SkinTone::Fair},
    {PlayerRole::WicketKeeper, ExhibitionCountry::South_Africa, "IdleBehind", 0, 1, 2, SkinTone::Fair},
    {PlayerRole::Umpire, ExhibitionCountry::India, "UmpireIdle", 0, 3, 1, SkinTone::Fair},
};

const bool rolesRegistered = [] {
    for (const auto& shot : kRoleShots) {
        std::string name = std::string(enumName(shot.role)) + "_" + std::string(enumName(shot.country));
        if (shot.role == PlayerRole::Umpire) name = "Umpire";
        if (std::string(shot.clip) == "CoverDrive") name += shot.leftHanded ? "_drive_left" : "_drive";
        addGalleryPage({"players", name, [shot](GalleryShot& g) {
                            WithoutScreens screens(g.world);
                            setting(g.world);
                            auto look = lookFor(shot.role, shot.country, shot.face, shot.beard, shot.tone);
                            look.leftHanded = shot.leftHanded;
                            auto& f = PlayerFigure::build(g.world, look);
                            poseAt(f, *playerClip(shot.clip), shot.time, shot.leftHanded);
                            // Front three-quarters, and from behind to read the shirt.
                            Object& eye = camera(g.world, {1.6f, 1.3f, 2.6f}, {0, 1.0f, 0}).object();
                            g.wait(0.05);
                            g.shoot("");
                            eye.setPosition({-1.3f, 1.4f, -2.6f});
                            eye.lookAt({0, 1.05f, 0});
                            g.shoot("_back");
                        }});
    }
    addGalleryPage({"players", "faces", [](GalleryShot& g) {
                        WithoutScreens screens(g.world);
                        setting(g.world);
                        // The six faces across, each with a different beard, head wear below.
                        for (int i = 0; i < kFaceCount; ++i) {
                            auto look = lookFor(PlayerRole::Fielder, ExhibitionCountry::Sri_Lanka, i + 1, i + 1,
                                                i % 2 ? SkinTone::Dark : SkinTone::Fair);
                            look.headWear = i == 0   ? HeadWear::Cap
                                            : i == 1 ? HeadWear::Goggles
                                            : i == 2 ? HeadWear::FestiveCap
                                                     : HeadWear::None;
                            auto& f = PlayerFigure::build(g.world, look);
                            f.object().setPosition({(i - 2.5f) * 0.42f, 0, 0});
                            poseAt(f, *playerClip("Idle_Neutral_2"), 0, false);
                        }
                        camera(g.world, {0, 1.68f, 1.9f}, {0, 1.62f, 0}, 40);
                        g.wait(0.05);
                        g.shoot("");
                    }});
    // Each face close up, as a player card or a presentation shows it: from the front, turned
    // a little, from the side and from behind, in both skin tones, and under a cap and a helmet.
    for (int i = 0; i < kFaceCount; ++i)
        addGalleryPage({"players", "face_" + std::to_string(i + 1), [i](GalleryShot& g) {
                            WithoutScreens screens(g.world);
                            setting(g.world);
                            PlayerFigure* figures[2] = {};
                            for (int t = 0; t < 2; ++t) {
                                auto look = lookFor(PlayerRole::Fielder, ExhibitionCountry::England, i + 1, 1,
                                                    t ? SkinTone::Dark : SkinTone::Fair);
                                auto& f = PlayerFigure::build(g.world, look);
                                f.object().setPosition({t ? 0.16f : -0.16f, 0, 0});
                                poseAt(f, *playerClip("Idle_Neutral_2"), 0, false);
                                figures[t] = &f;
                            }
                            Object& eye = camera(g.world, {0, 1.70f, 0.62f}, {0, 1.68f, 0}, 50).object();
                            waitDrawn(g, 0.05);
                            g.shoot("");
                            eye.setPosition({0.32f, 1.70f, 0.52f});
                            eye.lookAt({0.0f, 1.68f, 0});
                            g.shoot("_turned");
                            // From the side, for the ear and the hair over it.
                            eye.setPosition({0.62f, 1.70f, 0.05f});
                            eye.lookAt({0.16f, 1.68f, 0.0f});
                            g.shoot("_side");
                            // From behind, for the nape and what is tied or falls there.
                            eye.setPosition({-0.30f, 1.74f, -0.60f});
                            eye.lookAt({0.0f, 1.69f, 0});
                            g.shoot("_back");
                            // Turned again, under a cap and a helmet.
                            figures[0]->setHeadWear(HeadWear::Cap);
                            figures[1]->setHeadWear(HeadWear::Helmet);
                            eye.setPosition({0.32f, 1.72f, 0.62f});
                            eye.lookAt({0.0f, 1.70f, 0});
                            g.wait(0.02);
                            g.shoot("_wear");
                            // And from behind, where long hair, a bun or curls meet the rim.
                            eye.setPosition({-0.30f, 1.74f, -0.60f});
                            eye.lookAt({0.0f, 1.69f, 0});
                            g.shoot("_wear_back");
                        }});
    // Every national side's kit, in two rows: the front in caps, the back in helmets.
    addGalleryPage({"players", "kits", [](GalleryShot& g) {
                        WithoutScreens screens(g.world);
                        setting(g.world);
                        auto kits = nationalKits();
                        const int front = static_cast<int>(kits.size() + 1) / 2;
                        for (int i = 0; i < static_cast<int>(kits.size()); ++i) {
                            bool back = i >= front;
                            int column = back ? i - front : i;
                            int count = back ? static_cast<int>(kits.size()) - front : front;
                            auto look = lookFor(back ? PlayerRole::Batsman : PlayerRole::Fielder, kits[i].country,
                                                1 + i % kFaceCount, 1 + (i * 5) % kBeardCount,
                                                i % 3 == 1 ? SkinTone::Dark : SkinTone::Fair);
                            if (!back) look.headWear = HeadWear::Cap;
                            auto& f = PlayerFigure::build(g.world, look);
                            // The back row stands in the gaps of the front one.
                            f.object().setPosition(
                                {(column - (count - 1) * 0.5f + (back ? 0.5f : 0)) * 0.95f, 0, back ? -1.8f : 0});
                            poseAt(f, *playerClip(back ? "NonStrikerIdle" : "Idle_Neutral_2"), 0, false);
                        }
                        camera(g.world, {0, 3.1f, 11.5f}, {0, 0.8f, -0.9f}, 38);
                        g.wait(0.05);
                        g.shoot("");
                    }});
    // Batsmen dressed part by part from dress records: shirt, trousers, pads, gloves, shoes, helmet, skin.
    addGalleryPage({"players", "dress_colours", [](GalleryShot& g) {
                        WithoutScreens screens(g.world);
                        setting(g.world);
                        // Three dresses of one figure each, and one dress for the last two together.
                        const char* dresses[] = {"india", "australia", "west_indies"};
                        auto& club = g.world.create("Dress").addComponent<match::Changecolour>();
                        club.dressattr = "club_mum";
                        for (int i = 0; i < 5; ++i) {
                            auto look =
                                lookFor(PlayerRole::Batsman, ExhibitionCountry::India, 1 + i, 1 + i, SkinTone::Fair);
                            auto& f = PlayerFigure::build(g.world, look);
                            f.object().setPosition({(i - 2) * 0.95f, 0, 0});
                            poseAt(f, *playerClip("NonStrikerIdle"), 0, false);
                            if (i >= 3) {
                                club.figures.emplace_back(&f);
                                continue;
                            }
                            auto& own = f.object().addComponent<match::Changecolour>();
                            own.dressattr = dresses[i];
                            own.figures.emplace_back(&f);
                        }
                        camera(g.world, {1.4f, 1.8f, 6.0f}, {0, 0.95f, 0}, 38);
                        g.wait(0.05);
                        g.shoot("");
                    }});
    // Close up on the hands: a batsman's gloves round the handle, and a fielder's bare hand.
    addGalleryPage({"players", "grip_close", [](GalleryShot& g) {
                        WithoutScreens screens(g.world);
                        setting(g.world);
                        auto look = lookFor(PlayerRole::Batsman, ExhibitionCountry::India, 2, 1, SkinTone::Dark);
                        auto& f = PlayerFigure::build(g.world, look);
                        poseAt(f, *playerClip("BatsmanBattingIdle"), 0, false);
                        Vec3 grip = f.skeleton().bone(HumanBone::PropR)->position();
                        camera(g.world, grip + Vec3(0.35f, 0.12f, 0.42f), grip, 50);
                        g.wait(0.05);
                        g.shoot("");
                    }});
    addGalleryPage({"players", "hand_close", [](GalleryShot& g) {
                        WithoutScreens screens(g.world);
                        setting(g.world);
                        auto look = lookFor(PlayerRole::Fielder, ExhibitionCountry::England, 1, 1, SkinTone::Fair);
                        auto& f = PlayerFigure::build(g.world, look);
                        poseAt(f, *playerClip("Idle_Neutral_2"), 0, false);
                        Vec3 hand = f.skeleton().bone(HumanBone::PropR)->position();
                        Object& eye = camera(g.world, hand + Vec3(0.1f, 0.05f, 0.45f), hand, 50).object();
                        g.wait(0.05);
                        g.shoot("");
                        // Then each pose of the hand in turn, the right hand held out.
                        Skeleton& s = f.skeleton();
                        s.resetToRest();
                        eye.setPosition({0.93f, 1.52f, 0.40f});
                        eye.lookAt({0.78f, 1.44f, 0.02f});
                        const std::pair<HandPose, const char*> poses[] = {{HandPose::Relaxed, "_relaxed"},
                                                                          {HandPose::Grip, "_grip"},
                                                                          {HandPose::Spread, "_spread"},
                                                                          {HandPose::Flat, "_flat"},
                                                                          {HandPose::Point, "_point"}};
                        for (auto [pose, suffix] : poses) {
                            f.setHandPoses(pose, pose);
                            g.wait(0.02);
                            g.shoot(suffix);
                        }
                    }});
    // Close-ups as a presentation or a replay frames a player, from the waist up: the face,
    // the hair and the hands at work, in a batsman in his stance, a bowler holding the ball at
    // his mark and a fielder taking a catch.
    struct CloseUp {
        const char* name;
        RoleShot shot;
        float at; // seconds into the clip
        std::optional<HeadWear> wear;
        Vec3 eye;
    };
    const CloseUp closeUps[] = {
        {"closeup_batsman",
         {PlayerRole::Batsman, ExhibitionCountry::India, "BatsmanBattingIdle", 0, 2, 1, SkinTone::Dark},
         0.2f,
         HeadWear::Cap,
         {0.9f, 0.2f, 1.35f}},
        {"closeup_bowler",
         {PlayerRole::Bowler, ExhibitionCountry::West_Indies, "BowlerIdle", 0, 6, 3, SkinTone::Dark},
         0.3f,
         std::nullopt,
         {0.7f, 0.2f, 1.2f}},
        {"closeup_fielder",
         {PlayerRole::Fielder, ExhibitionCountry::Pakistan, "CatchChest", 0, 5, 5, SkinTone::Fair},
         -0.12f,
         std::nullopt,
         {0.5f, 0.1f, 1.1f}},
    };
    for (const CloseUp& c : closeUps)
        addGalleryPage(
            {"players", c.name, [c](GalleryShot& g) {
                 WithoutScreens screens(g.world);
                 setting(g.world);
                 auto look = lookFor(c.shot.role, c.shot.country, c.shot.face, c.shot.beard, c.shot.tone);
                 if (c.wear) look.headWear = c.wear;
                 auto& f = PlayerFigure::build(g.world, look);
                 ClipPtr clip = playerClip(c.shot.clip);
                 // A negative time is before the ball is taken.
                 float taken = clip->eventTime(clip_event::kBallInHand);
                 float t = c.at < 0 && taken >= 0 ? taken + c.at : c.at;
                 poseAt(f, *clip, t, false);
                 Skeleton& s = f.skeleton();
                 if (c.shot.role == PlayerRole::Bowler || c.shot.role == PlayerRole::Fielder) {
                     Object& ball = g.world.create("ball", &ballHold(s, true));
                     auto& shape = ball.addComponent<MeshRenderer>();
                     Mesh sphere = Mesh::sphere(kBallRadius, 16, 12);
                     sphere.setColour(hex(0xB3141C));
                     shape.mesh = std::make_shared<Mesh>(std::move(sphere));
                     shape.material = Material::make(Vec4(1));
                     ball.setActive(c.shot.role == PlayerRole::Bowler);
                     if (c.shot.role == PlayerRole::Fielder) {
                         // The ball on its way in, short of the hands.
                         ball.setParent(nullptr, true);
                         Vec3 hands =
                             (s.bone(HumanBone::PropL)->position() + s.bone(HumanBone::PropR)->position()) * 0.5f;
                         ball.setPosition(hands + Vec3(0.05f, 0.04f, 0.32f));
                         ball.setActive(true);
                     }
                 }
                 // Between the face and the hands.
                 Vec3 head = s.bone(HumanBone::Head)->position() + Vec3(0, 0.08f, 0);
                 Vec3 hands = (s.bone(HumanBone::PropL)->position() + s.bone(HumanBone::PropR)->position()) * 0.5f;
                 Vec3 middle = head * 0.55f + hands * 0.45f;
                 camera(g.world, middle + c.eye, middle, 40);
                 waitDrawn(g, 0.05);
                 g.shoot("");
             }});
    addGalleryPage({"players", "stumps", [](GalleryShot& g) {
                        WithoutScreens screens(g.world);
                        setting(g.world);
                        buildStumps(g.world);
                        camera(g.world, {0.8f, 0.7f, 1.4f}, {0, 0.4f, 0}, 50);
                        g.wait(0.05);
                        g.shoot("");
                    }});
    return true;
}();

PlayerRole roleOfClip(const std::string& name) {
    auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
    if (has("Bowl")) return PlayerRole::Bowler;
    if (name == "FOUR" || name == "SIX" || name == "OUT" || name == "WIDE" || name == "NOBALL" || has("Umpire"))
        return PlayerRole::Umpire;
    if (has("Wk") || has("IdleBehind") || has("Stumping")) return PlayerRole::WicketKeeper;
    if (has("Batsman") || has("Drive") || has("Defence") || has("Pull") || has("Cut") || has("Sweep") ||
        has("BatDrag") || has("Turn360") || has("NonStriker") || has("RaiseBat"))
        return PlayerRole::Batsman;
    return PlayerRole::Fielder;
}

/// The frames of a strip: evenly through the clip, or close round its moment (the
/// release, or the bat meeting the ball) when it has one, so that the action shows.
std::array<float, kStripFrames> stripTimes(const AnimationClip& clip) {
    std::array<float, kStripFrames> t{};
    float moment = clip.eventTime(clip_event::kThrowBall);
    if (moment < 0) moment = clip.eventTime(clip_event::kBatContact);
    if (moment < 0) {
        for (int i = 0; i < kStripFrames; ++i) t[i] = clip.length * i / (kStripFrames - 1);
        return t;
    }
    const float around[kStripFrames] = {0, -0.5f, -0.26f, -0.14f, -0.06f, 0, 0.18f, 0.45f};
    for (int i = 0; i < kStripFrames; ++i) t[i] = clamp(i == 0 ? 0 : moment + around[i], 0, clip.length);
    return t;
}

/// Whether the ball is in the hand at a time of a clip: from the pick-up, catch or take
/// (or from the start) until it is let go, in the clips that handle it.
bool ballInHand(const AnimationClip& clip, float t) {
    float taken = clip.eventTime(clip_event::kBallInHand), released = clip.eventTime(clip_event::kThrowBall);
    if (taken < 0 && released < 0) return false;
    return (taken < 0 || t >= taken) && (released < 0 || t < released);
}

const bool clipsRegistered = [] {
    for (auto& c : playerClips()) {
        std::string name = c->name;
        addGalleryPage({"clips", name, [name](GalleryShot& g) {
                            WithoutScreens screens(g.world);
                            setting(g.world);
                            ClipPtr clip = playerClip(name);
                            auto& f = PlayerFigure::build(
                                g.world, lookFor(roleOfClip(name), ExhibitionCountry::India, 2, 1, SkinTone::Dark));
                            Object& ball = g.world.create("ball", f.skeleton().bone(HumanBone::PropR));
                            auto& shape = ball.addComponent<MeshRenderer>();
                            Mesh sphere = Mesh::sphere(kBallRadius, 12, 8);
                            sphere.setColour(hex(0xB3141C));
                            shape.mesh = std::make_shared<Mesh>(std::move(sphere));
                            shape.material = Material::make(Vec4(1));
                            Object& eye = camera(g.world, {0, 0, 0}, {0, 0, 1}, 45).object();
                            Object* pelvis = f.skeleton().bone(HumanBone::Pelvis);
                            auto times = stripTimes(*clip);
                            for (int i = 0; i < kStripFrames; ++i) {
                                float t = times[i];
                                poseAt(f, *clip, t, false);
                                ball.setActive(ballInHand(*clip, t));
                                // Follow the figure from the front three-quarters, at his height.
                                Vec3 at = pelvis->position();
                                eye.setPosition({at.x + 3.2f, 1.35f, at.z + 3.4f});
                                eye.lookAt({at.x, 0.9f, at.z});
                                g.wait(0.02);
                                g.shoot("_" + std::to_string(i + 1));
                            }
                        }});
    }
    return true;
}();
} // namespace

} // namespace playtest
