/*
 * Draws the last shot's timing windows on a vertical bar, prints the shot's numbers beside it, and
 * shows a smoothed frame rate. The bar's segments are collected once on creation; after that each
 * shot event sets the group's alpha, lays out the bar and then writes the same text to the label
 * and the log. The frame counter averages on every frame but refreshes its number on a slower
 * timer. Nothing appears in a match until enableDebugOverlays has subscribed to scene loading.
 */
#include "tools/debug_overlays.h"

#include "match/batting/batsman_controller.h"
#include "match/batting/batting_records.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "tools/tool_log.h"

namespace tools {

namespace {
/// The smoothing of the frame time: the share of each new frame.
constexpr float kSmoothing = 0.1f;
// Seconds between refreshes of the printed number; the averaging itself runs every frame.
constexpr float kSampleSeconds = 1;
constexpr float kLabelWidth = 200, kLabelHeight = 50;
constexpr const char* kMatchScene = "InGame";
constexpr const char* kOverlayTemplate = "tools/debug_overlays";
} // namespace

void GridSegment::describe(mq::Fields& f) { MQ_FIELDS(f, _GridShotTiming, _IsFirstMiss); }

void BattingGridUI::describe(mq::Fields& f) { MQ_FIELDS(f, _Text, _GridParent, _Marker); }

// Copies each segment's grade and first-miss flag into a holder, so changing a GridSegment
// afterwards has no effect on the layout. Without a _GridParent the list stays empty, and
// UpdateGrid returns early for the same reason.
void BattingGridUI::onCreate() {
    if (!_GridParent) return;
    for (mq::Object* child : _GridParent->children())
        if (auto* s = child->getComponent<GridSegment>())
            _GridShotTimingUiHolderList.push_back({s->_GridShotTiming, child, s->_IsFirstMiss});
}

// The bar is hidden when play reaches the tap-to-continue state; UpdateGrid switches it on again
// at the next shot.
void BattingGridUI::onEnable() {
    listen(StateController::OnShotPlayedDebugEvent(),
           [this](StateController& controller, bool show) { OnShotPlayed(controller, show); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState current) {
        if (current == SubState::INGAME_TAPTOCONTINUE && _GridParent) _GridParent->setActive(false);
    });
}

// Window bounds and the swipe are percentages of the bar's height h, counted from its bottom.
// Positions are written relative to the bar's middle, hence the h / 2 subtracted below.
void BattingGridUI::UpdateGrid(const match::GridShotTiming_Resultcontainer& result, float swipePercent) {
    if (!_GridParent) return;
    _GridParent->setActive(true);
    const auto* bar = _GridParent->getComponent<mq::RectTransform>();
    const float h = bar ? bar->size().y : 0.f;
    const auto& windows = result._GridCell_TimingInfoContainer_Updated;
    auto has = [&](GridShotTiming t) {
        return std::any_of(windows.begin(), windows.end(), [t](const auto& w) { return w._GridShotTiming == t; });
    };
    // Grades with no window in this result are switched off here, because the loop below only
    // sizes and places segments and would leave old ones on view.
    for (auto& holder : _GridShotTimingUiHolderList)
        if (holder.segment) holder.segment->setActive(has(holder._GridShotTiming));
    bool firstMissSeen = false;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto& w = windows[i];
        // The first window is drawn from the bottom of the bar whatever its _StartValue, so its
        // length is its whole _EndValue.
        const float length = i == 0 ? w._EndValue : w._EndValue - w._StartValue;
        const float start = i == 0 ? 0.f : mq::lerp(0, h, w._StartValue / 100);
        // MISS has two segments, told apart by _IsFirstMiss: the first MISS window takes the
        // flagged one, a later window the other.
        bool wantFirstMiss = false;
        if (w._GridShotTiming == GridShotTiming::MISS) {
            wantFirstMiss = !firstMissSeen;
            firstMissSeen = true;
        }
        for (auto& holder : _GridShotTimingUiHolderList) {
            if (holder._GridShotTiming != w._GridShotTiming || !holder.segment) continue;
            if (w._GridShotTiming == GridShotTiming::MISS && holder._IsFirstMiss != wantFirstMiss) continue;
            auto& r = mq::rectOf(*holder.segment);
            const float height = mq::lerp(0, h, length / 100);
            r.setSize({r.size().x, height});
            // The position is the segment's centre. With h 400, a later window from 40 to 60 gives
            // height 80 and start 160, so y is 160 + 40 - 200 = 0, the middle of the bar.
            r.setAnchoredPosition({r.anchoredPosition().x, start + height / 2 - h / 2});
            break;
        }
    }
    if (_Marker) {
        auto& m = mq::rectOf(*_Marker);
        // Same scale as the segments: a swipe of 50 sits at y 0, one of 100 at h / 2.
        m.setAnchoredPosition({m.anchoredPosition().x, mq::lerp(0, h, swipePercent / 100) - h / 2});
    }
}

// The shot name stays blank when the shot has no _ShotDataHolder. Column and row are printed
// without a gap, as one grid label.
std::string BattingGridUI::ShotText(const match::GridShotTiming_Resultcontainer& result,
                                    const match::GridBattingShotContainer& shot) {
    std::string name = "Shot Name - ";
    if (shot._ShotDataHolder) name += mq::enumName(shot._ShotDataHolder->_BattingShotType);
    return fmt::format("{}\nTiming - {} , Grid - {}{}\nShot Output - {}\nGround Power - {}\nLoft Distance. - {}\n"
                       "Loft Height - {}\nTiming Perc - {}",
                       name, mq::enumName(result._GridShotTiming), mq::enumName(shot._GridColumnIDEnum),
                       shot._GridRowID, mq::enumName(shot._GridShotOutput), shot._GrooundPower, shot._LoftDistance,
                       shot._LoftHeight, result._ActuaTimingByPerfectBar);
}

// The flag changes only the alpha: with show false the bar is still laid out and the text still
// logged. Alpha is set before the batsman check, so it applies even when there is no batsman to
// report on.
void BattingGridUI::OnShotPlayed(StateController& controller, bool show) {
    if (auto* group = get<mq::CanvasGroup>()) group->alpha = show ? 1.f : 0.f;
    const match::BatsmanController* batsman = controller.batsmanController.get();
    if (!batsman) return;
    const auto& result = batsman->_Curr_GridShotTiming_Resultcontainer;
    const auto& shot = batsman->_CurrGridBattingShotContainer;
    UpdateGrid(result, shot._SwipePerc);
    std::string text = ShotText(result, shot);
    if (_Text) _Text->setText(text);
    toolLog("BattingGridUI", std::move(text));
}

void FPSScript::describe(mq::Fields& f) {
    MQ_FIELDS(f, printFps);
    f("labelSize", _GuiStyle.size);
    f("labelColour", _GuiStyle.color);
}

void FPSScript::onStart() {
    gui_ = world().findComponent<mq::ImmediateGui>();
    _GuiStyle.align = mq::TextAlign::Right;
    run(sample());
}

// Endless loop that turns the smoothed frame time into a rate and then waits, which keeps the
// label from flickering with every frame.
mq::Task FPSScript::sample() {
    for (;;) {
        mFPS = framesPerSecond(deltaTime);
        co_await mq::seconds(kSampleSeconds);
    }
}

void FPSScript::update() {
    // Moves a tenth of the way to the newest frame time. From 0 with steady 0.02 s frames it goes
    // 0.002, 0.0038 and so on, so the rate reads too high until it settles. It comes before the
    // early return to keep the average current while printing is off.
    deltaTime += (world().clock().realDeltaTime() - deltaTime) * kSmoothing;
    if (!printFps || !gui_ || !mq::UiSystem::exists()) return;
    const float width = mq::UiSystem::current().windowSize().x;
    gui_->label({width - kLabelWidth, 0, kLabelWidth, kLabelHeight}, fmt::format("{:.0f}", mFPS), &_GuiStyle);
}

// The subscription is a function-local static: it is made on the first call, further calls add no
// second one, and it lasts until the program ends.
void enableDebugOverlays() {
    static mq::Subscription added = mq::sceneLoadedEvent().subscribe([](mq::Scene& scene) {
        if (scene.name() != kMatchScene) return;
        mq::Object& overlays = mq::Template::get(kOverlayTemplate).instantiate(nullptr);
        if (auto* controller = scene.findComponent<StateController>(true)) controller->_ShowGridBattingDebugUI = true;
        if (auto* fps = overlays.getComponentInChildren<FPSScript>(true)) fps->printFps = true;
    });
}

} // namespace tools
