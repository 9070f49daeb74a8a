#pragma once
// Meshes: triangle lists on the CPU, with builders for the shapes that the stadium
// and the figures are made of, and merging so that a stand of many parts draws in
// one call. A mesh is uploaded to GL by the renderer the first time it is drawn, and
// again after markChanged(); it can be built and measured headless.

#include "platform/core/math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace mq {

/// An axis-aligned box; empty until the first point is added.
struct Bounds {
    Vec3 min{INFINITY}, max{-INFINITY};
    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    void add(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void add(const Bounds& b) {
        if (!b.empty()) add(b.min), add(b.max);
    }
    /// The box around this one after a transform.
    Bounds transformed(const Mat4& m) const;
};

class Mesh {
public:
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    /// RGBA (0..1) per vertex, multiplied into the material colour; empty means white.
    std::vector<Vec4> colours;
    /// Up to four bones per vertex, with weights that sum to 1; empty for a rigid mesh.
    std::vector<std::array<std::uint8_t, 4>> boneIndices;
    std::vector<Vec4> boneWeights;
    std::vector<std::uint32_t> indices;

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool skinned() const { return !boneIndices.empty(); }
    const Bounds& bounds() const;

    /// Call after changing the arrays: bounds and the GL copy are redone.
    void markChanged();
    std::uint64_t version() const { return version_; }

    /// Smooth normals from the triangles (faces weighted by area).
    void recalculateNormals();
    /// Fills colours with one value.
    void setColour(const Vec4& colour);
    /// Gives every vertex to one bone with full weight.
    void bindToBone(int bone);
    /// Appends another mesh placed by a transform (normals follow; bones and colours are kept).
    void append(const Mesh& other, const Mat4& transform = Mat4(1));
    /// Applies a transform to every vertex.
    void transform(const Mat4& m);

    // Builders. Every shape is centred on the origin unless it says otherwise, with
    // outward normals and uvs over [0,1]. Segments are the number of steps round.
    static Mesh box(const Vec3& size);
    static Mesh sphere(float radius, int segments = 16, int rings = 10);
    /// A capsule along y, of full height (end to end) and radius.
    static Mesh capsule(float radius, float height, int segments = 12, int rings = 4);
    /// A cylinder (or a cone when the radii differ) along y, capped at both ends.
    static Mesh cylinder(float radiusBottom, float radiusTop, float height, int segments = 16, bool caps = true);
    /// A plane in x and z facing +y; size in metres, with tiling of its uvs.
    static Mesh plane(const Vec2& size, int subdivisions = 1, const Vec2& uvTiling = Vec2(1));
    /// A quad in x and y facing -z (towards a camera that looks along +z); pivot at its centre.
    static Mesh quad(const Vec2& size);
    /// A surface of revolution about y from a profile of (radius, height) points, bottom to top.
    static Mesh lathe(std::span<const Vec2> profile, int segments = 16, float degrees = 360);
    /// A prism from a closed outline in x and y (counter-clockwise), extruded along z by depth.
    static Mesh extrude(std::span<const Vec2> outline, float depth, bool caps = true);
    /// A ring in x and z facing +y (inner radius, outer radius), over an arc of degrees from +z towards +x.
    static Mesh ring(float inner, float outer, int segments = 48, float startDegrees = 0, float degrees = 360);

    /// Merges several meshes, each placed by its transform.
    static Mesh merge(std::span<const std::pair<const Mesh*, Mat4>> parts);

    /// Set by the renderer: its GL copy of this mesh.
    mutable std::shared_ptr<void> gpu;
    mutable std::uint64_t gpuVersion = 0;

private:
    mutable Bounds bounds_;
    mutable bool boundsDirty_ = true;
    std::uint64_t version_ = 1;
};

} // namespace mq
