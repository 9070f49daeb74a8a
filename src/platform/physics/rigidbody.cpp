/*
 * Holds a body's motion state and enters the body in the physics system of its own world. Impulses
 * change the velocity at once, while forces add up in pendingAcceleration_ and move targets wait
 * in optionals for the physics step. Velocity setters and addForce ignore kinematic bodies; on
 * dynamic ones they also wake the body.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/fields.h"
#include "platform/physics/physics_system.h"

namespace mq {

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    // Clears the owed acceleration too, so that old forces cannot act if the body turns dynamic
    // again.
    if (kinematic) {
        velocity_ = angularVelocity_ = Vec3(0);
        pendingAcceleration_ = Vec3(0);
    }
    sleeping_ = false;
}

void Rigidbody::setVelocity(const Vec3& v) {
    if (kinematic_) return;
    velocity_ = v;
    sleeping_ = false;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (kinematic_) return;
    angularVelocity_ = w;
    sleeping_ = false;
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
    case ForceMode::Force:
        // A force of 10 on a mass of 2 adds 5; Acceleration skips the division.
        pendingAcceleration_ += force / mass_;
        break;
    case ForceMode::Acceleration:
        pendingAcceleration_ += force;
        break;
    case ForceMode::Impulse:
        velocity_ += force / mass_;
        break;
    case ForceMode::VelocityChange:
        velocity_ += force;
        break;
    }
    sleeping_ = false;
}

// A later call before the target is taken replaces the earlier one.
void Rigidbody::movePosition(const Vec3& position) { targetPosition_ = position; }
void Rigidbody::moveRotation(const Quat& rotation) { targetRotation_ = rotation; }

Vec3 Rigidbody::position() const { return stepped_ ? stepPosition_ : object().position(); }

void Rigidbody::sleep() {
    // Written directly, since setVelocity would clear sleeping_ again.
    sleeping_ = true;
    velocity_ = angularVelocity_ = Vec3(0);
    pendingAcceleration_ = Vec3(0);
}

void Rigidbody::describe(Fields& f) {
    f("mass", mass_);
    f("isKinematic", kinematic_);
    f("useGravity", useGravity_);
    f("drag", drag_);
    f("angularDrag", angularDrag_);
    f("interpolation", interpolation_);
    f("constraints", constraints_);
}

namespace {
std::vector<Rigidbody*>& everyBody() {
    // Built on first use, so bodies constructed during static initialisation find it ready.
    static std::vector<Rigidbody*> bodies;
    return bodies;
}
} // namespace

Rigidbody::Rigidbody() { everyBody().push_back(this); }

Rigidbody::~Rigidbody() { std::erase(everyBody(), this); }

const std::vector<Rigidbody*>& Rigidbody::all() { return everyBody(); }

void Rigidbody::onEnable() {
    // With no running system, or one for another world, the body stays unregistered.
    if (auto* system = PhysicsSystem::current(); system && &system->world() == &world()) system->add(*this);
}

void Rigidbody::onDisable() {
    if (system_) system_->remove(*this);
}

} // namespace mq
