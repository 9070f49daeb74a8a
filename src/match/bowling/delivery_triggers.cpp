#include "match/bowling/delivery_triggers.h"

#include "foundation/constants.h"
#include "match/bowling/ball_follow_path.h"
#include "match/engine/state_controller.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reset.h"
#include "platform/physics/collider.h"

namespace match {

mq::Event<> DeliveryBallTriggers::OnStumpsHit;
mq::Event<> DeliveryBallTriggers::OnBodyHit;

namespace {
[[maybe_unused]] const bool kResetRegistered = mq::onProcessReset([] {
    DeliveryBallTriggers::OnStumpsHit.clear();
    DeliveryBallTriggers::OnBodyHit.clear();
});
} // namespace

void DeliveryTrigger::describe(mq::Fields& f) { f("kind", kind); }

void DeliveryBallTriggers::onCreate() {
    if (!ball) ball = object().getComponent<BallFollowPath>();
}

void DeliveryBallTriggers::onTriggerEnter(mq::Collider& other) {
    if (auto* t = other.object().getComponent<DeliveryTrigger>()) OnTrigger(t->kind);
}

void DeliveryBallTriggers::OnTrigger(DeliveryTriggerKind kind) {
    // Only the delivery itself counts: a throw in from the deep after byes, or a ball
    // the bat has already played, passes the lines and the stumps unflagged.
    if (!BallFollowPath::isBowling) return;
    switch (kind) {
    case DeliveryTriggerKind::Stumps:
        mq::log::info("Ball hit the stumps");
        OnStumpsHit.raise();
        if (_StateController) _StateController->OnBowled();
        break;
    case DeliveryTriggerKind::Wide:
        if (ball) ball->OnWideBallColliderHit();
        break;
    case DeliveryTriggerKind::Body:
        OnBodyHit.raise();
        break;
    }
}

void DeliveryBallTriggers::describe(mq::Fields& f) {
    f("ball", ball);
    f("_StateController", _StateController);
}

} // namespace match
