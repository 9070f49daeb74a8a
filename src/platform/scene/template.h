#pragma once
// Templates: layout files under content/layouts/ that instantiate into objects.
//
//   const Template* confirmPopup;                        // a field, authored by name
//   auto& popup = confirmPopup->instantiate<PopupConfirm>(canvas);
//
// Instantiating builds the whole tree with its components, fills their fields, points
// every reference at the new instance's own objects and binds its callbacks; then the
// root is activated, so that onCreate and onEnable run inside the call. A template whose
// root is authored inactive stays inactive, its components not yet created.

#include "platform/core/component.h"
#include "platform/scene/content_error.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mq {

namespace detail {
struct LayoutDocument;
}

/// Values for a template's parameters, by name, as authored text.
using TemplateArguments = std::vector<std::pair<std::string, std::string>>;

/// A loaded layout file. Shared and immutable: any number of instances come from one.
class Template {
public:
    static constexpr const char* kAssetKind = "template";

    explicit Template(std::shared_ptr<const detail::LayoutDocument> document);

    /// The template by asset name ("widgets/button"); throws ContentError.
    static const Template& get(std::string_view name);

    const std::string& name() const;
    const std::string& file() const;

    /// A new instance under parent (null: a root of the active scene). Throws ContentError,
    /// leaving nothing behind, when the content is wrong.
    Object& instantiate(Object* parent, const TemplateArguments& arguments = {}) const;
    /// The same, returning the root's component T (an error when the root has none).
    template <class T>
    T& instantiate(Object* parent, const TemplateArguments& arguments = {}) const {
        Object& root = instantiate(parent, arguments);
        if (T* t = root.getComponent<T>()) return *t;
        throwMissingRootComponent(root, typeid(T).name());
    }

    const detail::LayoutDocument& document() const { return *document_; }

private:
    [[noreturn]] void throwMissingRootComponent(Object& root, const char* type) const;
    std::shared_ptr<const detail::LayoutDocument> document_;
};

} // namespace mq
