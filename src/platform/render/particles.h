#pragma once
// Particle systems: points emitted from a shape, each living a while, falling with
// gravity and changing size and colour over its life. Simulation runs in update,
// drawn or not, and its random numbers come from its own generator seeded by `seed`,
// so that the same seed gives the same particles and the game's own random draws
// are untouched.

#include "platform/core/enum.h"
#include "platform/core/random.h"
#include "platform/render/billboards.h"

#include <vector>

namespace mq {

class ParticleSystem : public BillboardRenderer {
public:
    MQ_NESTED_ENUM(Shape, Point, Sphere, Cone, Box)

    // Main.
    /// Seconds of one cycle of emission.
    float duration = 1;
    bool loop = true;
    /// Starts playing at the first step after the system is enabled.
    bool playOnEnable = true;
    int maxParticles = 400;
    std::uint64_t seed = 1;
    /// Particles move in the world, or stay relative to this object.
    bool worldSpace = true;
    /// A multiple of the world's gravity (9.81 m/s^2 down).
    float gravity = 0;
    /// Fraction of speed lost per second.
    float drag = 0;

    // Start values, each a range drawn per particle.
    Vec2 lifetime{1, 1}, speed{1, 2}, startSize{0.1f, 0.2f}, startRotation{0, 0};
    Vec4 startColour{1};

    // Emission.
    /// Particles per second while playing.
    float rate = 10;
    struct Burst {
        float time = 0;
        int count = 10;
    };
    std::vector<Burst> bursts;

    // Shape: cone (along the object's +z, angle in degrees), sphere, box (size), point.
    Shape shape = Shape::Cone;
    float angle = 25, radius = 0.1f;
    Vec3 boxSize{1};

    // Over the life of a particle.
    WidthCurve sizeOverLife{1, 1};
    Gradient colourOverLife;
    /// Degrees per second.
    float rotationSpeed = 0;

    void play();
    /// Stops emitting; particles alive live on unless clear is asked.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    /// Emits n particles at once.
    void emit(int n);
    bool isPlaying() const { return playing_; }
    /// Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Advances the simulation (update does this with the scaled frame time).
    void simulate(float seconds);

    void onCreate() override;
    void onEnable() override;
    void update() override;
    void describe(Fields& f) override;
    void build(BillboardBatch& batch) const override;
    Bounds worldBounds() const override;

    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, rotation;
        Vec4 colour;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void spawn();

    std::vector<Particle> particles_;
    Random random_;
    float time_ = 0, emitOwed_ = 0;
    bool playing_ = false, seeded_ = false, autoPlayPending_ = false;
};

} // namespace mq
