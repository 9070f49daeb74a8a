#include "platform/ui/layout.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mq;
using namespace mq::test;

namespace {
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}
} // namespace

TEST(RectTransform, AnchorsAndPivotFollowTheWindowShape) {
    struct Case {
        int width, height;
        Vec2 canvas;
    };
    // The canvas keeps the short side of 1920x1080 and grows the other.
    const Case cases[] = {{1024, 768, {1920, 1440}}, {1280, 720, {1920, 1080}}, {2560, 1080, {2560, 1080}}};
    for (const Case& c : cases) {
        UiFixture ui(c.width, c.height);
        expectNear(ui.ui.canvasSize(), c.canvas);
        expectNear(rectOf(*ui.canvas).size(), c.canvas);

        // A close button 48 in from the top-right corner, pivot on its own top-right.
        Object& close = ui.world.create("close", ui.canvas);
        RectTransform& r = close.addComponent<RectTransform>();
        r.setAnchors({1, 1}, {1, 1});
        r.setPivot({1, 1});
        r.setAnchoredPosition({-48, -48});
        r.setSizeDelta({96, 96});
        auto corners = r.worldCorners();
        expectNear(corners[2], c.canvas - Vec2(48));
        expectNear(corners[0], c.canvas - Vec2(48 + 96));

        // A panel stretched with margins: its size is known in the call that made it.
        Object& panel = ui.world.create("panel", ui.canvas);
        RectTransform& p = panel.addComponent<RectTransform>();
        p.stretch({48, 100, 48, 200});
        expectNear(p.size(), c.canvas - Vec2(96, 300));
        expectNear(p.worldRect().min(), {48, 100});

        // A centred child of the panel, pivot at its lower-left, moved by its anchored position.
        Object& badge = ui.world.create("badge", &panel);
        RectTransform& b = badge.addComponent<RectTransform>();
        b.setPivot({0, 0});
        b.setAnchoredPosition({10, 20});
        b.setSizeDelta({50, 40});
        expectNear(b.worldRect().min(), Vec2(48, 100) + p.size() / 2.f + Vec2(10, 20));

        // Window pixels and canvas units map both ways, y flipped.
        expectNear(ui.ui.windowToCanvas({0, float(c.height)}), {0, 0});
        expectNear(ui.ui.canvasToWindow(c.canvas), {float(c.width), 0});
    }
}

TEST(RectTransform, RotationScaleAndZeroScaleInHitTests) {
    UiFixture ui;
    Object& o = ui.box("o", {500, 500}, {200, 100});
    RectTransform& r = rectOf(o);
    EXPECT_TRUE(r.containsWorldPoint({590, 540}));
    o.setLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(r.containsWorldPoint({590, 540}));
    EXPECT_TRUE(r.containsWorldPoint({540, 590}));
    o.setLocalScale(Vec3(0));
    EXPECT_FALSE(r.containsWorldPoint({500, 500}));
    Vec2 local;
    EXPECT_FALSE(r.worldToLocal({500, 500}, local));
    for (Vec2 c : r.worldCorners()) EXPECT_FALSE(std::isnan(c.x) || std::isnan(c.y));
    EXPECT_EQ(ui.ui.graphicAt(ui.px({500, 500})), nullptr);
}

TEST(Layout, RowsColumnsAndGridsSkipInactiveChildren) {
    UiFixture ui;
    Object& col = ui.box("col", {960, 540}, {400, 600});
    auto& column = col.addComponent<ColumnLayout>();
    column.setPadding({10, 10, 10, 20});
    column.setGap(8);
    column.setControlSize(false, false);
    std::vector<Object*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(&ui.box("row" + std::to_string(i), {0, 0}, {100, 50}, &col));
    // Placed in the very call that built them: top padding, then each row under the last.
    float top = 540 + 300;
    EXPECT_NEAR(rectOf(*rows[1]).worldRect().max().y, top - 20 - 50 - 8, 1e-3f);
    rows[0]->setActive(false);
    EXPECT_NEAR(rectOf(*rows[1]).worldRect().max().y, top - 20, 1e-3f);
    EXPECT_NEAR(rectOf(*rows[2]).worldRect().max().y, top - 20 - 50 - 8, 1e-3f);
    EXPECT_NEAR(rectOf(*rows[1]).worldRect().x, 760 + 10, 1e-3f);

    // A row that shares out its width, with a fitter sizing it to its content's height.
    Object& bar = ui.box("bar", {960, 100}, {600, 10});
    auto& row = bar.addComponent<RowLayout>();
    row.setGap(20);
    row.setExpand(true, false);
    auto& fitter = bar.addComponent<ContentSizeFitter>();
    fitter.fitHeight = true;
    Object& a = ui.box("a", {0, 0}, {100, 96}, &bar);
    Object& hidden = ui.box("hidden", {0, 0}, {100, 300}, &bar);
    Object& b = ui.box("b", {0, 0}, {100, 70}, &bar);
    hidden.setActive(false);
    EXPECT_NEAR(rectOf(a).size().x, 290, 1e-3f);
    EXPECT_NEAR(rectOf(b).worldRect().x, 660 + 290 + 20, 1e-3f);
    EXPECT_NEAR(rectOf(bar).size().y, 96, 1e-3f);

    // A grid of three columns fills row by row; the inactive cell leaves no hole.
    Object& g = ui.box("grid", {960, 540}, {700, 700});
    auto& grid = g.addComponent<GridLayout>();
    grid.setCellSize({200, 100});
    grid.setSpacing({10, 10});
    grid.setColumns(3);
    std::vector<Object*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&ui.box("cell", {0, 0}, {1, 1}, &g));
    cells[1]->setActive(false);
    Rect gr = rectOf(g).worldRect();
    expectNear(rectOf(*cells[4]).worldRect().min(), {gr.x, gr.y + gr.height - 210});
    expectNear(rectOf(*cells[3]).worldRect().min(), {gr.x + 420, gr.y + gr.height - 100});
    expectNear(rectOf(*cells[4]).size(), {200, 100});
    expectNear(grid.preferredSize(), {620, 210});
}

// A rectangle remembers which layout group and size fitter it answers to until a component
// comes or goes: one added after it was read lays it out, and one destroyed lets it go.
TEST(Layout, AGroupOrFitterAddedOrDestroyedAfterARectangleWasReadCounts) {
    UiFixture ui;
    Object& col = ui.box("col", {960, 540}, {400, 600});
    Object& row = ui.box("row", {0, 0}, {100, 50}, &col);
    // The column's lower-left corner is at (760, 240).
    EXPECT_NEAR(rectOf(row).worldRect().max().y, 240 + 25, 1e-3f) << "on its anchor, with no group";
    auto& column = col.addComponent<ColumnLayout>();
    column.setControlSize(false, false);
    EXPECT_NEAR(rectOf(row).worldRect().max().y, 540 + 300, 1e-3f) << "at the top of the column";
    column.destroy();
    ui.world.frame(0.02f);
    rectOf(row).setAnchoredPosition({0, 0});
    rectOf(row).setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rectOf(row).setPivot({0.5f, 0.5f});
    EXPECT_NEAR(rectOf(row).worldRect().max().y, 540 + 25, 1e-3f) << "free again";

    Object& label = ui.box("label", {0, 0}, {100, 50}, &col);
    label.addComponent<ColumnLayout>().setControlSize(false, false);
    ui.box("content", {0, 0}, {100, 120}, &label);
    EXPECT_NEAR(rectOf(label).size().y, 50, 1e-3f);
    auto& fitter = label.addComponent<ContentSizeFitter>();
    fitter.fitHeight = true;
    EXPECT_NEAR(rectOf(label).size().y, 120, 1e-3f) << "sized by the fitter it has now";
}
