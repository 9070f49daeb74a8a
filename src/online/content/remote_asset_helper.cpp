/*
 * Answers content requests from maps held by the one live component, which the static calls reach
 * through _instance. An object request finds or keeps a template, InstantiateObject makes the
 * object and records it, and the object's NotifyOnDestroy later leads to Remove, which lets the
 * template go with the last object. Plain assets and scenes have maps of their own and leave them
 * only through the unload calls. Tasks that wait can outlive the objects they started with, so
 * references are checked again after each wait that precedes their use.
 */
#include "online/content/remote_asset_helper.h"

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"

#include <cstdlib>

namespace {
mq::Ref<RemoteAssetHelper> gInstance;
// Runs its initialiser at program start, which registers the clearing of gInstance for a process
// reset.
const bool kReset = mq::onProcessReset([] { gInstance.reset(); });
} // namespace

const std::string& RemoteAssetURL::URL() {
    // The environment is read on the first call and the result kept, so a later change of the
    // variable has no effect. An unset or empty variable selects the built-in address.
    static const std::string url = [] {
        const char* value = std::getenv("MQ_REMOTE_CONTENT_URL");
        return std::string(value && *value ? value : "https://moraquil.example/cricket/content/");
    }();
    return url;
}

RemoteAssetHelper* RemoteAssetHelper::_instance() {
    (void)kReset;
    return gInstance.get();
}

void RemoteAssetHelper::onCreate() { gInstance = this; }

// Looks up with find so that asking about an unknown key adds no entry; a key whose objects are
// all gone also gives 0.
std::size_t RemoteAssetHelper::instanceCount(const std::string& key) const {
    auto it = instances_.find(key);
    return it == instances_.end() ? 0 : it->second.size();
}

mq::Task RemoteAssetHelper::LoadAssetAsync(AssetReference reference, AssetResult result, bool releaseImmediate) {
    return LoadAssetAsync(std::move(reference), std::move(result), {}, releaseImmediate);
}

// Without a live loader the task ends and the result callback is not called, not even with null.
mq::Task RemoteAssetHelper::LoadAssetAsync(AssetReference reference, AssetResult result, Percentage percentage,
                                           bool releaseImmediate) {
    if (auto* helper = _instance())
        co_await helper->LoadAsset(std::move(reference), std::move(result), std::move(percentage), releaseImmediate);
}

mq::Task RemoteAssetHelper::LoadAsset(AssetReference reference, AssetResult result, Percentage percentage,
                                      bool releaseImmediate) {
    const std::string key = reference.RuntimeKey();
    // The lookup goes by key alone, so one key must not stand for assets of two kinds. On a hit
    // releaseImmediate plays no part: an asset already kept stays kept.
    if (auto held = _asyncOperationHandles.find(key); held != _asyncOperationHandles.end()) {
        if (result) result(held->second);
        co_return;
    }
    mq::log::debug("still loads from here");
    // Local content is read in this call: the load is done on the frame it starts.
    std::string error;
    const void* asset = mq::Assets::shared().find(reference.kind, key, &error);
    // A failed lookup reports null and keeps nothing, so the next request for the key tries again.
    if (!asset) {
        if (result) result(nullptr);
        co_return;
    }
    if (result) result(asset);
    // With releaseImmediate the caller gets the asset but no entry is made, and the next request
    // looks it up afresh.
    if (!releaseImmediate) _asyncOperationHandles[key] = asset;
    (void)percentage;
}

mq::Task RemoteAssetHelper::LoadGameobject(AssetReference reference, ObjectResult result, bool instantiateAsync) {
    return LoadGameobject(std::move(reference), mq::Vec3(0), mq::Quat(1, 0, 0, 0), nullptr, std::move(result),
                          instantiateAsync);
}

mq::Task RemoteAssetHelper::LoadGameobject(AssetReference reference, mq::Vec3 position, mq::Quat rotation,
                                           ObjectResult result, bool instantiateAsync) {
    return LoadGameobject(std::move(reference), position, rotation, nullptr, std::move(result), instantiateAsync);
}

mq::Task RemoteAssetHelper::LoadGameobject(AssetReference reference, mq::Vec3 position, mq::Quat rotation,
                                           mq::Object* parent, ObjectResult result, bool instantiateAsync) {
    if (auto* helper = _instance())
        co_await helper->LoadAndInstantiate(std::move(reference), position, rotation, parent, std::move(result),
                                            instantiateAsync);
}

mq::Task RemoteAssetHelper::LoadAndInstantiate(AssetReference reference, mq::Vec3 position, mq::Quat rotation,
                                               mq::Object* parent, ObjectResult result, bool instantiateAsync) {
    const std::string key = reference.RuntimeKey();
    // Every object of a key is made from the same kept template; the asset lookup below runs only
    // for a key that has none.
    if (auto held = templates_.find(key); held != templates_.end()) {
        co_await InstantiateObject(instantiateAsync, std::move(reference), held->second, position, rotation, parent,
                                   std::move(result));
        co_return;
    }
    mq::log::debug("LoadAndInstantiate else");
    std::string error;
    const auto* loaded = mq::Assets::shared().find<mq::Template>(key, &error);
    // Unlike LoadAsset, a failure here is logged and the callback is not called, so a caller must
    // not count on the callback to learn that the request ended.
    if (!loaded) {
        mq::log::error("LoadAndInstantiateAsync failed");
        co_return;
    }
    // Kept before the object is made, because InstantiateObject may wait a frame and another
    // request for the key can then already use it.
    templates_[key] = loaded;
    co_await InstantiateObject(instantiateAsync, std::move(reference), loaded, position, rotation, parent,
                               std::move(result));
}

mq::Task RemoteAssetHelper::InstantiateObject(bool async, AssetReference reference, const mq::Template* loaded,
                                              mq::Vec3 position, mq::Quat rotation, mq::Object* parent,
                                              ObjectResult result) {
    // The parent may be destroyed during the wait below, so it is held through a reference that
    // shows whether it still exists.
    mq::Ref<mq::Object> under(parent);
    // An object made asynchronously appears in a later frame.
    if (async) co_await mq::nextFrame();
    // The raw pointer tells only that a parent was asked for and is not followed. Without this
    // check, an object whose parent had gone would be made with no parent at all.
    if (parent && !under) {
        mq::log::error("InstantiateObject async failed");
        co_return;
    }
    mq::Object* created = nullptr;
    // An exception from the template ends this request with a log line; nothing has been recorded
    // for the object by then.
    try {
        created = &loaded->instantiate(under.get());
    } catch (const std::exception& e) {
        mq::log::error("{}: {}", async ? "InstantiateObject async failed" : "InstantiateObject failed", e.what());
        co_return;
    }
    created->setPosition(position);
    created->setRotation(rotation);

    const std::string key = reference.RuntimeKey();
    if (!instances_.count(key)) mq::log::debug("loaded new");
    // The object is recorded and its destruction subscribed to before the callback runs, so that a
    // callback which destroys it at once still reaches Remove.
    instances_[key].push_back(created);
    auto& notify = created->addComponent<NotifyOnDestroy>();
    // onDestroy raises the event with this reference, and Remove takes the key from it, so it has
    // to be filled in here.
    notify.assetReference = reference;
    subscriptions_.push_back(notify.Destroyed.subscribe(
        *this, [this](const AssetReference& ref, NotifyOnDestroy& gone) { Remove(ref, gone); }));
    if (result) result(*created);
}

void RemoteAssetHelper::Remove(const AssetReference& reference, NotifyOnDestroy& notify) {
    const std::string key = reference.RuntimeKey();
    auto& list = instances_[key];
    // Drops the object now being destroyed along with any reference that is already empty. With
    // two objects of one key, the first removal leaves one and the template stays; the second
    // empties the list and the template entry goes.
    std::erase_if(list, [&](const mq::Ref<mq::Object>& o) { return !o || o.get() == &notify.object(); });
    if (!list.empty()) return;
    mq::log::debug("Removed all {}", key);
    templates_.erase(key);
}

mq::Task RemoteAssetHelper::LoadSceneAsync(std::string key, mq::SceneLoadMode mode, std::function<void(bool)> OnSuccess,
                                           Percentage percentage) {
    auto* helper = _instance();
    // A scene that is already held ends the task without calling OnSuccess.
    if (!helper || helper->_asyncSceneOperationHandles.count(key)) co_return;
    // The component can be destroyed while the scene loads; after the wait self is tested, and if
    // it is empty no callback is made.
    mq::Ref<RemoteAssetHelper> self(helper);
    mq::SceneLoad load = mq::loadScene(key, mode, {}, std::move(percentage), helper);
    co_await load;
    if (!self) co_return;
    if (!load.failed()) {
        // Only a successful load is held, so a failed key can be requested again.
        self->_asyncSceneOperationHandles.emplace(key, load);
        if (OnSuccess) OnSuccess(true);
    } else {
        mq::log::error("scene {} failed to load: {}", key, load.error());
        if (OnSuccess) OnSuccess(false);
    }
}

// Leaves the map entry in place, since UnloadAllScene calls this while it walks the map; the
// callers drop the entry afterwards.
void RemoteAssetHelper::unloadHeld(const std::string& key) {
    auto held = _asyncSceneOperationHandles.find(key);
    if (held == _asyncSceneOperationHandles.end()) return;
    if (mq::Scene* scene = held->second.scene()) world().unloadScene(*scene);
}

mq::Task RemoteAssetHelper::UnloadScene(std::string key) {
    auto* helper = _instance();
    if (!helper) co_return;
    // The unload has to come before the erase, because unloadHeld finds the scene through the
    // entry. An unknown key passes through both without effect.
    helper->unloadHeld(key);
    helper->_asyncSceneOperationHandles.erase(key);
    co_return;
}

mq::Task RemoteAssetHelper::UnloadAllScene() {
    auto* helper = _instance();
    if (!helper) co_return;
    for (const auto& [key, load] : helper->_asyncSceneOperationHandles) {
        helper->unloadHeld(key);
        mq::log::debug("remove scene assetReference {}", key);
    }
    // Cleared once the loop is over; erasing inside it would invalidate the iteration.
    helper->_asyncSceneOperationHandles.clear();
    co_return;
}

// Forgets the kept pointers without deleting what they point to. Templates, objects and scenes are
// untouched.
void RemoteAssetHelper::UnloadAllAssets() {
    auto* helper = _instance();
    if (!helper) return;
    for (const auto& [key, asset] : helper->_asyncOperationHandles) mq::log::debug("remove assetReference {}", key);
    helper->_asyncOperationHandles.clear();
}
