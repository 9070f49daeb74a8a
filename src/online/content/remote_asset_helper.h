#pragma once
// The one way the game loads content by key: plain assets, templates from which it
// makes objects, and whole scenes. What it loaded is kept per key, so a second request
// is answered from what is kept; plain assets stay until UnloadAllAssets (the next
// scene change), a template until the last object made from it is destroyed, and a
// scene until it is unloaded. Every operation but Remove and UnloadAllAssets is a task
// that the caller runs on a component of its own; results come through callbacks.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/scene_loading.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mq {
class Template;
}

/// Names one piece of content: its kind ("texture", "template") and its key.
struct AssetReference {
    std::string kind;
    std::string key;
    /// The key under which what was loaded from it is kept.
    const std::string& RuntimeKey() const { return key; }
};

/// Added to every object the loader makes; tells the loader when the object goes.
class NotifyOnDestroy : public mq::Component {
public:
    AssetReference assetReference;
    mq::Event<const AssetReference&, NotifyOnDestroy&> Destroyed;

    void onDestroy() override { Destroyed.raise(assetReference, *this); }
};

/// The base folder of the downloadable content. On the desktop everything is local
/// and nothing reads it; it is kept for the content system's settings.
struct RemoteAssetURL {
    static const std::string& URL();
};

class RemoteAssetHelper : public mq::Component {
public:
    using AssetResult = std::function<void(const void* asset)>;
    using Percentage = std::function<void(float fraction)>;
    using ObjectResult = std::function<void(mq::Object& created)>;

    /// The live loader; the static operations use it.
    static RemoteAssetHelper* _instance();

    void onCreate() override;

    static mq::Task LoadAssetAsync(AssetReference reference, AssetResult result, bool releaseImmediate);
    static mq::Task LoadAssetAsync(AssetReference reference, AssetResult result, Percentage percentage,
                                   bool releaseImmediate);
    mq::Task LoadAsset(AssetReference reference, AssetResult result, Percentage percentage, bool releaseImmediate);

    static mq::Task LoadGameobject(AssetReference reference, ObjectResult result, bool instantiateAsync);
    static mq::Task LoadGameobject(AssetReference reference, mq::Vec3 position, mq::Quat rotation, ObjectResult result,
                                   bool instantiateAsync);
    static mq::Task LoadGameobject(AssetReference reference, mq::Vec3 position, mq::Quat rotation, mq::Object* parent,
                                   ObjectResult result, bool instantiateAsync);
    mq::Task LoadAndInstantiate(AssetReference reference, mq::Vec3 position, mq::Quat rotation, mq::Object* parent,
                                ObjectResult result, bool instantiateAsync);
    mq::Task InstantiateObject(bool async, AssetReference reference, const mq::Template* loaded, mq::Vec3 position,
                               mq::Quat rotation, mq::Object* parent, ObjectResult result);
    /// Forgets a destroyed object; the last one of a key releases its template.
    void Remove(const AssetReference& reference, NotifyOnDestroy& notify);

    static mq::Task LoadSceneAsync(std::string key, mq::SceneLoadMode mode, std::function<void(bool)> OnSuccess,
                                   Percentage percentage);
    static mq::Task UnloadScene(std::string key);
    static mq::Task UnloadAllScene();
    static void UnloadAllAssets();

    /// What is kept (tests and the developer panel).
    bool holdsAsset(const std::string& key) const { return _asyncOperationHandles.count(key) > 0; }
    bool holdsTemplate(const std::string& key) const { return templates_.count(key) > 0; }
    bool holdsScene(const std::string& key) const { return _asyncSceneOperationHandles.count(key) > 0; }
    std::size_t instanceCount(const std::string& key) const;

private:
    void unloadHeld(const std::string& key);

    std::map<std::string, std::vector<mq::Ref<mq::Object>>> instances_;
    std::map<std::string, const mq::Template*> templates_;
    std::map<std::string, const void*> _asyncOperationHandles;
    std::map<std::string, mq::SceneLoad> _asyncSceneOperationHandles;
    std::vector<mq::Subscription> subscriptions_;
};
