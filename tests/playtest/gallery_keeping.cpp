// Gallery pages of the keeping: the keeper at his stances for pace and spin, a take of a
// delivery the batsman missed, a stumping with the bails flying at both ends, the over's
// ball-tracking view and the leg-before review's panels.

#include "match/keeping/drs_script.h"
#include "match/keeping/hawk_eye.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/keeping/wicket_script.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/venue.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/template.h"
#include "playtest/gallery.h"

#include <string>
#include <vector>

namespace playtest {

namespace {

using mq::Vec3;

// Puts the page's camera over the others in the world. Pages that want the picture of another
// camera switch this one off.
constexpr float kGalleryCameraDepth = 100;
// One frame of the take's playback; the ball's clock and the world advance by the same amount.
constexpr float kStep = 1.f / 60;

/// A ground with the keeping's objects on it, the screens of the game hidden; the page's camera.
struct KeepingScene {
    // Builds the stadium first and the keeping's objects into it, then finds the parts that pages
    // use. The template must contain a keeper and an object named StrikerStumps with its script,
    // since the lookup is followed without a check.
    explicit KeepingScene(GalleryShot& g) : screens(g.world) {
        const auto& geometry = match::GroundGeometry::shared();
        match::StadiumDress dress;
        dress.graphicsLevel = 2;
        match::buildStadium(g.world, geometry, *match::VenueTable::shared().find(StadiumType::WANKHEDE), dress);
        root = &mq::Template::get("match/keeping").instantiate(nullptr);
        keeper = root->getComponentInChildren<WicketKeeperScript>();
        stumps = root->find("StrikerStumps")->getComponent<WicketScript>();
        camera = &g.world.create("Gallery Camera").addComponent<mq::Camera>();
        camera->depth = kGalleryCameraDepth;
        camera->farClip = 600;
        // Gives the new objects a moment to start before a page poses them.
        g.wait(0.1);
    }
    // The position is set before the aim, because lookAt turns the camera from where it stands. A
    // smaller fov brings the subject closer without moving the camera.
    void look(const Vec3& from, const Vec3& at, float fov) {
        camera->object().setPosition(from);
        camera->object().lookAt(at);
        camera->fieldOfView = fov;
    }
    // Kept as a member so that the game's screens stay hidden for as long as the scene exists.
    ScreensHidden screens;
    mq::Object* root = nullptr;
    WicketKeeperScript* keeper = nullptr;
    WicketScript* stumps = nullptr;
    mq::Camera* camera = nullptr;
};

mq::Object& makeBall(mq::World& world) {
    mq::Object& ball = world.create("Ball");
    auto& r = ball.addComponent<mq::MeshRenderer>();
    mq::Mesh sphere = mq::Mesh::sphere(0.036f, 12, 8);
    sphere.setColour({0.7f, 0.08f, 0.1f, 1});
    r.mesh = std::make_shared<mq::Mesh>(std::move(sphere));
    // The red is in the mesh itself; the material is white so that it does not tint it.
    r.material = mq::Material::make(mq::Vec4(1));
    return ball;
}

/// A delivery from the bowler's hand past the striker to beyond the keeper: released at
/// `release`, pitching at `pitch`, and on to z = -20, a sample every fixed step.
match::TrajctoryList delivery(const Vec3& release, const Vec3& pitch, float speed, float exitHeight, float exitX) {
    // Two legs share the path and the clock t: hand to pitch, then pitch to z = -20. Times
    // therefore count from the release over the whole path.
    match::TrajctoryList path;
    float t = 0;
    // Adds a straight line from a to b with a hump of height arc on it. The time comes from the
    // straight length alone, so the hump does not slow the ball. Speed must be above zero.
    auto leg = [&](const Vec3& a, const Vec3& b, float arc) {
        float length = mq::distance(a, b), time = length / speed;
        // Whole steps of about 0.02 s, and at least two so that a short leg still has a middle
        // sample. In the take the first leg is about 10.7 long; at speed 38 that is 0.282 s,
        // giving 14 steps of a little over 0.02 s.
        int steps = std::max(2, static_cast<int>(time / 0.02f));
        // The second leg starts at 1, since its point 0 is the pitching point that already ends
        // the first. In the take this makes 15 samples and then 23, 38 in all, with no time
        // occurring twice.
        for (int i = path.empty() ? 0 : 1; i <= steps; ++i) {
            float u = static_cast<float>(i) / steps;
            Vec3 p = mq::lerp(a, b, u);
            // The factor 4u(1 - u) is 0 at both ends and 1 in the middle, so the ball meets a and
            // b exactly and rises by arc halfway. With arc 0.6 and ends at 0 and 1.1, the middle
            // is at 0.55 + 0.6 = 1.15.
            p.y += arc * 4 * u * (1 - u);
            path.push_back(match::makeSample(p, t + time * u));
        }
        t += time;
    };
    leg(release, pitch, 0.15f);
    leg(pitch, Vec3(exitX, exitHeight, -20), 0.6f);
    return path;
}

const bool registered = [] {
    // The keeper's stances: well back to pace, up at the stumps to spin, for both hands.
    addGalleryPage({"keeping", "stances", [](GalleryShot& g) {
                        KeepingScene s(g);
                        const std::pair<BowlerType, PlayerHandType> stances[] = {
                            {BowlerType::FAST, PlayerHandType::RIGHT_HAND},
                            {BowlerType::FAST, PlayerHandType::LEFT_HAND},
                            {BowlerType::OFF_SPIN, PlayerHandType::RIGHT_HAND},
                            {BowlerType::LEG_SPIN, PlayerHandType::LEFT_HAND}};
                        for (auto [type, hand] : stances) {
                            // One keeper serves all four stances. He is set up anew for hand and
                            // bowling before READY, and the wait lets him settle into the pose.
                            s.keeper->InitWK(hand, type);
                            s.keeper->SetWkState(WKState::READY);
                            g.wait(0.6);
                            s.look({7.5f, 2.4f, -6}, {0.3f, 0.5f, -13}, 34);
                            // Bowler type and hand together name the picture; no pair occurs twice
                            // in the table, so no picture replaces another.
                            g.shoot(std::string("_") + std::string(mq::enumName(type)) + "_" +
                                    std::string(mq::enumName(hand)));
                        }
                    }});
    // A delivery the batsman missed, taken by the keeper: a strip as it comes to the gloves.
    addGalleryPage({"keeping", "take", [](GalleryShot& g) {
                        KeepingScene s(g);
                        s.keeper->InitWK(PlayerHandType::RIGHT_HAND, BowlerType::FAST);
                        mq::Object& ball = makeBall(g.world);
                        auto path = delivery({0.84f, 2.1f, 8}, {0.45f, 0, -2.5f}, 38, 1.1f, 0.75f);
                        s.keeper->SetWkState(WKState::READY);
                        g.wait(0.3);
                        s.keeper->PlayBehindTheWicket();
                        // Played back as the delivery does, by its own clock; he decides as it passes the batsman.
                        bool decided = false, held = false;
                        int frame = 0;
                        s.look({2.6f, 1.5f, -11.5f}, {0.5f, 0.7f, -16}, 34);
                        float t = 0;
                        std::size_t i = 0;
                        // Ends at the last sample or after eight pictures, whichever comes first.
                        // The test on i + 1 also keeps the lookups inside the path.
                        while (i + 1 < path.size() && frame < 8) {
                            t += kStep;
                            while (i + 1 < path.size() && path[i + 1]->time <= t) ++i;
                            // Once held, the ball moves with the glove, and the path must no
                            // longer place it.
                            if (!held) ball.setPosition(path[i]->pos);
                            // Happens once, at the first sample beyond z = -8.5. Here that is
                            // sample 22, at about 0.44 s and z = -8.59, reached on the frame at
                            // 0.45 s.
                            if (!decided && path[i]->pos.z < -8.5f) {
                                decided = true;
                                // The rest begins with the current sample and keeps its times from
                                // the release, so its first time is about 0.44 and not 0; the
                                // current time is passed along to match.
                                match::TrajctoryList rest(path.begin() + static_cast<long>(i), path.end());
                                s.keeper->OnBallForceAply(rest, {}, &ball, BowlerType::FAST, path[i]->time, nullptr);
                            }
                            // With no match running the ball is not put in his glove; the picture does it.
                            if (s.keeper->mBallCollected && !held) {
                                held = true;
                                ball.setParent(s.keeper->_RightHandObject.get(), false);
                                // Zero relative to the hand, so this has to follow the change of
                                // parent; before it, the ball would go to the world's origin.
                                ball.setLocalPosition(Vec3(0));
                            }
                            g.wait(kStep);
                            // Pictures begin as the ball nears the keeper, about every fourth
                            // frame or 0.067 s apart. From z = -9 to the end of the path that
                            // gives about five, so the path usually runs out before the limit of
                            // eight.
                            if (path[i]->pos.z < -9 && static_cast<int>(t / kStep) % 4 == 0)
                                g.shoot("_" + std::to_string(frame++));
                        }
                    }});
    // The keeper breaks the stumps, and a throw breaks them at the bowler's end.
    addGalleryPage({"keeping", "stumping", [](GalleryShot& g) {
                        KeepingScene s(g);
                        s.keeper->object().setPosition({0.4f, 0, -10.1f});
                        s.look({4.2f, 1.3f, -6.8f}, {0.3f, 0.5f, -9.6f}, 30);
                        // His target is the spot where he stands, so he has no run to make before
                        // the stumping.
                        s.keeper->RuntargetPos = s.keeper->object().position();
                        s.keeper->SetWkState(WKState::STUMPING);
                        // Eight pictures from 0.14 s to 1.12 s follow the movement and the bails.
                        for (int i = 0; i < 8; ++i) {
                            g.wait(0.14);
                            g.shoot("_" + std::to_string(i));
                        }
                        s.keeper->FireStumpWicketEvent(true);
                        // The camera moves to the other end before any time passes, so the wait
                        // below shows those bails already in flight.
                        s.look({3.5f, 1.2f, 12.4f}, {0.29f, 0.4f, 9.22f}, 30);
                        g.wait(0.25);
                        g.shoot("_bowlers_end");
                    }});
    // The over's ball-tracking view.
    addGalleryPage({"keeping", "ball_tracking", [](GalleryShot& g) {
                        KeepingScene s(g);
                        auto* view = s.root->getComponentInChildren<HawkEye>();
                        HawkEyeDeliveryList over;
                        const GameEvents results[] = {GameEvents::DOT,        GameEvents::FOUR, GameEvents::ONE,
                                                      GameEvents::OUT_BOWLED, GameEvents::DOT,  GameEvents::SIX};
                        // Each ball differs a little, so that the six tracks can be told apart:
                        // from first to last the pitching point moves from x 0.1 to 0.7 and from z
                        // -1.5 to -6, and the exit height grows from 0.4 to 1.0. The table of
                        // results must have an entry for each.
                        for (int b = 0; b < 6; ++b) {
                            HawkEyeDeliveryConatianer d;
                            d._MyGameEvent = results[b];
                            for (const auto& sample :
                                 delivery({0.84f - b * 0.05f, 2.1f, 8}, {0.1f + b * 0.12f, 0, -1.5f - b * 0.9f}, 36,
                                          0.4f + b * 0.12f, 0.0f + b * 0.15f))
                                d._TrajctoryContainerList.push_back(*sample);
                            over.push_back(d);
                        }
                        // The view's own camera shows it.
                        s.camera->object().setActive(false);
                        view->ShowHawkEye(over, nullptr);
                        g.wait(0.6);
                        g.shoot("");
                        // The second picture is taken 3.8 s after the view was opened, late enough
                        // for its closing part.
                        g.wait(3.2);
                        g.shoot("_closing");
                    }});
    // The review: the challenge window, then the tracking findings.
    addGalleryPage({"keeping", "review", [](GalleryShot& g) {
                        KeepingScene s(g);
                        auto* review = s.root->getComponentInChildren<DRSScript>();
                        auto path = delivery({0.84f, 2.1f, 8}, {0.3f, 0, -4.5f}, 34, 0.35f, 0.2f);
                        // The review has no played delivery to draw on, so its data is filled by
                        // hand, all of it before HandleDRS. The pitching index must be worked out
                        // from this same path.
                        review->_Curr_DRSContainer._BallTrajctooryList = path;
                        review->_Curr_DRSContainer._PitchingPointinex = DRSScript::GetPitchingointIndex(path);
                        // Four fifths of the way through in time. The path lasts about 0.83 s, so
                        // the hit comes at 0.66 s, well after the ball pitches at 0.37 s.
                        review->_Curr_DRSContainer._HittingpointTrajTime = path.back()->time * 0.8f;
                        review->_Curr_DRSContainer._OrgDecision = true;
                        s.look({0.29f, 6.8f, 42}, {0.29f, 0.4f, -8}, 17);
                        review->HandleDRS();
                        review->ShowChallengeUI();
                        g.wait(2.5);
                        g.shoot("_challenge");
                        review->CbOnChallenegClicked(true);
                        g.wait(0.1);
                        // The page's camera showed the challenge window; it is switched off only
                        // after the challenge is accepted, so that the tracking's own view can be
                        // seen.
                        s.camera->object().setActive(false);
                        g.wait(2.6);
                        g.shoot("_tracking");
                        g.wait(3.5);
                        g.shoot("_verdict");
                    }});
    return true;
}();

} // namespace

} // namespace playtest
