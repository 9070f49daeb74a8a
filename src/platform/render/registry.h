#pragma once
// The enabled components of one kind, in enabling order, for the render system to
// walk. Components add themselves in onEnable and leave in onDisable.

#include "platform/core/component.h"

#include <algorithm>
#include <vector>

namespace mq {

template <class T>
class Registry {
public:
    static void add(T* t) {
        auto& l = list();
        if (std::find(l.begin(), l.end(), t) == l.end()) l.push_back(t);
    }
    static void remove(T* t) { std::erase(list(), t); }
    static std::vector<T*> inWorld(const World& world) {
        std::vector<T*> out;
        for (auto* t : list())
            if (&t->world() == &world) out.push_back(t);
        return out;
    }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace mq
