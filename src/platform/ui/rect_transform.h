#pragma once
// Interface rectangles. A RectTransform places its object inside the rectangle of
// its parent: two anchors (fractions of the parent's rectangle), a pivot (a fraction
// of its own), the pivot's offset from the anchor point and the size beyond the
// anchors' span. Units are canvas units (1920x1080 reference, y up). The rectangle
// is worked out when asked for, after the parent's layout group has placed its
// children, so it is right in the very call that built the object. The object's
// local position follows the pivot; its rotation and scale (0 is legal) apply on top.

#include "platform/core/component.h"

#include <array>
#include <cstdint>

namespace mq {

class ContentSizeFitter;
class LayoutGroup;

/// An axis-aligned rectangle: lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    /// The common part of two rectangles (empty size when they do not meet).
    Rect intersect(const Rect& o) const;
    static Rect fromMinMax(Vec2 lo, Vec2 hi) {
        return {lo.x, lo.y, std::max(0.f, hi.x - lo.x), std::max(0.f, hi.y - lo.y)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v) { set(anchorMin_, v); }
    void setAnchorMax(Vec2 v) { set(anchorMax_, v); }
    void setAnchors(Vec2 min, Vec2 max) {
        setAnchorMin(min);
        setAnchorMax(max);
    }
    void setPivot(Vec2 v) { set(pivot_, v); }
    void setAnchoredPosition(Vec2 v) { set(anchoredPosition_, v); }
    void setSizeDelta(Vec2 v) { set(sizeDelta_, v); }
    /// Sets the size of the rectangle itself, whatever the anchors' span.
    void setSize(Vec2 size);
    void setWidth(float w) { setSize({w, size().y}); }
    void setHeight(float h) { setSize({size().x, h}); }
    /// Fills the parent, inset by margins (left, bottom, right, top).
    void stretch(Vec4 margins = Vec4(0));
    /// Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsets(Vec2 min, Vec2 max);

    /// The rectangle in the object's local space, around the pivot (x = -pivot.x * width).
    const Rect& rect() const;
    Vec2 size() const { return rect().size(); }
    /// Corners in canvas space, with rotation and scale: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> worldCorners() const;
    /// The canvas-space bounds of the corners.
    Rect worldRect() const;
    /// Whether a canvas-space point lies inside the (possibly rotated or scaled) rectangle.
    bool containsWorldPoint(Vec2 p) const { return cornersContain(worldCorners(), p); }
    /// Whether a point lies inside the quad of worldCorners().
    static bool cornersContain(const std::array<Vec2, 4>& corners, Vec2 p);
    /// A canvas-space point in the rectangle's local space (rect() coordinates); false when scale is 0.
    bool worldToLocal(Vec2 world, Vec2& local) const;

    RectTransform* parentRect() const;
    /// Brings the object's local position in line with the pivot (done by every query).
    void sync() const { rect(); }

    /// Any change to any rectangle or layout invalidates cached rectangles.
    static void invalidateAll() { ++epoch_; }
    static std::uint64_t epoch() { return epoch_; }

    void describe(Fields& f) override;

private:
    template <class T>
    void set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        invalidateAll();
    }
    void recompute() const;

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, anchoredPosition_{0}, sizeDelta_{100};
    mutable Rect rect_;
    mutable std::uint64_t stamp_ = 0;
    mutable const Object* stampParent_ = nullptr;
    /// The parent's layout group and this object's size fitter, as getComponent found them at
    /// the composition version lookedAt_ (World::compositionVersion) under lookedParent_.
    mutable LayoutGroup* parentGroup_ = nullptr;
    mutable ContentSizeFitter* fitter_ = nullptr;
    mutable std::uint64_t lookedAt_ = 0;
    mutable const Object* lookedParent_ = nullptr;
    static inline std::uint64_t epoch_ = 1;
};

/// The RectTransform of an object, added when missing.
RectTransform& rectOf(Object& object);

} // namespace mq
