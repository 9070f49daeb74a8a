#pragma once
// Automatic layout. A row, column or grid places the active children of its object
// (inactive ones and those marked ignoreLayout take no room); a content-size fitter
// sizes its object to what its content prefers. Placement happens when a rectangle
// is asked for, so it is right in the call that built the objects; nothing waits for
// a frame.

#include "platform/core/component.h"

#include <cstdint>
#include <vector>

namespace mq {

class RectTransform;

/// Where a block of children sits in the room left over along one axis.
enum class LayoutAlign { Start, Center, End };

/// Something that knows the size it would like (text, a layout group).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Preferred size in canvas units; a negative axis means "no opinion".
    virtual Vec2 preferredSize() const = 0;
};

/// Per-object overrides of the sizes a layout group uses.
class LayoutElement : public Component {
public:
    /// Negative: not set.
    Vec2 preferred{-1}, minimum{-1};
    /// Share of the room left over, when the group spreads children out.
    Vec2 flexible{0};
    bool ignoreLayout = false;

    void describe(Fields& f) override;
};

/// The size an object would like: its LayoutElement, else its LayoutSource, else its current size.
Vec2 preferredSizeOf(const Object& object);

/// Base of the row, column and grid.
class LayoutGroup : public Component, public LayoutSource {
public:
    /// Inner margins: left, bottom, right, top.
    Vec4 padding() const { return padding_; }
    void setPadding(Vec4 p);
    float gap() const { return gap_; }
    void setGap(float g);
    LayoutAlign alignMain() const { return alignMain_; }
    LayoutAlign alignCross() const { return alignCross_; }
    void setAlign(LayoutAlign main, LayoutAlign cross);
    /// Whether children are sized (to their preferred size, plus any spread) or keep their own.
    void setControlSize(bool mainAxis, bool crossAxis);
    /// Whether children share out the room left over (main) or fill the group across (cross).
    void setExpand(bool mainAxis, bool crossAxis);

    /// The children that take part, in sibling order.
    std::vector<Object*> laidOutChildren() const;
    /// Places the children if anything changed since the last time (called by the rectangles).
    void ensure();
    void onEnable() override;
    void onDisable() override;
    void describe(Fields& f) override;

protected:
    virtual void apply() = 0;
    void place(Object& child, Vec2 topLeftOffset, Vec2 size) const;
    /// Places the children along x (axis 0, a row) or y (axis 1, a column).
    void applyLine(int axis);
    void changed();

    Vec4 padding_{0};
    float gap_ = 0;
    LayoutAlign alignMain_ = LayoutAlign::Start, alignCross_ = LayoutAlign::Start;
    bool controlMain_ = true, controlCross_ = true, expandMain_ = false, expandCross_ = false;

private:
    std::uint64_t applied_ = 0;
    bool applying_ = false;
};

/// Children left to right (main axis x).
class RowLayout : public LayoutGroup {
public:
    Vec2 preferredSize() const override;

protected:
    void apply() override;
};

/// Children top to bottom (main axis y).
class ColumnLayout : public LayoutGroup {
public:
    Vec2 preferredSize() const override;

protected:
    void apply() override;
};

/// Children in cells of one size, row by row from the top left; a fixed number of
/// columns, or as many as fit.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize() const { return cell_; }
    void setCellSize(Vec2 size);
    /// Gap between cells in x and y.
    void setSpacing(Vec2 spacing);
    /// 0: as many columns as fit the width.
    void setColumns(int columns);
    int columnsFor(float width) const;
    Vec2 preferredSize() const override;
    void describe(Fields& f) override;

protected:
    void apply() override;

private:
    Vec2 cell_{100}, spacing_{0};
    int columns_ = 0;
};

/// Sizes its object to its preferred size, on each axis that is set.
class ContentSizeFitter : public Component {
public:
    bool fitWidth = false, fitHeight = true;
    void ensure();
    void describe(Fields& f) override;

private:
    bool applying_ = false;
    std::uint64_t applied_ = 0;
};

} // namespace mq
