#pragma once
// The runs-per-over chart: a bar for each over, as high as the runs scored in it, with a
// circle stacked above it for each wicket, the over numbers beneath and a run axis beside.
// Once the second innings of an exhibition has begun, arrows step through the first
// innings, the second and both side by side.

#include "platform/core/math.h"
#include "ui/framework/popup.h"

#include <string>
#include <vector>

namespace mq {
class Object;
class Template;
class Text;
class Image;
} // namespace mq
class StateController;
struct OverDataContainer;

/// One over's slot: one bar, or two side by side, and the over's number.
class ManahttenSlotScript : public mq::Component {
public:
    mq::Ref<mq::Image> _FirstBar, _SecondBar;
    /// Wicket circles of each bar, bottom first.
    std::vector<mq::Ref<mq::Object>> _FirstWickets, _SecondWickets;
    mq::Ref<mq::Text> _OverText;

    /// Draws one innings' over (null: an empty bar), and with `both` the other's beside it.
    void Draw(const OverDataContainer* first, mq::Vec4 firstColor, const OverDataContainer* second,
              mq::Vec4 secondColor, bool both, float maxRun, int overNumber);
    /// Shows or hides the whole slot (its opacity).
    void SetVisible(bool on);
    void describe(mq::Fields& f) override;
};

class PopupManHatten : public Popup {
public:
    mq::Ref<StateController> _StateController;
    /// 0 the first innings, 1 the second, 2 both.
    int mCurrTeamViewIndex = 0;
    int mCurrInngingIndex = 0;
    mq::Ref<mq::Object> _Country_LeftArrow, _Country_RightArrowArrow;
    mq::Ref<mq::Text> _CountryNameText;
    mq::Ref<mq::Object> _BarParent;
    const mq::Template* _BarTemplate = nullptr;
    std::vector<mq::Ref<ManahttenSlotScript>> mManahttenSlotScriptList;
    mq::Vec4 _FirstTeamColor{0.96f, 0.77f, 0.26f, 1}, _SecondTeamColor{0.35f, 0.72f, 1, 1};
    int mCurrMaxRun = 20;
    mq::Ref<mq::Object> _RunParent;
    const mq::Template* _RunLabelTemplate = nullptr;
    std::vector<mq::Ref<mq::Text>> _RunObjectSpawnerList;
    mq::Ref<mq::Text> _FirstNameCountry_text, _SecondNameCountry_text;
    mq::Ref<mq::Image> _FirstNameCountry_Image, _SecondNameCountry_Image;

    void InitPopup(StateController& statecontroller, int innginindex);
    /// Steps the view by `dir` (wrapping) and redraws; 0 redraws the current view.
    void CbOnCountryArrowClicked(int dir);
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }

    /// The top of the run axis for the best over in play: 20 up to 15 runs, else 4 above it.
    static int AxisTop(int bestOver) { return bestOver < 16 ? 20 : bestOver + 4; }

    void ClosePopupAbstarct() override { ClosePopup(); }
    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }

private:
    void drawSingle(const std::vector<OverDataContainer>& overs, mq::Vec4 color);
    void legend(const std::string& first, mq::Vec4 firstColor, const std::string& second, mq::Vec4 secondColor);
    /// The side batting in an innings: the opponent's when the user bowled it.
    std::string battingName(bool isBowlingMode) const;
};
