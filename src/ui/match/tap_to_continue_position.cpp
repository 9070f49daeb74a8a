/*
 * Places the skip prompt by copying the anchored position of one authored anchor onto it. Both
 * UpdatePosition overloads pick an anchor, one from a cut-scene type through AnchorFor and one
 * from a named place through its own switch, and both end in moveTo. A null anchor means that the
 * prompt keeps its last position, whether the type asks for that or the layout left the anchor
 * unset.
 */
#include "ui/match/tap_to_continue_position.h"

#include "platform/core/fields.h"
#include "platform/ui/rect_transform.h"

namespace {
/// The last of the plain cut-scene types; the event cut-scenes come after it.
constexpr int kLastPlainType = static_cast<int>(CutsceneType::UMPIRE_OUT);
} // namespace

void TapToContinuePosition::describe(mq::Fields& f) {
    f("tapToContinue", tapToContinue);
    f("generalTrans", generalTrans);
    f("middleTrans", middleTrans);
    f("middleCenterTrans", middleCenterTrans);
    f("pitchViewTrans", pitchViewTrans);
    f("footerTrans", footerTrans);
}

mq::RectTransform* TapToContinuePosition::AnchorFor(CutsceneType type) const {
    switch (type) {
    case CutsceneType::STADIUM_CUTSCENE:
        return middleTrans.get();
    case CutsceneType::PITCH_VIEW_CUTSCENE:
        return pitchViewTrans.get();
    case CutsceneType::HIT_4:
    case CutsceneType::HIT_6:
    case CutsceneType::BOWLED:
    case CutsceneType::CAUGHT:
    case CutsceneType::BATSMAN_HALF_CENTURY:
    case CutsceneType::BATSMAN_CENTURY:
        return nullptr;
    case CutsceneType::BATSMAN_WALKING_OFF:
        return middleCenterTrans.get();
    case CutsceneType::TEAM_LIST:
        return footerTrans.get();
    case CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBatting_98:
    case CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBowling_99:
        return generalTrans.get();
    // Types without a case of their own are split by enum value, so the order of CutsceneType
    // matters: up to UMPIRE_OUT they use the general anchor, after it they leave the prompt alone.
    // A later type that should move the prompt needs its own case, as the two players-entry events
    // have.
    default:
        return static_cast<int>(type) <= kLastPlainType ? generalTrans.get() : nullptr;
    }
}

void TapToContinuePosition::UpdatePosition(CutsceneType type) { moveTo(AnchorFor(type)); }

void TapToContinuePosition::UpdatePosition(TapPosition position) {
    switch (position) {
    case TapPosition::FOOTER:
        moveTo(footerTrans.get());
        break;
    case TapPosition::FOOTER_UP:
        moveTo(generalTrans.get());
        break;
    case TapPosition::FOOTER_MIDDLE:
        moveTo(middleTrans.get());
        break;
    case TapPosition::MIDDLE_CENTER:
        moveTo(middleCenterTrans.get());
        break;
    }
}

void TapToContinuePosition::moveTo(const mq::RectTransform* anchor) {
    // The position is copied once and not followed: moving the anchor afterwards does not carry
    // the prompt along.
    if (anchor && tapToContinue) tapToContinue->setAnchoredPosition(anchor->anchoredPosition());
}
