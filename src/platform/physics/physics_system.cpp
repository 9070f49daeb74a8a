#include "platform/physics/physics_system.h"

#include "platform/physics/collider.h"
#include "platform/physics/dynamics.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mq {

namespace {

PhysicsSystem* gSystem = nullptr;

/// A box or capsule sweeping through a step is tested this many times at most...
constexpr int kMaxSubsteps = 16;
/// ...moving no more than this fraction of its thinnest size between two tests.
constexpr float kSubstepFraction = 0.5f;
/// Metres: the thickness taken for a shape that has none.
constexpr float kThinnestSampled = 1e-4f;
/// Metres: a sweep shorter than this is a standstill.
constexpr float kStill = 1e-6f;
/// Stays sort after every enter and exit of the step.
constexpr float kStayOrder = 2;
/// Metres: the side of a cell of the casts' grid, at the least; and the most cells along a side.
constexpr float kLeastCell = 8;
constexpr int kMostCellsAlong = 32;
/// A static collider over more cells than this is listed for every cast rather than filed.
constexpr int kMostCellsFiled = 48;
/// Static colliders that have moved out of their cells, listed apart, before all are filed again.
constexpr std::size_t kMostStrays = 64;

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// When, as fractions of the step, a shape sweeping from start to end is in contact with a target.
struct Interval {
    bool touched = false, startInside = false, endInside = false;
    float in = 0, out = 0;
};

float thinnest(const WorldShape& s) {
    switch (s.kind) {
    case ShapeKind::Box:
        return 2 * std::min({s.half.x, s.half.y, s.half.z});
    case ShapeKind::Capsule:
    case ShapeKind::Sphere:
        break;
    }
    return 2 * s.radius;
}

// A sphere sweeps exactly: the entry is a cast forward from the start, the exit a cast back from the end.
Interval sweepSphere(const WorldShape& start, const WorldShape& end, const WorldShape& target) {
    Interval iv;
    Vec3 a = start.centre, b = end.centre;
    float r = end.radius;
    iv.startInside = overlapsSphere(target, a, r);
    iv.endInside = overlapsSphere(target, b, r);
    float length = distance(a, b);
    if (length < kStill) {
        iv.touched = iv.startInside || iv.endInside;
        return iv;
    }
    Vec3 d = (b - a) / length;
    if (iv.startInside)
        iv.in = 0;
    else if (auto hit = castSphere(target, a, r, d, length))
        iv.in = hit->distance / length;
    else if (iv.endInside)
        iv.in = 1;
    else
        return iv;
    iv.touched = true;
    iv.out = iv.in;
    if (!iv.endInside)
        if (auto hit = castSphere(target, b, r, -d, length)) iv.out = std::max(iv.in, 1 - hit->distance / length);
    return iv;
}

// Other shapes are tested for overlap at steps short enough not to skip over the target.
Interval sweepSampled(const WorldShape& start, const WorldShape& end, const WorldShape& target) {
    Interval iv;
    Vec3 back = start.centre - end.centre;
    float length = magnitude(back);
    float needed = std::ceil(length / (kSubstepFraction * std::max(thinnest(end), kThinnestSampled)));
    int steps = needed >= 1 && needed <= kMaxSubsteps ? static_cast<int>(needed)
                : needed > kMaxSubsteps               ? kMaxSubsteps
                                                      : 1;
    bool inside = false;
    for (int k = 0; k <= steps; ++k) {
        float f = static_cast<float>(k) / static_cast<float>(steps);
        bool now = overlaps(end.moved(back * (1 - f)), target);
        if (k == 0) iv.startInside = now;
        if (now && !iv.touched) {
            iv.touched = true;
            iv.in = f;
        }
        if (inside && !now && iv.out == 0) iv.out = f;
        inside = now;
    }
    iv.endInside = inside;
    if (iv.touched && !iv.endInside && iv.out < iv.in) iv.out = iv.in;
    return iv;
}

Interval sweep(const WorldShape& start, const WorldShape& end, const WorldShape& target) {
    return end.kind == ShapeKind::Sphere ? sweepSphere(start, end, target) : sweepSampled(start, end, target);
}

/// Calls fn on each enabled PhysicsListener among the components of an object.
template <class F>
void notify(Object& object, F&& fn) {
    std::vector<Ref<Component>> components;
    for (auto& c : object.components()) components.emplace_back(c.get());
    for (auto& ref : components)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled())
            if (auto* listener = dynamic_cast<PhysicsListener*>(c)) fn(*listener);
}

Vec3 angularVelocity(const Quat& from, const Quat& to, float dt) {
    Quat d = to * glm::inverse(from);
    if (d.w < 0) d = -d;
    Vec3 axis(d.x, d.y, d.z);
    float s = magnitude(axis);
    if (s < kEpsilon) return Vec3(0);
    return axis / s * (2 * std::atan2(s, d.w) / dt);
}

} // namespace

PhysicsSystem::PhysicsSystem(World& world) : world_(world), dynamics_(std::make_unique<Dynamics>()) {
    gSystem = this;
    world.addSystem(*this);
    for (auto* scene : world.scenes())
        for (auto* root : scene->roots()) {
            for (auto* c : root->getComponentsInChildren<Collider>())
                if (c->isActiveAndEnabled()) add(*c);
            for (auto* b : root->getComponentsInChildren<Rigidbody>())
                if (b->isActiveAndEnabled()) add(*b);
        }
}

PhysicsSystem::~PhysicsSystem() {
    for (auto* c : colliders_) c->system_ = nullptr;
    for (auto* b : bodies_) b->system_ = nullptr;
    if (World::exists() && &World::current() == &world_) world_.removeSystem(*this);
    if (gSystem == this) gSystem = nullptr;
}

PhysicsSystem* PhysicsSystem::current() { return gSystem; }

void PhysicsSystem::add(Collider& c) {
    if (c.system_) return;
    c.system_ = this;
    c.stepped_ = false;
    colliders_.push_back(&c);
    moversStale_ = true;
}

void PhysicsSystem::remove(Collider& c) {
    std::erase(colliders_, &c);
    moversStale_ = true;
    c.system_ = nullptr;
    c.stepped_ = false;
}

void PhysicsSystem::add(Rigidbody& b) {
    if (b.system_) return;
    b.system_ = this;
    b.stepped_ = false;
    bodies_.push_back(&b);
}

void PhysicsSystem::remove(Rigidbody& b) {
    if (b.drawn_) {
        b.drawn_ = false;
        if (b.object().placementVersion() == b.drawnVersion_) {
            b.object().setLocalPosition(b.drawnLocalPosition_);
            b.object().setLocalRotation(b.drawnLocalRotation_);
        }
    }
    std::erase(bodies_, &b);
    b.system_ = nullptr;
    b.stepped_ = false;
}

void PhysicsSystem::physicsStep() {
    takeMoves();
    dynamics_->sync(colliders_, bodies_, Clock::kFixedStep);
    dynamics_->step(Clock::kFixedStep);
    sweepTriggers();
    dispatchContacts();
    rememberPlaces();
}

void PhysicsSystem::takeMoves() {
    const float dt = Clock::kFixedStep;
    for (Rigidbody* b : bodies_) {
        Object& o = b->object();
        if (b->targetPosition_) o.setPosition(*b->targetPosition_);
        if (b->targetRotation_) o.setRotation(*b->targetRotation_);
        b->targetPosition_.reset();
        b->targetRotation_.reset();
        Vec3 now = o.position();
        b->teleported_ = b->stepped_ && distance(now, b->stepPosition_) > kTeleportDistance;
        if (b->kinematic_) {
            bool moved = b->stepped_ && !b->teleported_;
            b->velocity_ = moved ? (now - b->stepPosition_) / dt : Vec3(0);
            b->angularVelocity_ = moved ? angularVelocity(b->stepRotation_, o.rotation(), dt) : Vec3(0);
        }
    }
}

PhysicsSystem::TriggerPair* PhysicsSystem::findPair(const Collider* a, const Collider* b) {
    for (auto& p : pairs_)
        if ((p.a.get() == a && p.b.get() == b) || (p.a.get() == b && p.b.get() == a)) return &p;
    return nullptr;
}

void PhysicsSystem::refreshMovers() {
    if (!moversStale_ && moversAt_ == world_.compositionVersion()) {
        for (const Ref<Object>& ref : world_.takeMovedPlacements()) {
            const Object* o = ref.get();
            if (!o) continue;
            auto it = std::lower_bound(watchedBy_.begin(), watchedBy_.end(), std::make_pair(o, std::size_t{0}));
            for (; it != watchedBy_.end() && it->first == o; ++it) {
                movers_[it->second].moved = true;
                moved_.push_back(it->second);
            }
        }
        return;
    }
    // Which body carries which collider, and which colliders are static, changes only with the tree.
    world_.takeMovedPlacements();
    movers_.clear();
    meetings_.clear();
    triggers_.clear();
    carried_.clear();
    checked_.clear();
    unsynced_.clear();
    moved_.clear();
    watchedBy_.clear();
    watchedMovers_.clear();
    // Colliders come in runs under one parent (a stand's seats, a figure's parts): the parent's
    // carrier is looked for once a run (Collider::carrier finds the same).
    const std::uint64_t composition = world_.compositionVersion();
    const Object* lastParent = nullptr;
    Rigidbody* lastParentCarrier = nullptr;
    for (Collider* c : colliders_) {
        const std::size_t i = movers_.size();
        c->mover_ = i;
        if (c->carrierAt_ != composition) {
            const Object& o = c->object();
            Rigidbody* body = o.getComponent<Rigidbody>();
            if (!body && o.parent()) {
                if (o.parent() != lastParent) {
                    lastParent = o.parent();
                    lastParentCarrier = nullptr;
                    for (const Object* p = lastParent; p && !lastParentCarrier; p = p->parent())
                        lastParentCarrier = p->getComponent<Rigidbody>();
                }
                body = lastParentCarrier;
            }
            c->carrier_ = body;
            c->carrierAt_ = composition;
        }
        Mover m{c, c->carrier_};
        m.layerBit = Layers::bit(c->layer());
        m.trigger = c->isTrigger();
        if (m.trigger) triggers_.push_back(i);
        if (m.carrier)
            carried_.push_back(i);
        else if (c->object().underLatePlacement())
            checked_.push_back(i);
        else {
            m.watched = true;
            m.moved = true;
            m.ordinal = watchedMovers_.size();
            watchedMovers_.push_back(i);
            watchedBy_.emplace_back(&c->object(), i);
        }
        movers_.push_back(m);
    }
    std::sort(watchedBy_.begin(), watchedBy_.end());
    // The grid stays filed while the same static colliders stand in the same order: the tree
    // changes far more often elsewhere. Those that moved meanwhile are found as strays below.
    gridFiled_ = grid_.watched.size() == watchedMovers_.size() &&
                 std::equal(watchedMovers_.begin(), watchedMovers_.end(), grid_.watched.begin(),
                            [&](std::size_t i, const Collider* c) { return movers_[i].collider == c; });
    for (const auto& [object, i] : watchedBy_) readWatched(i);
    moversAt_ = world_.compositionVersion();
    moversStale_ = false;
}

void PhysicsSystem::readWatched(std::size_t index) {
    Mover& m = movers_[index];
    const WorldShape& shape = m.collider->worldShape();
    m.collider->object().watchPlacement();
    m.lower = shape.lower;
    m.upper = shape.upper;
    m.moved = false;
    unsynced_.push_back(index);
    // Out of the cells it is filed under, the casts list it apart until the grid is filed again.
    if (gridFiled_ && !grid_.stray[m.ordinal]) {
        const auto& [lower, upper] = grid_.filed[m.ordinal];
        if (glm::any(glm::lessThan(m.lower, lower)) || glm::any(glm::greaterThan(m.upper, upper))) {
            grid_.stray[m.ordinal] = true;
            grid_.strays.push_back(m.ordinal);
        }
    }
}

namespace {
/// The cell along one side of the grid that a coordinate falls in, the edge ones for those beyond.
inline int cellAlong(float v, float origin, float cell, int count) {
    const float f = std::floor((v - origin) / cell);
    return f <= 0 ? 0 : f >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(f);
}
} // namespace

void PhysicsSystem::cellsOf(const Vec3& lower, const Vec3& upper, int& c0, int& c1, int& r0, int& r1) const {
    c0 = cellAlong(lower.x, grid_.originX, grid_.cell, grid_.columns);
    c1 = cellAlong(upper.x, grid_.originX, grid_.cell, grid_.columns);
    r0 = cellAlong(lower.z, grid_.originZ, grid_.cell, grid_.rows);
    r1 = cellAlong(upper.z, grid_.originZ, grid_.cell, grid_.rows);
}

void PhysicsSystem::fileGrid() {
    Grid& g = grid_;
    gridFiled_ = true;
    g.columns = g.rows = 0;
    g.cellStart.clear();
    g.cellItems.clear();
    g.wide.clear();
    g.strays.clear();
    g.spans.clear();
    g.watched.clear();
    const std::size_t count = watchedMovers_.size();
    g.stray.assign(count, false);
    constexpr float kEverywhere = std::numeric_limits<float>::infinity();
    // One filed under every bound is never a stray: so the wide ones.
    g.filed.assign(count, {Vec3(-kEverywhere), Vec3(kEverywhere)});
    Vec3 lower(kEverywhere), upper(-kEverywhere);
    for (std::size_t i : watchedMovers_) {
        const Mover& m = movers_[i];
        g.watched.push_back(m.collider);
        if (!finite(m.lower) || !finite(m.upper)) continue;
        lower = glm::min(lower, m.lower);
        upper = glm::max(upper, m.upper);
    }
    if (lower.x <= upper.x) {
        g.originX = lower.x;
        g.originZ = lower.z;
        g.cell = std::max({kLeastCell, (upper.x - lower.x) / kMostCellsAlong, (upper.z - lower.z) / kMostCellsAlong});
        g.columns = std::min(kMostCellsAlong, static_cast<int>((upper.x - lower.x) / g.cell) + 1);
        g.rows = std::min(kMostCellsAlong, static_cast<int>((upper.z - lower.z) / g.cell) + 1);
    }
    // Counted, then filed in order, so that each cell lists its colliders in the order they were enabled.
    g.cellStart.assign(static_cast<std::size_t>(g.columns * g.rows) + 1, 0);
    for (std::size_t o = 0; o < count; ++o) {
        const Mover& m = movers_[watchedMovers_[o]];
        Grid::Span span{static_cast<std::uint32_t>(o), 0, 0, 0, 0};
        bool filed = g.columns > 0 && finite(m.lower) && finite(m.upper);
        if (filed) {
            cellsOf(m.lower, m.upper, span.c0, span.c1, span.r0, span.r1);
            filed = (span.c1 - span.c0 + 1) * (span.r1 - span.r0 + 1) <= kMostCellsFiled;
        }
        if (!filed) {
            g.wide.push_back(o);
            continue;
        }
        for (int r = span.r0; r <= span.r1; ++r)
            for (int c = span.c0; c <= span.c1; ++c) ++g.cellStart[static_cast<std::size_t>(r * g.columns + c) + 1];
        g.filed[o] = {m.lower, m.upper};
        g.spans.push_back(span);
    }
    for (std::size_t k = 1; k < g.cellStart.size(); ++k) g.cellStart[k] += g.cellStart[k - 1];
    g.cellItems.resize(g.cellStart.back());
    g.next.assign(g.cellStart.begin(), g.cellStart.end() - 1);
    for (const Grid::Span& span : g.spans)
        for (int r = span.r0; r <= span.r1; ++r)
            for (int c = span.c0; c <= span.c1; ++c)
                g.cellItems[g.next[static_cast<std::size_t>(r * g.columns + c)]++] = span.watched;
}

void PhysicsSystem::moversNear(const Vec3& lower, const Vec3& upper, std::vector<std::size_t>& out) {
    out.clear();
    if (!gridFiled_ || grid_.strays.size() > kMostStrays) fileGrid();
    if (grid_.columns > 0) {
        int c0, c1, r0, r1;
        cellsOf(lower, upper, c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const auto k = static_cast<std::size_t>(r * grid_.columns + c);
                for (std::uint32_t n = grid_.cellStart[k]; n < grid_.cellStart[k + 1]; ++n)
                    out.push_back(watchedMovers_[grid_.cellItems[n]]);
            }
    }
    // Whatever the grid cannot answer for: the wide, the strays, the moved since they were read,
    // and every collider that a body carries or that a late placement may move.
    for (std::size_t o : grid_.wide) out.push_back(watchedMovers_[o]);
    for (std::size_t o : grid_.strays) out.push_back(watchedMovers_[o]);
    out.insert(out.end(), carried_.begin(), carried_.end());
    out.insert(out.end(), checked_.begin(), checked_.end());
    for (std::size_t i : moved_)
        if (movers_[i].moved) out.push_back(i);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

bool PhysicsSystem::collidersNear(const Vec3& lower, const Vec3& upper, std::vector<Collider*>& out) {
    out.clear();
    if (!finite(lower) || !finite(upper)) return false;
    refreshMovers();
    moversNear(lower, upper, near_);
    out.reserve(near_.size());
    for (std::size_t i : near_) out.push_back(movers_[i].collider);
    return true;
}

const std::vector<std::size_t>& PhysicsSystem::moversMeeting(LayerMask meets) {
    for (const Meeting& m : meetings_)
        if (m.meets == meets) return m.movers;
    Meeting m{meets, {}};
    for (std::size_t j = 0; j < movers_.size(); ++j)
        if (meets & movers_[j].layerBit) m.movers.push_back(j);
    meetings_.push_back(std::move(m));
    return meetings_.back().movers;
}

bool PhysicsSystem::isPaired(const Collider* c) const {
    return !paired_.empty() && std::binary_search(paired_.begin(), paired_.end(), c);
}

void PhysicsSystem::sweepTriggers() {
    std::vector<TriggerEvent> events;
    for (auto& p : pairs_) p.seen = false;
    // The colliders that are in contact with something since the last step.
    paired_.clear();
    for (const auto& p : pairs_) {
        paired_.push_back(p.a.get());
        paired_.push_back(p.b.get());
    }
    std::sort(paired_.begin(), paired_.end());
    refreshMovers();
    for (std::size_t i : carried_) {
        Mover& m = movers_[i];
        const Collider* c = m.collider;
        m.body = m.carrier->enabled() ? m.carrier : nullptr;
        m.meets = m.layerBit ? Layers::meeting(c->layer()) : 0;
        m.paired = isPaired(c);
        if (m.body) {
            // Where a static target must lie for the sweep of this one to reach it (sweepPair's own test).
            const WorldShape& end = c->worldShape();
            const WorldShape& from = startOf(m);
            m.lower = glm::min(from.lower - Vec3(0), end.lower);
            m.upper = glm::max(from.upper - Vec3(0), end.upper);
        }
    }
    // Every pair with a body and a trigger in it, once: a pair of two bodies from its first.
    // A static collider that is in no contact and lies outside the bounds of the sweep meets
    // nothing and leaves nothing to end: it is passed over before the exact test.
    auto consider = [&](std::size_t i, std::size_t j) {
        const Mover &m = movers_[i], &o = movers_[j];
        if (j == i || o.body == m.body || (o.body && j < i)) return;
        if ((m.meets & o.layerBit) == 0) return;
        if (!o.body) {
            bool apart;
            if (o.watched) {
                if (o.moved) readWatched(j);
                apart = !boundsOverlap(m.lower, m.upper, o.lower, o.upper);
            } else {
                apart = !boundsOverlap(m.lower, m.upper, o.collider->worldShape());
            }
            if (apart && !(m.paired && isPaired(o.collider))) return;
        }
        sweepPair(m, o, events);
    };
    for (std::size_t i : carried_) {
        if (!movers_[i].body) continue;
        if (movers_[i].trigger) {
            const Mover& m = movers_[i];
            if (finite(m.lower) && finite(m.upper)) {
                // Only those near its sweep, and those in contact when it is: consider() passes
                // over every other static one, whose bounds lie apart.
                std::vector<std::size_t>& near = sweepNear_;
                moversNear(m.lower, m.upper, near);
                if (m.paired) {
                    for (const Collider* c : paired_)
                        if (c && c->system_ == this) near.push_back(c->mover_);
                    std::sort(near.begin(), near.end());
                    near.erase(std::unique(near.begin(), near.end()), near.end());
                }
                for (std::size_t j : near)
                    if (m.meets & movers_[j].layerBit) consider(i, j);
                continue;
            }
            // Only those on a layer it meets: consider() passes over the rest at once.
            for (std::size_t j : moversMeeting(movers_[i].meets)) consider(i, j);
        } else {
            for (std::size_t j : triggers_) consider(i, j);
        }
    }
    // Pairs that were in contact and were not met again: left at the start of the step
    // (one side was disabled, destroyed, moved away by a jump, or stopped being a trigger).
    for (auto& p : pairs_)
        if (p.inside && !p.seen) {
            events.push_back({p.a, p.b, TriggerPhase::Exit, 0});
            p.inside = false;
        }
    std::erase_if(pairs_, [](const TriggerPair& p) { return !p.inside; });
    std::stable_sort(events.begin(), events.end(), [](const TriggerEvent& x, const TriggerEvent& y) {
        float kx = x.phase == TriggerPhase::Stay ? kStayOrder : x.at;
        float ky = y.phase == TriggerPhase::Stay ? kStayOrder : y.at;
        return kx < ky;
    });
    dispatchTriggers(events);
}

const WorldShape& PhysicsSystem::startOf(const Mover& x) {
    bool swept = x.collider->stepped_ && x.body && !x.body->teleported_;
    return swept ? x.collider->stepShape_ : x.collider->worldShape();
}

void PhysicsSystem::sweepPair(const Mover& m, const Mover& o, std::vector<TriggerEvent>& events) {
    // The exact sweep is the sphere's: let the sphere of the pair sweep when it is carried by a body.
    bool swap = m.collider->worldShape().kind != ShapeKind::Sphere &&
                o.collider->worldShape().kind == ShapeKind::Sphere && o.body;
    const Mover& sweeper = swap ? o : m;
    const Mover& target = swap ? m : o;

    const WorldShape& end = sweeper.collider->worldShape();
    const WorldShape& targetShape = target.collider->worldShape();
    // In the target's own frame when it moves too.
    Vec3 targetMotion = target.body ? targetShape.centre - startOf(target).centre : Vec3(0);
    const WorldShape& from = startOf(sweeper);

    TriggerPair* pair = findPair(m.collider, o.collider);
    if (pair) pair->seen = true;
    bool was = pair && pair->inside;
    if (!boundsOverlap(glm::min(from.lower - targetMotion, end.lower), glm::max(from.upper - targetMotion, end.upper),
                       targetShape)) {
        if (was) {
            events.push_back({m.collider, o.collider, TriggerPhase::Exit, 0});
            pair->inside = false;
        }
        return;
    }
    WorldShape start = from.moved(-targetMotion);
    Interval iv = sweep(start, end, targetShape);
    if (was && !iv.startInside) {
        events.push_back({m.collider, o.collider, TriggerPhase::Exit, 0});
        pair->inside = false;
        was = false;
    }
    if (!iv.touched) return;
    if (!was) events.push_back({m.collider, o.collider, TriggerPhase::Enter, iv.in});
    if (iv.endInside) {
        if (was) events.push_back({m.collider, o.collider, TriggerPhase::Stay, 0});
        if (pair)
            pair->inside = true;
        else
            pairs_.push_back({m.collider, o.collider, true, true});
    } else {
        events.push_back({m.collider, o.collider, TriggerPhase::Exit, iv.out});
        if (pair) pair->inside = false;
    }
}

void PhysicsSystem::dispatchTriggers(const std::vector<TriggerEvent>& events) {
    auto deliver = [](const Ref<Collider>& self, const Ref<Collider>& other, TriggerPhase phase) {
        Collider* c = self.get();
        Collider* x = other.get();
        if (!c || !x || !c->system_) return;
        auto call = [&](PhysicsListener& l) {
            switch (phase) {
            case TriggerPhase::Enter:
                l.onTriggerEnter(*x);
                break;
            case TriggerPhase::Stay:
                l.onTriggerStay(*x);
                break;
            case TriggerPhase::Exit:
                l.onTriggerExit(*x);
                break;
            }
        };
        Object& own = c->object();
        notify(own, call);
        if (Rigidbody* body = c->attachedRigidbody(); body && &body->object() != &own) notify(body->object(), call);
        if (!self || !other) return;
        switch (phase) {
        case TriggerPhase::Enter:
            c->triggerEntered.raise(*x);
            break;
        case TriggerPhase::Stay:
            c->triggerStayed.raise(*x);
            break;
        case TriggerPhase::Exit:
            c->triggerExited.raise(*x);
            break;
        }
    };
    for (const auto& e : events) {
        deliver(e.a, e.b, e.phase);
        deliver(e.b, e.a, e.phase);
    }
}

void PhysicsSystem::dispatchContacts() {
    enum class Phase { Enter, Stay, Exit };
    auto deliver = [](Collider* self, const Collision& collision, Phase phase) {
        if (!self || !self->system_) return;
        Ref<Collider> ref(self);
        auto call = [&](PhysicsListener& l) {
            switch (phase) {
            case Phase::Enter:
                l.onCollisionEnter(collision);
                break;
            case Phase::Stay:
                l.onCollisionStay(collision);
                break;
            case Phase::Exit:
                l.onCollisionExit(collision);
                break;
            }
        };
        Object& own = self->object();
        notify(own, call);
        if (Rigidbody* body = self->attachedRigidbody(); body && &body->object() != &own) notify(body->object(), call);
        if (!ref) return;
        switch (phase) {
        case Phase::Enter:
            self->collisionEntered.raise(collision);
            break;
        case Phase::Stay:
            self->collisionStayed.raise(collision);
            break;
        case Phase::Exit:
            self->collisionExited.raise(collision);
            break;
        }
    };
    auto same = [](const ContactRecord& r, const Collider* a, const Collider* b) {
        return (r.a.get() == a && r.b.get() == b) || (r.a.get() == b && r.b.get() == a);
    };

    // Copies: handlers may step nothing, but they may switch colliders off and so change the lists.
    std::vector<ContactPair> now = dynamics_->contacts();
    std::vector<ContactRecord> before = std::move(contacts_);
    contacts_.clear();
    std::vector<std::pair<ContactPair, Phase>> events;
    for (const ContactPair& c : now) {
        bool was = std::any_of(before.begin(), before.end(), [&](auto& r) { return same(r, c.a, c.b); });
        events.push_back({c, was ? Phase::Stay : Phase::Enter});
        contacts_.push_back({c.a, c.b});
    }
    for (const ContactRecord& r : before)
        if (std::none_of(now.begin(), now.end(), [&](auto& c) { return same(r, c.a, c.b); })) {
            ContactPair gone;
            gone.a = r.a.get();
            gone.b = r.b.get();
            gone.bodyA = gone.a ? gone.a->attachedRigidbody() : nullptr;
            gone.bodyB = gone.b ? gone.b->attachedRigidbody() : nullptr;
            events.push_back({gone, Phase::Exit});
        }
    for (auto& [c, phase] : events) {
        Ref<Collider> a(c.a), b(c.b);
        Collision seenByA{c.b, c.bodyB, c.velocityB - c.velocityA, c.points};
        Collision seenByB{c.a, c.bodyA, c.velocityA - c.velocityB, c.points};
        for (auto& p : seenByB.contacts) p.normal = -p.normal;
        if (a && b) deliver(a.get(), seenByA, phase);
        if (a && b) deliver(b.get(), seenByB, phase);
    }
}

void PhysicsSystem::rememberPlaces() {
    if (moversStale_ || moversAt_ != world_.compositionVersion()) {
        // The handlers changed the tree: every collider is read, and the next step lists them again.
        for (Collider* c : colliders_) {
            c->stepShape_ = c->worldShape();
            c->stepped_ = true;
        }
    } else {
        refreshMovers();
        for (const auto* list : {&carried_, &checked_})
            for (std::size_t i : *list) {
                Collider* c = movers_[i].collider;
                c->stepShape_ = c->worldShape();
                c->stepped_ = true;
            }
        // A watched collider that has not moved since it was read still has the shape it was read with.
        for (std::size_t i : moved_)
            if (movers_[i].moved) readWatched(i);
        moved_.clear();
        for (std::size_t i : unsynced_) {
            Collider* c = movers_[i].collider;
            c->stepShape_ = c->shape_;
            c->stepped_ = true;
        }
        unsynced_.clear();
    }
    for (Rigidbody* b : bodies_) {
        Object& o = b->object();
        Vec3 p = o.position();
        Quat q = o.rotation();
        bool jumped = !b->stepped_ || distance(p, b->stepPosition_) > kTeleportDistance;
        b->previousPosition_ = jumped ? p : b->stepPosition_;
        b->previousRotation_ = jumped ? q : b->stepRotation_;
        b->stepPosition_ = p;
        b->stepRotation_ = q;
        b->stepVersion_ = o.placementVersion();
        b->stepped_ = true;
    }
}

void PhysicsSystem::late() {
    const Clock& clock = world_.clock();
    float alpha = clamp01(static_cast<float>((clock.time() - clock.fixedTime()) / Clock::kFixedStep));
    for (Rigidbody* b : bodies_) {
        if (b->interpolation_ != Interpolation::Interpolate || !b->stepped_) continue;
        Object& o = b->object();
        if (o.placementVersion() != b->stepVersion_) continue; // moved since the step: drawn where it was put
        if (b->previousPosition_ == b->stepPosition_ && b->previousRotation_ == b->stepRotation_) continue;
        b->drawnLocalPosition_ = o.localPosition();
        b->drawnLocalRotation_ = o.localRotation();
        o.setPosition(lerp(b->previousPosition_, b->stepPosition_, alpha));
        o.setRotation(slerp(b->previousRotation_, b->stepRotation_, alpha));
        b->drawnVersion_ = o.placementVersion();
        b->drawn_ = true;
    }
}

void PhysicsSystem::endOfFrame() {
    for (Rigidbody* b : bodies_) {
        if (!b->drawn_) continue;
        b->drawn_ = false;
        Object& o = b->object();
        if (o.placementVersion() != b->drawnVersion_) continue;
        bool placedByPhysics = b->placedVersion_ == b->stepVersion_;
        o.setLocalPosition(b->drawnLocalPosition_);
        o.setLocalRotation(b->drawnLocalRotation_);
        b->stepVersion_ = o.placementVersion();
        if (placedByPhysics) b->placedVersion_ = b->stepVersion_;
    }
}

} // namespace mq
