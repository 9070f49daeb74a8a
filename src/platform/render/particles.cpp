/*
 * Simulates and draws particles on the CPU. Enabling a system arms a flag, and the next simulate
 * call turns it into play; while playing, each step adds the owed and burst particles through emit
 * and spawn. Live particles keep moving and ageing after playing ends, until their lifetime is
 * over. build and worldBounds read the same list, so they show the state left by the last step.
 * Positions are kept in world or object space according to worldSpace, and spawning, gravity and
 * drawing must agree on it: switching it while particles live reinterprets their stored positions.
 */
#include "platform/render/particles.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace mq {

namespace {
constexpr float kGravity = 9.81f;

// Bands of equal height on a sphere have equal area, so a uniform z and a uniform angle spread the
// directions evenly. With z = 0.6 the ring's radius s is 0.8; the max keeps a rounding error below
// zero out of the root.
Vec3 randomUnit(Random& r) {
    // Uniform on the sphere: height and angle.
    float z = r.range(-1.f, 1.f), a = r.range(0.f, 2 * kPi);
    float s = std::sqrt(std::max(0.f, 1 - z * z));
    return {s * std::cos(a), s * std::sin(a), z};
}
} // namespace

void ParticleSystem::onCreate() {
    if (!material) material = defaultBillboardMaterial();
    castShadows = false;
}

void ParticleSystem::onEnable() {
    BillboardRenderer::onEnable();
    // Decided at the next step, so that fields set just after addComponent count.
    autoPlayPending_ = true;
}

void ParticleSystem::play() {
    autoPlayPending_ = false;
    if (!playing_) {
        time_ = 0;
        emitOwed_ = 0;
        seeded_ = false;
    }
    playing_ = true;
    // simulate fires bursts strictly later than the previous clock value, so those at time 0 have
    // to go out here or the first cycle would miss them.
    for (auto& b : bursts)
        if (b.time <= 0) emit(b.count);
}

void ParticleSystem::stop(bool clearAlive) {
    playing_ = false;
    if (clearAlive) particles_.clear();
}

void ParticleSystem::emit(int n) {
    // Stops quietly at maxParticles; what did not fit is not made up for later.
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) spawn();
}

void ParticleSystem::spawn() {
    // Seeded at the first particle of a play, so that a seed set after play() still counts.
    if (!seeded_) {
        random_.setSeed(seed);
        seeded_ = true;
    }
    Vec3 local(0), dir(0, 0, 1);
    switch (shape) {
    case Shape::Point:
        dir = randomUnit(random_);
        break;
    case Shape::Sphere:
        dir = randomUnit(random_);
        // The cube root evens the density through the volume: half of the particles then lie
        // within 0.79 of the radius instead of within half of it.
        local = dir * radius * std::cbrt(random_.value());
        break;
    case Shape::Cone: {
        float spread = random_.range(0.f, angle) * kDeg2Rad, turn = random_.range(0.f, 2 * kPi);
        dir = Vec3(std::sin(spread) * std::cos(turn), std::sin(spread) * std::sin(turn), std::cos(spread));
        float r = radius * std::sqrt(random_.value());
        // Place and direction share one turn, so particles lean outward from the axis instead of
        // crossing it.
        local = Vec3(std::cos(turn) * r, std::sin(turn) * r, 0);
        break;
    }
    case Shape::Box:
        local = Vec3(random_.range(-0.5f, 0.5f), random_.range(-0.5f, 0.5f), random_.range(-0.5f, 0.5f)) * boxSize;
        dir = Vec3(0, 0, 1);
        break;
    }
    Particle p;
    // The floor keeps build's division by the lifetime away from zero.
    p.lifetime = std::max(random_.range(lifetime.x, lifetime.y), 1e-3f);
    float v = random_.range(speed.x, speed.y);
    p.size = random_.range(startSize.x, startSize.y);
    p.rotation = random_.range(startRotation.x, startRotation.y);
    p.age = 0;
    p.colour = startColour;
    if (worldSpace) {
        p.position = object().transformPoint(local);
        p.velocity = object().rotation() * dir * v;
    } else {
        p.position = local;
        p.velocity = dir * v;
    }
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        if (playOnEnable && !playing_) play();
    }
    if (dt <= 0) return;
    if (playing_) {
        float before = time_;
        time_ += dt;
        // The fraction carries over between steps: at rate 10 and 60 steps a second about 0.17 is
        // owed per step, so roughly every sixth step emits one.
        emitOwed_ += rate * dt;
        int n = static_cast<int>(emitOwed_);
        emitOwed_ -= float(n);
        emit(n);
        for (auto& b : bursts)
            if (b.time > before && b.time <= time_) emit(b.count);
        if (time_ >= duration) {
            if (loop) {
                // With duration 1, a clock at 1.05 wraps to 0.05, and bursts up to 0.05 fire now
                // as part of the new cycle.
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
                for (auto& b : bursts)
                    if (b.time <= time_) emit(b.count);
            } else {
                playing_ = false;
            }
        }
    }
    Vec3 fall(0, -gravity * kGravity * dt, 0);
    // Gravity points down in the world, so for particles kept in object space it is turned into
    // that space first.
    if (!worldSpace) fall = object().inverseTransformDirection(fall);
    // A drag of 2 over 0.1 s keeps 0.8 of the speed; without the clamp a long step would turn the
    // velocity round.
    float keep = std::max(0.f, 1 - drag * dt);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + fall) * keep;
        p.position += p.velocity * dt;
        p.rotation += rotationSpeed * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::describe(Fields& f) {
    f("duration", duration);
    f("loop", loop);
    f("playOnEnable", playOnEnable);
    f("maxParticles", maxParticles);
    f("seed", seed);
    f("worldSpace", worldSpace);
    f("gravity", gravity);
    f("drag", drag);
    f("lifetime", lifetime);
    f("speed", speed);
    f("startSize", startSize);
    f("startRotation", startRotation);
    f("startColour", startColour);
    f("rate", rate);
    f("shape", shape);
    f("angle", angle);
    f("radius", radius);
    f("boxSize", boxSize);
    f("startSizeOverLife", sizeOverLife.start);
    f("endSizeOverLife", sizeOverLife.end);
    if (colourOverLife.keys.size() == 2) {
        f("startColourOverLife", colourOverLife.keys.front().colour);
        f("endColourOverLife", colourOverLife.keys.back().colour);
    }
    f("rotationSpeed", rotationSpeed);
}

void ParticleSystem::update() { simulate(world().clock().deltaTime()); }

void ParticleSystem::build(BillboardBatch& batch) const {
    for (auto& p : particles_) {
        float t = p.age / p.lifetime;
        Vec3 at = worldSpace ? p.position : object().transformPoint(p.position);
        batch.quad(at, p.size * sizeOverLife.evaluate(t) * 0.5f, p.colour * colourOverLife.evaluate(t), p.rotation);
    }
}

Bounds ParticleSystem::worldBounds() const {
    Bounds b;
    float grow = startSize.y * std::max(sizeOverLife.start, sizeOverLife.end);
    for (auto& p : particles_) b.add(worldSpace ? p.position : object().transformPoint(p.position));
    if (!b.empty()) b.min -= Vec3(grow), b.max += Vec3(grow);
    return b;
}

} // namespace mq
