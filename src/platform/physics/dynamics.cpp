#include "platform/physics/dynamics.h"

#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <unordered_map>

namespace mq {

namespace {

/// Bullet rounds a box's edges by its margin; thin boxes (a stump is 3 cm) need a small one.
constexpr float kMaxBoxMargin = 0.01f;
constexpr float kBoxMarginFraction = 0.2f;
/// Metres: a contact point farther apart than this is only near, not touching.
constexpr float kTouching = 0.01f;
/// Speeds (m/s and rad/s) under which a body may fall asleep after Bullet's two seconds.
constexpr float kSleepLinear = 0.1f, kSleepAngular = 0.1f;
/// Inertia of a body with no solid shape, per kilogram: that of a 10 cm ball.
constexpr float kShapelessInertia = 0.004f;
/// Bullet's contacts are discrete: a body moves at most this fraction of its thinnest
/// half-size in one Bullet step, so a falling ball never sinks into the ground and a hit
/// one does not pass through the boards...
constexpr float kSubstepReach = 0.5f;
/// ...in at most this many Bullet steps per fixed step.
constexpr int kMaxSubsteps = 16;
/// Relative difference under which two sizes of a shape are the same (scales drift with rotation).
constexpr float kSameSize = 1e-4f;

btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat quat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

/// A proper rotation and origin for a shape: a mirrored box turns its first axis round
/// (the box does not notice); a capsule's own axis is Bullet's y.
btTransform placeOf(const WorldShape& s) {
    Vec3 x = axis::right, y = axis::up, z = axis::forward;
    if (s.kind == ShapeKind::Box) {
        x = s.axes[0];
        y = s.axes[1];
        z = s.axes[2];
        if (glm::dot(glm::cross(x, y), z) < 0) x = -x;
    } else if (s.kind == ShapeKind::Capsule) {
        y = s.axes[1];
        x = normalized(glm::cross(y, std::fabs(y.x) < 0.9f ? axis::right : axis::up));
        z = glm::cross(x, y);
    }
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, bt(s.centre));
}

Vec4 sizeOf(const WorldShape& s) {
    switch (s.kind) {
    case ShapeKind::Box:
        return {0, s.half};
    case ShapeKind::Sphere:
        return {1, s.radius, 0, 0};
    case ShapeKind::Capsule:
        break;
    }
    return {2, s.radius, s.halfSegment, 0};
}

bool sameSize(const Vec4& a, const Vec4& b) {
    for (int i = 0; i < 4; ++i)
        if (std::fabs(a[i] - b[i]) > kSameSize * std::max(1.f, std::fabs(a[i]))) return false;
    return true;
}

std::unique_ptr<btCollisionShape> makeShape(const WorldShape& s) {
    switch (s.kind) {
    case ShapeKind::Box: {
        auto box = std::make_unique<btBoxShape>(bt(s.half));
        box->setMargin(std::min(kMaxBoxMargin, kBoxMarginFraction * std::min({s.half.x, s.half.y, s.half.z})));
        return box;
    }
    case ShapeKind::Sphere:
        return std::make_unique<btSphereShape>(s.radius);
    case ShapeKind::Capsule:
        break;
    }
    return std::make_unique<btCapsuleShape>(s.radius, 2 * s.halfSegment);
}

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool placedAtNumbers(const WorldShape& s) { return finite(s.lower) && finite(s.upper); }

float combine(float a, float b, MaterialCombine ra, MaterialCombine rb) {
    switch (std::max(ra, rb)) {
    case MaterialCombine::Average:
        return (a + b) / 2;
    case MaterialCombine::Minimum:
        return std::min(a, b);
    case MaterialCombine::Multiply:
        return a * b;
    case MaterialCombine::Maximum:
        break;
    }
    return std::max(a, b);
}

/// What a Bullet object stands for: one static collider, or a body with its colliders.
struct Entry {
    std::vector<Collider*> colliders;
    Rigidbody* body = nullptr;
    Collider* colliderAt(int index) const {
        if (colliders.size() == 1) return colliders.front();
        return index >= 0 && index < static_cast<int>(colliders.size()) ? colliders[index] : nullptr;
    }
};

Entry* entryOf(const btCollisionObject* o) { return static_cast<Entry*>(o->getUserPointer()); }

// Bounciness and friction of a contact follow the two colliders' materials.
bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    Collider* a = entryOf(w0->getCollisionObject())->colliderAt(index0);
    Collider* b = entryOf(w1->getCollisionObject())->colliderAt(index1);
    if (!a || !b) return false;
    const PhysicsMaterial &ma = a->material(), &mb = b->material();
    cp.m_combinedRestitution = combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine);
    cp.m_combinedFriction = combine(ma.friction, mb.friction, ma.frictionCombine, mb.frictionCombine);
    return true;
}

/// Only colliders on layers that meet come into contact, and never two static ones.
struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // Between two colliders without a body nothing moves, and no contact is wanted.
        if (a->isStaticObject() && b->isStaticObject()) return false;
        return Layers::collide(a->getUserIndex(), b->getUserIndex());
    }
};

} // namespace

struct Dynamics::Impl {
    struct StaticEntry : Entry {
        Ref<Collider> ref;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> object;
        Vec4 size{-1};
        std::uint64_t placedAt = 0;
        bool seen = false;
    };
    struct BodyEntry : Entry {
        Ref<Rigidbody> ref;
        std::unique_ptr<btCompoundShape> compound;
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        std::vector<Vec4> sizes;
        std::unique_ptr<btRigidBody> rigid;
        bool kinematic = false, seen = false, direct = false;
        float mass = 0;
        /// Half the thinnest size of its shapes, in metres.
        float thinnest = 0;
        Vec3 velocityBefore{0};
    };

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerFilter filter;

    // In the order they were made, so that Bullet sees the same world in every run.
    std::vector<std::unique_ptr<StaticEntry>> statics;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const Collider*, StaticEntry*> staticOf;
    std::unordered_map<const Rigidbody*, BodyEntry*> bodyOf;
    /// Lifetime::endedLives() when the entries of dead components were last dropped.
    std::uint64_t droppedAt = ~std::uint64_t{0};

    Impl() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Overlaps are undone by moving the bodies apart, never by pushing them apart: a
        // push would add to the bounce.
        world.getSolverInfo().m_splitImpulse = true;
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = std::numeric_limits<float>::max();
        gContactAddedCallback = combineMaterials;
    }
    ~Impl() {
        for (auto& s : statics) world.removeCollisionObject(s->object.get());
        for (auto& b : bodies) world.removeRigidBody(b->rigid.get());
    }

    void syncStatic(Collider& c) {
        auto& slot = staticOf[&c];
        if (!slot) {
            statics.push_back(std::make_unique<StaticEntry>());
            slot = statics.back().get();
            slot->ref = &c;
            slot->colliders = {&c};
        }
        StaticEntry& e = *slot;
        e.seen = true;
        const WorldShape& shape = c.worldShape();
        Vec4 size = sizeOf(shape);
        if (!e.object || !sameSize(size, e.size)) {
            if (e.object) world.removeCollisionObject(e.object.get());
            e.shape = makeShape(shape);
            e.object = std::make_unique<btCollisionObject>();
            e.object->setCollisionShape(e.shape.get());
            e.object->setUserPointer(static_cast<Entry*>(&e));
            e.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                        btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
            e.object->setUserIndex(c.layer());
            e.object->setWorldTransform(placeOf(shape));
            world.addCollisionObject(e.object.get());
            e.size = size;
            e.placedAt = c.object().placementVersion();
        } else if (e.placedAt != c.object().placementVersion()) {
            e.object->setWorldTransform(placeOf(shape));
            world.updateSingleAabb(e.object.get());
            e.placedAt = c.object().placementVersion();
        }
        e.object->setUserIndex(c.layer());
    }

    btTransform frameOf(const Rigidbody& b) const {
        return btTransform(bt(b.object().rotation()), bt(b.object().position()));
    }

    void rebuildBody(BodyEntry& e, Rigidbody& b, const std::vector<Collider*>& solids) {
        if (e.rigid) world.removeRigidBody(e.rigid.get());
        e.colliders = solids;
        e.shapes.clear();
        e.sizes.clear();
        e.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solids.size()));
        btTransform toBody = frameOf(b).inverse();
        for (Collider* c : solids) {
            const WorldShape& shape = c->worldShape();
            e.shapes.push_back(makeShape(shape));
            e.sizes.push_back(sizeOf(shape));
            e.compound->addChildShape(toBody * placeOf(shape), e.shapes.back().get());
        }
        // A lone sphere at the body's origin (the ball) needs no compound around it.
        e.direct = solids.size() == 1 && solids[0]->worldShape().kind == ShapeKind::Sphere &&
                   distance(solids[0]->worldShape().centre, b.object().position()) < kEpsilon;
        btCollisionShape* root = e.direct ? e.shapes[0].get() : e.compound.get();
        e.kinematic = b.isKinematic();
        e.mass = b.mass();
        btScalar mass = e.kinematic ? 0 : b.mass();
        btVector3 inertia(0, 0, 0);
        if (!e.kinematic) {
            if (solids.empty())
                inertia = btVector3(1, 1, 1) * (kShapelessInertia * mass);
            else
                root->calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, root, inertia);
        info.m_startWorldTransform = frameOf(b);
        info.m_linearSleepingThreshold = kSleepLinear;
        info.m_angularSleepingThreshold = kSleepAngular;
        e.rigid = std::make_unique<btRigidBody>(info);
        e.rigid->setUserPointer(static_cast<Entry*>(&e));
        e.rigid->setUserIndex(b.object().layer());
        int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        if (e.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        e.rigid->setCollisionFlags(flags);
        e.rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
        if (e.kinematic) e.rigid->setActivationState(DISABLE_DEACTIVATION);
        e.thinnest = std::numeric_limits<float>::max();
        for (Collider* c : solids) {
            const WorldShape& s = c->worldShape();
            e.thinnest =
                std::min(e.thinnest, s.kind == ShapeKind::Box ? std::min({s.half.x, s.half.y, s.half.z}) : s.radius);
        }
        world.addRigidBody(e.rigid.get());
        b.placedVersion_ = b.object().placementVersion();
    }

    void syncBody(Rigidbody& b, const std::vector<Collider*>& solids, float dt) {
        auto& slot = bodyOf[&b];
        if (!slot) {
            bodies.push_back(std::make_unique<BodyEntry>());
            slot = bodies.back().get();
            slot->ref = &b;
            slot->body = &b;
        }
        BodyEntry& e = *slot;
        e.seen = true;
        bool rebuild =
            !e.rigid || e.colliders != solids || e.kinematic != b.isKinematic() || (!e.kinematic && e.mass != b.mass());
        for (std::size_t i = 0; !rebuild && i < solids.size(); ++i)
            rebuild = !sameSize(sizeOf(solids[i]->worldShape()), e.sizes[i]);
        if (rebuild) {
            rebuildBody(e, b, solids);
        } else if (!e.direct) {
            // Colliders on child objects may move with an animation.
            btTransform toBody = frameOf(b).inverse();
            for (std::size_t i = 0; i < solids.size(); ++i)
                e.compound->updateChildTransform(static_cast<int>(i), toBody * placeOf(solids[i]->worldShape()),
                                                 i + 1 == solids.size());
        }
        btRigidBody& r = *e.rigid;
        r.setUserIndex(b.object().layer());
        if (e.kinematic) {
            // Bullet finds the velocity of the move from the last place to this one; a jump has none.
            r.setWorldTransform(frameOf(b));
            if (b.teleported_) r.setInterpolationWorldTransform(frameOf(b));
            return;
        }
        if (b.object().placementVersion() != b.placedVersion_) {
            // Moved by game code: the body jumps there, awake.
            b.sleeping_ = false;
            r.setWorldTransform(frameOf(b));
            r.setInterpolationWorldTransform(frameOf(b));
            world.updateSingleAabb(&r);
        }
        // A non-number from game code would spread through Bullet: the body is stopped instead.
        if (!finite(b.velocity_) || !finite(b.pendingAcceleration_)) b.velocity_ = b.pendingAcceleration_ = Vec3(0);
        if (!finite(b.angularVelocity_)) b.angularVelocity_ = Vec3(0);
        // Forces owed, then drag; gravity is Bullet's, per body.
        b.velocity_ += b.pendingAcceleration_ * dt;
        b.pendingAcceleration_ = Vec3(0);
        b.velocity_ *= std::max(0.f, 1 - b.drag_ * dt);
        b.angularVelocity_ *= std::max(0.f, 1 - b.angularDrag_ * dt);
        Freeze f = b.constraints_;
        r.setLinearFactor(btVector3(frozen(f, Freeze::PositionX) ? 0 : 1, frozen(f, Freeze::PositionY) ? 0 : 1,
                                    frozen(f, Freeze::PositionZ) ? 0 : 1));
        r.setAngularFactor(btVector3(frozen(f, Freeze::RotationX) ? 0 : 1, frozen(f, Freeze::RotationY) ? 0 : 1,
                                     frozen(f, Freeze::RotationZ) ? 0 : 1));
        r.setGravity(b.useGravity_ ? bt(Physics::gravity()) : btVector3(0, 0, 0));
        if (b.sleeping_) {
            r.setLinearVelocity(btVector3(0, 0, 0));
            r.setAngularVelocity(btVector3(0, 0, 0));
            r.setActivationState(ISLAND_SLEEPING);
        } else {
            if (!r.isActive()) r.activate(true);
            r.setLinearVelocity(bt(b.velocity_));
            r.setAngularVelocity(bt(b.angularVelocity_));
        }
        e.velocityBefore = b.velocity_;
    }

    void writeBack() {
        for (auto& e : bodies) {
            Rigidbody* b = e->ref.get();
            if (!b || e->kinematic) continue;
            btRigidBody& r = *e->rigid;
            b->sleeping_ = !r.isActive();
            b->velocity_ = vec(r.getLinearVelocity());
            b->angularVelocity_ = vec(r.getAngularVelocity());
            if (b->sleeping_) continue;
            const btTransform& t = r.getWorldTransform();
            b->object().setPosition(vec(t.getOrigin()));
            b->object().setRotation(quat(t.getRotation()));
            b->placedVersion_ = b->object().placementVersion();
        }
    }

    Vec3 velocityOf(const Entry& e) const {
        if (!e.body) return Vec3(0);
        auto* be = static_cast<const BodyEntry*>(&e);
        return be->kinematic ? e.body->velocity() : be->velocityBefore;
    }

    /// Adds the pairs touching in the last Bullet step; a bounce may begin and end within one fixed step.
    void collectContacts(std::vector<ContactPair>& out) {
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            Entry* ea = entryOf(manifold->getBody0());
            Entry* eb = entryOf(manifold->getBody1());
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                if (point.getDistance() > kTouching) continue;
                Collider* a = ea->colliderAt(point.m_index0);
                Collider* b = eb->colliderAt(point.m_index1);
                if (!a || !b) continue;
                auto it = std::find_if(out.begin(), out.end(), [&](auto& c) { return c.a == a && c.b == b; });
                if (it == out.end()) {
                    out.push_back({a, b, ea->body, eb->body, velocityOf(*ea), velocityOf(*eb), {}});
                    it = out.end() - 1;
                } else if (it->pointsFrom != m) {
                    continue; // the first Bullet step that found the pair tells where it touched
                }
                it->pointsFrom = m;
                Vec3 at = (vec(point.getPositionWorldOnA()) + vec(point.getPositionWorldOnB())) * 0.5f;
                it->points.push_back({at, vec(point.m_normalWorldOnB), point.getDistance()});
            }
        }
    }

    /// Takes the entries that `drop` picks out of Bullet and out of the index.
    template <class E, class Map, class Pred>
    void dropIf(std::vector<std::unique_ptr<E>>& entries, Map& index, Pred drop) {
        std::erase_if(entries, [&](std::unique_ptr<E>& e) {
            if (!drop(*e)) return false;
            if constexpr (std::is_same_v<E, BodyEntry>) {
                if (e->rigid) world.removeRigidBody(e->rigid.get());
            } else {
                if (e->object) world.removeCollisionObject(e->object.get());
            }
            std::erase_if(index, [&](auto& kv) { return kv.second == e.get(); });
            return true;
        });
    }
    template <class E, class Map>
    void dropUnseen(std::vector<std::unique_ptr<E>>& entries, Map& index) {
        dropIf(entries, index, [](const E& e) { return !e.seen; });
    }
    /// Entries are found by address, and a component made after one was destroyed may get its
    /// address: the entries of destroyed components go before any lookup could find them.
    void dropDestroyed() {
        // Nothing has died since the last look: every entry's handle is as full as it was.
        const std::uint64_t ended = Lifetime::endedLives();
        if (ended == droppedAt) return;
        droppedAt = ended;
        dropIf(statics, staticOf, [](const StaticEntry& e) { return !e.ref; });
        dropIf(bodies, bodyOf, [](const BodyEntry& e) { return !e.ref; });
    }
};

Dynamics::Dynamics() : impl_(std::make_unique<Impl>()) {}
Dynamics::~Dynamics() = default;

void Dynamics::sync(const std::vector<Collider*>& colliders, const std::vector<Rigidbody*>& bodies, float dt) {
    Impl& d = *impl_;
    d.dropDestroyed();
    // Without a dynamic body nothing can collide: the static world waits until one comes.
    active_ = std::any_of(bodies.begin(), bodies.end(), [](Rigidbody* b) { return !b->isKinematic(); });
    if (!active_) {
        contacts_.clear();
        return;
    }
    for (auto& s : d.statics) s->seen = false;
    for (auto& b : d.bodies) b->seen = false;
    std::vector<std::vector<Collider*>> solids(bodies.size());
    for (Collider* c : colliders) {
        // A shape placed at a non-number (a fault in game code) would corrupt Bullet's tree: it stays out.
        if (c->isTrigger() || !placedAtNumbers(c->worldShape())) continue;
        Rigidbody* body = c->attachedRigidbody();
        if (!body) {
            d.syncStatic(*c);
            continue;
        }
        auto at = std::find(bodies.begin(), bodies.end(), body);
        if (at != bodies.end()) solids[at - bodies.begin()].push_back(c);
    }
    for (std::size_t i = 0; i < bodies.size(); ++i)
        if (finite(bodies[i]->object().position())) d.syncBody(*bodies[i], solids[i], dt);
    d.dropUnseen(d.statics, d.staticOf);
    d.dropUnseen(d.bodies, d.bodyOf);
}

void Dynamics::step(float dt) {
    if (!active_) return;
    int substeps = 1;
    for (auto& e : impl_->bodies)
        if (!e->kinematic && e->ref && !e->colliders.empty()) {
            float reach = std::ceil(magnitude(e->ref->velocity()) * dt / (kSubstepReach * e->thinnest));
            if (reach > substeps) substeps = reach < kMaxSubsteps ? static_cast<int>(reach) : kMaxSubsteps;
        }
    contacts_.clear();
    for (int i = 0; i < substeps; ++i) {
        impl_->world.stepSimulation(dt / substeps, 0, dt / substeps);
        for (auto& c : contacts_) c.pointsFrom = -1;
        impl_->collectContacts(contacts_);
    }
    impl_->writeBack();
}

} // namespace mq
