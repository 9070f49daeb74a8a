#pragma once
// The worm of a match: the runs of each innings added up over by over as a line against
// the overs, with a marker above the line for each wicket. Once the chase has begun the
// arrows step through the first innings, the second and both together.

#include "modes/online/model/score_records.h"
#include "platform/core/math.h"
#include "ui/framework/popup.h"

#include <string>
#include <vector>

namespace mq {
class Image;
class Object;
class Template;
class Text;
} // namespace mq
class StateController;

class PopupWORM : public Popup {
public:
    static constexpr int kSegments = 10;

    mq::Ref<StateController> _StateController;
    int mCurrInngingIndex = 0;
    /// 0 the first innings, 1 the second, 2 both.
    int mCurrTeamViewIndex = 0;
    InningData currInning;
    mq::Ref<mq::Object> _Country_LeftArrow, _Country_RightArrowArrow;
    mq::Ref<mq::Text> _CountryNameText;
    mq::Ref<mq::Text> _FirstNameCountry_text, _SecondNameCountry_text;
    mq::Ref<mq::Image> _FirstNameCountry_Image, _SecondNameCountry_Image;
    mq::Vec4 _FirstTeamColor{0.96f, 0.77f, 0.26f, 1}, _SecondTeamColor{0.35f, 0.72f, 1, 1};
    mq::Ref<mq::Object> _OverParent, _RunParent;
    const mq::Template* _RunObjectPrefab = nullptr;
    std::vector<mq::Ref<mq::Text>> _OverObjectSpawnerList, _RunObjectSpawnerList;
    int mCurrOver = 20;
    int mCurrMaxRun = 20;
    mq::Ref<mq::Object> _MainWormParentPrefab;
    const mq::Template* _Prefab_WormPrefab = nullptr;
    std::vector<mq::Ref<mq::Image>> mWormPrefab_First_Inning_List, mWormPrefab_Second_Inning_List;
    mq::Ref<mq::Object> _WikcetParent;
    const mq::Template* _WicketPrefab = nullptr;

    void InitPopup(StateController& statecontroller, int inningIndex);
    /// Steps the view by `dir` (wrapping through both) and redraws; 0 redraws the current view.
    void CbOnCountryArrowClicked(int dir);
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }

    /// 20 for a match of up to 20 overs, 50 for a longer one.
    static int GetValidOver(int overs) { return overs <= 20 ? 20 : 50; }
    /// The overs that x label i (0 = the axis's start) marks.
    int OverAtLabel(int i) const;

    void ClosePopupAbstarct() override { ClosePopup(); }
    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }

private:
    void UpdateWormGraph(const std::vector<mq::Ref<mq::Image>>& segments, const std::vector<OverDataContainer>* overs,
                         mq::Vec4 color);
    void legend(const std::string& first, mq::Vec4 firstColor, const std::string& second, mq::Vec4 secondColor);
};
