#include "match/bowling/delivery_triggers.h"

#include "match/bowling/ball_follow_path.h"
#include "match/bowling/delivery_peers.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace match {

namespace {
/// The striker's wide lines, as batting names them.
constexpr const char* kWideLines[] = {"WIDE_OFF_SIDE", "WIDE_LEG_SIDE"};
} // namespace

void DeliveryTrigger::describe(mq::Fields& f) { f("kind", kind); }

void DeliveryBallTriggers::onCreate() {
    if (!ball) ball = object().getComponent<BallFollowPath>();
}

void DeliveryBallTriggers::onTriggerEnter(mq::Collider& other) {
    mq::Object& o = other.object();
    if (auto* t = o.getComponent<DeliveryTrigger>()) {
        OnTrigger(t->kind, o.name());
        return;
    }
    for (const char* line : kWideLines)
        if (o.name() == line) {
            OnTrigger(DeliveryTriggerKind::Wide);
            return;
        }
    if (DeliveryStriker::get().isBody(o)) OnTrigger(DeliveryTriggerKind::Body, o.name());
}

void DeliveryBallTriggers::OnTrigger(DeliveryTriggerKind kind, const std::string& boneName) {
    // Only the delivery itself counts: a throw from the deep after byes, or a ball the
    // bat has already played, passes the lines and the body unflagged.
    if (!BallFollowPath::isBowling) return;
    switch (kind) {
    case DeliveryTriggerKind::Wide:
        if (ball) ball->OnWideBallColliderHit();
        break;
    case DeliveryTriggerKind::Body:
        DeliveryStriker::get().bodyHit(boneName);
        break;
    }
}

void DeliveryBallTriggers::describe(mq::Fields& f) { f("ball", ball); }

} // namespace match
