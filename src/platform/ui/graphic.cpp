/*
 * Turns images into quads for a DrawList and answers whether a touch lands on them. Image::draw()
 * settles the rectangle, colours and rounded shape once, then takes one of three paths: a partial
 * fill through drawFilled(), nine slices, or a single quad. Pieces of a split picture are handed
 * the same shape rectangle, so rounding and outline belong to the whole and not to the piece.
 * Alpha hit testing reuses drawnRect() and uvAt(), treating the picture as stretched evenly over
 * that rectangle.
 */
#include "platform/ui/graphic.h"

#include "platform/core/fields.h"
#include "platform/render/texture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

#include <cmath>

namespace mq {

namespace {
/// Segments of a full circle for radial fills.
constexpr int kRadialSegments = 72;

// Maps a point of r to the same fraction of uv: x = 50 in a rectangle from 0 to 200, with uv from
// 0.5 to 1, gives 0.625. The epsilon keeps an empty rectangle from dividing by zero.
Vec2 uvAt(const Rect& uv, const Rect& r, Vec2 p) {
    Vec2 t = (p - r.min()) / glm::max(r.size(), Vec2(kEpsilon));
    return uv.min() + t * uv.size();
}

std::array<Vec2, 4> cornersOf(const Rect& r) {
    return {Vec2(r.x, r.y), Vec2(r.x, r.y + r.height), Vec2(r.x + r.width, r.y + r.height), Vec2(r.x + r.width, r.y)};
}

/// The point where a ray from the centre at `degrees` (0 = up, clockwise) leaves the rectangle.
Vec2 edgePoint(const Rect& r, float degrees) {
    float a = degrees * kDeg2Rad;
    Vec2 d{std::sin(a), std::cos(a)};
    Vec2 half = r.size() / 2.f;
    // INFINITY marks a side the ray never reaches, so the minimum picks the other. In a 200 by 100
    // rectangle, 90 degrees gives tx = 100 and the middle of the right edge.
    float tx = std::fabs(d.x) > kEpsilon ? half.x / std::fabs(d.x) : INFINITY;
    float ty = std::fabs(d.y) > kEpsilon ? half.y / std::fabs(d.y) : INFINITY;
    return r.center() + d * std::min(tx, ty);
}
} // namespace

std::shared_ptr<Sprite> Sprite::of(std::shared_ptr<Texture> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // The size has to be read before the move below empties the pointer. Without a texture it
    // stays 0, which drawnRect() and the slicing in draw() check for.
    if (texture) s->pixelSize = texture->size();
    s->texture = std::move(texture);
    return s;
}

bool Graphic::hits(Vec2 canvasPoint) const {
    auto* r = object().getComponent<RectTransform>();
    // The rectangle test comes first, so hitsWithin() may assume a point inside it. An object
    // without a RectTransform is never hit.
    return r && r->containsWorldPoint(canvasPoint) && hitsWithin(canvasPoint);
}

void Graphic::describe(Fields& f) {
    readColor(f, "color", color);
    f("raycastTarget", raycastTarget);
}

void Image::setTexture(std::shared_ptr<Texture> texture) { sprite_ = Sprite::of(std::move(texture)); }

Rect Image::drawnRect() const {
    Rect r = rectOf(object()).rect();
    const auto& s = activeSprite();
    if (!preserveAspect || !s || s->pixelSize.x <= 0 || s->pixelSize.y <= 0 || r.height <= 0) return r;
    float aspect = s->pixelSize.x / s->pixelSize.y;
    // The longer direction gives way: a 2:1 sprite in a 300 by 100 rectangle is drawn 200 by 100,
    // centred, with 50 left free on either side.
    Vec2 size = r.width / r.height > aspect ? Vec2(r.height * aspect, r.height) : Vec2(r.width, r.width / aspect);
    Vec2 c = r.center();
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

void Image::draw(DrawList& list, float alpha) const {
    Rect r = drawnRect();
    if (r.width <= 0 || r.height <= 0) return;
    const auto& s = activeSprite();
    Texture* texture = s ? s->texture.get() : nullptr;
    // Commands hold only a raw texture pointer, so the list shares ownership to keep it valid
    // until it is cleared.
    if (s && s->texture) list.keep(s->texture);
    Rect uv = s ? s->uv : Rect{0, 0, 1, 1};
    Vec4 bottom = shownColor() * Vec4(1, 1, 1, alpha);
    // A widget's stateColor replaces the gradient as well as the base colour, while stateTint
    // multiplies both ends of it.
    Vec4 top = topColor.a > 0 && stateColor.a <= 0 ? topColor * stateTint * Vec4(1, 1, 1, alpha) : bottom;
    QuadShape shape{cornerRadius, outlineWidth, outlineColor * Vec4(1, 1, 1, alpha), outlineFade, QuadMode::Texture};
    const Mat4& m = object().localToWorld();
    // Square bottom corners: the shape reaches a radius below the picture, so they fall outside it.
    Rect shapeRect = r;
    if (squareBottom && cornerRadius > 0) {
        shapeRect.y -= cornerRadius;
        shapeRect.height += cornerRadius;
    }
    // Colour depends on height within the whole picture, so each slice takes its own part of the
    // gradient and neighbouring slices meet without a step.
    auto colorAt = [&](float y) { return lerp(bottom, top, (y - r.y) / std::max(r.height, kEpsilon)); };
    auto colorsOf = [&](const Rect& q) {
        Vec4 lo = colorAt(q.y), hi = colorAt(q.y + q.height);
        return std::array<Vec4, 4>{lo, hi, hi, lo};
    };

    // A full fill needs no cutting and goes on to the single quad at the end.
    if (kind == Kind::Filled && fillAmount < 1) {
        drawFilled(list, r, colorsOf(r), shape, texture, uv, m, shapeRect);
        return;
    }
    if (kind == Kind::Sliced && s && s->pixelSize.x > 0 && s->border != Vec4(0)) {
        // Nine slices: corners keep their size, edges stretch one way, the centre both.
        Vec4 b = s->border * sliceScale;
        // Borders too large for the rectangle shrink together instead of overlapping: left and
        // right of 30 each in a width of 40 give a scale of 2/3, so 20 each. The scale never goes
        // above 1.
        float scale =
            std::min({1.f, r.width / std::max(b.x + b.z, kEpsilon), r.height / std::max(b.y + b.w, kEpsilon)});
        b *= scale;
        float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
        float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
        // The border as a share of the region's pixels, times the region's extent in the texture:
        // 16 of 64 pixels in a region 0.5 wide is 0.125. It uses the unscaled border, so shrunken
        // corners still show their whole picture.
        Vec4 ub = s->border / Vec4(s->pixelSize, s->pixelSize) * Vec4(uv.width, uv.height, uv.width, uv.height);
        float us[4] = {uv.x, uv.x + ub.x, uv.x + uv.width - ub.z, uv.x + uv.width};
        float vs[4] = {uv.y, uv.y + ub.y, uv.y + uv.height - ub.w, uv.y + uv.height};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                Rect q = Rect::fromMinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
                // A side without a border makes slices of no width or height, which are left out.
                if (q.width <= 0 || q.height <= 0) continue;
                Rect qu = Rect::fromMinMax({us[i], vs[j]}, {us[i + 1], vs[j + 1]});
                list.quad(DrawTexture::of(texture), cornersOf(q), cornersOf(qu), colorsOf(q), shape, &shapeRect, &m);
            }
        return;
    }
    list.quad(DrawTexture::of(texture), cornersOf(r), cornersOf(uv), colorsOf(r), shape, &shapeRect, &m);
}

void Image::drawFilled(DrawList& list, const Rect& r, const std::array<Vec4, 4>& colors, const QuadShape& shape,
                       Texture* texture, const Rect& uv, const Mat4& m, const Rect& shapeRect) const {
    float amount = clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod != Fill::Radial) {
        Rect q = r;
        if (fillMethod == Fill::Horizontal) {
            q.width = r.width * amount;
            if (fillFromEnd) q.x = r.x + r.width - q.width;
        } else {
            q.height = r.height * amount;
            if (fillFromEnd) q.y = r.y + r.height - q.height;
        }
        auto c = cornersOf(q);
        std::array<Vec2, 4> u;
        // Texture coordinates come from each corner's place in the full rectangle, so the fill
        // uncovers the picture rather than squeezing it.
        for (int i = 0; i < 4; ++i) u[i] = uvAt(uv, r, c[i]);
        // The cut edges take the gradient's colour at their own height, so the colours do not
        // shift as the fill grows.
        auto lo = lerp(colors[0], colors[1], (q.y - r.y) / std::max(r.height, kEpsilon));
        auto hi = lerp(colors[0], colors[1], (q.y + q.height - r.y) / std::max(r.height, kEpsilon));
        list.quad(DrawTexture::of(texture), c, u, {lo, hi, hi, lo}, shape, &shapeRect, &m);
        return;
    }
    // Radial: a fan from the centre, clockwise (or not) from the top, as thin quads
    // whose first corner is the centre twice.
    float sweep = 360.f * amount;
    // Rounding up keeps a step at 5 degrees or less: an amount of 0.25 sweeps 90 degrees in 18
    // segments, and a tiny amount still gets one.
    int segments = std::max(1, int(std::ceil(kRadialSegments * amount)));
    Vec2 centre = r.center();
    // A radial fill has no gradient; the whole fan takes the colour midway between bottom and top.
    Vec4 mid = (colors[0] + colors[1]) / 2.f;
    for (int i = 0; i < segments; ++i) {
        float a0 = sweep * float(i) / float(segments), a1 = sweep * float(i + 1) / float(segments);
        if (!fillClockwise) {
            a0 = -a0;
            a1 = -a1;
        }
        Vec2 p0 = edgePoint(r, a0), p1 = edgePoint(r, a1);
        // A corner between the two edge points keeps the fan on the rectangle.
        Vec2 pm = edgePoint(r, (a0 + a1) / 2);
        std::array<Vec2, 4> c = {centre, p0, pm, p1};
        std::array<Vec2, 4> u;
        for (int k = 0; k < 4; ++k) u[k] = uvAt(uv, r, c[k]);
        // The shape rectangle is essential here, since the corners of a wedge do not span an
        // upright rectangle that quad() could derive it from.
        list.quad(DrawTexture::of(texture), c, u, {mid, mid, mid, mid}, shape, &shapeRect, &m);
    }
}

bool Image::hitsWithin(Vec2 canvasPoint) const {
    const auto& s = activeSprite();
    if (alphaHitThreshold <= 0 || !s || !s->texture) return true;
    Vec2 local;
    if (!rectOf(object()).worldToLocal(canvasPoint, local)) return false;
    Rect r = drawnRect();
    // With preserveAspect the free bands beside the picture lie inside the object's rectangle but
    // do not count as hits.
    if (!r.contains(local)) return false;
    return s->texture->alphaAt(uvAt(s->uv, r, local)) >= alphaHitThreshold;
}

void Image::describe(Fields& authored) {
    StyledFields f(authored, "Image");
    Graphic::describe(f);
    if (const std::string* t = f.text("sprite")) {
        if (auto* s = static_cast<const SpriteAsset*>(f.asset("sprite", *t)))
            sprite_ = s->sprite;
        else
            f.error("sprite", "no sprite \"" + *t + "\"");
    }
    if (const std::string* t = f.text("fill")) {
        kind = Kind::Filled;
        if (*t == "horizontal")
            fillMethod = Fill::Horizontal;
        else if (*t == "vertical")
            fillMethod = Fill::Vertical;
        else if (*t == "radial")
            fillMethod = Fill::Radial;
        else
            f.error("fill", "expected horizontal, vertical or radial, not \"" + *t + "\"");
    }
    // Read after "fill", so Sliced wins when both are asked for.
    bool sliced = kind == Kind::Sliced;
    f("sliced", sliced);
    if (sliced) kind = Kind::Sliced;
    f("fillAmount", fillAmount);
    f("fillClockwise", fillClockwise);
    f("fillFromEnd", fillFromEnd);
    f("preserveAspect", preserveAspect);
    f("alphaHitThreshold", alphaHitThreshold);
    f("sliceScale", sliceScale);
    f("radius", cornerRadius);
    f("squareBottom", squareBottom);
    f("outline", outlineWidth);
    readColor(f, "outlineColor", outlineColor);
    f("outlineFade", outlineFade);
    readColor(f, "topColor", topColor);
}

} // namespace mq
