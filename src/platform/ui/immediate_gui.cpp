/*
 * Keeps a pool of label and button objects and hands them out in call order each frame. label()
 * and button() take an element from next(), which marks it as drawn, and place() then positions,
 * fills and shows it. lateUpdate() hides those whose mark is not the current frame, so it has to
 * run after the frame's calls.
 */
#include "platform/ui/immediate_gui.h"

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

#include <algorithm>

namespace mq {

namespace {
constexpr Vec4 kButtonColour{0.09f, 0.15f, 0.30f, 0.92f};
constexpr Vec4 kButtonOutline{0.62f, 0.69f, 0.85f, 1};
constexpr float kButtonCorner = 12, kButtonOutlineWidth = 2;
/// Text of a button as a share of its height.
constexpr float kButtonTextShare = 0.4f;
constexpr float kMinButtonText = 12;
} // namespace

ImmediateGui::Element& ImmediateGui::next(bool isButton, const std::string& name) {
    const std::int64_t frame = world().clock().frameCount();
    // Elements are matched by kind and order, not by text: the second button() call of a frame
    // gets the second button, whatever it says. A reused button keeps its first name.
    for (auto& e : elements_)
        if (e.object && e.isButton == isButton && e.drawnIn != frame) {
            e.drawnIn = frame;
            return e;
        }
    Object& o = world().create(isButton ? name : "GuiLabel", &object());
    RectTransform& r = rectOf(o);
    r.setAnchors({0, 0}, {0, 0});
    r.setPivot({0, 0});
    Element e;
    e.object = &o;
    e.isButton = isButton;
    e.drawnIn = frame;
    Object* textObject = &o;
    if (isButton) {
        Image& image = o.addComponent<Image>();
        image.color = kButtonColour;
        image.cornerRadius = kButtonCorner;
        image.outlineWidth = kButtonOutlineWidth;
        image.outlineColor = kButtonOutline;
        Button& b = o.addComponent<Button>();
        const std::size_t index = elements_.size();
        // Captures the index and not a reference, because push_back may move the elements. Nothing
        // is erased from the list, so the index stays right.
        b.onClick(*this, [this, index] { elements_[index].clicked = true; });
        textObject = &world().create("Label", &o);
        rectOf(*textObject).stretch();
    }
    e.text = &textObject->addComponent<Text>();
    elements_.push_back(std::move(e));
    return elements_.back();
}

void ImmediateGui::place(Element& e, const PixelRect& rect, const std::string& text, const TextStyle* style) {
    const UiSystem& ui = UiSystem::current();
    const Vec2 topLeft = ui.windowToCanvas({rect.x, rect.y});
    const Vec2 bottomRight = ui.windowToCanvas({rect.x + rect.width, rect.y + rect.height});
    RectTransform& r = rectOf(*e.object);
    // Anchors and pivot are at the lower-left, so the position pairs the left edge with the bottom
    // one. Canvas y grows upwards, hence top minus bottom for the height.
    r.setAnchoredPosition({topLeft.x, bottomRight.y});
    r.setSizeDelta({bottomRight.x - topLeft.x, topLeft.y - bottomRight.y});
    if (style) {
        e.text->style = *style;
    } else if (e.isButton) {
        // The label fits the button on one line, at most a share of its height.
        e.text->style.align = TextAlign::Center;
        e.text->style.verticalAlign = TextVerticalAlign::Middle;
        e.text->style.wrap = false;
        e.text->style.autoSize = true;
        e.text->style.maxSize = (topLeft.y - bottomRight.y) * kButtonTextShare;
        // Keeps the minimum from exceeding the maximum: a button 20 units high has a maximum of 8,
        // so the minimum drops from 12 to 8.
        e.text->style.minSize = std::min(kMinButtonText, e.text->style.maxSize);
    }
    if (e.text->source() != text) e.text->setText(text);
    e.object->setActive(true);
}

void ImmediateGui::label(const PixelRect& rect, const std::string& text, const TextStyle* style) {
    place(next(false, text), rect, text, style);
}

bool ImmediateGui::button(const PixelRect& rect, const std::string& text) {
    Element& e = next(true, text);
    place(e, rect, text, nullptr);
    // Reading the click clears it, so one tap is answered once.
    return std::exchange(e.clicked, false);
}

void ImmediateGui::lateUpdate() {
    const std::int64_t frame = world().clock().frameCount();
    for (auto& e : elements_)
        if (e.object && e.drawnIn != frame && e.object->activeSelf()) e.object->setActive(false);
}

} // namespace mq
