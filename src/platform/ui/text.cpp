/*
 * Keeps a source string, resolves an "@key" through the translations, and has the shared text
 * engine lay it out whenever it is measured or drawn. This class keeps no layout between calls, so
 * draw, fits and preferredSize follow the current source, style and rectangle. New words, authored
 * fields and language changes invalidate the rectangles.
 */
#include "platform/ui/text.h"

#include "platform/core/fields.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"

namespace mq {

void Text::setText(std::string text) {
    if (text == source_) return;
    source_ = std::move(text);
    RectTransform::invalidateAll();
}

std::string Text::shown() const {
    // A lone "@" has no key and is shown as it stands.
    if (source_.size() > 1 && source_[0] == '@') return Translations::shared().get(std::string_view(source_).substr(1));
    return source_;
}

Vec2 Text::preferredSize() const {
    float width = TextEngine::kUnbounded;
    // A rectangle with no width yet would leave no room to wrap in, so the text is then measured
    // unbounded.
    if (style.wrap)
        if (auto* r = object().getComponent<RectTransform>(); r && r->rect().width > 0) width = r->rect().width;
    return TextEngine::shared().preferredSize(shown(), style, width);
}

void Text::onEnable() {
    listen(Translations::shared().languageChanged, [this](const std::string&) {
        // Tested at each language change rather than once on enabling, since setText may have
        // swapped plain words for a key meanwhile.
        if (source_.size() > 1 && source_[0] == '@') RectTransform::invalidateAll();
    });
}

bool Text::fits() const {
    std::string words = shown();
    return words.empty() || !TextEngine::shared().layout(words, style, rectOf(object()).rect().size()).overflowed;
}

void Text::draw(DrawList& list, float alpha) const {
    std::string words = shown();
    if (words.empty()) return;
    const Rect& r = rectOf(object()).rect();
    TextStyle s = style;
    // White leaves the style's colour out of the layout; tint brings in shownColor and alpha, so
    // the colour is not applied twice.
    s.color = Vec4(1);
    TextLayout layout = TextEngine::shared().layout(words, s, r.size());
    const Mat4& m = object().localToWorld();
    Vec4 tint = shownColor() * Vec4(1, 1, 1, alpha);
    QuadShape shape;
    shape.mode = QuadMode::Distance;
    for (const GlyphQuad& q : layout.quads) {
        Rect box = Rect::fromMinMax(r.min() + q.min, r.min() + q.max);
        std::array<Vec2, 4> corners = {box.min(), Vec2(box.x, box.y + box.height), box.max(),
                                       Vec2(box.x + box.width, box.y)};
        std::array<Vec2, 4> uv = {q.uvMin, Vec2(q.uvMin.x, q.uvMax.y), q.uvMax, Vec2(q.uvMax.x, q.uvMin.y)};
        Vec4 c = tint * q.color;
        list.quad(DrawTexture::atlas(q.page), corners, uv, {c, c, c, c}, shape, &box, &m);
    }
}

void Text::describe(Fields& authored) {
    StyledFields f(authored, "Text");
    Graphic::describe(f);
    if (const std::string* t = f.text("text")) setText(*t);
    f("font", style.font);
    f("weight", style.weight);
    f("fontSize", style.size);
    f("align", style.align);
    f("verticalAlign", style.verticalAlign);
    f("characterSpacing", style.characterSpacing);
    f("lineSpacing", style.lineSpacing);
    f("wrap", style.wrap);
    f("richText", style.richText);
    f("autoSize", style.autoSize);
    f("minSize", style.minSize);
    f("maxSize", style.maxSize);
    f("overflow", style.overflow);
    f("raycastTarget", raycastTarget);
    // setText invalidates only when the words change, but the style fields read above can also
    // alter the size.
    RectTransform::invalidateAll();
}

} // namespace mq
