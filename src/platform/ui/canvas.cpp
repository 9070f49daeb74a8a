/*
 * Sizes root screen canvases to the window, keeps a process-wide list of enabled canvases and
 * combines the groups above an object. onCreate fits a canvas at once, and later fitWindow calls
 * refit it through canvasSizeFor. onEnable and onDisable maintain the list that all filters by
 * world; its references read as empty once a canvas is destroyed.
 */
#include "platform/ui/canvas.h"

#include "platform/core/fields.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/ui/ui_system.h"

#include <algorithm>

namespace mq {

namespace {
std::vector<Ref<Canvas>>& registry() {
    static std::vector<Ref<Canvas>> canvases;
    // The static initializer registers the hook once, on the first use of the list.
    static bool reset = onProcessReset([] { canvases.clear(); });
    (void)reset;
    return canvases;
}
} // namespace

void Canvas::setSortOrder(int order) {
    sortOrder_ = order;
    overrideSorting_ = true;
}

bool Canvas::isRoot() const {
    for (Object* p = object().parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return false;
    return true;
}

Vec2 Canvas::canvasSizeFor(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) return kReferenceCanvas;
    // The smaller ratio keeps both sides at or above the reference: 1280x1024 gives min(0.667,
    // 0.948) = 0.667, hence 1920x1536 units.
    float s = std::min(widthPixels / kReferenceCanvas.x, heightPixels / kReferenceCanvas.y);
    return {widthPixels / s, heightPixels / s};
}

void Canvas::fitWindow(int widthPixels, int heightPixels) {
    if (mode_ != Mode::Screen || !isRoot()) return;
    Vec2 size = canvasSizeFor(widthPixels, heightPixels);
    scale_ = widthPixels > 0 ? widthPixels / size.x : 1;
    RectTransform& r = rectOf(object());
    r.setAnchors({0, 0}, {0, 0});
    r.setPivot({0, 0});
    r.setAnchoredPosition({0, 0});
    r.setSizeDelta(size);
    if (object().localScale() != Vec3(1)) object().setLocalScale(Vec3(1));
    if (object().localRotation() != kIdentity) object().setLocalRotation(kIdentity);
}

void Canvas::onCreate() {
    rectOf(object());
    Vec2 window = UiSystem::exists() ? UiSystem::current().windowSize() : kReferenceCanvas;
    fitWindow(int(window.x), int(window.y));
}

void Canvas::onEnable() {
    auto& r = registry();
    std::erase_if(r, [](const Ref<Canvas>& c) { return !c; });
    r.emplace_back(this);
}

void Canvas::onDisable() {
    std::erase_if(registry(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

// The result follows the order of enabling, not sortOrder, and its pointers last only as long as
// the canvases do.
std::vector<Canvas*> Canvas::all(const World& world) {
    std::vector<Canvas*> out;
    for (auto& c : registry())
        if (c && &c->world() == &world && c->isActiveAndEnabled()) out.push_back(c.get());
    return out;
}

void Canvas::describe(Fields& f) {
    // setSortOrder also turns on overrideSorting_, so it must run only when the fields give an
    // order; otherwise a nested canvas would leave its parent's drawing order.
    if (f.text("sortOrder")) {
        int order = sortOrder_;
        f("sortOrder", order);
        setSortOrder(order);
    }
    bool world = mode_ == Mode::World;
    f("world", world);
    mode_ = world ? Mode::World : Mode::Screen;
}

void CanvasGroup::describe(Fields& f) {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksInput", blocksInput);
    f("ignoreParentGroups", ignoreParentGroups);
}

void Mask::describe(Fields& f) { f("showGraphic", showGraphic); }

GroupState groupStateOf(const Object& object) {
    GroupState s;
    for (const Object* o = &object; o; o = o->parent()) {
        auto* g = o->getComponent<CanvasGroup>();
        // A disabled group is skipped whole, its ignoreParentGroups included.
        if (!g || !g->enabled()) continue;
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksInput = s.blocksInput && g->blocksInput;
        // Tested after this group has been counted: alphas of 0.5 here and 0.8 above combine to
        // 0.4, but stay 0.5 when this group ignores its parents.
        if (g->ignoreParentGroups) break;
    }
    return s;
}

} // namespace mq
