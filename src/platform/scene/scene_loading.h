#pragma once
// Scenes by name, from content/scenes/<name>.xml:
//
//   SceneLoad load = loadScene("Menu");                        // alone: the others go
//   co_await load;                                              // inside a task
//   loadScene("STADIUM_DAY", SceneLoadMode::Beside, nullptr, [this](float p) { bar->setValue(p); });
//
// A load runs over several frames with a progress from 0 to 1. Its objects are built
// inactive and activated together in the frame the load ends, after the scenes it
// replaces were unloaded; the persistent scene (World::keepAcrossScenes) always stays.
// A scene loaded alone becomes the active scene; one loaded beside another does not.

#include "platform/core/enum.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/scene/template.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace mq {

class Scene;

MQ_ENUM(SceneLoadMode, Alone, Beside)

/// A scene file, loaded by name through Assets (kind "scene").
class SceneSource {
public:
    static constexpr const char* kAssetKind = "scene";
    explicit SceneSource(std::shared_ptr<const detail::LayoutDocument> document) : document_(std::move(document)) {}
    const detail::LayoutDocument& document() const { return *document_; }

private:
    std::shared_ptr<const detail::LayoutDocument> document_;
};

/// A scene load under way. Copies share one state. Awaited in a task, it resumes the
/// task in the frame in which the load ends.
class SceneLoad {
public:
    struct State;
    explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

    const std::string& name() const;
    /// 0 at the start, 1 once done (also on failure).
    float progress() const;
    bool done() const;
    bool failed() const;
    /// The problems, one a line with file and line, when the load failed.
    const std::string& error() const;
    /// The loaded scene once done; null on failure or once it has been unloaded.
    Scene* scene() const;

    bool await_ready() const { return done(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}

private:
    std::shared_ptr<State> state_;
};

/// Starts loading a scene in the background of the next frames. The callbacks are
/// skipped once `owner` (when given) has died, as when it belonged to a replaced scene.
SceneLoad loadScene(std::string name, SceneLoadMode mode = SceneLoadMode::Alone,
                    std::function<void(const SceneLoad&)> onDone = {}, std::function<void(float)> onProgress = {},
                    const Lifetime* owner = nullptr);

/// Loads a scene within this call (the app's first scene, tests). Throws ContentError,
/// leaving the loaded scenes as they were. Alone, it unloads the other scenes at once:
/// never call it from a component of a scene that it replaces (loadScene is safe there).
Scene& loadSceneNow(std::string_view name, SceneLoadMode mode = SceneLoadMode::Alone);

/// Raised in the frame a scene has loaded, once its objects are active.
Event<Scene&>& sceneLoadedEvent();

/// A scene name that loads another scene file with parameters, e.g. every venue and
/// light of one parametric stadium: addSceneVariant("STADIUM_NIGHT", "stadium", {{"light", "night"}}).
void addSceneVariant(std::string name, std::string file, TemplateArguments arguments);

} // namespace mq
