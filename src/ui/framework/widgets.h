#pragma once
// Small widgets that screens and popups put on their objects: a drag-and-pointer
// relay, an auto-paging carousel with page dots, rotating tips, held scroll buttons, a
// counting number and a text that follows the language.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/random.h"
#include "platform/core/static_event.h"
#include "platform/ui/pointer.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;
class Text;
struct Sprite;
} // namespace mq

/// Relays the pointer notices of a card or a button to whoever listens (the squad and
/// line-up screens), with what was dragged and how.
class Draggable : public mq::Component,
                  public mq::PointerDownHandler,
                  public mq::PointerUpHandler,
                  public mq::PointerClickHandler,
                  public mq::PointerEnterHandler,
                  public mq::PointerExitHandler,
                  public mq::DragHandler {
public:
    MQ_NESTED_ENUM(DragObjectType, Button, Card)
    MQ_NESTED_ENUM(DragBehaviour, OnBeginDrag, OnDrag, OnEndDrag, OnDrop, OnPointerEnter, OnPointerExit, OnPointerUp,
                   OnPointerDown, OnPointerClickHandler)
    using OnDraggable = mq::StaticEvent<mq::Object&, DragObjectType, DragBehaviour, const mq::PointerEvent&>;

    static OnDraggable OnDraggableEvent;
    DragObjectType _DragType = DragObjectType::Button;
    mq::Vec3 startPosition{0};
    bool _IsDraggable = false;

    /// Whether the pointer is the primary one (every touch is).
    static bool IsLeftClick(const mq::PointerEvent&) { return true; }

    void onBeginDrag(const mq::PointerEvent& e) override { relay(DragBehaviour::OnBeginDrag, e); }
    void onDrag(const mq::PointerEvent& e) override { relay(DragBehaviour::OnDrag, e); }
    void onEndDrag(const mq::PointerEvent& e) override { relay(DragBehaviour::OnEndDrag, e); }
    void onPointerEnter(const mq::PointerEvent& e) override { relay(DragBehaviour::OnPointerEnter, e); }
    void onPointerExit(const mq::PointerEvent& e) override { relay(DragBehaviour::OnPointerExit, e); }
    void onPointerDown(const mq::PointerEvent& e) override { relay(DragBehaviour::OnPointerDown, e); }
    void onPointerUp(const mq::PointerEvent& e) override { relay(DragBehaviour::OnPointerUp, e); }
    void onPointerClick(const mq::PointerEvent& e) override { relay(DragBehaviour::OnPointerClickHandler, e); }
    void describe(mq::Fields& f) override;

private:
    void relay(DragBehaviour behaviour, const mq::PointerEvent& e) {
        OnDraggableEvent(object(), _DragType, behaviour, e);
    }
};

/// A carousel of _NoofTab pages that turns on its own, with a dot per page; the dot
/// of the page shown is the yellow one.
class AutoScroller : public mq::Component {
public:
    int _NoofTab = 0;
    std::shared_ptr<mq::Sprite> _YellowDotSprite, _BlackDotSprite;
    mq::Ref<mq::Object> _DotParentObject, _ContentParent;
    mq::Ref<mq::ScrollView> _ScrollRect;
    std::vector<mq::Ref<mq::Image>> mDotImageObject;
    std::vector<mq::Ref<mq::Object>> mTapObjectList;
    mq::Ref<mq::CanvasGroup> mCanvasGroup;
    int mCurrShowIndex = 0;
    /// Seconds a page shows, and seconds of the slide to the next.
    float _AutoScrollDelay = 3, _AnimationScrollDelay = 0.5f;

    void StartAutoScroll();

    void onCreate() override;
    void onEnable() override { StartAutoScroll(); }
    void onDisable() override { stopTasks(); }
    void describe(mq::Fields& f) override;

private:
    void showPage();
    mq::Task page();
};

/// Shows a random gameplay tip, a new one every few seconds, in the current language.
class PlayerTipsManager : public mq::Component {
public:
    /// Seconds each tip shows.
    static constexpr float kTipSeconds = 3;

    mq::Ref<mq::Text> tipText;
    /// Fonts of the tip in English (and any other language) and in Hindi and Marathi.
    std::string englishFont = "Inter", hindiFont = "Noto Sans Devanagari";
    /// Translation keys of the tips; each language has its own text for every key.
    std::vector<std::string> tips;
    mq::TaskHandle tipCoroutine;

    void ShowRandomTip();
    void UpdateTextAsset();
    void LoadAndUpdateFont(const std::string& font);
    void ShowNewTip();

    void onEnable() override;
    void onDisable() override { tipCoroutine.stop(); }
    void describe(mq::Fields& f) override;

private:
    mq::Task tipLoop();
    /// Its own numbers: drawing tips never disturbs the game's random sequence.
    mq::Random random_;
};

/// Scrolls a scroll view's content while an arrow button is held.
class ScrollHandler : public mq::Component {
public:
    mq::Ref<mq::ScrollView> _Scrollrect;
    mq::Ref<mq::RectTransform> _ContentTransform;
    /// Canvas units per second.
    float _AutoScrollScpeed = 5;
    float direction = 1;
    float tempXpos = 0;
    bool isBtnScrolling = false;

    void CbOnRightPointerDown() { startScrolling(1); }
    void CbOnLeftPointerUp() { startScrolling(-1); }
    void CbOnPointUp() { isBtnScrolling = false; }

    void update() override;
    void describe(mq::Fields& f) override;

private:
    void startScrolling(float towards);
};

/// Counts a number up or down on a text, with two digits at least, and ends with a sign.
class textAnimation : public mq::Component {
public:
    using DoneAction = mq::StaticEvent<>;

    mq::Ref<mq::Text> txt;
    int start = 0, end = 0;
    float duration = 0, delay = 0;
    /// Raised when a count has reached its end.
    static DoneAction onDone;

    void AnimateText(int start_, int end_, float time);

    void onStart() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task count();
};

/// A text whose object name is its translation key: it follows the language, with a
/// font, size, spacing and place for each language (0 keeps what is authored).
class LocalizeTextUpdater : public mq::Component {
public:
    mq::Ref<mq::Text> textMesh;
    float engFontSize = 0, hindiFontSize = 0, marFontSize = 0;
    float engCharSpace = 0, hinCharSpace = 0, marCharSpace = 0;
    mq::Vec3 engPosition{0}, marPosition{0}, hinPosition{0};

    void UpdateLocalizeText();
    void UpdateTextAsset();
    void OnLanguageChanged() { UpdateLocalizeText(); }
    void ShowCurrentLanguage();

    void onCreate() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;
};
