#include "platform/animation/animation_assets.h"

#include "platform/animation/timeline.h"
#include "platform/core/reset.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace mq {

namespace {
namespace fs = std::filesystem;

struct Store {
    std::string root = "content";
    std::map<std::string, ClipPtr, std::less<>> clips;
    std::map<std::string, ControllerPtr, std::less<>> controllers;
    std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>> timelines;
    /// Files by their name (less the suffix), per folder and suffix.
    std::map<std::string, std::map<std::string, std::string, std::less<>>> index;
};
Store& store() {
    static Store s;
    return s;
}
[[maybe_unused]] const bool registered = onProcessReset([] { AnimationAssets::clear(); });

const std::map<std::string, std::string, std::less<>>& filesOf(const std::string& folder, const std::string& suffix) {
    auto& s = store();
    std::string key = folder + "|" + suffix;
    auto it = s.index.find(key);
    if (it != s.index.end()) return it->second;
    auto& files = s.index[key];
    fs::path dir = fs::path(s.root) / folder;
    std::error_code ec;
    if (fs::is_directory(dir, ec))
        for (auto& entry : fs::recursive_directory_iterator(dir, ec)) {
            std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || name.size() <= suffix.size() ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            std::string stem = name.substr(0, name.size() - suffix.size());
            auto [at, fresh] = files.emplace(stem, entry.path().string());
            if (!fresh)
                throw AnimationFileError(entry.path().string() + ":1: the name \"" + stem + "\" is also used by " +
                                         at->second);
        }
    return files;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw AnimationFileError(path + ":1: cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string* pathOf(const std::string& folder, const std::string& suffix, std::string_view name) {
    auto& files = filesOf(folder, suffix);
    auto it = files.find(name);
    return it == files.end() ? nullptr : &it->second;
}
} // namespace

void AnimationAssets::setContentRoot(std::string folder) {
    clear();
    store().root = std::move(folder);
}

void AnimationAssets::addClip(ClipPtr clip) {
    std::string name = clip->name;
    store().clips[name] = std::move(clip);
}

ClipPtr AnimationAssets::clip(std::string_view name) {
    auto& s = store();
    if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    const std::string* path = pathOf("clips", ".clip.xml", name);
    if (!path) return nullptr;
    ClipPtr c = readClip(readFile(*path), *path);
    if (c->name != name) throw AnimationFileError(*path + ":1: the clip is named \"" + c->name + "\", not as its file");
    s.clips.emplace(std::string(name), c);
    return c;
}

ControllerPtr AnimationAssets::controller(std::string_view name) {
    auto& s = store();
    if (auto it = s.controllers.find(name); it != s.controllers.end()) return it->second;
    const std::string* path = pathOf("clips", ".controller.xml", name);
    if (!path) return nullptr;
    ControllerPtr c = readController(readFile(*path), *path, [](std::string_view n) { return clip(n); });
    s.controllers.emplace(std::string(name), c);
    return c;
}

std::shared_ptr<const TimelineAsset> AnimationAssets::timeline(std::string_view name) {
    auto& s = store();
    if (auto it = s.timelines.find(name); it != s.timelines.end()) return it->second;
    const std::string* path = pathOf("cutscenes", ".timeline.xml", name);
    if (!path) return nullptr;
    auto t = readTimeline(readFile(*path), *path, [](std::string_view n) { return clip(n); });
    s.timelines.emplace(std::string(name), t);
    return t;
}

void AnimationAssets::clear() {
    auto& s = store();
    s.clips.clear();
    s.controllers.clear();
    s.timelines.clear();
    s.index.clear();
}

} // namespace mq
