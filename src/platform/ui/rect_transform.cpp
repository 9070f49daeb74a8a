/*
 * Works out interface rectangles on demand and caches them against a shared epoch counter. rect()
 * lets the parent's layout group and the object's own size fitter act, then recompute() asks the
 * parent for its rectangle, derives this one and moves the object to its pivot. A setter that
 * changes a value advances the epoch, which makes each cached rectangle stale at once. The
 * canvas-space queries call rect() before they read the object's matrix, since that call may move
 * the object.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/ui/layout.h"
#include "platform/ui/theme.h"

#include <string>
#include <utility>

namespace mq {

namespace {
/// Named anchor presets for layouts: anchors and pivot together.
struct AnchorPreset {
    std::string_view name;
    Vec2 min, max, pivot;
};
// Where min and max agree on an axis the pivot equals them, so a zero offset sets the rectangle
// flush inside that edge; where they differ the axis stretches and the pivot is 0.5.
constexpr AnchorPreset kPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"stretch-top", {0, 1}, {1, 1}, {0.5f, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}, {0.5f, 0}},
    {"stretch-left", {0, 0}, {0, 1}, {0, 0.5f}},
    {"stretch-right", {1, 0}, {1, 1}, {1, 0.5f}},
    {"stretch-horizontal", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"stretch-vertical", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
};

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
} // namespace

Rect Rect::intersect(const Rect& o) const {
    Vec2 lo = glm::max(min(), o.min()), hi = glm::min(max(), o.max());
    return fromMinMax(lo, hi);
}

RectTransform* RectTransform::parentRect() const {
    Object* p = object().parent();
    return p ? p->getComponent<RectTransform>() : nullptr;
}

const Rect& RectTransform::rect() const {
    // A parent's layout group places its children first; it only touches the
    // epoch when something actually moved. Which group and fitter there are changes
    // only with the composition of the world.
    Object* parent = object().parent();
    const std::uint64_t composition = world().compositionVersion();
    if (lookedAt_ != composition || lookedParent_ != parent) {
        parentGroup_ = parent ? parent->getComponent<LayoutGroup>() : nullptr;
        fitter_ = object().getComponent<ContentSizeFitter>();
        lookedAt_ = composition;
        lookedParent_ = parent;
    }
    // Both calls come before the stamp check, because what they move advances the epoch; with the
    // check first, the old rectangle would be returned.
    if (parentGroup_) parentGroup_->ensure();
    if (fitter_) fitter_->ensure();
    if (stamp_ != epoch_ || stampParent_ != object().parent()) recompute();
    return rect_;
}

// Under a 400 by 300 parent with a centred pivot, anchors (0, 1) to (1, 1), pivot (0.5, 1),
// sizeDelta (0, 40) and no offset give aMin (-200, 150), aMax (200, 150), size (400, 40), the
// pivot at (0, 150) and rect_ {-200, -40, 400, 40}. Without a parent rectangle the span is zero
// and sizeDelta is the whole size.
void RectTransform::recompute() const {
    Rect parent;
    RectTransform* p = parentRect();
    if (p) parent = p->rect();
    Vec2 aMin = parent.min() + anchorMin_ * parent.size();
    Vec2 aMax = parent.min() + anchorMax_ * parent.size();
    Vec2 size = aMax - aMin + sizeDelta_;
    Vec2 pivotAt = aMin + (aMax - aMin) * pivot_ + anchoredPosition_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // Read after p->rect(), whose layout work may have advanced the epoch; an earlier reading
    // would leave this rectangle stale at once.
    stamp_ = epoch_;
    stampParent_ = object().parent();
    // A rectangle with no rectangle above it (a canvas) keeps the placement its object has.
    if (!p) return;
    Vec3 local = object().localPosition();
    if (local.x != pivotAt.x || local.y != pivotAt.y) object().setLocalPosition({pivotAt.x, pivotAt.y, local.z});
}

// The anchors' span adds to sizeDelta, so it is taken off here: a width of 300 stretched across a
// 400 wide parent stores -100. With the anchors apart, a later change of the parent's size still
// changes this one.
void RectTransform::setSize(Vec2 size) {
    Vec2 span{0};
    if (RectTransform* p = parentRect()) span = (anchorMax_ - anchorMin_) * p->rect().size();
    setSizeDelta(size - span);
}

// Offsets point right and up, so the right and top margins turn negative: 10 on all sides with a
// centred pivot gives sizeDelta -20 and anchoredPosition 0.
void RectTransform::stretch(Vec4 margins) {
    setAnchors({0, 0}, {1, 1});
    setOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2(1) - pivot_); }

void RectTransform::setOffsets(Vec2 min, Vec2 max) {
    Vec2 size = max - min;
    setSizeDelta(size);
    setAnchoredPosition(min + size * pivot_);
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
    const Rect& r = rect();
    const Mat4& m = object().localToWorld();
    auto at = [&](float x, float y) { return Vec2(m * Vec4(x, y, 0, 1)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::worldRect() const {
    auto c = worldCorners();
    Vec2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::fromMinMax(lo, hi);
}

bool RectTransform::cornersContain(const std::array<Vec2, 4>& c, Vec2 p) {
    // Inside a convex quad: on the same side of all four edges. A rectangle scaled
    // to nothing has no inside, and no matrix is inverted.
    if (std::fabs(cross(c[1] - c[0], c[3] - c[0])) < kEpsilon) return false;
    // The first non-zero side sets the sign, so either winding works, as under a mirroring scale.
    // A point exactly on an edge counts as inside.
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        float s = cross(c[(i + 1) % 4] - c[i], p - c[i]);
        if (s == 0) continue;
        if (sign == 0) sign = s;
        if ((s > 0) != (sign > 0)) return false;
    }
    return true;
}

bool RectTransform::worldToLocal(Vec2 world, Vec2& local) const {
    rect();
    const Mat4& m = object().localToWorld();
    // Only the x and y part of the matrix is inverted; a determinant near zero returns false and
    // leaves local unwritten.
    float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    if (std::fabs(det) < kEpsilon) return false;
    Vec2 d = world - Vec2(m[3]);
    local = {(d.x * m[1][1] - d.y * m[1][0]) / det, (m[0][0] * d.y - m[0][1] * d.x) / det};
    return true;
}

// The order matters: a preset comes first so that single fields can override it, size follows the
// anchors whose span it subtracts, and margins come last and replace the anchors and offsets set
// before.
void RectTransform::describe(Fields& authored) {
    StyledFields f(authored, "RectTransform");
    if (const std::string* t = f.text("anchors")) {
        bool found = false;
        for (auto& p : kPresets)
            if (p.name == *t) {
                // A preset also puts the rectangle on its anchors; a stretched axis fills the span.
                setAnchors(p.min, p.max);
                setPivot(p.pivot);
                setAnchoredPosition(Vec2(0));
                setSizeDelta({p.min.x == p.max.x ? sizeDelta_.x : 0, p.min.y == p.max.y ? sizeDelta_.y : 0});
                found = true;
            }
        if (!found) f.error("anchors", "no anchor preset \"" + *t + "\"");
    }
    Vec2 v;
    auto vec = [&](std::string_view name, void (RectTransform::*setter)(Vec2)) {
        if (const std::string* t = f.text(name)) {
            if (Fields::parse(*t, v))
                (this->*setter)(v);
            else
                f.error(name, "cannot read \"" + *t + "\" as two numbers");
        }
    };
    vec("anchorMin", &RectTransform::setAnchorMin);
    vec("anchorMax", &RectTransform::setAnchorMax);
    vec("pivot", &RectTransform::setPivot);
    vec("offset", &RectTransform::setAnchoredPosition);
    vec("sizeDelta", &RectTransform::setSizeDelta);
    vec("size", &RectTransform::setSize);
    if (const std::string* t = f.text("margins")) {
        Vec4 m;
        float* p = &m.x;
        if (Fields::parseFloats(*t, p, 4))
            stretch(m);
        else if (Fields::parseFloats(*t, p, 1))
            stretch(Vec4(m.x));
        else
            f.error("margins", "cannot read \"" + *t + "\" as one or four numbers");
    }
}

RectTransform& rectOf(Object& object) {
    if (auto* r = object.getComponent<RectTransform>()) return *r;
    return object.addComponent<RectTransform>();
}

} // namespace mq
