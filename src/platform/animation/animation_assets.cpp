/*
 * Looks up clips, controllers and timelines by name, reading a file on first request and keeping
 * the result in one process-wide store. The three lookups follow the same path: the store, then
 * `fileOf`, then a reader, and only a successful read is stored. Controllers and timelines find
 * their clips through `resolver`, which leads back to the clip lookup and so shares the same
 * store. `registerAnimationModule` exposes the lookups to the asset registry, turning a null
 * result into an error.
 */
#include "platform/animation/animation_assets.h"

#include "platform/animation/animator.h"
#include "platform/animation/bezier_curve.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/timeline.h"
#include "platform/core/reset.h"
#include "platform/scene/assets.h"
#include "platform/scene/component_registry.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace mq {

namespace {
namespace fs = std::filesystem;

struct Store {
    // Clips added from code are kept apart from those read from files, so the lookup can prefer
    // them. `std::less<>` allows finding by `string_view` without building a string.
    std::map<std::string, ClipPtr, std::less<>> built, clips;
    std::map<std::string, ControllerPtr, std::less<>> controllers;
    std::map<std::string, TimelinePtr, std::less<>> timelines;
};
Store& store() {
    static Store s;
    return s;
}
[[maybe_unused]] const bool registered = onProcessReset([] { AnimationAssets::clear(); });

/// The file of a name, or an empty path when there is none.
fs::path fileOf(const char* folder, const char* suffix, std::string_view name) {
    // A name containing ".." counts as having no file, even one like "a..b".
    if (name.empty() || name.find("..") != std::string_view::npos) return {};
    fs::path path = Assets::shared().root() / folder / (std::string(name) + suffix);
    std::error_code ec;
    // The `error_code` overload makes a failed file check read as no file instead of throwing.
    return fs::is_regular_file(path, ec) ? path : fs::path();
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw AnimationFileError(path.string(), 0, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ClipResolver resolver() {
    return [](std::string_view n) { return AnimationAssets::clip(n); };
}
} // namespace

void AnimationAssets::addClip(ClipPtr clip) {
    std::string name = clip->name;
    // Adding a name again replaces the earlier clip. `clip` must not be null, since its name is
    // read above.
    store().built[name] = std::move(clip);
}

ClipPtr AnimationAssets::clip(std::string_view name) {
    auto& s = store();
    if (auto it = s.built.find(name); it != s.built.end()) return it->second;
    if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    fs::path path = fileOf("clips", ".clip.xml", name);
    // A missing file is not remembered, so a later call checks the disk again.
    if (path.empty()) return nullptr;
    ClipPtr c = readClip(readFile(path), path.string());
    s.clips.emplace(std::string(name), c);
    return c;
}

ControllerPtr AnimationAssets::controller(std::string_view name) {
    auto& s = store();
    if (auto it = s.controllers.find(name); it != s.controllers.end()) return it->second;
    fs::path path = fileOf("clips", ".controller.xml", name);
    if (path.empty()) return nullptr;
    // Reading a controller may add clips to the store through the resolver; they stay there even
    // if the controller itself then fails to read.
    ControllerPtr c = readController(readFile(path), path.string(), resolver());
    s.controllers.emplace(std::string(name), c);
    return c;
}

TimelinePtr AnimationAssets::timeline(std::string_view name) {
    auto& s = store();
    if (auto it = s.timelines.find(name); it != s.timelines.end()) return it->second;
    fs::path path = fileOf("cutscenes", ".timeline.xml", name);
    if (path.empty()) return nullptr;
    TimelinePtr t = readTimeline(readFile(path), path.string(), resolver());
    s.timelines.emplace(std::string(name), t);
    return t;
}

void AnimationAssets::clear() {
    auto& s = store();
    // Built clips have no file to come back from, so they must be added again after this.
    s.built.clear();
    s.clips.clear();
    s.controllers.clear();
    s.timelines.clear();
}

void registerAnimationModule() {
    auto& components = ComponentRegistry::shared();
    components.add<Animator>("Animator");
    components.add<BezierCurve>("BezierCurve");
    components.add<BezierAnchor>("BezierAnchor");
    components.add<Timeline>("Timeline");
    components.add<Skeleton>("Skeleton");
    auto& assets = Assets::shared();
    // Captured by copy below, because the loaders can run after this function has returned.
    auto missing = [](const AssetSource& s) {
        return AnimationFileError(s.path.string(), 0, "no " + s.kind + " \"" + s.name + "\"");
    };
    assets.registerKind<AnimationClip>({"clips", {".clip.xml"}, [missing](const AssetSource& s) {
                                            if (auto c = AnimationAssets::clip(s.name)) return c;
                                            throw missing(s);
                                        }});
    assets.registerKind<AnimatorController>({"clips", {".controller.xml"}, [missing](const AssetSource& s) {
                                                 if (auto c = AnimationAssets::controller(s.name)) return c;
                                                 throw missing(s);
                                             }});
    assets.registerKind<TimelineAsset>({"cutscenes", {".timeline.xml"}, [missing](const AssetSource& s) {
                                            if (auto t = AnimationAssets::timeline(s.name)) return t;
                                            throw missing(s);
                                        }});
}

} // namespace mq
