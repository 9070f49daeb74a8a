/*
 * Blurs a camera's picture by depth in four full-screen passes that share one material. The source
 * is first halved into a target with the signed blur radius in its alpha, then spread into discs
 * in a second target, filtered back into the first, and finally blended with the untouched source.
 * The fragment source is compiled once for each pass, and render() swaps the shader on the
 * material between blits, so the order of the blits and the target each one writes matter.
 */
#include "platform/render/depth_of_field.h"

#include "platform/core/fields.h"
#include "platform/render/material.h"

#include <string>

namespace mq {

namespace {

// One source, built once for each pass with DOF_PASS set: a software rasteriser runs every
// branch of a shader for every pixel, so one program that chose its pass at run time would
// pay for the disc's sixteen taps in the full-size passes too. The circle of confusion is
// signed (behind the focus positive, in front negative) in pixels, worked out from the depth
// where it is wanted rather than kept in a full-size target of its own; at half size it
// travels in the alpha as 0.5 + coc / (2 * radius).
const char* const kDofFragment = R"(
uniform float _BokehRadius;
uniform float _FocusDistance;
uniform float _FocusRange;
uniform sampler2D _DoFTex;
uniform sampler2D _CameraDepthTexture;
uniform vec4 _ZBufferParams;

float eyeDepth(vec2 uv) {
    float d = texture(_CameraDepthTexture, uv).r * 2.0 - 1.0;
    float n = _ZBufferParams.x, f = _ZBufferParams.y;
    return 2.0 * n * f / (f + n - d * (f - n));
}

float cocAt(vec2 uv) {
    return clamp((eyeDepth(uv) - _FocusDistance) / max(_FocusRange, 1e-3), -1.0, 1.0) * _BokehRadius;
}

const int kTaps = 16;
const vec2 kDisc[16] = vec2[16](
    vec2(0.0, 0.0), vec2(0.54, 0.0), vec2(0.17, 0.51), vec2(-0.44, 0.32), vec2(-0.44, -0.32), vec2(0.17, -0.51),
    vec2(1.0, 0.0), vec2(0.81, 0.59), vec2(0.31, 0.95), vec2(-0.31, 0.95), vec2(-0.81, 0.59), vec2(-1.0, 0.0),
    vec2(-0.81, -0.59), vec2(-0.31, -0.95), vec2(0.31, -0.95), vec2(0.81, -0.59));

void main() {
    vec2 texel = _MainTex_TexelSize.xy;
#if DOF_PASS == 1
    {
        // Half size: the four source texels' colour, and the strongest of their circles.
        vec4 o = texel.xyxy * vec2(-0.5, 0.5).xxyy;
        vec3 c = (texture(_MainTex, v_uv + o.xy).rgb + texture(_MainTex, v_uv + o.zy).rgb +
                  texture(_MainTex, v_uv + o.xw).rgb + texture(_MainTex, v_uv + o.zw).rgb) * 0.25;
        float c0 = cocAt(v_uv + o.xy), c1 = cocAt(v_uv + o.zy), c2 = cocAt(v_uv + o.xw), c3 = cocAt(v_uv + o.zw);
        float lo = min(min(c0, c1), min(c2, c3)), hi = max(max(c0, c1), max(c2, c3));
        float coc = hi >= -lo ? hi : lo;
        o_colour = vec4(c, 0.5 + coc / (2.0 * max(_BokehRadius, 1e-3)));
    }
#elif DOF_PASS == 2
    {
        // The disc: a sample counts where its own circle reaches this far.
        vec3 sum = vec3(0.0);
        float weight = 0.0;
        float own = (texture(_MainTex, v_uv).a - 0.5) * 2.0 * _BokehRadius;
        for (int i = 0; i < kTaps; ++i) {
            vec2 offset = kDisc[i] * _BokehRadius;
            vec4 s = texture(_MainTex, v_uv + offset * texel);
            float coc = abs((s.a - 0.5) * 2.0 * _BokehRadius);
            float w = clamp(coc - length(offset) + 1.0, 0.0, 1.0);
            sum += s.rgb * w;
            weight += w;
        }
        vec3 c = weight > 0.0 ? sum / weight : texture(_MainTex, v_uv).rgb;
        o_colour = vec4(c, 0.5 + own / (2.0 * max(_BokehRadius, 1e-3)));
    }
#elif DOF_PASS == 3
    {
        vec4 o = texel.xyxy * vec2(-0.5, 0.5).xxyy;
        vec4 s = texture(_MainTex, v_uv + o.xy) + texture(_MainTex, v_uv + o.zy) + texture(_MainTex, v_uv + o.xw) +
                 texture(_MainTex, v_uv + o.zw);
        o_colour = s * 0.25;
    }
#else
    {
        vec4 sharp = texture(_MainTex, v_uv);
        vec3 blur = texture(_DoFTex, v_uv).rgb;
        float strength = smoothstep(0.1, 1.0, abs(cocAt(v_uv)));
        o_colour = vec4(mix(sharp.rgb, blur, strength), sharp.a);
    }
#endif
}
)";

} // namespace

// Looks the shader up by name first, so each pass is defined once and shared by all effects: pass
// 2 is "Hidden/DepthOfField/2". The define has to stand before the source, whose #if lines choose
// the body; a number other than 1 to 3 gets the combine body.
const Shader& depthOfFieldShader(int pass) {
    const std::string name = std::string(DepthOfFieldEffect::kShader) + "/" + std::to_string(pass);
    if (const Shader* s = Shader::find(name)) return *s;
    return Shader::define(name, "", "#define DOF_PASS " + std::to_string(pass) + "\n" + kDofFragment);
}

void DepthOfFieldEffect::onCreate() {
    // Numbering starts at 1, so slot 0 stays null. A slot that is already filled keeps its shader.
    for (int p = preFilterPass; p < kPasses; ++p)
        if (!passShaders[p]) passShaders[p] = &depthOfFieldShader(p);
}

void DepthOfFieldEffect::describe(Fields& f) {
    f("focusDistance", focusDistance);
    f("focusRange", focusRange);
    f("bokehRadius", bokehRadius);
}

void DepthOfFieldEffect::render(ImageEffectPass& pass, Texture& source, Texture& destination) {
    if (!dofMaterial) {
        dofMaterial = std::make_shared<Material>();
        dofMaterial->name = "depth of field";
    }
    Material& m = *dofMaterial;
    m.setFloat("_BokehRadius", bokehRadius);
    m.setFloat("_FocusDistance", focusDistance);
    // The range is the distance over which the circle grows to its full radius. With focus 10,
    // range 3 and radius 4, a depth of 11.5 gives 0.5 * 4 = 2 pixels, stored in alpha as 0.5 + 2 /
    // 8 = 0.75. The combine pass starts to blend above 0.1 pixel and shows only blur from 1 pixel,
    // here 0.75 m off the focus.
    m.setFloat("_FocusRange", focusRange);
    Vec2 clip = pass.clipPlanes();
    // The shader expects the plain near and far distances in x and y: with 0.3 and 1000, a stored
    // depth of 0 becomes 0.3 m and 1 becomes 1000 m.
    m.setVector("_ZBufferParams", Vec4(clip.x, clip.y, 0, 0));
    m.setTexture("_CameraDepthTexture", pass.depth());

    int w = pass.width(), h = pass.height();
    auto a = pass.temporary(w / 2, h / 2, source.format());
    auto b = pass.temporary(w / 2, h / 2, source.format());
    // Set before anything is drawn into it, because only the combine pass samples _DoFTex, and by
    // then the third blit has left the finished blur there.
    m.setTexture("_DoFTex", a);
    auto blit = [&](Texture& from, Texture& to, int passNumber) {
        // An empty slot falls back to the shared shader, so render() does not depend on onCreate()
        // having filled the table.
        m.shader = passShaders[passNumber] ? passShaders[passNumber] : &depthOfFieldShader(passNumber);
        m.setFloat("_Pass", static_cast<float>(passNumber));
        pass.blit(from, to, m);
    };
    blit(source, *a, preFilterPass);
    // A pass cannot read the texture it draws into, so the two half-size targets swap roles here
    // and in the next blit.
    blit(*a, *b, bokehPass);
    blit(*b, *a, postFilterPass);
    blit(source, destination, combinePass);
}

} // namespace mq
