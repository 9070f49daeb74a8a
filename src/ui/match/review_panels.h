#pragma once
// The match screen's panels of the leg-before review and of the over's ball-tracking
// view. The review's panel shows the challenge window (the countdown ring, the reviews
// left, the side's flag, the review and decline buttons) and the tracking findings; the
// strip shows the over's six balls under its title. Each hands itself to its part of the
// match while it is enabled.

#include "match/keeping/drs_script.h"
#include "match/keeping/hawk_eye.h"
#include "platform/core/component.h"

#include <vector>

namespace mq {
class Image;
class Text;
} // namespace mq

class ReviewPanel : public mq::Component, public ReviewDisplay {
public:
    mq::Ref<mq::Object> _Parent_UI, _Parent_DRS_Info_UI, _DRS_ChallengeUI;
    mq::Ref<mq::Object> _Challegnge_Button, _No_Challegnge_Button;
    mq::Ref<mq::Text> _Text_Heading_orgDecision, _Text_Value_orgDecision;
    mq::Ref<mq::Text> _Text_Heading_Pitch, _Text_Value_Pitch;
    mq::Ref<mq::Text> _Text_Heading_Impact, _Text_Value_Impact;
    mq::Ref<mq::Text> _Text_Heading_Wicket, _Text_Value_Wicket;
    mq::Ref<mq::Image> _Image_DRS_Filler, _Image_Flag;
    mq::Ref<mq::Text> _Text_DRS_Time_Count, _Text_DRS_Count;
    mq::Vec4 _RedColor{1, 0.3f, 0.37f, 1}, _GreenColor{0.18f, 0.82f, 0.48f, 1};

    void ShowReview(bool shown) override;
    void ShowTrackingPanel(bool shown) override;
    void ShowChallengeButtons(bool shown) override;
    void SetReviewsLeft(int count) override;
    void SetFlag(const std::string& spriteName) override;
    void SetCountdown(float elapsedFraction, int secondsLeft) override;
    void ClearRows() override;
    void ShowHeadings() override;
    void SetRow(Row row, const std::string& value, bool supportsOut) override;

    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;

private:
    mq::Ref<DRSScript> review_;
};

class OverTrackingStrip : public mq::Component, public OverTrackingDisplay {
public:
    mq::Ref<mq::Object> _UiObjectParent, _UiSlot_ObjectParent;
    mq::Ref<mq::Text> _Ui_Over_Info;

    void ShowStrip(bool shown) override;
    int SlotCount() const override { return static_cast<int>(slots_.size()); }
    void SetSlot(int index, const mq::Vec4& colour, const std::string& runText) override;
    void SetTitle(const std::string& text) override;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;

private:
    /// One slot: its ball, its outcome, and the line under it (hidden in the view).
    struct HawkEyeUiContainer {
        mq::Ref<mq::Image> _BallIconImage;
        mq::Ref<mq::Text> _RunText, _RunInfoText;
    };
    std::vector<HawkEyeUiContainer> slots_;
    mq::Ref<HawkEye> view_;
};

/// Registers the two panels' components.
void registerReviewPanels();
