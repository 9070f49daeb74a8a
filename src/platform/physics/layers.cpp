/*
 * Keeps one process-wide table of layer names and of the masks that say which layers meet. A layer
 * number out of range reads as nothing and writes nothing. setCollide writes the rows of both
 * layers, which keeps the matrix symmetric, so collide needs to read just one row.
 */
#include "platform/physics/layers.h"

#include "platform/core/reset.h"

#include <array>

namespace mq {

namespace {
struct LayerTable {
    std::array<std::string, Layers::kCount> names;
    std::array<LayerMask, Layers::kCount> meets;
    LayerTable() { reset(); }
    void reset() {
        names.fill({});
        names[Layers::kDefault] = "Default";
        meets.fill(kAllLayers);
    }
};

LayerTable& table() {
    static LayerTable t;
    static bool registered = onProcessReset([] { table().reset(); });
    (void)registered;
    return t;
}

bool valid(int layer) { return layer >= 0 && layer < Layers::kCount; }
} // namespace

// The view points into the table, so a later setName on this layer or a process reset can
// invalidate it.
std::string_view Layers::name(int layer) { return valid(layer) ? std::string_view(table().names[layer]) : ""; }

void Layers::setName(int layer, std::string name) {
    if (valid(layer)) table().names[layer] = std::move(name);
}

int Layers::byName(std::string_view name) {
    // Unnamed layers hold empty strings, and an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    auto& names = table().names;
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

LayerMask Layers::mask(std::initializer_list<std::string_view> names) {
    LayerMask m = 0;
    // byName gives -1 for an unknown name, and bit(-1) is 0.
    for (auto n : names) m |= bit(byName(n));
    return m;
}

bool Layers::collide(int a, int b) { return valid(a) && valid(b) && (table().meets[a] & bit(b)) != 0; }

LayerMask Layers::meeting(int layer) { return valid(layer) ? table().meets[layer] : 0u; }

void Layers::setCollide(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    auto& meets = table().meets;
    if (collide) {
        meets[a] |= bit(b);
        meets[b] |= bit(a);
    } else {
        meets[a] &= ~bit(b);
        meets[b] &= ~bit(a);
    }
}

} // namespace mq
