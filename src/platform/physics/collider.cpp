/*
 * Turns a collider's local settings into a shape in the world, on demand. Setters store a value
 * and call shapeChanged, which raises the version that worldShape compares; the next reader then
 * goes through reshape to the place of the concrete class. Enabling and disabling enter the
 * collider in the physics system and take it out, while the body that carries it is looked up in
 * the object tree and remembered.
 */
#include "platform/physics/collider.h"

#include "platform/core/fields.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

#include <algorithm>

namespace mq {

namespace {
// The object's scaled axes, made orthonormal (a rotated child of a stretched parent is
// sheared; its shape keeps the nearest upright form). A mirrored axis keeps its sign.
void frame(const Mat4& m, Vec3 (&axes)[3], Vec3& lengths) {
    Vec3 basis[3] = {axis::right, axis::up, axis::forward};
    for (int i = 0; i < 3; ++i) {
        Vec3 c(m[i]);
        // Takes away the part along each earlier axis, so the first axis keeps its direction and
        // later ones give way.
        for (int j = 0; j < i; ++j) c -= axes[j] * glm::dot(c, axes[j]);
        // Measured on the raw column, so straightening a sheared axis does not shorten it. Lengths
        // are never negative; a mirror shows only in the axes.
        lengths[i] = magnitude(Vec3(m[i]));
        Vec3 n = normalized(c);
        axes[i] = n == Vec3(0) ? basis[i] : n;
    }
}
} // namespace

void Collider::shapeChanged() {
    ++shapeVersion_;
    // The physics lists its colliders again, as a trigger or not and with their new form.
    if (system_) system_->moversStale_ = true;
}

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    shapeChanged();
}
void Collider::setCenter(const Vec3& center) {
    center_ = center;
    shapeChanged();
}
void Collider::setMaterial(const PhysicsMaterial& material) {
    material_ = material;
    shapeChanged();
}

Rigidbody* Collider::carrier() const {
    // A body comes, goes or changes hands only with a change of composition (a component made
    // or destroyed, an object moved in the tree); not when an object is only (de)activated.
    const std::uint64_t at = world().compositionVersion();
    if (at != carrierAt_) {
        // A search that finds nothing is remembered too, so a static collider does not climb the
        // tree on every call.
        carrier_ = nullptr;
        for (const Object* o = &object(); o && !carrier_; o = o->parent()) carrier_ = o->getComponent<Rigidbody>();
        carrierAt_ = at;
    }
    return carrier_;
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = carrier();
    // Enabling a body leaves the composition version alone, so it is tested on each call. A
    // disabled nearest body makes the collider static, even below a parent with an enabled one.
    return body && body->enabled() ? body : nullptr;
}

void Collider::reshape(std::uint64_t at) const {
    shape_ = place(object().localToWorld());
    placedAt_ = at;
    // The shape version starts at 1 and this at 0, so the first worldShape call places the shape.
    placedShape_ = shapeVersion_;
}

std::optional<RaycastHit> Collider::raycast(const Ray& ray, float maxDistance) const {
    auto hit = castRay(worldShape(), ray.origin, normalized(ray.direction), maxDistance);
    if (!hit) return std::nullopt;
    return RaycastHit{const_cast<Collider*>(this), hit->point, hit->normal, hit->distance};
}

void Collider::describe(Fields& f) {
    f("isTrigger", trigger_);
    f("center", center_);
    f("bounciness", material_.bounciness);
    f("friction", material_.friction);
    f("bounceCombine", material_.bounceCombine);
    f("frictionCombine", material_.frictionCombine);
    // The visitor may write the members directly, past the setters. Derived classes pass their own
    // fields before calling this, so the version rises after the last of them.
    shapeChanged();
}

void Collider::onEnable() {
    shapeChanged();
    // With no current system, or one for another world, the collider stays unlisted.
    if (auto* system = PhysicsSystem::current(); system && &system->world() == &world()) system->add(*this);
}

void Collider::onDisable() {
    if (system_) system_->remove(*this);
}

void BoxCollider::setSize(const Vec3& size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider::describe(Fields& f) {
    f("size", size_);
    Collider::describe(f);
}

WorldShape BoxCollider::place(const Mat4& m) const {
    Vec3 axes[3], lengths;
    frame(m, axes, lengths);
    // The centre goes through the full matrix, shear included. A size of 2 on an axis of length 3
    // gives a half-size of 3.
    return WorldShape::box(Vec3(m * Vec4(center(), 1)), axes, glm::abs(size_) * lengths * 0.5f);
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void SphereCollider::describe(Fields& f) {
    f("radius", radius_);
    Collider::describe(f);
}

WorldShape SphereCollider::place(const Mat4& m) const {
    Vec3 axes[3], lengths;
    frame(m, axes, lengths);
    float scale = std::max({lengths.x, lengths.y, lengths.z});
    return WorldShape::sphere(Vec3(m * Vec4(center(), 1)), std::fabs(radius_) * scale);
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}
void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}
void CapsuleCollider::setDirection(CapsuleDirection direction) {
    direction_ = direction;
    shapeChanged();
}

void CapsuleCollider::describe(Fields& f) {
    f("radius", radius_);
    f("height", height_);
    f("direction", direction_);
    Collider::describe(f);
}

WorldShape CapsuleCollider::place(const Mat4& m) const {
    Vec3 axes[3], lengths;
    frame(m, axes, lengths);
    // Serves as an index into axes and lengths, so the enumerators must stay in the order X, Y, Z.
    int along = static_cast<int>(direction_);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != along) across = std::max(across, lengths[i]);
    float radius = std::fabs(radius_) * across;
    // Radius 0.5 and height 2 along Y under scale (1, 3, 2) give radius 1, half-height 3 and
    // half-segment 2. A height below the diameter is raised to it, leaving a segment of zero: a
    // sphere.
    float halfHeight = std::max(std::fabs(height_) * lengths[along] * 0.5f, radius);
    return WorldShape::capsule(Vec3(m * Vec4(center(), 1)), axes[along], halfHeight - radius, radius);
}

} // namespace mq
