/*
 * Moves a content rectangle inside a view and shows long lists with a small set of reused rows. A
 * drag places the content relative to where the drag began; lateUpdate() measures its speed
 * meanwhile and afterwards springs back or coasts. Scroll view moves end in moveContent(), which
 * raises scrolled. The list turns the content's offset into a range of row indices, pools the rows
 * that left it and binds a pooled or new row for each index that entered.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"

#include <cmath>

namespace mq {

namespace {
/// Speeds below this (canvas units per second) stop the coasting.
constexpr float kRestSpeed = 1;
/// How hard dragging past an end resists: the overscroll approaches the view size.
float rubber(float over, float viewSize) {
    // In a view of 500, a pull of 100 past the end shows as about 50 and one of 1000 as about 262;
    // the sign of over is kept.
    return (1 - 1 / (std::fabs(over) * 0.55f / std::max(viewSize, kEpsilon) + 1)) * viewSize * (over < 0 ? -1 : 1);
}
} // namespace

RectTransform& ScrollView::view() const { return viewport ? *viewport : rectOf(object()); }

// Needs content to be set. Asking for its rect() first also brings localPosition() up to date.
Rect ScrollView::contentBounds() const {
    const Rect& c = content->rect();
    // The content is a child of the viewport (or of the view), unrotated and unscaled.
    Vec2 at = Vec2(content->object().localPosition());
    if (content->parentRect() != &view()) {
        Vec3 world = content->object().transformPoint(Vec3(0));
        at = Vec2(view().object().inverseTransformPoint(world));
    }
    return {at.x + c.x, at.y + c.y, c.width, c.height};
}

// Returns the shift that brings the content, once moved by delta, back to its ends, or zero if it
// is within them. Raising a short content's size to the view's leaves it one resting place: 100
// high in a 400 high view, with its top 50 too low, it gets +50.
Vec2 ScrollView::offsetToBounds(Vec2 delta) const {
    if (!content) return Vec2(0);
    Rect v = view().rect();
    Rect c = contentBounds();
    Vec2 lo = c.min() + delta, hi = c.max() + delta;
    Vec2 offset{0};
    if (horizontal) {
        // Content narrower than the view keeps to the left.
        float width = std::max(c.width, v.width);
        hi.x = lo.x + width;
        if (lo.x > v.x)
            offset.x = v.x - lo.x;
        else if (hi.x < v.x + v.width)
            offset.x = v.x + v.width - hi.x;
    }
    if (vertical) {
        // Content shorter than the view keeps to the top.
        float height = std::max(c.height, v.height);
        lo.y = hi.y - height;
        if (hi.y < v.y + v.height)
            offset.y = v.y + v.height - hi.y;
        else if (lo.y > v.y)
            offset.y = v.y - lo.y;
    }
    return offset;
}

void ScrollView::moveContent(Vec2 position) {
    if (!horizontal) position.x = content->anchoredPosition().x;
    if (!vertical) position.y = content->anchoredPosition().y;
    if (position == content->anchoredPosition()) return;
    content->setAnchoredPosition(position);
    scrolled.raise(normalizedPosition());
}

void ScrollView::onBeginDrag(const PointerEvent& e) {
    if (!content) return;
    dragging_ = true;
    velocity_ = Vec2(0);
    dragStartContent_ = content->anchoredPosition();
    dragStartPointer_ = e.position;
    previous_ = dragStartContent_;
}

void ScrollView::onDrag(const PointerEvent& e) {
    if (!dragging_ || !content) return;
    Vec2 target = dragStartContent_ + (e.position - dragStartPointer_);
    // Past an end the content follows the finger less and less.
    Vec2 over = offsetToBounds(target - content->anchoredPosition());
    Vec2 viewSize = view().rect().size();
    // The correction points back to the end, so adding it lands on the end and subtracting its
    // damped value goes past again: 100 too far right in a 500 wide view gives over.x -100 and
    // rests about 50 past.
    target += over;
    if (over.x != 0) target.x -= rubber(over.x, viewSize.x);
    if (over.y != 0) target.y -= rubber(over.y, viewSize.y);
    moveContent(target);
}

void ScrollView::onEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = Vec2(0);
}

void ScrollView::lateUpdate() {
    if (!content) return;
    float dt = world().clock().realDeltaTime();
    Vec2 position = content->anchoredPosition();
    if (dt <= 0) return;
    if (dragging_) {
        // Speed of the finger, smoothed over the last frames, for the coast.
        Vec2 frameVelocity = (position - previous_) / dt;
        velocity_ = lerp(velocity_, frameVelocity, dt * 10);
        previous_ = position;
        return;
    }
    Vec2 offset = offsetToBounds(Vec2(0));
    for (int axis = 0; axis < 2; ++axis) {
        if (offset[axis] != 0) {
            // Past an end: spring back, and settle exactly on the end.
            float speed = velocity_[axis];
            position[axis] = smoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
            velocity_[axis] = std::fabs(speed) < kRestSpeed ? 0 : speed;
            // The content has not moved yet, so the tentative position is tested as a delta from
            // where it is; within half a unit the remainder is added.
            if (std::fabs(offsetToBounds(position - content->anchoredPosition())[axis]) < 0.5f) {
                position[axis] += offsetToBounds(position - content->anchoredPosition())[axis];
                velocity_[axis] = 0;
            }
        } else if (inertia) {
            // Raising the rate to dt makes the slowdown independent of the frame rate: at a rate
            // of 0.1, a speed of 1000 falls to 100 in one second.
            velocity_[axis] *= std::pow(decelerationRate, dt);
            if (std::fabs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
            position[axis] += velocity_[axis] * dt;
        } else {
            velocity_[axis] = 0;
        }
    }
    previous_ = position;
    moveContent(position);
}

// 0 is the left or top end and 1 the right or bottom: content 1000 high in a 400 high view, moved
// up 300, gives 300 / 600 = 0.5. An axis that fits gives 0.
Vec2 ScrollView::normalizedPosition() const {
    if (!content) return Vec2(0);
    Rect v = view().rect(), c = contentBounds();
    Vec2 out{0};
    if (c.width > v.width) out.x = clamp01((v.x - c.x) / (c.width - v.width));
    if (c.height > v.height) out.y = clamp01((c.y + c.height - (v.y + v.height)) / (c.height - v.height));
    return out;
}

// Inverse of normalizedPosition(), but p is not clamped: on a scrolling axis a value outside 0 to
// 1 lands past the end and lateUpdate() springs it back.
void ScrollView::setNormalizedPosition(Vec2 p) {
    if (!content) return;
    Rect v = view().rect(), c = contentBounds();
    Vec2 move{0};
    if (c.width > v.width) move.x = (v.x - p.x * (c.width - v.width)) - c.x;
    if (c.height > v.height) move.y = (v.y + v.height + p.y * (c.height - v.height)) - (c.y + c.height);
    velocity_ = Vec2(0);
    moveContent(content->anchoredPosition() + move);
}

void ScrollView::centreOn(const RectTransform& target) {
    if (!content) return;
    Vec2 move = view().worldRect().center() - target.worldRect().center();
    if (!horizontal) move.x = 0;
    if (!vertical) move.y = 0;
    move += offsetToBounds(move);
    velocity_ = Vec2(0);
    moveContent(content->anchoredPosition() + move);
}

void ScrollView::describe(Fields& f) {
    f("content", content);
    f("viewport", viewport);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("inertia", inertia);
    f("decelerationRate", decelerationRate);
    f("elasticity", elasticity);
}

ScrollView* RecyclingList::scroll() const { return get<ScrollView>(); }

void RecyclingList::setup(int count, float rowHeight, float gap, Make make, Bind bind) {
    rowHeight_ = rowHeight;
    gap_ = gap;
    make_ = std::move(make);
    bind_ = std::move(bind);
    for (auto& [i, row] : shown_) pool_.push_back(row);
    shown_.clear();
    setCount(count);
}

void RecyclingList::setCount(int count) {
    count_ = std::max(0, count);
    ScrollView* s = scroll();
    if (!s || !s->content) return;
    RectTransform& c = *s->content;
    // With anchors and pivot on the top edge, anchoredPosition.y is the distance scrolled, which
    // layOut() relies on. Ten rows of 50 with gaps of 5 make 545.
    c.setAnchors({0, 1}, {1, 1});
    c.setPivot({0.5f, 1});
    c.setSizeDelta({0, count_ > 0 ? count_ * rowHeight_ + (count_ - 1) * gap_ : 0});
    refresh();
}

// Empties shown_ so that layOut() binds each visible row again; rows still in shown_ are skipped
// there, even if their data changed.
void RecyclingList::refresh() {
    for (auto& [i, row] : shown_) pool_.push_back(row);
    shown_.clear();
    layOut();
}

void RecyclingList::scrollTo(int index) {
    ScrollView* s = scroll();
    if (!s || !s->content) return;
    s->stopMovement();
    Vec2 p = s->content->anchoredPosition();
    s->content->setAnchoredPosition({p.x, std::max(0, index) * (rowHeight_ + gap_)});
    float limit = s->content->rect().height - rectOf(object()).rect().height;
    if (s->viewport) limit = s->content->rect().height - s->viewport->rect().height;
    // The limit stops at the last row: 100 rows of 50 with gaps of 5 are 5495 high, so in a 500
    // high view index 95 asks for 5225 and gets 4995.
    s->content->setAnchoredPosition({p.x, clamp(s->content->anchoredPosition().y, 0, std::max(0.f, limit))});
    layOut();
}

void RecyclingList::layOut() {
    ScrollView* s = scroll();
    if (!s || !s->content || !make_) return;
    RectTransform& view = s->viewport ? *s->viewport : rectOf(object());
    float stride = rowHeight_ + gap_;
    float top = s->content->anchoredPosition().y; // how far the content has moved up
    float height = view.rect().height;
    // Scrolled by 120 with a stride of 55 and a height of 300, rows 2 to 7 show. Overscroll at the
    // top clamps first to 0; an empty list has last -1, so no row is placed.
    int first = std::max(0, int(std::floor(top / stride)));
    int last = std::min(count_ - 1, int(std::floor((top + height) / stride)));
    // Rows that left the range are pooled before the gaps are filled, so the next loop can reuse
    // them in the same pass.
    for (auto it = shown_.begin(); it != shown_.end();)
        if (it->first < first || it->first > last) {
            it->second->setActive(false);
            pool_.push_back(it->second);
            it = shown_.erase(it);
        } else {
            ++it;
        }
    for (int i = first; i <= last; ++i) {
        if (shown_.count(i)) continue;
        Object* row = nullptr;
        if (!pool_.empty()) {
            row = pool_.back();
            pool_.pop_back();
        } else {
            row = &make_(s->content->object());
        }
        RectTransform& r = rectOf(*row);
        r.setAnchors({0, 1}, {1, 1});
        r.setPivot({0.5f, 1});
        r.setSizeDelta({0, rowHeight_});
        r.setAnchoredPosition({0, -i * stride});
        row->setActive(true);
        shown_[i] = row;
        bind_(*row, i);
    }
    // refresh() and setup() pool rows that are still active, so a reused one is not switched off
    // and on; those left over are hidden here.
    for (Object* row : pool_)
        if (row->activeSelf()) row->setActive(false);
}

} // namespace mq
