#pragma once
// The match cameras' template (with the replay's panel) in a world of their own, with a ball that the ball's
// integrator moves and a clock stepped frame by frame; the other parts of the match are
// stood in for through the cameras' feeds.

#include "foundation/constants.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/cameras/camera_feeds.h"
#include "match/cameras/camera_handler.h"
#include "match/cameras/cameras_module.h"
#include "match/engine/state_machine.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_system.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_module.h"
#include "ui/match/match_ui_module.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace cameras_test {

inline constexpr float kFrame = 1.f / 60;

class CamerasFixture : public ::testing::Test {
protected:
    void SetUp() override {
        mq::resetProcessState();
        mq::registerSceneModule();
        mq::registerRenderModule();
        mq::registerAnimationModule();
        registerCamerasModule();
        // The replay's panel is screen interface.
        mq::registerUiModule();
        registerMatchUiModule();
        const std::filesystem::path content = MQ_CONTENT_DIR;
        mq::Assets::shared().setRoot(content);
        mq::Translations::shared().load(content / "strings");
        mq::TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
        mq::theme::load(content / "theme" / "theme.xml");
        Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
        Constants::IS_BOWLING_MODE = false;
        Constants::IS_LOFTED_SHOT = false;
        Constants::IS_REPLAY_ON = true;
        Constants::SetCurrentControlModeType(static_cast<int>(Constants::ControlModeType::BOWLER));
        ball = &world.create("Ball").addComponent<match::KWBBallPhysics>();
        ball->object().setPosition({0.29f, 0.9f, -8.6f});
        cameras = &mq::Template::get("match/cameras").instantiate(nullptr);
        handler = cameras->getComponent<match::CameraHandler>();
        ASSERT_TRUE(handler);
        step(2);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.frame(kFrame, false);
    }
    void seconds(float s) { step(static_cast<int>(s / kFrame + 0.5f)); }
    /// What the match machine broadcasts when it moves to a sub-state.
    void enter(SubState s) {
        Actions::OnSubStateChangedEvent().raise(current, s);
        current = s;
    }
    /// The bat sends the ball off with this velocity.
    void hit(const mq::Vec3& velocity) {
        enter(SubState::INGAME_OnShoot);
        ball->mVelocity = velocity;
        ball->GetBallTeajctory(ball->object().position(), velocity, 0);
        match::CameraFeeds::OnBallShoot().raise(velocity);
    }
    mq::Object* obj(const char* path) const { return cameras->find(path); }
    mq::Camera* seen() const { return mq::Camera::main(world); }

    mq::World world;
    mq::AnimationSystem animation{world};
    match::KWBBallPhysics* ball = nullptr;
    mq::Object* cameras = nullptr;
    match::CameraHandler* handler = nullptr;
    SubState current = SubState::None;
};

} // namespace cameras_test
