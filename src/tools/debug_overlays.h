#pragma once
// The developers' overlays of a running match: the batting-grid view, which after each
// grid shot shows the timing windows that applied, where the swipe fell in them and the
// shot's numbers, and the frame-rate counter. `moraquil --debug-overlays` adds both to
// the match scene as it loads.

#include "match/batting/batting_types.h"
#include "match/batting/shot_data_holder.h"
#include "platform/core/component.h"
#include "platform/ui/text/text_style.h"

#include <string>
#include <vector>

class StateController;
namespace mq {
class Text;
class CanvasGroup;
class ImmediateGui;
class RectTransform;
} // namespace mq
namespace match {
struct GridBattingShotContainer;
}

namespace tools {

/// One segment of the timing bar, for one grade (two for MISS: the first MISS window and any later one).
class GridSegment : public mq::Component {
public:
    GridShotTiming _GridShotTiming = GridShotTiming::MISS;
    bool _IsFirstMiss = false;

    void describe(mq::Fields& f) override;
};

struct GridShotTimingUiHolder {
    GridShotTiming _GridShotTiming = GridShotTiming::MISS;
    mq::Ref<mq::Object> segment;
    bool _IsFirstMiss = false;
};

class BattingGridUI : public mq::Component {
public:
    mq::Ref<mq::Text> _Text;
    /// Filled from the GridSegment children of the bar when it is created.
    std::vector<GridShotTimingUiHolder> _GridShotTimingUiHolderList;
    mq::Ref<mq::Object> _GridParent, _Marker;

    /// Shows the windows and the swipe of a graded swipe on the bar.
    void UpdateGrid(const match::GridShotTiming_Resultcontainer& result, float swipePercent);
    /// The text block of a shot.
    static std::string ShotText(const match::GridShotTiming_Resultcontainer& result,
                                const match::GridBattingShotContainer& shot);
    /// After each grid shot: the bar and the text, shown or fully transparent by the flag.
    void OnShotPlayed(StateController& controller, bool show);

    void onCreate() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;
};

class FPSScript : public mq::Component {
public:
    mq::TextStyle _GuiStyle;
    bool printFps = false;
    float mFPS = 0;
    /// The smoothed frame time, seconds.
    float deltaTime = 0;

    /// Frames a second for a smoothed frame time; 0 before any frame is timed.
    static float framesPerSecond(float smoothed) { return smoothed > 0 ? 1 / smoothed : 0.f; }

    void onStart() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task sample();
    mq::Ref<mq::ImmediateGui> gui_;
};

/// Adds the overlays to every match scene that loads from now on.
void enableDebugOverlays();

} // namespace tools
