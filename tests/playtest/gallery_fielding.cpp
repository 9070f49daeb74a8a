// Gallery pages of the fielding side: every field preset seen from above, the field radar
// over the ground, and strips of a catch, a diving catch and a slide with the ball
// arriving in the hands.

#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_radar_script.h"
#include "match/fielding/fielder_script.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/venue.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery.h"

#include <string>

namespace playtest {

namespace {
using namespace mq;
using match::FielderAnimationType;
using match::FielderManager;
using match::FielderScript;

/// Above every camera of the screens behind the page.
constexpr float kCameraDepth = 100;
// Must match the number of times listed in takeStrip. A larger value would compile and fill the
// missing times with 0, repeating the moment of contact; a smaller one would not compile.
constexpr int kStripFrames = 8;

/// Hides the other scenes (the menus behind the gallery) while a page is drawn.
class OtherScenesHidden {
public:
    // Turns off the active roots of each scene but the active one and remembers them. Roots that
    // were already off are not recorded, so they are not turned on by mistake afterwards.
    explicit OtherScenesHidden(World& world) {
        for (auto* scene : world.scenes())
            if (scene != world.activeScene())
                for (auto* root : scene->roots())
                    if (root->activeSelf()) {
                        root->setActive(false);
                        hidden_.emplace_back(root);
                    }
    }
    // Brings the roots back when the page's builder ends, early returns included. A root destroyed
    // in the meantime reads as empty and is passed over.
    ~OtherScenesHidden() {
        for (auto& root : hidden_)
            if (root) root->setActive(true);
    }
    // A copy would switch the roots back on when it died, while the page was still being drawn.
    OtherScenesHidden(const OtherScenesHidden&) = delete;
    OtherScenesHidden& operator=(const OtherScenesHidden&) = delete;

private:
    std::vector<Ref<Object>> hidden_;
};

Camera& camera(World& world, const Vec3& at, const Vec3& target, float fieldOfView) {
    Object& eye = world.create("Gallery Camera");
    eye.setPosition(at);
    // Looking straight down, the up axis would be parallel to the view and give no roll, so
    // forward takes its place when the horizontal offset is under 0.001. The presets page stands
    // 0.01 off the centre, keeps the up axis and so has negative z at the top of the picture.
    eye.lookAt(target, std::fabs(target.x - at.x) + std::fabs(target.z - at.z) < 1e-3f ? axis::forward : axis::up);
    auto& cam = eye.addComponent<Camera>();
    cam.depth = kCameraDepth;
    cam.fieldOfView = fieldOfView;
    cam.farClip = 600;
    return cam;
}

void ground(World& world) {
    const auto& geometry = match::GroundGeometry::shared();
    match::buildStadium(world, geometry, *match::VenueTable::shared().find(StadiumType::WANKHEDE), {});
}

Object& ballMesh(World& world) {
    Object& ball = world.create("Gallery Ball");
    auto& shape = ball.addComponent<MeshRenderer>();
    Mesh sphere = Mesh::sphere(0.05f, 12, 8);
    sphere.setColour({0.75f, 0.06f, 0.1f, 1});
    shape.mesh = std::make_shared<Mesh>(std::move(sphere));
    shape.material = Material::make(Vec4(1));
    return ball;
}

/// The fielding side of the match scene, with its figures, and a bright disc under each
/// fielder so that the field reads from high above.
FielderManager& side(World& world, bool markers) {
    auto& side = Template::get("match/fielding").instantiate(nullptr);
    auto* manager = side.getComponentInChildren<FielderManager>();
    if (markers)
        for (FielderScript* f : manager->allFielders()) {
            // The bowler gets no disc. The others carry theirs as a child object, so it follows
            // when a preset moves the fielder.
            if (f->IsBowler()) continue;
            auto& disc = world.create("marker", &f->object()).addComponent<MeshRenderer>();
            Mesh ring = Mesh::ring(0, 2.6f, 24);
            ring.setColour({1.0f, 0.77f, 0.19f, 1});
            disc.mesh = std::make_shared<Mesh>(std::move(ring));
            disc.material = Material::make(Vec4(1));
            disc.castShadows = false;
            // Raised 5 cm so that the disc does not flicker against the turf in the same plane.
            disc.object().setLocalPosition({0, 0.05f, 0});
        }
    return *manager;
}

// One camera and one side serve all the shots; between them just the field changes. The short wait
// after each preset lets the world step before the picture is taken.
void presetsPage(GalleryShot& shot) {
    OtherScenesHidden hidden(shot.world);
    ground(shot.world);
    FielderManager& manager = side(shot.world, true);
    camera(shot.world, {0, 215, 0.01f}, {0, 0, 0}, 46);
    shot.wait(0.1);
    for (FielderPreset p : enumValues<FielderPreset>()) {
        manager.SetupField(p);
        shot.wait(0.02);
        // The two enums are separate lists whose names could coincide, so each gets its own prefix
        // to keep the shots apart.
        shot.shoot("_classic_" + std::string(enumName(p)));
    }
    for (FielderPresetNew p : enumValues<FielderPresetNew>()) {
        manager.SetupField(p);
        shot.wait(0.02);
        shot.shoot("_grid_" + std::string(enumName(p)));
    }
}

void radarPage(GalleryShot& shot) {
    OtherScenesHidden hidden(shot.world);
    ground(shot.world);
    FielderManager& manager = side(shot.world, false);
    auto& view = match::GroundGeometry::shared().cameras.behindBowlersArm;
    camera(shot.world, view.positionVec(), {view.target[0], view.target[1], view.target[2]}, view.fieldOfView);
    Object& canvas = shot.world.create("GalleryCanvas");
    canvas.addComponent<Canvas>();
    auto& radar = Template::get("match/fielder_radar").instantiate<match::FielderRadarScript>(&canvas);
    // The radar reads the fielders from under this object, so it is set before the first update.
    radar._FiederParent = &manager.object();
    manager.SetupField(FielderPresetNew::Attack_02);
    shot.wait(0.1);
    radar.UpdateFielderPos(true);
    radar.ShowRadar(true);
    shot.wait(0.05);
    shot.shoot("");
    manager.SetupField(FielderPreset::Defensive_02);
    // The radar is refreshed by hand after the field changes, or the second shot could show the
    // dots of the first preset.
    radar.UpdateFielderPos(true);
    shot.wait(0.05);
    shot.shoot("_defensive");
}

/// A fielder takes the ball with one of his rows: he stands where the reach tests put his
/// root for a ball at `contact`, facing the pitch, and the ball comes in on a falling arc
/// from the bat; the frames close round the moment it meets his hands.
void takeStrip(GalleryShot& shot, FielderAnimationType type, Vec3 contact, bool mirrored) {
    OtherScenesHidden hidden(shot.world);
    ground(shot.world);
    const auto& data = match::FielderDataScriptable::shared();
    const auto* row = data.GetFielderAnimationContainer(type);
    const match::PickPointContainer* point = nullptr;
    // There is no break, so if a type had several pick points the last would count.
    for (auto& p : match::fielderPickPoints())
        if (p._FielderAnimationType == type) point = &p;
    if (!row || !point) return;
    Object& fielderObject = shot.world.create("Fielder");
    auto& fielder = fielderObject.addComponent<FielderScript>();
    fielder._JerseyName = "Okafor";
    fielder._Shirt = 11;
    // The height is dropped so that he stands upright while facing the middle. For a ball at (18,
    // 2, 52) the direction is about (-0.33, 0, -0.94). A contact right above the origin would have
    // no direction.
    Quat facing = lookRotation(normalized(Vec3(-contact.x, 0, -contact.z)));
    // The pick point is measured in the fielder's own frame. Turning it by his facing and taking
    // it from the contact gives the root from which his hands meet the ball.
    fielderObject.setPosition(contact - facing * point->_PickPoint);
    shot.wait(0.05);
    fielderObject.setRotation(facing);
    Animator* animator = fielder.animator();
    if (!animator) return;
    Object& ball = ballMesh(shot.world);
    // The hand follows the mirrored argument, while the MIRROR flag below follows the animation
    // type. The caller has to keep the two in step, as the slide to the left does by passing true.
    Object* hand = fielder.figure()->getComponent<Skeleton>()->bone(mirrored ? HumanBone::PropL : HumanBone::PropR);

    // The ball's last second before the hands: from 18 m back towards the bat, dropping.
    Vec3 from = contact + normalized(Vec3(0.29f, 0, -8.6f) - contact) * 18.f + Vec3(0, 3.5f, 0);
    // Here t is in seconds from the contact, negative before it. At -0.6 the ball has gone 0.4 of
    // the way and the bend adds about 0.68 m; the bend is zero at both ends, so the ball arrives
    // exactly at the contact.
    auto ballAt = [&](float t) {
        float u = std::clamp(1 + t, 0.f, 1.f);
        Vec3 p = from + (contact - from) * u;
        p.y += 1.2f * std::sin(u * 3.14159f) * (1 - u);
        return p;
    };
    float c = row->contactTime();
    animator->setBool("MIRROR", type == FielderAnimationType::GROUND_SLIDE_LEFT);
    animator->play(row->_AnimStringName);
    const float around[kStripFrames] = {-0.6f, -0.35f, -0.2f, -0.1f, -0.04f, 0, 0.15f, 0.45f};
    // The clip starts at its beginning, which is c seconds before the contact, so the clock starts
    // at -c.
    float clock = -c;
    Object& eye = camera(shot.world, {0, 0, 0}, {0, 0, 1}, 38).object();
    Vec3 side = facing * Vec3(1, 0, 0);
    for (int i = 0; i < kStripFrames; ++i) {
        // A frame from before the clip began is moved to its start. With a contact at 0.4 s the
        // first frame falls at -0.4 instead of -0.6 and needs no wait; the second waits 0.05 s.
        float t = std::max(around[i], -c);
        shot.wait(std::max(t - clock, 0.f));
        clock = std::max(t, clock);
        // In flight the ball is placed in world space. From the contact on it hangs on the hand's
        // prop bone with no offset and moves with the clip.
        if (t < 0) {
            ball.setParent(nullptr, true);
            ball.setPosition(ballAt(t));
        } else {
            ball.setParent(hand, false);
            ball.setLocalPosition(Vec3(0));
        }
        Vec3 at = contact;
        // The camera is tied to the contact and not to the fielder, so it stands still through the
        // strip, 4.2 m to his side and 2.4 m in front, and his movement shows against the ground.
        eye.setPosition(at + side * 4.2f + facing * Vec3(0, 0, 2.4f) + Vec3(0, 0.4f, 0));
        eye.lookAt(at + Vec3(0, -0.3f, 0));
        shot.shoot("_" + std::to_string(i + 1));
    }
}

const bool registered = [] {
    addGalleryPage({"fielding", "presets", presetsPage});
    addGalleryPage({"fielding", "radar", radarPage});
    addGalleryPage({"clips", "fielding_catch", [](GalleryShot& shot) {
                        takeStrip(shot, FielderAnimationType::HEIGHTCATCH, {18, 2.0f, 52}, false);
                    }});
    addGalleryPage({"clips", "fielding_dive", [](GalleryShot& shot) {
                        takeStrip(shot, FielderAnimationType::HIGH_DIVE_CATCH, {-24, 1.7f, 30}, false);
                    }});
    addGalleryPage({"clips", "fielding_slide", [](GalleryShot& shot) {
                        // A height of 0.06 is 1 cm more than the ball's radius, so it is taken
                        // just clear of the turf.
                        takeStrip(shot, FielderAnimationType::GROUND_SLIDE_LEFT, {40, 0.06f, 62}, true);
                    }});
    return true;
}();

} // namespace

} // namespace playtest
