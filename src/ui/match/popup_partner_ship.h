#pragma once
// The partnerships of an innings: a bar for each wicket's stand, the first at the top,
// labelled with the two batsmen and as long as the runs they made together, over a run
// axis. Once the second innings of an exhibition has begun, arrows switch innings.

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

/// The scale of the run axis by match length.
struct OverMaxRunHolder {
    /// A match length in overs.
    int _OverId = 0;
    /// The top of the run axis for it.
    int _Run = 0;
};

/// One partnership's slot.
struct PartnerShipSlotScriptContainer {
    mq::Ref<mq::Text> _HeadingText, _PlayerNameext, _RunsText;
    mq::Ref<mq::Image> _Image_PartnerShipFiller;
};

class PopupPartnerShip : public Popup {
public:
    static constexpr int kSlots = 10;

    mq::Ref<StateController> _StateController;
    /// 0 the first innings, 1 the second.
    int mCurrTeamViewIndex = 0;
    int mCurrInngingIndex = 0;
    mq::Ref<mq::Object> _Country_LeftArrow, _Country_RightArrowArrow;
    mq::Ref<mq::Text> _CountryNameText;
    InningData currInning;
    const mq::Template* _PartnerShipSlotTemplate = nullptr;
    mq::Ref<mq::Object> _PartnerShipSlotParent;
    std::vector<PartnerShipSlotScriptContainer> _PartnerShipSlotScriptContainerList;
    std::vector<OverMaxRunHolder> _OverMaxRunHolderList;
    mq::Ref<mq::Object> _RunParent;
    const mq::Template* _RunLabelTemplate = nullptr;
    std::vector<mq::Ref<mq::Text>> _RunObjectSpawnerList;
    int mCurrMaxRun = 300;
    mq::Vec4 _FirstTeamColor{0.96f, 0.77f, 0.26f, 1}, _SecondTeamColor{0.35f, 0.72f, 1, 1};

    void InitPopup(StateController& statecontroller, int inningindex);
    /// Steps the view by `dir` (wrapping) and redraws; 0 redraws the current view.
    void CbOnCountryArrowClicked(int dir);
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }

    /// "A - B" of the first two batsmen, in card order, who faced a ball of that stand; empty with fewer.
    static std::string PartnershipNames(const std::vector<BatsmanScoreContainer>& records,
                                        const std::vector<model::CardRef>& deck, int partnershipId);
    /// The runs the batsmen made off the balls they faced in that stand.
    static int PartnershipRuns(const std::vector<BatsmanScoreContainer>& records, int partnershipId);

    void ClosePopupAbstarct() override { ClosePopup(); }
    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};
