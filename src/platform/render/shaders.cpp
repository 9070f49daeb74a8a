/*
 * Holds the renderer's GLSL as strings: two preludes with the shared inputs, uniforms and helpers,
 * and the bodies with main() that go after them. For the built-in materials, kStandardVertex
 * places the vertex with mq_transform() and works out texture coordinates, shadow coordinates and
 * fog once per vertex; the fragment bodies then build a colour from mq_albedo() or the texture,
 * light it where they are lit, and fog it last. The sky and full-screen bodies declare what they
 * use themselves and need no vertex attributes. Both stages of a program must be compiled with the
 * same defines, because SHADOWS and VERTEX_LIT change what the vertex stage hands over.
 */
#include "platform/render/shaders.h"

namespace mq::shaders {

namespace {
// Variants are chosen with defines: SKINNED, BILLBOARD, CUTOUT, SHADOWS (a shadow
// map is bound and the surface receives), SOFT_SHADOWS, SHADOW_PASS (drawing depth
// for the shadow map), TEXTURED (a main texture is bound), SPECULAR (the material
// has a highlight), POINT_LIGHTS (their number) and VERTEX_LIT (a one-sided surface
// without a highlight, lit per vertex: only the shadow is looked up per pixel). A software rasteriser runs both
// sides of a branch that differs between pixels, so what a draw can know beforehand
// is a define rather than a test in the shader.
const std::string kVertexPrelude = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_colour;
layout(location = 4) in vec4 a_bones;
layout(location = 5) in vec4 a_weights;

uniform mat4 mq_Model;
uniform mat3 mq_NormalMatrix;
uniform mat4 mq_ViewProj;
uniform vec3 mq_CameraPos;
uniform vec3 mq_CameraRight;
uniform vec3 mq_CameraUp;
uniform float mq_PixelSpread;
uniform vec4 _MainTex_ST;
#ifdef SKINNED
uniform mat4 mq_Bones[32];
#endif

// The vertex in the world: skinned by its bones, or placed by the model matrix.
void mq_transform(out vec3 world, out vec3 normal) {
#if defined(BILLBOARD)
    // a_normal is the line's axis; a_bones.xyz the corner and the size, a_bones.w the least
    // half-extent in pixels, which a distant piece widens to keep.
    vec2 corner = a_bones.xy;
    float size = a_bones.z;
    float extent = size * max(abs(corner.x), abs(corner.y));
    float least = a_bones.w * mq_PixelSpread * length(a_position - mq_CameraPos);
    if (extent > 0.0 && least > extent) size *= least / extent;
    vec3 offset;
    if (dot(a_normal, a_normal) > 0.0) {
        vec3 toCamera = normalize(mq_CameraPos - a_position);
        vec3 side = cross(a_normal, toCamera);
        float len = length(side);
        side = len > 1e-5 ? side / len : mq_CameraRight;
        offset = side * corner.x * size;
    } else {
        offset = (mq_CameraRight * corner.x + mq_CameraUp * corner.y) * size;
    }
    world = a_position + offset;
    normal = normalize(mq_CameraPos - world);
#elif defined(SKINNED)
    mat4 skin = mq_Bones[int(a_bones.x)] * a_weights.x + mq_Bones[int(a_bones.y)] * a_weights.y +
                mq_Bones[int(a_bones.z)] * a_weights.z + mq_Bones[int(a_bones.w)] * a_weights.w;
    world = (skin * vec4(a_position, 1.0)).xyz;
    normal = normalize(mat3(skin) * a_normal);
#else
    world = (mq_Model * vec4(a_position, 1.0)).xyz;
    normal = normalize(mq_NormalMatrix * a_normal);
#endif
}

vec2 mq_uv() { return a_uv * _MainTex_ST.xy + _MainTex_ST.zw; }

// Shadow-map coordinates and fog, worked out per vertex: the shadow projection is
// parallel, so they interpolate exactly across a triangle (fog nearly so).
uniform mat4 mq_ShadowMatrix;
uniform vec3 mq_ShadowParams;
uniform vec3 mq_FogParams;

vec3 mq_shadowCoord(vec3 world, vec3 normal) {
    // Offset along the normal against acne, by about a texel.
    vec4 p = mq_ShadowMatrix * vec4(world + normal * mq_ShadowParams.y * 1.5, 1.0);
    return p.xyz / p.w * 0.5 + 0.5;
}

float mq_fogFactor(vec3 world) {
    if (mq_FogParams.z < 0.5) return 0.0;
    float d = length(world - mq_CameraPos);
    return clamp((d - mq_FogParams.x) / max(mq_FogParams.y - mq_FogParams.x, 1e-3), 0.0, 1.0);
}

vec4 mq_vertexColour() { return a_colour; }

#ifdef VERTEX_LIT
uniform vec3 mq_LightDir;
uniform vec3 mq_LightColour;
uniform vec3 mq_AmbientSky;
uniform vec3 mq_AmbientEquator;
uniform vec3 mq_AmbientGround;

// The sky's and the sun's light on a surface without a highlight, worked out per vertex as
// mq_lit() does per pixel: exact on a flat face (the field, a stand's steps), smooth over a
// curved one. `direct` is the sun's share, which a shadow takes away. Point lights reach
// too short a way to be lit per vertex: the pixels add them.
void mq_vertexLight(vec3 n, out vec3 ambient, out vec3 direct) {
    float up = n.y;
    ambient = up >= 0.0 ? mix(mq_AmbientEquator, mq_AmbientSky, up) : mix(mq_AmbientEquator, mq_AmbientGround, -up);
    direct = clamp(dot(n, -mq_LightDir) * 0.85 + 0.15, 0.0, 1.0) * mq_LightColour;
}
#endif
)";

// This text has no #version line, which GLSL wants before any other code, so that line and the
// defines must be put in front of it. POINT_LIGHTS may be at most 4, the length of the mq_PointPos
// and mq_PointColour arrays; left undefined it is 0 and the loop never runs. A point outside the
// shadow map counts as lit. With a strength of 0.6 and two of the four soft samples lit,
// mq_shadowAt() gives 1 - 0.6 * 0.5 = 0.7. A point light fades with the square of the remaining
// range: halfway out, 0.5 * 0.5 = 0.25 of it is left.
const std::string kFragmentPrelude = R"(
#ifndef POINT_LIGHTS
#define POINT_LIGHTS 0
#endif
uniform vec4 _Color;
uniform sampler2D _MainTex;
// 1 when the draw binds a main texture, for shaders of the game to read.
#ifdef TEXTURED
const float mq_HasTexture = 1.0;
#else
const float mq_HasTexture = 0.0;
#endif
uniform vec4 _EmissionColor;
uniform float _Smoothness;
uniform float _Cutoff;

uniform vec3 mq_CameraPos;
uniform vec3 mq_LightDir;
uniform vec3 mq_LightColour;
uniform vec3 mq_AmbientSky;
uniform vec3 mq_AmbientEquator;
uniform vec3 mq_AmbientGround;
uniform vec4 mq_PointPos[4];
uniform vec4 mq_PointColour[4];
uniform vec4 mq_FogColour;
uniform vec3 mq_FogParams;
#ifdef SHADOWS
uniform highp sampler2DShadow mq_ShadowMap;
uniform mat4 mq_ShadowMatrix;
uniform vec3 mq_ShadowParams;
#endif

vec4 mq_albedo(vec2 uv, vec4 vertexColour) {
    vec4 c = _Color * vertexColour;
#ifdef TEXTURED
    c *= texture(_MainTex, uv);
#endif
    return c;
}

// 1 in light, down to 1 - strength in shadow, at shadow-map coordinates s of the point
// `world`. Soft shadows take four samples (surfaces near the camera, where a texel
// shows), hard ones one.
float mq_shadowAt(vec3 s, vec3 world) {
#ifdef SHADOWS
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    float texel = mq_ShadowParams.z;
    float lit;
#ifdef SOFT_SHADOWS
    lit = 0.25 * (texture(mq_ShadowMap, s + vec3(-texel, -texel, 0.0)) + texture(mq_ShadowMap, s + vec3(texel, -texel, 0.0)) +
                  texture(mq_ShadowMap, s + vec3(-texel, texel, 0.0)) + texture(mq_ShadowMap, s + vec3(texel, texel, 0.0)));
#else
    lit = texture(mq_ShadowMap, s);
#endif
    return 1.0 - mq_ShadowParams.x * (1.0 - lit);
#else
    return 1.0;
#endif
}

float mq_shadow(vec3 world, vec3 normal) {
#ifdef SHADOWS
    vec4 p = mq_ShadowMatrix * vec4(world + normal * mq_ShadowParams.y * 1.5, 1.0);
    return mq_shadowAt(p.xyz / p.w * 0.5 + 0.5, world);
#else
    return 1.0;
#endif
}

vec3 mq_ambient(vec3 n) {
    float up = n.y;
    return up >= 0.0 ? mix(mq_AmbientEquator, mq_AmbientSky, up) : mix(mq_AmbientEquator, mq_AmbientGround, -up);
}

// The light of the point lights at a point of a surface.
vec3 mq_pointLights(vec3 world, vec3 n) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 d = mq_PointPos[i].xyz - world;
        float dist = length(d);
        float fall = clamp(1.0 - dist / mq_PointPos[i].w, 0.0, 1.0);
        light += mq_PointColour[i].rgb * max(dot(n, d / max(dist, 1e-4)), 0.0) * fall * fall;
    }
    return light;
}

// Half-wrapped diffuse and a soft highlight: the broadcast look, readable from far away.
// `shadow` is mq_shadow()'s (or mq_shadowAt()'s) answer for this point.
vec3 mq_lit(vec3 world, vec3 n, vec3 albedo, float smoothness, float shadow) {
    vec3 toLight = -mq_LightDir;
    float ndl = dot(n, toLight);
    float diffuse = clamp(ndl * 0.85 + 0.15, 0.0, 1.0);
    vec3 direct = albedo * diffuse;
#ifdef SPECULAR
    if (ndl > 0.0) {
        vec3 h = normalize(toLight + normalize(mq_CameraPos - world));
        direct += pow(max(dot(n, h), 0.0), mix(8.0, 96.0, smoothness)) * smoothness * 0.6;
    }
#endif
    return albedo * (mq_ambient(n) + mq_pointLights(world, n)) + direct * mq_LightColour * shadow;
}

vec3 mq_lighting(vec3 world, vec3 n, vec3 albedo, float smoothness) {
    return mq_lit(world, n, albedo, smoothness, mq_shadow(world, n));
}

vec3 mq_fog(vec3 colour, vec3 world) {
    if (mq_FogParams.z < 0.5) return colour;
    float d = length(world - mq_CameraPos);
    float f = clamp((d - mq_FogParams.x) / max(mq_FogParams.y - mq_FogParams.x, 1e-3), 0.0, 1.0);
    return mix(colour, mq_FogColour.rgb, f);
}

vec3 mq_fogBy(vec3 colour, float amount) { return mix(colour, mq_FogColour.rgb, amount); }
)";

// Goes after the vertex prelude, and is paired with each built-in fragment body. mq_transform()
// has to come first, because the shadow coordinates, the vertex light, the fog and gl_Position are
// all worked out from v_world and v_normal. Without SHADOWS, v_shadow is still written, as zero,
// because kStandardFragment declares it in every variant. A fragment body may leave out an output
// it doesn't need, but it can't read one that isn't written here, so a new varying must be added
// on this side too.
const char* const kStandardVertex = R"(
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_colour;
out vec3 v_shadow;
out float v_fog;
#ifdef VERTEX_LIT
out vec3 v_ambient;
out vec3 v_direct;
#endif
void main() {
    mq_transform(v_world, v_normal);
    v_uv = mq_uv();
    v_colour = mq_vertexColour();
#ifdef SHADOWS
    v_shadow = mq_shadowCoord(v_world, v_normal);
#else
    v_shadow = vec3(0.0);
#endif
#ifdef VERTEX_LIT
    mq_vertexLight(v_normal, v_ambient, v_direct);
#endif
    v_fog = mq_fogFactor(v_world);
    gl_Position = mq_ViewProj * vec4(v_world, 1.0);
}
)";

// The cutout test stands before the SHADOW_PASS branch so that holes in a surface are holes in its
// shadow as well; with a _Cutoff of 0.5, an alpha of 0.4 is discarded and 0.5 is kept. The shadow
// pass then writes a constant, since only depth matters there. The per-pixel path renormalises
// v_normal, which interpolation shortens, and turns it round on back faces so that both sides are
// lit. The VERTEX_LIT path has no such turn, which is why that define is for one-sided surfaces.
// Emission is added after the shadow, so shadowed parts still glow, and fog covers the sum but
// leaves alpha alone.
const char* const kStandardFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
in vec3 v_shadow;
in float v_fog;
#ifdef VERTEX_LIT
in vec3 v_ambient;
in vec3 v_direct;
#endif
out vec4 o_colour;
void main() {
    vec4 albedo = mq_albedo(v_uv, v_colour);
#ifdef CUTOUT
    if (albedo.a < _Cutoff) discard;
#endif
#ifdef SHADOW_PASS
    o_colour = vec4(1.0);
#else
#ifdef VERTEX_LIT
    vec3 light = v_ambient + v_direct * mq_shadowAt(v_shadow, v_world);
#if POINT_LIGHTS > 0
    light += mq_pointLights(v_world, normalize(v_normal));
#endif
    vec3 c = albedo.rgb * light + _EmissionColor.rgb;
#else
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 c = mq_lit(v_world, n, albedo.rgb, _Smoothness, mq_shadowAt(v_shadow, v_world)) + _EmissionColor.rgb;
#endif
    o_colour = vec4(mq_fogBy(c, v_fog), albedo.a);
#endif
}
)";

// Shares the vertex stage with the lit shader but reads no light and no shadow, so the result is
// texture, tint and vertex colour plus emission, fogged by the per-vertex factor. Alpha passes
// through unchanged for blending.
const char* const kUnlitFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
in float v_fog;
out vec4 o_colour;
void main() {
    vec4 albedo = mq_albedo(v_uv, v_colour);
#ifdef CUTOUT
    if (albedo.a < _Cutoff) discard;
#endif
    o_colour = vec4(mq_fogBy(albedo.rgb + _EmissionColor.rgb, v_fog), albedo.a);
}
)";

// Sprites and particles without a texture are soft discs.
const char* const kParticlesFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;
void main() {
    vec4 c = _Color * v_colour;
#ifdef TEXTURED
    c *= texture(_MainTex, v_uv);
#else
    float r = length(v_uv * 2.0 - 1.0);
    c.a *= clamp((1.0 - r) * 2.5, 0.0, 1.0);
#endif
    if (c.a < 0.004) discard;
    o_colour = vec4(mq_fog(c.rgb, v_world), c.a);
}
)";

// Lines and trails: full inside, soft across their edges.
const char* const kLineFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;
void main() {
    vec4 c = _Color * v_colour;
#ifdef TEXTURED
    c *= texture(_MainTex, v_uv);
#endif
    float edge = abs(v_uv.y * 2.0 - 1.0);
    c.a *= clamp((1.0 - edge) * 3.0, 0.0, 1.0);
    if (c.a < 0.004) discard;
    o_colour = vec4(mq_fog(c.rgb, v_world), c.a);
}
)";

// Each row pairs a name with a vertex and a fragment body, both without their preludes. "Sprite"
// and "Particles" are the same pair under two names, so an edit to kParticlesFragment changes
// both. The "Line" fragment fades along v_uv.y, so geometry drawn with it must run that coordinate
// from 0 at one edge to 1 at the other.
const Builtin kBuiltins[] = {
    {"Standard", kStandardVertex, kStandardFragment}, {"Unlit", kStandardVertex, kUnlitFragment},
    {"Sprite", kStandardVertex, kParticlesFragment},  {"Particles", kStandardVertex, kParticlesFragment},
    {"Line", kStandardVertex, kLineFragment},
};
} // namespace

// The span looks straight into the static table, so it and the pointers in its rows stay valid for
// the whole run, and a row added to the table shows up here by itself.
std::span<const Builtin> builtins() { return kBuiltins; }
// Returns a reference to a string built during static initialisation, so an initialiser of a
// global in another source file must not call this: the string may not be constructed yet.
const std::string& vertexPrelude() { return kVertexPrelude; }
// The same limit on early calls holds here. The defines must precede this text in the assembled
// source, because its #ifdef tests are settled as the text is read.
const std::string& fragmentPrelude() { return kFragmentPrelude; }

// Draws one oversized triangle from gl_VertexID alone: vertices 0, 1 and 2 land at (-1,-1), (3,-1)
// and (-1,3), which covers the whole clip square, so the draw needs three vertices and no buffer.
// Each corner is taken back to the near and the far plane, and the difference is the view ray
// through it. The ray is left at its full length, because it interpolates correctly that way; the
// fragment stage normalises it. A z of 1 puts the sky at the far end of the depth range.
const char* const kSkyVertex = R"(
uniform mat4 mq_InverseViewProj;
out vec3 v_direction;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = mq_InverseViewProj * vec4(p, 1.0, 1.0);
    vec4 near = mq_InverseViewProj * vec4(p, -1.0, 1.0);
    v_direction = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Only square roots and products: pow() is dear on a software rasteriser, and the sky
// is a large part of the picture.
const char* const kSkyFragment = R"(
uniform vec3 mq_SkyTop;
uniform vec3 mq_SkyHorizon;
uniform vec3 mq_SkyBottom;
uniform vec3 mq_LightDir;
uniform vec3 mq_LightColour;
uniform float mq_SunGlow;
in vec3 v_direction;
out vec4 o_colour;
void main() {
    vec3 d = normalize(v_direction);
    float up = d.y;
    vec3 c = up >= 0.0 ? mix(mq_SkyHorizon, mq_SkyTop, sqrt(up)) : mix(mq_SkyHorizon, mq_SkyBottom, sqrt(-up));
    float s = max(dot(d, -mq_LightDir), 0.0);
    float s4 = s * s;
    s4 *= s4;
    float s16 = s4 * s4;
    s16 *= s16;
    float s256 = s16 * s16;
    s256 *= s256;
    c += mq_LightColour * mq_SunGlow * (s16 * 0.35 + s256 * s16 * 1.5);
    o_colour = vec4(c, 1.0);
}
)";

// The shadows on a level ground, laid over it once it is drawn: each pixel is multiplied by
// the ground's light in shadow over its light in the sun (sky and sun, as mq_lit() gives a
// surface facing up without a highlight), faded with the fog as the ground is.
const char* const kGroundShadowVertex = R"(
out vec3 v_shadow;
out float v_fog;
void main() {
    v_shadow = mq_shadowCoord(a_position, vec3(0.0, 1.0, 0.0));
    v_fog = mq_fogFactor(a_position);
    gl_Position = mq_ViewProj * vec4(a_position, 1.0);
}
)";

// Meant for a blend that multiplies the picture by this colour, so 1 leaves the ground as it is:
// outside a shadow the ratio is 1, and full fog mixes to white for the same reason. With a sky of
// 0.4, a white sun straight above and mq_shadowAt() at 0.4, the factor is (0.4 + 0.4) / 1.4, about
// 0.57. The floor of 1e-4 avoids dividing by zero when there is no light. The 0.85 and 0.15 must
// stay equal to those in mq_lit() and mq_vertexLight(), or these shadows no longer match the
// ground's own light.
const char* const kGroundShadowFragment = R"(
in vec3 v_shadow;
in float v_fog;
out vec4 o_colour;
void main() {
    vec3 sun = clamp(-mq_LightDir.y * 0.85 + 0.15, 0.0, 1.0) * mq_LightColour;
    vec3 lit = max(mq_AmbientSky + sun, vec3(1e-4));
    vec3 shaded = (mq_AmbientSky + sun * mq_shadowAt(v_shadow, vec3(0.0))) / lit;
    o_colour = vec4(mix(shaded, vec3(1.0), v_fog), 1.0);
}
)";

// The same single triangle from gl_VertexID as the sky, with v_uv at (0,0), (2,0) and (0,2): the
// part inside the screen runs exactly from 0 to 1, with (0,0) at the bottom left. One triangle
// also avoids the diagonal seam of a quad. Depth is a constant 0 in clip space, so a pass that
// must cover everything can't rely on the depth test.
const char* const kFullscreenVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The picture's copy is the whole target; the camera's rectangle (x, y, w, h) picks its part.
const char* const kGradeFragment = R"(
uniform sampler2D mq_Source;
uniform vec4 mq_Grade;
uniform vec4 mq_Tint;
uniform vec4 mq_Rect;
in vec2 v_uv;
out vec4 o_colour;
void main() {
    vec3 c = texture(mq_Source, mq_Rect.xy + v_uv * mq_Rect.zw).rgb * mq_Grade.x;
    c = (c - 0.5) * mq_Grade.y + 0.5;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey), c, mq_Grade.z) * mq_Tint.rgb;
    o_colour = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Names v_uv exactly as kFullscreenVertex writes it; the two must be renamed together or the
// program won't link. An effect's body adds its own uniforms and main() and writes o_colour, but
// must not declare these names again. None of the lighting or fog helpers are available to it.
const char* const kBlitPrelude = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Color;
in vec2 v_uv;
out vec4 o_colour;
)";

// Vignette and fade, blended over what is drawn: cheap enough for every quality.
const char* const kOverlayFragment = R"(
uniform vec4 mq_Fade;
uniform float mq_Vignette;
uniform float mq_Aspect;
in vec2 v_uv;
out vec4 o_colour;
void main() {
    vec2 d = (v_uv - 0.5) * vec2(mq_Aspect, 1.0);
    float v = smoothstep(0.45, 1.1, length(d)) * mq_Vignette;
    float a = 1.0 - (1.0 - v) * (1.0 - mq_Fade.a);
    vec3 c = a > 0.0 ? mq_Fade.rgb * (mq_Fade.a / a) : vec3(0.0);
    o_colour = vec4(c, a);
}
)";

} // namespace mq::shaders
