/*
 * Computes preferred sizes from the children up and places children inside their parent's
 * rectangle. The ensure() methods do the work on demand: they compare childSignature() with the
 * value stored after the last pass and return at once when nothing changed. Otherwise a group's
 * apply() measures its children with preferredSizeOf() and positions them through place(), while
 * ContentSizeFitter resizes its own object instead. Setters only mark the layout stale through
 * changed().
 */
#include "platform/ui/layout.h"

#include "platform/core/fields.h"
#include "platform/ui/rect_transform.h"

#include <cmath>
#include <string>

namespace mq {

namespace {
bool parseAlign(std::string_view t, LayoutAlign& a) {
    if (t == "start")
        a = LayoutAlign::Start;
    else if (t == "center")
        a = LayoutAlign::Center;
    else if (t == "end")
        a = LayoutAlign::End;
    else
        return false;
    return true;
}
/// The epoch of the rectangles mixed with which children take part: when it is
/// unchanged, so is the layout.
std::uint64_t childSignature(const Object& o) {
    // Each step multiplies after the xor, so the order of the children counts too and reordering
    // siblings gives a new value.
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t h = RectTransform::epoch() * kPrime;
    for (Object* c : o.children())
        h = (h ^ (reinterpret_cast<std::uintptr_t>(c) + (c->activeSelf() && !c->isDestroying()))) * kPrime;
    // The lowest bit is forced on so that the result is never 0, the value changed() stores to
    // mean that no layout is valid.
    return h | 1;
}

float alignOffset(LayoutAlign a, float room) {
    switch (a) {
    case LayoutAlign::Start:
        return 0;
    case LayoutAlign::Center:
        return room / 2;
    case LayoutAlign::End:
        return room;
    }
    return 0;
}
/// Reads "all", "horizontal vertical" or "left bottom right top".
bool parsePadding(std::string_view t, Vec4& p) {
    float v[4];
    if (Fields::parseFloats(t, v, 4)) {
        p = {v[0], v[1], v[2], v[3]};
        return true;
    }
    // Two numbers are mirrored to the opposite sides: "8 4" gives 8 left and right, 4 bottom and
    // top. The target is written only on success, so unreadable text leaves the old padding.
    if (Fields::parseFloats(t, v, 2)) {
        p = {v[0], v[1], v[0], v[1]};
        return true;
    }
    if (Fields::parseFloats(t, v, 1)) {
        p = Vec4(v[0]);
        return true;
    }
    return false;
}
} // namespace

void LayoutElement::describe(Fields& f) {
    f("preferredSize", preferred);
    // Read after the pair, so a single width or height can override one axis of preferredSize.
    f("preferredWidth", preferred.x);
    f("preferredHeight", preferred.y);
    f("minSize", minimum);
    f("flexible", flexible);
    f("flexibleWidth", flexible.x);
    f("flexibleHeight", flexible.y);
    f("ignoreLayout", ignoreLayout);
    // childSignature() does not hash these values, so the change has to be announced through the
    // rectangles.
    RectTransform::invalidateAll();
}

// Settles each axis separately, a negative value meaning not set: first the LayoutElement, then
// the first LayoutSource component, then the current size. The minimum is applied last. A
// preferred size of (120, -1) with a source of (200, 40) and a minimum height of 50 gives (120,
// 50).
Vec2 preferredSizeOf(const Object& object) {
    Vec2 size(-1);
    auto* element = object.getComponent<LayoutElement>();
    if (element) size = element->preferred;
    if (size.x < 0 || size.y < 0)
        for (auto& c : object.components())
            if (auto* source = dynamic_cast<const LayoutSource*>(c.get())) {
                Vec2 s = source->preferredSize();
                if (size.x < 0) size.x = s.x;
                if (size.y < 0) size.y = s.y;
                break;
            }
    if (size.x < 0 || size.y < 0) {
        Vec2 current{0};
        if (auto* r = object.getComponent<RectTransform>()) current = r->size();
        if (size.x < 0) size.x = current.x;
        if (size.y < 0) size.y = current.y;
    }
    if (element) size = glm::max(size, element->minimum);
    return size;
}

void LayoutGroup::setPadding(Vec4 p) {
    padding_ = p;
    changed();
}
void LayoutGroup::setGap(float g) {
    gap_ = g;
    changed();
}
void LayoutGroup::setAlign(LayoutAlign main, LayoutAlign cross) {
    alignMain_ = main;
    alignCross_ = cross;
    changed();
}
void LayoutGroup::setControlSize(bool mainAxis, bool crossAxis) {
    controlMain_ = mainAxis;
    controlCross_ = crossAxis;
    changed();
}
void LayoutGroup::setExpand(bool mainAxis, bool crossAxis) {
    expandMain_ = mainAxis;
    expandCross_ = crossAxis;
    changed();
}
void LayoutGroup::changed() {
    applied_ = 0;
    RectTransform::invalidateAll();
}
void LayoutGroup::onEnable() { changed(); }
void LayoutGroup::onDisable() { changed(); }

std::vector<Object*> LayoutGroup::laidOutChildren() const {
    std::vector<Object*> out;
    for (Object* c : object().children()) {
        if (!c->activeSelf() || c->isDestroying()) continue;
        if (auto* e = c->getComponent<LayoutElement>(); e && e->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

void LayoutGroup::ensure() {
    // Reading and setting rectangles during apply() may lead back here; applying_ turns such
    // nested calls away.
    if (applying_ || !enabled()) return;
    if (applied_ == childSignature(object())) return;
    applying_ = true;
    apply();
    applying_ = false;
    // Taken afresh, since placing the children can itself change the rectangles' epoch. Storing
    // the value from before apply() could make the next call lay everything out again.
    applied_ = childSignature(object());
}

void LayoutGroup::place(Object& child, Vec2 topLeftOffset, Vec2 size) const {
    RectTransform& r = rectOf(child);
    r.setAnchors({0, 1}, {0, 1});
    r.setSizeDelta(size);
    Vec2 pivot = r.pivot();
    // The offset runs down from the parent's top-left while canvas y runs up, hence the minus
    // signs, and the pivot's share of the size is added. Offset (10, 20), size (100, 40) and a
    // centred pivot give (60, -40).
    r.setAnchoredPosition({topLeftOffset.x + size.x * pivot.x, -topLeftOffset.y - size.y * (1 - pivot.y)});
}

void LayoutGroup::describe(Fields& f) {
    f("gap", gap_);
    if (const std::string* t = f.text("padding"))
        if (!parsePadding(*t, padding_)) f.error("padding", "cannot read \"" + *t + "\" as 1, 2 or 4 numbers");
    for (auto [name, field] : {std::pair{"align", &alignMain_}, std::pair{"alignCross", &alignCross_}})
        if (const std::string* t = f.text(name))
            if (!parseAlign(*t, *field)) f.error(name, "expected start, center or end, not \"" + *t + "\"");
    f("controlSize", controlMain_);
    f("controlCross", controlCross_);
    f("expand", expandMain_);
    f("expandCross", expandCross_);
    changed();
}

namespace {
/// Lays out along one axis: `axis` 0 is x (a row), 1 is y (a column).
struct Line {
    int axis;
    Vec2 preferred(const LayoutGroup& g, const std::vector<Object*>& children) {
        Vec4 pad = g.padding();
        float main = 0, cross = 0;
        for (Object* c : children) {
            Vec2 s = preferredSizeOf(*c);
            main += s[axis];
            cross = std::max(cross, s[1 - axis]);
        }
        // Gaps lie only between children, so n children have n - 1 of them. A row of 100 by 40 and
        // 50 by 60 with a gap of 10 prefers 160 by 60 before padding.
        if (!children.empty()) main += g.gap() * float(children.size() - 1);
        Vec2 out;
        out[axis] = main + (axis == 0 ? pad.x + pad.z : pad.y + pad.w);
        out[1 - axis] = cross + (axis == 0 ? pad.y + pad.w : pad.x + pad.z);
        return out;
    }
};
} // namespace

Vec2 RowLayout::preferredSize() const { return Line{0}.preferred(*this, laidOutChildren()); }
Vec2 ColumnLayout::preferredSize() const { return Line{1}.preferred(*this, laidOutChildren()); }

// Works in two passes, because the space left over is known only once all sizes are summed. The
// first pass measures and the second places, with any stretching along the main axis in between.
void LayoutGroup::applyLine(int axis) {
    LayoutGroup& g = *this;
    bool controlMain = controlMain_, controlCross = controlCross_, expandMain = expandMain_, expandCross = expandCross_;
    auto children = g.laidOutChildren();
    const Rect& area = rectOf(g.object()).rect();
    Vec4 pad = g.padding();
    Vec2 inner{area.width - pad.x - pad.z, area.height - pad.y - pad.w};
    std::vector<Vec2> sizes;
    float used = 0, flexTotal = 0;
    for (Object* c : children) {
        Vec2 s = controlMain || controlCross ? preferredSizeOf(*c) : Vec2(0);
        Vec2 own = rectOf(*c).size();
        // An axis the group does not control keeps the child's own size.
        if (!controlMain) s[axis] = own[axis];
        if (!controlCross) s[1 - axis] = own[1 - axis];
        // Expanding across the line replaces the preferred size with the full inner extent, even
        // when that is smaller.
        if (controlCross && expandCross) s[1 - axis] = inner[1 - axis];
        sizes.push_back(s);
        used += s[axis];
        auto* e = c->getComponent<LayoutElement>();
        flexTotal += e ? e->flexible[axis] : 0;
    }
    if (!children.empty()) used += g.gap() * float(children.size() - 1);
    float room = inner[axis] - used;
    // Spare space goes out by flexible weight: 90 units over weights 1 and 2 become 30 and 60.
    // With no weights, expandMain shares it equally. Sizes are never shrunk when room is negative.
    if (room > 0 && controlMain && (expandMain || flexTotal > 0)) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto* e = children[i]->getComponent<LayoutElement>();
            float share = flexTotal > 0 ? (e ? e->flexible[axis] : 0) / flexTotal : 1.f / float(children.size());
            sizes[i][axis] += room * share;
        }
        // All the spare space has been given away, so the main alignment has nothing left to
        // shift.
        room = 0;
    }
    // Children that overflow start at the leading padding and run past the far end, whatever the
    // alignment.
    float cursor = alignOffset(g.alignMain(), std::max(0.f, room));
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 at;
        at[axis] = cursor + (axis == 0 ? pad.x : pad.w);
        // Not clamped, unlike the main axis: a centred child of 140 in an extent of 100 starts at
        // -20 and sticks out equally on both sides.
        float crossRoom = inner[1 - axis] - sizes[i][1 - axis];
        at[1 - axis] = alignOffset(g.alignCross(), crossRoom) + (axis == 0 ? pad.w : pad.x);
        place(*children[i], at, sizes[i]);
        cursor += sizes[i][axis] + g.gap();
    }
}

void RowLayout::apply() { applyLine(0); }
void ColumnLayout::apply() { applyLine(1); }

void GridLayout::setCellSize(Vec2 size) {
    cell_ = size;
    changed();
}
void GridLayout::setSpacing(Vec2 spacing) {
    spacing_ = spacing;
    changed();
}
void GridLayout::setColumns(int columns) {
    columns_ = columns;
    changed();
}

int GridLayout::columnsFor(float width) const {
    if (columns_ > 0) return columns_;
    float inner = width - padding_.x - padding_.z;
    // n columns take n cells and n - 1 spacings, so one spacing is added to the width before
    // dividing. An inner width of 320 with cells of 100 and spacing of 10 gives 330 / 110 = 3. At
    // least one column remains, however narrow the area.
    return std::max(1, int(std::floor((inner + spacing_.x) / (cell_.x + spacing_.x))));
}

Vec2 GridLayout::preferredSize() const {
    int n = int(laidOutChildren().size());
    // Without a fixed column count or a RectTransform to measure, all children are assumed to sit
    // in one row.
    int cols = columns_ > 0 ? columns_ : std::max(1, n);
    if (columns_ <= 0)
        if (auto* r = object().getComponent<RectTransform>()) cols = columnsFor(r->rect().width);
    // Rounds up to whole rows: 7 children in 3 columns need 3.
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    int usedCols = std::min(cols, n);
    return {padding_.x + padding_.z + usedCols * cell_.x + std::max(0, usedCols - 1) * spacing_.x,
            padding_.y + padding_.w + rows * cell_.y + std::max(0, rows - 1) * spacing_.y};
}

void GridLayout::apply() {
    auto children = laidOutChildren();
    const Rect& area = rectOf(object()).rect();
    int cols = columnsFor(area.width);
    int usedCols = std::min<int>(cols, int(children.size()));
    float blockWidth = usedCols * cell_.x + std::max(0, usedCols - 1) * spacing_.x;
    // The block of columns is aligned as a whole, so a shorter last row still starts at the
    // block's left edge. Rows begin at the top padding, and alignCross plays no part.
    float left = padding_.x + alignOffset(alignMain_, std::max(0.f, area.width - padding_.x - padding_.z - blockWidth));
    for (std::size_t i = 0; i < children.size(); ++i) {
        int col = int(i) % cols, row = int(i) / cols;
        // Each child gets exactly the cell size; its preferred size and the control and expand
        // settings are not consulted.
        place(*children[i], {left + col * (cell_.x + spacing_.x), padding_.w + row * (cell_.y + spacing_.y)}, cell_);
    }
}

void GridLayout::describe(Fields& f) {
    LayoutGroup::describe(f);
    f("cellSize", cell_);
    f("spacing", spacing_);
    f("columns", columns_);
    // The base class already called this, but before the grid's own fields were read.
    changed();
}

void ContentSizeFitter::ensure() {
    if (applying_ || !enabled() || (!fitWidth && !fitHeight)) return;
    // The signature covers the rectangles' epoch and the children, so the preferred size is
    // measured again only when one of them changed.
    if (childSignature(object()) == applied_) return;
    applying_ = true;
    Vec2 want = preferredSizeOf(object());
    RectTransform& r = rectOf(object());
    Vec2 now = r.size();
    // Resizes only when a fitted axis differs, leaving an object that already fits untouched. An
    // axis that is not fitted keeps its present size.
    if ((fitWidth && now.x != want.x) || (fitHeight && now.y != want.y))
        r.setSize({fitWidth ? want.x : now.x, fitHeight ? want.y : now.y});
    applying_ = false;
    applied_ = childSignature(object());
}

void ContentSizeFitter::describe(Fields& f) {
    f("fitWidth", fitWidth);
    f("fitHeight", fitHeight);
    RectTransform::invalidateAll();
}

} // namespace mq
