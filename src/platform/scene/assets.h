#pragma once
// Content by kind and name. Modules register the kinds they read:
//
//   Assets::shared().registerKind<Sprite>({"art", {".svg", ".png"}, loadSprite});
//
// and then `Assets::shared().get<Sprite>("icons/coin")` reads content/art/icons/coin.svg
// once and keeps it. A component field `const Sprite* icon;` is filled from an authored
// name through the same registry (Fields::asset).

#include "platform/scene/content_error.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace mq {

/// The file an asset is read from, as handed to a kind's loader.
struct AssetSource {
    std::string kind;
    std::string name;
    std::filesystem::path path;
};

/// How one kind of asset is stored: files under a folder of the content root, with one
/// of a few extensions (the first that exists wins), read by a loader that throws
/// ContentError on bad content.
template <class T>
struct AssetKind {
    std::string folder;
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<const T>(const AssetSource&)> load;
};

/// The content registry. Assets stay loaded until the root changes or clear() is called;
/// a failed load is not cached, so a repaired file reads on the next request.
class Assets {
public:
    static Assets& shared();

    /// The source tree's content folder, fixed at build time.
    static std::filesystem::path defaultRoot();
    const std::filesystem::path& root() const { return root_; }
    /// Changes the content folder (the app's --content option) and drops what was loaded.
    void setRoot(std::filesystem::path root);

    template <class T>
    void registerKind(AssetKind<T> kind) {
        auto load = std::move(kind.load);
        addKind(T::kAssetKind, typeid(T), std::move(kind.folder), std::move(kind.extensions),
                [load](const AssetSource& s) -> std::shared_ptr<const void> { return load(s); });
    }
    bool hasKind(std::string_view kind) const;
    /// Every registered kind, sorted.
    std::vector<std::string> kinds() const;

    /// The asset, loaded on first use. Throws ContentError naming the file when it is
    /// missing or bad.
    template <class T>
    const T& get(std::string_view name) {
        return *static_cast<const T*>(load(T::kAssetKind, typeid(T), name));
    }
    /// Like get, but null on failure, with the reason in `error` when given.
    template <class T>
    const T* find(std::string_view name, std::string* error = nullptr) {
        return static_cast<const T*>(find(T::kAssetKind, name, error));
    }
    const void* find(std::string_view kind, std::string_view name, std::string* error = nullptr);

    /// The file that holds (or would hold) an asset.
    std::filesystem::path pathOf(std::string_view kind, std::string_view name) const;
    /// Every asset name of a kind found on disk, sorted (for content checks).
    std::vector<std::string> list(std::string_view kind) const;
    /// Drops every loaded asset; registered kinds stay.
    void clear();

private:
    using Loader = std::function<std::shared_ptr<const void>(const AssetSource&)>;
    struct Kind {
        std::type_index type;
        std::string folder;
        std::vector<std::string> extensions;
        Loader load;
        std::map<std::string, std::shared_ptr<const void>, std::less<>> cache;
    };
    void addKind(std::string name, std::type_index type, std::string folder, std::vector<std::string> extensions,
                 Loader load);
    const void* load(std::string_view kind, std::type_index type, std::string_view name);

    std::filesystem::path root_ = defaultRoot();
    std::map<std::string, Kind, std::less<>> kinds_;
};

} // namespace mq
