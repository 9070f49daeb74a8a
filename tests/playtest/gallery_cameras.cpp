// Gallery pages of the match cameras: each of the batsman rig's nine views on a venue
// with the players in their places, the shot cameras following a hit, and a strip of
// eight frames of a six's action replay with its trail.

#include "match/bowling/kwb_ball_physics.h"
#include "match/cameras/camera_feeds.h"
#include "match/cameras/camera_handler.h"
#include "match/cameras/replay_script.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/venue.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/template.h"
#include "playtest/gallery.h"
#include "playtest/gallery_delivery_players.h"

#include <string>
#include <vector>

namespace playtest {

namespace {
using namespace mq;
using namespace mq::players;

// A static initialiser registers the pages, and the ground is built only when a page's callback
// runs. Each page first hides the other scenes, then has matchAt put up the ground, players, ball
// and camera rig in that order. A view page poses the rig's animator at one point of a state and
// holds it there. The six page instead plays the match by hand: it raises the sub-state events,
// sets the ball's velocity and hands the predicted path to the cameras through the shared
// CameraFeeds queries. The constants and the query it changes outlive the page, so it resets them
// at its end.
constexpr int kStripFrames = 8;
constexpr float kBallRadius = 0.036f;

/// Hides the other scenes while a page of the ground is drawn, and shows them again after.
class OtherScenesHidden {
public:
    explicit OtherScenesHidden(World& world) {
        for (auto* scene : world.scenes())
            if (scene != world.activeScene())
                for (auto* root : scene->roots())
                    if (root->activeSelf()) {
                        root->setActive(false);
                        // Only roots that were active are kept here, so one that was already
                        // hidden stays hidden when the page ends.
                        hidden_.emplace_back(root);
                    }
    }
    // Each Ref is tested before use, so a root that has gone since it was hidden is skipped.
    ~OtherScenesHidden() {
        for (auto& root : hidden_)
            if (root) root->setActive(true);
    }
    // A copy would show the roots again when the first of the two is destroyed, while the page may
    // still be drawing.
    OtherScenesHidden(const OtherScenesHidden&) = delete;
    OtherScenesHidden& operator=(const OtherScenesHidden&) = delete;

private:
    std::vector<Ref<Object>> hidden_;
};

// The position is local: with a parent it is an offset from that object, without one it is a place
// on the ground.
Object& ballAt(World& world, const Vec3& at, Object* parent = nullptr) {
    Object& ball = world.create("Ball", parent);
    ball.setLocalPosition(at);
    auto& shape = ball.addComponent<MeshRenderer>();
    Mesh sphere = Mesh::sphere(kBallRadius, 12, 8);
    sphere.setColour({0.70f, 0.08f, 0.11f, 1});
    shape.mesh = std::make_shared<Mesh>(std::move(sphere));
    shape.material = Material::make(Vec4(1));
    // Only a free ball gets the integrator. A ball on a parent moves with it, and physics would
    // pull it out of the hand.
    if (!parent) ball.addComponent<match::KWBBallPhysics>();
    return ball;
}

/// The ground, the players, the ball at the bowler's hand and the match cameras.
/// The ball is in the bowler's hand, or live (moved by its integrator) for a delivery.
match::CameraHandler& matchAt(GalleryShot& shot, StadiumType venue, StadiumTime time, bool leftHanded, bool spin,
                              bool nets, bool liveBall) {
    const auto& geometry = match::GroundGeometry::shared();
    // With nets, the venue and time arguments are not used, so the stadium named in the net
    // practice view has no effect on its picture.
    if (nets) {
        match::buildNets(shot.world, geometry);
    } else {
        match::StadiumDress dress;
        dress.time = time;
        dress.pitch = PitchType::DEAD;
        dress.graphicsLevel = 2;
        match::buildStadium(shot.world, geometry, *match::VenueTable::shared().find(venue), dress);
    }
    PlayerFigure* bowler = placeDeliveryPlayers(shot.world, leftHanded, spin, nets);
    // Without a bowler there is no hand bone to hang the ball on, so the free ball is used then
    // too.
    if (liveBall || !bowler)
        ballAt(shot.world, {0.84f, 2.2f, 8.4f});
    else
        ballAt(shot.world, Vec3(0), bowler->skeleton().bone(HumanBone::PropR));
    Object& cameras = Template::get("match/cameras").instantiate(nullptr);
    return *cameras.getComponent<match::CameraHandler>();
}

struct View {
    const char* name;
    // Must be CameraHandler's own constant: viewPage recognises the net view by comparing this
    // pointer, so an equal text stored elsewhere would not match.
    const char* state;
    StadiumType venue;
    StadiumTime time;
    bool leftHanded, spin;
    /// Where in the view's move the picture is taken (0 its start, 1 its end).
    float at;
};

// The four states named as animations are taken at 1, where their move has ended, and the five
// others at 0.
const View kViews[] = {
    {"fast_idle", match::CameraHandler::kFastIdleView, StadiumType::MELBOURNE, StadiumTime::DAY, false, false, 0},
    {"spin_idle", match::CameraHandler::kSpinIdleView, StadiumType::CHENNAI, StadiumTime::DAY, false, true, 0},
    {"net_practice", match::CameraHandler::kNetPracticeView, StadiumType::LORDS, StadiumTime::DAY, false, false, 0},
    {"pro_right", match::CameraHandler::kProRightView, StadiumType::WANKHEDE, StadiumTime::NIGHT, false, false, 0},
    {"pro_left", match::CameraHandler::kProLeftView, StadiumType::WANKHEDE, StadiumTime::NIGHT, true, false, 0},
    {"pro_right_fast", match::CameraHandler::kProRightAnimation, StadiumType::OVAL, StadiumTime::DAY, false, false, 1},
    {"pro_left_fast", match::CameraHandler::kProLeftAnimation, StadiumType::OVAL, StadiumTime::DAY, true, false, 1},
    {"pro_right_spin", match::CameraHandler::kProRightSpinAnimation, StadiumType::DHARAMSHALA, StadiumTime::DAY, false,
     true, 1},
    {"pro_left_spin", match::CameraHandler::kProLeftSpinAnimation, StadiumType::DHARAMSHALA, StadiumTime::DAY, true,
     true, 1},
};

void viewPage(GalleryShot& shot, const View& v) {
    OtherScenesHidden hidden(shot.world);
    match::CameraHandler& handler =
        matchAt(shot, v.venue, v.time, v.leftHanded, v.spin, v.state == match::CameraHandler::kNetPracticeView, false);
    Animator* rig = handler.BatsmanCameraAnimator();
    rig->setEnabled(true);
    rig->playFrom(v.state, v.at);
    rig->evaluate();
    // The pose is applied by evaluate, and the animator is switched off before the wait so that
    // the time passing does not carry the rig on from the chosen point.
    rig->setEnabled(false);
    shot.wait(0.2);
    shot.shoot("");
}

/// A six over long-on, its flight seen by the shot cameras, then eight frames of its replay.
void sixPage(GalleryShot& shot) {
    OtherScenesHidden hidden(shot.world);
    Object& engine = shot.world.create("Engine");
    auto& controller = engine.addComponent<StateController>();
    controller._IsWkCheckDone = true;
    match::CameraHandler& handler = matchAt(shot, StadiumType::LORDS, StadiumTime::DAY, false, false, false, true);
    auto* replay = handler.object().find("ReplayDirector")->getComponent<match::ReplayScript>();
    // Works only because matchAt was asked for a live ball: the one in the bowler's hand has no
    // KWBBallPhysics.
    auto* ball = match::CameraFeeds::Ball(shot.world)->getComponent<match::KWBBallPhysics>();
    Object& b = ball->object();
    match::TrajctoryList path;
    // The lambda returns the address of the local list, so the query can be set while the list is
    // still empty and gives the points once they are added below.
    match::CameraFeeds::queries().mainPath = [&path] { return &path; };
    // Raises the change straight to its listeners. The calls below form a chain, each starting
    // from the sub-state the one before it ended in.
    auto enter = [](SubState from, SubState to) { Actions::OnSubStateChangedEvent().raise(from, to); };
    const bool replayOn = Constants::IS_REPLAY_ON;
    Constants::IS_REPLAY_ON = true;
    Constants::IS_LOFTED_SHOT = true;
    enter(SubState::None, SubState::INGAME_TAPTOCONTINUE);
    enter(SubState::INGAME_TAPTOCONTINUE, SubState::INGAME_StartBowling);
    shot.wait(0.6);
    enter(SubState::INGAME_StartBowling, SubState::INGAME_ThrowBall);
    // At a steady 36 a second the ball covers 16.2 in the 0.45 s wait, from z 8.4 to about -7.8,
    // close to the -7.6 where it is then set for the hit.
    ball->mVelocity = {-0.3f, -1.2f, -36};
    shot.wait(0.45);
    // The bat meets it in front of the stumps and sends it high over long-on.
    b.setPosition({0.3f, 0.8f, -7.6f});
    // One vector serves the prediction, the ball's velocity and the event, so the path given to
    // the cameras belongs to the flight they see.
    const Vec3 launch{-11, 21, 29};
    ball->GetBallTeajctory(b.position(), launch, 0);
    // The bound is inclusive, so MAX_CHECKINDEX + 1 points are copied.
    for (int i = 0; i <= match::KWBBallPhysics::MAX_CHECKINDEX; ++i)
        path.push_back(ball->_MainShotTrajctoryContainer[i]);
    ball->mVelocity = launch;
    enter(SubState::INGAME_ThrowBall, SubState::INGAME_OnShoot);
    // Set before OnBallShoot is raised, so a listener that reads it already finds a six.
    controller.currBallGameEvent = GameEvents::SIX;
    match::CameraFeeds::OnBallShoot().raise(launch);
    // The live pictures fall 0.3, 1.8 and 2.8 s after the hit.
    shot.wait(0.3);
    shot.shoot("_live_1");
    shot.wait(1.5);
    shot.shoot("_live_2");
    shot.wait(1.0);
    shot.shoot("_live_3");
    enter(SubState::INGAME_OnShoot, SubState::INGAME_SetBallResult);
    ball->_IsKinematic = true;
    // The replay, in eight frames through its length.
    enter(SubState::INGAME_SetBallResult, SubState::GameDecision_Replay);
    replay->StartReplay();
    handler.OnReplayStarted();
    const float length = replay->LastSampleTime();
    shot.wait(0.05);
    for (int i = 0; i < kStripFrames; ++i) {
        shot.shoot("_" + std::to_string(i + 1));
        // The extra half step keeps the pictures inside the replay. A length of 4.25 s gives steps
        // of 0.5 s, with pictures from 0.05 to 3.55 s, and the last wait ends at 4.05 s.
        shot.wait(length / (kStripFrames + 0.5f));
    }
    replay->CbOnSkipButtonClicked();
    shot.wait(0.1);
    // Must happen before the function returns, as the query is shared and would otherwise point to
    // a list that no longer exists.
    match::CameraFeeds::queries().mainPath = nullptr;
    Constants::IS_REPLAY_ON = replayOn;
    Constants::IS_LOFTED_SHOT = false;
}

// Stands after kViews because statics of one file are initialised in order, and the loop reads
// that table.
const bool registered = [] {
    for (const View& v : kViews) addGalleryPage({"cameras", v.name, [v](GalleryShot& shot) { viewPage(shot, v); }});
    addGalleryPage({"cameras", "six_replay", [](GalleryShot& shot) { sixPage(shot); }});
    return true;
}();

} // namespace

} // namespace playtest
