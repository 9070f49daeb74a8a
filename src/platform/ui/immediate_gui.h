#pragma once
// Buttons and labels drawn each pass, for the developers' tools: a component asks for
// them every frame, at rectangles in window pixels from the top-left, and what it did
// not ask for in a frame is hidden at the frame's end. A button answers true in the
// pass after the tap that clicked it.
//
//   if (gui->button({10, 10, 150, 100}, "Simulate")) simulate();
//   gui->label({width - 200, 0, 200, 50}, fmt::format("{:.0f}", fps));

#include "platform/core/component.h"
#include "platform/ui/text/text_style.h"

#include <string>
#include <vector>

namespace mq {

class Button;
class Text;

/// A rectangle of the window: left, top, width and height in pixels.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
};

/// On an object with a Canvas; its children are the labels and buttons.
class ImmediateGui : public Component {
public:
    void label(const PixelRect& rect, const std::string& text, const TextStyle* style = nullptr);
    /// Whether the button was tapped since the last pass that drew it.
    bool button(const PixelRect& rect, const std::string& text);

    /// Hides what the frame did not draw.
    void lateUpdate() override;

private:
    struct Element {
        Ref<Object> object;
        Ref<Text> text;
        bool isButton = false, clicked = false;
        std::int64_t drawnIn = -1;
    };
    /// The next element of that kind that this frame has not drawn yet, made when needed
    /// (a button's object is named after its first text, so a touch can find it by name).
    Element& next(bool isButton, const std::string& name);
    void place(Element& e, const PixelRect& rect, const std::string& text, const TextStyle* style);

    std::vector<Element> elements_;
};

} // namespace mq
