#pragma once
// The world: every loaded scene, the clock, the task scheduler and the engine's
// systems, stepped one frame at a time by the application loop (or by a test).
//
// A frame: clock; systems' input; fixed steps (fixedUpdate, systems' physics, tasks
// waiting for a fixed step); starts; update; tasks waiting for time, frames and
// conditions; systems' animation; lateUpdate; systems' late work (layout, sound);
// drawing when asked (after the call that the loop sets to run just before it); tasks
// waiting for the end of the frame; destruction.

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/random.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace mq {

class Scheduler;

/// An engine service stepped by the world. Registered for the world's lifetime.
class System {
public:
    virtual ~System() = default;
    virtual void input() {}
    virtual void physicsStep() {}
    virtual void animate() {}
    virtual void late() {}
    virtual void render() {}
    virtual void endOfFrame() {}
    /// A scene is about to unload: drop whatever refers into it.
    virtual void sceneUnloading(Scene& /*scene*/) {}
};

/// A set of root objects loaded together.
class Scene {
public:
    const std::string& name() const { return name_; }
    const std::vector<Object*>& roots() const { return rootView_; }
    /// The first object with this name anywhere in the scene.
    Object* find(std::string_view name) const;
    template <class T>
    T* findComponent(bool includeInactive = false) const {
        for (auto* root : rootView_)
            if (auto* t = root->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    bool persistent() const { return persistent_; }

private:
    friend class World;
    friend class Object;
    Scene(World& world, std::string name, bool persistent)
        : world_(&world), name_(std::move(name)), persistent_(persistent) {}
    void rebuildRootView();
    World* world_;
    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Object*> rootView_;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the running game (one per process).
    static World& current();
    static bool exists();

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return *scheduler_; }
    Random& random() { return random_; }

    // Scenes. Objects created without a parent go to the active scene.
    Scene& createScene(std::string name);
    Scene* activeScene() const { return active_; }
    void setActiveScene(Scene& scene) { active_ = &scene; }
    Scene* findScene(std::string_view name) const;
    const std::vector<Scene*>& scenes() const { return sceneView_; }
    /// Destroys a scene's objects now (their onDisable and onDestroy run) and removes it.
    void unloadScene(Scene& scene);
    /// Moves a root object to the scene that outlives every scene change.
    void keepAcrossScenes(Object& root);
    Scene& persistentScene() { return *persistent_; }

    /// Creates an object: active, empty, under parent or at the root of the active scene.
    Object& create(std::string name, Object* parent = nullptr);
    /// Creates an inactive object; components added to it wait for its first activation.
    Object& createInactive(std::string name, Object* parent = nullptr);

    /// The first active object of that name in any scene (remembered like findComponent).
    Object* find(std::string_view name) const;
    /// The first component of a type in any scene, in the order of the scenes and their
    /// trees. A search is remembered until the structure changes (see structureVersion()),
    /// so asking every frame costs a look-up while nothing is made, destroyed or moved.
    /// While at most one component of the type is alive in the world, a search is a look at that
    /// one rather than a walk of the trees.
    template <class T>
    T* findComponent(bool includeInactive = false) const {
        Found& found = remembered(typeid(T), includeInactive);
        if (found.at == structure_) return dynamic_cast<T*>(found.component.get());
        T* t = nullptr;
        Component* only = nullptr;
        if (soleOfKind(kindOf(typeid(T), [](const Component& c) { return componentAs<T>(&c) != nullptr; }), only)) {
            if (only && reachable(*only, includeInactive)) t = componentAs<T>(only);
        } else {
            for (auto* scene : sceneView_)
                if ((t = scene->findComponent<T>(includeInactive))) break;
        }
        found.component = t;
        found.at = structure_;
        return t;
    }
    /// Changes whenever an object is made, destroyed, renamed, moved in the tree or
    /// (de)activated, a component is added or destroyed, or a scene comes or goes.
    std::uint64_t structureVersion() const { return structure_; }
    /// Changes with the structure, except when an object is only (de)activated or renamed: an
    /// object made, destroyed or moved in the tree, a component added or destroyed, a change of
    /// layer, an object's first late placement, a scene that comes or goes. What hangs on which
    /// object carries which component (a collider's body, say) holds while it stands.
    std::uint64_t compositionVersion() const { return composition_; }
    /// The objects whose watched placement has changed since the last call (Object::watchPlacement),
    /// each once, in the order they moved.
    std::vector<Ref<Object>> takeMovedPlacements() { return std::exchange(movedPlacements_, {}); }

    void addSystem(System& system) { systems_.push_back(&system); }
    void removeSystem(System& system);

    /// Runs one frame that lasted `realSeconds` of real time.
    void frame(float realSeconds, bool draw = true);
    /// Called in a drawn frame once everything has moved, just before the systems draw:
    /// the loop shows the last frame's picture there, so that its drawing, which goes on
    /// without the main thread, overlaps this frame's work.
    void setBeforeDrawing(std::function<void()> call) { beforeDrawing_ = std::move(call); }
    /// Tells every component that the app went to the background (true) or back.
    void appPause(bool paused);
    void appQuit();
    /// Destruction that was asked for during the frame happens here.
    void flushDestroyed();

private:
    friend class Object;
    friend class Component;
    friend class Scene;

    struct Found {
        const std::type_info* type;
        bool includeInactive;
        std::uint64_t at;
        Ref<Component> component;
    };
    Found& remembered(const std::type_info& type, bool includeInactive) const;
    /// Every component of the world that is of a type, in the order they were added: listed
    /// when the type is first looked for, then kept as components are added.
    struct Kind {
        const std::type_info* type;
        bool (*is)(const Component&);
        std::vector<Ref<Component>> all;
    };
    Kind& kindOf(const std::type_info& type, bool (*is)(const Component&)) const;
    /// Whether at most one of the kind is alive and not being destroyed; `only` is that one.
    static bool soleOfKind(Kind& kind, Component*& only);
    /// Whether a search of the scenes' trees would come to this component.
    bool reachable(const Component& c, bool includeInactive) const;
    struct FoundObject {
        std::uint64_t at = 0;
        Ref<Object> object;
    };
    Object* search(std::string_view name) const;
    /// `composition`: whether the change is more than an object's activity or name.
    void structureChanged(bool composition = true);
    void registerComponent(Component& c);
    /// Puts a component that has not started in line for its start, once.
    void queueStart(Component& c);
    void queueDestroy(Object& o, float delay);
    void queueDestroy(Component& c);
    void runStarts();
    void runPhase(unsigned phase);
    Object& make(std::string name, Object* parent, bool active);

    Clock clock_;
    Random random_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Scene*> sceneView_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::vector<System*> systems_;
    std::function<void()> beforeDrawing_;
    std::vector<Ref<Component>> components_, pendingStart_;
    /// Moved on by every change of structure, to a number that no world of the process has
    /// had before; the remembered searches hold while it stands.
    std::uint64_t structure_ = 0, composition_ = 0;
    std::vector<Ref<Object>> movedPlacements_;
    mutable std::vector<Found> found_;
    mutable std::vector<Kind> kinds_;
    mutable std::map<std::string, FoundObject, std::less<>> foundObjects_;
    /// The components that override fixedUpdate, update and lateUpdate, each in the order
    /// of creation: a frame visits only those, not every component of the scene.
    std::vector<Ref<Component>> phased_[3];
    /// Set while a phase walks its list: destruction then leaves the lists' order alone.
    bool inPhase_ = false, phasedStale_ = false;
    struct Delayed {
        Ref<Object> object;
        double at;
    };
    std::vector<Delayed> delayed_;
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
};

} // namespace mq
