/*
 * Finds, loads and caches content files through loaders registered per kind. A request goes from
 * the kind's name to its Kind entry, then to that entry's cache, and only on a miss to the name
 * check, the file search and the loader. Callers get plain pointers while the cache holds the
 * shared ownership, so clearing a cache can end the life of assets that were handed out. A kind
 * must be registered before it is read. Nothing here takes a lock, so callers on several threads
 * must do their own locking.
 */
#include "platform/scene/assets.h"

#include "platform/core/reset.h"

#include <algorithm>
#include <cassert>

#ifndef MQ_CONTENT_DIR
#error "MQ_CONTENT_DIR names the source tree's content folder"
#endif

namespace mq {

namespace {
/// Names come from content files: keep them inside the content folder.
bool safeName(std::string_view name) {
    // A leading slash would make the path absolute, and joining it to the root would then discard
    // the root. An empty name would stand for the folder itself.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

// The reset empties the caches and returns to the default root, but leaves kinds_ alone, so
// modules need not register again.
const bool gResetRegistered = onProcessReset([] {
    Assets::shared().clear();
    Assets::shared().setRoot(Assets::defaultRoot());
});
} // namespace

Assets& Assets::shared() {
    static Assets assets;
    (void)gResetRegistered;
    return assets;
}

std::filesystem::path Assets::defaultRoot() { return MQ_CONTENT_DIR; }

void Assets::setRoot(std::filesystem::path root) {
    // Cached assets came from the old root, and the cache is keyed by name alone, so they have to
    // go.
    root_ = std::move(root);
    clear();
}

void Assets::addKind(std::string name, std::type_index type, std::string folder, std::vector<std::string> extensions,
                     Loader load) {
    // Registering a kind again replaces its folder, extensions and loader. The cache is dropped
    // because its assets were made with the earlier ones.
    auto it = kinds_.find(name);
    if (it != kinds_.end()) {
        assert(it->second.type == type && "two types registered for one asset kind");
        it->second.folder = std::move(folder);
        it->second.extensions = std::move(extensions);
        it->second.load = std::move(load);
        it->second.cache.clear();
        return;
    }
    kinds_.emplace(std::move(name), Kind{type, std::move(folder), std::move(extensions), std::move(load), {}});
}

bool Assets::hasKind(std::string_view kind) const { return kinds_.find(kind) != kinds_.end(); }

std::vector<std::string> Assets::kinds() const {
    std::vector<std::string> out;
    for (const auto& [name, kind] : kinds_) out.push_back(name);
    return out;
}

// Tries the extensions in their registered order and returns the first regular file. If none
// exists it returns the path with the first extension, which gives load a concrete file to name in
// its error. An unknown kind gives an empty path. The name is not checked here; load does that.
std::filesystem::path Assets::pathOf(std::string_view kind, std::string_view name) const {
    auto it = kinds_.find(kind);
    if (it == kinds_.end()) return {};
    const Kind& k = it->second;
    std::filesystem::path base = root_ / k.folder / std::string(name);
    for (const auto& ext : k.extensions) {
        auto candidate = base;
        // Appends the extension and never replaces one, so the name "v1.2" becomes "v1.2.svg".
        candidate += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    if (!k.extensions.empty()) base += k.extensions.front();
    return base;
}

// Returns a pointer that the cache entry keeps alive. Every failure throws before the cache is
// touched, so the next request tries again.
const void* Assets::load(std::string_view kind, std::type_index type, std::string_view name) {
    auto it = kinds_.find(kind);
    if (it == kinds_.end()) throw ContentError(std::string(name), 0, "no asset kind \"" + std::string(kind) + "\"");
    Kind& k = it->second;
    assert(k.type == type && "asset read as another type than its kind's");
    (void)type;
    // A hit skips the name check, since only names that passed it are ever stored.
    if (auto hit = k.cache.find(name); hit != k.cache.end()) return hit->second.get();
    if (!safeName(name))
        throw ContentError((root_ / k.folder).string(), 0,
                           "bad " + std::string(kind) + " name \"" + std::string(name) + "\"");
    AssetSource source{std::string(kind), std::string(name), pathOf(kind, name)};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source.path, ec))
        throw ContentError(source.path.string(), 0, "missing file (" + source.kind + " \"" + source.name + "\")");
    auto loaded = k.load(source);
    if (!loaded) throw ContentError(source.path.string(), 0, "could not be read");
    const void* raw = loaded.get();
    k.cache.emplace(std::string(name), std::move(loaded));
    return raw;
}

const void* Assets::find(std::string_view kind, std::string_view name, std::string* error) {
    auto it = kinds_.find(kind);
    if (it == kinds_.end()) {
        if (error) *error = "no asset kind \"" + std::string(kind) + "\"";
        return nullptr;
    }
    try {
        // Passes the kind's own registered type, so the type assertion in load cannot fail from
        // here. Only ContentError becomes null; any other exception goes on to the caller.
        return load(kind, it->second.type, name);
    } catch (const ContentError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

std::vector<std::string> Assets::list(std::string_view kind) const {
    std::vector<std::string> out;
    auto it = kinds_.find(kind);
    if (it == kinds_.end()) return out;
    const Kind& k = it->second;
    std::filesystem::path folder = root_ / k.folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return out;
    // The error_code forms end the walk early on a failure, so the list then holds what was found
    // up to that point.
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && entry != std::filesystem::recursive_directory_iterator(); entry.increment(ec)) {
        if (!entry->is_regular_file()) continue;
        std::string relative = entry->path().lexically_relative(folder).generic_string();
        // Strips the extension to get back the name that load accepts: "icons/coin.svg" under the
        // folder gives "icons/coin". The size test skips a file named just ".svg", which would
        // leave an empty name.
        for (const auto& ext : k.extensions)
            if (relative.size() > ext.size() && relative.ends_with(ext)) {
                out.push_back(relative.substr(0, relative.size() - ext.size()));
                break;
            }
    }
    std::sort(out.begin(), out.end());
    // Files that differ only in extension, such as coin.svg and coin.png, give the same name
    // twice; unique needs the sort before it.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void Assets::clear() {
    for (auto& [name, kind] : kinds_) kind.cache.clear();
}

} // namespace mq
