#pragma once
// Planar shadows: each caster is flattened onto a horizontal ground plane along the
// direction of up to four lights, in a blended pass of its own, fading with the distance
// from the caster. Cheap where a shadow map is not (many lights, a software rasteriser
// that draws the caster's lowest detail four times rather than a second view of the
// whole scene), and what floodlit grounds look like: a faint shadow towards each tower.
//
// A PlanarShadowControl holds the lights and the shared settings, and refreshes every
// enabled PlanarShadow of its world each frame once StartShadow was called. A
// PlanarShadow sits on the object whose renderer draws the flattened caster: that
// renderer's mesh holds four copies of the caster (planarShadowMesh), the n-light
// variant of the shadow shader draws the first n of them, and it is hidden until the
// control starts.
//
//   auto& o = world.create("Planar Shadow", &figureRoot);
//   auto& r = o.addComponent<SkinnedMeshRenderer>();   // bones of the figure
//   r.mesh = std::make_shared<Mesh>(planarShadowMesh(lowestDetail));
//   o.addComponent<PlanarShadow>();

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace mq {

class Mesh;
class Object;
class Renderer;
class Shader;

/// The shadow shaders for one to four lights.
inline constexpr std::array<std::string_view, 4> kPlanarShadowShaders = {
    "Realtime Planar Shadow/Standard One", "Realtime Planar Shadow/Standard Two",
    "Realtime Planar Shadow/Standard Three", "Realtime Planar Shadow/Standard Four"};
inline constexpr int kPlanarShadowLights = 4;

/// Four copies of a caster's mesh, the copy's number (0..3) in each vertex's colour alpha.
Mesh planarShadowMesh(const Mesh& caster);

class PlanarShadow : public Component {
public:
    /// Written as the shader's inverse fade length: the shadow fades out 1/this metres from the caster.
    float m_ShadowHeight = 0.1f;
    Ref<Renderer> m_Rd;
    Ref<Object> m_Trans;
    std::array<const Shader*, kPlanarShadowLights> m_Sdr{};

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    ~PlanarShadow() override;
    void describe(Fields& f) override;

    /// Takes its renderer and transform and finds the four shaders; shows the shadow.
    void Initialize();
    /// The fade length and the caster's position, on its renderer's own material.
    void UpdateSelfParameters();
    void SetMaterialsVector4(std::string_view name, const Vec4& v);
    /// Sets a light's direction (normalised, w = 1).
    void SetShadowProjDir(std::string_view uniform, const Vec3& dir);
    Vec3 GetWorldPosition() const;
    /// Draws with the variant for n lights (1..4); any other n leaves the shader as it is.
    void UseLightSourceNum(int n);

    static std::vector<PlanarShadow*> all(const World& world);
};

class PlanarShadowControl : public Component {
public:
    MQ_NESTED_ENUM(EShadowSource, ESS_Dir, ESS_Point)

    float m_Intensity = 0.8f;
    float m_FadeBegin = 0.1f;
    float m_FadeExp = 4;
    /// Height of the ground plane in the world, in metres.
    float m_ShadowPlaneHeight = 0;
    Vec4 m_ShadowColor{0, 0, 0, 1};
    EShadowSource m_ShadowSource = EShadowSource::ESS_Dir;
    /// Directional lights give their forward axes, point lights their positions.
    std::vector<Ref<Object>> m_LightSources;
    std::vector<Ref<PlanarShadow>> m_PlanarShadows;
    bool isShadowOn = false;

    void describe(Fields& f) override;
    void lateUpdate() override;

    /// Switches the shadows on (called by the scene that sets the ground up).
    void StartShadow();
    /// The shared settings as shader globals.
    void ApplyGlobalParameters();
    /// One frame's refresh of every shadow (lateUpdate calls it while on).
    void UpdateShadows();

private:
    void collect();
    std::size_t collected_ = 0;
};

/// Hands a plane height to its renderer's material, as "planeHeight", when it starts.
class PlanarShadowSimple : public Component {
public:
    float planeHeight = 0;
    void onStart() override;
    void describe(Fields& f) override;
};

/// Defines the four planar-shadow shaders (once).
void definePlanarShadowShaders();

} // namespace mq
