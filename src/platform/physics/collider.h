#pragma once
// Colliders: the shapes that casts and triggers see and that bodies rest on. A collider
// takes its layer from its object and its place from the object's transform, read again
// whenever the object has moved, so that a cast sees a move made in the same call. Sizes
// follow the object's scale; a negative (mirrored) scale places the shape mirrored.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/event.h"
#include "platform/physics/physics_listener.h"
#include "platform/physics/shapes.h"

#include <optional>

namespace mq {

class PhysicsSystem;
struct RaycastHit;

MQ_ENUM(MaterialCombine, Average, Minimum, Multiply, Maximum)

/// How a surface bounces and grips. Bounciness runs from 0 (dead) to 1 (keeps all its
/// speed); friction is the usual coefficient. Two surfaces combine by the stronger of
/// their two rules: Maximum, then Multiply, then Minimum, then Average.
struct PhysicsMaterial {
    float bounciness = 0;
    float friction = 0.6f;
    MaterialCombine bounceCombine = MaterialCombine::Average;
    MaterialCombine frictionCombine = MaterialCombine::Average;
};

class Collider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center);
    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& material);
    int layer() const { return object().layer(); }

    /// The body that moves this collider: an enabled Rigidbody on its object or on the
    /// nearest parent that has one. Null for a static collider. The search up the tree is
    /// remembered until the world's structure changes.
    Rigidbody* attachedRigidbody() const;
    /// The collider's form in the world now.
    const WorldShape& worldShape() const {
        const std::uint64_t at = object().placementVersion();
        if (at != placedAt_ || shapeVersion_ != placedShape_) reshape(at);
        return shape_;
    }
    /// A cast against this collider alone.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) const;
    /// Changes whenever the shape's size, centre or kind of contact changes.
    std::uint64_t shapeVersion() const { return shapeVersion_; }

    // Raised with the other collider, beside the PhysicsListener calls.
    Event<Collider&> triggerEntered, triggerStayed, triggerExited;
    Event<const Collision&> collisionEntered, collisionStayed, collisionExited;

    void describe(Fields& f) override;

protected:
    void onEnable() override;
    void onDisable() override;
    virtual WorldShape place(const Mat4& localToWorld) const = 0;
    void reshape(std::uint64_t at) const;
    /// The first Rigidbody on the object or on the nearest parent that has one, enabled or not.
    Rigidbody* carrier() const;
    void shapeChanged();

private:
    friend class PhysicsSystem;

    bool trigger_ = false;
    Vec3 center_{0};
    PhysicsMaterial material_;
    std::uint64_t shapeVersion_ = 1;
    mutable WorldShape shape_;
    mutable std::uint64_t placedAt_ = 0, placedShape_ = 0;
    // The first Rigidbody on the object or the nearest parent that has one, enabled or not,
    // as found at the composition version carrierAt_.
    mutable Rigidbody* carrier_ = nullptr;
    mutable std::uint64_t carrierAt_ = 0;
    // Kept by the physics system: the shape at the end of the last step, where the next sweep starts.
    PhysicsSystem* system_ = nullptr;
    WorldShape stepShape_;
    bool stepped_ = false;
    /// Where the physics system lists it among its movers.
    std::size_t mover_ = 0;
};

/// A box of `size` (metres, before the object's scale) around the centre.
class BoxCollider : public Collider {
public:
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& size);
    void describe(Fields& f) override;

protected:
    WorldShape place(const Mat4& localToWorld) const override;

private:
    Vec3 size_{1};
};

/// A sphere; its radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    void describe(Fields& f) override;

protected:
    WorldShape place(const Mat4& localToWorld) const override;

private:
    float radius_ = 0.5f;
};

MQ_ENUM(CapsuleDirection, X, Y, Z)

/// A capsule of total `height` along one local axis; the radius scales with the larger
/// of the other two axes of the object's scale.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    CapsuleDirection direction() const { return direction_; }
    void setDirection(CapsuleDirection direction);
    void describe(Fields& f) override;

protected:
    WorldShape place(const Mat4& localToWorld) const override;

private:
    float radius_ = 0.5f, height_ = 2;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

} // namespace mq
