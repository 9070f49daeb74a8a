#pragma once
// The built-in shaders and the prelude that every shader is compiled with.

#include <span>
#include <string>

namespace mq::shaders {

struct Builtin {
    const char* name;
    const char* vertex;
    const char* fragment;
};

/// "Standard", "Unlit", "Sprite", "Particles".
std::span<const Builtin> builtins();
/// Prepended to every vertex and fragment body: attributes, uniforms and helpers.
const std::string& vertexPrelude();
const std::string& fragmentPrelude();

/// Passes of the renderer itself: the sky, the full-screen effects and the shadow caster.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kFullscreenVertex;
extern const char* const kGradeFragment;
extern const char* const kOverlayFragment;
/// The shadows laid over a level ground (compiled with the preludes and SHADOWS).
extern const char* const kGroundShadowVertex;
extern const char* const kGroundShadowFragment;
/// Declarations that an image effect's fragment body is compiled with.
extern const char* const kBlitPrelude;

} // namespace mq::shaders
