#pragma once
// The interface system: one per world. In the input phase it takes the window's
// events, turns pointer events into touches and widget events, and hands the back
// key to one taker; in the late phase it settles layouts; in the render phase it
// draws every screen canvas after the 3D cameras.
//
// Promises: only the topmost graphic under a touch gets the press; a click needs
// the release over the object that got the press, so a widget that appears under a
// held finger gets no click; one switch turns all widget input and world taps off
// (raw touches go on, they are the device); a back key is taken once.

#include "platform/core/event.h"
#include "platform/core/input.h"
#include "platform/core/world.h"
#include "platform/ui/draw_list.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

class Canvas;
class Graphic;

/// Draws a frame's interface quads (the GL form lives in ui_renderer.h).
class UiRenderer {
public:
    virtual ~UiRenderer() = default;
    virtual void beginFrame() = 0;
    /// Draws the list over what the cameras drew: screen canvases (`scale` is window pixels
    /// per canvas unit), or with `world` (the camera's view and projection) world canvases.
    virtual void draw(const DrawList& list, Vec2 windowPixels, float scale, const Mat4* world) = 0;
    /// Draw calls of the last frame.
    virtual int drawCalls() const = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger as the device reports it, for game code that reads touches directly.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Window pixels from the top-left; movement since the last frame.
    Vec2 position{0}, delta{0};
    /// The same in canvas units.
    Vec2 canvasPosition{0};
    /// Whether the touch went down on an interface graphic.
    bool overUi = false;
};

/// Something a touch would reach now, for the test driver.
struct UiTarget {
    std::string name, text;
    /// Window pixels from the top-left, at a point that reaches the target.
    Vec2 position{0};
};

enum class TargetState { Reachable, Hidden, Covered, Missing, InputOff };

class UiSystem final : public System {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;

    /// The interface system of the running world.
    static UiSystem& current();
    static bool exists();
    World& world() const { return *world_; }

    // The window.
    void setWindowSize(int widthPixels, int heightPixels);
    Vec2 windowSize() const { return window_; }
    /// Window pixels per canvas unit.
    float scale() const { return scale_; }
    Vec2 canvasSize() const;
    Vec2 windowToCanvas(Vec2 pixels) const;
    Vec2 canvasToWindow(Vec2 canvas) const;
    /// Window events other than pointers and the back key (suspend, resume, resize, quit).
    Event<const WindowEvent&> windowEvent;

    // Input.
    void setInputEnabled(bool enabled);
    bool inputEnabled() const { return inputEnabled_; }
    /// With multi-touch off only the first finger down counts: the others go unseen,
    /// widgets and raw touches alike, until they lift. On by default.
    void setMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
    bool multiTouchEnabled() const { return multiTouch_; }
    const std::vector<Touch>& touches() const { return touches_; }
    /// Whether the back key went down this frame and nobody has taken it yet.
    bool backPending() const { return backPending_; }
    /// Whether this key (its lower-case character, ' ' for the space bar) went down this frame.
    bool keyDown(char key) const;
    /// Takes this frame's back key; true for the first caller only.
    bool takeBack();
    /// Offers the back key to a handler while its owner lives. Handlers are asked
    /// highest order first (the newest first among equals) right after the input
    /// phase; the first one that returns true takes the key.
    Subscription onBack(const Lifetime& owner, int order, std::function<bool()> handler);
    /// Taps that reach no interface graphic go to the object this returns (the physics' pick).
    void setWorldPicker(std::function<Object*(Vec2 windowPixels)> picker) { worldPicker_ = std::move(picker); }
    /// The click sound (or any other feedback) of every button.
    void setClickFeedback(std::function<void(Object&)> fn) { clickFeedback_ = std::move(fn); }
    void clickFeedback(Object& o) const {
        if (clickFeedback_) clickFeedback_(o);
    }

    // Queries.
    /// The topmost graphic that catches a touch at this window point, or null.
    Graphic* graphicAt(Vec2 windowPixels) const;
    /// Everything a touch would reach now: each widget that answers touches and can be
    /// touched somewhere, topmost first.
    std::vector<UiTarget> targets() const;
    /// Whether the widget of that name can be touched now, and where.
    TargetState targetState(std::string_view name, Vec2* where = nullptr) const;
    /// Every text drawn now, in drawing order.
    std::vector<std::string> visibleTexts() const;
    /// A graphic drawn now and seen, with the rectangle its masks clip it to.
    struct Shown {
        Graphic* graphic;
        bool clipped;
        Rect clip;
    };
    /// Every graphic of the screen canvases drawn now and seen, in drawing order.
    std::vector<Shown> shownGraphics() const;

    // Drawing.
    /// The quads of every screen canvas in drawing order (or of every world canvas).
    const DrawList& buildDrawList(bool worldCanvases = false);
    /// Draws with GL when set (the application sets it once it has a context).
    void setRenderer(std::unique_ptr<UiRenderer> renderer);
    UiRenderer* renderer() const { return renderer_.get(); }

    void input() override;
    void late() override;
    void render() override;

private:
    struct Item;
    struct Pointer;
    struct Reading;
    std::vector<Item> collect(bool worldCanvases = false) const;
    /// The items of the screen or world canvases in drawing order, and with `handlers` the
    /// object that answers a touch of each item's graphic (null where none does).
    void collect(bool worldCanvases, std::vector<Item>& items, std::vector<Object*>* handlers) const;
    Graphic* hit(const std::vector<Item>& items, Vec2 canvas) const;
    void pointerDown(int id, Vec2 window);
    void pointerMove(int id, Vec2 window);
    void pointerUp(int id, Vec2 window);
    void cancel(Pointer& p);
    void hover(Pointer& p, Object* now);
    void dispatchBack();
    /// Whether a pointer event reaches the interface (see setMultiTouchEnabled).
    bool seen(const WindowEvent& e);
    Pointer& pointer(int id);
    /// The topmost item that a touch at that point hits; -1 for none.
    int hitIndex(const std::vector<Item>& items, Vec2 canvas) const;
    /// The same over a reading, whose items' corners are worked out once.
    int hitIndex(const Reading& reading, Vec2 canvas) const;
    TargetState reach(const Reading& reading, Object& o, Vec2* where) const;
    Reading read() const;

    World* world_;
    Vec2 window_{1280, 720};
    float scale_ = 1;
    bool inputEnabled_ = true, backPending_ = false, multiTouch_ = true;
    /// The keys that went down this frame.
    std::string keysDown_;
    /// Fingers that went down while another was down and multi-touch was off.
    std::vector<int> unseenFingers_;
    std::vector<Touch> touches_;
    std::vector<int> pendingEnds_;
    std::vector<std::unique_ptr<Pointer>> pointers_;
    struct BackHandler;
    std::vector<std::shared_ptr<BackHandler>> backHandlers_;
    std::uint64_t backSerial_ = 0;
    std::function<Object*(Vec2)> worldPicker_;
    std::function<void(Object&)> clickFeedback_;
    DrawList drawList_;
    std::unique_ptr<UiRenderer> renderer_;
};

/// The object that handles an interface of type T for a touch on `o`: o or the
/// nearest parent with an enabled component implementing it; null if none.
template <class T>
Object* handlerObject(Object* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (c->isActiveAndEnabled() && componentAs<T>(c.get())) return o;
    return nullptr;
}

/// Calls fn on every enabled component of `o` that implements T.
template <class T, class F>
void sendTo(Object* o, F&& fn) {
    if (!o || o->isDestroying()) return;
    std::vector<Ref<Component>> targets;
    for (auto& c : o->components())
        if (componentAs<T>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) fn(*componentAs<T>(c));
}

} // namespace mq
