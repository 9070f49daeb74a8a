#pragma once
// A body that moves the colliders on its object and its children. A dynamic body is
// moved by the physics (gravity, forces, drag, bounces); a kinematic one is moved by
// game code, through its transform or movePosition, and reports the velocity of those
// moves. Either kind sweeps its colliders through each step, so that a fast one meets
// a thin trigger on the way. An interpolated body is drawn between its last two steps.

#include "platform/core/component.h"
#include "platform/core/enum.h"

#include <optional>
#include <vector>

namespace mq {

class PhysicsSystem;
class Dynamics;

MQ_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange)
MQ_ENUM(Interpolation, None, Interpolate)
/// Axes that the physics may not move or turn, combined with |.
MQ_ENUM(Freeze, None = 0, PositionX = 1, PositionY = 2, PositionZ = 4, Position = 7, RotationX = 8, RotationY = 16,
        RotationZ = 32, Rotation = 56, All = 63)
inline Freeze operator|(Freeze a, Freeze b) { return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b)); }
inline bool frozen(Freeze set, Freeze axes) { return (static_cast<int>(set) & static_cast<int>(axes)) != 0; }

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;
    /// Every rigidbody that exists, enabled or not, in any world (creation order).
    static const std::vector<Rigidbody*>& all();

    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    /// Kilograms; turns impulses and forces into changes of velocity.
    float mass() const { return mass_; }
    void setMass(float mass) { mass_ = mass > 0 ? mass : mass_; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { useGravity_ = use; }
    /// Linear and angular drag, per second: each step keeps (1 - drag * step) of the velocity.
    float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = std::max(0.f, drag); }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag) { angularDrag_ = std::max(0.f, drag); }
    Interpolation interpolation() const { return interpolation_; }
    void setInterpolation(Interpolation i) { interpolation_ = i; }
    Freeze constraints() const { return constraints_; }
    void setConstraints(Freeze constraints) { constraints_ = constraints; }

    /// Metres per second. For a kinematic body, the velocity of its last step's move;
    /// setting it then has no effect.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(const Vec3& v);
    /// Radians per second about each world axis.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const Vec3& w);
    /// Impulse and VelocityChange act at once; Force and Acceleration over the next step.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    /// Moves the body to a place (and turn) at the next physics step, sweeping on the way.
    void movePosition(const Vec3& position);
    void moveRotation(const Quat& rotation);
    /// Where the physics last put the body (not the drawn, interpolated place).
    Vec3 position() const;

    bool isSleeping() const { return sleeping_; }
    /// Stops the body until something wakes it: a force, a new velocity, wakeUp or a hit.
    void sleep();
    void wakeUp() { sleeping_ = false; }

    void describe(Fields& f) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;
    friend class Dynamics;

    bool kinematic_ = false, useGravity_ = true, sleeping_ = false;
    float mass_ = 1, drag_ = 0, angularDrag_ = 0.05f;
    Interpolation interpolation_ = Interpolation::None;
    Freeze constraints_ = Freeze::None;
    Vec3 velocity_{0}, angularVelocity_{0};
    /// Force and acceleration owed to the next step, as a change of velocity per second.
    Vec3 pendingAcceleration_{0};
    std::optional<Vec3> targetPosition_;
    std::optional<Quat> targetRotation_;

    // Kept by the physics system between steps.
    PhysicsSystem* system_ = nullptr;
    Vec3 stepPosition_{0}, previousPosition_{0};
    Quat stepRotation_ = kIdentity, previousRotation_ = kIdentity;
    std::uint64_t stepVersion_ = 0;
    /// The placement the physics itself last gave the object; any other is a move by game code.
    std::uint64_t placedVersion_ = 0;
    bool stepped_ = false, teleported_ = false;
    Vec3 drawnLocalPosition_{0};
    Quat drawnLocalRotation_ = kIdentity;
    std::uint64_t drawnVersion_ = 0;
    bool drawn_ = false;
};

} // namespace mq
