// Gallery pages of the struck ball and the running: a wagon wheel of shots flown by the
// ball's own physics over the ground (sixes red, fours blue, the rest white), seen from
// above; and a strip of the two batsmen running a two, with the turn at the far end.

#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/state_machine.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/stadium_dressing.h"
#include "match/presentation/stadium/venue.h"
#include "match/running/cricket_shots.h"
#include "match/running/running_between_wickets.h"
#include "match/running/shot_launch.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/billboards.h"
#include "platform/render/camera.h"
#include "playtest/gallery.h"

namespace playtest {

namespace {

constexpr float kGalleryCameraDepth = 100;

mq::Camera& galleryCamera(mq::World& world, const mq::Vec3& at, const mq::Vec3& target, float fov) {
    auto& object = world.create("Gallery Camera");
    auto& camera = object.addComponent<mq::Camera>();
    camera.depth = kGalleryCameraDepth;
    camera.fieldOfView = fov;
    object.setPosition(at);
    object.setRotation(mq::lookRotation(mq::normalized(target - at)));
    return camera;
}

void buildGround(mq::World& world) {
    match::StadiumDress dress;
    dress.time = StadiumTime::DAY;
    dress.pitch = PitchType::DEAD;
    dress.graphicsLevel = 2;
    const auto& venues = match::VenueTable::shared().venues;
    match::buildStadium(world, match::GroundGeometry::shared(), venues.front(), dress);
}

/// A spread of shots all round the wicket, as the launch makes them: lofts of every
/// strength and grounded shots, flown by the ball's integrator.
void wagonWheelPage(GalleryShot& shot) {
    ScreensHidden hidden(shot.world);
    buildGround(shot.world);
    mq::Physics::setGravity({0, -9.81f, 0});
    auto& ballObject = shot.world.create("Shot Ball");
    auto& physics = ballObject.addComponent<match::KWBBallPhysics>();
    physics._IsKinematic = true;
    const mq::Vec3 contact{0.29f, 0.8f, -8.0f};
    mq::Random random(11);
    const mq::Vec4 six{0.9f, 0.15f, 0.1f, 1}, four{0.15f, 0.4f, 0.95f, 1}, field{1, 1, 1, 1};
    for (int i = 0; i < 36; ++i) {
        const float degrees = i * 10.f + random.range(-3.f, 3.f);
        const mq::Vec2 d = match::CricketShots::GetVectorFromAngel(degrees);
        mq::Vec3 v;
        if (i % 3 == 0) {
            const float power = random.range(14.f, 46.f);
            const mq::Vec3 aim(82 * d.x, 0, 82 * d.y);
            v = power * mq::normalized(mq::Vec3(aim.x - contact.x, 0, aim.z - contact.z));
        } else {
            const float target = random.range(50.f, 140.f), height = random.range(8.f, 16.f);
            v = match::CricketShots::CalculateLaunchData(contact, target * mq::Vec3(d.x, 0, d.y), -9.81f, height)
                    .initialVelocity;
        }
        physics.GetBallTeajctory(contact, v, 0);
        std::vector<mq::Vec3> points{contact};
        for (int k = 0; k <= match::KWBBallPhysics::MAX_CHECKINDEX; ++k) {
            const auto* s = physics.sampleAt(k);
            if (mq::magnitude(s->pos) > 86) break;
            points.push_back(s->pos + mq::Vec3(0, 0.15f, 0));
        }
        const auto* first = physics.sampleAt(match::KWBBallPhysics::FIRST_BOUNCE_INDEX);
        const bool isSix = first && mq::magnitude(first->pos) > 82;
        const bool isFour = !isSix && match::KWBBallPhysics::BOUNDRY_INDEX < match::KWBBallPhysics::kBufferSize;
        auto& line = shot.world.create("Shot " + std::to_string(i)).addComponent<mq::LineRenderer>();
        line.setPositions(std::move(points));
        line.width = {0.9f, 0.9f};
        const mq::Vec4 c = isSix ? six : isFour ? four : field;
        line.colour = mq::Gradient(c, c);
    }
    galleryCamera(shot.world, {0, 190, -60}, {0, 0, 0}, 52);
    shot.wait(0.2);
    shot.shoot("");
}

/// The two batsmen run a two: set off, drag the bat in, turn at the far end and come back.
void runStripPage(GalleryShot& shot) {
    ScreensHidden hidden(shot.world);
    buildGround(shot.world);
    mq::players::registerPlayerClips();
    const auto controller = mq::AnimationAssets::controller("players/batsman");
    auto figure = [&](const mq::Vec3& at, int head) -> mq::Object& {
        mq::players::FigureLook look;
        look.role = mq::players::PlayerRole::Batsman;
        look.headType = head;
        auto& f = mq::players::PlayerFigure::build(shot.world, look);
        f.object().addComponent<mq::Animator>().setController(controller);
        f.object().setPosition(at);
        return f.object();
    };
    const auto& g = match::GroundGeometry::shared();
    mq::Object& striker = figure({g.pitchLineX - g.runTargets.xOffset, 0, g.runTargets.strikerEndZ}, 1);
    mq::Object& nonStriker = figure({g.pitchLineX + g.runTargets.xOffset, 0, g.runTargets.bowlersEndZ}, 3);
    auto& running = shot.world.create("Running").addComponent<match::RunningBeetWeenTheWicket>();
    using RBW = match::RunningBeetWeenTheWicket;
    running._RunBeetweenWicketContainerList = {{RBW::RunBeetWeenTheWicketCharacterType::STRIKER, &striker},
                                               {RBW::RunBeetWeenTheWicketCharacterType::NONSTRIKER, &nonStriker}};
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_ThrowBall, SubState::INGAME_OnShoot);
    // Square of the pitch, a little above: both ends in view.
    galleryCamera(shot.world, {-30, 7, 0}, {0, 0.8f, 0}, 38);
    running.CbOnRunButtonClicked();
    // Frames at these times; the second run is called for once the first is home.
    const double frames[] = {0.1, 1.2, 2.4, 3.1, 3.9, 4.4, 5.4, 6.9};
    constexpr double kSecondRunAt = 3.6, kStep = 0.05;
    double clock = 0;
    bool second = false;
    int n = 0;
    for (double t : frames) {
        while (clock + kStep <= t + 1e-6) {
            shot.wait(kStep);
            clock += kStep;
            if (!second && clock >= kSecondRunAt) {
                running.CbOnRunButtonClicked();
                second = true;
            }
        }
        shot.shoot("_" + std::to_string(n++));
    }
}

const bool kRegistered = [] {
    addGalleryPage({"running", "wagon_wheel", wagonWheelPage});
    addGalleryPage({"running", "run_strip", runStripPage});
    return true;
}();

} // namespace

} // namespace playtest
