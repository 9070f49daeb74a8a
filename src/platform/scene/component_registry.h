#pragma once
// Component classes by name, so that content files can put them on objects.
//
// Each module names its classes in one registration function that the app (and a test)
// calls once at start-up:
//
//   void registerUiComponents() {
//       auto& r = ComponentRegistry::shared();
//       r.add<Text>("Text");
//       r.add<Button>("Button");
//   }
//
// An explicit call survives static linking, where a self-registering static in an
// otherwise unreferenced object file would be dropped by the linker.

#include "platform/core/component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

namespace mq {

/// Registered component classes. Registration is code, not state: it outlives process resets.
class ComponentRegistry {
public:
    static ComponentRegistry& shared();

    /// Registers T under its class name. Registering the same class again is harmless;
    /// another class under a taken name is a programming error.
    template <class T>
    void add(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        add(std::move(name), typeid(T), [](Object& o) -> Component& { return o.addComponent<T>(); });
    }

    bool has(std::string_view name) const;
    /// Adds a component of the named class to the object; null when no class has that name.
    Component* create(std::string_view name, Object& object) const;
    /// The registered name of a component's class; "" when the class is not registered.
    std::string_view nameOf(const Component& component) const;
    /// Every registered name, sorted (for messages).
    std::string names() const;

private:
    using Factory = std::function<Component&(Object&)>;
    void add(std::string name, std::type_index type, Factory factory);

    struct Entry {
        std::type_index type;
        Factory factory;
    };
    std::map<std::string, Entry, std::less<>> byName_;
    std::map<std::type_index, std::string> byType_;
};

} // namespace mq
