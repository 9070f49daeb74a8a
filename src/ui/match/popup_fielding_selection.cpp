/*
 * Lets the user step through fielding presets and draws each as dots on a small field plan.
 * InitFieldingSelction must come first: it collects the dots and stores the manager and controller
 * that the other methods use. Arrow taps pick the next permitted preset and pass it to SetField or
 * SetFieldNew, depending on the controller's _UseNewGridBatting. The current choice is kept in the
 * fielder manager, so reopening starts from it.
 */
#include "ui/match/popup_fielding_selection.h"

#include "foundation/constants.h"
#include "match/bowling/bowler_data_scriptable.h"
#include "match/commentary/commentary_triggers.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_manager.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

namespace {

/// The older catalogue's Balance presets come first; only they may be used in a power play.
constexpr int kPowerPlayPresets = 10;
constexpr int kAllPresets = 20;
/// Steps the newer catalogue's arrows try before settling on the last field reached.
constexpr int kMaxSteps = 50;

// Zero counts as positive, which doesn't matter in MapPosition because the reach it multiplies is
// then zero too.
float signOf(float v) { return v < 0 ? -1.f : 1.f; }

} // namespace

// A function-local static gives all listeners one shared event, created on first use, so it
// doesn't depend on initialisation order between source files.
mq::StaticEvent<>& PopupFieldingSelction::OnFieldingChangedEvent() {
    static mq::StaticEvent<> event;
    return event;
}

mq::StaticEvent<>& PopupFieldingSelction::OnSetFielding() { return Commentary_SetField::OnFieldChangedByPlayer(); }

void PopupFieldingSelction::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_FiederUIParent", _FiederUIParent);
    f("_Holder", _Holder);
    f("_FiledingHeadingText", _FiledingHeadingText);
    f("mFielder_X_Y_Max", mFielder_X_Y_Max);
    f("mUI_X_Max", mUI_X_Max);
    f("mUI_Y_Max", mUI_Y_Max);
    f.operation("CbOnArrowClicked", [this](int dir) { CbOnArrowClicked(dir); });
    f.operation("CbOnCloseButtonClicked", [this] { CbOnCloseButtonClicked(); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupFieldingSelction::InitFieldingSelction(match::FielderManager& fielderManager, StateController& controller) {
    // Cleared so that a second call doesn't collect the dots twice. The order of the children
    // decides which dot shows which fielder position.
    mFielderUITransformList.clear();
    if (_FiederUIParent)
        for (mq::Object* dot : _FiederUIParent->children())
            if (auto* rt = dot->getComponent<mq::RectTransform>()) mFielderUITransformList.emplace_back(rt);
    mFielderManagerRef = &fielderManager;
    mStateControllerRef = &controller;
    // Has to follow the two assignments above, as SetField returns at once without a manager and
    // checks the controller to choose the catalogue.
    SetField(fielderManager.CurrFielderPreset);
    const auto mode = Constants::GetCurrentControlModeType();
    // The plan is turned by 180 degrees for BOWLER and set upright for PRO; in other modes its
    // rotation is left alone.
    if (_Holder && (mode == Constants::ControlModeType::PRO || mode == Constants::ControlModeType::BOWLER))
        _Holder->object().setLocalEulerAngles({0, 0, mode == Constants::ControlModeType::BOWLER ? 180.f : 0.f});
}

// Maps ground x and z to plan x and y, each scaled separately and held at the edge. With
// mFielder_X_Y_Max 80 and mUI_X_Max 200, x -40 gives -100 and x 100 gives 200. The divisor has to
// be above zero.
mq::Vec2 PopupFieldingSelction::MapPosition(const mq::Vec3& p) const {
    const auto reach = [this](float v) { return std::clamp(std::fabs(v) / mFielder_X_Y_Max, 0.f, 1.f); };
    return {mUI_X_Max * reach(p.x) * signOf(p.x), mUI_Y_Max * reach(p.z) * signOf(p.z)};
}

// Pairs by index up to the shorter list; dots without a position stay where they were.
void PopupFieldingSelction::placeDots(const std::vector<mq::Vec3>& positions) {
    for (size_t i = 0; i < positions.size() && i < mFielderUITransformList.size(); ++i)
        if (mFielderUITransformList[i]) mFielderUITransformList[i]->setAnchoredPosition(MapPosition(positions[i]));
}

void PopupFieldingSelction::SetField(FielderPreset preset) {
    if (!mFielderManagerRef) return;
    match::FielderManager& m = *mFielderManagerRef;
    // In the newer catalogue the preset argument is ignored and the manager's current new preset
    // is used instead.
    if (mStateControllerRef && mStateControllerRef->_UseNewGridBatting) {
        SetFieldNew(m.CurrNewFielderPreset);
        return;
    }
    m.CurrFielderPreset = preset;
    if (_FiledingHeadingText) _FiledingHeadingText->setText(match::presetLabel(mq::enumName(preset)));
    for (const auto& p : m.FieldingPresetContainerList)
        if (p._FielderPresetName == preset) {
            // Only the first count entries of the position list belong to the preset.
            placeDots({p._FielderPosList.begin(), p._FielderPosList.begin() + p.count});
            break;
        }
}

void PopupFieldingSelction::SetFieldNew(FielderPresetNew preset) {
    if (!mFielderManagerRef) return;
    match::FielderManager& m = *mFielderManagerRef;
    if (!Constants::IS_BOWLING_MODE) OnSetFielding().raise();
    m.CurrNewFielderPreset = preset;
    if (_FiledingHeadingText) _FiledingHeadingText->setText(match::presetLabel(mq::enumName(preset)));
    for (const auto& p : m._NewFieldingPresetContainerList)
        if (p._FielderPresetName == preset) {
            placeDots(p._FielderPosList);
            break;
        }
    // Applies the preset to the manager as well as the plan. Opening the popup gets here too,
    // through InitFieldingSelction and SetField.
    m.SetupField(preset);
}

// Wraps at both ends of the permitted range. In a power play the last index is 9, so 9 plus 1
// gives 0 and 0 minus 1 gives 9; a preset chosen earlier at 15 also goes to 0, whichever way the
// arrow points.
FielderPreset PopupFieldingSelction::NextPreset(FielderPreset current, int dir, bool powerPlay) {
    const int last = (powerPlay ? kPowerPlayPresets : kAllPresets) - 1;
    int next = static_cast<int>(current) + dir;
    if (next < 0) next = last;
    if (next > last) next = 0;
    return static_cast<FielderPreset>(next);
}

bool PopupFieldingSelction::powerPlayOn() const {
    if (!mStateControllerRef || !mStateControllerRef->_GameData) return false;
    const Gamedata& g = *mStateControllerRef->_GameData;
    // An exhibition challenge has its own match length, which takes precedence over the general
    // one.
    const int overs = g.exhibitionChallengeData ? g.exhibitionChallengeData->totalOvers : g.TOTAL_OVERS;
    const int ball = mStateControllerRef->_EventsHandler ? mStateControllerRef->_EventsHandler->GetCurrentBall() : 0;
    return match::BowlerDataScriptable::shared().IsPowerPlayOn(overs, ball);
}

void PopupFieldingSelction::CbOnArrowClicked(int dir) {
    if (!mFielderManagerRef || !mStateControllerRef) return;
    match::FielderManager& m = *mFielderManagerRef;
    const bool powerPlay = powerPlayOn();
    if (!mStateControllerRef->_UseNewGridBatting) {
        SetField(NextPreset(m.CurrFielderPreset, dir, powerPlay));
        return;
    }
    const auto& list = m._NewFieldingPresetContainerList;
    if (list.empty()) return;
    const int n = static_cast<int>(list.size());
    auto at = std::find_if(list.begin(), list.end(), [&](const match::NewFieldingPresetContainer& p) {
        return p._FielderPresetName == m.CurrNewFielderPreset;
    });
    // A current preset that isn't in the list counts as the first entry, so the search starts
    // beside that.
    int i = at == list.end() ? 0 : static_cast<int>(at - list.begin());
    for (int step = 0; step < kMaxSteps; ++step) {
        // The remainder of a negative number is negative in C++, so n is added before the second
        // one: with n 8, going back from 0 gives -1, then 7.
        i = ((i + dir) % n + n) % n;
        if (!powerPlay || list[i]._PowerPlayType == match::PowerPlayType::P1) break;
    }
    SetFieldNew(list[i]._FielderPresetName);
}

void PopupFieldingSelction::CbOnCloseButtonClicked() {
    // Raised before the popup answers, and only when the user is bowling outside net practice.
    if (Constants::IS_BOWLING_MODE && Constants::CURR_GAME_MODE != GameMode::NetPractice)
        OnFieldingChangedEvent().raise();
    answer(0);
}
