#pragma once
// Scrolling: a ScrollView moves its content inside its viewport by dragging, coasts
// on with inertia when let go, and springs back past either end. A RecyclingList
// shows a long list of rows in a vertical ScrollView with only as many row objects
// as fit in view, rebinding them as they scroll.

#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

#include <functional>
#include <map>
#include <vector>

namespace mq {

class ScrollView : public Component, public PointerDownHandler, public DragHandler {
public:
    Ref<RectTransform> content;
    /// The visible area; the view's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = false, vertical = true;
    bool inertia = true;
    /// Share of the speed kept after one second of coasting.
    float decelerationRate = 0.135f;
    /// Seconds the spring takes to bring an overscrolled end back.
    float elasticity = 0.1f;
    Event<Vec2> scrolled;

    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = Vec2(0); }
    bool isDragging() const { return dragging_; }
    /// 0..1 on each axis: x from the left, y from the top (0 = showing the start).
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    /// Scrolls, at once, so that a rectangle inside the content sits as near the middle of
    /// the view as the content's ends allow (the view and the content unscaled).
    void centreOn(const RectTransform& target);
    /// How far the content lies past its ends, in canvas units (0 when in bounds).
    Vec2 overscroll() const { return offsetToBounds(Vec2(0)); }

    void onPointerDown(const PointerEvent&) override { velocity_ = Vec2(0); }
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    void lateUpdate() override;
    void onDisable() override;
    void describe(Fields& f) override;

private:
    RectTransform& view() const;
    /// The content's rectangle in the viewport's space.
    Rect contentBounds() const;
    /// The move that would bring the content back within bounds after moving it by delta.
    Vec2 offsetToBounds(Vec2 delta) const;
    void moveContent(Vec2 position);

    bool dragging_ = false;
    Vec2 velocity_{0}, dragStartContent_{0}, dragStartPointer_{0}, previous_{0}, springSpeed_{0};
};

/// Rows of a vertical list, reused as they scroll out of view. The content's height
/// follows the row count; rows are made by `make` and filled by `bind`.
class RecyclingList : public Component {
public:
    using Make = std::function<Object&(Object& content)>;
    using Bind = std::function<void(Object& row, int index)>;

    void setup(int count, float rowHeight, float gap, Make make, Bind bind);
    void setCount(int count);
    int count() const { return count_; }
    /// Binds every shown row again (the data changed).
    void refresh();
    /// Scrolls so that row `index` is at the top.
    void scrollTo(int index);
    /// The rows shown now, by index.
    const std::map<int, Object*>& shownRows() const { return shown_; }
    /// Row objects made so far (shown or waiting).
    int rowObjects() const { return int(pool_.size() + shown_.size()); }

    void lateUpdate() override { layOut(); }
    void layOut();

private:
    ScrollView* scroll() const;
    int count_ = 0;
    float rowHeight_ = 100, gap_ = 0;
    Make make_;
    Bind bind_;
    std::map<int, Object*> shown_;
    std::vector<Object*> pool_;
};

} // namespace mq
