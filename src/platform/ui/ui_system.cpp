/*
 * Turns window events into touches, presses, drags, clicks and back presses for the objects of a
 * World, and gathers what its canvases draw. collect() is the centre of it: it flattens the
 * canvases into items in drawing order, which drawing reads forwards and hit tests read backwards,
 * as the last one drawn lies on top. input() ages the touches of the frame before, then handles
 * the queued events in order and offers a back press to the handlers last. render() draws the
 * world canvases and then the screen ones. targets() and targetState() answer from one Reading, a
 * snapshot that holds only while nothing changes.
 */
#include "platform/ui/ui_system.h"

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace mq {

namespace {
UiSystem* gCurrent = nullptr;
/// Window pixels a pressed pointer moves before a drag begins (at 720 lines; scaled with the window).
constexpr float kDragThreshold = 10;
constexpr float kReferenceLines = 720;
/// Below this combined alpha a graphic counts as not shown.
constexpr float kVisibleAlpha = 0.01f;
/// Sample points per side when looking for a spot of a widget that a touch reaches.
constexpr int kSamples = 5;

// A click handler anywhere up the chain goes before a down handler, and that before a drag
// handler, even when the later kind is nearer. Nearest::handler() must keep the same order, as
// reach() compares the results of the two.
Object* touchHandler(Object* hit) {
    if (Object* o = handlerObject<PointerClickHandler>(hit)) return o;
    if (Object* o = handlerObject<PointerDownHandler>(hit)) return o;
    return handlerObject<DragHandler>(hit);
}

// False when the object's group state is not interactable, or when an enabled Selectable on it is
// switched off. A disabled Selectable has no say.
bool answersTouches(const Object& o) {
    if (!groupStateOf(o).interactable) return false;
    for (auto& c : o.components())
        if (auto* s = componentAs<const Selectable>(c.get()); s && s->enabled() && !s->interactable) return false;
    return true;
}
} // namespace

// One enabled graphic with what it inherits from the groups and masks above it. The pointer is
// plain, so a list of items must not be kept across code that may destroy objects.
struct UiSystem::Item {
    Graphic* graphic;
    /// The canvas groups' combined alpha.
    float groupAlpha;
    // A mask that does not show its graphic has drawn false, yet the graphic still takes hits. The
    // clip means something only while clipped is true.
    bool blocks, drawn, clipped;
    Rect clip;
    float alpha() const { return groupAlpha * graphic->drawnAlpha(); }
};

// The state of one finger or mouse, kept for reuse after it lifts. The window and canvas positions
// are the same points in two units.
struct UiSystem::Pointer {
    int id = 0;
    // While eligible is true, the release may still become a click.
    bool down = false, dragging = false, eligible = false;
    Vec2 window{0}, pressWindow{0}, canvas{0}, pressCanvas{0}, lastCanvas{0};
    // The objects chosen at the press: who is told of down and up, who gets the click and who gets
    // the drag. They can be three different objects, such as a button inside a scroll view.
    Ref<Object> press, click, drag, hovered;
};

// One registered back handler. The serial grows with each registration and settles ties between
// equal orders.
struct UiSystem::BackHandler : detail::SlotBase {
    int order = 0;
    std::uint64_t serial = 0;
    std::function<bool()> fn;
};

UiSystem::UiSystem(World& world) : world_(&world) {
    world.addSystem(*this);
    gCurrent = this;
    // Works out the scale from the starting window size, so that conversions work before any
    // resize event.
    setWindowSize(int(window_.x), int(window_.y));
}

UiSystem::~UiSystem() {
    world_->removeSystem(*this);
    // A system made later may have taken the place already, and it must not be cleared by the end
    // of an older one.
    if (gCurrent == this) gCurrent = nullptr;
}

// Needs a living system. Ask exists() first where there may be none.
UiSystem& UiSystem::current() {
    assert(gCurrent && "no interface system");
    return *gCurrent;
}
bool UiSystem::exists() { return gCurrent != nullptr; }

void UiSystem::setWindowSize(int widthPixels, int heightPixels) {
    window_ = {float(widthPixels), float(heightPixels)};
    Vec2 canvas = Canvas::canvasSizeFor(widthPixels, heightPixels);
    // Window pixels for one canvas unit, from the widths. A window of no width gets 1, so that the
    // conversions never divide by a scale of zero.
    scale_ = widthPixels > 0 ? window_.x / canvas.x : 1;
    for (Canvas* c : Canvas::all(*world_)) c->fitWindow(widthPixels, heightPixels);
}

Vec2 UiSystem::canvasSize() const { return Canvas::canvasSizeFor(int(window_.x), int(window_.y)); }
// Window y runs down and canvas y runs up. In a window 1440 high at scale 2, pixel (100, 40) is
// canvas point (50, 700), and canvasToWindow turns that back into (100, 40).
Vec2 UiSystem::windowToCanvas(Vec2 p) const { return {p.x / scale_, (window_.y - p.y) / scale_}; }
Vec2 UiSystem::canvasToWindow(Vec2 c) const { return {c.x * scale_, window_.y - c.y * scale_}; }

namespace {
// Zero is a real offset, that of a part at the very start of the component, so it cannot stand for
// none.
constexpr std::ptrdiff_t kNoPart = std::numeric_limits<std::ptrdiff_t>::min();

/// What one kind of component is to the interface: where its canvas, group, mask and graphic
/// parts lie in it (kNoPart: it is none of them), and which touch handlers it implements.
/// Found once for each kind, as componentAs finds one cast.
struct UiParts {
    std::ptrdiff_t canvas = kNoPart, group = kNoPart, mask = kNoPart, graphic = kNoPart;
    bool click = false, down = false, drag = false;
};

// The offsets depend only on the component's exact type, so the dynamic casts run once a type and
// later calls just look the answer up. The tables are static and unlocked, so all calls must come
// from one thread.
const UiParts& partsOf(const Component& component) {
    // An unordered_map keeps its elements in place when it grows, which lets the recent table
    // point into it.
    static std::unordered_map<const std::type_info*, UiParts> known;
    struct Recent {
        const std::type_info* type = nullptr;
        const UiParts* parts = nullptr;
    };
    static Recent recent[16];
    const std::type_info* type = &typeid(component);
    // The slot comes from bits 4 to 7 of the type's address: 0x1230 goes to slot 3. Two types that
    // share a slot push each other out, which costs only a map lookup.
    Recent& r = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15];
    if (r.type == type) return *r.parts;
    auto [it, fresh] = known.try_emplace(type);
    if (fresh) {
        auto* base = const_cast<Component*>(&component);
        auto* at = reinterpret_cast<char*>(base);
        auto offset = [&](void* part) { return part ? static_cast<char*>(part) - at : kNoPart; };
        UiParts& p = it->second;
        p.canvas = offset(dynamic_cast<Canvas*>(base));
        p.group = offset(dynamic_cast<CanvasGroup*>(base));
        p.mask = offset(dynamic_cast<Mask*>(base));
        p.graphic = offset(dynamic_cast<Graphic*>(base));
        p.click = dynamic_cast<PointerClickHandler*>(base) != nullptr;
        p.down = dynamic_cast<PointerDownHandler*>(base) != nullptr;
        p.drag = dynamic_cast<DragHandler*>(base) != nullptr;
    }
    r = {type, &it->second};
    return it->second;
}

// Turns an offset from partsOf() back into a pointer without a cast at run time. The offset must
// come from a component of the same exact type, and T must be the part it was measured for.
template <class T>
T* partAt(const Component& component, std::ptrdiff_t offset) {
    return offset == kNoPart
               ? nullptr
               : reinterpret_cast<T*>(reinterpret_cast<char*>(const_cast<Component*>(&component)) + offset);
}

/// The nearest objects, from one object up, with an enabled handler of each kind.
struct Nearest {
    Object *click = nullptr, *down = nullptr, *drag = nullptr;
    /// The one that answers a touch: what touchHandler() finds.
    Object* handler() const { return click ? click : down ? down : drag; }
};

/// `above` (the parent's nearest) with this object's own handlers over it.
Nearest nearestAt(Object& o, Nearest above) {
    bool click = false, down = false, drag = false;
    for (auto& c : o.components())
        if (c->isActiveAndEnabled()) {
            const UiParts& p = partsOf(*c);
            click = click || p.click;
            down = down || p.down;
            drag = drag || p.drag;
        }
    // Each kind is replaced on its own, so an object with only a drag handler keeps the click
    // handler inherited from above.
    if (click) above.click = &o;
    if (down) above.down = &o;
    if (drag) above.drag = &o;
    return above;
}

// The handlers over an object, without its own, which visit() adds itself. The chain is gathered
// upwards and applied from the top down, so that nearer objects override farther ones.
Nearest nearestAbove(Object& o) {
    std::vector<Object*> chain;
    for (Object* p = o.parent(); p; p = p->parent()) chain.push_back(p);
    Nearest n;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) n = nearestAt(**it, n);
    return n;
}
} // namespace

std::vector<UiSystem::Item> UiSystem::collect(bool worldCanvases) const {
    std::vector<Item> out;
    collect(worldCanvases, out, nullptr);
    return out;
}

// Walks each root canvas of the wanted kind as a unit, then joins the units by sort order. A
// nested canvas that overrides its sorting becomes a unit of its own: with roots A at 0 and B at 2
// and a canvas at 5 inside A, the result is A, B, then the nested one, above B. When given,
// handlersOut matches out index for index.
void UiSystem::collect(bool worldCanvases, std::vector<Item>& out, std::vector<Object*>* handlersOut) const {
    struct Unit {
        Object* root;
        int order;
        GroupState state;
        bool clipped;
        Rect clip;
        /// The handlers above the root.
        Nearest above;
        std::vector<Item> items;
        std::vector<Object*> handlers;
    };
    const bool withHandlers = handlersOut != nullptr;
    std::vector<Unit> units;
    for (Canvas* c : Canvas::all(*world_))
        if (c->isRoot() && (c->mode() == Canvas::Mode::World) == worldCanvases)
            units.push_back({&c->object(),
                             c->sortOrder(),
                             GroupState{},
                             false,
                             {},
                             withHandlers ? nearestAbove(c->object()) : Nearest{},
                             {},
                             {}});

    // All that is inherited is passed by value, so what one child changes does not reach its
    // siblings. The unit is an index and not a reference, because the walk can grow the vector.
    auto visit = [&](auto& self, Object& o, std::size_t unit, GroupState st, bool clipped, Rect clip, bool unitRoot,
                     Nearest above) -> void {
        if (!o.activeSelf() || o.isDestroying()) return;
        // One look at the components: the first canvas, group and mask as getComponent finds
        // them (passing over those being destroyed), and whether any is a graphic.
        // And its own enabled handlers, over those of its parents.
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        bool graphics = false;
        Nearest here = above;
        for (auto& comp : o.components()) {
            const UiParts& p = partsOf(*comp);
            graphics = graphics || p.graphic != kNoPart;
            if (withHandlers && (p.click || p.down || p.drag) && comp->isActiveAndEnabled()) {
                if (p.click) here.click = &o;
                if (p.down) here.down = &o;
                if (p.drag) here.drag = &o;
            }
            if (comp->isDestroying()) continue;
            if (!canvas) canvas = partAt<Canvas>(*comp, p.canvas);
            if (!group) group = partAt<CanvasGroup>(*comp, p.group);
            if (!mask) mask = partAt<Mask>(*comp, p.mask);
        }
        if (!unitRoot)
            if (canvas && canvas->enabled() && canvas->overrideSorting()) {
                // The new unit takes what its parents gave it, before its own group, mask and
                // handlers, as those are read when it is walked itself. unitRoot is then true,
                // which keeps it from being split off again.
                units.push_back({&o, canvas->sortOrder(), st, clipped, clip, above, {}, {}});
                return;
            }
        // Alphas multiply, so 0.5 inside 0.5 gives 0.25, and the two flags can only be turned off
        // on the way down. A group that ignores its parents starts again from a fresh state.
        if (group && group->enabled()) {
            if (group->ignoreParentGroups) st = GroupState{};
            st.alpha *= group->alpha;
            st.interactable = st.interactable && group->interactable;
            st.blocksInput = st.blocksInput && group->blocksInput;
        }
        if (mask && !mask->enabled()) mask = nullptr;
        if (graphics)
            for (auto& comp : o.components())
                if (auto* gr = partAt<Graphic>(*comp, partsOf(*comp).graphic); gr && gr->enabled()) {
                    // Added before the object's mask and before its children, so a mask does not
                    // clip its own graphic and children are drawn over their parent.
                    units[unit].items.push_back(
                        {gr, st.alpha, st.blocksInput, !(mask && !mask->showGraphic), clipped, clip});
                    if (withHandlers) units[unit].handlers.push_back(here.handler());
                }
        if (mask) {
            Rect r = rectOf(o).worldRect();
            // Nested masks leave only the part they share.
            clip = clipped ? clip.intersect(r) : r;
            clipped = true;
        }
        for (Object* child : o.children()) self(self, *child, unit, st, clipped, clip, false, here);
    };
    // Counts by index and asks for the size each time, as visit() appends units while this loop
    // runs.
    for (std::size_t i = 0; i < units.size(); ++i) {
        Unit& u = units[i];
        visit(visit, *u.root, i, u.state, u.clipped, u.clip, true, u.above);
    }
    // Stable, so canvases of equal order stay in the order they were found.
    std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) { return a.order < b.order; });
    out.clear();
    if (handlersOut) handlersOut->clear();
    for (auto& u : units) {
        out.insert(out.end(), u.items.begin(), u.items.end());
        if (handlersOut) handlersOut->insert(handlersOut->end(), u.handlers.begin(), u.handlers.end());
    }
}

// Finds the topmost item that takes a hit at a canvas point, or -1. Alpha and drawn are not looked
// at, so an invisible touch area still takes its touches.
int UiSystem::hitIndex(const std::vector<Item>& items, Vec2 canvas) const {
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const Item& item = items[static_cast<std::size_t>(i)];
        if (!item.graphic->raycastTarget || !item.blocks) continue;
        if (item.clipped && !item.clip.contains(canvas)) continue;
        if (item.graphic->hits(canvas)) return i;
    }
    return -1;
}

Graphic* UiSystem::hit(const std::vector<Item>& items, Vec2 canvas) const {
    int i = hitIndex(items, canvas);
    return i < 0 ? nullptr : items[static_cast<std::size_t>(i)].graphic;
}

/// What the driver's questions read of the interface at one moment: the items with their
/// handlers, and the corners of each item's rectangle once they are first needed (nothing
/// moves while the questions are answered, so each is worked out once, not once a point).
struct UiSystem::Reading {
    // The three vectors share one index: handlers[i] and corners[i] belong to items[i].
    std::vector<Item> items;
    std::vector<Object*> handlers;
    struct Corners {
        // With known true and rectangle false, the graphic has no RectTransform and is never hit.
        bool known = false, rectangle = false;
        std::array<Vec2, 4> at{};
    };
    // Mutable because hits() is const but fills an entry the first time it is asked for.
    mutable std::vector<Corners> corners;
    /// The objects that hold a shown graphic on themselves or below, sorted.
    std::vector<const Object*> showing;

    bool shows(const Object& o) const { return std::binary_search(showing.begin(), showing.end(), &o); }
    /// Graphic::hits, with the rectangle's corners read once.
    bool hits(std::size_t i, Vec2 canvas) const {
        Corners& c = corners[i];
        const Graphic& g = *items[i].graphic;
        if (!c.known) {
            c.known = true;
            if (auto* r = g.object().getComponent<RectTransform>()) {
                c.rectangle = true;
                c.at = r->worldCorners();
            }
        }
        return c.rectangle && RectTransform::cornersContain(c.at, canvas) && g.hitsWithin(canvas);
    }
};

Graphic* UiSystem::graphicAt(Vec2 windowPixels) const { return hit(collect(), windowToCanvas(windowPixels)); }

// Finds the pointer or makes it on first use. Each one is held by unique_ptr, so a reference stays
// good when another finger makes the vector grow.
UiSystem::Pointer& UiSystem::pointer(int id) {
    for (auto& p : pointers_)
        if (p->id == id) return *p;
    pointers_.push_back(std::make_unique<Pointer>());
    pointers_.back()->id = id;
    return *pointers_.back();
}

namespace {
// The delta runs from the last position to this one, so callers must move lastCanvas on only after
// they have sent the event.
PointerEvent eventOf(int id, Vec2 canvas, Vec2 press, Vec2 last, Vec2 window, Object* pressed, bool dragging) {
    PointerEvent e;
    e.pointerId = id;
    e.position = canvas;
    e.pressPosition = press;
    e.delta = canvas - last;
    e.windowPosition = window;
    e.pressed = pressed;
    e.dragging = dragging;
    return e;
}
} // namespace

// Tells objects that the pointer has left or entered them, exit first. It compares the handlers
// found, not the objects hit, so going from a button's label to its icon sends nothing when both
// lead to the same button.
void UiSystem::hover(Pointer& p, Object* now) {
    Object* was = p.hovered.get();
    Object* enterNow = handlerObject<PointerEnterHandler>(now);
    Object* exitWas = handlerObject<PointerExitHandler>(was);
    // Stored before the events go out, so a handler that causes another hover() starts from the
    // new state.
    p.hovered = now;
    auto e = eventOf(p.id, p.canvas, p.pressCanvas, p.lastCanvas, p.window, p.press.get(), p.dragging);
    if (exitWas && exitWas != handlerObject<PointerExitHandler>(now))
        sendTo<PointerExitHandler>(exitWas, [&](PointerExitHandler& h) { h.onPointerExit(e); });
    if (enterNow && enterNow != handlerObject<PointerEnterHandler>(was))
        sendTo<PointerEnterHandler>(enterNow, [&](PointerEnterHandler& h) { h.onPointerEnter(e); });
}

// Starts a press. The touch is recorded even while input is off, but then no object hears of it.
void UiSystem::pointerDown(int id, Vec2 window) {
    Vec2 canvas = windowToCanvas(window);
    auto items = collect();
    Graphic* g = hit(items, canvas);
    touches_.push_back({id, TouchPhase::Began, window, Vec2(0), canvas, g != nullptr});
    if (!inputEnabled_) return;
    Pointer& p = pointer(id);
    // A second press without a release between ends the first one properly, with its up and end of
    // drag but no click.
    if (p.down) cancel(p);
    p.down = true;
    p.dragging = false;
    p.eligible = true;
    p.window = p.pressWindow = window;
    p.canvas = p.pressCanvas = p.lastCanvas = canvas;
    Object* target = g ? &g->object() : nullptr;
    // The world is asked only where no graphic was hit, so the interface shields what lies behind
    // it.
    if (!target && worldPicker_) target = worldPicker_(window);
    hover(p, target);
    Object* down = handlerObject<PointerDownHandler>(target);
    p.click = handlerObject<PointerClickHandler>(target);
    // Without a down handler the click's object counts as pressed, so that it gets the up event
    // and is named in the events.
    p.press = down ? down : p.click.get();
    p.drag = handlerObject<DragHandler>(target);
    auto e = eventOf(id, canvas, canvas, canvas, window, p.press.get(), false);
    sendTo<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(e); });
}

// Updates the touch, the hover and a drag, in that order. The touch's delta adds up over all moves
// of a frame.
void UiSystem::pointerMove(int id, Vec2 window) {
    Vec2 canvas = windowToCanvas(window);
    for (auto& t : touches_)
        if (t.id == id && t.phase != TouchPhase::Ended) {
            t.delta += window - t.position;
            t.position = window;
            t.canvasPosition = canvas;
            // A touch that began in this frame stays Began however much it moves, so that readers
            // do not miss its start.
            if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
        }
    if (!inputEnabled_) return;
    Pointer& p = pointer(id);
    p.window = window;
    p.canvas = canvas;
    Graphic* g = hit(collect(), canvas);
    hover(p, g ? &g->object() : nullptr);
    // The distance is measured from the press in window pixels and grows with the window: at 1440
    // lines it takes 10 * 1440 / 720 = 20 pixels.
    if (p.down && !p.dragging && p.drag &&
        glm::length(window - p.pressWindow) >= kDragThreshold * window_.y / kReferenceLines) {
        p.dragging = true;
        auto e = eventOf(id, canvas, p.pressCanvas, p.lastCanvas, window, p.press.get(), true);
        sendTo<DragHandler>(p.drag.get(), [&](DragHandler& h) { h.onBeginDrag(e); });
        // A drag taken over by another object (a scroll view under a button) ends the press.
        if (p.press && p.press != p.drag) {
            sendTo<PointerUpHandler>(p.press.get(), [&](PointerUpHandler& h) { h.onPointerUp(e); });
            // With the press gone, the release sends no second up, and it can no longer become a
            // click.
            p.press.reset();
            p.eligible = false;
        }
    }
    // Also runs in the move that began the drag, so onBeginDrag is followed at once by a first
    // onDrag. The event is built anew because the press may have just been dropped.
    if (p.down && p.dragging && p.drag) {
        auto e = eventOf(id, canvas, p.pressCanvas, p.lastCanvas, window, p.press.get(), true);
        sendTo<DragHandler>(p.drag.get(), [&](DragHandler& h) { h.onDrag(e); });
    }
    p.lastCanvas = canvas;
}

// Ends a press: up, then click, then end of drag, then the hover.
void UiSystem::pointerUp(int id, Vec2 window) {
    Vec2 canvas = windowToCanvas(window);
    bool found = false;
    for (auto& t : touches_)
        if (t.id == id && t.phase != TouchPhase::Ended) {
            t.delta += window - t.position;
            t.position = window;
            t.canvasPosition = canvas;
            // A touch that began this frame shows as begun now and ends in the next frame.
            if (t.phase == TouchPhase::Began)
                pendingEnds_.push_back(id);
            else
                t.phase = TouchPhase::Ended;
            found = true;
        }
    // A release without a known touch still shows for one frame, as an ended touch that has not
    // moved.
    if (!found) touches_.push_back({id, TouchPhase::Ended, window, Vec2(0), canvas, false});
    if (!inputEnabled_) return;
    Pointer& p = pointer(id);
    // The press may have been cancelled meanwhile, for instance by setInputEnabled(false), and
    // then its release means nothing.
    if (!p.down) return;
    // A release at a new place counts first as a move, so the hover and any drag reach the final
    // point before they end.
    if (p.canvas != canvas) pointerMove(id, window);
    Graphic* g = hit(collect(), canvas);
    Object* target = g ? &g->object() : nullptr;
    if (!target && worldPicker_) target = worldPicker_(window);
    auto e = eventOf(id, canvas, p.pressCanvas, p.lastCanvas, window, p.press.get(), p.dragging);
    sendTo<PointerUpHandler>(p.press.get(), [&](PointerUpHandler& h) { h.onPointerUp(e); });
    // The click needs a release over something that leads to the same click handler as the press
    // did. A drag by the pressed object itself does not rule it out, while one taken over by
    // another object does.
    if (p.eligible && p.click && handlerObject<PointerClickHandler>(target) == p.click.get())
        sendTo<PointerClickHandler>(p.click.get(), [&](PointerClickHandler& h) { h.onPointerClick(e); });
    if (p.dragging && p.drag) sendTo<DragHandler>(p.drag.get(), [&](DragHandler& h) { h.onEndDrag(e); });
    p.down = p.dragging = p.eligible = false;
    p.press.reset();
    p.click.reset();
    p.drag.reset();
    hover(p, nullptr);
}

// Ends whatever the pointer is doing without a click. For an idle pointer it only ends the hover.
void UiSystem::cancel(Pointer& p) {
    auto e = eventOf(p.id, p.canvas, p.pressCanvas, p.lastCanvas, p.window, p.press.get(), p.dragging);
    if (p.down) sendTo<PointerUpHandler>(p.press.get(), [&](PointerUpHandler& h) { h.onPointerUp(e); });
    if (p.dragging) sendTo<DragHandler>(p.drag.get(), [&](DragHandler& h) { h.onEndDrag(e); });
    p.down = p.dragging = p.eligible = false;
    p.press.reset();
    p.click.reset();
    p.drag.reset();
    hover(p, nullptr);
}

// Switching off cancels every pointer, so no object stays pressed. After switching on again, a
// finger still held down must lift and press anew before it can click or drag.
void UiSystem::setInputEnabled(bool enabled) {
    if (enabled == inputEnabled_) return;
    inputEnabled_ = enabled;
    if (!enabled)
        for (auto& p : pointers_) cancel(*p);
}

// Hands out a back press that no handler took, once. input() clears it, so it must be asked for
// before the next frame's input.
bool UiSystem::takeBack() {
    if (!backPending_) return false;
    backPending_ = false;
    return true;
}

// Adds a handler that takes the press by returning true and lets it go on to the next by returning
// false. It is tied to the owner's life and to the returned Subscription.
Subscription UiSystem::onBack(const Lifetime& owner, int order, std::function<bool()> handler) {
    auto h = std::make_shared<BackHandler>();
    h->owner = owner.life();
    h->hasOwner = true;
    h->order = order;
    h->serial = ++backSerial_;
    h->fn = std::move(handler);
    // Dead handlers are swept out here and merely skipped in dispatchBack().
    std::erase_if(backHandlers_, [](auto& b) { return !b->live(); });
    backHandlers_.push_back(h);
    return Subscription(h);
}

void UiSystem::dispatchBack() {
    if (!backPending_) return;
    // Works on a copy, as a handler may add others. live() is asked just before each call, because
    // an earlier handler may have ended a later one.
    auto snapshot = backHandlers_;
    // The highest order goes first, and among equals the newest: order 0 with serial 1, order 10
    // with serial 2 and order 10 with serial 3 run as 3, 2, 1.
    std::stable_sort(snapshot.begin(), snapshot.end(), [](auto& a, auto& b) {
        return a->order != b->order ? a->order > b->order : a->serial > b->serial;
    });
    for (auto& h : snapshot)
        if (h->live() && h->fn()) {
            backPending_ = false;
            return;
        }
}

// Runs once a frame, before anything that reads touches, keys or the back press.
void UiSystem::input() {
    backPending_ = false;
    // Touches that ended last frame go; the rest stand still until they move.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_) {
        t.delta = Vec2(0);
        // A finger that goes down and up within one frame reads as Began in that frame, Ended in
        // the next, and is gone in the one after.
        bool ends = std::find(pendingEnds_.begin(), pendingEnds_.end(), t.id) != pendingEnds_.end();
        t.phase = ends ? TouchPhase::Ended : TouchPhase::Stationary;
    }
    pendingEnds_.clear();

    keysDown_.clear();
    std::vector<WindowEvent> events;
    // The queue is emptied first, so that each event can be compared with the one after it.
    for (WindowEvent e; InputQueue::shared().pop(e);) events.push_back(e);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const WindowEvent& e = events[i];
        // A run of moves of one pointer counts as its last: each move is a hit test.
        bool superseded = i + 1 < events.size() && e.kind == WindowEvent::Kind::PointerMove &&
                          events[i + 1].kind == WindowEvent::Kind::PointerMove &&
                          events[i + 1].pointerId == e.pointerId;
        // Skipped moves lose nothing, as deltas are measured from the last position handled. Of
        // the moves 1, 1, 2 by pointer id, the second and third are handled.
        if (superseded || !seen(e)) continue;
        switch (e.kind) {
        case WindowEvent::Kind::PointerDown:
            pointerDown(e.pointerId, e.position);
            break;
        case WindowEvent::Kind::PointerMove:
            pointerMove(e.pointerId, e.position);
            break;
        case WindowEvent::Kind::PointerUp:
            pointerUp(e.pointerId, e.position);
            break;
        case WindowEvent::Kind::Back:
            // A back press while input is off is dropped, not kept for later.
            backPending_ = inputEnabled_;
            break;
        case WindowEvent::Kind::Key:
            if (inputEnabled_) keysDown_.push_back(e.key);
            break;
        case WindowEvent::Kind::Resize:
            // The new size is set before listeners hear of it, so they read the new canvas size.
            setWindowSize(e.width, e.height);
            windowEvent.raise(e);
            break;
        default:
            windowEvent.raise(e);
            break;
        }
    }
    // After all events, so back handlers see the state this frame's touches have left.
    dispatchBack();
}

// True only in the frame whose input() received the key, and for exactly that character.
bool UiSystem::keyDown(char key) const { return keysDown_.find(key) != std::string::npos; }

// Whether an event is to be handled. With multi-touch off, a finger that lands while another is
// held is ignored until it lifts: if finger 1 lands during finger 0's touch, its moves stay
// ignored even after finger 0 has gone.
bool UiSystem::seen(const WindowEvent& e) {
    using K = WindowEvent::Kind;
    if (e.kind != K::PointerDown && e.kind != K::PointerMove && e.kind != K::PointerUp) return true;
    auto unseen = std::find(unseenFingers_.begin(), unseenFingers_.end(), e.pointerId);
    if (unseen != unseenFingers_.end()) {
        if (e.kind == K::PointerUp) unseenFingers_.erase(unseen);
        return false;
    }
    if (e.kind != K::PointerDown || multiTouch_) return true;
    // A touch whose end is pending has already lifted, so it does not block a new finger in the
    // same frame.
    const bool another = std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) {
        return t.id != e.pointerId && t.phase != TouchPhase::Ended &&
               std::find(pendingEnds_.begin(), pendingEnds_.end(), t.id) == pendingEnds_.end();
    });
    if (another) unseenFingers_.push_back(e.pointerId);
    return !another;
}

void UiSystem::late() {
    // Done again apart from any resize, so that canvases made since then fit the window too.
    for (Canvas* c : Canvas::all(*world_)) c->fitWindow(int(window_.x), int(window_.y));
}

// Both kinds of canvas share one list, so the returned reference holds only until the next call.
// render() therefore draws the first before it builds the second.
const DrawList& UiSystem::buildDrawList(bool worldCanvases) {
    drawList_.clear();
    for (auto& item : collect(worldCanvases)) {
        // What counts as not shown is not drawn either: a touch area tinted a hundredth
        // covers the whole screen, and blending it costs as much as a layer of the picture.
        if (!item.drawn || item.alpha() <= kVisibleAlpha) continue;
        drawList_.setClip(item.clipped ? &item.clip : nullptr);
        item.graphic->draw(drawList_, item.groupAlpha);
    }
    return drawList_;
}

void UiSystem::setRenderer(std::unique_ptr<UiRenderer> renderer) { renderer_ = std::move(renderer); }

// World canvases go first, so the screen ones cover them. They are left out when there is no main
// camera or when it renders into a texture.
void UiSystem::render() {
    if (!renderer_) return;
    renderer_->beginFrame();
    if (Camera* camera = Camera::main(*world_); camera && !camera->targetTexture) {
        Mat4 viewProjection = camera->viewProjection();
        renderer_->draw(buildDrawList(true), window_, scale_, &viewProjection);
    }
    renderer_->draw(buildDrawList(), window_, scale_, nullptr);
}

// Must choose by the same rules as the hitIndex() that real touches use, or the answers would
// differ from what a press does. Only the rectangle's corners come from the Reading.
int UiSystem::hitIndex(const Reading& reading, Vec2 canvas) const {
    const auto& items = reading.items;
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const Item& item = items[static_cast<std::size_t>(i)];
        if (!item.graphic->raycastTarget || !item.blocks) continue;
        if (item.clipped && !item.clip.contains(canvas)) continue;
        if (reading.hits(static_cast<std::size_t>(i), canvas)) return i;
    }
    return -1;
}

// Tells whether a touch somewhere on the object would get to its handler, and where. That handler
// may sit on a parent, so a label inside a button is judged by its own area but the button's
// handler. The spot is in window pixels and written only for Reachable.
TargetState UiSystem::reach(const Reading& reading, Object& o, Vec2* where) const {
    if (!inputEnabled_) return TargetState::InputOff;
    Object* handler = touchHandler(&o);
    auto* r = o.getComponent<RectTransform>();
    const bool shown = reading.shows(o);
    if (!handler || !shown || !r || !o.activeInHierarchy() || !answersTouches(*handler)) return TargetState::Hidden;
    Rect screen{0, 0, canvasSize().x, canvasSize().y};
    // Only the part on screen can be touched. An object wholly outside counts as Hidden.
    Rect area = r->worldRect().intersect(screen);
    if (area.width <= 0 || area.height <= 0) return TargetState::Hidden;
    const auto corners = r->worldCorners();
    // Point 0 is the centre and 1 to 25 are the grid: k = 8 gives column 2 and row 1, that is
    // (0.5, 0.3) of the area. A free spot smaller than the grid's spacing can be missed, and the
    // answer is then Covered.
    for (int k = 0; k <= kSamples * kSamples; ++k) {
        // The centre first, then a grid over the rectangle.
        Vec2 t =
            k == 0 ? Vec2(0.5f) : Vec2(((k - 1) % kSamples + 0.5f) / kSamples, ((k - 1) / kSamples + 0.5f) / kSamples);
        Vec2 p = area.min() + t * area.size();
        // The area can hold points that lie outside a turned rectangle.
        if (!RectTransform::cornersContain(corners, p)) continue;
        // Only the topmost hit gets the press: the point reaches the widget when that is one of its own.
        int top = hitIndex(reading, p);
        if (top < 0 || reading.handlers[static_cast<std::size_t>(top)] != handler) continue;
        if (where) *where = canvasToWindow(p);
        return TargetState::Reachable;
    }
    return TargetState::Covered;
}

// Takes the snapshot for the driver's questions. The corners get their slots here but are worked
// out later, by hits().
UiSystem::Reading UiSystem::read() const {
    Reading reading;
    collect(false, reading.items, &reading.handlers);
    reading.corners.resize(reading.items.size());
    // A shown graphic marks its object and every parent, so a bare container counts as shown
    // through its children. Sorting is what lets shows() search by halves.
    for (auto& i : reading.items)
        if (i.alpha() > kVisibleAlpha)
            for (const Object* o = &i.graphic->object(); o; o = o->parent()) reading.showing.push_back(o);
    std::sort(reading.showing.begin(), reading.showing.end());
    reading.showing.erase(std::unique(reading.showing.begin(), reading.showing.end()), reading.showing.end());
    return reading;
}

// Lists the handlers that a touch can reach, topmost first, each with a spot to touch and a text.
// The list is empty while input is off.
std::vector<UiTarget> UiSystem::targets() const {
    std::vector<UiTarget> out;
    if (!inputEnabled_) return out;
    const Reading reading = read();
    const auto& items = reading.items;
    const auto& handlers = reading.handlers;
    std::vector<Object*> seen, reached;
    for (std::size_t n = items.size(); n-- > 0;) {
        Object* handler = handlers[n];
        // A handler is tried once only, even if it proved out of reach, since several graphics
        // often lead to the same one.
        if (!handler || std::find(seen.begin(), seen.end(), handler) != seen.end()) continue;
        seen.push_back(handler);
        Vec2 where;
        if (reach(reading, *handler, &where) != TargetState::Reachable) continue;
        out.push_back({handler->name(), {}, where});
        // Keeps the same index as out, which the search for texts below relies on.
        reached.push_back(handler);
    }
    // Each target's text: the first one shown on it or below it, in drawing order.
    std::vector<bool> named(reached.size(), false);
    std::size_t left = reached.size();
    for (std::size_t i = 0; i < items.size() && left > 0; ++i) {
        const Item& item = items[i];
        if (!item.drawn || item.alpha() <= kVisibleAlpha) continue;
        std::string text;
        bool looked = false;
        // One text can name several targets, when a reachable object lies inside another.
        for (const Object* o = &item.graphic->object(); o; o = o->parent())
            for (std::size_t k = 0; k < reached.size(); ++k)
                if (reached[k] == o && !named[k]) {
                    if (!looked) {
                        // The text is asked for only when an unnamed target lies above the
                        // graphic, and then once.
                        text = item.graphic->visibleText();
                        looked = true;
                    }
                    if (text.empty()) continue;
                    out[k].text = text;
                    named[k] = true;
                    --left;
                }
    }
    return out;
}

// Finds objects by name and gives the best state among them. Inactive objects are searched too, so
// one that exists but is not shown is Hidden, while Missing means that no object has the name.
TargetState UiSystem::targetState(std::string_view name, Vec2* where) const {
    const Reading reading = read();
    TargetState best = TargetState::Missing;
    // Of several objects with the name, the one closest to being touchable counts.
    auto rank = [](TargetState s) {
        // Listed from worst to best, and the position in the list is the rank.
        constexpr TargetState order[] = {TargetState::Missing, TargetState::Hidden, TargetState::InputOff,
                                         TargetState::Covered, TargetState::Reachable};
        return int(std::find(std::begin(order), std::end(order), s) - std::begin(order));
    };
    auto search = [&](auto& self, Object& o) -> void {
        if (o.isDestroying()) return;
        if (o.name() == name) {
            // The spot is written only for Reachable, which also ends the search, so it belongs to
            // the object reported.
            TargetState s = reach(reading, o, where);
            if (rank(s) > rank(best)) best = s;
            if (best == TargetState::Reachable) return;
        }
        for (Object* c : o.children())
            if (best != TargetState::Reachable) self(self, *c);
    };
    for (Canvas* c : Canvas::all(*world_))
        if (c->isRoot() && best != TargetState::Reachable) search(search, c->object());
    return best;
}

// The texts come in drawing order, without those of hidden mask graphics or of graphics too faint
// to count as shown.
std::vector<std::string> UiSystem::visibleTexts() const {
    std::vector<std::string> out;
    for (auto& i : collect())
        if (i.drawn && i.alpha() > kVisibleAlpha)
            if (auto t = i.graphic->visibleText(); !t.empty()) out.push_back(std::move(t));
    return out;
}

// The graphics are plain pointers, good only as long as their objects live.
std::vector<UiSystem::Shown> UiSystem::shownGraphics() const {
    std::vector<Shown> out;
    for (auto& i : collect())
        if (i.drawn && i.alpha() > kVisibleAlpha) out.push_back({i.graphic, i.clipped, i.clip});
    return out;
}

} // namespace mq
