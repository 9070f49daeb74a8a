#pragma once
// The 32 layers of the physics, their names and which pairs of layers meet. An object
// carries its layer as a number (Object::layer); casts take a mask with one bit per
// layer. Names and the matrix are process-wide settings, reset by resetProcessState.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace mq {

/// One bit per layer: bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;

    /// The layer's name, or "" when it has none (also for a number out of range).
    static std::string_view name(int layer);
    /// Names a layer; an empty name frees it. Ignored for a number out of range.
    static void setName(int layer, std::string name);
    /// The layer that has this name, or -1.
    static int byName(std::string_view name);
    /// The mask of the named layers; unknown names add nothing.
    static LayerMask mask(std::initializer_list<std::string_view> names);
    static constexpr LayerMask bit(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }

    /// Whether colliders on the two layers meet (in contacts and triggers). All pairs do at first.
    static bool collide(int a, int b);
    /// The layers that meet this one, one bit each (none for a number out of range).
    static LayerMask meeting(int layer);
    static void setCollide(int a, int b, bool collide);
};

} // namespace mq
