/*
 * Draws an innings as a row of bars, one per over, on a scale that stays fixed while the popup is
 * open. InitPopup picks the number of slots by game mode, sets mCurrMaxRun, spawns the axis labels
 * and the hidden slots, and ends by calling CbOnCountryArrowClicked with 0. That method chooses
 * the records to show and hands their overs to the slots, whose Draw places the bars and has
 * drawBar fill them. The slot at index i stands for over i + 1. InitPopup appends to its lists, so
 * it expects to run once per popup.
 */
#include "ui/match/popup_man_hatten.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/fields.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_text.h"
#include "ui/match/match_teams.h"
#include "ui/match/popup_score_board.h"

#include <algorithm>
#include <cmath>

namespace {

void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
// An empty list gives 0, which AxisTop turns into the smallest axis, 20.
int bestOver(const std::vector<OverDataContainer>& overs) {
    int best = 0;
    for (const auto& o : overs) best = std::max(best, o._TotalRuns);
    return best;
}
/// Fills a bar to its share of the axis and stacks a circle above it for each wicket.
void drawBar(const mq::Ref<mq::Image>& bar, const std::vector<mq::Ref<mq::Object>>& circles,
             const OverDataContainer* over, mq::Vec4 color, float maxRun) {
    if (!bar) return;
    // A missing over or a zero axis gives an empty bar, and the clamp holds an over above the axis
    // top at a full one. 12 runs on an axis of 24 give 0.5.
    const float share = over && maxRun > 0 ? std::clamp(over->_TotalRuns / maxRun, 0.f, 1.f) : 0.f;
    bar->fillAmount = share;
    bar->color = color;
    auto* rect = bar->get<mq::RectTransform>();
    const float height = rect ? rect->size().y : 0;
    const int wickets = over ? over->_TotalWickets : 0;
    // Starts at the top of the filled part, measured from the bar's middle: for a bar 200 high and
    // half full, y is -100 + 100 = 0. A circle 10 high then sits at 0 + 5 + 2 = 7 and moves y up
    // to 12, so the next sits at 19.
    float y = -height / 2 + share * height;
    for (int k = 0; k < static_cast<int>(circles.size()); ++k) {
        if (!circles[k]) continue;
        // Circles past the wicket count are switched off, since redraws reuse the slot for other
        // overs. Wickets beyond the number of circles are not shown.
        const bool on = k < wickets;
        circles[k]->setActive(on);
        if (!on) continue;
        if (auto* image = circles[k]->getComponent<mq::Image>()) image->color = color;
        if (auto* c = circles[k]->getComponent<mq::RectTransform>()) {
            const float d = c->size().y;
            c->setAnchoredPosition({c->anchoredPosition().x, y + d / 2 + 2});
            y += d + 2;
        }
    }
}

} // namespace

void ManahttenSlotScript::describe(mq::Fields& f) {
    f("_FirstBar", _FirstBar);
    f("_SecondBar", _SecondBar);
    f("_FirstWickets", _FirstWickets);
    f("_SecondWickets", _SecondWickets);
    f("_OverText", _OverText);
}

// Works through opacity, so the slot object stays active; without a CanvasGroup nothing changes.
void ManahttenSlotScript::SetVisible(bool on) {
    if (auto* group = get<mq::CanvasGroup>()) group->alpha = on ? 1.f : 0.f;
}

void ManahttenSlotScript::Draw(const OverDataContainer* first, mq::Vec4 firstColor, const OverDataContainer* second,
                               mq::Vec4 secondColor, bool both, float maxRun, int overNumber) {
    SetVisible(true);
    // One innings: a wide bar in the middle; both: two narrow ones side by side.
    auto place = [](const mq::Ref<mq::Image>& bar, float x, float width) {
        if (auto* rect = bar ? bar->get<mq::RectTransform>() : nullptr) {
            rect->setAnchoredPosition({x, rect->anchoredPosition().y});
            rect->setWidth(width);
        }
    };
    auto* slot = get<mq::RectTransform>();
    const float w = slot ? slot->size().x : 60;
    // In a slot 60 wide the pair are 21.6 wide with centres at -12 and 12, which leaves 2.4
    // between them; a single bar is 36 wide at 0.
    if (both) {
        place(_FirstBar, -w * 0.2f, w * 0.36f);
        place(_SecondBar, w * 0.2f, w * 0.36f);
    } else {
        place(_FirstBar, 0, w * 0.6f);
    }
    // The circles have positions of their own, so they must follow their bar sideways when the
    // view changes between one bar and two. drawBar keeps this x and sets the height.
    for (auto* list : {&_FirstWickets, &_SecondWickets})
        for (auto& c : *list)
            if (auto* rect = c ? c->getComponent<mq::RectTransform>() : nullptr) {
                const auto* bar = list == &_FirstWickets ? _FirstBar.get() : _SecondBar.get();
                const auto* br = bar ? bar->get<mq::RectTransform>() : nullptr;
                if (br) rect->setAnchoredPosition({br->anchoredPosition().x, rect->anchoredPosition().y});
            }
    drawBar(_FirstBar, _FirstWickets, first, firstColor, maxRun);
    // The second bar's circles are switched off separately below, or wickets from an earlier view
    // of both innings could stay on screen.
    if (_SecondBar) _SecondBar->object().setActive(both);
    if (both)
        drawBar(_SecondBar, _SecondWickets, second, secondColor, maxRun);
    else
        for (auto& c : _SecondWickets)
            if (c) c->setActive(false);
    setText(_OverText, std::to_string(overNumber));
}

void PopupManHatten::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_Country_LeftArrow", _Country_LeftArrow);
    f("_Country_RightArrowArrow", _Country_RightArrowArrow);
    f("_CountryNameText", _CountryNameText);
    f("_BarParent", _BarParent);
    f("_BarTemplate", _BarTemplate);
    f("_FirstTeamColor", _FirstTeamColor);
    f("_SecondTeamColor", _SecondTeamColor);
    f("_RunParent", _RunParent);
    f("_RunLabelTemplate", _RunLabelTemplate);
    f("_FirstNameCountry_text", _FirstNameCountry_text);
    f("_SecondNameCountry_text", _SecondNameCountry_text);
    f("_FirstNameCountry_Image", _FirstNameCountry_Image);
    f("_SecondNameCountry_Image", _SecondNameCountry_Image);
    f.operation("CbOnCountryArrowClicked", [this](int dir) { CbOnCountryArrowClicked(dir); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupManHatten::onEnable() { mq::Analytics::logEvent("MANHATTEN CLICKED"); }

// Goes by the flag of the innings asked about rather than by who bats at the moment, so a finished
// innings keeps its name after the sides change over.
std::string PopupManHatten::battingName(bool isBowlingMode) const {
    const MatchTeams teams =
        MatchTeams::read(_StateController.get(), _StateController ? _StateController->container.get() : nullptr, false);
    return isBowlingMode ? teams.opp.name : teams.own.name;
}

void PopupManHatten::InitPopup(StateController& c, int innginindex) {
    mCurrInngingIndex = innginindex;
    _StateController = &c;
    const GameMode mode = Constants::CURR_GAME_MODE;
    const Gamedata* live = c._GameData.get();
    int slots = 0;
    bool arrows = false;
    if (mode == GameMode::Score) {
        slots = 20;
    } else if (mode == GameMode::EXHIBITION_MATCH) {
        // In the first innings there is nothing to step to, so the arrows stay off; in the second
        // the popup opens on that innings.
        arrows = innginindex != 0;
        mCurrTeamViewIndex = innginindex;
        slots = live && live->exhibitionChallengeData ? live->exhibitionChallengeData->totalOvers
                : live                                ? live->TOTAL_OVERS
                                                      : 0;
    } else if (mode == GameMode::WAGER_MATCH || mode == GameMode::LEAGUE) {
        // Rounds up, so a part over still gets a slot: 50 balls give 55 / 6 = 9, while 48 give 53
        // / 6 = 8.
        slots = live ? (live->TotalChallengeBalls + 5) / 6 : 0;
    }
    if (_Country_LeftArrow) _Country_LeftArrow->setActive(arrows);
    if (_Country_RightArrowArrow) _Country_RightArrowArrow->setActive(arrows);

    // The run axis: fixed for the popup's life.
    const bool liveModes = mode == GameMode::Score || mode == GameMode::WAGER_MATCH || mode == GameMode::LEAGUE;
    const int liveBest = live ? bestOver(live->_OverDataContainerList) : 0;
    if (liveModes || (mode == GameMode::EXHIBITION_MATCH && innginindex == 0)) {
        mCurrMaxRun = AxisTop(liveBest);
    } else if (mode == GameMode::EXHIBITION_MATCH && innginindex == 1) {
        InningData first;
        // The arrows can show both innings together, so the axis must suit both. A best of 18 in
        // the first and 13 now gives AxisTop(18) = 22; a record that cannot be read counts as 0.
        const int stored = PopupScoreBoard::InningsRecord(c, 0, first) ? bestOver(first._OverDataContainerList) : 0;
        mCurrMaxRun = AxisTop(std::max(stored, liveBest));
    } else {
        mCurrMaxRun = 24;
    }
    mCurrMaxRun = std::max(mCurrMaxRun, 20);
    if (_RunParent && _RunLabelTemplate) {
        auto* axis = _RunParent->getComponent<mq::RectTransform>();
        const float height = axis ? axis->size().y : 0;
        // Five labels, one at each fifth of the height and none at zero. Values are rounded to
        // whole runs: an axis of 24 reads 5, 10, 14, 19, 24.
        for (int k = 1; k <= 5; ++k) {
            auto& label = _RunLabelTemplate->instantiate<mq::Text>(_RunParent.get());
            if (auto* r = label.get<mq::RectTransform>())
                r->setAnchoredPosition({r->anchoredPosition().x, -height / 2 + 0.2f * k * height});
            label.setText(std::to_string(static_cast<int>(std::lround(0.2 * k * mCurrMaxRun))));
            _RunObjectSpawnerList.emplace_back(&label);
        }
    }

    // The slots, in over order, spread over the chart's width.
    if (_BarParent && _BarTemplate && slots > 0) {
        auto* area = _BarParent->getComponent<mq::RectTransform>();
        const float width = area ? area->size().x : 0;
        // A short match's overs get wide bars; a long one's share the width.
        const float step = width / std::max(slots, 12);
        // With a width of 600, five overs get a step of 600 / 12 = 50, the first centred at -275,
        // and leave the right part empty; twenty overs get 30 each and fill the width.
        for (int i = 0; i < slots; ++i) {
            auto& slot = _BarTemplate->instantiate<ManahttenSlotScript>(_BarParent.get());
            if (auto* r = slot.get<mq::RectTransform>()) {
                r->setWidth(step);
                r->setAnchoredPosition({-width / 2 + step * (i + 0.5f), r->anchoredPosition().y});
            }
            slot.SetVisible(false);
            mManahttenSlotScriptList.emplace_back(&slot);
        }
    }
    // Must come last, as it draws into the slots made above and scales by mCurrMaxRun.
    CbOnCountryArrowClicked(0);
}

void PopupManHatten::legend(const std::string& first, mq::Vec4 firstColor, const std::string& second,
                            mq::Vec4 secondColor) {
    setText(_FirstNameCountry_text, first);
    if (_FirstNameCountry_Image) _FirstNameCountry_Image->color = firstColor;
    setText(_SecondNameCountry_text, second);
    if (_SecondNameCountry_Image) {
        _SecondNameCountry_Image->color = secondColor;
        // An empty second name marks a view of one innings, where a second swatch would have no
        // name beside it.
        _SecondNameCountry_Image->object().setActive(!second.empty());
    }
}

void PopupManHatten::drawSingle(const std::vector<OverDataContainer>& overs, mq::Vec4 color) {
    for (int i = 0; i < static_cast<int>(mManahttenSlotScriptList.size()); ++i) {
        ManahttenSlotScript* slot = mManahttenSlotScriptList[i].get();
        if (!slot) continue;
        // Hiding the slots beyond the recorded overs also clears bars left from the previous view.
        // Overs beyond the last slot are not drawn.
        if (i < static_cast<int>(overs.size()))
            slot->Draw(&overs[i], color, nullptr, color, false, static_cast<float>(mCurrMaxRun), i + 1);
        else
            slot->SetVisible(false);
    }
}

void PopupManHatten::CbOnCountryArrowClicked(int dir) {
    mCurrTeamViewIndex += dir;
    // Wraps by jumping to the other end, which suits steps of one: from 2 a step of 1 gives 3 and
    // then 0, from 0 a step of -1 gives 2.
    if (mCurrTeamViewIndex < 0) mCurrTeamViewIndex = 2;
    if (mCurrTeamViewIndex > 2) mCurrTeamViewIndex = 0;
    StateController* c = _StateController.get();
    if (!c) return;
    const GameMode mode = Constants::CURR_GAME_MODE;
    // A lasting empty list, so choosing below between it and a real one yields a reference and
    // copies nothing.
    static const std::vector<OverDataContainer> none;

    // These modes chart one innings, the live one, so the view index plays no part. A missing or
    // empty user name gets a fixed label.
    if (mode == GameMode::Score || mode == GameMode::WAGER_MATCH || mode == GameMode::LEAGUE) {
        if (_Country_LeftArrow) _Country_LeftArrow->setActive(false);
        if (_Country_RightArrowArrow) _Country_RightArrowArrow->setActive(false);
        const model::Container* container = c->container.get();
        std::string name = container && container->user ? container->user->username.value_or("") : "";
        if (name.empty()) name = "GUE";
        legend(name, _FirstTeamColor, "", _SecondTeamColor);
        setText(_CountryNameText, name);
        drawSingle(c->_GameData ? c->_GameData->_OverDataContainerList : none, _FirstTeamColor);
        return;
    }
    // Nothing to chart here: the empty list hides the slots, and the title alone follows the view.
    if (mode != GameMode::EXHIBITION_MATCH || mCurrInngingIndex < 0 || mCurrInngingIndex > 1) {
        setText(_CountryNameText, mCurrTeamViewIndex == 2 ? uiText("chart_both") : "NA");
        drawSingle(none, _FirstTeamColor);
        return;
    }
    // Each innings by its own record, whichever side bats now.
    InningData first, second;
    // Filled afresh at each redraw. The two flags decide below whether a record's list is used or
    // the empty one.
    const bool hasFirst = PopupScoreBoard::InningsRecord(*c, 0, first);
    const bool hasSecond = PopupScoreBoard::InningsRecord(*c, 1, second);
    if (mCurrInngingIndex == 0) {
        // Cancels the step made above, since the first innings is the one view on offer while it
        // lasts.
        mCurrTeamViewIndex = 0;
        if (_Country_LeftArrow) _Country_LeftArrow->setActive(false);
        if (_Country_RightArrowArrow) _Country_RightArrowArrow->setActive(false);
    }
    if (mCurrTeamViewIndex < 2) {
        const bool secondView = mCurrTeamViewIndex == 1;
        const InningData& shown = secondView ? second : first;
        // The colour belongs to the innings and not to the side, so an innings looks the same here
        // as in the view of both.
        const mq::Vec4 color = secondView ? _SecondTeamColor : _FirstTeamColor;
        const std::string name = battingName(shown.isBowlingMode);
        setText(_CountryNameText, name);
        legend(name, color, "", _SecondTeamColor);
        drawSingle((secondView ? hasSecond : hasFirst) ? shown._OverDataContainerList : none, color);
        return;
    }
    legend(battingName(second.isBowlingMode), _SecondTeamColor, battingName(first.isBowlingMode), _FirstTeamColor);
    setText(_CountryNameText, uiText("chart_both"));
    // These refer into the local records, so the pointers taken in the loop are good until this
    // call ends.
    const auto& a = hasFirst ? first._OverDataContainerList : none;
    const auto& b = hasSecond ? second._OverDataContainerList : none;
    for (int i = 0; i < static_cast<int>(mManahttenSlotScriptList.size()); ++i) {
        ManahttenSlotScript* slot = mManahttenSlotScriptList[i].get();
        if (!slot) continue;
        const OverDataContainer* x = i < static_cast<int>(a.size()) ? &a[i] : nullptr;
        const OverDataContainer* y = i < static_cast<int>(b.size()) ? &b[i] : nullptr;
        // The innings may differ in length: with 20 overs against 7, the slot for over 8 draws the
        // first innings' bar and an empty one beside it.
        if (!x && !y)
            slot->SetVisible(false);
        else
            slot->Draw(x, _FirstTeamColor, y, _SecondTeamColor, true, static_cast<float>(mCurrMaxRun), i + 1);
    }
}
