#pragma once
// A fielding side without figures: nine fielders under their manager, the bowler's
// double beside them, a ball whose integrator predicts the hit ball's path, and the
// content folder for the field catalogues.

#include "foundation/constants.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/state_machine.h"
#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_script.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fieldtest {

using match::FielderManager;
using match::FielderScript;
using match::KWBBallPhysics;
using State = FielderScript::FIELDERSTATE;

/// The striker's bat, where every test shot starts.
inline const mq::Vec3 kShootPos{0.29f, 0.8f, -8.6f};

/// A launch: `degrees` from straight down the ground (positive to the off side), `elevation` above the grass.
inline mq::Vec3 launch(float degrees, float elevation, float speed) {
    float a = degrees * 3.14159265f / 180.f, e = elevation * 3.14159265f / 180.f;
    return {speed * std::cos(e) * std::sin(a), speed * std::sin(e), speed * std::cos(e) * std::cos(a)};
}

struct Field : ::testing::Test {
    mq::World world;
    mq::Object& root = world.create("Fielders");
    std::vector<FielderScript*> fielders;
    FielderScript* bowler = nullptr;
    FielderManager* manager = nullptr;
    mq::Object& ballObject = world.create("Ball");
    KWBBallPhysics& physics = ballObject.addComponent<KWBBallPhysics>();

    Field() {
        mq::resetProcessState();
        mq::registerSceneModule();
        mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
        mq::Physics::setGravity({0, -9.81f, 0});
        Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
        for (int i = 0; i < match::kFielderCount; ++i) {
            mq::Object& o = world.create("Fielder_" + std::to_string(i + 1), &root);
            auto& f = o.addComponent<FielderScript>();
            f._BuildFigure = false;
            fielders.push_back(&f);
        }
        mq::Object& b = world.create("BowlerFielder");
        bowler = &b.addComponent<FielderScript>();
        bowler->_IsBowler = true;
        bowler->_BuildFigure = false;
        b.setPosition({0.29f, 0, 10});
        manager = &root.addComponent<FielderManager>();
        manager->_BowlerFielder = bowler;
        bowler->SetFielderManager(*manager, nullptr);
        physics._IsKinematic = true;
    }
    ~Field() override { mq::resetProcessState(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.frame(1.f / 60, false);
    }
    void subState(SubState to) { Actions::OnSubStateChangedEvent().raise(SubState::None, to); }

    /// Predicts a shot's path and tells every fielder of it, as the struck ball does.
    void hit(const mq::Vec3& velocity, bool lofted, int tr = 500) {
        Constants::IS_LOFTED_SHOT = lofted;
        physics.GetBallTeajctory(kShootPos, velocity, 0);
        for (FielderScript* f : manager->allFielders())
            f->OnBallShoot(velocity, kShootPos, mq::magnitude(velocity), physics._MainShotTrajctoryContainer, tr);
    }
    /// Steps until the side has decided, at most `seconds` of game time; whether it did.
    bool decide(float seconds = 3) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !manager->_IsCurrPickPointSet; ++i) step();
        return manager->_IsCurrPickPointSet;
    }
};

} // namespace fieldtest
