/*
 * Shows what the review and the ball-tracking view tell it and decides nothing itself. On enable
 * each component finds its match script and stores itself there as `display`; the script then
 * calls the overrides, which write to whichever widgets are bound. For the findings, ClearRows
 * hides everything, ShowHeadings brings back the labels, and SetRow reveals the values one by one.
 */
#include "ui/match/review_panels.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"

namespace {
void show(const mq::Ref<mq::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}
void showText(const mq::Ref<mq::Text>& t, bool shown) {
    if (t) t->object().setActive(shown);
}
} // namespace

void ReviewPanel::describe(mq::Fields& f) {
    f("_Parent_UI", _Parent_UI);
    f("_Parent_DRS_Info_UI", _Parent_DRS_Info_UI);
    f("_DRS_ChallengeUI", _DRS_ChallengeUI);
    f("_Challegnge_Button", _Challegnge_Button);
    f("_No_Challegnge_Button", _No_Challegnge_Button);
    f("_Text_Heading_orgDecision", _Text_Heading_orgDecision);
    f("_Text_Value_orgDecision", _Text_Value_orgDecision);
    f("_Text_Heading_Pitch", _Text_Heading_Pitch);
    f("_Text_Value_Pitch", _Text_Value_Pitch);
    f("_Text_Heading_Impact", _Text_Heading_Impact);
    f("_Text_Value_Impact", _Text_Value_Impact);
    f("_Text_Heading_Wicket", _Text_Heading_Wicket);
    f("_Text_Value_Wicket", _Text_Value_Wicket);
    f("_Image_DRS_Filler", _Image_DRS_Filler);
    f("_Image_Flag", _Image_Flag);
    f("_Text_DRS_Time_Count", _Text_DRS_Time_Count);
    f("_Text_DRS_Count", _Text_DRS_Count);
    f("_RedColor", _RedColor);
    f("_GreenColor", _GreenColor);
    // The caller's bool goes straight to the review, so one operation can serve both taking and
    // declining it.
    f.operation("CbOnChallenegClicked", [this](bool taking) {
        if (review_) review_->CbOnChallenegClicked(taking);
    });
}

void ReviewPanel::onEnable() {
    // Looked up at each enable, so a panel that is enabled again takes the review script then in
    // the scene.
    review_ = world().findComponent<DRSScript>(true);
    if (review_) review_->display = this;
}

void ReviewPanel::onDisable() {
    // Clears the pointer only while it is still this panel's. If panel A is enabled, then panel B,
    // and A is disabled last, the review keeps B.
    if (review_ && review_->display == this) review_->display = nullptr;
}

void ReviewPanel::ShowReview(bool shown) { show(_Parent_UI, shown); }
void ReviewPanel::ShowTrackingPanel(bool shown) { show(_Parent_DRS_Info_UI, shown); }

// The buttons have active flags of their own, so they are switched along with their parent;
// showing the parent alone would leave a button that had been hidden out of sight.
void ReviewPanel::ShowChallengeButtons(bool shown) {
    show(_DRS_ChallengeUI, shown);
    show(_Challegnge_Button, shown);
    show(_No_Challegnge_Button, shown);
}

void ReviewPanel::SetReviewsLeft(int count) {
    if (_Text_DRS_Count) _Text_DRS_Count->setText(std::to_string(count));
}

void ReviewPanel::SetFlag(const std::string& spriteName) {
    if (!_Image_Flag) return;
    auto sprite = spriteName.empty() ? nullptr : CardContainer::spriteNamed(spriteName);
    // An empty name and a name with no sprite end the same way: the image is hidden, so the flag
    // of an earlier side cannot stay on show.
    _Image_Flag->object().setActive(static_cast<bool>(sprite));
    if (sprite) _Image_Flag->setSprite(sprite);
}

// The two move in opposite directions: the ring grows with the time gone while the number falls.
// Neither is clamped here, so the caller keeps the fraction within the fill's range.
void ReviewPanel::SetCountdown(float elapsedFraction, int secondsLeft) {
    if (_Image_DRS_Filler) _Image_DRS_Filler->fillAmount = elapsedFraction;
    if (_Text_DRS_Time_Count) _Text_DRS_Time_Count->setText(std::to_string(secondsLeft));
}

// Hides the texts but does not empty them. Old values stay in the widgets unseen until SetRow
// overwrites them and shows them again.
void ReviewPanel::ClearRows() {
    for (auto* t : {&_Text_Heading_orgDecision, &_Text_Value_orgDecision, &_Text_Heading_Pitch, &_Text_Value_Pitch,
                    &_Text_Heading_Impact, &_Text_Value_Impact, &_Text_Heading_Wicket, &_Text_Value_Wicket})
        showText(*t, false);
}

// Leaves the value column hidden, so a heading can stand without its finding until SetRow is
// called for that row.
void ReviewPanel::ShowHeadings() {
    for (auto* t : {&_Text_Heading_orgDecision, &_Text_Heading_Pitch, &_Text_Heading_Impact, &_Text_Heading_Wicket})
        showText(*t, true);
}

// Points at the bound reference for the row, then writes all three properties through it. The
// colour follows `supportsOut`, not the wording of the value: red for a finding that supports out,
// green for one that does not.
void ReviewPanel::SetRow(Row row, const std::string& value, bool supportsOut) {
    const mq::Ref<mq::Text>* text = nullptr;
    switch (row) {
    case Row::Decision:
        text = &_Text_Value_orgDecision;
        break;
    case Row::Pitch:
        text = &_Text_Value_Pitch;
        break;
    case Row::Impact:
        text = &_Text_Value_Impact;
        break;
    case Row::Wicket:
        text = &_Text_Value_Wicket;
        break;
    }
    // Covers two cases: a row that matched no case, and a row whose text is not bound.
    if (!text || !*text) return;
    (*text)->setText(value);
    (*text)->color = supportsOut ? _RedColor : _GreenColor;
    // Shown last, so the row never appears with an earlier review's text or colour.
    showText(*text, true);
}

void OverTrackingStrip::describe(mq::Fields& f) {
    f("_UiObjectParent", _UiObjectParent);
    f("_UiSlot_ObjectParent", _UiSlot_ObjectParent);
    f("_Ui_Over_Info", _Ui_Over_Info);
}

void OverTrackingStrip::onCreate() {
    // Without a slot parent the list stays empty, SlotCount is 0 and SetSlot ignores every index.
    if (!_UiSlot_ObjectParent) return;
    for (mq::Object* slot : _UiSlot_ObjectParent->children()) {
        HawkEyeUiContainer c;
        if (auto* o = slot->find("Image_Ball")) c._BallIconImage = o->getComponent<mq::Image>();
        if (auto* o = slot->find("Text_Run_Amt")) c._RunText = o->getComponent<mq::Text>();
        if (auto* o = slot->find("Text_Runtext")) c._RunInfoText = o->getComponent<mq::Text>();
        // A slot is added even when some of its children were not found, so an index here matches
        // the slot's place under the parent. SetSlot skips the missing parts.
        slots_.push_back(c);
    }
}

void OverTrackingStrip::onEnable() {
    view_ = world().findComponent<HawkEye>(true);
    if (view_) view_->display = this;
}

void OverTrackingStrip::onDisable() {
    // The same ownership test as in ReviewPanel::onDisable: a strip that has since taken over
    // keeps its place.
    if (view_ && view_->display == this) view_->display = nullptr;
}

void OverTrackingStrip::ShowStrip(bool shown) { show(_UiObjectParent, shown); }

void OverTrackingStrip::SetSlot(int index, const mq::Vec4& colour, const std::string& runText) {
    // Indices outside the list are ignored. With six slots, 0 to 5 are accepted.
    if (index < 0 || index >= SlotCount()) return;
    auto& s = slots_[index];
    if (s._BallIconImage) s._BallIconImage->color = colour;
    if (s._RunText) s._RunText->setText(runText);
    showText(s._RunInfoText, false);
}

void OverTrackingStrip::SetTitle(const std::string& text) {
    if (_Ui_Over_Info) _Ui_Over_Info->setText(text);
}

void registerReviewPanels() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<ReviewPanel>("ReviewPanel");
    r.add<OverTrackingStrip>("OverTrackingStrip");
}
