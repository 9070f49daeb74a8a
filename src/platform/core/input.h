#pragma once
// What the window (or the touch driver of the tests) tells the game. Positions are
// pixels of the window from its top-left corner; one pointer stands for the finger.

#include "platform/core/math.h"

#include <deque>

namespace mq {

struct WindowEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Back, Key, Suspend, Resume, Resize, Quit };
    Kind kind = Kind::PointerMove;
    Vec2 position{0};
    int pointerId = 0;
    int width = 0, height = 0; // Resize only
    /// Key only: the key that went down, as its lower-case character (' ' for the space bar).
    char key = 0;
};

/// Events waiting for the next frame's input phase, in arrival order.
class InputQueue {
public:
    void push(const WindowEvent& e) { events_.push_back(e); }
    bool pop(WindowEvent& e) {
        if (events_.empty()) return false;
        e = events_.front();
        events_.pop_front();
        return true;
    }
    bool empty() const { return events_.empty(); }
    void clear() { events_.clear(); }

    /// The queue of the running game: the window or the test driver fills it.
    static InputQueue& shared();

private:
    std::deque<WindowEvent> events_;
};

} // namespace mq
