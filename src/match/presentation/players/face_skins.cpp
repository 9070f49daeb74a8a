#include "match/presentation/players/face_skins.h"

#include "foundation/game_utils.h"
#include "match/presentation/players/figure_mesh.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/shaders.h"
#include "platform/render/texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mq::players {

namespace {

constexpr int kFaceTypes = 6;
/// The graphics levels from which the high-end skins are worn (high and ultra-high).
constexpr int kHighEndLevel = 2;
/// Samples across and down each texel.
constexpr int kSamples = 2;

/// The painted features of one face type, in metres on the skull from its centre (x across
/// from the middle of the face, y up); where the eyes and the mouth lie is the mesh's
/// (headFeatures), and so is the opening of the eyes between their lids.
struct FacePaint {
    Vec3 iris;
    /// The brow's height over the eye's middle, its thickness at the inner end, how much it
    /// arches, and how dark it is (0 none .. 1 black).
    float browRise, browThickness, browArch, browDark;
    /// The lips' shade of the skin.
    Vec3 lips;
};

const FacePaint& facePaint(int headType) {
    static const FacePaint paints[kFaceTypes] = {
        // Oval: almond eyes, even brows, a straight mouth.
        {{0.30f, 0.19f, 0.11f}, 0.0125f, 0.0046f, 0.0030f, 0.62f, {0.86f, 0.62f, 0.60f}},
        // Broad: heavy straight brows, full lips.
        {{0.20f, 0.12f, 0.07f}, 0.0110f, 0.0062f, 0.0018f, 0.74f, {0.82f, 0.58f, 0.57f}},
        // Narrow: high arched fair brows, light eyes, thin lips.
        {{0.33f, 0.42f, 0.36f}, 0.0140f, 0.0036f, 0.0040f, 0.45f, {0.88f, 0.64f, 0.62f}},
        // Deep-set eyes under low brows.
        {{0.24f, 0.15f, 0.09f}, 0.0100f, 0.0056f, 0.0022f, 0.70f, {0.84f, 0.60f, 0.58f}},
        // Wide-open eyes and arched brows.
        {{0.22f, 0.14f, 0.09f}, 0.0135f, 0.0048f, 0.0042f, 0.66f, {0.85f, 0.60f, 0.58f}},
        // Round face: soft brows, a wide smile line.
        {{0.36f, 0.24f, 0.14f}, 0.0120f, 0.0052f, 0.0028f, 0.68f, {0.84f, 0.61f, 0.59f}},
    };
    return paints[std::clamp(headType, 1, kFaceTypes) - 1];
}

/// 1 inside, 0 outside, over a soft edge of `width` round the signed distance d (negative inside).
float inside(float d, float width) { return clamp01(0.5f - d / width); }
/// A soft spot: 1 at its middle, 0 from one radius out (the radii along x and y).
float spot(float x, float y, float rx, float ry) {
    float d = (x * x) / (rx * rx) + (y * y) / (ry * ry);
    return d >= 1 ? 0 : (1 - d) * (1 - d);
}
Vec3 mix3(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

/// What one point of the skin shows: a shade of the skin (own = false) or a colour of its own.
struct Texel {
    Vec3 colour{1};
    bool own = false;
};

/// The skin at a point of the face (x across from the middle, y up, z forward; metres).
Texel paintAt(const FacePaint& f, const FaceFeatures& e, float brow, const Vec3& p) {
    Texel t;
    Vec3& shade = t.colour;
    // The back and the sides behind the ears stay plain, a little darker towards the neck,
    // which fades as the face begins.
    const float neck = 0.1f * clamp01((-p.y - 0.05f) / 0.05f);
    if (p.z < 0.01f) {
        shade *= 1 - neck;
        return t;
    }
    const float x = std::abs(p.x), y = p.y;
    const float front = clamp01((p.z - 0.01f) / 0.03f);
    shade *= 1 - neck * (1 - front);

    // Soft shading first: the sockets, the cheeks, the line under the nose and the jaw.
    shade *= 1 - 0.16f * front * spot(x - e.eyeX, y - e.eyeY - 0.002f, e.eyeHalfWidth * 1.6f, e.eyeHalfHeight * 3.2f);
    shade *= 1 - 0.08f * front * spot(x - e.eyeX, y - e.eyeY + 0.010f, e.eyeHalfWidth * 1.3f, 0.006f);
    shade = mix3(shade, shade * Vec3(1.0f, 0.90f, 0.87f), 0.5f * front * spot(x - 0.042f, y + 0.018f, 0.02f, 0.016f));
    // Beside and under the nose.
    shade *= 1 - 0.14f * front * spot(x - 0.014f, y + 0.020f, 0.006f, 0.016f);
    shade *= 1 - 0.45f * front * spot(x - 0.0075f, y + 0.037f, 0.0050f, 0.0026f);
    shade *= 1 - 0.20f * front * spot(x, y + 0.039f, 0.012f, 0.0032f);
    // The groove down to the upper lip.
    shade *= 1 - 0.08f * front * spot(x, y - e.mouthY - e.upperLip - 0.006f, 0.0035f, 0.006f);
    // Under the lower lip, and under the chin.
    shade *= 1 - 0.14f * front * spot(x, y - e.mouthY + e.lowerLip + 0.006f, e.mouthHalfWidth * 0.8f, 0.004f);
    shade *= 1 - 0.16f * front * clamp01((-y - 0.088f) / 0.02f);

    // The brow: an arch over the eye, thick at the inner end and thinning outwards.
    {
        float s = (x - e.eyeX) / (e.eyeHalfWidth * 1.45f);
        if (s > -1.2f && s < 1.15f) {
            float line = e.eyeY + f.browRise + f.browArch * (1 - (s - 0.15f) * (s - 0.15f)) - 0.0015f * s;
            float half = f.browThickness * brow * (0.62f - 0.22f * s) * 0.5f;
            float across = inside(std::abs(y - line) - half, 0.0012f);
            float ends = inside(std::abs(s - -0.025f) - 1.15f, 0.12f);
            shade *= 1 - f.browDark * across * ends * front;
        }
    }

    // The eye: an almond between the lids, the outer corner raised by the tilt.
    const float ex = x - e.eyeX, s = ex / e.eyeHalfWidth;
    if (std::abs(s) < 1.25f) {
        float ey = y - e.eyeY - e.eyeTilt * s;
        float bulge = std::max(0.f, 1 - s * s);
        // The upper lid peaks towards the inner corner; the lower one is flatter.
        float upper = e.eyeHalfHeight * bulge * (1 - 0.18f * s);
        float lower = -e.eyeHalfHeight * 0.72f * bulge;
        if (std::abs(s) < 1 && ey < upper && ey > lower) {
            t.own = true;
            Vec3 white(0.80f, 0.76f, 0.71f);
            // The corners and the top of the white lie in the lid's shadow.
            white *= 1 - 0.30f * s * s - 0.25f * clamp01((ey - lower) / std::max(1e-4f, upper - lower) - 0.4f);
            float r = std::sqrt(ex * ex + (ey + 0.0006f) * (ey + 0.0006f));
            float irisRadius = e.eyeHalfHeight * 1.3f;
            Vec3 c = white;
            if (r < irisRadius) {
                float k = r / irisRadius;
                c = f.iris * (1.15f - 0.55f * k * k);
                if (r < irisRadius * 0.42f) c = Vec3(0.03f, 0.025f, 0.02f);
                // The catch-light.
                if (spot(ex + irisRadius * 0.3f, ey - irisRadius * 0.32f, irisRadius * 0.22f, irisRadius * 0.22f) >
                    0.2f)
                    c = Vec3(0.95f);
                // The upper lid's shadow across the iris.
                c *= 1 - 0.35f * clamp01((ey - upper + 0.0022f) / 0.0022f);
            }
            shade = c;
            return t;
        }
        // The lashes along the upper lid, heavier at the outer corner; the lower lid's edge.
        float lash = 0.0013f + 0.0009f * clamp01(s);
        float above = ey - upper;
        if (std::abs(s) < 1.12f) {
            float edge = inside(above - lash, 0.0008f) * inside(-above, 0.0008f);
            shade *= 1 - 0.78f * edge;
            float below = lower - ey;
            shade *= 1 - 0.32f * inside(below - 0.0009f, 0.0008f) * inside(-below, 0.0008f);
            // The crease of the upper lid.
            float crease = ey - upper * 1.05f - 0.0042f;
            shade *= 1 - 0.18f * inside(std::abs(crease) - 0.0007f, 0.0010f);
        }
    }

    // The mouth: the dark line between the lips, a cupid's bow on the upper lip.
    {
        float m = x / e.mouthHalfWidth;
        if (m < 1.1f) {
            float width = std::max(0.f, 1 - m * m);
            float line = e.mouthY + 0.0012f * m * m;
            float dy = y - line;
            float bow = 1 - 0.35f * std::exp(-(x * x) / (0.004f * 0.004f));
            float top = e.upperLip * width * bow, bottom = e.lowerLip * width;
            float lip = dy > 0 ? inside(dy - top, 0.0012f) : inside(-dy - bottom, 0.0012f);
            Vec3 tint = dy > 0 ? f.lips * 0.92f : f.lips;
            shade = mix3(shade, shade * tint, lip * front);
            // The lower lip catches the light along its middle.
            shade *= 1 + 0.06f * lip * spot(x, dy + bottom * 0.45f, e.mouthHalfWidth * 0.6f, bottom * 0.35f + 1e-4f);
            float seam = inside(std::abs(dy) - 0.0008f * (0.4f + width), 0.0009f);
            shade *= 1 - 0.62f * seam * inside(m - 1.02f, 0.06f) * front;
        }
    }
    return t;
}

std::vector<std::uint8_t> paintSkin(int headType, int size) {
    const FacePaint& f = facePaint(headType);
    const FaceFeatures& e = headFeatures(headType);
    const float brow = headBrow(headType);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4);
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            Vec3 sum(0);
            float own = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Rows run from the top of the picture, which is the bottom of the map.
                    Vec2 uv((col + (sx + 0.5f) / kSamples) / size, 1 - (row + (sy + 0.5f) / kSamples) / size);
                    Texel t = paintAt(f, e, brow, headPointAt(headType, uv));
                    sum += t.colour;
                    own += t.own ? 1.f : 0.f;
                }
            constexpr float n = kSamples * kSamples;
            std::uint8_t* p = &px[(static_cast<std::size_t>(row) * size + col) * 4];
            for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::lround(clamp01(sum[k] / n) * 255));
            p[3] = static_cast<std::uint8_t>(std::lround(own / n * 255));
        }
    return px;
}

std::shared_ptr<Texture> skinTexture(int headType, int size) {
    // Headless nobody looks at a face: the skin is painted only if its pixels are wanted.
    auto texture = Texture::painted(size, size, [headType, size] { return paintSkin(headType, size); });
    texture->setFilter(Texture::Filter::Mipmap);
    texture->setName("face_skin_" + std::to_string(headType) + (size >= kFaceSkinHighEnd ? "_high" : "_low"));
    return texture;
}

using Skins = std::array<std::shared_ptr<Texture>, kFaceTypes>;

const Skins& skins(bool highEnd) {
    static Skins made[2];
    Skins& set = made[highEnd ? 1 : 0];
    if (!set[0])
        for (int i = 0; i < kFaceTypes; ++i) set[i] = skinTexture(i + 1, highEnd ? kFaceSkinHighEnd : kFaceSkinLowEnd);
    return set;
}

constexpr std::string_view kFaceFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
in vec3 v_shadow;
in float v_fog;
out vec4 o_colour;
void main() {
    // A texel shades the mesh's skin (alpha 0) or is a colour of its own (alpha 1).
    vec4 paint = mq_HasTexture > 0.5 ? texture(_MainTex, v_uv) : vec4(1.0, 1.0, 1.0, 0.0);
    vec3 skin = (_Color * v_colour).rgb;
    vec3 albedo = mix(skin * paint.rgb, paint.rgb, paint.a);
#ifdef SHADOW_PASS
    o_colour = vec4(1.0);
#else
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 c = mq_lit(v_world, n, albedo, _Smoothness, mq_shadowAt(v_shadow, v_world)) + _EmissionColor.rgb;
    o_colour = vec4(mq_fogBy(c, v_fog), 1.0);
#endif
}
)";

} // namespace

std::span<const std::shared_ptr<Texture>> faceSkinTextures(bool highEnd) { return skins(highEnd); }

std::shared_ptr<Texture> faceSkinTexture(int headType, bool highEnd) {
    if (headType < 1 || headType > kFaceTypes) return nullptr;
    return skins(highEnd)[static_cast<std::size_t>(headType - 1)];
}

bool highEndFaceSkins() { return DeviceInfo::GetQuality() >= kHighEndLevel; }

const Shader& faceShader() {
    static constexpr const char* kName = "Players/Face";
    if (const Shader* s = Shader::find(kName)) return *s;
    const char* vertex = nullptr;
    for (const auto& b : shaders::builtins())
        if (std::string_view(b.name) == "Standard") vertex = b.vertex;
    return Shader::define(kName, vertex, std::string(kFaceFragment));
}

} // namespace mq::players
