#pragma once
// The live triggers of a delivery. Grid and classic batting decide contact by table and
// timing, so only three things are met by colliders: the striker's stumps (bowled), the
// wide lines on either side of the striker, and the striker's body. The ball is a small
// swept trigger sphere, so even the fastest ball, which moves about 0.6 m a step, meets
// a stump 0.3 m across. Each trigger counts only while a delivery is being played
// (BallFollowPath::isBowling): a throw from the deep after byes flags nothing.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/physics/physics_listener.h"

class StateController;

/// What a delivery trigger stands for.
MQ_ENUM(DeliveryTriggerKind, Stumps, Wide, Body)

namespace match {

class BallFollowPath;

/// On a trigger collider: tells the ball's DeliveryBallTriggers what it is.
class DeliveryTrigger : public mq::Component {
public:
    DeliveryTriggerKind kind = DeliveryTriggerKind::Stumps;
    void describe(mq::Fields& f) override;
};

/// On the ball: answers the ball's entry into a delivery trigger.
class DeliveryBallTriggers : public mq::Component, public mq::PhysicsListener {
public:
    /// The ball hit the striker's stumps during the delivery (the stumps' own reactions listen).
    static mq::Event<> OnStumpsHit;
    /// The ball hit the striker's body during the delivery (batting's leg-before listens).
    static mq::Event<> OnBodyHit;

    mq::Ref<BallFollowPath> ball;
    mq::Ref<StateController> _StateController;

    void onTriggerEnter(mq::Collider& other) override;
    void onCreate() override;
    void describe(mq::Fields& f) override;

    /// What a contact with a trigger of this kind does, given whether a delivery is on.
    void OnTrigger(DeliveryTriggerKind kind);
};

} // namespace match
