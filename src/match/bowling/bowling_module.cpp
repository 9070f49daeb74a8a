/*
 * Makes the delivery's component types creatable by name and puts the computer batsman in place,
 * all in one call.
 */
#include "match/bowling/bowling_module.h"

#include "match/bowling/ball_follow_path.h"
#include "match/bowling/ball_spin.h"
#include "match/bowling/bowler_controller.h"
#include "match/bowling/bowling_looks.h"
#include "match/bowling/delivery_triggers.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/bowling/pitch_marker_handler.h"
#include "match/bowling/ui_meter_script.h"
#include "match/computer_batting/computer_batsman.h"
#include "platform/scene/component_registry.h"

// Each string is the name under which content asks for the type. It is independent of the C++
// class name, so renaming a class must leave its string alone, or content that uses the old name
// no longer finds it.
void registerBowlingModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<match::BallFollowPath>("BallFollowPath");
    r.add<match::BallSpin>("BallSpin");
    r.add<match::KWBBallPhysics>("KWBBallPhysics");
    r.add<match::BowlerController>("BowlerController");
    r.add<match::BallController>("BallController");
    r.add<match::PitchMarkerHandler>("PitchMarkerHandler");
    r.add<match::PitchMarkerTouchPad>("PitchMarkerTouchPad");
    r.add<match::UiMeterScript>("UiMeterScript");
    r.add<match::BowlingMeters>("BowlingMeters");
    r.add<match::DeliveryTrigger>("DeliveryTrigger");
    r.add<match::DeliveryBallTriggers>("DeliveryBallTriggers");
    r.add<match::MatchBallLook>("MatchBallLook");
    r.add<match::PitchMarkerLook>("PitchMarkerLook");
    // The computer bats through the striker's hooks while the user bowls.
    match::ComputerBatsman::install();
}
