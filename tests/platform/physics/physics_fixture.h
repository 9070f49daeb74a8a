#pragma once
// A world with physics, objects with colliders, and a listener that writes down what it hears.

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

#include <string>
#include <vector>

namespace mq::test {

/// Writes "enter stump", "exit stump" ... into a shared log.
struct Recorder : Component, PhysicsListener {
    std::vector<std::string>* log = nullptr;
    explicit Recorder(std::vector<std::string>& to) : log(&to) {}
    void onTriggerEnter(Collider& other) override { log->push_back("enter " + other.object().name()); }
    void onTriggerStay(Collider& other) override { log->push_back("stay " + other.object().name()); }
    void onTriggerExit(Collider& other) override { log->push_back("exit " + other.object().name()); }
    void onCollisionEnter(const Collision& c) override { log->push_back("hit " + c.collider->object().name()); }
    void onCollisionExit(const Collision& c) override { log->push_back("leave " + c.collider->object().name()); }
};

/// Puts its object at the next point of a path every fixed step, as the delivery does.
struct PathFollower : Component {
    std::vector<Vec3> path;
    std::size_t next = 0;
    void fixedUpdate() override {
        if (next < path.size()) object().setPosition(path[next++]);
    }
    bool done() const { return next >= path.size(); }
};

struct PhysicsWorld {
    World world;
    PhysicsSystem physics{world};

    Object& box(std::string name, const Vec3& at, const Vec3& size, bool trigger = false) {
        Object& o = world.create(std::move(name));
        o.setPosition(at);
        auto& c = o.addComponent<BoxCollider>();
        c.setSize(size);
        c.setTrigger(trigger);
        return o;
    }
    Object& sphere(std::string name, const Vec3& at, float radius, bool trigger = false) {
        Object& o = world.create(std::move(name));
        o.setPosition(at);
        auto& c = o.addComponent<SphereCollider>();
        c.setRadius(radius);
        c.setTrigger(trigger);
        return o;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.frame(Clock::kFixedStep);
    }
};

} // namespace mq::test
