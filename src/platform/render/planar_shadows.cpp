/*
 * Draws shadows as flattened, blended geometry on a horizontal plane. planarShadowMesh tags four
 * copies of a caster, and the shaders project copy k along light k and fade it with distance.
 * StartShadow defines the shaders, publishes the shared settings as globals and collects the
 * enabled casters; from then on lateUpdate writes the casters' positions and light directions into
 * their renderers' own materials. The shaders must exist before Initialize looks them up, which
 * fixes the order inside StartShadow.
 */
#include "platform/render/planar_shadows.h"

#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/registry.h"
#include "platform/render/renderer.h"

#include <string>

namespace mq {

namespace {

// Index k is both the light's slot and the copy's number in the vertex alpha. The sign of a
// direction does not matter, because the projection divides by its y: a vertex 2 m above the plane
// with d = (0.6, -0.8, 0) lands 1.5 m along +x, and so it does with (-0.6, 0.8, 0).
constexpr const char* kProjDirs[kPlanarShadowLights] = {"_ShadowProjDir1", "_ShadowProjDir2", "_ShadowProjDir3",
                                                        "_ShadowProjDir4"};

// The caster flattened along the light of its copy onto the plane y = _Global_ShadowPlane.w;
// copies past the variant's number of lights fall beyond the far plane and are clipped.
const char* const kShadowVertex = R"(
uniform float _ShadowInvLen;
uniform vec4 _WorldPos;
uniform vec4 _ShadowProjDir1;
uniform vec4 _ShadowProjDir2;
uniform vec4 _ShadowProjDir3;
uniform vec4 _ShadowProjDir4;
uniform vec4 _Global_ShadowPlane;
uniform vec4 _Global_ShadowFadeParams;
out float v_fade;
void main() {
    vec3 world, normal;
    mq_transform(world, normal);
    int copy = int(a_colour.a + 0.5);
    if (copy >= LIGHTS) {
        gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
        v_fade = 0.0;
        return;
    }
    vec3 d = (copy == 0 ? _ShadowProjDir1 : copy == 1 ? _ShadowProjDir2 : copy == 2 ? _ShadowProjDir3 : _ShadowProjDir4).xyz;
    // A light at the horizon would throw the shadow to infinity: keep it a little above.
    float dy = abs(d.y) < 0.05 ? (d.y < 0.0 ? -0.05 : 0.05) : d.y;
    float h = _Global_ShadowPlane.w;
    vec3 p = world - d * ((world.y - h) / dy);
    p.y = h;
    float reach = length(p.xz - _WorldPos.xz) * _ShadowInvLen;
    float begin = _Global_ShadowFadeParams.x;
    // Full up to the fade's beginning, then falling away by its exponent to nothing at 1.
    float t = clamp((reach - begin) / max(1.0 - begin, 1e-3), 0.0, 1.0);
    v_fade = 1.0 - pow(t, max(_Global_ShadowFadeParams.y, 1e-3));
    gl_Position = mq_ViewProj * vec4(p, 1.0);
}
)";

// Alpha is the colour's alpha times the intensity (z of the fade parameters) times the vertex
// fade. Below 0.004, about one step of an 8-bit channel, a pixel would hardly change, so it is
// dropped before blending.
const char* const kShadowFragment = R"(
uniform vec4 _Global_ShadowColor;
uniform vec4 _Global_ShadowFadeParams;
in float v_fade;
out vec4 o_colour;
void main() {
    float a = _Global_ShadowColor.a * _Global_ShadowFadeParams.z * v_fade;
    if (a < 0.004) discard;
    o_colour = vec4(_Global_ShadowColor.rgb, a);
}
)";

} // namespace

void definePlanarShadowShaders() {
    for (int n = 0; n < kPlanarShadowLights; ++n) {
        std::string name(kPlanarShadowShaders[static_cast<std::size_t>(n)]);
        // onCreate and StartShadow both come here, so known names are skipped; defining them again
        // would make the render system rebuild its programs.
        if (Shader::find(name)) continue;
        // The variants differ in this one define: with LIGHTS at 2, copies 0 and 1 are projected
        // and copies 2 and 3 are clipped.
        Shader::define(name, "#define LIGHTS " + std::to_string(n + 1) + "\n" + kShadowVertex, kShadowFragment);
    }
}

Mesh planarShadowMesh(const Mesh& caster) {
    Mesh out;
    for (int copy = 0; copy < kPlanarShadowLights; ++copy) {
        std::size_t first = out.positions.size();
        out.append(caster, Mat4(1));
        // Sized to the positions so that a caster without colours gets them too. The loop then
        // replaces the caster's own colours, whose alpha the vertex shader would take for a copy
        // number.
        out.colours.resize(out.positions.size(), Vec4(1));
        for (std::size_t i = first; i < out.positions.size(); ++i) out.colours[i] = Vec4(1, 1, 1, float(copy));
    }
    out.markChanged();
    return out;
}

void PlanarShadow::onCreate() { definePlanarShadowShaders(); }
void PlanarShadow::onEnable() { Registry<PlanarShadow>::add(this); }
void PlanarShadow::onDisable() { Registry<PlanarShadow>::remove(this); }
// Removing an absent entry does nothing, so this is harmless after onDisable and keeps a dangling
// pointer out of the registry otherwise.
PlanarShadow::~PlanarShadow() { Registry<PlanarShadow>::remove(this); }
std::vector<PlanarShadow*> PlanarShadow::all(const World& world) { return Registry<PlanarShadow>::inWorld(world); }

void PlanarShadow::describe(Fields& f) { f("m_ShadowHeight", m_ShadowHeight); }

// Runs again for every caster at each collect, so its steps must bear repeating.
void PlanarShadow::Initialize() {
    m_Rd = object().getComponent<Renderer>();
    m_Trans = &object();
    for (std::size_t i = 0; i < m_Sdr.size(); ++i) m_Sdr[i] = Shader::find(kPlanarShadowShaders[i]);
    if (!m_Rd) return;
    Material& m = m_Rd->ownMaterial();
    // A shader already set is kept, so a second run does not undo the variant picked by
    // UseLightSourceNum.
    if (!m.shader) m.shader = m_Sdr[0];
    m.lit = false;
    m.blend = BlendMode::Transparent;
    m_Rd->castShadows = false;
    m_Rd->receiveShadows = false;
    m_Rd->setEnabled(true);
}

Vec3 PlanarShadow::GetWorldPosition() const { return m_Trans ? m_Trans->position() : object().position(); }

void PlanarShadow::SetMaterialsVector4(std::string_view name, const Vec4& v) {
    if (m_Rd) m_Rd->ownMaterial().setVector(name, v);
}

void PlanarShadow::UpdateSelfParameters() {
    if (!m_Rd) return;
    // The default 0.1 puts the end of the fade at 10 m. With a fade beginning at 0.1 and exponent
    // 4, a point 5 m out has t = 0.4 / 0.9 = 0.44 and keeps about 96% of its strength, so the
    // darkness drops mostly near the end.
    m_Rd->ownMaterial().setFloat("_ShadowInvLen", m_ShadowHeight);
    SetMaterialsVector4("_WorldPos", Vec4(GetWorldPosition(), 0));
}

void PlanarShadow::SetShadowProjDir(std::string_view uniform, const Vec3& dir) {
    SetMaterialsVector4(uniform, Vec4(normalized(dir), 1));
}

void PlanarShadow::UseLightSourceNum(int n) {
    if (n < 1 || n > kPlanarShadowLights || !m_Rd) return;
    // Counts start at 1 and the array at 0; a variant that was not found leaves the current shader
    // in place.
    if (const Shader* s = m_Sdr[static_cast<std::size_t>(n - 1)]) m_Rd->ownMaterial().shader = s;
}

void PlanarShadowControl::describe(Fields& f) {
    f("m_Intensity", m_Intensity);
    f("m_FadeBegin", m_FadeBegin);
    f("m_FadeExp", m_FadeExp);
    f("m_ShadowPlaneHeight", m_ShadowPlaneHeight);
    f("m_ShadowColor", m_ShadowColor);
    f("m_ShadowSource", m_ShadowSource);
    f("m_LightSources", m_LightSources);
}

void PlanarShadowControl::ApplyGlobalParameters() {
    // The packing must match the shaders: x begins the fade, y is its exponent, z the intensity. A
    // setting changed later shows once this method runs again.
    Shader::setGlobalVector("_Global_ShadowFadeParams", Vec4(m_FadeBegin, m_FadeExp, m_Intensity, 0));
    Shader::setGlobalVector("_Global_ShadowPlane", Vec4(0, 1, 0, m_ShadowPlaneHeight));
    Shader::setGlobalColour("_Global_ShadowColor", m_ShadowColor);
}

void PlanarShadowControl::collect() {
    // Casters join as they appear, also those made after the shadows started.
    auto shadows = PlanarShadow::all(world());
    m_PlanarShadows.clear();
    for (auto* s : shadows) {
        s->Initialize();
        m_PlanarShadows.emplace_back(s);
    }
    // lateUpdate compares this count with the registry's to notice casters that came or went.
    collected_ = shadows.size();
}

void PlanarShadowControl::StartShadow() {
    definePlanarShadowShaders();
    isShadowOn = true;
    ApplyGlobalParameters();
    collect();
}

void PlanarShadowControl::lateUpdate() {
    if (!isShadowOn) return;
    if (PlanarShadow::all(world()).size() != collected_) collect();
    UpdateShadows();
}

void PlanarShadowControl::UpdateShadows() {
    int n = static_cast<int>(m_LightSources.size());
    for (auto& ref : m_PlanarShadows) {
        PlanarShadow* s = ref.get();
        // A caster destroyed since the last collect reads as null here.
        if (!s) continue;
        s->UpdateSelfParameters();
        s->UseLightSourceNum(n);
        // With no lights or more than four, the position is fresh but the shader and directions
        // stay as they were.
        if (n < 1 || n > kPlanarShadowLights) continue;
        for (int k = 0; k < n; ++k) {
            Object* light = m_LightSources[static_cast<std::size_t>(k)].get();
            // A missing light keeps its slot's last direction, so the lights after it do not move
            // to other copies.
            if (!light) continue;
            // A point light gives one direction per caster, taken from the caster's position, not
            // one per vertex.
            Vec3 d =
                m_ShadowSource == EShadowSource::ESS_Dir ? light->forward() : light->position() - s->GetWorldPosition();
            s->SetShadowProjDir(kProjDirs[k], d);
        }
    }
}

void PlanarShadowSimple::onStart() {
    // Without a renderer, or with one that has no material, nothing is written.
    if (auto* r = object().getComponent<Renderer>(); r && r->material)
        r->ownMaterial().setFloat("planeHeight", planeHeight);
}

void PlanarShadowSimple::describe(Fields& f) { f("planeHeight", planeHeight); }

} // namespace mq
