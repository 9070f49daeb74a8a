#pragma once
// The painted skin of each face: eyes with their lids and lashes, brows, nostrils, lips and
// the soft shading of sockets, cheeks and jaw, on the head's texture map (figure_mesh.h).
// A texel either shades the skin colour of the mesh (its alpha 0: the colour multiplies the
// skin, so one skin serves every tone) or is a colour of its own (alpha 1: the whites and
// the irises of the eyes). The face shader (faceShader) mixes the two by the alpha.
//
// Each face type has its own eyes, brows and mouth. The skins are painted from a few
// numbers per face when first asked for, at two sizes: the high end for the high graphics
// levels, the low end for the others.

#include <memory>
#include <span>

namespace mq {
class Shader;
class Texture;
} // namespace mq

namespace mq::players {

inline constexpr int kFaceSkinHighEnd = 512, kFaceSkinLowEnd = 256;

/// The six faces' skins at one size, element headType - 1.
std::span<const std::shared_ptr<Texture>> faceSkinTextures(bool highEnd);
/// The skin of a face type (1-6); null for any other.
std::shared_ptr<Texture> faceSkinTexture(int headType, bool highEnd);
/// Whether the device's graphics level takes the high-end skins.
bool highEndFaceSkins();

/// The lit shader of the heads: the mesh's colour shaded or replaced by the skin's texels.
const Shader& faceShader();

} // namespace mq::players
