/*
 * Draws the run totals of one or two innings as lines of ten straight segments against an overs
 * axis, with wicket markers above them. InitPopup picks the axis lengths and the starting view
 * from the game mode, creates the labels and the hidden segments, then hands over to
 * CbOnCountryArrowClicked. That method settles which innings is in view, sets the title and
 * legend, removes the old markers and calls UpdateWormGraph once for each segment list. Later
 * arrow clicks enter at the same method and reuse the segments, while the markers are created
 * afresh on each redraw.
 */
#include "ui/match/popup_worm.h"

#include "foundation/constants.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/fields.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_text.h"
#include "ui/match/chart_innings.h"
#include "ui/match/popup_score_board.h"

#include <algorithm>
#include <cmath>

namespace {

// Vertical gap between stacked markers of one over, in the units of the wicket parent's rectangle.
constexpr float kMarkerStep = 20;

void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
void showArrows(const mq::Ref<mq::Object>& left, const mq::Ref<mq::Object>& right, bool on) {
    if (left) left->setActive(on);
    if (right) right->setActive(on);
}
// The totals are cumulative, so the last entry alone gives the innings' total; an innings without
// overs counts as 0.
int lastTotal(const std::vector<OverDataContainer>& overs) {
    return overs.empty() ? 0 : overs.back()._TotalTeamRunsAtThatOver;
}
// A missing object or rectangle gives a zero size, which makes UpdateWormGraph put its points at
// the centre.
mq::Vec2 sizeOf(const mq::Ref<mq::Object>& o) {
    auto* r = o ? o->getComponent<mq::RectTransform>() : nullptr;
    return r ? r->size() : mq::Vec2{0};
}
/// A fraction of an axis of length `length`, clamped to its ends.
float along(float value, float length) { return length > 0 ? std::clamp(value / length, 0.f, 1.f) : 0.f; }

} // namespace

void PopupWORM::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_Country_LeftArrow", _Country_LeftArrow);
    f("_Country_RightArrowArrow", _Country_RightArrowArrow);
    f("_CountryNameText", _CountryNameText);
    f("_FirstNameCountry_text", _FirstNameCountry_text);
    f("_SecondNameCountry_text", _SecondNameCountry_text);
    f("_FirstNameCountry_Image", _FirstNameCountry_Image);
    f("_SecondNameCountry_Image", _SecondNameCountry_Image);
    f("_FirstTeamColor", _FirstTeamColor);
    f("_SecondTeamColor", _SecondTeamColor);
    f("_OverParent", _OverParent);
    f("_RunParent", _RunParent);
    f("_RunObjectPrefab", _RunObjectPrefab);
    f("_MainWormParentPrefab", _MainWormParentPrefab);
    f("_Prefab_WormPrefab", _Prefab_WormPrefab);
    f("_WikcetParent", _WikcetParent);
    f("_WicketPrefab", _WicketPrefab);
    // The operations capture this, so they must not be called once the popup is gone.
    f.operation("CbOnCountryArrowClicked", [this](int dir) { CbOnCountryArrowClicked(dir); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupWORM::onEnable() { mq::Analytics::logEvent("WORM CLICKED"); }

// Rounded to a whole over, halves upward: label 3 is over 6 on a 20-over axis, and 4.5 becomes 5
// on a 15-over one. InitPopup keeps mCurrOver at 10 or more, so each label lies at least one over
// past the one before.
int PopupWORM::OverAtLabel(int i) const { return static_cast<int>(std::lround(mCurrOver * i / 10.0)); }

// Meant to run once for a popup, since labels and segments are appended to lists that nothing here
// empties. Constants must already hold the game mode, which picks the arrows, the view and both
// axes.
void PopupWORM::InitPopup(StateController& c, int inningIndex) {
    mCurrInngingIndex = inningIndex;
    _StateController = &c;
    const GameMode mode = Constants::CURR_GAME_MODE;
    const Gamedata* live = c._GameData.get();
    int overs = 0;
    if (mode == GameMode::Score) {
        showArrows(_Country_LeftArrow, _Country_RightArrowArrow, false);
        mCurrTeamViewIndex = 0;
        overs = 20;
    } else if (mode == GameMode::EXHIBITION_MATCH) {
        // There are two innings to step through only in the second, so the arrows appear then and
        // the view opens on the chase.
        showArrows(_Country_LeftArrow, _Country_RightArrowArrow, inningIndex == 1);
        mCurrTeamViewIndex = inningIndex;
        overs = live && live->exhibitionChallengeData ? live->exhibitionChallengeData->totalOvers : 0;
    } else if (mode == GameMode::WAGER_MATCH || mode == GameMode::LEAGUE) {
        showArrows(_Country_LeftArrow, _Country_RightArrowArrow, false);
        mCurrTeamViewIndex = 0;
        // Balls are rounded up to whole overs first: 90 balls give 15 and a 20-over axis, 121 give
        // 21 and a 50-over one.
        overs = GetValidOver(live ? (live->TotalChallengeBalls + 5) / 6 : 0);
    }
    // Leaves at least one over for each of the ten segments. A mode without a branch above, or an
    // exhibition without its setup, arrives with 0 and gets 10.
    mCurrOver = std::max(10, overs);

    // The run axis, fixed for the popup's life: the longest line with a tenth to spare.
    const int liveTotal = live ? lastTotal(live->_OverDataContainerList) : 0;
    int m = 20;
    if (charts::LiveInningsMode()) {
        m = std::max(liveTotal, 120);
    } else if (mode == GameMode::EXHIBITION_MATCH && inningIndex == 1) {
        // The chase can be drawn together with the first innings, so the axis has to hold the
        // larger total. Without a record the first innings counts as 0.
        InningData first;
        m = std::max(PopupScoreBoard::InningsRecord(c, 0, first) ? lastTotal(first._OverDataContainerList) : 0,
                     liveTotal);
    } else if (mode == GameMode::EXHIBITION_MATCH) {
        // The first innings starts from a height suited to its overs, and a larger live total
        // takes over: 230 in 20 overs gives an axis of 253 instead of 220.
        m = std::max(liveTotal, mCurrOver == 10 ? 100 : mCurrOver == 20 ? 200 : 300);
    }
    mCurrMaxRun = m + m / 10;

    if (_RunObjectPrefab && _OverParent)
        for (mq::Text* label : charts::MakeAxis(*_RunObjectPrefab, *_OverParent, false, static_cast<float>(mCurrOver)))
            _OverObjectSpawnerList.emplace_back(label);
    if (_RunObjectPrefab && _RunParent)
        for (mq::Text* label : charts::MakeAxis(*_RunObjectPrefab, *_RunParent, true, static_cast<float>(mCurrMaxRun)))
            _RunObjectSpawnerList.emplace_back(label);
    // Both lists are filled up front with inactive segments, before the redraw below, which can
    // only switch on segments that exist.
    if (_Prefab_WormPrefab && _MainWormParentPrefab)
        for (auto* list : {&mWormPrefab_First_Inning_List, &mWormPrefab_Second_Inning_List})
            for (int i = 0; i < kSegments; ++i) {
                auto& segment = _Prefab_WormPrefab->instantiate<mq::Image>(_MainWormParentPrefab.get());
                segment.object().setActive(false);
                list->emplace_back(&segment);
            }
    CbOnCountryArrowClicked(0);
}

void PopupWORM::legend(const std::string& first, mq::Vec4 firstColor, const std::string& second, mq::Vec4 secondColor) {
    setText(_FirstNameCountry_text, first);
    if (_FirstNameCountry_Image) _FirstNameCountry_Image->color = firstColor;
    setText(_SecondNameCountry_text, second);
    if (_SecondNameCountry_Image) {
        _SecondNameCountry_Image->color = secondColor;
        // An empty second name means a single innings, so its colour swatch is hidden along with
        // the text.
        _SecondNameCountry_Image->object().setActive(!second.empty());
    }
}

void PopupWORM::CbOnCountryArrowClicked(int dir) {
    mCurrTeamViewIndex += dir;
    // Wraps at both ends: back from 0 gives 2, on from 2 gives 0. The branches below return it to
    // 0 where only one innings can be shown.
    if (mCurrTeamViewIndex < 0) mCurrTeamViewIndex = 2;
    if (mCurrTeamViewIndex > 2) mCurrTeamViewIndex = 0;
    StateController* c = _StateController.get();
    if (!c) return;
    const bool exhibition = Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH;
    // Each innings by its own record, whichever side bats now.
    InningData first, second;
    const bool hasFirst = exhibition && PopupScoreBoard::InningsRecord(*c, 0, first);
    const bool hasSecond = exhibition && PopupScoreBoard::InningsRecord(*c, 1, second);
    std::string name = "NA";
    if (charts::LiveInningsMode()) {
        showArrows(_Country_LeftArrow, _Country_RightArrowArrow, false);
        mCurrTeamViewIndex = 0;
        name = charts::UserTitle(*c);
        legend(name, _FirstTeamColor, "", _SecondTeamColor);
    } else if (exhibition && mCurrInngingIndex == 0) {
        showArrows(_Country_LeftArrow, _Country_RightArrowArrow, false);
        mCurrTeamViewIndex = 0;
        currInning = first;
        name = charts::BattingName(*c, first);
        legend(name, _FirstTeamColor, "", _SecondTeamColor);
    } else if (exhibition && mCurrInngingIndex == 1) {
        if (mCurrTeamViewIndex == 2) {
            // The chase is named first, but each innings keeps the colour it has in its single
            // view, matching the lines drawn below.
            legend(charts::BattingName(*c, second), _SecondTeamColor, charts::BattingName(*c, first), _FirstTeamColor);
        } else {
            currInning = mCurrTeamViewIndex == 1 ? second : first;
            name = charts::BattingName(*c, currInning);
            legend(name, mCurrTeamViewIndex == 1 ? _SecondTeamColor : _FirstTeamColor, "", _SecondTeamColor);
        }
    }
    setText(_CountryNameText, mCurrTeamViewIndex == 2 ? uiText("chart_both") : name);

    // Cleared here and not in UpdateWormGraph, because the view of both calls that twice and the
    // second call would remove the first line's markers.
    if (_WikcetParent)
        for (mq::Object* marker : _WikcetParent->children()) marker->destroy();
    // An empty list hides the segments just as a null one does. The pointers below reach into the
    // local records, so they must not outlive this call.
    static const std::vector<OverDataContainer> none;
    const auto* firstOvers = hasFirst ? &first._OverDataContainerList : &none;
    const auto* secondOvers = hasSecond ? &second._OverDataContainerList : &none;
    if (mCurrTeamViewIndex == 2) {
        UpdateWormGraph(mWormPrefab_First_Inning_List, firstOvers, _FirstTeamColor);
        UpdateWormGraph(mWormPrefab_Second_Inning_List, secondOvers, _SecondTeamColor);
    } else if (mCurrTeamViewIndex == 1) {
        // A single innings uses the first list whichever innings it is; null switches off what the
        // view of both left on the second.
        UpdateWormGraph(mWormPrefab_First_Inning_List, secondOvers, _SecondTeamColor);
        UpdateWormGraph(mWormPrefab_Second_Inning_List, nullptr, _SecondTeamColor);
    } else {
        const auto* overs = charts::LiveInningsMode() && c->_GameData ? &c->_GameData->_OverDataContainerList
                            : exhibition                              ? firstOvers
                                                                      : &none;
        UpdateWormGraph(mWormPrefab_First_Inning_List, overs, _FirstTeamColor);
        UpdateWormGraph(mWormPrefab_Second_Inning_List, nullptr, _SecondTeamColor);
    }
}

void PopupWORM::UpdateWormGraph(const std::vector<mq::Ref<mq::Image>>& segments,
                                const std::vector<OverDataContainer>* overs, mq::Vec4 color) {
    const mq::Vec2 area = sizeOf(_MainWormParentPrefab), markers = sizeOf(_WikcetParent);
    auto point = [&](mq::Vec2 size, int over, int runs) {
        // Coordinates run from the centre of the rectangle: on a width of 400 and a 20-over axis,
        // over 5 lies at -200 + 400 * 0.25 = -100. Values past an axis stop at its end.
        return mq::Vec2{-size.x / 2 + size.x * along(static_cast<float>(over), static_cast<float>(mCurrOver)),
                        -size.y / 2 + size.y * along(static_cast<float>(runs), static_cast<float>(mCurrMaxRun))};
    };
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        mq::Image* segment = segments[i].get();
        if (!segment) continue;
        segment->object().setActive(overs != nullptr);
        if (!overs) continue;
        segment->color = color;
        const int n = static_cast<int>(overs->size());
        const int a = i == 0 ? 0 : OverAtLabel(i);
        int b = OverAtLabel(i + 1);
        // Hides a segment that has no over beyond its start. With 7 overs on a 20-over axis,
        // segment 3 (overs 6 to 8) is drawn and segment 4 (from 8) is hidden.
        if (n < a || (n < b && a == n) || b <= 0) {
            segment->object().setActive(false);
            continue;
        }
        // The last visible segment stops at the last over on record, 7 in that example, which also
        // keeps the index for endRuns within the list.
        b = std::min(b, n);
        // The total after over a sits at index a - 1; the line itself starts from 0 runs.
        const int startRuns = a == 0 ? 0 : (*overs)[a - 1]._TotalTeamRunsAtThatOver;
        const int endRuns = (*overs)[b - 1]._TotalTeamRunsAtThatOver;
        const mq::Vec2 s = point(area, a, startRuns), e = point(area, b, endRuns);
        const mq::Vec2 d = e - s;
        if (auto* r = segment->get<mq::RectTransform>()) {
            // This is the line's start, not its middle, so the template has to pivot on its
            // starting end.
            r->setAnchoredPosition(s);
            r->setWidth(std::sqrt(d.x * d.x + d.y * d.y) + 4);
        }
        // The angle is converted from radians to degrees: equal steps right and up give 45.
        segment->object().setLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 180 / 3.14159265f});
        if (!_WicketPrefab || !_WikcetParent) continue;
        // The range leaves out b, where the next segment begins, so no over gets its markers
        // twice.
        for (int o = a; o < b; ++o) {
            const OverDataContainer& over = (*overs)[o];
            for (int j = 1; j <= over._TotalWickets; ++j) {
                auto& marker = _WicketPrefab->instantiate<mq::Image>(_WikcetParent.get());
                marker.color = color;
                if (auto* r = marker.get<mq::RectTransform>()) {
                    // Measured on the markers' own parent, which may differ in size from the
                    // line's. The id counts from 0, so adding 1 puts the marker at the end of the
                    // over; three wickets in it stand 20, 40 and 60 above the total.
                    const mq::Vec2 at = point(markers, over._OverId + 1, over._TotalTeamRunsAtThatOver);
                    r->setAnchoredPosition({at.x, at.y + kMarkerStep * j});
                }
            }
        }
    }
}
