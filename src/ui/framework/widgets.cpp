/*
 * Small interface behaviours for scene objects: a page carousel, rotating tips, button-driven
 * scrolling, a counting number and labels that follow the language. Their settings come in through
 * describe, and the timed ones then run as coroutines that wait on the clock between steps. Widget
 * and page references are mostly tested before use, so a partly wired object usually does nothing
 * instead of failing. Fonts and words depend on the language code held by the shared translations,
 * while finished counts are announced through a static event.
 */
#include "ui/framework/widgets.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/tween.h"
#include "ui/framework/ui_screen.h"

#include <cmath>
#include <cstdlib>

// Static, so one event serves every instance and a listener hears them all.
Draggable::OnDraggable Draggable::OnDraggableEvent;
textAnimation::DoneAction textAnimation::onDone;

namespace {

/// A sprite field by asset name.
void spriteField(mq::Fields& f, std::string_view name, std::shared_ptr<mq::Sprite>& sprite) {
    // Without a text value the sprite keeps what it had; an unknown asset name is reported as a
    // field error and also leaves it unchanged.
    if (const std::string* t = f.text(name)) {
        if (auto* s = static_cast<const mq::SpriteAsset*>(f.asset(mq::SpriteAsset::kAssetKind, *t)))
            sprite = s->sprite;
        else
            f.error(name, "no sprite \"" + *t + "\"");
    }
}

/// "07", "-03", "12": at least two digits.
std::string twoDigits(int value) {
    // The sign is taken off before padding and put back last: -3 becomes "3", "03", then "-03".
    // Padding "-3" directly would do nothing, as it already has two characters.
    std::string digits = std::to_string(std::abs(value));
    if (digits.size() < 2) digits.insert(0, "0");
    return (value < 0 ? "-" : "") + digits;
}

} // namespace

void Draggable::describe(mq::Fields& f) {
    f("_DragType", _DragType);
    f("_IsDraggable", _IsDraggable);
}

void AutoScroller::describe(mq::Fields& f) {
    f("_NoofTab", _NoofTab);
    spriteField(f, "_YellowDotSprite", _YellowDotSprite);
    spriteField(f, "_BlackDotSprite", _BlackDotSprite);
    f("_DotParentObject", _DotParentObject);
    f("_ContentParent", _ContentParent);
    f("_ScrollRect", _ScrollRect);
    f("_AutoScrollDelay", _AutoScrollDelay);
    f("_AnimationScrollDelay", _AnimationScrollDelay);
}

void AutoScroller::onCreate() {
    mCanvasGroup = get<mq::CanvasGroup>();
    // A child without an image still takes a slot, so the position in the list stays equal to the
    // page number; showPage skips the empty slots.
    if (_DotParentObject)
        for (mq::Object* dot : _DotParentObject->children())
            mDotImageObject.emplace_back(dot->getComponent<mq::Image>());
    if (_ContentParent)
        for (mq::Object* page : _ContentParent->children()) mTapObjectList.emplace_back(page);
}

void AutoScroller::StartAutoScroll() {
    mCurrShowIndex = 0;
    showPage();
    run(page());
}

// Lights the current page's dot, moves that page and its successor to the front of the content,
// and puts the content back at x 0. With three pages and index 2, page 2 comes first and page 0
// second, so the row never runs out.
void AutoScroller::showPage() {
    for (std::size_t i = 0; i < mDotImageObject.size(); ++i)
        if (auto& dot = mDotImageObject[i])
            dot->setSprite(static_cast<int>(i) == mCurrShowIndex ? _YellowDotSprite : _BlackDotSprite);
    auto count = static_cast<int>(mTapObjectList.size());
    if (count > 0) {
        if (auto& shown = mTapObjectList[static_cast<std::size_t>(mCurrShowIndex % count)]) shown->setSiblingIndex(0);
        if (auto& next = mTapObjectList[static_cast<std::size_t>((mCurrShowIndex + 1) % count)])
            next->setSiblingIndex(1);
    }
    if (_ContentParent) {
        mq::RectTransform& content = mq::rectOf(*_ContentParent);
        content.setAnchoredPosition({0, content.anchoredPosition().y});
    }
}

// Each round waits, slides the content left by one page, then lets showPage reorder the pages
// around the new index. The loop condition also keeps the division by _NoofTab from seeing zero.
mq::Task AutoScroller::page() {
    while (_NoofTab > 0 && _ContentParent) {
        co_await mq::seconds(_AutoScrollDelay);
        // Input to the group stays off during the slide, and comes back once the wait below has
        // passed.
        if (mCanvasGroup) mCanvasGroup->interactable = false;
        mq::RectTransform& content = mq::rectOf(*_ContentParent);
        // One page is the content width divided by the tab count: 3000 wide with 3 tabs slides to
        // x -1000.
        mq::Vec2 to{-content.size().x / static_cast<float>(_NoofTab), content.anchoredPosition().y};
        mq::tween::anchoredPosition(content, to, _AnimationScrollDelay);
        // The tween is not awaited itself, so this wait has to last as long as it does; a shorter
        // one would reorder the pages in mid-slide.
        co_await mq::seconds(_AnimationScrollDelay);
        if (mCanvasGroup) mCanvasGroup->interactable = true;
        // Wraps at _NoofTab (0, 1, 2, 0 for three), while showPage wraps at the number of page
        // objects, so the two counts should agree.
        mCurrShowIndex = (mCurrShowIndex + 1) % _NoofTab;
        showPage();
    }
}

void PlayerTipsManager::describe(mq::Fields& f) {
    f("tipText", tipText);
    f("englishFont", englishFont);
    f("hindiFont", hindiFont);
    f("tips", tips);
}

void PlayerTipsManager::onEnable() {
    random_.setSeed(static_cast<std::uint64_t>(world().clock().time()));
    UpdateTextAsset();
    ShowRandomTip();
}

void PlayerTipsManager::UpdateTextAsset() {
    const std::string& code = mq::Translations::shared().language();
    // Hindi and Marathi share one font; every other language gets the English one.
    LoadAndUpdateFont(code == "hi" || code == "mr" ? hindiFont : englishFont);
}

void PlayerTipsManager::LoadAndUpdateFont(const std::string& font) {
    if (tipText) tipText->style.font = font;
}

void PlayerTipsManager::ShowRandomTip() { tipCoroutine = run(tipLoop()); }

mq::Task PlayerTipsManager::tipLoop() {
    for (;;) {
        ShowNewTip();
        co_await mq::seconds(kTipSeconds);
    }
}

void PlayerTipsManager::ShowNewTip() {
    if (!tipText || tips.empty()) return;
    // The list holds its entries without the leading "@", which is added here. The last pick is
    // not remembered, so a tip can repeat.
    tipText->setText("@" + tips[static_cast<std::size_t>(random_.range(0, static_cast<int>(tips.size())))]);
}

void ScrollHandler::describe(mq::Fields& f) {
    f("_Scrollrect", _Scrollrect);
    f("_ContentTransform", _ContentTransform);
    f("_AutoScrollScpeed", _AutoScrollScpeed);
    f.operation("CbOnRightPointerDown", [this] { CbOnRightPointerDown(); });
    f.operation("CbOnLeftPointerUp", [this] { CbOnLeftPointerUp(); });
    f.operation("CbOnPointUp", [this] { CbOnPointUp(); });
}

void ScrollHandler::startScrolling(float towards) {
    // Ends the movement the scroll view still has, so that it does not add to the button's own
    // scrolling.
    if (_Scrollrect) _Scrollrect->stopMovement();
    direction = towards;
    isBtnScrolling = true;
}

void ScrollHandler::update() {
    if (!isBtnScrolling || !_ContentTransform) return;
    mq::Vec2 p = _ContentTransform->anchoredPosition();
    // Scaled by frame time, so speed is in units per second: 300 over a 0.02 s frame with
    // direction 1 moves the content by 6. No limit is applied to the position here.
    tempXpos = p.x + _AutoScrollScpeed * world().clock().deltaTime() * direction;
    _ContentTransform->setAnchoredPosition({tempXpos, p.y});
}

void textAnimation::describe(mq::Fields& f) {
    f("start", start);
    f("end", end);
    f("duration", duration);
    f("delay", delay);
}

void textAnimation::onStart() {
    if (!txt) txt = get<mq::Text>();
}

void textAnimation::AnimateText(int start_, int end_, float time) {
    start = start_;
    end = end_;
    duration = time;
    // Time per unit step: 0 to 5 in 1 second gives 0.2. Equal ends get 0, which avoids dividing by
    // zero.
    delay = start == end ? 0 : time / static_cast<float>(std::abs(end - start));
    // Fetched here as well because a count may be requested before onStart has run.
    if (!txt) txt = get<mq::Text>();
    run(count());
}

// Counts up or down, waiting before each value. From 0 to 5 it shows 00 to 04 and then "+05",
// which makes six waits. The end value is written apart from the loop because only it carries a
// plus sign; zero reads "+00" and a negative end keeps its minus.
mq::Task textAnimation::count() {
    int step = end >= start ? 1 : -1;
    for (int value = start; value != end; value += step) {
        co_await mq::seconds(delay);
        if (txt) txt->setText(twoDigits(value));
    }
    co_await mq::seconds(delay);
    if (txt) txt->setText((end >= 0 ? "+" : "") + twoDigits(end));
    onDone();
}

void LocalizeTextUpdater::describe(mq::Fields& f) {
    f("engFontSize", engFontSize);
    f("hindiFontSize", hindiFontSize);
    f("marFontSize", marFontSize);
    f("engCharSpace", engCharSpace);
    f("hinCharSpace", hinCharSpace);
    f("marCharSpace", marCharSpace);
    f("engPosition", engPosition);
    f("marPosition", marPosition);
    f("hinPosition", hinPosition);
}

void LocalizeTextUpdater::onCreate() { textMesh = get<mq::Text>(); }

void LocalizeTextUpdater::onEnable() {
    listen(mq::Translations::shared().languageChanged, [this](const std::string&) { OnLanguageChanged(); });
    // Applied at once too, since the event only reports later changes.
    UpdateLocalizeText();
}

void LocalizeTextUpdater::UpdateLocalizeText() {
    if (!textMesh) return;
    UpdateTextAsset();
    // The object's own name is the translation key, so renaming the object changes its text.
    textMesh->setText(mq::Translations::shared().get(object().name()));
}

void LocalizeTextUpdater::UpdateTextAsset() {
    const std::string& code = mq::Translations::shared().language();
    float size = 0, spacing = 0;
    mq::Vec3 position{0};
    const char* font = nullptr;
    if (code == "en") {
        font = UIScreen::kEnglishFont;
        size = engFontSize, spacing = engCharSpace, position = engPosition;
    } else if (code == "hi") {
        font = UIScreen::kDevanagariFont;
        size = hindiFontSize, spacing = hinCharSpace, position = hinPosition;
    } else if (code == "mr") {
        font = UIScreen::kDevanagariFont;
        size = marFontSize, spacing = marCharSpace, position = marPosition;
    } else {
        // Other languages keep the current font, size, spacing and position; the caller still sets
        // the translated text.
        return;
    }
    textMesh->style.font = font;
    // Zero means "leave as it is" for size, spacing and position. A value applied for an earlier
    // language therefore stays when the new one has zero, so a setting given for one language
    // should be given for all three.
    if (size != 0) textMesh->style.size = size;
    if (spacing != 0) textMesh->style.characterSpacing = spacing;
    if (position != mq::Vec3(0)) object().setLocalPosition(position);
}

void LocalizeTextUpdater::ShowCurrentLanguage() {
    mq::log::info("Current Language code: {}", mq::Translations::shared().language());
}
