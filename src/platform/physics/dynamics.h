#pragma once
// The dynamic side of the physics, on Bullet: solid colliders become Bullet objects
// (static ones alone, a body's together in one compound), dynamic bodies are stepped
// with gravity, contacts, friction and bounces, and the contacts come back as pairs of
// colliders. Only the physics system uses it; Bullet's headers stay in dynamics.cpp.

#include "platform/physics/physics_listener.h"

#include <memory>
#include <vector>

namespace mq {

class Collider;
class Rigidbody;

/// Two solid colliders in contact after a step; the normals point from b to a.
struct ContactPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    Rigidbody* bodyA = nullptr;
    Rigidbody* bodyB = nullptr;
    /// Velocities before the step, so that the approach is not already undone by the bounce.
    Vec3 velocityA{0}, velocityB{0};
    std::vector<ContactPoint> points;
    /// The Bullet manifold that gave the points, while collecting.
    int pointsFrom = -1;
};

class Dynamics {
public:
    Dynamics();
    ~Dynamics();
    Dynamics(const Dynamics&) = delete;
    Dynamics& operator=(const Dynamics&) = delete;

    /// Brings Bullet in line with the colliders and bodies (added, gone, moved, resized, switched between
    /// kinematic and dynamic), and hands each dynamic body its velocity after drag and forces.
    void sync(const std::vector<Collider*>& colliders, const std::vector<Rigidbody*>& bodies, float dt);
    /// One step of dt seconds, then dynamic bodies are written back to their objects.
    void step(float dt);
    const std::vector<ContactPair>& contacts() const { return contacts_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<ContactPair> contacts_;
    bool active_ = false;
};

} // namespace mq
