/*
 * Builds billboard quads and gives the renderer components their registration, world bounds,
 * skinning matrices and level-of-detail switching. Enabling a renderer or level group puts it in a
 * registry that all() reads per world; disabling or destroying it takes it out. Level groups act
 * on renderers only through lodHidden_, and skinning relies on captureBindPose() having filled the
 * inverse poses before palette() is used.
 */
#include "platform/render/renderer.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/render/registry.h"

namespace mq {

void BillboardBatch::quad(const Vec3& centre, float size, const Vec4& colour, float degrees, const Vec4& uvRect) {
    // Taken before the corners are added, so the indices stay right when the batch already holds
    // other quads.
    auto base = static_cast<std::uint32_t>(vertices.size());
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (auto& k : corners) {
        BillboardVertex v;
        v.position = centre;
        v.corner = Vec2(k.x * c - k.y * s, k.x * s + k.y * c);
        v.size = size;
        // Uses the unturned corner, so the picture turns with the square. With uvRect (0.5, 0.5,
        // 0.5, 0), corner (-1, -1) gets uv (0.5, 0) and corner (1, 1) gets (1, 0.5).
        v.uv = Vec2((k.x + 1) * 0.5f, (k.y + 1) * 0.5f) * Vec2(uvRect.x, uvRect.y) + Vec2(uvRect.z, uvRect.w);
        v.colour = colour;
        vertices.push_back(v);
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Material& Renderer::ownMaterial() {
    // A material assigned since the last call is shared again: copy that one.
    if (!owned_ || material != owned_) {
        owned_ = material ? material->clone() : std::make_shared<Material>();
        material = owned_;
    }
    return *material;
}

// Gone without being disabled first (never by the world, but cheap to be sure of).
Renderer::~Renderer() { Registry<Renderer>::remove(this); }

std::vector<Renderer*> Renderer::all(const World& world) { return Registry<Renderer>::inWorld(world); }

void Renderer::onEnable() { Registry<Renderer>::add(this); }

void Renderer::describe(Fields& f) {
    f("castShadows", castShadows);
    f("receiveShadows", receiveShadows);
    f("minPixels", minPixels);
}

void Renderer::onDisable() {
    Registry<Renderer>::remove(this);
    visible_ = false;
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return {};
    return mesh->bounds().transformed(object().localToWorld());
}

void SkinnedMeshRenderer::captureBindPose() {
    Mat4 root = object().localToWorld();
    inverseBindPoses.clear();
    // A missing bone still takes a slot, keeping this list in step with bones. In the captured
    // pose palette() multiplies back to root, so the mesh appears exactly where it would
    // unskinned.
    for (auto& bone : bones) inverseBindPoses.push_back(bone ? glm::inverse(bone->localToWorld()) * root : Mat4(1));
}

std::vector<Mat4> SkinnedMeshRenderer::palette() const {
    // Entries without a bone or a captured pose keep the object's own matrix, so their vertices
    // follow the object rigidly.
    std::vector<Mat4> out(bones.size(), object().localToWorld());
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i] && i < inverseBindPoses.size()) out[i] = bones[i]->localToWorld() * inverseBindPoses[i];
    return out;
}

Vec3 SkinnedMeshRenderer::skinnedPosition(int vertex) const {
    if (!mesh || vertex < 0 || vertex >= mesh->vertexCount()) return Vec3(0);
    auto p = palette();
    Vec4 local(mesh->positions[vertex], 1);
    if (!mesh->skinned() || p.empty()) return Vec3(object().localToWorld() * local);
    // The weights are not normalised here: they must sum to 1, or the point is scaled towards the
    // world origin.
    Vec4 out(0);
    for (int k = 0; k < 4; ++k) {
        int bone = mesh->boneIndices[vertex][k];
        float w = mesh->boneWeights[vertex][k];
        if (w > 0 && bone < static_cast<int>(p.size())) out += (p[bone] * local) * w;
    }
    return Vec3(out);
}

Bounds SkinnedMeshRenderer::worldBounds() const {
    Bounds b;
    for (auto& bone : bones)
        if (bone) b.add(bone->position());
    if (b.empty()) return mesh ? mesh->bounds().transformed(object().localToWorld()) : b;
    b.min -= Vec3(boundsMargin);
    b.max += Vec3(boundsMargin);
    return b;
}

void InstancedMeshRenderer::markChanged() { ++version_; }

Bounds InstancedMeshRenderer::worldBounds() const {
    if (!mesh) return {};
    // The box is kept relative to the object, so moving the object needs no rebuild. Edits to
    // instances show up here only after markChanged(). The box covers every instance, whatever
    // drawCount says.
    if (boundsVersion_ != version_ + mesh->version()) {
        localBounds_ = Bounds();
        for (auto& i : instances) localBounds_.add(mesh->bounds().transformed(i.transform));
        boundsVersion_ = version_ + mesh->version();
    }
    return localBounds_.transformed(object().localToWorld());
}

int LodGroup::levelFor(float screenHeight) const {
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (screenHeight >= levels[i].screenHeight) return static_cast<int>(i);
    return static_cast<int>(levels.size());
}

void LodGroup::apply(int level) {
    current_ = level;
    // A renderer may belong to several levels: shown when the current one holds it.
    for (auto& l : levels)
        for (auto& r : l.renderers)
            if (r) r->lodHidden_ = true;
    if (level >= 0 && level < static_cast<int>(levels.size()))
        for (auto& r : levels[static_cast<std::size_t>(level)].renderers)
            if (r) r->lodHidden_ = false;
}

LodGroup::~LodGroup() { Registry<LodGroup>::remove(this); }

std::vector<LodGroup*> LodGroup::all(const World& world) { return Registry<LodGroup>::inWorld(world); }

void LodGroup::onEnable() { Registry<LodGroup>::add(this); }

void LodGroup::onDisable() {
    Registry<LodGroup>::remove(this);
    // Without this, renderers hidden by the last apply() would stay hidden with no group left to
    // show them.
    for (auto& level : levels)
        for (auto& r : level.renderers)
            if (r) r->lodHidden_ = false;
}

} // namespace mq
