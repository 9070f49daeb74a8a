#pragma once
// What a component hears of the physics. A component that also derives from
// PhysicsListener is called for the triggers and contacts of the colliders on its
// object (and, for a body, of the colliders it carries on child objects):
//
//   class WicketScript : public Component, public PhysicsListener {
//       void onTriggerEnter(Collider& other) override { ... }
//   };
//
// Calls come after the physics step, in order along the step's sweep, and only to
// enabled components on active objects.

#include "platform/core/math.h"

#include <vector>

namespace mq {

class Collider;
class Rigidbody;

/// One point of a contact, with the normal pointing from the other collider to this one.
struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0};
    /// Negative while the two shapes overlap, in metres.
    float separation = 0;
};

/// A contact between two solid colliders, seen from one side: `collider` is the other one.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    /// Velocity of the other side relative to this side, in m/s.
    Vec3 relativeVelocity{0};
    std::vector<ContactPoint> contacts;
};

class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
};

} // namespace mq
