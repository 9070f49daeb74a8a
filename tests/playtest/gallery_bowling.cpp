// Gallery pages of the bowling: a pace and a spin delivery from behind the bowler's arm,
// eight frames each from the run-up to the ball at the striker, and the bowling dials
// with their pointers sweeping.

#include "match/bowling/ball_follow_path.h"
#include "match/bowling/bowler_controller.h"
#include "match/bowling/ui_meter_script.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/venue.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "playtest/gallery.h"

#include <string>

namespace playtest {

namespace {

using mq::Vec3;

constexpr float kGalleryCameraDepth = 100;
constexpr int kStripFrames = 8;

/// A ground with the bowling's objects on it, the game's screens hidden, and the page's camera.
struct BowlingScene {
    explicit BowlingScene(GalleryShot& g) : screens(g.world) {
        const auto& geometry = match::GroundGeometry::shared();
        match::StadiumDress dress;
        dress.graphicsLevel = 2;
        match::buildStadium(g.world, geometry, *match::VenueTable::shared().find(StadiumType::WANKHEDE), dress);
        root = &mq::Template::get("match/bowling").instantiate(nullptr);
        bowler = root->getComponentInChildren<match::BowlerController>();
        ball = root->getComponentInChildren<match::BallFollowPath>();
        meters = root->getComponentInChildren<match::BowlingMeters>(true);
        camera = &g.world.create("Gallery Camera").addComponent<mq::Camera>();
        camera->depth = kGalleryCameraDepth;
        camera->farClip = 600;
        g.wait(0.05);
    }
    void look(const Vec3& from, const Vec3& at, float fov) {
        camera->object().setPosition(from);
        camera->object().lookAt(at);
        camera->fieldOfView = fov;
    }
    ScreensHidden screens;
    mq::Object* root = nullptr;
    match::BowlerController* bowler = nullptr;
    match::BallFollowPath* ball = nullptr;
    match::BowlingMeters* meters = nullptr;
    mq::Camera* camera = nullptr;
};

/// One delivery of a style, the ball in the bowler's hand until he lets it go, pitched at `pitch`.
void deliveryStrip(GalleryShot& g, BowlerType type, float speedPerc, float turn, const Vec3& pitch) {
    BowlingScene s(g);
    if (!s.bowler || !s.ball) return;
    s.bowler->InitBowler(type, false);
    s.ball->_SpeedInPer = speedPerc;
    s.ball->_SpinVal = turn;
    if (s.ball->m_iPitchMarker) s.ball->m_iPitchMarker->setPosition(pitch);
    s.ball->SetBallParent(s.bowler->HandBallHolder());
    s.ball->object().setLocalPosition(Vec3(0));
    // Behind the bowler's arm, high on a long lens, as a broadcast shows the delivery.
    s.look({0.29f, 5.5f, 36}, {0.29f, 0.5f, -4}, 16);
    s.bowler->SetBowlerAnimation();
    const float release = s.bowler->GetCurrentBowlingAnimationTime();
    // From the run-up to the gather, the release, and the ball on its way.
    const float at[kStripFrames] = {release - 1.3f,  release - 0.5f,  release - 0.2f,  release,
                                    release + 0.12f, release + 0.28f, release + 0.45f, release + 0.62f};
    float now = 0;
    for (int i = 0; i < kStripFrames; ++i) {
        g.wait(at[i] - now);
        now = at[i];
        g.shoot("_" + std::to_string(i + 1));
    }
}

const bool pagesRegistered = [] {
    addGalleryPage({"clips", "bowling_pace_delivery", [](GalleryShot& g) {
                        deliveryStrip(g, BowlerType::FAST, 90, 0, {0.35f, 0, -3.2f});
                    }});
    addGalleryPage({"clips", "bowling_spin_delivery", [](GalleryShot& g) {
                        deliveryStrip(g, BowlerType::OFF_SPIN, 50, -5, {0.5f, 0, -2.6f});
                    }});
    addGalleryPage({"screens", "bowling_meters", [](GalleryShot& g) {
                        BowlingScene s(g);
                        if (!s.meters || !s.bowler) return;
                        s.bowler->InitBowler(BowlerType::FAST, false);
                        s.look({0.29f, 4.2f, 30}, {0.29f, 0.6f, -6}, 20);
                        // The spin dial stopped green, the speed dial sweeping towards its red.
                        s.meters->StartSpeedMeter(60, 45, 2, 0);
                        s.meters->SpinMeterUpdate(0);
                        auto* spin = s.meters->GetMeterObject(UiMeterType::Spin);
                        auto* speed = s.meters->GetMeterObject(UiMeterType::Speed);
                        if (!spin || !speed) return;
                        const float sweep = spin->mTotaTimer;
                        spin->New_FakeUpdate(sweep * spin->GetGreenAreamarkerPerc() / 100);
                        speed->New_FakeUpdate(sweep * 0.7f);
                        g.wait(0.02);
                        g.shoot("");
                    }});
    return true;
}();

} // namespace

} // namespace playtest
