/*
 * Loads scenes by name, either across frames or within one call, with both ways driving the same
 * build steps. A load looks up the variant, fetches the parsed document, creates an empty scene,
 * builds its roots one by one, then binds, swaps scenes and activates. The frame-by-frame load is
 * a scheduler task that writes its progress and outcome into a state shared with each copy of the
 * handle, and waiting tasks poll that state. Scene pointers are checked against the world's list
 * before use, because other code can unload a scene between frames.
 */
#include "platform/scene/scene_loading.h"

#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/core/scheduler.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/layout_builder.h"

#include <algorithm>
#include <map>

namespace mq {

/// Share of the progress bar for reading the file; building the roots takes the rest.
constexpr float kReadShare = 0.1f;

struct SceneLoad::State {
    std::string name;
    SceneLoadMode mode = SceneLoadMode::Alone;
    float progress = 0;
    bool done = false;
    std::string error;
    Scene* scene = nullptr;
    std::function<void(const SceneLoad&)> onDone;
    std::function<void(float)> onProgress;
    std::weak_ptr<Life> owner;
    bool hasOwner = false;
    // An expired weak pointer and one that was not set both lock to null, so hasOwner tells "no
    // owner given" (callbacks run) from "owner gone" (callbacks are skipped).
    bool ownerAlive() const {
        if (!hasOwner) return true;
        auto life = owner.lock();
        return life && life->alive;
    }
};

namespace {

struct Variant {
    std::string file;
    TemplateArguments arguments;
};

// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, Variant, std::less<>>& variants() {
    static std::map<std::string, Variant, std::less<>> list;
    return list;
}

const bool gResetRegistered = onProcessReset([] { variants().clear(); });

// Compares addresses without dereferencing, so it may be asked about a scene that has already been
// destroyed.
bool stillLoaded(World& world, Scene* scene) {
    const auto& scenes = world.scenes();
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

/// Reads a scene's source and makes the empty scene with a builder for it.
class SceneBuild {
public:
    SceneBuild(World& world, std::string_view name) : world_(world), builder_(world) {
        (void)gResetRegistered;
        // Without a variant the name is itself the file. With one, "STADIUM_NIGHT" may read
        // "stadium" while the scene keeps the name "STADIUM_NIGHT". The variant's file is not
        // looked up as a variant again.
        Variant v{std::string(name), {}};
        if (auto it = variants().find(name); it != variants().end()) v = it->second;
        // Fetched before the scene is created, so a lookup that throws leaves no empty scene in
        // the world.
        doc_ = &Assets::shared().get<SceneSource>(v.file).document();
        scene_ = &world.createScene(std::string(name));
        builder_.beginScene(*doc_, *scene_, v.arguments);
    }

    std::size_t rootCount() const { return doc_->roots.size(); }
    void buildRoot(std::size_t i) { builder_.buildSceneRoot(i); }
    Scene& scene() { return *scene_; }

    /// Binds what was built, then replaces the other scenes (when alone) and activates.
    void complete(SceneLoadMode mode) {
        try {
            builder_.complete();
        } catch (const ContentError&) {
            if (stillLoaded(world_, scene_)) world_.unloadScene(*scene_);
            throw;
        }
        if (mode == SceneLoadMode::Alone) {
            // A copy, because unloading changes the world's list while this loop runs.
            auto scenes = world_.scenes();
            for (Scene* s : scenes)
                if (s != scene_ && !s->persistent()) world_.unloadScene(*s);
            // Set before activation, so code that runs as the objects wake already finds the new
            // scene active.
            world_.setActiveScene(*scene_);
        }
        builder_.activate();
        sceneLoadedEvent().raise(*scene_);
    }

    /// Drops a scene whose load was abandoned.
    void abandon() {
        if (stillLoaded(world_, scene_)) world_.unloadScene(*scene_);
    }

private:
    World& world_;
    detail::LayoutBuilder builder_;
    const detail::LayoutDocument* doc_ = nullptr;
    Scene* scene_ = nullptr;
};

void setProgress(SceneLoad::State& s, float p) {
    s.progress = p;
    if (s.onProgress && s.ownerAlive()) s.onProgress(p);
}

// Every outcome of the task ends here. The error, scene and done flag are set before the callbacks
// run, so a callback that inspects the load sees its final state; progress reaches 1 on failure
// too.
void end(const std::shared_ptr<SceneLoad::State>& s, std::string error) {
    s->error = std::move(error);
    if (!s->error.empty()) {
        s->scene = nullptr;
        log::error("loading scene \"{}\" failed:\n{}", s->name, s->error);
    }
    s->done = true;
    setProgress(*s, 1);
    if (s->onDone && s->ownerAlive()) s->onDone(SceneLoad(s));
}

// Takes the state by value, which keeps it alive across suspensions even when the caller drops its
// handle.
Task runLoad(std::shared_ptr<SceneLoad::State> s) {
    // The load starts in the background of the next frame, never inside the call.
    co_await nextFrame();
    World& world = World::current();
    std::unique_ptr<SceneBuild> build;
    std::string error;
    try {
        build = std::make_unique<SceneBuild>(world, s->name);
    } catch (const ContentError& e) { error = e.what(); }
    if (!build) {
        end(s, error);
        co_return;
    }
    setProgress(*s, kReadShare);
    std::size_t count = build->rootCount();
    for (std::size_t i = 0; i < count; ++i) {
        build->buildRoot(i);
        // The roots stop just short of 1, which is left for end(). With 4 roots, the first gives
        // 0.1 + 0.9 * 0.99 * 1/4 = 0.32 and the last 0.991.
        setProgress(*s, kReadShare + (1 - kReadShare) * 0.99f * static_cast<float>(i + 1) / static_cast<float>(count));
        co_await nextFrame();
        // Other code ran during the wait and may have unloaded the scene; building on would then
        // use a destroyed one.
        if (!stillLoaded(world, &build->scene())) {
            end(s, "the scene was unloaded while it loaded");
            co_return;
        }
    }
    try {
        build->complete(s->mode);
        s->scene = &build->scene();
    } catch (const ContentError& e) { error = e.what(); }
    end(s, error);
}

} // namespace

const std::string& SceneLoad::name() const { return state_->name; }
float SceneLoad::progress() const { return state_->progress; }
bool SceneLoad::done() const { return state_->done; }
bool SceneLoad::failed() const { return state_->done && !state_->error.empty(); }
const std::string& SceneLoad::error() const { return state_->error; }
// Null until the load has completed, since the pointer is stored only after complete() succeeds.
Scene* SceneLoad::scene() const {
    if (!state_->scene || !World::exists() || !stillLoaded(World::current(), state_->scene)) return nullptr;
    return state_->scene;
}

void SceneLoad::await_suspend(std::coroutine_handle<>) const {
    // The condition holds its own reference to the state, so the wait outlives the awaited handle.
    Scheduler::current().wait(WaitKind::Condition, 0, [s = state_] { return s->done; });
}

SceneLoad loadScene(std::string name, SceneLoadMode mode, std::function<void(const SceneLoad&)> onDone,
                    std::function<void(float)> onProgress, const Lifetime* owner) {
    auto state = std::make_shared<SceneLoad::State>();
    state->name = std::move(name);
    state->mode = mode;
    state->onDone = std::move(onDone);
    state->onProgress = std::move(onProgress);
    if (owner) {
        state->owner = owner->life();
        state->hasOwner = true;
    }
    World::current().scheduler().run(runLoad(state));
    return SceneLoad(state);
}

Scene& loadSceneNow(std::string_view name, SceneLoadMode mode) {
    SceneBuild build(World::current(), name);
    try {
        // No frame passes between roots. Any exception here drops the half-built scene before
        // going on to the caller, while complete() does its own unloading on a ContentError.
        for (std::size_t i = 0; i < build.rootCount(); ++i) build.buildRoot(i);
    } catch (...) {
        build.abandon();
        throw;
    }
    build.complete(mode);
    return build.scene();
}

Event<Scene&>& sceneLoadedEvent() {
    static Event<Scene&> event;
    return event;
}

void addSceneVariant(std::string name, std::string file, TemplateArguments arguments) {
    // Registering a name again replaces its earlier file and arguments.
    variants()[std::move(name)] = {std::move(file), std::move(arguments)};
}

} // namespace mq
