/*
 * Keeps the scenes and their objects, steps them one frame at a time and answers searches by name
 * or type. Creation puts objects and components in place at once, while starts and destruction
 * wait in queues that runStarts and flushDestroyed empty. The component lists hold Refs that turn
 * null when their target is gone, so each use checks them first. A change of structure takes a new
 * number from one shared counter, and a remembered search counts as current while its number
 * equals structure_.
 */
#include "platform/core/world.h"

#include "platform/core/frame_profile.h"
#include "platform/core/object_names.h"
#include "platform/core/scheduler.h"

#include <algorithm>
#include <cassert>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mq {

namespace {
World* gWorld = nullptr;
// Bounds the rounds of one flush when callbacks keep asking for more destruction; what is left
// stays queued for the next flush.
constexpr int kMaxDestroyRounds = 64;
std::uint64_t gStructureChanges = 0;
} // namespace

// rootView_ mirrors the owning roots_ as plain pointers, so this must follow every change of
// roots_. It also marks the structure as changed, which ends remembered searches.
void Scene::rebuildRootView() {
    world_->structureChanged();
    rootView_.resize(roots_.size());
    for (std::size_t i = 0; i < roots_.size(); ++i) rootView_[i] = roots_[i].get();
}

Object* Scene::find(std::string_view name) const {
    for (auto* root : rootView_) {
        if (root->name() == name) return root;
        if (auto* found = root->findDeep(name)) return found;
    }
    return nullptr;
}

// Creating the two scenes moves structure_ past 0, so a new search entry, stamped 0, always counts
// as out of date.
World::World() : scheduler_(std::make_unique<Scheduler>(clock_)) {
    gWorld = this;
    auto& keep = createScene("Persistent");
    keep.persistent_ = true;
    persistent_ = &keep;
    active_ = &createScene("Main");
}

World::~World() {
    scheduler_->stopAll();
    // Goes backwards through the scenes, so the persistent one, made first, has its objects queued
    // last.
    for (auto* scene : std::vector<Scene*>(sceneView_.rbegin(), sceneView_.rend())) {
        for (auto* root : scene->rootView_) root->destroy();
    }
    flushDestroyed();
    scenes_.clear();
    if (gWorld == this) gWorld = nullptr;
}

World& World::current() {
    assert(gWorld && "no world");
    return *gWorld;
}
bool World::exists() { return gWorld != nullptr; }

Scene& World::createScene(std::string name) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name), false)));
    sceneView_.push_back(scenes_.back().get());
    structureChanged();
    return *scenes_.back();
}

Scene* World::findScene(std::string_view name) const {
    for (auto* s : sceneView_)
        if (s->name() == name) return s;
    return nullptr;
}

// Systems are told first, while the scene's objects still exist. The flush empties the whole
// queue, so objects of other scenes already waiting for destruction go now too.
void World::unloadScene(Scene& scene) {
    assert(&scene != persistent_);
    for (auto* system : systems_) system->sceneUnloading(scene);
    auto roots = scene.rootView_;
    for (auto* root : roots) root->destroy();
    flushDestroyed();
    if (active_ == &scene) active_ = nullptr;
    std::erase(sceneView_, &scene);
    structureChanged();
    std::erase_if(scenes_, [&](auto& s) { return s.get() == &scene; });
    // Applies when the active scene was the one unloaded. The loop has no break, so the last
    // non-persistent scene wins: with Persistent, A, B and C, unloading an active C makes B
    // active.
    if (!active_) {
        for (auto* s : sceneView_)
            if (!s->persistent()) active_ = s;
        if (!active_) active_ = &createScene("Main");
    }
#if defined(__GLIBC__)
    // A scene such as a match holds tens of megabytes in small pieces, freed now between
    // things that live on: the allocator keeps such pages unless asked, and each scene after
    // it would then leave the process a little larger.
    malloc_trim(0);
#endif
}

// Accepts any object of a tree but moves the whole tree, since only its root is held by a scene.
// The objects keep their addresses.
void World::keepAcrossScenes(Object& object) {
    Object& root = *object.root();
    if (root.scene_ == persistent_) return;
    Scene* from = root.scene_;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& o) { return o.get() == &root; });
    // Ownership is taken out before the erase; erasing the full pointer would destroy the object.
    auto owned = std::move(*it);
    from->roots_.erase(it);
    from->rebuildRootView();
    root.scene_ = persistent_;
    persistent_->roots_.push_back(std::move(owned));
    persistent_->rebuildRootView();
}

Object& World::make(std::string name, Object* parent, bool active) {
    auto owned = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object& o = *owned;
    o.activeSelf_ = active;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(std::move(owned));
        parent->rebuildChildView();
        o.activeInHierarchy_ = active && parent->activeInHierarchy_;
        // queueDestroy marks the children that exist when it runs; a child added to a dying parent
        // later takes the mark here.
        o.destroying_ = parent->destroying_;
    } else {
        // After an unload has cleared active_, or whenever there is no active scene, new roots go
        // to the persistent one.
        Scene* scene = active_ ? active_ : persistent_;
        o.scene_ = scene;
        scene->roots_.push_back(std::move(owned));
        scene->rebuildRootView();
        o.activeInHierarchy_ = active;
    }
    return o;
}

Object& World::create(std::string name, Object* parent) { return make(std::move(name), parent, true); }
Object& World::createInactive(std::string name, Object* parent) { return make(std::move(name), parent, false); }

// Misses are remembered as well: a null result with the current number is returned without another
// search until the structure changes.
Object* World::find(std::string_view name) const {
    auto it = foundObjects_.find(name);
    if (it != foundObjects_.end() && it->second.at == structure_) return it->second.object.get();
    Object* found = search(name);
    if (it == foundObjects_.end()) it = foundObjects_.emplace(std::string(name), FoundObject{}).first;
    it->second = {structure_, found};
    return found;
}

// A name with a slash is a path from a root: "Menu/Title/Text" gives the head "Menu", and the
// rest, "Title/Text", is looked up below each active root called "Menu".
Object* World::search(std::string_view name) const {
    auto slash = name.find('/');
    auto head = name.substr(0, slash);
    if (!anyObjectNamed(head)) return nullptr;
    if (slash == std::string_view::npos)
        if (Object* only = soleObjectNamed(name)) {
            // The only object of that name is what the walk below would come to, if anything.
            Object* root = only->root();
            // The look-up by name is not told which world is asking, so the object's world is
            // compared here, along with its activity and whether its scene is still listed.
            const bool ours = &only->world() == this && only->activeInHierarchy() &&
                              std::find(sceneView_.begin(), sceneView_.end(), root->scene()) != sceneView_.end();
            return ours ? only : nullptr;
        }
    for (auto* scene : sceneView_)
        for (auto* root : scene->rootView_) {
            if (!root->activeInHierarchy()) continue;
            if (slash != std::string_view::npos) {
                if (root->name() == head)
                    if (auto* o = root->find(name.substr(slash + 1)); o && o->activeInHierarchy()) return o;
                continue;
            }
            if (root->name() == name) return root;
            if (auto* o = root->findDeep(name); o && o->activeInHierarchy()) return o;
        }
    return nullptr;
}

void World::removeSystem(System& system) { std::erase(systems_, &system); }

// With composition false only structure_ moves: if both stand at 41 and the counter too, a
// deactivation gives structure_ 42 and leaves composition_ at 41.
void World::structureChanged(bool composition) {
    structure_ = ++gStructureChanges;
    if (composition) composition_ = structure_;
}

// The returned reference points into a vector and may dangle once another type, or the other
// includeInactive value, is asked for the first time.
World::Found& World::remembered(const std::type_info& type, bool includeInactive) const {
    for (auto& f : found_)
        if (f.type == &type && f.includeInactive == includeInactive) return f;
    found_.push_back({&type, includeInactive, 0, nullptr});
    return found_.back();
}

// The first request for a type scans every component; after that registerComponent appends new
// matches, so the order of creation holds.
World::Kind& World::kindOf(const std::type_info& type, bool (*is)(const Component&)) const {
    for (auto& k : kinds_)
        if (k.type == &type) return k;
    Kind kind{&type, is, {}};
    for (auto& ref : components_)
        if (Component* c = ref.get(); c && is(*c)) kind.all.emplace_back(c);
    kinds_.push_back(std::move(kind));
    return kinds_.back();
}

// Dead entries are removed, dying ones skipped. An empty list gives true with `only` null; two
// live components give false with `only` left at the first, so callers must check the result
// before using it.
bool World::soleOfKind(Kind& kind, Component*& only) {
    only = nullptr;
    std::erase_if(kind.all, [](const Ref<Component>& r) { return !r; });
    for (auto& ref : kind.all) {
        Component* c = ref.get();
        if (c->destroying_) continue;
        if (only) return false;
        only = c;
    }
    return true;
}

// Climbs from the component to its root instead of searching down, then checks that the root and
// its scene are still listed.
bool World::reachable(const Component& c, bool includeInactive) const {
    if (c.destroying_) return false;
    // As the walk goes down from a root: every object on the way must be active, when asked.
    const Object* o = &c.object();
    for (;; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) return false;
        if (!o->parent_) break;
    }
    const Scene* scene = o->scene_;
    return scene && std::find(sceneView_.begin(), sceneView_.end(), scene) != sceneView_.end() &&
           std::find(scene->rootView_.begin(), scene->rootView_.end(), o) != scene->rootView_.end();
}

namespace {
int phaseIndex(unsigned phase) { return phase == 1 ? 0 : phase == 2 ? 1 : 2; }
} // namespace

// Every new component passes through here. One that overrides several phases enters several lists,
// and a type is listed under kinds_ only if it has been searched for.
void World::registerComponent(Component& c) {
    components_.emplace_back(&c);
    for (auto& kind : kinds_)
        if (kind.is(c)) kind.all.emplace_back(&c);
    for (unsigned phase : {Component::kFixed, Component::kUpdate, Component::kLate})
        if (c.phases_ & phase) phased_[phaseIndex(phase)].emplace_back(&c);
    queueStart(c);
}

void World::queueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStart_.emplace_back(&c);
}

// A delayed object is not marked as dying until it is due: at time 12.0 a delay of 1.5 stores
// 13.5, and the first frame ending at or after that queues it. A delay of zero or less queues it
// now.
void World::queueDestroy(Object& o, float delay) {
    if (delay > 0) {
        delayed_.push_back({&o, clock_.time() + delay});
        return;
    }
    // The mark alone does not prove that the object is queued, as it may come from an ancestor, so
    // the queue is searched too.
    if (o.destroying_ &&
        std::find(destroyObjects_.begin(), destroyObjects_.end(), Ref<Object>(&o)) != destroyObjects_.end())
        return;
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* at = stack.back();
        stack.pop_back();
        at->destroying_ = true;
        for (auto* c : at->childView_) stack.push_back(c);
    }
    destroyObjects_.emplace_back(&o);
}

// The new structure number keeps remembered searches from returning the dying component. Queuing
// it twice is harmless, as the second Ref is null by its turn.
void World::queueDestroy(Component& c) {
    c.destroying_ = true;
    structureChanged();
    destroyComponents_.emplace_back(&c);
}

namespace {
void collect(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (auto* c : o.children()) collect(*c, out);
}
} // namespace

void World::flushDestroyed() {
    if (destroyObjects_.empty() && destroyComponents_.empty()) return;
    for (int round = 0; round < kMaxDestroyRounds && (!destroyObjects_.empty() || !destroyComponents_.empty());
         ++round) {
        // The queue is moved out because the callbacks below may add to it; those additions are
        // handled in the next round.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            scheduler_->stopOwnedBy(c);
            if (c->enabledCalled_) {
                // Cleared before the callback, so that onDisable is not called again for the same
                // enabling.
                c->enabledCalled_ = false;
                c->enabledSubscriptions_.clear();
                c->onDisable();
            }
            if (c->created_) c->onDestroy();
            c->lifeSubscriptions_.clear();
            c->endLife();
            Object& owner = c->object();
            std::erase_if(owner.components_, [&](auto& p) { return p.get() == c; });
            structureChanged();
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) {
            // Null when an ancestor queued earlier has already taken this object with it.
            Object* o = ref.get();
            if (!o) continue;
            // Leave the hierarchy's activity first, so that onDisable runs everywhere.
            if (o->activeInHierarchy_) {
                o->activeSelf_ = false;
                o->refreshActive(false);
            }
            std::vector<Object*> all;
            collect(*o, all);
            for (auto* each : all)
                for (auto& c : each->components_) {
                    scheduler_->stopOwnedBy(c.get());
                    if (c->created_) c->onDestroy();
                    c->lifeSubscriptions_.clear();
                }
            // A second pass, so that every onDestroy in the tree runs before any of its objects or
            // components ends its life.
            for (auto* each : all) {
                for (auto& c : each->components_) c->endLife();
                each->endLife();
            }
            if (o->parent_) {
                auto owned = o->parent_->detachChild(o);
                owned.reset();
            } else if (Scene* s = o->scene_) {
                auto it = std::find_if(s->roots_.begin(), s->roots_.end(), [&](auto& p) { return p.get() == o; });
                if (it != s->roots_.end()) {
                    // The root leaves roots_ and the view before it is freed, so neither lists it
                    // while its destructor runs.
                    auto owned = std::move(*it);
                    s->roots_.erase(it);
                    s->rebuildRootView();
                    owned.reset();
                }
            }
        }
    }
    std::erase_if(components_, [](auto& r) { return !r; });
    std::erase_if(pendingStart_, [](auto& r) { return !r; });
    // Erasing during runPhase would shift its indices: with five entries, removing entry 1 while
    // at 2 would skip the next component and read past the end. runPhase prunes the lists when it
    // finishes.
    if (inPhase_)
        phasedStale_ = true;
    else
        for (auto& list : phased_) std::erase_if(list, [](auto& r) { return !r; });
}

// onStart may create components, which start in the next round of the same call. Whatever remains
// after eight rounds waits for the next call.
void World::runStarts() {
    // A component starts once it is active and enabled. One that is not yet leaves the queue
    // here and comes back when it is enabled, so that idle parts of a scene cost nothing.
    for (int round = 0; round < 8 && !pendingStart_.empty(); ++round) {
        auto pending = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : pending) {
            Component* c = ref.get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || c->destroying_ || !c->isActiveAndEnabled()) continue;
            // Set before onStart, so that being enabled again inside it does not queue a second
            // start.
            c->started_ = true;
            c->onStart();
        }
    }
}

void World::runPhase(unsigned phase) {
    // Components made during the phase wait for the next frame.
    auto& list = phased_[phaseIndex(phase)];
    inPhase_ = true;
    // The count is fixed here and entries are read by index, because a callback may append
    // components and make the vector reallocate.
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i].get();
        if (!c || !c->started_ || c->destroying_ || !c->isActiveAndEnabled()) continue;
        switch (phase) {
        case Component::kFixed:
            c->fixedUpdate();
            break;
        case Component::kUpdate:
            c->update();
            break;
        case Component::kLate:
            c->lateUpdate();
            break;
        }
    }
    inPhase_ = false;
    if (phasedStale_)
        for (auto& each : phased_) std::erase_if(each, [](auto& r) { return !r; });
    phasedStale_ = false;
}

void World::frame(float realSeconds, bool draw) {
    using profile::Phase;
    using profile::PhaseTimer;
    clock_.beginFrame(realSeconds);
    {
        PhaseTimer t(Phase::Input);
        for (auto* s : systems_) s->input();
    }
    {
        PhaseTimer t(Phase::Fixed);
        // There may be no step or several in a frame. Starts run before each one, so components
        // made in one step can take part in the next.
        for (int steps = clock_.takeFixedSteps(); steps > 0; --steps) {
            clock_.beginFixedStep();
            runStarts();
            runPhase(Component::kFixed);
            for (auto* s : systems_) s->physicsStep();
            scheduler_->resumeFixed();
        }
    }
    {
        PhaseTimer t(Phase::Update);
        runStarts();
        runPhase(Component::kUpdate);
    }
    {
        PhaseTimer t(Phase::Tasks);
        scheduler_->resumeFrame();
    }
    {
        PhaseTimer t(Phase::Animate);
        for (auto* s : systems_) s->animate();
    }
    {
        PhaseTimer t(Phase::Late);
        // No starts run between update and here, so a component made during update is in the list
        // but skipped as not started.
        runPhase(Component::kLate);
        for (auto* s : systems_) s->late();
    }
    if (draw) {
        // Called before the timer begins, so its time is not counted as rendering.
        if (beforeDrawing_) beforeDrawing_();
        PhaseTimer t(Phase::Render);
        for (auto* s : systems_) s->render();
    }
    PhaseTimer t(Phase::EndOfFrame);
    scheduler_->resumeEndOfFrame();
    for (auto* s : systems_) s->endOfFrame();
    if (!delayed_.empty()) {
        // Moved out so that objects not yet due can go back into delayed_ during the loop. Objects
        // already gone are dropped, and due ones are destroyed by the flush below.
        auto due = std::move(delayed_);
        delayed_.clear();
        for (auto& d : due)
            if (d.object) {
                if (clock_.time() >= d.at)
                    queueDestroy(*d.object, 0);
                else
                    delayed_.push_back(d);
            }
    }
    flushDestroyed();
}

// Walks a copy, since a callback may add components and reallocate components_; the Refs let it
// pass over those destroyed on the way.
void World::appPause(bool paused) {
    std::vector<Ref<Component>> all = components_;
    for (auto& ref : all)
        if (auto* c = ref.get(); c && c->created_) c->onAppPause(paused);
}

void World::appQuit() {
    std::vector<Ref<Component>> all = components_;
    for (auto& ref : all)
        if (auto* c = ref.get(); c && c->created_) c->onAppQuit();
}

} // namespace mq
