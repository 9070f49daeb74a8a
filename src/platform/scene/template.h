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
//
// The format. An element is an object; its root element is the template's root:
//
//   <popup component="PopupConfirm" message="Body/Message">   <!-- an instance of the popup frame -->
//     <param name="title" default="@confirm"/>                <!-- a value its user may pass -->
//     <text name="Message" style="body" text="$title"/>       <!-- an object with a Text -->
//     <row name="Buttons" gap="24">
//       <button style="secondary" text="@cancel" onClick="answer(0)"/>
//       <use template="widgets/button" text="@confirm" onClick="answer(1)"/>
//     </row>
//   </popup>
//
// - <object> is a plain object; <use template="name"> an instance of another template;
//   any other tag is registered (LayoutElements) as a component ("text") or a template
//   ("button"). Unknown tags are errors.
// - name, active, tag, layer, position, rotation (Euler degrees), scale and component (more
//   component classes, by registered name) place and make the object. slot="true" marks
//   where the children written inside an instance of this template go (else its root).
// - Every other attribute fills a field of the object's components, as each names it in
//   describe(); "Text.color" picks one component. An attribute no component takes is an
//   error. On an instance, attributes that the template declares as <param> are passed in
//   (the template reads them as "$name", whole values only; "$$" writes a "$"); the rest
//   fill the instance root's fields, over the template's own.
// - References are paths relative to the template's root ("Body/Message", "." the root);
//   in a scene file, the first name is a root of the scene.
// - Callback fields name an operation: "answer(1)" on the nearest component up the tree
//   that offers it, or "Path.op(arg)"; the argument is read as the operation's type.
// - "@key" is a translation key, handed to the field as it stands and checked on load.
// - Asset fields take a name ("widgets/button", "icons/coin"); empty means none.
// Every mistake is a ContentError with file and line, and nothing of the instance remains.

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
