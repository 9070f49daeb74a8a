/*
 * Keeps one shared table from element tags to a component or a template. Registering a tag again
 * replaces its entry; pointers from find() stay valid while other tags are added.
 */
#include "platform/scene/layout_elements.h"

namespace mq {

LayoutElements& LayoutElements::shared() {
    static LayoutElements elements;
    return elements;
}

void LayoutElements::addComponent(std::string tag, std::string componentName) {
    elements_[std::move(tag)] = {std::move(componentName), {}};
}

void LayoutElements::addTemplate(std::string tag, std::string templateName) {
    elements_[std::move(tag)] = {{}, std::move(templateName)};
}

const LayoutElements::Element* LayoutElements::find(std::string_view tag) const {
    auto it = elements_.find(tag);
    return it == elements_.end() ? nullptr : &it->second;
}

} // namespace mq
