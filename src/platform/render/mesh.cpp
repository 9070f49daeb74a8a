/*
 * Builds triangle meshes from simple shape parameters, and edits, places and joins them. The
 * builders add vertices with outward normals and index them in whatever order is handy; a last
 * pass then turns each triangle to agree with its normals, so winding is settled in one place.
 * Transforms and appends that mirror swap the winding themselves. Positions, normals and uvs are
 * parallel arrays, and optional colours and bones must match them once present. Edits end by
 * marking the mesh changed, which makes the cached bounds stale and raises the version.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace mq {

namespace {
// A triangle faces the viewer (and is drawn) when it appears counter-clockwise on
// screen. In our left-handed world that is when the right-handed cross product of
// its edges points away from its outward normal.
Vec3 faceCross(const Mesh& m, std::size_t t) {
    // For the corners (-1,-1,0), (1,-1,0), (1,1,0) this gives (0,0,4): the triangle is right for a
    // normal of -z and must be turned for +z.
    const Vec3& a = m.positions[m.indices[t]];
    return glm::cross(m.positions[m.indices[t + 1]] - a, m.positions[m.indices[t + 2]] - a);
}

/// Turns every triangle so that it faces the way its vertex normals point.
void orientToNormals(Mesh& m) {
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        // The three normals are summed so that the decision rests on the whole triangle. A
        // triangle of no area gives a zero product and keeps its order.
        Vec3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
        if (glm::dot(faceCross(m, t), n) > 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
}

std::uint32_t vertex(Mesh& m, const Vec3& p, const Vec3& n, const Vec2& uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

void triangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

void quadIndices(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(m, a, b, c);
    triangle(m, a, c, d);
}

float cross2(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

/// Triangulates a simple polygon (counter-clockwise) by clipping ears.
std::vector<int> triangulate(std::span<const Vec2> poly) {
    std::vector<int> left(poly.size()), out;
    for (std::size_t i = 0; i < poly.size(); ++i) left[i] = static_cast<int>(i);
    float area = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) area += cross2(poly[i], poly[(i + 1) % poly.size()]);
    if (area < 0) std::reverse(left.begin(), left.end());
    int guard = static_cast<int>(poly.size() * poly.size()) + 8;
    while (left.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            // On a unit square from (0,0) the first candidate is (3,0,1); corner 2 lies outside
            // it, so it is clipped and (1,2,3) remains as the last triangle.
            int ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            Vec2 a = poly[ia], b = poly[ib], c = poly[ic];
            if (cross2(b - a, c - b) <= 0) continue; // reflex corner
            bool inside = false;
            for (int j : left) {
                if (j == ia || j == ib || j == ic) continue;
                Vec2 p = poly[j];
                if (cross2(b - a, p - a) >= 0 && cross2(c - b, p - b) >= 0 && cross2(a - c, p - c) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // A full round without an ear would only repeat itself, so the loop ends with the
        // triangles found so far.
        if (!clipped) break;
    }
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}
} // namespace

Bounds Bounds::transformed(const Mat4& m) const {
    Bounds out;
    // The corners of an empty box are infinite, and multiplying them by a zero in the matrix would
    // give NaN.
    if (empty()) return out;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 is max x, min y, max z. All eight are needed because a
        // rotation can make any of them the outermost.
        Vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        out.add(Vec3(m * Vec4(corner, 1)));
    }
    return out;
}

// Computed on demand and cached, so positions edited by hand need markChanged() before this sees
// them; a mesh without vertices gives an empty box.
const Bounds& Mesh::bounds() const {
    if (boundsDirty_) {
        bounds_ = Bounds();
        for (auto& p : positions) bounds_.add(p);
        boundsDirty_ = false;
    }
    return bounds_;
}

void Mesh::markChanged() {
    boundsDirty_ = true;
    ++version_;
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        // The cross product points inwards, hence the minus. Its length is twice the triangle's
        // area, and adding it unnormalised is what weights the faces.
        Vec3 n = -faceCross(*this, t);
        for (int k = 0; k < 3; ++k) normals[indices[t + k]] += n;
    }
    // Small parts (a fingertip's pole) sum to normals shorter than the usual epsilon: any
    // length but none is a direction.
    for (auto& n : normals) {
        float length = magnitude(n);
        n = length > 0 ? n / length : Vec3(0);
    }
    markChanged();
}

void Mesh::setColour(const Vec4& colour) {
    colours.assign(positions.size(), colour);
    markChanged();
}

// The index is stored in one byte, so bone must lie in 0..255.
void Mesh::bindToBone(int bone) {
    boneIndices.assign(positions.size(), {static_cast<std::uint8_t>(bone), 0, 0, 0});
    boneWeights.assign(positions.size(), Vec4(1, 0, 0, 0));
    markChanged();
}

void Mesh::transform(const Mat4& m) {
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled,
    // (1,1,0) becomes (0.5,1,0) before normalising. The matrix must be invertible, so a scale of
    // zero on an axis is not allowed.
    Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(m)));
    for (auto& p : positions) p = Vec3(m * Vec4(p, 1));
    for (auto& n : normals) n = normalized(normalMatrix * n);
    if (glm::determinant(Mat3(m)) < 0)
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
    markChanged();
}

void Mesh::append(const Mesh& other, const Mat4& m) {
    auto base = static_cast<std::uint32_t>(positions.size());
    std::size_t oldCount = positions.size(), count = other.positions.size();
    Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(m)));
    for (auto& p : other.positions) positions.push_back(Vec3(m * Vec4(p, 1)));
    for (std::size_t i = 0; i < count; ++i)
        normals.push_back(i < other.normals.size() ? normalized(normalMatrix * other.normals[i]) : Vec3(0, 1, 0));
    for (std::size_t i = 0; i < count; ++i) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2(0));
    // Colours and bones stay aligned with the vertices once either side has them.
    if (!colours.empty() || !other.colours.empty()) {
        colours.resize(oldCount, Vec4(1));
        for (std::size_t i = 0; i < count; ++i)
            colours.push_back(i < other.colours.size() ? other.colours[i] : Vec4(1));
    }
    if (!boneIndices.empty() || !other.boneIndices.empty()) {
        boneIndices.resize(oldCount, {0, 0, 0, 0});
        boneWeights.resize(oldCount, Vec4(1, 0, 0, 0));
        for (std::size_t i = 0; i < count; ++i) {
            bool has = i < other.boneIndices.size();
            boneIndices.push_back(has ? other.boneIndices[i] : std::array<std::uint8_t, 4>{0, 0, 0, 0});
            boneWeights.push_back(has ? other.boneWeights[i] : Vec4(1, 0, 0, 0));
        }
    }
    bool flip = glm::determinant(Mat3(m)) < 0;
    for (std::size_t t = 0; t + 2 < other.indices.size(); t += 3) {
        indices.push_back(base + other.indices[t]);
        indices.push_back(base + other.indices[t + (flip ? 2 : 1)]);
        indices.push_back(base + other.indices[t + (flip ? 1 : 2)]);
    }
    markChanged();
}

Mesh Mesh::merge(std::span<const std::pair<const Mesh*, Mat4>> parts) {
    Mesh out;
    for (auto& [mesh, m] : parts) out.append(*mesh, m);
    return out;
}

Mesh Mesh::box(const Vec3& size) {
    Mesh m;
    Vec3 h = size * 0.5f;
    // Each face gets four vertices of its own, 24 in all, so that normals stay flat at the edges.
    // u and v are the two axes after the normal's, wrapping round: for z they are x and y. They do
    // not depend on the side, so orientToNormals() turns the positive faces.
    for (int axis = 0; axis < 3; ++axis)
        for (int side = -1; side <= 1; side += 2) {
            Vec3 n(0);
            n[axis] = float(side);
            Vec3 u(0), v(0);
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            Vec3 c = n * h;
            Vec3 du = u * h, dv = v * h;
            auto a = vertex(m, c - du - dv, n, {0, 0});
            auto b = vertex(m, c + du - dv, n, {1, 0});
            auto d = vertex(m, c + du + dv, n, {1, 1});
            auto e = vertex(m, c - du + dv, n, {0, 1});
            quadIndices(m, a, b, d, e);
        }
    orientToNormals(m);
    return m;
}

Mesh Mesh::sphere(float radius, int segments, int rings) {
    Mesh m;
    for (int r = 0; r <= rings; ++r) {
        float v = float(r) / rings, phi = v * kPi;
        for (int s = 0; s <= segments; ++s) {
            float u = float(s) / segments, theta = u * 2 * kPi;
            Vec3 n(std::sin(phi) * std::sin(theta), -std::cos(phi), std::sin(phi) * std::cos(theta));
            vertex(m, n * radius, n, {u, v});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            auto a = static_cast<std::uint32_t>(r * (segments + 1) + s);
            // c and d lie one ring above a, c one column on. At a pole two corners fall on one
            // point, so the first and last rings give one triangle per segment rather than two: 16
            // segments and 10 rings make 288.
            auto b = a + 1, c = a + segments + 2, d = a + segments + 1;
            if (r > 0) triangle(m, a, b, c);
            if (r < rings - 1) triangle(m, a, c, d);
        }
    orientToNormals(m);
    return m;
}

Mesh Mesh::lathe(std::span<const Vec2> profile, int segments, float degrees) {
    Mesh m;
    if (profile.size() < 2) return m;
    std::vector<float> along(profile.size(), 0);
    for (std::size_t i = 1; i < profile.size(); ++i) along[i] = along[i - 1] + glm::length(profile[i] - profile[i - 1]);
    float total = std::max(along.back(), kEpsilon);
    int columns = segments + 1;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // The profile's normal: its tangent turned outwards.
        Vec2 t = profile[std::min(i + 1, profile.size() - 1)] - profile[i > 0 ? i - 1 : 0];
        // For a wall going up, the tangent (0,1) turns to (1,0), away from the axis; this is why
        // the profile runs from bottom to top. Inner points use both neighbours, which smooths the
        // corners.
        Vec2 n2 = normalized(Vec2(t.y, -t.x));
        for (int s = 0; s < columns; ++s) {
            float u = float(s) / segments, a = u * degrees * kDeg2Rad;
            Vec3 dir(std::sin(a), 0, std::cos(a));
            Vec3 p = dir * profile[i].x + Vec3(0, profile[i].y, 0);
            Vec3 n = normalized(dir * n2.x + Vec3(0, n2.y, 0));
            vertex(m, p, n, {u, along[i] / total});
        }
    }
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        for (int s = 0; s < segments; ++s) {
            auto a = static_cast<std::uint32_t>(i * columns + s);
            auto b = a + 1, c = a + columns + 1, d = a + columns;
            // Rings of zero radius (poles) make slivers: keep only the real triangle.
            if (profile[i].x > kEpsilon) triangle(m, a, b, c);
            if (profile[i + 1].x > kEpsilon) triangle(m, a, c, d);
        }
    orientToNormals(m);
    return m;
}

Mesh Mesh::capsule(float radius, float height, int segments, int rings) {
    std::vector<Vec2> profile;
    // half is half the straight part: radius 0.5 and height 2 give 0.5, so the ends reach -1 and
    // 1. A height below twice the radius gives 0, a sphere. Joining the two hemispheres' equator
    // rings makes the wall.
    float half = std::max(height * 0.5f - radius, 0.f);
    for (int r = 0; r <= rings; ++r) {
        float a = -kPi / 2 + kPi / 2 * float(r) / rings;
        profile.push_back({std::cos(a) * radius, -half + std::sin(a) * radius});
    }
    for (int r = 0; r <= rings; ++r) {
        float a = kPi / 2 * float(r) / rings;
        profile.push_back({std::cos(a) * radius, half + std::sin(a) * radius});
    }
    return lathe(profile, segments);
}

Mesh Mesh::cylinder(float radiusBottom, float radiusTop, float height, int segments, bool caps) {
    float h = height * 0.5f;
    Vec2 profile[] = {{radiusBottom, -h}, {radiusTop, h}};
    Mesh m = lathe(profile, segments);
    if (caps) {
        // Caps have vertices of their own, as their normals differ from the wall's. The bottom is
        // mirrored in y, so append() turns both its normal and its winding. A radius of 0 gives a
        // cap with no triangles.
        Mesh bottom = ring(0, radiusBottom, segments), top = ring(0, radiusTop, segments);
        m.append(top, trs(Vec3(0, h, 0), kIdentity, Vec3(1)));
        m.append(bottom, trs(Vec3(0, -h, 0), kIdentity, Vec3(1, -1, 1)));
    }
    return m;
}

Mesh Mesh::ring(float inner, float outer, int segments, float startDegrees, float degrees) {
    Mesh m;
    for (int s = 0; s <= segments; ++s) {
        float u = float(s) / segments, a = (startDegrees + u * degrees) * kDeg2Rad;
        Vec3 dir(std::sin(a), 0, std::cos(a));
        vertex(m, dir * inner, {0, 1, 0}, {u, 0});
        vertex(m, dir * outer, {0, 1, 0}, {u, 1});
    }
    for (int s = 0; s < segments; ++s) {
        // a and a + 1 are the inner and outer points of this step, a + 2 and a + 3 those of the
        // next. With inner at 0, a and a + 2 coincide, so one triangle is left and the ring
        // becomes a disc.
        auto a = static_cast<std::uint32_t>(s * 2);
        if (outer > kEpsilon) triangle(m, a + 1, a + 3, a + 2);
        if (inner > kEpsilon) triangle(m, a + 1, a + 2, a);
    }
    orientToNormals(m);
    return m;
}

Mesh Mesh::plane(const Vec2& size, int subdivisions, const Vec2& uvTiling) {
    Mesh m;
    int n = std::max(subdivisions, 1);
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            Vec2 f(float(x) / n, float(z) / n);
            vertex(m, Vec3((f.x - 0.5f) * size.x, 0, (f.y - 0.5f) * size.y), {0, 1, 0}, f * uvTiling);
        }
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            auto a = static_cast<std::uint32_t>(z * (n + 1) + x);
            quadIndices(m, a, a + 1, a + n + 2, a + n + 1);
        }
    orientToNormals(m);
    return m;
}

Mesh Mesh::quad(const Vec2& size) {
    Mesh m;
    Vec2 h = size * 0.5f;
    Vec3 n(0, 0, -1);
    auto a = vertex(m, {-h.x, -h.y, 0}, n, {0, 0});
    auto b = vertex(m, {h.x, -h.y, 0}, n, {1, 0});
    auto c = vertex(m, {h.x, h.y, 0}, n, {1, 1});
    auto d = vertex(m, {-h.x, h.y, 0}, n, {0, 1});
    quadIndices(m, a, b, c, d);
    orientToNormals(m);
    return m;
}

Mesh Mesh::extrude(std::span<const Vec2> outline, float depth, bool caps) {
    Mesh m;
    std::size_t count = outline.size();
    if (count < 3) return m;
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) area += cross2(outline[i], outline[(i + 1) % count]);
    // An outline in either direction is accepted: turn flips the edge normals of a clockwise one.
    // Counter-clockwise, a bottom edge (1,0) gives (0,-1), which points out.
    float turn = area >= 0 ? 1.f : -1.f;
    float perimeter = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 p0 = outline[i], p1 = outline[(i + 1) % count];
        Vec2 e = p1 - p0;
        Vec3 n = Vec3(normalized(Vec2(e.y, -e.x) * turn), 0);
        float len = glm::length(e);
        // Corners are not shared between walls, which keeps the edges sharp. u runs on round the
        // outline, and both uvs are in its units, not 0..1.
        auto a = vertex(m, {p0, 0}, n, {perimeter, 0});
        auto b = vertex(m, {p1, 0}, n, {perimeter + len, 0});
        auto c = vertex(m, {p1, depth}, n, {perimeter + len, depth});
        auto d = vertex(m, {p0, depth}, n, {perimeter, depth});
        quadIndices(m, a, b, c, d);
        perimeter += len;
    }
    if (caps) {
        // One triangulation serves both caps; its triangles suit the -z side as they are, and
        // orientToNormals() turns those of the +z side.
        auto tris = triangulate(outline);
        for (float z : {0.f, depth}) {
            Vec3 n(0, 0, z == 0 ? -1.f : 1.f);
            auto base = static_cast<std::uint32_t>(m.positions.size());
            for (auto& p : outline) vertex(m, {p, z}, n, p);
            for (std::size_t t = 0; t + 2 < tris.size(); t += 3)
                triangle(m, base + tris[t], base + tris[t + 1], base + tris[t + 2]);
        }
    }
    orientToNormals(m);
    return m;
}

} // namespace mq
