/*
 * Finds components by type on an object, below it or above it, and adds new ones with a record of
 * which per-frame hooks their class overrides. The lookups go through componentAs, which remembers
 * cast results for each target type, and they pass over components marked as being destroyed.
 * Downward searches are depth first: the object's own components in order, then each child's
 * branch.
 */
#pragma once
// Template members of Object that need the complete Component.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace mq {

/// The component as a T, or null: what dynamic_cast gives, found once for each kind of
/// component and remembered (a cast that fails walks the class tree comparing type names).
template <class T>
T* componentAs(const Component* c) {
    using Plain = std::remove_const_t<T>;
    if (!c) return nullptr;
    // Marks a kind that is not a T. Zero cannot serve, since it is a valid offset for a match.
    constexpr std::ptrdiff_t kNot = std::numeric_limits<std::ptrdiff_t>::min();
    // One map for each T, from the dynamic type to the distance in bytes between the Component and
    // its T part. Objects of one dynamic type share that layout, so a single dynamic_cast settles
    // it for all of them.
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    // The kinds met lately, by the bits of their address, ahead of the map.
    struct Recent {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNot;
    };
    static Recent recent[16];
    auto* base = const_cast<Component*>(c);
    auto* at = reinterpret_cast<char*>(base);
    const std::type_info* type = &typeid(*base);
    // An address ending in 0xa30 gives slot 3. Two kinds that share a slot replace each other
    // there and are read from the map again, without a new cast.
    Recent& r = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15];
    if (r.type != type) {
        auto [it, fresh] = offsets.try_emplace(type, kNot);
        if (fresh)
            if (Plain* t = dynamic_cast<Plain*>(base)) it->second = reinterpret_cast<char*>(t) - at;
        r = {type, it->second};
    }
    return r.offset == kNot ? nullptr : reinterpret_cast<Plain*>(at + r.offset);
}

namespace detail {
template <class T>
unsigned overriddenPhases() {
    // A hook that T merely inherits from Component has the type void (Component::*)(), while an
    // override names the class that declares it. A T with its own update and lateUpdate gives 2 |
    // 4 = 6. The bits must match Component::Phase.
    unsigned phases = 0;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) phases |= 1;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) phases |= 2;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) phases |= 4;
    return phases;
}
} // namespace detail

template <class T, class... A>
T& Object::addComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    // Taken from T while the concrete type is still known, and before attach takes over ownership.
    component->phases_ = detail::overriddenPhases<T>();
    attach(std::move(component));
    return ref;
}

template <class T>
T* Object::getComponent() const {
    for (auto& c : components_)
        if (!c->destroying_)
            if (auto* t = componentAs<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroying_)
            if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole branch, children included.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* child : childView_)
        if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(includeInactive, out);
    return out;
}

template <class T>
void Object::collectInChildren(bool includeInactive, std::vector<T*>& out) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (!c->destroying_)
            if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    for (auto* child : childView_) child->collectInChildren(includeInactive, out);
}

template <class T, class Pred>
bool Object::anyInChildren(bool includeInactive, Pred&& pred) const {
    // As in the other downward searches, an inactive object hides its branch; the walk stops at
    // the first component that pred accepts.
    if (!includeInactive && !activeInHierarchy_) return false;
    for (auto& c : components_)
        if (!c->destroying_)
            if (auto* t = componentAs<T>(c.get()); t && pred(*t)) return true;
    for (auto* child : childView_)
        if (child->anyInChildren<T>(includeInactive, pred)) return true;
    return false;
}

template <class T>
T* Object::getComponentInParent(bool includeInactive) const {
    // Unlike the downward searches, this steps over an inactive object and goes on to its parent.
    for (const Object* o = this; o; o = o->parent_)
        if (includeInactive || o->activeInHierarchy_)
            if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

} // namespace mq
