// Gallery pages of batting: strips of the striker playing the grid shots, the ball
// coming down the pitch to the contact and on past it, so the picture at the contact
// shows the ball on the bat; a left-hander's drive; and the joystick batting controls.

#include "match/batting/batting_types.h"
#include "match/batting/shot_clips.h"
#include "match/batting/shot_data_container.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/national_kits.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery.h"

#include <string>

namespace playtest {

namespace {
using namespace mq;
using namespace mq::players;

Vec4 hex(unsigned rgb) { return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, 1}; }

void setting(World& world) {
    Environment& env = Environment::current();
    env.skyTop = hex(0x2D6FD0);
    env.skyHorizon = hex(0xBFD8EE);
    Object& sun = world.create("sun");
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
    strip.object().setPosition({0.49f, 0.005f, 9});
}

void poseAt(PlayerFigure& figure, const AnimationClip& clip, float time, bool mirror) {
    Skeleton& s = figure.skeleton();
    RigPose pose(s.rig());
    sampleRig(clip, s.rig(), time, pose, mirror);
    for (int i = 0; i < s.boneCount(); ++i) {
        s.bone(i)->setLocalPosition(pose.position[i]);
        s.bone(i)->setLocalRotation(pose.rotation[i]);
    }
}

/// Metres: the ball's centre from the bat's middle along the face, and where the contact
/// picture's camera stands: this far from the ball, this much above it, and its look
/// turned this much towards the bowler from where the face looks; it frames the ball and
/// the batsman up to this height.
constexpr float kBallOnTheFace = 0.06f, kViewDistance = 2.8f, kViewHeight = 0.6f, kTowardsTheBowler = 0.f,
                kFrameHeight = 1.2f;

/// A delivery that meets the bat's middle at the contact: it pitched on a good length in
/// front of the striker and rises to the contact point at 33 m/s.
Vec3 ballAt(const Vec3& contact, float secondsFromContact) {
    const Vec3 pitchPoint{contact.x, 0.036f, contact.z + 5.5f};
    const float legTime = 5.5f / 33.f;
    const float u = -secondsFromContact / legTime; // 1 at the bounce, 0 at the contact
    if (u >= 1) {
        const Vec3 release{0.29f + 0.3f, 2.1f, 17.f};
        const float v = (u - 1) * legTime / 0.36f;
        return glm::mix(pitchPoint, release, std::min(v, 1.f));
    }
    // Past the contact the ball goes on as if struck along the shot.
    if (u < 0) return contact + Vec3(0.4f, 0.3f, 6.f) * (-u * legTime * 5);
    return glm::mix(contact, pitchPoint, u);
}

struct StripShot {
    BattingShotType shot;
    bool leftHanded;
};
const StripShot kStrips[] = {
    {BattingShotType::CoverDrive_53, false},          {BattingShotType::FrontFootDeFence_58, false},
    {BattingShotType::FrontFootPull_61, false},       {BattingShotType::Backfootcutshot_56, false},
    {BattingShotType::LoftedStraightDrive_63, false}, {BattingShotType::FlickShot_72, false},
    {BattingShotType::SlogSweep_79, false},           {BattingShotType::Sweep_78, false},
    {BattingShotType::BackFootDefence_74, false},     {BattingShotType::CoverDrive_53, true},
};

const bool stripsRegistered = [] {
    for (const auto& s : kStrips) {
        std::string name = std::string(mq::enumName(s.shot)) + (s.leftHanded ? "_left" : "");
        addGalleryPage({"batting", name, [s](GalleryShot& g) {
                            ScreensHidden screens(g.world);
                            setting(g.world);
                            ClipPtr clip = match::shotClip(s.shot);
                            FigureLook look;
                            look.role = PlayerRole::Batsman;
                            look.kit = nationalKit(ExhibitionCountry::India);
                            look.name = "Raskell";
                            look.number = "27";
                            look.leftHanded = s.leftHanded;
                            auto& f = PlayerFigure::build(g.world, look);
                            f.setLeftHanded(s.leftHanded);
                            Object& ball = g.world.create("ball");
                            auto& shape = ball.addComponent<MeshRenderer>();
                            Mesh sphere = Mesh::sphere(0.036f, 12, 8);
                            sphere.setColour(hex(0xB3141C));
                            shape.mesh = std::make_shared<Mesh>(std::move(sphere));
                            shape.material = Material::make(Vec4(1));
                            float contact = clip->eventTime(clip_event::kBatContact);
                            if (contact < 0) contact = clip->length / 2;
                            const BatPose bat = batPoseAt(*clip, contact, s.leftHanded);
                            // The ball lies against the face, on the bat's middle.
                            const Vec3 face = normalized(bat.rotation * Vec3(0, 0, 1));
                            const Vec3 at = bat.sweetSpot + face * kBallOnTheFace;
                            Object& eye = g.world.create("camera");
                            auto& cam = eye.addComponent<Camera>();
                            cam.setFocalLength(30);
                            cam.farClip = 400;
                            // Where the face looks, a little above it and towards the bowler: the face and the ball
                            // on it are seen, with the batsman behind them.
                            Vec3 view = Vec3(face.x, 0, face.z) + Vec3(0, 0, kTowardsTheBowler);
                            view = normalized(view) * kViewDistance;
                            eye.setPosition({at.x + view.x, std::max(at.y, 0.4f) + kViewHeight, at.z + view.z});
                            eye.lookAt({at.x, (at.y + kFrameHeight) / 2, at.z});
                            const float around[] = {-0.3f, -0.16f, -0.08f, -0.03f, 0, 0.06f, 0.16f, 0.4f};
                            for (int i = 0; i < 8; ++i) {
                                const float t = std::clamp(contact + around[i], 0.f, clip->length);
                                poseAt(f, *clip, t, s.leftHanded);
                                ball.setPosition(ballAt(at, t - contact));
                                g.wait(0.02);
                                g.shoot("_" + std::to_string(i + 1));
                            }
                        }});
    }
    addGalleryPage({"batting", "controls", [](GalleryShot& g) {
                        Object& canvas = g.world.create("GalleryCanvas");
                        canvas.addComponent<Canvas>();
                        Template::get("match/batting_controls").instantiate(&canvas);
                        g.wait(0.1);
                        g.shoot("");
                    }});
    return true;
}();
} // namespace

} // namespace playtest
