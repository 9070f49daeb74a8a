/*
 * Draws a world with OpenGL, once per call of render. That method picks detail levels, gathers
 * renderers and lights, uploads billboards, fills the shadow map and then draws the cameras, with
 * image effects, grading and overlay after the scene. The steps share the state in Impl: the
 * shadow pass and each drawn camera replace view and raise pass, which makes setPassUniforms send
 * a program its per-pass values again. variantOf picks shader variants from material, lights and
 * shadow reach, so lights and shadows must be settled before a scene is drawn.
 */
#include "platform/render/render_system.h"

#include "platform/core/frame_profile.h"
#include "platform/core/log.h"
#include "platform/render/billboards.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/image_effect.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/shaders.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <unordered_map>

namespace mq {

// An msaa of 1 means no multisampled buffer, and a renderScale of 0.75 draws a 1920 x 1080 window
// as 1440 x 810, about 56% of the pixels. No preset may ask for more point lights than
// kMaxPointLights, the size of the arrays in setPassUniforms. Fields a preset leaves out keep the
// defaults of the struct.
QualitySettings QualitySettings::of(Quality q) {
    switch (q) {
    case Quality::Low:
        return {.shadowResolution = 1024,
                .shadowDistance = 80,
                .softShadows = false,
                .msaa = 1,
                .colourGrade = false,
                .vignette = false,
                .pointLights = 0,
                .vertexLighting = true,
                .renderScale = 0.75f};
    case Quality::Medium:
        // Shadows are soft only close up, where a texel of the map shows; the vignette, a pass
        // over the whole picture for a barely visible darkening, comes from high up.
        return {.shadowResolution = 2048,
                .shadowDistance = 100,
                .softShadows = true,
                .softShadowDistance = 16,
                .msaa = 1,
                .colourGrade = false,
                .vignette = false,
                .pointLights = 2,
                .vertexLighting = true,
                .renderScale = 1};
    case Quality::High:
        return {.shadowResolution = 2048,
                .shadowDistance = 120,
                .softShadows = true,
                .msaa = 2,
                .colourGrade = true,
                .vignette = true,
                .pointLights = 4,
                .renderScale = 1};
    case Quality::Ultra:
        return {.shadowResolution = 4096,
                .shadowDistance = 140,
                .softShadows = true,
                .msaa = 4,
                .colourGrade = true,
                .vignette = true,
                .pointLights = 4,
                .renderScale = 1};
    }
    return {};
}

namespace {
// Bits that together name one compiled form of a shader and serve as part of the program cache's
// key. A textured, skinned surface with two point lights is 256 + 1 + (2 << 10) = 2305. The light
// count must stay the topmost field, since definesFor reads it with a plain shift.
enum Variant : unsigned {
    kSkinned = 1,
    kVertexLit = 2,
    kBillboard = 4,
    kCutout = 8,
    kShadows = 16,
    kShadowPass = 32,
    kSoftShadows = 64,
    kBlit = 128,
    kTextured = 256,
    kSpecular = 512,
    /// The number of point lights, in three bits from here.
    kPointLightShift = 10,
};

// Texture units: the main texture and the shadow map have fixed places, and other textures count
// up from kFirstExtraUnit within a draw, so they cannot displace those two.
constexpr int kMainTextureUnit = 0, kShadowUnit = 1, kFirstExtraUnit = 2, kMaxPointLights = 4;
/// Depth of the shadow box beyond its width, for tall stands and floodlight towers (metres).
constexpr float kShadowDepthMargin = 200;
/// Below this smoothness a surface has no highlight.
constexpr float kLeastSmoothness = 0.02f;
/// A sun lower than this (the sine of its elevation) may shadow anything.
constexpr float kLowestSunForReach = 0.1f;
/// The shadows laid over the ground reach this far past each caster's reach (metres), for
/// the soft shadows' samples.
constexpr float kGroundShadowMargin = 0.25f;
/// A ground surface whose highlight is no stronger than this keeps its shadows laid over it:
/// multiplied with the rest, so faint a highlight does not show in a shadow.
constexpr float kGroundShadowSmoothness = 0.2f;

// The GL side of one mesh, kept in the mesh itself and filled by gpu(). The generation records
// which GL context the names belong to; names from an earlier context mean nothing in the current
// one.
struct GpuMesh {
    gl::VertexArray vao;
    gl::Buffer positions, normals, uvs, colours, bones, weights, indices;
    int indexCount = 0;
    std::uint64_t generation = gl::contextGeneration();
    /// Drops the names of a context that is gone, without deleting them in the current one.
    void forget() {
        vao.forget();
        for (auto* b : {&positions, &normals, &uvs, &colours, &bones, &weights, &indices}) b->forget();
    }
};

/// Texels [x0, x1) x [y0, y1) of a square map.
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The ranges are half open, so a rectangle whose ends meet holds no texels.
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void add(const TexelRect& r) {
        if (r.empty()) return;
        // An empty rectangle still has coordinates, by default 0; merging with it would stretch
        // the result to the map's corner, so it is replaced instead.
        if (empty()) {
            *this = r;
            return;
        }
        x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0), x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
    }
    bool overlaps(const TexelRect& r) const { return x0 < r.x1 && r.x0 < x1 && y0 < r.y1 && r.y0 < y1; }
};

/// A rectangle of the ground, [x0, x1) x [z0, z1) in metres.
struct GroundRect {
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    bool empty() const { return x1 <= x0 || z1 <= z0; }
    // Takes both rectangles as non-empty; addDisjoint, which calls it, turns empty ones away
    // first.
    void add(const GroundRect& r) {
        x0 = std::min(x0, r.x0), z0 = std::min(z0, r.z0), x1 = std::max(x1, r.x1), z1 = std::max(z1, r.z1);
    }
    bool overlaps(const GroundRect& r) const { return x0 < r.x1 && r.x0 < x1 && z0 < r.z1 && r.z0 < z1; }
};

/// Adds a rectangle to a set of disjoint ones, merging it with those it overlaps: far-apart
/// casters (players across the field, flag poles round it) stay apart instead of spanning
/// everything between them, and no place is covered twice.
template <class Rect>
void addDisjoint(std::vector<Rect>& rects, Rect r) {
    // Growing r can make it touch rectangles it missed before, so the search starts over after
    // each merge. With [0, 2) and [3, 5) in the set, adding [1, 4) swallows both and leaves [0,
    // 5). Rectangles that share just an edge do not overlap and stay apart. Each merge shortens
    // the list, so the loop ends.
    if (r.empty()) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (rects[i].overlaps(r)) {
                r.add(rects[i]);
                rects[i] = rects.back();
                rects.pop_back();
                merged = true;
                break;
            }
    }
    rects.push_back(r);
}

// An instanced renderer's copies as one mesh, with the versions of the instances and of the source
// mesh it was built from; a change in either makes it stale.
struct Merged {
    Mesh mesh;
    std::uint64_t version = 0, meshVersion = 0;
};

struct Plane {
    Vec3 n;
    float d;
};

// The six clip planes of a view-projection matrix, normals pointing inward. They are not
// normalised, which is enough for sees, where just the sign of the distance counts.
struct Frustum {
    Plane planes[6];
    explicit Frustum(const Mat4& m) {
        // glm stores columns, so a row is gathered across them. A point is inside the left plane
        // when x >= -w, that is when (row 3 + row 0) times the point is at least 0; the other
        // planes follow the same pattern.
        auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        Vec4 r[6] = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                     row(3) - row(1), row(3) + row(2), row(3) - row(2)};
        for (int i = 0; i < 6; ++i) planes[i] = {Vec3(r[i]), r[i].w};
    }
    bool sees(const Bounds& b) const {
        // Bounds with nothing in them, such as those of a particle system without particles, are
        // not drawn.
        if (b.empty()) return false;
        for (auto& p : planes) {
            // The box's corner furthest along the plane's normal: if even that one is behind the
            // plane, the whole box is. A large box near an edge of the view may pass without being
            // visible, which costs a draw but loses nothing.
            Vec3 v(p.n.x > 0 ? b.max.x : b.min.x, p.n.y > 0 ? b.max.y : b.min.y, p.n.z > 0 ? b.max.z : b.min.z);
            if (glm::dot(p.n, v) + p.d < 0) return false;
        }
        return true;
    }
};

std::string definesFor(unsigned v) {
    std::string d;
    if (v & kSkinned) d += "#define SKINNED\n";
    if (v & kVertexLit) d += "#define VERTEX_LIT\n";
    if (v & kBillboard) d += "#define BILLBOARD\n";
    if (v & kCutout) d += "#define CUTOUT\n";
    if (v & kShadows) d += "#define SHADOWS\n";
    if (v & kShadowPass) d += "#define SHADOW_PASS\n";
    if (v & kSoftShadows) d += "#define SOFT_SHADOWS\n";
    if (v & kTextured) d += "#define TEXTURED\n";
    if (v & kSpecular) d += "#define SPECULAR\n";
    // The count sits above the flag bits. At zero there is no define, so shaders can test for
    // point lights with a plain #ifdef.
    if (unsigned lights = v >> kPointLightShift) d += "#define POINT_LIGHTS " + std::to_string(lights) + "\n";
    return d;
}

// These helpers write to the program in use, so p must have been made current. A name the program
// lacks, or that the linker dropped, has location -1 and is skipped, which lets one set of calls
// serve the different variants.
void uniform(const gl::Program& p, std::string_view name, float v) {
    GLint l = p.uniform(name);
    if (l >= 0) glUniform1f(l, v);
}
void uniform(const gl::Program& p, std::string_view name, const Vec3& v) {
    GLint l = p.uniform(name);
    if (l >= 0) glUniform3fv(l, 1, glm::value_ptr(v));
}
void uniform(const gl::Program& p, std::string_view name, const Vec4& v) {
    GLint l = p.uniform(name);
    if (l >= 0) glUniform4fv(l, 1, glm::value_ptr(v));
}
void uniform(const gl::Program& p, std::string_view name, const Mat4& m) {
    GLint l = p.uniform(name);
    if (l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
}
void uniformInt(const gl::Program& p, std::string_view name, int v) {
    GLint l = p.uniform(name);
    if (l >= 0) glUniform1i(l, v);
}

/// A draw call that held the main thread this long is worth a note, in milliseconds.
constexpr double kLongDrawMs = 1.5;

void noteLongDraw(double start, const Renderer& r, const char* what) {
    // Callers pass 0 as the start while profiling is off, so this test must come before the time
    // is worked out.
    if (!profile::enabled()) return;
    const double ms = profile::wallMs() - start;
    if (ms >= kLongDrawMs) profile::note(fmt::format("draw {:.1f} ms: {}{}", ms, r.object().name(), what));
}

// These blends go to the sorted, blended list in drawScene, write no depth and cast no shadow.
// Cutout counts as opaque, because its pixels are either kept or dropped.
bool isTransparent(const Material& m) { return m.blend == BlendMode::Transparent || m.blend == BlendMode::Additive; }

/// The main texture that a draw binds: the renderer's own, else the material's.
std::shared_ptr<Texture> mainTexture(const Renderer& r, const Material& m) {
    // A block that names _MainTex wins even if its texture is null; the surface is then drawn as
    // untextured.
    return r.properties.has("_MainTex") ? r.properties.getTexture("_MainTex") : m.texture;
}
} // namespace

// What the render system keeps between frames, and below it the lists and pointers that render
// sets anew each time. The stats and settings pointers are set there before anything here uses
// them.
struct RenderSystem::Impl {
    // A map and not a vector, because drawScene holds pointers to programs while more are added;
    // map entries do not move. The pointers last until program() sees a new shader revision and
    // clears the map.
    std::map<std::pair<const Shader*, unsigned>, gl::Program> programs;
    /// The built-in lit shader.
    const Shader* standard = nullptr;
    // Variants that did not build, so that the error is logged and the compiler run once and not
    // at each draw.
    std::set<std::pair<const Shader*, unsigned>> failed;
    std::uint64_t shaderRevision = 0;
    gl::Program sky, grade, overlay;
    bool passesBuilt = false, passesFailed = false;
    gl::VertexArray empty;
    std::shared_ptr<Texture> white;

    std::shared_ptr<Texture> shadowMap;
    // Holds depth alone; the casters' colour is not kept.
    gl::Framebuffer shadowFb;
    Mat4 shadowMatrix{1};
    float shadowTexel = 0;
    bool shadowReady = false;
    /// Where this frame's casters can throw a shadow: each one's box swept along the light
    /// down to the lowest receiver. A surface that meets none of them is drawn without a
    /// shadow lookup, which on a software rasteriser is much of a lit pixel's cost.
    std::vector<Bounds> shadowReach;
    bool shadowReachesAll = false;
    /// The texels that the last shadow pass may have drawn into, as disjoint rectangles.
    std::vector<TexelRect> shadowDrawn;
    /// The shadows laid over the ground this frame (see Renderer::groundShadows): disjoint
    /// rectangles round the casters' reach, at the height of the ground's top. When off, every
    /// ground surface looks its shadow up itself.
    bool groundDecals = false;
    std::vector<GroundRect> groundRects;
    float groundTop = 0;
    gl::VertexArray groundVao;
    gl::Buffer groundVertices, groundIndices;
    /// Hard and soft.
    gl::Program groundShadow[2];
    bool groundProgramsBuilt = false, groundProgramsFailed = false;
    // A surface that passes here gets no shadow lookup of its own in variantOf. Both tests must
    // stay one and the same, or the ground would be darkened twice or not at all.
    bool takesGroundShadow(const Renderer& r) const {
        return groundDecals && r.groundShadows && r.receiveShadows && r.material && r.material->lit;
    }
    void planGroundShadows();
    void drawGroundShadows();
    TexelRect texelRectOf(const Bounds& b, int res) const;

    std::shared_ptr<Texture> sceneColour, sceneDepth;
    gl::Framebuffer sceneFb, msaaFb;
    int msaaSamples = 0;
    // Framebuffers by the address of the texture they draw into. The weak pointer tells a live
    // texture from a new one that happens to have the same address, and does not keep the texture
    // alive.
    std::map<Texture*, std::pair<std::weak_ptr<Texture>, gl::Framebuffer>> targets;
    struct Pooled {
        std::shared_ptr<Texture> texture;
        bool inUse = false;
    };
    // Targets lent to image effects. They stay marked as used until the frame ends, so two steps
    // of one frame do not get the same one.
    std::vector<Pooled> pool;

    BillboardBatch batch;
    gl::VertexArray billboardVao;
    gl::Buffer billboardVertices, billboardIndices;
    // For each billboard renderer, the first index and the number of indices in the shared batch.
    std::unordered_map<const Renderer*, std::pair<int, int>> billboardRanges;
    std::unordered_map<const InstancedMeshRenderer*, std::pair<Ref<InstancedMeshRenderer>, Merged>> instanceCache;

    // Per frame.
    Light* sun = nullptr;
    std::vector<Light*> points;
    std::vector<Renderer*> renderers;
    // The pass in which a program last received its per-pass uniforms, by GL name. pass is raised
    // before the first draw, so the 0 of a new entry does not match.
    std::unordered_map<GLuint, std::uint64_t> programPass;
    std::uint64_t pass = 0;
    // The view being drawn, either the light's or a camera's. The draw code reads it in place of
    // the camera, so it has to be replaced at the start of each pass.
    struct View {
        Mat4 viewProj;
        Vec3 position, right, up;
        /// Metres that one pixel spans one metre from a perspective camera (0 otherwise).
        float pixelSpread = 0;
    } view;
    Stats* stats = nullptr;
    const QualitySettings* settings = nullptr;

    gl::Program* program(const Shader& shader, unsigned variant);
    bool buildPasses();
    GpuMesh* gpu(const Mesh& mesh);
    Mesh& expanded(InstancedMeshRenderer& r);
    void uploadBillboards();
    void shadowPass(const Camera* main);
    void drawCamera(Camera& camera, GLuint target, int targetW, int targetH);
    GLuint framebufferFor(const std::shared_ptr<Texture>& texture);
    std::shared_ptr<Texture> temporary(int w, int h, Texture::Format format);
    void blit(Texture& source, GLuint target, int w, int h, const Material& material);

    /// The pass interface that a camera's effects see.
    struct EffectPass : ImageEffectPass {
        Impl* impl = nullptr;
        int w = 0, h = 0;
        std::shared_ptr<Texture> temporary(int width, int height, Texture::Format format) override {
            return impl->temporary(width, height, format);
        }
        void blit(Texture& source, Texture& destination, const Material& material) override {
            // framebufferOf gives 0 for an unknown texture, and 0 is also the window; without this
            // test such an effect would paint over the window.
            if (GLuint fb = impl->framebufferOf(destination))
                impl->blit(source, fb, destination.width(), destination.height(), material);
        }
        int width() const override { return w; }
        int height() const override { return h; }
        std::shared_ptr<Texture> depth() const override { return impl->sceneDepth; }
        Vec2 clipPlanes() const override { return clip; }
        Vec2 clip{0.3f, 1000};
    };
    GLuint framebufferOf(Texture& t);
    void drawScene(Camera& camera, const Frustum& frustum);
    void setPassUniforms(gl::Program& p, bool shadowPassOnly);
    void draw(Renderer& r, const Material& m, gl::Program& p, bool shadowPassOnly);
    void drawSky(Camera& camera);
    void overlayEffects(const Camera& camera);
    unsigned variantOf(const Renderer& r, const Material& m) const;
    bool mayBeShadowed(const Bounds& b) const;
};

namespace {
RenderSystem* currentRenderer = nullptr;
}

RenderSystem::RenderSystem(World& world, Window* window)
    : impl_(std::make_unique<Impl>()), world_(world), window_(window), settings_(QualitySettings::of(quality_)) {
    // The system created last becomes the current one.
    currentRenderer = this;
}

RenderSystem* RenderSystem::current() { return currentRenderer; }

RenderSystem::~RenderSystem() {
    // Cleared just when it still points here, so that destroying an older system does not unset a
    // newer one.
    if (currentRenderer == this) currentRenderer = nullptr;
    if (impl_->shadowMap) impl_->shadowMap->release();
    if (impl_->sceneColour) impl_->sceneColour->release();
    if (impl_->sceneDepth) impl_->sceneDepth->release();
    if (impl_->white) impl_->white->release();
}

// No GL object is touched here. The next frames compare the shadow map's size, the sample count
// and the buffer sizes with the new settings and rebuild what differs.
void RenderSystem::setQuality(Quality q) {
    quality_ = q;
    settings_ = QualitySettings::of(q);
}

// Returns the compiled form of a shader for one variant, building it on first use. Null means that
// it did not compile, and callers skip the draw. A new shader revision clears failures as well as
// programs, so a corrected shader gets another try.
gl::Program* RenderSystem::Impl::program(const Shader& shader, unsigned variant) {
    if (shaderRevision != Shader::revision()) {
        // A shader was redefined: rebuild programs as they are next needed.
        programs.clear();
        failed.clear();
        shaderRevision = Shader::revision();
    }
    auto key = std::make_pair(&shader, variant);
    auto it = programs.find(key);
    if (it != programs.end()) return &it->second;
    if (failed.count(key)) return nullptr;
    std::string defines = definesFor(variant);
    if (profile::enabled()) profile::note(fmt::format("shader {} variant {:#x}", shader.name(), variant));
    gl::Program p;
    std::string error;
    std::string name = shader.name() + " (" + shader.origin() + ")";
    // Full-screen copies replace the shader's vertex stage by a shared one and take no variant
    // defines. Otherwise the defines go in front of both preludes, so that the preludes can react
    // to them too.
    bool built = variant & kBlit
                     ? p.build(name, shaders::kFullscreenVertex, shader.fragment(), error, {}, shaders::kBlitPrelude)
                     : p.build(name, shader.vertex(), shader.fragment(), error, defines + shaders::vertexPrelude(),
                               defines + shaders::fragmentPrelude());
    if (!built) {
        log::error("shader {}", error);
        failed.insert(key);
        return nullptr;
    }
    return &programs.emplace(key, std::move(p)).first->second;
}

bool RenderSystem::Impl::buildPasses() {
    if (passesBuilt) return !passesFailed;
    // Set before building, so a failure is not tried again each frame; passesFailed then switches
    // off the sky, grading, effects and overlay, and the scene is still drawn.
    passesBuilt = true;
    std::string error;
    bool ok = sky.build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error) &&
              grade.build("colour grade", shaders::kFullscreenVertex, shaders::kGradeFragment, error) &&
              overlay.build("vignette and fade", shaders::kFullscreenVertex, shaders::kOverlayFragment, error);
    if (!ok) log::error("shader {}", error);
    passesFailed = !ok;
    // Stands in wherever a texture is missing: multiplying by white leaves a colour as it was.
    white = Texture::fromPixels(1, 1, {255, 255, 255, 255});
    // Meshes without colours read white from the constant attribute.
    glVertexAttrib4f(3, 1, 1, 1, 1);
    return ok;
}

// Brings a mesh's GL copy up to date and returns it, or null when there is nothing to draw.
// Calling it for an unchanged mesh costs a few comparisons, so draw does so each time. Code that
// edits a mesh must raise its version, or the old buffers stay in use.
GpuMesh* RenderSystem::Impl::gpu(const Mesh& mesh) {
    if (mesh.positions.empty() || mesh.indices.empty()) return nullptr;
    auto* g = static_cast<GpuMesh*>(mesh.gpu.get());
    if (g && g->generation != gl::contextGeneration()) {
        // The old context took its objects with it. Deleting by those numbers could hit unrelated
        // objects of the new context, so the names are dropped, and version 0 asks for a fresh
        // upload.
        g->forget();
        g->generation = gl::contextGeneration();
        mesh.gpuVersion = 0;
    }
    if (g && mesh.gpuVersion == mesh.version()) return g;
    if (!g) {
        mesh.gpu = std::make_shared<GpuMesh>();
        g = static_cast<GpuMesh*>(mesh.gpu.get());
    }
    mesh.gpuVersion = mesh.version();
    if (profile::enabled()) profile::note(fmt::format("mesh upload {} vertices", mesh.positions.size()));
    // The vertex array has to be bound first: it records the attribute pointers and the index
    // buffer bound below, so that draw needs to bind nothing else.
    g->vao.bind();
    auto attribute = [](gl::Buffer& buffer, GLuint location, const void* data, std::size_t bytes, int size,
                        GLenum type) {
        // With the array off, the shader reads the attribute's constant value. Turning it off
        // matters when a mesh had, say, colours at the last upload and has none now.
        if (!bytes) {
            glDisableVertexAttribArray(location);
            return;
        }
        buffer.upload(GL_ARRAY_BUFFER, data, bytes);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, GL_FALSE, 0, nullptr);
    };
    std::size_t n = mesh.positions.size();
    attribute(g->positions, 0, mesh.positions.data(), n * sizeof(Vec3), 3, GL_FLOAT);
    // An attribute counts as present when it has one entry per vertex. A list of another length is
    // left out, since GL would read past its end.
    attribute(g->normals, 1, mesh.normals.data(), mesh.normals.size() == n ? n * sizeof(Vec3) : 0, 3, GL_FLOAT);
    attribute(g->uvs, 2, mesh.uvs.data(), mesh.uvs.size() == n ? n * sizeof(Vec2) : 0, 2, GL_FLOAT);
    attribute(g->colours, 3, mesh.colours.data(), mesh.colours.size() == n ? n * sizeof(Vec4) : 0, 4, GL_FLOAT);
    attribute(g->bones, 4, mesh.boneIndices.data(), mesh.boneIndices.size() == n ? n * 4 : 0, 4, GL_UNSIGNED_BYTE);
    attribute(g->weights, 5, mesh.boneWeights.data(), mesh.boneWeights.size() == n ? n * sizeof(Vec4) : 0, 4, GL_FLOAT);
    g->indices.upload(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.data(), mesh.indices.size() * 4);
    g->indexCount = static_cast<int>(mesh.indices.size());
    glBindVertexArray(0);
    return g;
}

Mesh& RenderSystem::Impl::expanded(InstancedMeshRenderer& r) {
    // The copies are merged into one mesh, rebuilt when the instances or the mesh change:
    // one draw of many small triangles suits a software rasteriser far better than
    // per-copy instancing, which it runs as one draw per copy.
    auto& entry = instanceCache[&r];
    // The cache is keyed by address, and this reference lets render drop the entry once the
    // renderer is gone.
    entry.first = Ref<InstancedMeshRenderer>(&r);
    Merged& g = entry.second;
    // Unchanged instances return the merged mesh as it is, so its GL copy is reused too.
    if (g.version == r.version() && g.meshVersion == r.mesh->version()) return g.mesh;
    g.version = r.version();
    g.meshVersion = r.mesh->version();
    if (profile::enabled())
        profile::note(fmt::format("instances merged: {} x {}", r.object().name(), r.instances.size()));
    const Mesh& one = *r.mesh;
    Mesh out;
    out.positions.reserve(one.positions.size() * r.instances.size());
    for (auto& inst : r.instances) {
        std::size_t first = out.positions.size();
        out.append(one, inst.transform);
        // Filled up with white, so that the tint below works for a source mesh without colours.
        out.colours.resize(out.positions.size(), Vec4(1));
        for (std::size_t i = first; i < out.positions.size(); ++i) {
            out.colours[i] *= inst.colour;
            // x and y scale the coordinates, z and w shift them. With (0.5, 0.5, 0.5, 0) the
            // corner (1, 1) goes to (1, 0.5), so a copy shows one quarter of the picture.
            out.uvs[i] = out.uvs[i] * Vec2(inst.uvRect.x, inst.uvRect.y) + Vec2(inst.uvRect.z, inst.uvRect.w);
        }
    }
    out.markChanged();
    g.mesh = std::move(out);
    return g.mesh;
}

// Gathers the quads of all billboard renderers into one buffer, once per frame, and notes which
// stretch belongs to which. It runs before the shadow pass and the cameras, which share the
// result. Corners are turned towards the viewer later by the shader, so the batch holds for
// several cameras.
void RenderSystem::Impl::uploadBillboards() {
    batch.clear();
    billboardRanges.clear();
    for (auto* r : renderers) {
        if (r->kind() != Renderer::Kind::Billboards) continue;
        int first = static_cast<int>(batch.indices.size());
        static_cast<BillboardRenderer*>(r)->build(batch);
        int count = static_cast<int>(batch.indices.size()) - first;
        // A renderer that added nothing gets no range, and draw takes a missing range as nothing
        // to draw.
        if (count > 0) billboardRanges[r] = {first, count};
    }
    if (batch.indices.empty()) return;
    billboardVao.bind();
    billboardVertices.upload(GL_ARRAY_BUFFER, batch.vertices.data(), batch.vertices.size() * sizeof(BillboardVertex),
                             GL_DYNAMIC_DRAW);
    GLsizei stride = sizeof(BillboardVertex);
    auto attr = [&](GLuint location, int size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attr(0, 3, offsetof(BillboardVertex, position));
    attr(1, 3, offsetof(BillboardVertex, axis));
    attr(4, 4, offsetof(BillboardVertex, corner)); // corner, size and least size, read as a_bones
    attr(2, 2, offsetof(BillboardVertex, uv));
    attr(3, 4, offsetof(BillboardVertex, colour));
    billboardIndices.upload(GL_ELEMENT_ARRAY_BUFFER, batch.indices.data(), batch.indices.size() * 4, GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
}

// Chooses the cheapest form of a shader that still draws this surface rightly. It reads
// view.position, the trimmed light list and the shadow reach, so it is valid within a camera's
// pass and its answer may differ between cameras. Unlit surfaces leave early and carry no light or
// shadow bits.
unsigned RenderSystem::Impl::variantOf(const Renderer& r, const Material& m) const {
    unsigned v = 0;
    switch (r.kind()) {
    case Renderer::Kind::Skinned:
        v |= kSkinned;
        break;
    case Renderer::Kind::Billboards:
        v |= kBillboard;
        break;
    case Renderer::Kind::Mesh:
    case Renderer::Kind::Instanced:
        break;
    }
    if (m.blend == BlendMode::Cutout) v |= kCutout;
    if (mainTexture(r, m)) v |= kTextured;
    if (!m.lit) return v;
    // The renderer's own smoothness counts before the material's, so one renderer can gain or lose
    // the highlight without a new material.
    if (r.properties.getFloat("_Smoothness", m.smoothness) > kLeastSmoothness) v |= kSpecular;
    // At most four lights remain after render has trimmed the list, which fits the three bits.
    v |= static_cast<unsigned>(points.size()) << kPointLightShift;
    // The built-in lit shader lights a one-sided surface without a highlight per vertex.
    if (settings->vertexLighting && !(v & kSpecular) && !m.doubleSided && &m.resolvedShader() == standard)
        v |= kVertexLit;
    if (shadowReady && r.receiveShadows && !(v & kBillboard) && !takesGroundShadow(r) &&
        mayBeShadowed(r.worldBounds())) {
        v |= kShadows;
        // Soft where a texel of the map shows: on surfaces whose middle is near the camera.
        if (settings->softShadows && sqrMagnitude(r.worldBounds().centre() - view.position) <
                                         settings->softShadowDistance * settings->softShadowDistance)
            v |= kSoftShadows;
    }
    return v;
}

// The part of the shadow map that a box can touch. Clip coordinates of -1 to 1 become 0 to res: in
// a map of 2048, the middle lies at texel 1024 and a single point there gives 1022 to 1026 after
// the margin.
TexelRect RenderSystem::Impl::texelRectOf(const Bounds& b, int res) const {
    // The box's corners in the map, widened by a texel or two for the rasteriser's rounding.
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the lower or upper end on each axis, which runs through all
        // eight corners.
        Vec3 corner(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z);
        Vec4 p = shadowMatrix * Vec4(corner, 1);
        Vec2 texel = (Vec2(p) / p.w * 0.5f + 0.5f) * float(res);
        lo = glm::min(lo, texel);
        hi = glm::max(hi, texel);
    }
    constexpr int kMargin = 2;
    TexelRect r{static_cast<int>(std::floor(lo.x)) - kMargin, static_cast<int>(std::floor(lo.y)) - kMargin,
                static_cast<int>(std::ceil(hi.x)) + kMargin, static_cast<int>(std::ceil(hi.y)) + kMargin};
    // A box beside the map collapses to an empty rectangle, which addDisjoint ignores.
    r.x0 = std::clamp(r.x0, 0, res), r.y0 = std::clamp(r.y0, 0, res);
    r.x1 = std::clamp(r.x1, 0, res), r.y1 = std::clamp(r.y1, 0, res);
    return r;
}

// Compares boxes with boxes, so it may say yes for a surface that stays lit, at the price of a
// needless lookup. It must not say no wrongly, or a shadow would end at the edge of a surface.
bool RenderSystem::Impl::mayBeShadowed(const Bounds& b) const {
    if (shadowReachesAll) return true;
    return std::any_of(shadowReach.begin(), shadowReach.end(), [&](const Bounds& reach) {
        return reach.min.x <= b.max.x && b.min.x <= reach.max.x && reach.min.y <= b.max.y && b.min.y <= reach.max.y &&
               reach.min.z <= b.max.z && b.min.z <= reach.max.z;
    });
}

void RenderSystem::Impl::setPassUniforms(gl::Program& p, bool shadowPassOnly) {
    // The values below stay in the program between draws, so one upload per program and pass is
    // enough. The caller must have put p in use.
    auto& seen = programPass[p.id()];
    if (seen == pass) return;
    seen = pass;
    uniform(p, "mq_ViewProj", view.viewProj);
    uniform(p, "mq_CameraPos", view.position);
    uniform(p, "mq_CameraRight", view.right);
    uniform(p, "mq_CameraUp", view.up);
    uniform(p, "mq_PixelSpread", view.pixelSpread);
    // The light's own pass writes depth only and needs no lighting values.
    if (shadowPassOnly) return;
    const Environment& env = Environment::current();
    // Without a directional light the direction is straight down and the colour black, so the term
    // adds nothing.
    Vec3 lightDir = sun ? sun->object().forward() : Vec3(0, -1, 0);
    Vec3 lightColour = sun ? Vec3(sun->colour) * sun->intensity : Vec3(0);
    uniform(p, "mq_LightDir", lightDir);
    uniform(p, "mq_LightColour", lightColour);
    uniform(p, "mq_AmbientSky", Vec3(env.ambientSky));
    uniform(p, "mq_AmbientEquator", Vec3(env.ambientEquator));
    uniform(p, "mq_AmbientGround", Vec3(env.ambientGround));
    uniform(p, "mq_FogColour", env.fogColour);
    uniform(p, "mq_FogParams", Vec3(env.fogStart, env.fogEnd, env.fog ? 1.f : 0.f));
    Vec4 pos[kMaxPointLights], col[kMaxPointLights];
    int count = 0;
    for (auto* l : points) {
        // The range shares a vector with the position; its lower bound keeps it from being zero in
        // the shader.
        pos[count] = Vec4(l->object().position(), std::max(l->range, kEpsilon));
        col[count] = Vec4(Vec3(l->colour) * l->intensity, 1);
        ++count;
    }
    if (GLint l = p.uniform("mq_PointPos[0]"); l >= 0 && count) glUniform4fv(l, count, glm::value_ptr(pos[0]));
    if (GLint l = p.uniform("mq_PointColour[0]"); l >= 0 && count) glUniform4fv(l, count, glm::value_ptr(col[0]));
    if (shadowReady) {
        uniform(p, "mq_ShadowMatrix", shadowMatrix);
        // Strength, the size of a texel in metres, and three quarters of a texel in texture
        // coordinates.
        uniform(p, "mq_ShadowParams",
                Vec3(sun ? sun->shadowStrength : 0.f, shadowTexel, 0.75f / settings->shadowResolution));
        uniformInt(p, "mq_ShadowMap", kShadowUnit);
    }
}

// Sets everything that differs from one renderer to the next and issues a single draw call. The
// program must be in use and the depth and blend state chosen by the caller; culling and winding
// are set here. An early return leaves the counts as they were.
void RenderSystem::Impl::draw(Renderer& r, const Material& m, gl::Program& p, bool shadowPassOnly) {
    setPassUniforms(p, shadowPassOnly);
    Mat4 model = r.object().localToWorld();
    if (r.minPixels > 0 && view.pixelSpread > 0 && r.kind() == Renderer::Kind::Mesh) {
        // Far away, a small mesh grows about its origin to stay minPixels across.
        const Vec3 half = r.worldBounds().extents();
        const float across = 2 * std::max({half.x, half.y, half.z});
        // The spread times the distance is the width of a pixel there. With a 60 degree view over
        // 1080 rows a pixel at 100 m covers about 0.107 m, so at minPixels 2 a 0.05 m mesh is
        // enlarged about 4.3 times. The shadow pass has a spread of 0, so shadows keep the true
        // size.
        const float least = r.minPixels * view.pixelSpread * distance(r.object().position(), view.position);
        if (across > 0 && least > across) model = model * glm::scale(Mat4(1), Vec3(least / across));
    }
    uniform(p, "mq_Model", model);
    if (GLint l = p.uniform("mq_NormalMatrix"); l >= 0) {
        // Normals need the inverse transpose: under uneven scaling the model matrix itself would
        // tilt them off the surface.
        Mat3 nm = glm::transpose(glm::inverse(Mat3(model)));
        glUniformMatrix3fv(l, 1, GL_FALSE, glm::value_ptr(nm));
    }
    // Values: globals first, then the material, then the renderer's own block.
    int unit = kFirstExtraUnit;
    // Sets a value if the program has a uniform of that name. The unit goes up with each texture,
    // so two of them in one draw do not share a unit.
    auto apply = [&](const PropertyBlock::Value& v) {
        GLint l = p.uniform(v.name);
        if (l < 0) return;
        switch (v.kind) {
        case PropertyBlock::Kind::Float:
            glUniform1f(l, v.vector.x);
            break;
        case PropertyBlock::Kind::Vector:
            glUniform4fv(l, 1, glm::value_ptr(v.vector));
            break;
        case PropertyBlock::Kind::FloatArray:
            if (!v.array.empty()) glUniform1fv(l, static_cast<GLsizei>(v.array.size()), v.array.data());
            break;
        case PropertyBlock::Kind::Texture:
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, v.texture ? v.texture->id() : white->id());
            glUniform1i(l, unit++);
            break;
        }
    };
    // A global that the material or renderer also names is skipped, as it would be overwritten
    // further down.
    for (auto& v : Shader::globals().values())
        if (!m.properties.has(v.name) && !r.properties.has(v.name)) apply(v);
    Vec4 colour = r.properties.getVector("_Color", m.colour);
    auto texture = mainTexture(r, m);
    uniform(p, "_Color", colour);
    // The scale and offset of the main texture, from the renderer's block if it has them, else
    // from the material.
    uniform(p, "_MainTex_ST", r.properties.getVector("_MainTex_ST", Vec4(m.textureScale, m.textureOffset)));
    uniform(p, "_EmissionColor", r.properties.getVector("_EmissionColor", m.emission));
    uniform(p, "_Smoothness", m.smoothness);
    uniform(p, "_Cutoff", m.alphaCutoff);
    glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->id() : white->id());
    uniformInt(p, "_MainTex", kMainTextureUnit);
    for (auto& v : m.properties.values()) apply(v);
    // The four names left out were already settled above with their fallback to the material.
    // Applying _MainTex again would also use up a further texture unit.
    for (auto& v : r.properties.values())
        if (v.name != "_Color" && v.name != "_MainTex" && v.name != "_MainTex_ST" && v.name != "_EmissionColor")
            apply(v);

    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    // A mirroring scale turns the triangles round.
    bool mirrored = r.kind() == Renderer::Kind::Mesh && glm::determinant(Mat3(model)) < 0;
    // Set for each draw, since the previous one may have been mirrored.
    glFrontFace(mirrored ? GL_CW : GL_CCW);

    switch (r.kind()) {
    case Renderer::Kind::Mesh: {
        auto& mesh = static_cast<MeshRenderer&>(r).mesh;
        auto* g = mesh ? gpu(*mesh) : nullptr;
        if (!g) return;
        g->vao.bind();
        glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
        stats->triangles += g->indexCount / 3;
        break;
    }
    case Renderer::Kind::Skinned: {
        auto& s = static_cast<SkinnedMeshRenderer&>(r);
        auto* g = s.mesh ? gpu(*s.mesh) : nullptr;
        if (!g) return;
        auto palette = s.palette();
        // The uniform array has room for kMaxBones matrices, so a longer palette is cut.
        int n = std::min<int>(static_cast<int>(palette.size()), SkinnedMeshRenderer::kMaxBones);
        if (GLint l = p.uniform("mq_Bones[0]"); l >= 0 && n > 0)
            glUniformMatrix4fv(l, n, GL_FALSE, glm::value_ptr(palette[0]));
        g->vao.bind();
        glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
        stats->triangles += g->indexCount / 3;
        break;
    }
    case Renderer::Kind::Instanced: {
        auto& in = static_cast<InstancedMeshRenderer&>(r);
        // A negative drawCount means all instances, and a larger one than there are is cut to what
        // exists.
        int count = in.drawCount < 0 ? static_cast<int>(in.instances.size())
                                     : std::min(in.drawCount, static_cast<int>(in.instances.size()));
        auto* g = count > 0 && in.mesh ? gpu(expanded(in)) : nullptr;
        if (!g) return;
        // The copies lie in the merged mesh in instance order, so the first count of them are one
        // stretch from the start. With 36 indices per copy and drawCount 3, 108 are drawn;
        // changing the count needs no new mesh.
        int indices = count * static_cast<int>(in.mesh->indices.size());
        g->vao.bind();
        glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
        stats->triangles += indices / 3;
        break;
    }
    case Renderer::Kind::Billboards: {
        auto it = billboardRanges.find(&r);
        if (it == billboardRanges.end()) return;
        billboardVao.bind();
        // GL takes the start as a byte offset, hence four bytes per index.
        glDrawElements(GL_TRIANGLES, it->second.second, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(it->second.first) * 4));
        stats->triangles += it->second.second / 3;
        break;
    }
    }
    ++stats->drawCalls;
}

// Draws the scene's depth as the strongest directional light sees it, and works out where shadows
// can fall. It needs this frame's renderer and light lists, and leaves view set to the light,
// which each camera then replaces.
void RenderSystem::Impl::shadowPass(const Camera* main) {
    // Cleared before the early returns, so that a frame without shadows does not read an old map.
    // The record of drawn texels is kept, because the map still holds them.
    shadowReady = false;
    groundDecals = false;
    groundRects.clear();
    if (!sun || !sun->castShadows || sun->shadowStrength <= 0) return;
    int res = settings->shadowResolution;
    if (!shadowMap || shadowMap->width() != res) {
        if (shadowMap) shadowMap->release();
        shadowMap = Texture::renderTarget(res, res, Texture::Format::Depth);
        shadowMap->setFilter(Texture::Filter::Linear);
        GLuint id = shadowMap->id();
        glBindTexture(GL_TEXTURE_2D, id);
        // Makes a lookup return the result of a depth comparison instead of the depth. Together
        // with linear filtering, neighbouring results are blended into a softer edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        if (!shadowFb.build(res, res, 0, id, false)) return;
        // A new map has undefined contents, so the whole of it counts as drawn and the first clear
        // covers it.
        shadowDrawn = {{0, 0, res, res}};
    }
    // A box of the shadow distance, in front of the main camera, seen along the light.
    float radius = settings->shadowDistance * 0.5f;
    Vec3 centre(0);
    if (main) {
        Vec3 flat = normalized(Vec3(main->object().forward().x, 0, main->object().forward().z));
        // Most of the box goes ahead of the camera, where shadows are seen: at a shadow distance
        // of 100 the radius is 50 and the centre lies 40 m in front, at height 0.
        centre = main->object().position() + flat * radius * 0.8f;
        centre.y = 0;
    }
    // A light pointing nearly straight up or down is almost parallel to the up axis, which would
    // leave the rotation undefined, so another axis is used.
    Quat rotation =
        lookRotation(sun->object().forward(), std::fabs(sun->object().forward().y) > 0.99f ? axis::forward : axis::up);
    Mat4 lightView = glm::inverse(trs(Vec3(0), rotation, Vec3(1)));
    // Snap the centre to whole texels so that shadows do not crawl as the camera moves.
    Vec3 c = Vec3(lightView * Vec4(centre, 1));
    // With a distance of 120 and a map of 2048 a texel is about 5.9 cm. The box moves in steps of
    // that size, so a still object lands on the same texels from frame to frame.
    shadowTexel = 2 * radius / res;
    c.x = std::floor(c.x / shadowTexel) * shadowTexel;
    c.y = std::floor(c.y / shadowTexel) * shadowTexel;
    float depth = radius + kShadowDepthMargin;
    // The NO form maps depth to -1..1, as OpenGL expects by default. Near and far lie on both
    // sides of the centre, so casters towards the light, outside the camera's view, are caught
    // too.
    Mat4 projection = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - depth, c.z + depth);
    shadowMatrix = projection * lightView;

    // The spread is left at 0, which turns off the enlarging of small meshes in draw.
    view = {shadowMatrix, centre - sun->object().forward() * depth, rotation * axis::right, rotation * axis::up};
    ++pass;
    Frustum frustum(shadowMatrix);
    const Shader& standard = *Shader::find("Standard");
    // A light nearly level throws shadows too long to bound usefully.
    const Vec3 toGround = sun->object().forward();
    shadowReach.clear();
    shadowReachesAll = toGround.y > -kLowestSunForReach;
    // The lowest point of the lit receivers; no shadow needs following further down. Without
    // receivers it stays infinite, no reach is stored, and mayBeShadowed finds nothing.
    float floor = INFINITY;
    for (auto* r : renderers)
        if (r->receiveShadows && r->material && r->material->lit) floor = std::min(floor, r->worldBounds().min.y);
    std::vector<Renderer*> casters;
    std::vector<TexelRect> drawn;
    for (auto* r : renderers) {
        if (!r->castShadows || r->kind() == Renderer::Kind::Billboards || !r->material) continue;
        const Bounds bounds = r->worldBounds();
        // What a caster cannot put into the map is left out here, before it adds to the drawn
        // texels or the reach.
        if (isTransparent(*r->material) || !frustum.sees(bounds)) continue;
        casters.push_back(r);
        addDisjoint(drawn, texelRectOf(bounds, res));
        if (!shadowReachesAll && std::isfinite(floor)) {
            // The box and its copy moved along the light until its top reaches the floor hold the swept box.
            Bounds reach = bounds;
            // How far along the light the box's top travels to the floor. With the top at 2 m, the
            // floor at 0 and the light's y at -0.5, that is 4 m: 2 m down and about 3.5 m
            // sideways. The divisor is at least 0.1, since flatter light was handled above.
            float along = std::max(0.f, bounds.max.y - floor) / -toGround.y;
            reach.add(Bounds{bounds.min + toGround * along, bounds.max + toGround * along});
            shadowReach.push_back(reach);
        }
    }

    // Only what the last pass drew is cleared: the rest of the map still holds the clear depth.
    // A full clear of a large map is a good part of a software rasteriser's frame.
    shadowFb.bind();
    // Clearing depth obeys the depth mask, so it must be on before glClear.
    glDepthMask(GL_TRUE);
    if (!shadowDrawn.empty()) {
        glEnable(GL_SCISSOR_TEST);
        for (const TexelRect& r : shadowDrawn) {
            glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    // What is drawn now is what the next pass has to clear, so this comes after the clear has used
    // the old list.
    shadowDrawn = std::move(drawn);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, more on steep slopes, so that lit
    // surfaces do not shadow themselves in patches.
    glPolygonOffset(1.5f, 3.f);
    for (auto* r : casters) {
        const Material& m = *r->material;
        // The built-in shader draws the casters whatever their own shader is. Just cutouts read
        // their texture, to leave holes in the shadow; other casters share cheaper variants
        // without it.
        unsigned v = kShadowPass |
                     (m.blend == BlendMode::Cutout ? unsigned(kCutout | (mainTexture(*r, m) ? kTextured : 0u)) : 0u);
        if (r->kind() == Renderer::Kind::Skinned) v |= kSkinned;
        auto* p = program(standard, v);
        if (!p) continue;
        p->use();
        // A copy, so that the change below does not reach the real material.
        Material caster = m;
        caster.doubleSided = true; // thin cards and planes cast from both sides
        const double start = profile::enabled() ? profile::wallMs() : 0;
        draw(*r, caster, *p, true);
        noteLongDraw(start, *r, " (shadow)");
        ++stats->shadowCasters;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Set last, when the map is complete; variantOf and setPassUniforms look at it.
    shadowReady = true;
    planGroundShadows();
}

void RenderSystem::Impl::planGroundShadows() {
    // Laid over the ground only where every ground surface is lit by the sky and the sun
    // alone, so that a shadow is one factor on what was drawn: no point lights, no highlight
    // to take away, and casters whose reach is known.
    groundDecals = false;
    groundRects.clear();
    // Under a flat light the reach is unknown, and a shadow laid over the ground would also darken
    // what a point light adds.
    if (shadowReachesAll || !points.empty()) return;
    float top = -INFINITY;
    for (auto* r : renderers) {
        if (!r->groundShadows || !r->receiveShadows || !r->material || !r->material->lit) continue;
        // One glossy ground surface is enough to turn the method off for the whole frame, so that
        // neighbouring pieces of ground are shaded alike.
        if (r->properties.getFloat("_Smoothness", r->material->smoothness) > kGroundShadowSmoothness) return;
        top = std::max(top, r->worldBounds().max.y);
    }
    if (!std::isfinite(top)) return;
    // Built at the first frame that needs them; a failure is remembered and the ground goes back
    // to looking its shadows up itself.
    if (!groundProgramsBuilt) {
        groundProgramsBuilt = true;
        std::string error;
        for (int soft = 0; soft < 2; ++soft) {
            std::string defines = soft ? "#define SHADOWS\n#define SOFT_SHADOWS\n" : "#define SHADOWS\n";
            if (!groundShadow[soft].build("ground shadows", shaders::kGroundShadowVertex,
                                          shaders::kGroundShadowFragment, error, defines + shaders::vertexPrelude(),
                                          defines + shaders::fragmentPrelude())) {
                log::error("shader {}", error);
                groundProgramsFailed = true;
            }
        }
    }
    if (groundProgramsFailed) return;
    groundDecals = true;
    // All rectangles lie at the height of the highest ground surface, so ground pieces are
    // expected to be about level.
    groundTop = top;
    // Overlapping rectangles must be merged: drawn twice, a shadow factor of 0.6 would darken the
    // ground to 0.36.
    for (const Bounds& reach : shadowReach)
        addDisjoint(groundRects, GroundRect{reach.min.x - kGroundShadowMargin, reach.min.z - kGroundShadowMargin,
                                            reach.max.x + kGroundShadowMargin, reach.max.z + kGroundShadowMargin});
    std::vector<Vec3> corners;
    corners.reserve(groundRects.size() * 4);
    for (const GroundRect& g : groundRects)
        for (Vec2 c : {Vec2(g.x0, g.z0), Vec2(g.x1, g.z0), Vec2(g.x1, g.z1), Vec2(g.x0, g.z1)})
            corners.emplace_back(c.x, groundTop, c.y);
    // No caster reaches anything. The ground stays without a lookup, and drawGroundShadows has
    // nothing to add.
    if (corners.empty()) return;
    groundVao.bind();
    groundVertices.upload(GL_ARRAY_BUFFER, corners.data(), corners.size() * sizeof(Vec3), GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

void RenderSystem::Impl::drawGroundShadows() {
    if (groundRects.empty()) return;
    // Soft where a texel of the map shows, as for surfaces: near the camera.
    std::vector<std::uint32_t> indices[2];
    const float softFrom = settings->softShadows ? settings->softShadowDistance : 0.f;
    for (std::size_t i = 0; i < groundRects.size(); ++i) {
        const GroundRect& g = groundRects[i];
        Vec3 centre((g.x0 + g.x1) / 2, groundTop, (g.z0 + g.z1) / 2);
        // With soft shadows off softFrom is 0, and no squared distance is below 0, so all
        // rectangles use the hard program.
        bool soft = sqrMagnitude(centre - view.position) < softFrom * softFrom;
        // Rectangle i owns four corners from i * 4, in the order in which planGroundShadows stored
        // them; the six indices split it into two triangles along one diagonal.
        auto a = static_cast<std::uint32_t>(i * 4);
        indices[soft ? 1 : 0].insert(indices[soft ? 1 : 0].end(), {a, a + 1, a + 2, a, a + 2, a + 3});
    }
    groundVao.bind();
    glEnable(GL_BLEND);
    // The ground's colour times the shadow's factor; its alpha stays.
    glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Over the topmost paint, which lies at the same height.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    for (int soft = 0; soft < 2; ++soft) {
        if (indices[soft].empty()) continue;
        gl::Program& p = groundShadow[soft];
        p.use();
        setPassUniforms(p, false);
        // Uploaded while groundVao is bound, which ties the index buffer to it. The hard and the
        // soft list use the buffer one after the other.
        groundIndices.upload(GL_ELEMENT_ARRAY_BUFFER, indices[soft].data(), indices[soft].size() * 4, GL_DYNAMIC_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices[soft].size()), GL_UNSIGNED_INT, nullptr);
        stats->triangles += static_cast<int>(indices[soft].size() / 3);
        ++stats->drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Draws what one camera sees: opaque surfaces, then shadows on the ground, the sky, and blended
// surfaces last. Each stage relies on the one before, since the ground shadows multiply drawn
// colour and blended surfaces need the sky behind them.
void RenderSystem::Impl::drawScene(Camera& camera, const Frustum& frustum) {
    struct Item {
        Renderer* r;
        gl::Program* p;
        float distance;
    };
    std::vector<Item> opaque, transparent;
    // Whether this camera sees ground that takes its shadows laid over it.
    bool groundInView = false;
    std::uint32_t mask = camera.cullingMask;
    Vec3 eye = camera.object().position();
    for (auto* r : renderers) {
        int layer = r->object().layer();
        // Layers outside 0 to 31 have no bit in the mask, so the mask does not hide them.
        if (layer >= 0 && layer < 32 && !(mask & (1u << layer))) continue;
        if (!r->material || r->shadowsOnly) continue;
        if (!frustum.sees(r->worldBounds())) {
            ++stats->culled;
            continue;
        }
        const Material& m = *r->material;
        auto* p = program(m.resolvedShader(), variantOf(*r, m));
        if (!p) continue;
        // Stays true if one camera of the frame sees the renderer; render resets it at the start.
        r->visible_ = true;
        if (takesGroundShadow(*r)) groundInView = true;
        // The squared distance orders just as well and saves a root.
        float d = sqrMagnitude(r->worldBounds().centre() - eye);
        (isTransparent(m) ? transparent : opaque).push_back({r, p, d});
    }
    // Opaque: by render order, so that what hides much is drawn before what it hides (pixels
    // that fail the depth test are never shaded); then by program and material, near first
    // within them, so that state changes are few.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.r->material->renderOrder != b.r->material->renderOrder)
            return a.r->material->renderOrder < b.r->material->renderOrder;
        if (a.p != b.p) return a.p < b.p;
        if (a.r->material != b.r->material) return a.r->material < b.r->material;
        return a.distance < b.distance;
    });
    // Blended surfaces go far to near so that they cover each other correctly. The stable sort
    // keeps equals in their given order, or they could swap from frame to frame and flicker.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.r->material->renderOrder != b.r->material->renderOrder)
            return a.r->material->renderOrder < b.r->material->renderOrder;
        return a.distance > b.distance;
    });
    if (shadowReady) {
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, shadowMap->id());
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    gl::Program* current = nullptr;
    auto run = [&](Item& it) {
        const Material& m = *it.r->material;
        // Neighbours in the sorted list often share a program, so it is switched on change alone.
        if (it.p != current) {
            it.p->use();
            current = it.p;
        }
        // A blended surface must not write depth, or it would hide the blended ones behind it that
        // are drawn later.
        glDepthMask(m.depthWrite && !isTransparent(m) ? GL_TRUE : GL_FALSE);
        if (m.depthTest)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        const double start = profile::enabled() ? profile::wallMs() : 0;
        draw(*it.r, m, *it.p, false);
        noteLongDraw(start, *it.r, "");
    };
    for (auto& it : opaque) run(it);
    if (groundInView && shadowReady) {
        drawGroundShadows();
        // drawGroundShadows put its own programs in use, so the next item has to set its program
        // again even if it is the same as before.
        current = nullptr;
    }
    if (camera.clear == Camera::Clear::Sky) {
        // Drawn after the opaque surfaces, so that the pixels they cover need not be shaded as
        // sky.
        drawSky(camera);
        current = nullptr;
    }
    glEnable(GL_BLEND);
    for (auto& it : transparent) {
        // Additive surfaces add light and leave the target's alpha alone; others are laid over it
        // and raise the alpha by their own cover.
        if (it.r->material->blend == BlendMode::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        run(it);
    }
    glDisable(GL_BLEND);
    // The next camera's depth clear needs the mask on.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
}

void RenderSystem::Impl::drawSky(Camera& camera) {
    if (passesFailed) return;
    const Environment& env = Environment::current();
    sky.use();
    // The sky sits at the far plane and fills only what nothing else covered.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    // Lets the shader find the direction into the world behind each pixel.
    uniform(sky, "mq_InverseViewProj", glm::inverse(camera.viewProjection()));
    uniform(sky, "mq_SkyTop", Vec3(env.skyTop));
    uniform(sky, "mq_SkyHorizon", Vec3(env.skyHorizon));
    uniform(sky, "mq_SkyBottom", Vec3(env.skyBottom));
    uniform(sky, "mq_LightDir", sun ? sun->object().forward() : Vec3(0, -1, 0));
    uniform(sky, "mq_LightColour", sun ? Vec3(sun->colour) * sun->intensity : Vec3(0));
    uniform(sky, "mq_SunGlow", env.sunGlow);
    // The triangle has no vertex data, but core OpenGL does not draw without a vertex array bound.
    empty.bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats->drawCalls;
    glDepthMask(GL_TRUE);
}

void RenderSystem::Impl::overlayEffects(const Camera& camera) {
    const CameraEffects& e = camera.effects;
    // The quality setting switches off the vignette alone. A fade is still drawn, since a scene
    // may count on it to hide the picture.
    float vignette = settings->vignette ? clamp01(e.vignette) : 0.f;
    if ((vignette <= 0 && e.fade <= 0) || passesFailed) return;
    overlay.use();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Keeps the target's alpha, so that darkening does not change how opaque the picture is.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    uniform(overlay, "mq_Fade", Vec4(Vec3(e.fadeColour), clamp01(e.fade)));
    uniform(overlay, "mq_Vignette", vignette);
    uniform(overlay, "mq_Aspect", camera.aspect());
    empty.bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats->drawCalls;
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

GLuint RenderSystem::Impl::framebufferFor(const std::shared_ptr<Texture>& texture) {
    auto& slot = targets[texture.get()];
    // A new slot holds an empty weak pointer and so fails the first test. The other tests catch a
    // texture that kept its address but changed its size.
    if (slot.first.lock() != texture || slot.second.width() != texture->width() ||
        slot.second.height() != texture->height()) {
        slot.first = texture;
        slot.second.build(texture->width(), texture->height(), texture->id(), 0,
                          texture->format() != Texture::Format::Depth);
    }
    return slot.second.id();
}

GLuint RenderSystem::Impl::framebufferOf(Texture& t) {
    // Effects draw into pooled targets (or the camera's own texture), never into the window.
    for (auto& p : pool)
        if (p.texture.get() == &t) return framebufferFor(p.texture);
    auto it = targets.find(&t);
    // Finds textures that a camera drew into. The lock fails for one that has since been
    // destroyed.
    if (auto texture = it != targets.end() ? it->second.first.lock() : nullptr) return framebufferFor(texture);
    log::error("an image effect drew into a texture that is not a render target of the frame");
    return 0;
}

std::shared_ptr<Texture> RenderSystem::Impl::temporary(int w, int h, Texture::Format format) {
    // Size and format must match exactly. The contents are whatever the last user left, so a
    // borrower has to write the whole target.
    for (auto& p : pool)
        if (!p.inUse && p.texture->width() == w && p.texture->height() == h && p.texture->format() == format) {
            p.inUse = true;
            return p.texture;
        }
    pool.push_back({Texture::renderTarget(w, h, format), true});
    return pool.back().texture;
}

// Runs a material's shader over a whole target. It leaves that target and its viewport bound, and
// drawCamera sets both again afterwards.
void RenderSystem::Impl::blit(Texture& source, GLuint target, int w, int h, const Material& material) {
    auto* p = program(material.resolvedShader(), kBlit);
    if (!p) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    p->use();
    glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
    glBindTexture(GL_TEXTURE_2D, source.id());
    uniformInt(*p, "_MainTex", kMainTextureUnit);
    // The size of one texel, then the size of the whole source, so that a shader can step to
    // neighbouring pixels.
    uniform(*p, "_MainTex_TexelSize",
            Vec4(1.f / source.width(), 1.f / source.height(), source.width(), source.height()));
    uniform(*p, "_Color", material.colour);
    int unit = kFirstExtraUnit;
    // Globals first, so that a material value of the same name replaces them.
    for (auto* values : {&Shader::globals(), &material.properties})
        for (auto& v : values->values()) {
            GLint l = p->uniform(v.name);
            if (l < 0) continue;
            if (v.kind == PropertyBlock::Kind::Texture) {
                glActiveTexture(GL_TEXTURE0 + unit);
                glBindTexture(GL_TEXTURE_2D, v.texture ? v.texture->id() : white->id());
                glUniform1i(l, unit++);
            } else if (v.kind == PropertyBlock::Kind::Float) {
                glUniform1f(l, v.vector.x);
            } else if (v.kind == PropertyBlock::Kind::Vector) {
                glUniform4fv(l, 1, glm::value_ptr(v.vector));
            }
        }
    empty.bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats->drawCalls;
    glEnable(GL_DEPTH_TEST);
}

// Draws one camera from clear to overlay. The scene goes straight to the target when nothing has
// to follow it; otherwise it passes through the scene buffers, then the effects, and ends with the
// grading step that copies it to the target. With multisampling, a buffer of its own comes before
// either route.
void RenderSystem::Impl::drawCamera(Camera& camera, GLuint target, int targetW, int targetH) {
    const CameraEffects& e = camera.effects;
    bool toWindow = target == 0;
    // Neutral values change nothing, so grading alone does not force the detour through a copy.
    bool gradeOn = settings->colourGrade && !passesFailed &&
                   (e.exposure != 0 || e.contrast != 1 || e.saturation != 1 || e.tint != Vec4(1));
    std::vector<ImageEffect*> effects;
    for (auto* fx : camera.object().getComponents<ImageEffect>())
        if (fx->isActiveAndEnabled()) effects.push_back(fx);
    // A window's picture may be drawn smaller and stretched: fewer pixels to shade.
    float scale = toWindow ? clamp(settings->renderScale, 0.25f, 1.f) : 1.f;
    // Grading, effects and a smaller picture work on a copy; multisampling draws into its own buffer.
    bool post = (gradeOn || !effects.empty() || scale < 1) && !passesFailed;
    if (passesFailed) scale = 1;
    // Rounding a tiny target could give 0, which is no valid size for a buffer.
    int bufferW = std::max(1, static_cast<int>(std::lround(targetW * scale)));
    int bufferH = std::max(1, static_cast<int>(std::lround(targetH * scale)));
    int samples = toWindow ? settings->msaa : 1;
    if (post && (!sceneColour || sceneColour->width() != bufferW || sceneColour->height() != bufferH)) {
        if (sceneColour) sceneColour->release();
        if (sceneDepth) sceneDepth->release();
        sceneColour = Texture::renderTarget(bufferW, bufferH);
        // The depth is a texture that effects may read (a depth of field).
        sceneDepth = Texture::renderTarget(bufferW, bufferH, Texture::Format::Depth);
        sceneDepth->setFilter(Texture::Filter::Nearest);
        sceneFb.build(bufferW, bufferH, sceneColour->id(), sceneDepth->id(), true);
    }
    // Where the finished scene ends up; with multisampling it is first drawn elsewhere and
    // resolved into this one.
    GLuint drawInto = post ? sceneFb.id() : target;
    if (samples > 1) {
        if (msaaFb.width() != bufferW || msaaFb.height() != bufferH || msaaSamples != samples) {
            msaaFb.build(bufferW, bufferH, 0, 0, true, samples);
            msaaSamples = samples;
        }
        drawInto = msaaFb.id();
    }
    // The camera's rectangle in the target, and in the buffer drawn into.
    int x = static_cast<int>(std::lround(camera.viewport.x * targetW));
    int y = static_cast<int>(std::lround(camera.viewport.y * targetH));
    int w = camera.pixelWidth(), h = camera.pixelHeight();
    // The same rectangle scaled to the buffer: at scale 0.75 a view at x = 960 that is 960 wide
    // becomes x = 720 and 720 wide.
    int bx = static_cast<int>(std::lround(x * scale)), by = static_cast<int>(std::lround(y * scale));
    int bw = std::max(1, static_cast<int>(std::lround(w * scale))),
        bh = std::max(1, static_cast<int>(std::lround(h * scale)));
    glBindFramebuffer(GL_FRAMEBUFFER, drawInto);
    glViewport(bx, by, bw, bh);
    glEnable(GL_SCISSOR_TEST);
    // Clearing ignores the viewport but obeys the scissor, so without this a camera for one part
    // of the window would wipe the rest.
    glScissor(bx, by, bw, bh);
    const Environment& env = Environment::current();
    switch (camera.clear) {
    case Camera::Clear::Sky:
        glClearColor(env.skyHorizon.r, env.skyHorizon.g, env.skyHorizon.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::Clear::Colour:
        glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::Clear::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::Clear::Nothing:
        break;
    }
    Mat4 viewProj = camera.viewProjection();
    Quat rot = camera.object().rotation();
    // The height of the view one metre away divided by its rows. It uses the buffer's rows, so
    // minPixels counts pixels as drawn, before stretching.
    const float spread = camera.orthographic ? 0.f : 2 * std::tan(camera.fieldOfView * 0.5f * kDeg2Rad) / float(bh);
    // Must be replaced before drawScene, as variantOf and the uniforms read it; raising pass then
    // makes them go out again.
    view = {viewProj, camera.object().position(), rot * axis::right, rot * axis::up, spread};
    ++pass;
    drawScene(camera, Frustum(viewProj));
    // The scissor would also cut the resolve below and the effects, which work on the whole
    // buffer.
    glDisable(GL_SCISSOR_TEST);

    if (samples > 1) {
        // A multisampled picture drawn straight for the window is resolved into it at full size.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFb.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, post ? sceneFb.id() : target);
        // Depth is resolved too when effects may read it. Resolving samples needs source and
        // destination rectangles of the same size, which holds because both buffers are bufferW by
        // bufferH, or the scale is 1.
        GLbitfield copied = GL_COLOR_BUFFER_BIT | (post ? GL_DEPTH_BUFFER_BIT : 0u);
        glBlitFramebuffer(bx, by, bx + bw, by + bh, bx, by, bx + bw, by + bh, copied, GL_NEAREST);
    }
    if (post) {
        std::shared_ptr<Texture> source = sceneColour;
        EffectPass fx;
        fx.impl = this;
        fx.w = bufferW;
        fx.h = bufferH;
        fx.clip = Vec2(camera.nearClip, camera.farClip);
        for (auto* effect : effects) {
            // Each effect reads the result of the one before and writes to a fresh target, since a
            // texture cannot be read while it is drawn into.
            auto out = temporary(bufferW, bufferH, Texture::Format::Rgba8);
            effect->render(fx, *source, *out);
            source = out;
        }
        // The last step, graded or not, lands in the camera's own rectangle.
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(x, y, w, h);
        grade.use();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source->id());
        uniformInt(grade, "mq_Source", 0);
        uniform(grade, "mq_Grade",
                gradeOn ? Vec4(std::exp2(e.exposure), e.contrast, e.saturation, 0) : Vec4(1, 1, 1, 0));
        uniform(grade, "mq_Tint", gradeOn ? e.tint : Vec4(1));
        // The camera's part of the buffer as fractions, so that the triangle in the target shows
        // that part alone.
        uniform(grade, "mq_Rect",
                Vec4(float(bx) / bufferW, float(by) / bufferH, float(bw) / bufferW, float(bh) / bufferH));
        empty.bind();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats->drawCalls;
        glEnable(GL_DEPTH_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(x, y, w, h);
    // Last and on the target itself, so the vignette and fade are not graded and are drawn at full
    // size.
    overlayEffects(camera);
}

// Draws one frame. The order of the steps matters: detail levels decide which renderers are
// collected, the shadow pass needs those and the lights, and the cameras need the shadows.
void RenderSystem::render() {
    auto& d = *impl_;
    stats_ = {};
    d.stats = &stats_;
    d.settings = &settings_;
    d.buildPasses();
    d.standard = Shader::find("Standard");
    // Forgets merged meshes whose renderer is gone, before a lookup by address can meet them.
    for (auto it = d.instanceCache.begin(); it != d.instanceCache.end();)
        it = it->second.first ? std::next(it) : d.instanceCache.erase(it);
    int windowW = window_ ? window_->width() : 0, windowH = window_ ? window_->height() : 0;
    if (window_) Camera::setScreenSize(windowW, windowH);

    Camera* main = Camera::main(world_);
    if (main) {
        // Levels of detail by the main camera, before anything is collected.
        float tanHalf = std::tan(main->fieldOfView * 0.5f * kDeg2Rad);
        for (auto* lod : LodGroup::all(world_)) {
            float dist = std::max(distance(lod->object().position(), main->object().position()), kEpsilon);
            float scale = std::fabs(lod->object().lossyScale().y);
            // The share of the view's height that the object fills: 2 m at a distance of 10 m
            // under 60 degrees is 2 / (2 * 10 * 0.577), or about 0.17. An orthographic view does
            // not depend on the distance.
            float screen = main->orthographic ? lod->size * scale / (2 * main->orthographicSize)
                                              : lod->size * scale / (2 * dist * tanHalf);
            lod->apply(lod->levelFor(screen));
        }
    }
    d.renderers.clear();
    for (auto* r : Renderer::all(world_)) {
        r->visible_ = false;
        // Hidden detail levels stay out of the list altogether, so they cast no shadow either.
        if (!r->lodHidden_ && !r->object().isDestroying()) d.renderers.push_back(r);
    }

    d.sun = nullptr;
    d.points.clear();
    for (auto* l : Light::all(world_)) {
        if (l->type == Light::Type::Directional) {
            // The strongest directional light becomes the sun, and of equals the first one found;
            // the others light nothing.
            if (!d.sun || l->intensity > d.sun->intensity) d.sun = l;
        } else {
            d.points.push_back(l);
        }
    }
    if (main) {
        Vec3 eye = main->object().position();
        // Nearest to the main camera first, so that trimming drops the furthest. The other cameras
        // use the same lights.
        std::stable_sort(d.points.begin(), d.points.end(), [&](Light* a, Light* b) {
            return sqrMagnitude(a->object().position() - eye) < sqrMagnitude(b->object().position() - eye);
        });
    }
    if (static_cast<int>(d.points.size()) > settings_.pointLights) d.points.resize(settings_.pointLights);

    // Before the shadow pass and the cameras, which read this frame's lights, lists and billboard
    // ranges.
    d.uploadBillboards();
    d.shadowPass(main);

    auto cameras = Camera::sorted(world_);
    // A window camera that clears the whole window hides every window camera below it: those
    // are not drawn, and the window needs no clear of its own.
    auto coversWindow = [](const Camera* c) {
        return !c->targetTexture && c->viewport == Vec4(0, 0, 1, 1) &&
               (c->clear == Camera::Clear::Sky || c->clear == Camera::Clear::Colour);
    };
    auto lowestShown = std::find_if(cameras.rbegin(), cameras.rend(), coversWindow);
    const bool covered = lowestShown != cameras.rend();
    // Turns the reverse iterator into an index: with three cameras and the middle one covering the
    // window, rend - it is 2, so the index is 1 and camera 0 is skipped.
    const std::size_t firstShown = covered ? static_cast<std::size_t>(cameras.rend() - lowestShown - 1) : 0;
    if (window_ && !covered) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, windowW, windowH);
        glClearColor(0.043f, 0.082f, 0.188f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        Camera* camera = cameras[i];
        if (camera->targetTexture) {
            // Cameras with a texture are drawn even when the window is covered, since their
            // picture is used elsewhere. Without a window they are the ones that still draw.
            auto& texture = camera->targetTexture;
            d.drawCamera(*camera, d.framebufferFor(texture), texture->width(), texture->height());
        } else if (window_ && i >= firstShown) {
            d.drawCamera(*camera, 0, windowW, windowH);
        } else {
            continue;
        }
        ++stats_.cameras;
    }
    // The effects' targets become free again for the next frame.
    for (auto& p : d.pool) p.inUse = false;
    // Framebuffers whose texture is gone are dropped.
    for (auto it = d.targets.begin(); it != d.targets.end();)
        it = it->second.first.expired() ? d.targets.erase(it) : std::next(it);
    // Leave GL as the interface expects to find it: the window bound, tests and blending off.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (window_) glViewport(0, 0, windowW, windowH);
    glBindVertexArray(0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    gl::checkErrors("drawing the world");
}

} // namespace mq
