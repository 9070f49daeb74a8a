#pragma once
// Text on a canvas: shaped, wrapped and aligned in the object's rectangle by the
// text engine, drawn from its glyph atlas. A text written "@key" is the key's
// translation and follows language changes. As a layout source it prefers the
// size of its text (wrapped at its current width when wrapping).

#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/text/text_style.h"

#include <string>

namespace mq {

class Text : public Graphic, public LayoutSource {
public:
    /// Text passes touches to what lies beneath unless authored otherwise.
    Text() { raycastTarget = false; }

    /// The text as authored: words, or "@key" for a translation.
    const std::string& source() const { return source_; }
    void setText(std::string text);
    /// What is shown: the translation of a key, or the text itself.
    std::string shown() const;

    TextStyle style;

    void draw(DrawList& list, float alpha) const override;
    std::string visibleText() const override { return shown(); }
    /// Whether the text fits its rectangle as set now (nothing cut off or spilling out).
    bool fits() const;
    Vec2 preferredSize() const override;
    /// A translated text lays out again when the language changes.
    void onEnable() override;
    void describe(Fields& f) override;

private:
    std::string source_;
};

} // namespace mq
