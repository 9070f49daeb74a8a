#pragma once
// The physics of one world, stepped in the physicsStep phase of every fixed step
// (0.02 s). A step, in order:
//   1. bodies take their movePosition targets; kinematic bodies learn their velocity;
//   2. dynamic bodies move (gravity, forces, drag, contacts, bounces);
//   3. every body's colliders are swept from where they were at the last step to where
//      they are now, against the colliders they can trigger; enter and exit come in
//      order along the sweep, so a ball moving 0.61 m in a step meets a stump 3 cm wide;
//   4. listeners hear of triggers, then of contacts;
//   5. where every collider stands is kept for the next sweep.
// A move longer than kTeleportDistance in one step is a jump, not a sweep (parking the
// ball out of sight must not cross the field). Interpolated bodies are drawn between
// their last two steps: placed so in the late phase, and put back at the end of the frame.
//
// Make one after the world, for as long as the world lives: `PhysicsSystem physics(world);`

#include "platform/core/world.h"
#include "platform/physics/layers.h"
#include "platform/physics/shapes.h"

#include <memory>
#include <vector>

namespace mq {

class Collider;
class Rigidbody;
class Dynamics;

class PhysicsSystem final : public System {
public:
    /// Metres in one step beyond which a body jumped rather than moved.
    static constexpr float kTeleportDistance = 5;

    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The system of the running world, or null when there is none.
    static PhysicsSystem* current();
    World& world() const { return world_; }
    /// The enabled colliders on active objects, in the order they were enabled.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    /// Lists, in the order of colliders(), every collider whose bounds may meet these: all
    /// that do, and a few that do not. The static colliders are found by the cells of a grid
    /// over the ground, the rest are all listed. False (and nothing listed) for bounds that
    /// are not finite.
    bool collidersNear(const Vec3& lower, const Vec3& upper, std::vector<Collider*>& out);

    void physicsStep() override;
    void late() override;
    void endOfFrame() override;

private:
    friend class Collider;
    friend class Rigidbody;

    struct TriggerPair {
        Ref<Collider> a, b;
        bool inside = false, seen = false;
    };
    enum class TriggerPhase { Enter, Stay, Exit };
    struct TriggerEvent {
        Ref<Collider> a, b;
        TriggerPhase phase;
        float at;
    };
    struct ContactRecord {
        Ref<Collider> a, b;
    };
    struct Mover {
        Collider* collider;
        /// The body that carries the collider when it is enabled (Collider::carrier).
        Rigidbody* carrier;
        /// The enabled body that moves it this step, or null.
        Rigidbody* body = nullptr;
        /// The layers this one meets (for a carried one, each step), and its own layer's bit.
        LayerMask meets = 0, layerBit = 0;
        bool trigger = false;
        /// For a carried one: whether the collider was in contact with anything after the last step.
        bool paired = false;
        /// A static collider under no late placement: its place is watched rather than read
        /// each step (Object::watchPlacement). `moved`: it has moved since its shape was read.
        bool watched = false, moved = false;
        /// For a body: the bounds of its sweep through the step. For a watched one: its bounds.
        Vec3 lower{0}, upper{0};
        /// A watched one's place among the watched ones, in order (Grid's colliders go by it).
        std::size_t ordinal = 0;
    };

    void add(Collider& c);
    void remove(Collider& c);
    void add(Rigidbody& b);
    void remove(Rigidbody& b);

    void takeMoves();
    /// Lists the colliders again after a change of structure; else marks the watched ones that moved.
    void refreshMovers();
    /// Reads a watched collider's shape and watches its place again.
    void readWatched(std::size_t index);
    bool isPaired(const Collider* c) const;
    void sweepTriggers();
    static const WorldShape& startOf(const Mover& x);
    void sweepPair(const Mover& mover, const Mover& other, std::vector<TriggerEvent>& events);
    void dispatchTriggers(const std::vector<TriggerEvent>& events);
    void dispatchContacts();
    void rememberPlaces();
    TriggerPair* findPair(const Collider* a, const Collider* b);

    World& world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<TriggerPair> pairs_;
    std::vector<Mover> movers_;
    /// The composition version (World::compositionVersion) at which movers_ listed the colliders
    /// and their carriers, and whether a collider has come or gone since.
    std::uint64_t moversAt_ = 0;
    bool moversStale_ = true;
    /// Indices into movers_: the triggers; the colliders that a body carries or may carry;
    /// the static ones read each step (under a late placement); the watched ones whose
    /// shape was read since the last step ended, so that their step shape is due.
    std::vector<std::size_t> triggers_, carried_, checked_, unsynced_;
    /// Watched movers that a move has reached since the last step ended.
    std::vector<std::size_t> moved_;
    /// For a set of layers that a carried trigger meets: the movers on those layers, in order.
    /// Listed again with the movers.
    struct Meeting {
        LayerMask meets;
        std::vector<std::size_t> movers;
    };
    std::vector<Meeting> meetings_;
    const std::vector<std::size_t>& moversMeeting(LayerMask meets);
    /// The watched movers by their object, to find those that a move reaches.
    std::vector<std::pair<const Object*, std::size_t>> watchedBy_;
    /// The watched movers filed by square cells of the ground (x, z), for the casts and the
    /// sweeps, by their ordinal: those of cell k are cellItems[cellStart[k] .. cellStart[k + 1]),
    /// in order. Filed again when the watched colliders are others, or too many have strayed.
    struct Grid {
        float originX = 0, originZ = 0, cell = 1;
        int columns = 0, rows = 0;
        std::vector<std::uint32_t> cellStart, cellItems;
        /// The colliders filed, by ordinal.
        std::vector<const Collider*> watched;
        /// Those too wide for the cells, and those that left their cells.
        std::vector<std::size_t> wide, strays;
        std::vector<bool> stray;
        /// The bounds under which each was filed.
        std::vector<std::pair<Vec3, Vec3>> filed;
        /// While filing: the cells of each filed one, and the next free place in each cell.
        struct Span {
            std::uint32_t watched;
            int c0, c1, r0, r1;
        };
        std::vector<Span> spans;
        std::vector<std::uint32_t> next;
    };
    void fileGrid();
    /// The columns and rows of the cells that these bounds cover.
    void cellsOf(const Vec3& lower, const Vec3& upper, int& c0, int& c1, int& r0, int& r1) const;
    /// The movers whose bounds may meet these, in order: all that do, and a few that do not.
    void moversNear(const Vec3& lower, const Vec3& upper, std::vector<std::size_t>& out);
    Grid grid_;
    bool gridFiled_ = false;
    /// The watched movers by ordinal.
    std::vector<std::size_t> watchedMovers_;
    /// What a cast, and a trigger's sweep, found near.
    std::vector<std::size_t> near_, sweepNear_;
    std::vector<const Collider*> paired_;
    std::vector<ContactRecord> contacts_;
    std::unique_ptr<Dynamics> dynamics_;
};

} // namespace mq
