/*
 * Collects one frame's quads into shared vertex and index arrays and cuts them into commands,
 * starting a new one when clip, shaping or texture cannot join the last. setClip() only sets state
 * that later quad() calls compare and copy, so it has to come before the quads it should cut.
 * clear() empties the arrays, drops the kept textures and lifts the clip.
 */
#include "platform/ui/draw_list.h"

namespace mq {

std::uint32_t packColor(Vec4 c) {
    auto byte = [](float v) { return std::uint32_t(clamp01(v) * 255.f + 0.5f); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    kept_.clear();
    clipped_ = false;
}

void DrawList::setClip(const Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void DrawList::quad(DrawTexture texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                    const std::array<Vec4, 4>& colors, const QuadShape& shape, const Rect* shapeRect,
                    const Mat4* toCanvas) {
    if (colors[0].a <= 0 && colors[1].a <= 0 && colors[2].a <= 0 && colors[3].a <= 0 && shape.outlineColor.a <= 0)
        return;
    // A solid fill samples nothing, so it rides along with whatever texture is bound.
    QuadMode mode = texture.none() ? QuadMode::Solid : shape.mode;
    bool shaped = shape.radius > 0 || shape.outline > 0;
    bool sameClip = !commands_.empty() && commands_.back().clipped == clipped_ &&
                    (!clipped_ || commands_.back().clip == clip_) && commands_.back().shaped == shaped;
    bool sameTexture = !commands_.empty() && (commands_.back().texture == texture || texture.none());
    // The mode travels with each vertex, so solid quads already in the command still sample
    // nothing once it gains a texture.
    if (!commands_.empty() && sameClip && commands_.back().texture.none() && !texture.none())
        commands_.back().texture = texture; // a run of solid fills takes the texture that follows
    else if (!sameClip || !sameTexture)
        commands_.push_back({texture, clipped_, clip_, shaped, int(indices_.size()), 0});
    // Without a shapeRect the corners must form an upright rectangle, as only the lower-left and
    // upper-right are read.
    Rect whole = shapeRect ? *shapeRect : Rect::fromMinMax(corners[0], corners[2]);
    Vec2 centre = whole.center(), half = whole.size() / 2.f;
    auto base = std::uint32_t(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        Vec4 edge = shape.outlineColor;
        // The bottom corners get outlineFade of the alpha and the top ones all of it: with a fade
        // of 0.2, a point halfway up gets 0.6.
        edge.a *= lerp(shape.outlineFade, 1.f, (corners[i].y - whole.y) / std::max(whole.height, kEpsilon));
        std::uint32_t outline = packColor(edge);
        Vec3 p = toCanvas ? Vec3(*toCanvas * Vec4(corners[i], 0, 1)) : Vec3(corners[i], 0);
        vertices_.push_back({p, uv[i], packColor(colors[i]), corners[i] - centre, half,
                             Vec4(shape.radius, shape.outline, float(mode), 0), outline});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    commands_.back().indexCount += 6;
}

} // namespace mq
