#pragma once
// What draws: a renderer on an object draws it with a material, seen by the cameras
// whose culling mask holds the object's layer. Every renderer casts a shadow unless
// told not to. A renderer that no camera could see (outside every view, or hidden by
// its level of detail) costs nothing on the GPU. Each visible renderer is one draw
// call: scenery that shares a material is merged (Mesh::merge) into one renderer, and
// many copies of a small mesh go into one InstancedMeshRenderer.
//
//   auto& mr = obj.addComponent<MeshRenderer>();
//   mr.mesh = std::make_shared<Mesh>(Mesh::box({1, 2, 1}));
//   mr.material = Material::make({0.8f, 0.1f, 0.1f, 1});

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

#include <memory>
#include <vector>

namespace mq {

/// One corner of a camera-facing strip or quad, expanded on the GPU for each camera:
/// with axis zero the corner spreads along the camera's right and up by size; with an
/// axis (a line's direction) it spreads across the line, facing the camera.
struct BillboardVertex {
    Vec3 position{0};
    Vec3 axis{0};
    Vec2 corner{0};
    float size = 0;
    /// The least half-extent drawn, in pixels: far away the piece grows to keep it.
    float minPixels = 0;
    Vec2 uv{0};
    Vec4 colour{1};
};

/// Geometry that a billboard renderer builds each frame, in world space.
struct BillboardBatch {
    std::vector<BillboardVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// A camera-facing square of half-size `size`, turned by `degrees`, with uvs (scale, offset).
    void quad(const Vec3& centre, float size, const Vec4& colour, float degrees = 0,
              const Vec4& uvRect = Vec4(1, 1, 0, 0));
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

class Renderer : public Component {
public:
    enum class Kind { Mesh, Skinned, Instanced, Billboards };

    ~Renderer() override;

    /// The shared material; ownMaterial() gives this renderer a copy of its own.
    std::shared_ptr<Material> material;
    /// Values for this renderer only, over the material's (a material property block).
    PropertyBlock properties;
    bool castShadows = true;
    bool receiveShadows = true;
    /// A level surface of the ground (the field, the pitch, its paint), at or below the top of
    /// every other one: instead of looking up the shadow map at each of its pixels, it is
    /// darkened afterwards only round each caster, where a shadow can fall.
    bool groundShadows = false;
    /// Drawn into the shadow map only: a coarse stand-in that casts for detailed parts.
    bool shadowsOnly = false;
    /// Never drawn smaller than this many pixels across by a perspective camera: far away a
    /// mesh grows about its own origin, a billboard's pieces widen (0: drawn to scale).
    float minPixels = 0;

    /// This renderer's own copy of its material, made on the first call.
    Material& ownMaterial();
    /// The box round what it draws, in world space.
    virtual Bounds worldBounds() const = 0;
    virtual Kind kind() const = 0;
    /// Drawn by some camera in the last frame that was drawn.
    bool isVisible() const { return visible_; }

    /// Enabled renderers of a world.
    static std::vector<Renderer*> all(const World& world);

    void onEnable() override;
    void onDisable() override;
    void describe(Fields& f) override;

    // Kept by the render system.
    bool visible_ = false, lodHidden_ = false;

private:
    std::shared_ptr<Material> owned_;
};

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    Bounds worldBounds() const override;
    Kind kind() const override { return Kind::Mesh; }
};

/// A mesh bent by bones. The bones are objects (the animation writes their local
/// placement); each frame the palette is bone world matrix x inverse bind pose.
class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr int kMaxBones = 32;

    std::shared_ptr<Mesh> mesh;
    /// Bone i of the mesh's bone indices.
    std::vector<Ref<Object>> bones;
    /// Inverse of each bone's placement (relative to this object) when the mesh was modelled.
    std::vector<Mat4> inverseBindPoses;
    /// The bounds are the bones' positions grown by this, in metres.
    float boundsMargin = 0.35f;

    /// Takes the bones' current placement as the pose the mesh was modelled in.
    void captureBindPose();
    /// The matrices that carry mesh vertices to the world.
    std::vector<Mat4> palette() const;
    /// Where a vertex of the mesh is now, in the world (as the GPU computes it).
    Vec3 skinnedPosition(int vertex) const;

    Bounds worldBounds() const override;
    Kind kind() const override { return Kind::Skinned; }
};

/// Many copies of one small mesh in one draw call (crowds: flat cards), placed relative to
/// this object. The copies are merged on the CPU when they change, so changing them often
/// is not cheap; hide a share with drawCount instead.
class InstancedMeshRenderer : public Renderer {
public:
    struct Instance {
        Mat4 transform{1};
        Vec4 colour{1};
        /// Texture scale (x, y) and offset (z, w) of this copy, applied before the material's.
        Vec4 uvRect{1, 1, 0, 0};
    };

    std::shared_ptr<Mesh> mesh;
    std::vector<Instance> instances;
    /// Copies drawn: the first n of instances (all when negative).
    int drawCount = -1;

    /// Call after changing instances.
    void markChanged();
    std::uint64_t version() const { return version_; }

    Bounds worldBounds() const override;
    Kind kind() const override { return Kind::Instanced; }

private:
    mutable Bounds localBounds_;
    mutable std::uint64_t boundsVersion_ = 0;
    std::uint64_t version_ = 1;
};

/// A renderer whose geometry is made each frame from camera-facing pieces.
class BillboardRenderer : public Renderer {
public:
    virtual void build(BillboardBatch& batch) const = 0;
    Kind kind() const override { return Kind::Billboards; }
};

/// Levels of detail: the renderers of one level are drawn, chosen by how tall the
/// object looks on screen (a fraction of the screen's height). A renderer may be listed
/// in several levels. Below the last level nothing is drawn.
class LodGroup : public Component {
public:
    struct Level {
        /// Used while the object's screen height is at least this fraction.
        float screenHeight = 0;
        std::vector<Ref<Renderer>> renderers;
    };
    std::vector<Level> levels;
    /// Height of the object in metres, for its screen height.
    float size = 1.8f;

    /// The level for a screen height (levels.size() when culled).
    int levelFor(float screenHeight) const;
    /// Shows one level's renderers and hides the others' (the render system calls it each frame).
    void apply(int level);
    int currentLevel() const { return current_; }

    ~LodGroup() override;
    static std::vector<LodGroup*> all(const World& world);
    void onEnable() override;
    void onDisable() override;

private:
    int current_ = -1;
};

} // namespace mq
