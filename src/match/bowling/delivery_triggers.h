#pragma once
// The live triggers of a delivery besides the stumps (which answer for themselves).
// Grid and classic batting decide contact by table and timing, so only the wide lines
// beside the striker and the striker's body are met by colliders. The ball is a small
// swept trigger sphere, so even the fastest ball, which moves about 0.6 m a step, meets
// them. Each counts only while a delivery is being played (BallFollowPath::isBowling):
// a throw in from the deep after byes passes the wide lines unflagged.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/handle.h"
#include "platform/physics/physics_listener.h"

#include <string>

/// What a delivery trigger stands for.
MQ_ENUM(DeliveryTriggerKind, Wide, Body)

namespace match {

class BallFollowPath;

/// On a trigger collider: tells the ball what it is.
class DeliveryTrigger : public mq::Component {
public:
    DeliveryTriggerKind kind = DeliveryTriggerKind::Wide;
    void describe(mq::Fields& f) override;
};

/// On the ball: answers its entry into a wide line or the striker's body.
class DeliveryBallTriggers : public mq::Component, public mq::PhysicsListener {
public:
    mq::Ref<BallFollowPath> ball;

    void onTriggerEnter(mq::Collider& other) override;
    void onCreate() override;
    void describe(mq::Fields& f) override;

    /// What a contact of that kind does (the body's bone named), given whether a delivery is on.
    void OnTrigger(DeliveryTriggerKind kind, const std::string& boneName = {});
};

} // namespace match
