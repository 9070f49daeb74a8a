/*
 * Maps names to component factories and component types back to names. Registration fills both
 * maps together, create uses the first and nameOf the second. Entries are never removed, so the
 * views that nameOf returns stay valid as long as the registry.
 */
#include "platform/scene/component_registry.h"

#include <cassert>

namespace mq {

ComponentRegistry& ComponentRegistry::shared() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(std::string name, std::type_index type, Factory factory) {
    auto it = byName_.find(name);
    if (it != byName_.end()) {
        assert(it->second.type == type && "two component classes registered under one name");
        // The first registration stays in place, factory included.
        return;
    }
    // Copies the name before the next line moves it away. A class added under a second name keeps
    // its first one here, so nameOf reports that.
    byType_.emplace(type, name);
    byName_.emplace(std::move(name), Entry{type, std::move(factory)});
}

bool ComponentRegistry::has(std::string_view name) const { return byName_.find(name) != byName_.end(); }

Component* ComponentRegistry::create(std::string_view name, Object& object) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second.factory(object);
}

std::string_view ComponentRegistry::nameOf(const Component& component) const {
    // Matches the exact type; base classes are not tried.
    auto it = byType_.find(typeid(component));
    return it == byType_.end() ? std::string_view{} : std::string_view(it->second);
}

std::string ComponentRegistry::names() const {
    std::string out;
    for (const auto& [name, entry] : byName_) {
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

} // namespace mq
