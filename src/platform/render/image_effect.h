#pragma once
// Full-screen effects of a camera written by the game (a depth of field, a blur): a
// component on the camera's object that turns the drawn picture into another, with
// full-screen passes of a material and temporary targets from a pool. Effects run in
// the order of their components, before the camera's own grade, vignette and fade.
//
// The material's shader gives only a fragment body; it reads the source picture as
// `_MainTex` at `v_uv`, with `_MainTex_TexelSize` = (1/width, 1/height, width, height),
// and writes `o_colour`.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

#include <memory>

namespace mq {

class Material;

/// What an effect may do while it runs: take temporary targets and draw passes.
class ImageEffectPass {
public:
    virtual ~ImageEffectPass() = default;
    /// A target from the pool, given back when the frame ends.
    virtual std::shared_ptr<Texture> temporary(int width, int height,
                                               Texture::Format format = Texture::Format::Rgba8) = 0;
    /// One full-screen pass of the material from source into destination.
    virtual void blit(Texture& source, Texture& destination, const Material& material) = 0;
    /// Size of the camera's picture in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// The depth of the camera's picture (a depth texture the size of the picture), and the
    /// camera's near and far clip distances that it spans.
    virtual std::shared_ptr<Texture> depth() const = 0;
    virtual Vec2 clipPlanes() const = 0;
};

class ImageEffect : public Component {
public:
    /// Draws the effect of source into destination (both the size of the camera's picture).
    virtual void render(ImageEffectPass& pass, Texture& source, Texture& destination) = 0;
};

} // namespace mq
