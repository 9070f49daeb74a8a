/*
 * Creates object trees from a parsed layout that is shared between instances. Each call uses a
 * fresh builder, so no state passes from one instance to the next.
 */
#include "platform/scene/template.h"

#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/layout_builder.h"

#include <cxxabi.h>

#include <cstdlib>

namespace mq {

Template::Template(std::shared_ptr<const detail::LayoutDocument> document) : document_(std::move(document)) {}

const Template& Template::get(std::string_view name) { return Assets::shared().get<Template>(name); }

const std::string& Template::name() const { return document_->name; }
const std::string& Template::file() const { return document_->file; }

Object& Template::instantiate(Object* parent, const TemplateArguments& arguments) const {
    // A parent decides the world; without one the current world is used.
    detail::LayoutBuilder builder(parent ? parent->world() : World::current());
    return builder.instantiate(*document_, parent, arguments);
}

void Template::throwMissingRootComponent(Object& root, const char* type) const {
    // The instance is already built when the type check fails, so it is destroyed before the error
    // is thrown.
    root.destroy();
    int status = 0;
    // Turns a name such as "N2mq12PopupConfirmE" into "mq::PopupConfirm". The result is allocated
    // with malloc, hence the free below, which also accepts null.
    char* readable = abi::__cxa_demangle(type, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type;
    std::free(readable);
    throw ContentError(file(), document_->roots.front().line, "the root has no " + name);
}

} // namespace mq
